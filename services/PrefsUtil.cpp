/*
 * Picks the store call from the type held in an ObjRef: the value's own type when writing, the
 * default's type when reading.
 */
#include "services/PrefsUtil.h"

#include "engine/json/JsonWriter.h"
#include "engine/log/Debug.h"

void PrefsUtil::Set(std::string_view key, const Tsrn::ObjRef& value) {
    if (key.empty() || !value) return;
    if (const float* f = value.As<float>()) {
        SetFloat(key, *f);
    } else if (const std::int32_t* i = value.As<std::int32_t>()) {
        SetInt(key, *i);
    } else if (const std::string* s = value.As<std::string>()) {
        SetString(key, *s);
    } else {
        // GetObject does not read this JSON text back into its type; the one-argument Get<T> in
        // the header does.
        SetString(key, engine::json::ToJson(value.Get(), *value.Type()));
    }
}

// The default decides which getter runs, so a default of 1.5f reads a float and an int 3 reads an
// int; the kind the key was stored with is not checked here.
Tsrn::ObjRef PrefsUtil::GetObject(std::string_view key, const Tsrn::ObjRef& defaultValue) {
    if (const float* f = defaultValue.As<float>()) return Tsrn::ObjRef::Of(GetFloat(key, *f));
    if (const std::int32_t* i = defaultValue.As<std::int32_t>()) return Tsrn::ObjRef::Of(GetInt(key, *i));
    if (const std::string* s = defaultValue.As<std::string>()) return Tsrn::ObjRef::Of(GetString(key, *s));
    engine::Debug::LogError("PrefsUtil.GetObject: the type " +
                            (defaultValue ? defaultValue.Type()->Name() : std::string("null")) + " of the default for \"" +
                            std::string(key) + "\" is not supported");
    return {};
}
