/*
 * Wraps a line in rich-text colour tags by filling the {0} of a fixed format, then logs it. The
 * text is copied, so the caller's buffer need only last for the call.
 */
#include "ui/meta/DebugLog.h"

#include <string>

#include "engine/log/Debug.h"
#include "state/StringUtils.h"

namespace {
void Write(const char* format, std::string_view str) {
    engine::Debug::Log(StringUtils::StringAppendFormat({std::string(format), std::string(str)}));
}
}  // namespace

void DebugLog::Red(std::string_view str) { Write("<Color=Red>{0}</Color>", str); }
void DebugLog::Green(std::string_view str) { Write("<Color=Green>{0}</Color>", str); }
void DebugLog::Blue(std::string_view str) { Write("<Color=Blue>{0}</Color>", str); }
void DebugLog::Yellow(std::string_view str) { Write("<Color=Yellow>{0}</Color>", str); }
