#pragma once
// The game's persistent preferences: typed reads with a default, typed writes, over the installed KeyValueStore.
// A read of a key that is absent or holds another kind gives the default. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/prefs/KeyValueStore.h"

namespace engine {

class Prefs {
public:
    // Installs the backend (the app and the headless host choose it); null goes back to a fresh in-memory store,
    // which is also what Prefs uses until a backend is installed.
    static void Use(std::unique_ptr<KeyValueStore> store);
    static KeyValueStore& Store();

    static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetInt(std::string_view key, std::int32_t value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    static bool HasKey(std::string_view key);
    // Every stored key beginning with `prefix`, sorted by byte value.
    static std::vector<std::string> KeysWithPrefix(std::string_view prefix) { return Store().KeysWithPrefix(prefix); }
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static void Save();
};

}  // namespace engine
