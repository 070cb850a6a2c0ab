#include "engine/json/Json.h"

#include <string>
#include <utility>

namespace engine::json {
namespace {

// Builds the tree through nlohmann's own builder, but keeps the parse error and limits the depth.
class GuardedBuilder {
public:
    using number_integer_t = Json::number_integer_t;
    using number_unsigned_t = Json::number_unsigned_t;
    using number_float_t = Json::number_float_t;
    using string_t = Json::string_t;
    using binary_t = Json::binary_t;

    explicit GuardedBuilder(Json& root) : dom_(root, false) {}

    bool null() { return dom_.null(); }
    bool boolean(bool v) { return dom_.boolean(v); }
    bool number_integer(number_integer_t v) { return dom_.number_integer(v); }
    bool number_unsigned(number_unsigned_t v) { return dom_.number_unsigned(v); }
    bool number_float(number_float_t v, const string_t& s) { return dom_.number_float(v, s); }
    bool string(string_t& v) { return dom_.string(v); }
    bool binary(binary_t& v) { return dom_.binary(v); }
    bool start_object(std::size_t n) { return Open() && dom_.start_object(n); }
    bool key(string_t& v) { return dom_.key(v); }
    bool end_object() {
        --depth_;
        return dom_.end_object();
    }
    bool start_array(std::size_t n) { return Open() && dom_.start_array(n); }
    bool end_array() {
        --depth_;
        return dom_.end_array();
    }
    bool parse_error(std::size_t position, const std::string& /*token*/, const nlohmann::detail::exception& ex) {
        error_ = std::string(ex.what()) + " (byte " + std::to_string(position) + ")";
        return false;
    }

    const std::string& error() const { return error_; }

private:
    bool Open() {
        if (++depth_ > kMaxDepth) {
            error_ = "JSON nested deeper than " + std::to_string(kMaxDepth) + " levels";
            return false;
        }
        return true;
    }

    nlohmann::detail::json_sax_dom_parser<Json> dom_;
    std::size_t depth_ = 0;
    std::string error_;
};

}  // namespace

ParseResult Parse(std::string_view text) {
    ParseResult result;
    // The library's lexer takes a NUL for the end of input and would drop whatever follows; JSON has no NUL outside
    // an escape, so the whole text is refused.
    if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos) {
        result.error = "malformed JSON: a NUL byte (byte " + std::to_string(nul) + ")";
        return result;
    }
    Json root;
    GuardedBuilder builder(root);
    bool ok = false;
    try {
        // With a handler that returns false nothing throws; the guard covers allocation failure only.
        ok = Json::sax_parse(text.begin(), text.end(), &builder, nlohmann::detail::input_format_t::json, true);
    } catch (const std::exception& ex) {
        result.error = ex.what();
        return result;
    }
    if (!ok || root.is_discarded()) {
        result.error = builder.error().empty() ? std::string("malformed JSON") : builder.error();
        return result;
    }
    result.value = std::move(root);
    result.ok = true;
    return result;
}

std::string Dump(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

std::string Quote(std::string_view text) { return Dump(Json(std::string(text))); }

}  // namespace engine::json
