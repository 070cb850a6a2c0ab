/*
 * Answers lookups, edits and copies from one dictionary, which the after-load hook fills from the
 * authored list. The hook starts from an empty map, so pairs added before it runs are dropped.
 */
#include "framework/json/ConfigDic.h"

#include "engine/log/Debug.h"
#include "engine/text/NumberFormat.h"

namespace Tsrn::Tessaran::Config {

std::vector<std::string> ConfigDic::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [k, v] : dicCfg) keys.push_back(k);
    return keys;
}

std::vector<ElementValue> ConfigDic::Values() const {
    std::vector<ElementValue> values;
    for (const auto& [k, v] : dicCfg) values.push_back(v);
    return values;
}

std::optional<ElementValue> ConfigDic::Item(const std::string& key) const {
    if (const ElementValue* v = dicCfg.get(key)) return *v;
    engine::Debug::LogError("ConfigDic: no key \"" + key + "\"");
    return std::nullopt;
}

bool ConfigDic::Add(const std::string& key, ElementValue value) {
    if (!dicCfg.try_emplace(key, std::move(value)).second) {
        engine::Debug::LogError("ConfigDic.Add: the key \"" + key + "\" is already present");
        return false;
    }
    return true;
}

bool ConfigDic::Remove(const Pair& item) {
    // Both key and value have to match: a pair whose key exists with another value removes
    // nothing.
    if (!Contains(item)) return false;
    return dicCfg.erase(item.first) > 0;
}

bool ConfigDic::TryGetValue(const std::string& key, ElementValue& value) const {
    const ElementValue* v = dicCfg.get(key);
    if (v == nullptr) return false;
    value = *v;
    return true;
}

bool ConfigDic::Contains(const Pair& item) const {
    const ElementValue* v = dicCfg.get(item.first);
    // Equality spans the int, float and string fields whatever the entry's type, so a NaN float
    // matches nothing, itself included.
    return v != nullptr && *v == item.second;
}

bool ConfigDic::CopyTo(std::vector<Pair>& array, std::int32_t arrayIndex) const {
    // The negative test comes before the cast and the size test before the subtraction, so neither
    // wraps. With 5 slots and index 3, two pairs fit and three are refused.
    if (arrayIndex < 0 || static_cast<std::size_t>(arrayIndex) > array.size() ||
        array.size() - static_cast<std::size_t>(arrayIndex) < dicCfg.size()) {
        engine::Debug::LogError("ConfigDic.CopyTo: the pairs do not fit from index " + engine::text::ToString(arrayIndex));
        return false;
    }
    std::size_t i = static_cast<std::size_t>(arrayIndex);
    for (const auto& [k, v] : dicCfg) array[i++] = Pair(k, v);
    return true;
}

void ConfigDic::OnAfterDeserialize() {
    dicCfg = Map();
    for (const Element& e : content)
        if (!e.key.empty()) dicCfg.try_emplace(e.key, e.value);
}

}  // namespace Tsrn::Tessaran::Config
