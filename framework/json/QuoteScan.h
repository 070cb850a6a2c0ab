#pragma once
// One quoting rule for the framework's text scans (bracket, comma and layout passes), so that they agree on where
// quoted text begins and ends: a backslash inside quotes escapes the next character.

namespace Tsrn::detail {

struct QuoteScan {
    bool inside = false;
    bool escaped = false;
    // Moves past c; true when c is quoted text or one of its quotes.
    bool InText(char c) {
        if (inside) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inside = false;
            return true;
        }
        if (c == '"') {
            inside = true;
            return true;
        }
        return false;
    }
};

}  // namespace Tsrn::detail
