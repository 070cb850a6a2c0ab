#include "services/SpUtils.h"

#include "engine/log/Debug.h"
#include "engine/prefs/Prefs.h"
#include "engine/text/NumberFormat.h"

namespace {
void ReportUnreadable(std::string_view key, const std::string& text, std::string_view kind) {
    engine::Debug::LogError("SpUtils: the stored text \"" + text + "\" of \"" + std::string(key) + "\" is not " +
                            std::string(kind) + "; the default is used");
}
}  // namespace

std::int32_t SpUtils::get(std::string_view key, std::int32_t defaultValue) {
    return engine::Prefs::GetInt(key, defaultValue);
}
void SpUtils::set(std::string_view key, std::int32_t value) { engine::Prefs::SetInt(key, value); }

bool SpUtils::get(std::string_view key, bool defaultValue) {
    return engine::Prefs::GetInt(key, defaultValue ? 1 : 0) == 1;
}
void SpUtils::set(std::string_view key, bool value) { engine::Prefs::SetInt(key, value ? 1 : 0); }

std::string SpUtils::get(std::string_view key, std::string_view defaultValue) {
    return engine::Prefs::GetString(key, defaultValue);
}
void SpUtils::set(std::string_view key, std::string_view value) { engine::Prefs::SetString(key, value); }

float SpUtils::get(std::string_view key, float defaultValue) { return engine::Prefs::GetFloat(key, defaultValue); }
void SpUtils::set(std::string_view key, float value) { engine::Prefs::SetFloat(key, value); }

double SpUtils::get(std::string_view key, double defaultValue) {
    const std::string text = engine::Prefs::GetString(key, engine::text::RoundTrip(defaultValue));
    if (auto value = engine::text::ParseDouble(text)) return *value;
    ReportUnreadable(key, text, "a number");
    return defaultValue;
}
void SpUtils::set(std::string_view key, double value) { engine::Prefs::SetString(key, engine::text::RoundTrip(value)); }

std::int64_t SpUtils::get(std::string_view key, std::int64_t defaultValue) {
    const std::string text = engine::Prefs::GetString(key, engine::text::ToString(defaultValue));
    if (auto value = engine::text::ParseInt64(text)) return *value;
    ReportUnreadable(key, text, "a 64-bit integer");
    return defaultValue;
}
void SpUtils::set(std::string_view key, std::int64_t value) {
    engine::Prefs::SetString(key, engine::text::ToString(value));
}
