#pragma once
// The SDK's typed preferences over the game's one key-value store. Bools are ints 1/0 (true only for 1); doubles and
// 64-bit integers are en-US decimal text (shortest round-trip form for doubles); a missing key or one of another kind
// reads as the default. Main thread only.
#include <cstdint>
#include <string>
#include <string_view>

class SpUtils {
public:
    inline static const std::string SP_KEY_INSTALL_TIME = "sp_key_install_time";
    inline static const std::string SP_KEY_INSTALL_UTM_SOURCE = "sp_key_install_utm_source";
    inline static const std::string SP_KEY_INSTALL_UTM_SOURCE_RECEIVER = "sp_key_install_utm_source_receiver";
    inline static const std::string SP_KEY_INSTALL_UTM_MEDIUM_RECEIVER = "sp_key_install_utm_medium_receiver";
    inline static const std::string SP_KEY_INSTALL_UTM_TERM_RECEIVER = "sp_key_install_utm_term_receiver";
    inline static const std::string SP_KEY_INSTALL_UTM_CONTENT_RECEIVER = "sp_key_install_utm_content_receiver";
    inline static const std::string SP_KEY_INSTALL_UTM_CAMPAIGN_RECEIVER = "sp_key_install_utm_campaign_receiver";
    inline static const std::string SP_KEY_INSTALL_GCLID_RECEIVER = "sp_key_install_gclid_receiver";
    inline static const std::string SP_KEY_APP_PREVIOUS_VERSION = "sp_key_app_previous_version";
    inline static const std::string SP_KEY_INSTALL_REFERRER = "sp_key_install_referrer";

    static std::int32_t get(std::string_view key, std::int32_t defaultValue);
    static void set(std::string_view key, std::int32_t value);

    static bool get(std::string_view key, bool defaultValue);
    static void set(std::string_view key, bool value);

    static std::string get(std::string_view key, std::string_view defaultValue);
    static void set(std::string_view key, std::string_view value);
    // A text literal is text, not a bool.
    static std::string get(std::string_view key, const char* defaultValue) {
        return get(key, std::string_view(defaultValue != nullptr ? defaultValue : ""));
    }
    static void set(std::string_view key, const char* value) {
        set(key, std::string_view(value != nullptr ? value : ""));
    }
    static std::string get(std::string_view key, const std::string& defaultValue) {
        return get(key, std::string_view(defaultValue));
    }
    static void set(std::string_view key, const std::string& value) { set(key, std::string_view(value)); }

    static float get(std::string_view key, float defaultValue);
    static void set(std::string_view key, float value);

    // Text that does not read as a number gives the default, with an error line.
    static double get(std::string_view key, double defaultValue);
    static void set(std::string_view key, double value);

    static std::int64_t get(std::string_view key, std::int64_t defaultValue);
    static void set(std::string_view key, std::int64_t value);
};
