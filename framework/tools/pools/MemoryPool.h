#pragma once
// A declared collection with no implementation: every operation reports "not implemented" on the log and gives a
// default. Nothing in the system creates one.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/log/Debug.h"

namespace Tsrn {

template <class T>
class MemoryPool {
public:
    std::int32_t Count() const { return NotImplemented("Count"), 0; }
    bool IsReadOnly() const { return NotImplemented("IsReadOnly"), false; }
    void Add(const T&) { NotImplemented("Add"); }
    void Clear() { NotImplemented("Clear"); }
    bool Contains(const T&) const { return NotImplemented("Contains"), false; }
    void CopyTo(std::span<T>, std::int32_t) const { NotImplemented("CopyTo"); }
    bool Remove(const T&) { return NotImplemented("Remove"), false; }
    auto begin() const { return NotImplemented("GetEnumerator"), empty_.begin(); }
    auto end() const { return empty_.end(); }

private:
    static void NotImplemented(const char* call) {
        engine::Debug::LogError(std::string("MemoryPool.") + call + ": not implemented");
    }
    std::vector<T> empty_;
};

}  // namespace Tsrn
