#pragma once
// The persistent key-value store behind Prefs: a key maps to one value of one of three kinds. Backends are in memory
// (tests) and SQLite (the device). Main thread only.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// The kind is the variant's index: 0 int, 1 float, 2 string (also the stored kind number).
using PrefValue = std::variant<std::int32_t, float, std::string>;

class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;

    // The value under key, or null. The pointer is valid until the next change of the store.
    virtual const PrefValue* Find(std::string_view key) const = 0;
    // Replaces whatever the key held, of any kind. A durable backend has the value on disk when this returns.
    virtual void Set(std::string_view key, PrefValue value) = 0;
    virtual void Delete(std::string_view key) = 0;
    // Every key beginning with `prefix`, sorted by byte value.
    virtual std::vector<std::string> KeysWithPrefix(std::string_view prefix) const = 0;
    virtual void DeleteAll() = 0;
    // Writes are durable already; a backend may tidy its files here.
    virtual void Save() = 0;
};

}  // namespace engine
