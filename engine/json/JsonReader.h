#pragma once
// The tolerant general JSON reader, driven by member tables and type descriptors. Members are matched by exact name:
// a member of the text that names no public, writable instance member is skipped; a member missing from the text
// keeps the value the record had; a value of the wrong kind, a number out of range or an unknown enum name is
// reported and the member keeps what it had. Inside a list or map an element of the wrong kind stays as made (zero,
// empty) so positions hold. Malformed text is reported and nothing is touched. Never throws.
//
// What each kind accepts: texts a string (null clears a std::string, resets a std::optional); chars a one-character
// string; bools true/false; integers a number that is whole and in range; float/double a number or "NaN",
// "Infinity", "-Infinity"; Decimal a number (read through its shortest text) or a decimal string (exact, scale kept);
// DateTime the writer's ISO text; enums a number in range or a declared name; lists, stacks, queues and rank-n arrays
// a JSON array (nested, rectangular, for rank n); maps a JSON object; records an object; null clears a plain
// container and resets an optional or shared_ptr.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/Describe.h"
#include "engine/json/Json.h"

namespace engine::json {

struct ReadIssue {
    std::string path;     // "$.list[2].Name"
    std::string message;  // "expected a text, found number"
};

struct ReadReport {
    bool malformed = false;            // the text was not JSON: nothing was read
    std::string parseError;
    std::vector<ReadIssue> errors;     // wrong kinds, numbers out of range, unknown enum names, types not makeable
    std::vector<std::string> skipped;  // paths of text members that name no member (not errors)
    std::vector<std::string> missing;  // paths of record members the text lacks (not errors)

    bool ok() const { return !malformed && errors.empty(); }
    // One line per problem, for logs.
    std::string Summary() const;
};

// Reads into an existing value in place.
ReadReport ReadTree(const Json& tree, void* target, const TypeInfo& type);
ReadReport ReadJson(std::string_view text, void* target, const TypeInfo& type);

template <class T>
ReadReport ReadJson(std::string_view text, T& target) {
    return ReadJson(text, &target, Describe<T>());
}
template <class T>
ReadReport ReadTree(const Json& tree, T& target) {
    return ReadTree(tree, &target, Describe<T>());
}

template <class T>
struct FromJsonResult {
    std::optional<T> value;  // absent when the text is malformed or T cannot be made
    ReadReport report;
};

// A new T made the way the reader makes instances, then read from the text.
template <class T>
FromJsonResult<T> FromJson(std::string_view text) {
    FromJsonResult<T> r;
    ParseResult parsed = Parse(text);
    if (!parsed) {
        r.report.malformed = true;
        r.report.parseError = parsed.error;
        return r;
    }
    Box made = Box::Make(Describe<T>());
    if (!made) {
        r.report.errors.push_back({"$", Describe<T>().Name() + " cannot be made"});
        return r;
    }
    r.report = ReadTree(parsed.value, made.Get(), Describe<T>());
    r.value.emplace(std::move(*static_cast<T*>(made.Get())));
    return r;
}

// Reads the writer's ISO text ("yyyy-MM-ddTHH:mm:ss[.fffffff][Z|+hh:mm]"); nullopt for anything else.
std::optional<engine::DateTime> ParseDateTimeText(std::string_view text);

}  // namespace engine::json
