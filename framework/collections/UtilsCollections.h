#pragma once
// Null-tolerant loops over lists and dictionaries with one shared early-exit flag, and safe element access.
// Every loop clears `isBreak` when it starts; a Break() in an inner loop also ends every enclosing loop after the
// action that ran it. Main thread only.
#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/log/Debug.h"
#include "framework/collections/IsEmptyCallback.h"

class UtilsCollections {
public:
    inline static bool isBreak = false;

    static void Break() { isBreak = true; }

    // action(item, index) for the indexes below the count taken at the start; stops once isBreak is set. An index
    // that an action's removals have put out of range ends the loop instead of reading past the end.
    template <class List, class Action>
    static void ListDoSomething(List* list, Action&& action) {
        isBreak = false;
        if (!list || IsEmpty(action)) return;
        const std::size_t count = std::size(*list);
        for (std::size_t index = 0; index < count; ++index) {
            if (index >= std::size(*list)) {
                engine::Debug::LogError("UtilsCollections.ListDoSomething: the list shrank during the loop");
                return;
            }
            auto item = (*list)[index];  // a copy: the action may grow the list
            action(item, static_cast<std::int32_t>(index));
            if (isBreak) return;
        }
    }
    template <class List, class Action>
    static void ListDoSomething(List& list, Action&& action) {
        ListDoSomething(&list, std::forward<Action>(action));
    }

    // action(key, value) in enumeration order over a snapshot of the entries; an action that adds or removes
    // entries ends the loop with an error line.
    template <class Dic, class Action>
    static void DicDoSomething(Dic* dic, Action&& action) {
        isBreak = false;
        if (!dic || IsEmpty(action)) return;
        using Key = std::remove_cvref_t<decltype(dic->begin()->first)>;
        using Value = std::remove_cvref_t<decltype(dic->begin()->second)>;
        std::vector<std::pair<Key, Value>> entries;
        entries.reserve(std::size(*dic));
        for (const auto& entry : *dic) entries.emplace_back(entry.first, entry.second);
        for (auto& [key, value] : entries) {
            action(key, value);
            if (std::size(*dic) != entries.size()) {
                engine::Debug::LogError("UtilsCollections.DicDoSomething: the dictionary changed during the loop");
                return;
            }
            if (isBreak) return;
        }
    }
    template <class Dic, class Action>
    static void DicDoSomething(Dic& dic, Action&& action) {
        DicDoSomething(&dic, std::forward<Action>(action));
    }

    template <class Dic>
    static auto DicToList(Dic* dic) {
        std::vector<std::remove_cvref_t<decltype(dic->begin()->second)>> values;
        DicDoSomething(dic, [&values](const auto&, const auto& value) { values.push_back(value); });
        return values;
    }
    template <class Dic>
    static auto DicToList(Dic& dic) { return DicToList(&dic); }

    // The default value when the list is absent or the index is outside [0, count).
    template <class List>
    static auto GetByIndex(const List* list, std::int32_t index) {
        using T = std::remove_cvref_t<decltype((*list)[0])>;
        if (!list || index < 0 || static_cast<std::size_t>(index) >= std::size(*list)) return T{};
        return T((*list)[static_cast<std::size_t>(index)]);
    }
    template <class List>
    static auto GetByIndex(const List& list, std::int32_t index) { return GetByIndex(&list, index); }

    // The default value when the dictionary is absent, the key is null or absent.
    template <class Dic, class Key>
    static auto GetByKey(const Dic* dic, const Key& key) {
        using Value = std::remove_cvref_t<decltype(dic->begin()->second)>;
        if (!dic) return Value{};
        if constexpr (requires { key == nullptr; }) {
            if (key == nullptr) return Value{};
        }
        auto found = dic->find(key);
        return found == dic->end() ? Value{} : Value(found->second);
    }
    template <class Dic, class Key>
    static auto GetByKey(const Dic& dic, const Key& key) { return GetByKey(&dic, key); }

    static std::vector<std::int32_t> GetSortIntArray(std::int32_t len) {
        std::vector<std::int32_t> ary;
        for (std::int32_t n = 0; n < len; ++n) ary.push_back(n);
        return ary;
    }

private:
    template <class Action>
    static bool IsEmpty(const Action& action) { return Tsrn::detail::IsEmptyCallback(action); }
};
