/*
 * Reads country and language from the device bridge and brings the letters to one case. A failed
 * query is logged and leaves an empty string, and that empty string is what moves GetCountry on to
 * its next source.
 */
#include "services/Utils.h"

#include "engine/app/DeviceBridge.h"
#include "engine/log/Debug.h"

namespace {
// ASCII only: country and language codes are ASCII, and no locale may change the result.
std::string Upper(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return text;
}
std::string Lower(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}
}  // namespace

std::string Utils::GetSimCountry() {
    auto sim = engine::GetDeviceBridge().SimCountryIso();
    if (!sim) {
        engine::Debug::LogError("GetSimCountry error " + sim.error());
        return {};
    }
    return Upper(sim.value());
}

std::string Utils::GetCountry() {
    std::string country = GetSimCountry();
    // Empty covers a missing SIM and a failed query alike; the locale is asked only then.
    if (country.empty()) {
        auto locale = engine::GetDeviceBridge().Locale();
        if (locale) {
            country = Upper(locale.value().country);
        } else {
            engine::Debug::LogError("GetCountry error " + locale.error());
        }
    }
    // The fallback also applies when the locale query works but names no country.
    return country.empty() ? "CN" : country;
}

std::string Utils::GetLauguage() {
    std::string language;
    auto locale = engine::GetDeviceBridge().Locale();
    if (locale) {
        language = Lower(locale.value().language);
    } else {
        engine::Debug::LogError("GetLauguage error " + locale.error());
    }
    return language.empty() ? "CN" : language;
}
