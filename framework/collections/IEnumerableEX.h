#pragma once
// Iteration, filtering and shuffling over sequences. The indexed For and Disarray share static counters: an indexed
// For must not run inside another indexed For's action (the inner call restarts `i`). Main thread only.
#include <cstdint>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/json/Members.h"
#include "engine/log/Debug.h"

#include "framework/collections/IsEmptyCallback.h"

namespace Tsrn {

class IEnumerableEX {
public:
    inline static std::int32_t i = 0, j = 0, k = 0;

    // act(item), or act(item, index) with the index kept in the shared counter i; an empty callback does nothing.
    template <class Seq, class Act>
    static void For(Seq&& ts, Act&& act) {
        if (detail::IsEmptyCallback(act)) return;
        using Item = decltype(*std::begin(ts));
        if constexpr (std::is_invocable_v<Act&, Item, std::int32_t>) {
            i = 0;
            for (auto&& item : ts) {
                act(item, i);
                ++i;
            }
        } else {
            for (auto&& item : ts) act(item);
        }
    }

    // A new collection of the same type holding, in order, the items for which p holds.
    template <class Coll, class Pred>
    static Coll FindAll(const Coll& ts, Pred&& p) {
        Coll found{};
        for (const auto& item : ts) {
            if (p(item)) found.insert(found.end(), item);
        }
        return found;
    }

    // One value per item: its public field (or property) chosen by position among T's public ones, own statics
    // included, in declaration order, or by name, read from T's member table (engine/json Members). A position or
    // name that picks no member logs an error and gives an empty array; a value that is not a V, or an empty item,
    // logs an error and gives V's default in its place.
    template <class T, class V, class Seq>
    static std::vector<V> GetFieldValues(const Seq& ts, std::int32_t memberIdx) {
        return ValuesOf<T, V>(ts, PickByIndex(engine::json::TableOf<T>().PublicFields(), memberIdx), "GetFieldValues");
    }
    template <class T, class V, class Seq>
    static std::vector<V> GetFieldValues(const Seq& ts, std::string_view memberName) {
        return ValuesOf<T, V>(ts, engine::json::TableOf<T>().FindPublicField(memberName), "GetFieldValues");
    }
    template <class T, class V, class Seq>
    static std::vector<V> GetPropertyValues(const Seq& ts, std::int32_t memberIdx) {
        return ValuesOf<T, V>(ts, PickByIndex(engine::json::TableOf<T>().PublicProperties(), memberIdx),
                              "GetPropertyValues");
    }
    template <class T, class V, class Seq>
    static std::vector<V> GetPropertyValues(const Seq& ts, std::string_view memberName) {
        return ValuesOf<T, V>(ts, engine::json::TableOf<T>().FindPublicProperty(memberName), "GetPropertyValues");
    }

    static void SetAsIdx(std::span<std::int32_t> ary);
    // Upward Fisher-Yates: i holds n, j the partner m, k the swapped value.
    static void Disarray(std::span<std::int32_t> ary);

private:
    static const engine::json::MemberInfo* PickByIndex(const std::vector<const engine::json::MemberInfo*>& members,
                                                       std::int32_t index) {
        if (index < 0 || static_cast<std::size_t>(index) >= members.size()) return nullptr;
        return members[static_cast<std::size_t>(index)];
    }

    // Items may be T itself or a handle to one (shared_ptr, raw pointer).
    template <class T, class Item>
    static const T* ItemPtr(const Item& item) {
        if constexpr (std::is_convertible_v<const Item*, const T*>) return &item;
        else return item ? &*item : nullptr;
    }

    template <class T, class V, class Seq>
    static std::vector<V> ValuesOf(const Seq& ts, const engine::json::MemberInfo* member, const char* call) {
        std::vector<V> values;
        if (std::begin(ts) == std::end(ts)) return values;  // an empty sequence never looks the member up
        if (!member) {
            engine::Debug::LogError(std::string("IEnumerableEX.") + call + ": no such public member");
            return values;
        }
        for (const auto& item : ts) {
            const T* owner = ItemPtr<T>(item);
            std::optional<V> v = owner ? member->GetAs<V>(owner) : std::nullopt;
            if (!v) {
                engine::Debug::LogError(std::string("IEnumerableEX.") + call + ": member " + member->name +
                                        (owner ? " is not of the asked type" : " read from an empty item"));
                values.emplace_back();
                continue;
            }
            values.push_back(std::move(*v));
        }
        return values;
    }
};

}  // namespace Tsrn
