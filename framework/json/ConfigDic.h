#pragma once
// Keyed configuration values authored as a list (`content`) inside an asset; after the asset is loaded the list is
// turned into the dictionary `dicCfg` (an empty key is skipped; of two equal keys the first wins). Edits made through
// the dictionary are not written back to `content`, so they are not stored. Main thread only.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/ConfigAsset.h"
#include "engine/core/OrderedMap.h"
#include "engine/json/Enum.h"
#include "engine/json/Members.h"

namespace Tsrn::Tessaran::Config {

enum class ElementType { Int = 0, Float = 1, String = 2 };
WK_ENUM(ElementType, Int, Float, String)

// All three values are carried whatever the entry's type.
struct ElementValue {
    std::int32_t intValue = 0;
    float floatValue = 0.0f;
    std::string stringValue;

    friend bool operator==(const ElementValue&, const ElementValue&) = default;
    static void DescribeMembers(engine::json::Members<ElementValue>& m) {
        m.Field("intValue", &ElementValue::intValue)
            .Field("floatValue", &ElementValue::floatValue)
            .Field("stringValue", &ElementValue::stringValue);
    }
};

struct Element {
    ElementType type = ElementType::Int;  // tells the editor which value is meant; nothing reads it
    std::string key;
    ElementValue value;

    friend bool operator==(const Element&, const Element&) = default;
    static void DescribeMembers(engine::json::Members<Element>& m) {
        m.Field("type", &Element::type).Field("key", &Element::key).Field("value", &Element::value);
    }
};

class ConfigDic : public engine::SerializationCallbackReceiver {
public:
    using Map = engine::OrderedMap<std::string, ElementValue>;
    using Pair = std::pair<std::string, ElementValue>;

    Map dicCfg;                    // not stored; empty until the after-load hook has run
    std::vector<Element> content;  // the stored, authored form

    std::vector<std::string> Keys() const;
    std::vector<ElementValue> Values() const;
    std::int32_t Count() const { return static_cast<std::int32_t>(dicCfg.size()); }
    bool IsReadOnly() const { return false; }

    // nullopt, with a logged error, for a missing key.
    std::optional<ElementValue> Item(const std::string& key) const;
    void SetItem(const std::string& key, ElementValue value) { dicCfg.insert_or_assign(key, std::move(value)); }
    // false, with a logged error, for a key already present.
    bool Add(const std::string& key, ElementValue value);
    bool Add(const Pair& item) { return Add(item.first, item.second); }
    bool ContainsKey(const std::string& key) const { return dicCfg.contains(key); }
    bool Remove(const std::string& key) { return dicCfg.erase(key) > 0; }
    bool Remove(const Pair& item);
    bool TryGetValue(const std::string& key, ElementValue& value) const;
    void Clear() { dicCfg.clear(); }
    bool Contains(const Pair& item) const;
    // Copies the pairs into `array` from `arrayIndex` on; false, with a logged error, when they do not fit.
    bool CopyTo(std::vector<Pair>& array, std::int32_t arrayIndex) const;

    auto begin() const { return dicCfg.begin(); }
    auto end() const { return dicCfg.end(); }

    void OnBeforeSerialize() override {}
    void OnAfterDeserialize() override;

    static void DescribeMembers(engine::json::Members<ConfigDic>& m) {
        m.Field("dicCfg", &ConfigDic::dicCfg, engine::json::NotSerialized).Field("content", &ConfigDic::content);
    }
};

}  // namespace Tsrn::Tessaran::Config
