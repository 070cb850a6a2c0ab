#include "framework/json/JsObjTool.h"

#include <cstdint>

#include "engine/json/Json.h"
#include "engine/text/NumberFormat.h"
#include "framework/json/JsonObject.h"
#include "framework/json/QuoteScan.h"

namespace Tsrn {
namespace {

bool IsLayout(char c) { return c == ' ' || c == '\n' || c == '\t' || c == '\r' || c == 7 || c == 12 || c == 11 || c == 8; }
bool IsBracket(char c) { return c == '{' || c == '}' || c == '[' || c == ']'; }
constexpr std::int32_t kMaxLayoutDepth = static_cast<std::int32_t>(engine::json::kMaxDepth);

}  // namespace

std::string JsObjTool::ToJs(const void* obj, const engine::json::TypeInfo& type, bool setJsFormat) {
    JsonObject node = JsonObject::FromObj(ObjRef::Borrow(obj, type));
    const std::string& js = node.Js();
    return setJsFormat ? SetJsFormat(js) : js;
}

std::string JsObjTool::ClearJsFormat(std::string_view js) {
    std::string out;
    out.reserve(js.size());
    detail::QuoteScan q;
    const std::size_t n = js.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (!q.inside && i + 1 < n) {
            if (js[i] == '/' && js[i + 1] == '/') {
                while (i < n && js[i] != '\n' && js[i] != '\r') ++i;
                if (i + 1 >= n) break;  // the text ended in the comment, or with its line end
                ++i;                    // the line end goes too; the next character is not tested for "//"
            }
            if (i + 1 < n && js[i] == '/' && js[i + 1] == '*') {
                // Closed by the first "*/" from the comment's own "*" on, so "/*/" is a whole comment.
                std::size_t close = js.find("*/", i + 1);
                if (close == std::string_view::npos) break;
                i = close + 2;
                if (i >= n) break;  // the next character goes through the layout test only
            }
        }
        const char c = js[i];
        if (IsLayout(c)) continue;
        out += c;
        q.InText(c);
    }
    return out;
}

std::string JsObjTool::SetJsFormat(std::string_view js) {
    const std::string text = ClearJsFormat(js);
    std::string out;
    out.reserve(text.size() + text.size() / 2);
    int depth = 0;
    detail::QuoteScan q;
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n; ++i) {
        const char c = text[i];
        const bool hasNext = i + 1 < n;
        const char next = hasNext ? text[i + 1] : '\0';
        out += c;
        const bool wasInside = q.inside;
        q.InText(c);
        // Brackets inside quoted text are text: they neither open nor close a level.
        if (!wasInside && (c == '{' || c == '[') && ++depth > kMaxLayoutDepth) {
            // One tab per open level after every bracket would grow with the square of the depth: text nested deeper
            // than the readers accept is reported and handed back compact.
            JsonObject::OnError.Send("\n Json Too Deep : (" + engine::text::ToString(kMaxLayoutDepth) + ")\n");
            return text;
        }
        if (hasNext && !q.inside && (next == '}' || next == ']')) --depth;
        if (!q.inside && (c == ',' || IsBracket(c) || (hasNext && IsBracket(next)))) {
            out += '\n';
            if (depth > 0) out.append(static_cast<std::size_t>(depth), '\t');
        }
    }
    return out;
}

}  // namespace Tsrn
