#pragma once
// The in-memory table of every key, shared by the backends. Looks up by string_view without building a string.
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>
#include <algorithm>
#include <utility>

#include "engine/prefs/KeyValueStore.h"

namespace engine {

class PrefCache {
public:
    const PrefValue* Find(std::string_view key) const {
        const auto it = map_.find(key);
        return it == map_.end() ? nullptr : &it->second;
    }

    void Set(std::string_view key, PrefValue value) {
        if (const auto it = map_.find(key); it != map_.end()) {
            it->second = std::move(value);
        } else {
            map_.emplace(std::string(key), std::move(value));
        }
    }

    void Delete(std::string_view key) {
        if (const auto it = map_.find(key); it != map_.end()) map_.erase(it);
    }

    // Every key that starts with `prefix`, sorted (the table itself has no order).
    std::vector<std::string> KeysWithPrefix(std::string_view prefix) const {
        std::vector<std::string> keys;
        for (const auto& entry : map_) {
            if (std::string_view(entry.first).substr(0, prefix.size()) == prefix) keys.push_back(entry.first);
        }
        std::sort(keys.begin(), keys.end());
        return keys;
    }

    void Clear() { map_.clear(); }
    std::size_t Size() const { return map_.size(); }

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    std::unordered_map<std::string, PrefValue, Hash, std::equal_to<>> map_;
};

}  // namespace engine
