/*
 * Fills the optional table fields from one JSON record whose members are themselves JSON texts.
 * ReadTable handles each member alone and assigns its field only after a complete read, so the
 * order of the calls in analysis does not matter.
 */
#include "services/AppTableConfig.h"

#include "framework/json/JsonHelper.h"

namespace {

// A string member gives its text; an object or array gives a placeholder that is no JSON table.
template <class Reader>
void ReadTable(const engine::json::Json& object, const char* key, std::optional<Reader>& field) {
    if (!object.is_object()) return;
    const auto it = object.find(key);
    if (it == object.end()) return;
    // The placeholder takes the same path as malformed text: the read below fails and the field
    // stays as it was.
    const std::string text = it->is_string() ? it->get<std::string>() : std::string("<not a table>");
    engine::json::ReadReport report;
    std::optional<Reader> read = Tsrn::JsonHelper::FromJson<Reader>(text, &report);
    // Both checks are needed: a value may come back while the report still holds errors, and such
    // a table is not taken.
    if (read && report.ok()) field = std::move(read);
}

}  // namespace

void AppTableConfig::analysis(const engine::json::Json& jsonObject) {
    Config::analysis(jsonObject);
    ReadTable(jsonObject, "level_slot", level_slot);
    ReadTable(jsonObject, "appearance_control", appearance_control);
    ReadTable(jsonObject, "gameplay_skin", gameplay_skin);
    ReadTable(jsonObject, "shooting_design", shooting_design);
    ReadTable(jsonObject, "manual_level", manual_level);
    ReadTable(jsonObject, "mark_level", mark_level);
    // The field has a trailing underscore because `template` is a C++ keyword; the JSON key has
    // none.
    ReadTable(jsonObject, "template", template_);
    ReadTable(jsonObject, "endless_level", endless_level);
    ReadTable(jsonObject, "cash_target", cash_target);
    ReadTable(jsonObject, "robux_target", robux_target);
    ReadTable(jsonObject, "curve_control", curve_control);
    ReadTable(jsonObject, "produce_scene_control", produce_scene_control);
    ReadTable(jsonObject, "reminder_set", reminder_set);
}
