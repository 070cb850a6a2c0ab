#pragma once
// A store that lives as long as the process (tests, and Prefs before a durable backend is installed).
#include "engine/prefs/KeyValueStore.h"
#include "engine/prefs/PrefCache.h"

namespace engine {

class MemoryStore final : public KeyValueStore {
public:
    const PrefValue* Find(std::string_view key) const override { return cache_.Find(key); }
    void Set(std::string_view key, PrefValue value) override { cache_.Set(key, std::move(value)); }
    void Delete(std::string_view key) override { cache_.Delete(key); }
    std::vector<std::string> KeysWithPrefix(std::string_view prefix) const override {
        return cache_.KeysWithPrefix(prefix);
    }
    void DeleteAll() override { cache_.Clear(); }
    void Save() override {}

private:
    PrefCache cache_;
};

}  // namespace engine
