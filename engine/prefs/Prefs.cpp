/*
 * Forwards typed preference reads and writes to a single store shared by the process, made in
 * memory on first use if none was installed. The getters all go through FindAs, which reduces a
 * missing key and a mismatched kind to the same null.
 */
#include "engine/prefs/Prefs.h"

#include "engine/prefs/MemoryStore.h"

namespace engine {
namespace {

std::unique_ptr<KeyValueStore>& Slot() {
    static std::unique_ptr<KeyValueStore> store;
    return store;
}

template <class T>
const T* FindAs(std::string_view key) {
    // Kinds are never converted: after SetInt(key, 3), GetFloat(key) finds no float and gives its
    // default.
    const PrefValue* value = Prefs::Store().Find(key);
    return value ? std::get_if<T>(value) : nullptr;
}

}  // namespace

// The previous store is destroyed here, so references from Store() and pointers from its Find must
// not be kept across this call.
void Prefs::Use(std::unique_ptr<KeyValueStore> store) { Slot() = std::move(store); }

KeyValueStore& Prefs::Store() {
    auto& store = Slot();
    if (!store) store = std::make_unique<MemoryStore>();
    return *store;
}

std::int32_t Prefs::GetInt(std::string_view key, std::int32_t defaultValue) {
    const auto* value = FindAs<std::int32_t>(key);
    return value ? *value : defaultValue;
}

float Prefs::GetFloat(std::string_view key, float defaultValue) {
    const auto* value = FindAs<float>(key);
    return value ? *value : defaultValue;
}

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
    const auto* value = FindAs<std::string>(key);
    // Returns a copy, because the found pointer lasts only until the store next changes.
    return value ? *value : std::string(defaultValue);
}

void Prefs::SetInt(std::string_view key, std::int32_t value) { Store().Set(key, PrefValue(value)); }

void Prefs::SetFloat(std::string_view key, float value) { Store().Set(key, PrefValue(value)); }

void Prefs::SetString(std::string_view key, std::string_view value) {
    Store().Set(key, PrefValue(std::in_place_type<std::string>, value));
}

bool Prefs::HasKey(std::string_view key) { return Store().Find(key) != nullptr; }

void Prefs::DeleteKey(std::string_view key) { Store().Delete(key); }

void Prefs::DeleteAll() { Store().DeleteAll(); }

void Prefs::Save() { Store().Save(); }

}  // namespace engine
