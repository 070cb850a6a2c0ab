#pragma once
// The request wrapping of the SDK: the real target, query and JSON body travel DES-enciphered through the server's
// proxy path, and replies come back enciphered. Key = IV = the first 8 characters of the wrapping key text
// (`MinkrestScript::EncryptKey`). Nothing here writes to a log: the key and the plain texts must never reach one.
#include <optional>
#include <string>
#include <string_view>

struct WrapSettings {
    bool enabled = false;   // EncryptEnabled
    std::string appUrl;     // AppUrl, no trailing "/"
    std::string proxy;      // EncryptProxy
    std::string key;        // the whole 32-character EncryptKey (header "p")

    // From the live SDK host; wrapping off (and no address) while there is none.
    static WrapSettings Current();
    std::string cipherKey() const { return key.substr(0, 8); }
};

class RequestWrapping {
public:
    // DES text of `plain` with every "+" written as "%2B" ("/" and "=" stay); none when the key is refused.
    static std::optional<std::string> WrapForQuery(std::string_view plain, const WrapSettings& settings);
    // AppUrl + "/" + proxy + "/?a=" + wrapped("destination=" + target + "&" + query).
    static std::optional<std::string> GetUrl(std::string_view target, std::string_view query,
                                             const WrapSettings& settings);
    // AppUrl + "/" + proxy + "/?b=" + wrapped("destination=" + target).
    static std::optional<std::string> PostUrl(std::string_view target, const WrapSettings& settings);
    // "c=" + the DES text of the JSON body, "+" kept.
    static std::optional<std::string> PostBody(std::string_view json, const WrapSettings& settings);
    // A reply is unwrapped when wrapping is on and it is neither empty nor begins with "{"; none when it cannot be
    // (not Base64, bad padding): the caller counts that as a failed request.
    static std::optional<std::string> Unwrap(std::string reply, const WrapSettings& settings);
};
