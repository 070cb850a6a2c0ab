#include "services/RequestWrapping.h"

#include "services/DESUtil.h"
#include "services/MinkrestScript.h"

WrapSettings WrapSettings::Current() {
    WrapSettings settings;
    if (const MinkrestScript* script = MinkrestScript::Get()) {
        settings.enabled = script->EncryptEnabled;
        settings.appUrl = script->AppUrl;
        settings.proxy = script->EncryptProxy;
        settings.key = script->EncryptKey();
    }
    return settings;
}

std::optional<std::string> RequestWrapping::WrapForQuery(std::string_view plain, const WrapSettings& settings) {
    std::optional<std::string> cipher = DESUtil::Encrypt(plain, settings.cipherKey());
    if (!cipher) return std::nullopt;
    std::string out;
    out.reserve(cipher->size() + 16);
    for (char c : *cipher) {
        if (c == '+') {
            out += "%2B";
        } else {
            out += c;
        }
    }
    return out;
}

std::optional<std::string> RequestWrapping::GetUrl(std::string_view target, std::string_view query,
                                                   const WrapSettings& settings) {
    std::string plain = "destination=";
    plain.append(target).append("&").append(query);
    std::optional<std::string> wrapped = WrapForQuery(plain, settings);
    if (!wrapped) return std::nullopt;
    return settings.appUrl + "/" + settings.proxy + "/?a=" + *wrapped;
}

std::optional<std::string> RequestWrapping::PostUrl(std::string_view target, const WrapSettings& settings) {
    std::optional<std::string> wrapped = WrapForQuery("destination=" + std::string(target), settings);
    if (!wrapped) return std::nullopt;
    return settings.appUrl + "/" + settings.proxy + "/?b=" + *wrapped;
}

std::optional<std::string> RequestWrapping::PostBody(std::string_view json, const WrapSettings& settings) {
    std::optional<std::string> cipher = DESUtil::Encrypt(json, settings.cipherKey());
    if (!cipher) return std::nullopt;
    return "c=" + *cipher;
}

std::optional<std::string> RequestWrapping::Unwrap(std::string reply, const WrapSettings& settings) {
    if (!settings.enabled || reply.empty() || reply.front() == '{') return reply;
    return DESUtil::Decrypt(reply, settings.cipherKey());
}
