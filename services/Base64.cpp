/*
 * Applies the engine's Base64 twice in each direction: "Hi" becomes "SGk=", then "U0drPQ==".
 */
#include "services/Base64.h"

#include "engine/crypto/Base64.h"
#include "engine/crypto/Utf8.h"

std::string Base64::Base64Encode(std::string_view str) {
    // The text is sanitized before the first round only, since the second encodes plain ASCII.
    const std::string once = engine::crypto::Base64Encode(engine::crypto::SanitizeUtf8(str));
    return engine::crypto::Base64Encode(once);
}

std::optional<std::string> Base64::Base64Decode(std::string_view str) {
    auto outer = engine::crypto::Base64Decode(str);
    if (!outer) return std::nullopt;
    auto inner = engine::crypto::Base64Decode(engine::crypto::Utf8Text(outer.value()));
    if (!inner) return std::nullopt;
    return engine::crypto::Utf8Text(inner.value());
}
