#pragma once
// Store access that dispatches on the value's type: floats, ints and texts in their own kind, anything else as its
// JSON text. Values are the framework's ObjRef (the stand-in for an untyped object; empty is null). Main thread only.
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/prefs/Prefs.h"
#include "framework/json/JsonHelper.h"
#include "framework/json/TypeEX.h"

class PrefsUtil : public engine::Prefs {
public:
    // Nothing for an empty key or a null value.
    static void Set(std::string_view key, const Tsrn::ObjRef& value);
    template <class T>
        requires(!std::is_same_v<std::remove_cvref_t<T>, Tsrn::ObjRef>)
    static void Set(std::string_view key, const T& value) {
        Set(key, Of(value));
    }

    // The stored value in the kind of the default's type (float, int or text), with that default. A default of any
    // other type (or null) is refused with an error line and gives null.
    static Tsrn::ObjRef GetObject(std::string_view key, const Tsrn::ObjRef& defaultValue);

    // Floats, ints and texts with the store's own defaults (0, 0, empty); anything else read from its JSON text
    // (T's default when the text is missing or does not read back).
    template <class T>
    static T Get(std::string_view key) {
        if constexpr (std::is_same_v<T, float>) {
            return GetFloat(key);
        } else if constexpr (std::is_same_v<T, std::int32_t>) {
            return GetInt(key);
        } else if constexpr (std::is_same_v<T, std::string>) {
            return GetString(key);
        } else {
            const std::string text = GetString(key);
            if (auto value = Tsrn::JsonHelper::FromJson<T>(std::string_view(text))) return std::move(*value);
            return T{};
        }
    }
    // GetObject with the default; a type it refuses gives the default back.
    template <class T>
    static T Get(std::string_view key, T defaultValue) {
        Tsrn::ObjRef got = GetObject(key, Tsrn::ObjRef::Of(defaultValue));
        if (T* value = got.As<T>()) return *value;
        return defaultValue;
    }

    // Texts of every spelling are one kind (std::string).
    template <class T>
    static Tsrn::ObjRef Of(const T& value) {
        if constexpr (std::is_convertible_v<const T&, std::string_view> && !std::is_same_v<T, std::nullptr_t>) {
            return Tsrn::ObjRef::Of(std::string(std::string_view(value)));
        } else {
            return Tsrn::ObjRef::Of(value);
        }
    }
};
