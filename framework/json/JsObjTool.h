#pragma once
// The framework mapper's entry points: the compact and the laid-out text of a value, and reading text back.
// The laid-out text is a stored format (the gift lists on show): whitespace and comments removed, then a line feed
// after every ",", "{", "}", "[", "]" and before every bracket outside quoted text, each followed by one tab per open
// bracket. Whitespace inside quoted text is dropped too, as it always was.
#include <optional>
#include <string>
#include <string_view>

#include "framework/json/JsonObject.h"

namespace Tsrn {

class JsObjTool {
public:
    template <class T>
    static std::string ToJs(const T& obj, bool setJsFormat = true) {
        return ToJs(&obj, engine::json::Describe<T>(), setJsFormat);
    }
    static std::string ToJs(const void* obj, const engine::json::TypeInfo& type, bool setJsFormat = true);

    template <class T>
    static bool SaveJs(const T& obj, const std::string& path) {
        JsonObject node = JsonObject::FromObj(ObjRef::Borrow(&obj, engine::json::Describe<T>()));
        return node.SaveJs(path);
    }

    // Removes the whitespace bytes 7 to 13 and 32, "//" line comments (with their line end) and "/*...*/" blocks;
    // comment marks inside quoted text are kept as text.
    static std::string ClearJsFormat(std::string_view js);
    // Lays the text out one member per line with a tab per open level; text nested deeper than the readers' limit
    // (512) is reported through JsonObject::OnError and returned compact, so the output stays linear in the input.
    static std::string SetJsFormat(std::string_view js);

    template <class T>
    static std::optional<T> GetObj(std::string_view js) {
        return JsonObjectT<T>(js).Obj();
    }
    template <class T>
    static std::optional<T> ReadObj(const std::string& path) {
        return JsonObjectT<T>::ReadObj(path).Obj();
    }
};

}  // namespace Tsrn
