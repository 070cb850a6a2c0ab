#pragma once
// Lists and records that the player state keeps as JSON text. Text that does not read back is never dropped
// silently: it is copied to "<key>.bad" (once per distinct text) with an error line, and the caller uses its default.
// The key itself is left as it is; the caller's next write replaces it. Main thread only.
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/Json.h"
#include "engine/prefs/Prefs.h"

class GameDataJson {
public:
    // `read` turns the stored text into a T and may throw on text it cannot map. Absent, empty or "null" text gives
    // nullopt without a word (a fresh install); unreadable text gives nullopt after KeepUnreadable.
    template <class T, class Read>
    static std::optional<T> ReadWith(std::string_view key, Read&& read) {
        const std::string text = engine::Prefs::GetString(key, "");
        if (IsEmpty(text)) return std::nullopt;
        try {
            return std::optional<T>(read(text));
        } catch (const std::exception& error) {
            KeepUnreadable(key, text, error.what());
            return std::nullopt;
        }
    }

    // The stored text as a JSON tree, under the same rules.
    static std::optional<engine::json::Json> ReadTree(std::string_view key);

    // A JSON list of 32-bit ints ("[1,2,3]"); empty when absent or unreadable.
    static std::vector<std::int32_t> ReadIntList(std::string_view key);
    static std::string IntListText(const std::vector<std::int32_t>& values);

    // Copies `text` to "<key>.bad" unless that already holds it, with an error line naming the key and the reason.
    static void KeepUnreadable(std::string_view key, std::string_view text, std::string_view why);

private:
    static bool IsEmpty(std::string_view text);
};
