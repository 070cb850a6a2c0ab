/*
 * Fills an existing object from JSON by walking the tree and the type's descriptor together.
 * ReadJson parses the text and hands the tree to ReadTree, which runs a Reader; Read switches on
 * the kind, and its helpers call Read again for elements and members. A mismatch is added to the
 * shared ReadReport under the current path and the rest is still read, so the target can end up
 * partly filled. The bool a read returns says whether the target took a value, which decides
 * whether a property is written back and whether an absent optional stays absent.
 */
#include "engine/json/JsonReader.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>
#include <variant>

#include "engine/crypto/Utf8.h"

namespace engine::json {
namespace {

// Words for the "found ..." half of an error message; the three number types of the tree are one
// and the same to whoever wrote the JSON.
const char* KindOf(const Json& j) {
    switch (j.type()) {
        case Json::value_t::null: return "null";
        case Json::value_t::boolean: return "bool";
        case Json::value_t::string: return "text";
        case Json::value_t::array: return "array";
        case Json::value_t::object: return "object";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
        case Json::value_t::number_float: return "number";
        default: return "value";
    }
}

// The tree holds numbers as doubles; narrowing the double directly rounds twice and can miss the float its text
// named by one ulp. The double's shortest text is the number's own text (up to 15 digits), so parse that as a float.
float ToFloat(double d) {
    // Infinity and NaN have no digits to parse again, so they are converted directly.
    if (!std::isfinite(d)) return static_cast<float>(d);
    char buf[64];
    auto w = std::to_chars(buf, buf + sizeof buf, d);
    float f = 0;
    auto r = std::from_chars(buf, w.ptr, f);
    // from_chars also fails when the value is too small for a float. For 1e-50 the plain
    // conversion then gives 0 instead of an error.
    return r.ec == std::errc() ? f : static_cast<float>(d);
}

// Holds the state of one walk: the report being filled and the path to the value being read. The
// path is kept as segments and becomes text only when something is reported, so reading without
// problems builds no path strings.
class Reader {
public:
    explicit Reader(ReadReport& report) : report_(report) {}

    // True when the target was assigned (wholly or in part).
    bool Read(const Json& j, void* v, const TypeInfo& t);

private:
    using Segment = std::variant<std::string_view, std::size_t>;

    // Adds a segment for as long as one element or member is being read. The destructor removes it
    // on each way out, including continue and exceptions, so the path cannot drift. A name is kept
    // as a view, so the text behind it must outlive the scope.
    struct Scope {
        Scope(Reader& r, Segment s) : r_(r) { r_.path_.push_back(s); }
        ~Scope() { r_.path_.pop_back(); }
        Reader& r_;
    };

    // Names follow a dot and positions stand in brackets: the third element of member items, and
    // its member id, give $.items[2].id.
    std::string Path() const {
        std::string p = "$";
        for (const Segment& s : path_) {
            if (const auto* name = std::get_if<std::string_view>(&s))
                p += "." + std::string(*name);
            else
                p += "[" + std::to_string(std::get<std::size_t>(s)) + "]";
        }
        return p;
    }
    // Returns false in every case, so that a helper can report and give up in one statement.
    bool Error(std::string message) {
        report_.errors.push_back({Path(), std::move(message)});
        return false;
    }
    bool Expected(const char* what, const Json& j) { return Error(std::string("expected ") + what + ", found " + KindOf(j)); }

    bool ReadInteger(const Json& j, void* v, Kind k);
    bool ReadFloating(const Json& j, double& out, bool single);
    bool ReadDecimal(const Json& j, engine::Decimal& out);
    bool ReadEnum(const Json& j, void* v, const TypeInfo& t);
    bool ReadChar(const Json& j, char16_t& out);
    bool ReadSequence(const Json& j, void* v, const TypeInfo& t);
    bool ReadMap(const Json& j, void* v, const TypeInfo& t);
    bool ReadArray(const Json& j, void* v, const TypeInfo& t);
    bool ReadRecord(const Json& j, void* v, const RecordTable& table);
    bool ReadNullable(const Json& j, void* v, const TypeInfo& t);
    bool KeyFromText(const std::string& text, void* key, const TypeInfo& t);

    ReadReport& report_;
    std::vector<Segment> path_;
};

template <class N>
bool InRange(std::int64_t n) {
    return n >= static_cast<std::int64_t>(std::numeric_limits<N>::min()) &&
           (n < 0 || static_cast<std::uint64_t>(n) <= static_cast<std::uint64_t>(std::numeric_limits<N>::max()));
}

// Writes the number only if N can hold it; otherwise the target keeps its value. Sign and
// magnitude come separately because no single 64-bit type covers both the negative numbers and the
// upper half of std::uint64_t.
template <class N>
bool Store(void* v, bool negative, std::uint64_t magnitude) {
    if constexpr (std::is_signed_v<N>) {
        if (negative) {
            // The negative side reaches one further than the positive: 128 is allowed for
            // std::int8_t. The next line subtracts 1 before negating and once more after, -(127) -
            // 1 = -128, so that even the lowest std::int64_t is reached without overflow.
            if (magnitude > static_cast<std::uint64_t>(std::numeric_limits<N>::max()) + 1u) return false;
            *static_cast<N*>(v) = static_cast<N>(-static_cast<std::int64_t>(magnitude - 1) - 1);
            return true;
        }
    } else if (negative && magnitude != 0) {
        return false;
    }
    if (magnitude > static_cast<std::uint64_t>(std::numeric_limits<N>::max())) return false;
    *static_cast<N*>(v) = static_cast<N>(magnitude);
    return true;
}

bool StoreInteger(void* v, Kind k, bool negative, std::uint64_t magnitude) {
    switch (k) {
        case Kind::SByte: return Store<std::int8_t>(v, negative, magnitude);
        case Kind::Byte: return Store<std::uint8_t>(v, negative, magnitude);
        case Kind::Int16: return Store<std::int16_t>(v, negative, magnitude);
        case Kind::UInt16: return Store<std::uint16_t>(v, negative, magnitude);
        case Kind::Int32: return Store<std::int32_t>(v, negative, magnitude);
        case Kind::UInt32: return Store<std::uint32_t>(v, negative, magnitude);
        case Kind::Int64: return Store<std::int64_t>(v, negative, magnitude);
        case Kind::UInt64: return Store<std::uint64_t>(v, negative, magnitude);
        default: return false;
    }
}

// A decimal integer text, all of it: sign and magnitude.
bool ParseIntegerText(std::string_view s, bool& negative, std::uint64_t& magnitude) {
    negative = !s.empty() && s.front() == '-';
    if (negative) s.remove_prefix(1);
    if (s.empty()) return false;
    auto r = std::from_chars(s.data(), s.data() + s.size(), magnitude);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

bool Reader::ReadInteger(const Json& j, void* v, Kind k) {
    bool negative = false;
    std::uint64_t magnitude = 0;
    // Asked first because is_number_integer is true for unsigned numbers too, and the signed read
    // would turn the upper half of the range negative.
    if (j.is_number_unsigned()) {
        magnitude = j.get<std::uint64_t>();
    } else if (j.is_number_integer()) {
        std::int64_t n = j.get<std::int64_t>();
        negative = n < 0;
        // Negating in unsigned arithmetic also works for the lowest std::int64_t, whose magnitude
        // 2^63 has no signed form.
        magnitude = negative ? ~static_cast<std::uint64_t>(n) + 1u : static_cast<std::uint64_t>(n);
    } else if (j.is_number_float()) {
        double d = j.get<double>();
        // A number written with a fraction or exponent is fine if its value is whole: 1e3 and 5.0
        // are read as 1000 and 5, while 2.5 is refused. NaN fails the first comparison, infinity
        // the second.
        if (d != std::floor(d) || !std::isfinite(d)) return Expected("a whole number", j);
        // The limit is 2^64. It has to be tested before the conversion below, which is undefined
        // for a double that does not fit.
        if (std::fabs(d) >= 18446744073709551616.0) return Error("number out of range");
        negative = d < 0;
        magnitude = static_cast<std::uint64_t>(std::fabs(d));
    } else {
        return Expected("an integer", j);
    }
    if (!StoreInteger(v, k, negative, magnitude)) return Error("number out of range");
    return true;
}

bool Reader::ReadFloating(const Json& j, double& out, bool single) {
    if (j.is_number()) {
        out = j.get<double>();
        // out already holds the number at this point, so a caller asking for a float passes a
        // temporary and copies it only on success.
        if (single && std::isfinite(out) && std::fabs(out) > std::numeric_limits<float>::max())
            return Error("number out of range for a float");
        return true;
    }
    // JSON has no literals for these three values, so they come as texts, spelled exactly like
    // this.
    if (j.is_string()) {
        const auto& s = j.get_ref<const std::string&>();
        if (s == "NaN") return out = std::numeric_limits<double>::quiet_NaN(), true;
        if (s == "Infinity") return out = std::numeric_limits<double>::infinity(), true;
        if (s == "-Infinity") return out = -std::numeric_limits<double>::infinity(), true;
    }
    return Expected("a number", j);
}

bool Reader::ReadDecimal(const Json& j, engine::Decimal& out) {
    // Whole numbers go straight from the integer, which keeps digits that a double could not hold.
    if (j.is_number_unsigned()) return out = engine::Decimal(j.get<std::uint64_t>()), true;
    if (j.is_number_integer()) return out = engine::Decimal(j.get<std::int64_t>()), true;
    std::string text;
    if (j.is_number_float()) {
        double d = j.get<double>();
        char buf[400];
        // Fixed notation avoids an exponent: 1e-7 becomes 0.0000001. The largest doubles have 309
        // digits before the point and the smallest need over 320 after it, which is why the buffer
        // is so long.
        auto r = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::fixed);
        if (r.ec != std::errc()) return Error("number out of range for a Decimal");
        text.assign(buf, r.ptr);
    } else if (j.is_string()) {
        text = j.get<std::string>();
    } else {
        return Expected("a decimal number", j);
    }
    auto parsed = engine::Decimal::Parse(text);
    if (!parsed) return Error(j.is_string() ? "not a decimal number: " + text : "number out of range for a Decimal");
    out = *parsed;
    return true;
}

bool Reader::ReadEnum(const Json& j, void* v, const TypeInfo& t) {
    const EnumOps& ops = *t.enumOps;
    if (j.is_number_integer() || j.is_number_unsigned()) {
        // Compared as unsigned before the signed read below: 18446744073709551615 would otherwise
        // arrive there as -1 and pass for a signed enum.
        if (j.is_number_unsigned() && j.get<std::uint64_t>() > static_cast<std::uint64_t>(ops.maxNumber))
            return Error("number out of range for " + t.Name());
        std::int64_t n = j.get<std::int64_t>();
        // Only the underlying type's range counts, so a number that no enumerator has is accepted.
        if (n < ops.minNumber || n > ops.maxNumber) return Error("number out of range for " + t.Name());
        ops.fromNumber(v, n);
        return true;
    }
    if (j.is_string()) {
        const auto& s = j.get_ref<const std::string&>();
        if (auto n = t.Enum().ValueOf(s)) {
            ops.fromNumber(v, *n);
            return true;
        }
        return Error("unknown name " + s + " of " + t.Name());
    }
    return Expected("an enum name or number", j);
}

bool Reader::ReadChar(const Json& j, char16_t& out) {
    if (!j.is_string()) return Expected("a one-character text", j);
    // A char16_t holds one UTF-16 unit, so a character that needs a surrogate pair, such as an
    // emoji, does not fit.
    const auto unit = crypto::SingleUtf16Unit(j.get_ref<const std::string&>());
    if (!unit) return Error("expected a one-character text");
    out = *unit;
    return true;
}

// Reads all items into boxes first and changes the target only afterwards. A value that is not an
// array leaves the old contents alone, while null empties the container.
bool Reader::ReadSequence(const Json& j, void* v, const TypeInfo& t) {
    if (j.is_null()) {
        t.sequence->clear(v);
        return true;
    }
    if (!j.is_array()) return Expected("an array", j);
    const TypeInfo& e = t.Element();
    std::vector<Box> items;
    items.reserve(j.size());
    std::size_t i = 0;
    for (const Json& item : j) {
        Scope scope(*this, i++);
        Box b = Box::Make(e);
        // Happens for an element type whose create gives null. The item is left out, so later
        // items move up, although the path still counts positions in the JSON.
        if (!b) {
            Error(e.Name() + " cannot be made");
            continue;
        }
        // The result is ignored on purpose: an item that cannot be read has its error in the
        // report and stays in the list with its default value, so the others keep their places.
        Read(item, b.Get(), e);
        items.push_back(std::move(b));
    }
    t.sequence->clear(v);
    // For a stack the JSON lists the top first: from [3, 2, 1] the items are pushed as 1, 2, 3,
    // which puts 3 back on top.
    if (t.sequence->enumeratesReversed) {
        for (auto it = items.rbegin(); it != items.rend(); ++it) t.sequence->add(v, it->Get());
    } else {
        for (Box& b : items) t.sequence->add(v, b.Get());
    }
    return true;
}

// Converts a JSON member name to a map key. Names are always text, so numbers and enums are parsed
// from it; on failure the error is reported and the caller drops the entry.
bool Reader::KeyFromText(const std::string& text, void* key, const TypeInfo& t) {
    switch (t.kind) {
        case Kind::Text: *static_cast<std::string*>(key) = text; return true;
        // Wrapping the name in a JSON text lets ReadChar apply the same one-unit rule and report
        // the same errors.
        case Kind::Char: return ReadChar(Json(text), *static_cast<char16_t*>(key));
        case Kind::Enum: {
            // Names come before numbers, so the number is tried only for text that no enumerator
            // bears.
            if (auto n = t.Enum().ValueOf(text)) {
                t.enumOps->fromNumber(key, *n);
                return true;
            }
            bool negative = false;
            std::uint64_t magnitude = 0;
            if (ParseIntegerText(text, negative, magnitude) && magnitude <= static_cast<std::uint64_t>(t.enumOps->maxNumber)) {
                std::int64_t n = negative ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
                if (n >= t.enumOps->minNumber) {
                    t.enumOps->fromNumber(key, n);
                    return true;
                }
            }
            return Error("unknown key " + text + " of " + t.Name());
        }
        default: {
            bool negative = false;
            std::uint64_t magnitude = 0;
            if (!ParseIntegerText(text, negative, magnitude)) return Error("key is not an integer: " + text);
            if (!StoreInteger(key, t.kind, negative, magnitude)) return Error("key out of range: " + text);
            return true;
        }
    }
}

// Builds a new map and moves it over the target at the end, so existing entries are replaced, not
// merged. A value that is not an object leaves the old map in place.
bool Reader::ReadMap(const Json& j, void* v, const TypeInfo& t) {
    if (j.is_null()) {
        t.map->clear(v);
        return true;
    }
    if (!j.is_object()) return Expected("an object", j);
    const TypeInfo& kt = t.Key();
    const TypeInfo& vt = t.Element();
    Box fresh = Box::Make(t);
    for (const auto& [name, item] : j.items()) {
        Scope scope(*this, std::string_view(name));
        Box key = Box::Make(kt);
        Box value = Box::Make(vt);
        if (!value) {
            Error(vt.Name() + " cannot be made");
            continue;
        }
        // Without a key there is nowhere to put the value, so the entry is dropped. An unreadable
        // value is different: its error is reported and the key still goes in with a default
        // value.
        if (!KeyFromText(name, key.Get(), kt)) continue;
        Read(item, value.Get(), vt);
        // The result is not looked at: two names can give the same key, as 7 and 07 do for an
        // integer, and this reports no error.
        t.map->insert(fresh.Get(), key.Get(), value.Get());
    }
    t.moveAssign(v, fresh.Get());
    return true;
}

// Works in three steps: take the shape from the first elements, check that the whole tree has that
// shape while collecting its leaves, then read the leaves into a new array. Null gives an array
// with every length 0. Until the final move the target is untouched, so a wrong shape changes
// nothing.
bool Reader::ReadArray(const Json& j, void* v, const TypeInfo& t) {
    if (j.is_null()) {
        std::vector<std::size_t> zero(t.rank, 0);
        t.array->reshape(v, zero);
        return true;
    }
    if (!j.is_array()) return Expected("an array", j);
    // The shape comes from the first array at each depth; every other must match it.
    std::vector<std::size_t> lengths;
    const Json* probe = &j;
    for (std::size_t d = 0; d < t.rank; ++d) {
        if (!probe->is_array()) return Error("expected an array of rank " + std::to_string(t.rank));
        lengths.push_back(probe->size());
        // An empty array has no first element to go down into, so the remaining lengths are 0: at
        // rank 2, [] gives 0x0 and [[], []] gives 2x0.
        if (probe->empty()) {
            for (++d; d < t.rank; ++d) lengths.push_back(0);
            break;
        }
        probe = &(*probe)[0];
    }
    std::vector<const Json*> leaves;
    bool rectangular = true;
    // Goes depth first, so the leaves come out in row-major order: [[1, 2], [3, 4]] yields 1, 2,
    // 3, 4, which matches the flat positions used below. The lambda receives itself as an argument
    // because it has no name to call inside its own body.
    auto collect = [&](auto& self, const Json& node, std::size_t d) -> void {
        if (!rectangular) return;
        if (d == t.rank) {
            leaves.push_back(&node);
            return;
        }
        if (!node.is_array() || node.size() != lengths[d]) {
            rectangular = false;
            return;
        }
        for (const Json& child : node) self(self, child, d + 1);
    };
    collect(collect, j, 0);
    if (!rectangular) return Error("array is not rectangular of rank " + std::to_string(t.rank));
    Box fresh = Box::Make(t);
    t.array->reshape(fresh.Get(), lengths);
    const TypeInfo& e = t.Element();
    for (std::size_t i = 0; i < leaves.size(); ++i) {
        // The path shows the flat position: in a 2x2 array, row 1, column 0 is reported as [2].
        Scope scope(*this, i);
        Read(*leaves[i], t.array->at(fresh.Get(), i), e);
    }
    t.moveAssign(v, fresh.Get());
    return true;
}

// Goes through the JSON members in their order and finds the record member for each. Members that
// the JSON does not mention keep their values and are listed as missing; names the record does not
// know are listed as skipped. Neither counts as an error.
bool Reader::ReadRecord(const Json& j, void* v, const RecordTable& table) {
    if (!j.is_object()) return Expected("an object", j);
    auto members = table.All();
    std::vector<bool> seen(members.size(), false);
    bool assigned = false;
    for (const auto& [name, item] : j.items()) {
        const MemberInfo* m = nullptr;
        std::size_t index = 0;
        for (std::size_t i = 0; i < members.size(); ++i) {
            const MemberInfo& c = members[i];
            // A private, static or unserialized member is treated as if it did not exist, so its
            // name ends up among the skipped ones.
            if (c.name == name && c.isPublic && !c.isStatic && !c.notSerialized) {
                m = &c;
                index = i;
                break;
            }
        }
        Scope scope(*this, std::string_view(name));
        if (m == nullptr) {
            report_.skipped.push_back(Path());
            continue;
        }
        // Set before reading, so a member whose value is unreadable appears under errors and not
        // also as missing.
        seen[index] = true;
        // A member with an address is read in place. One without is read into a copy of its
        // current value and then set, so nested members absent from the JSON survive; the setter
        // does not run if nothing was read.
        if (void* field = m->Address(v)) {
            assigned |= Read(item, field, m->Type());
        } else if (m->CanWrite() && m->CanRead()) {
            Box current = m->Get(v);
            if (current && Read(item, current.Get(), m->Type())) {
                m->Set(v, current.Get());
                assigned = true;
            }
        }
    }
    for (std::size_t i = 0; i < members.size(); ++i) {
        const MemberInfo& c = members[i];
        // Only members the JSON could have filled count as missing; a property that cannot be
        // written does not.
        if (seen[i] || !c.isPublic || c.isStatic || c.notSerialized || !(c.IsField() || c.CanWrite())) continue;
        Scope scope(*this, std::string_view(c.name));
        report_.missing.push_back(Path());
    }
    // False when no member took a value, as for an empty object. ReadNullable relies on this to
    // undo an inner record it has just made.
    return assigned;
}

bool Reader::ReadNullable(const Json& j, void* v, const TypeInfo& t) {
    const NullableOps& ops = *t.nullable;
    if (j.is_null()) {
        ops.reset(v);
        return true;
    }
    // An inner value that exists is updated in place: members not in the JSON keep their values,
    // and it stays even if the read fails. For a shared pointer, everyone holding the object sees
    // the change.
    if (void* inner = ops.getMutable(v)) return Read(j, inner, t.Element());
    void* inner = ops.emplace(v);
    if (inner == nullptr) return Error(t.Element().Name() + " cannot be made");
    if (Read(j, inner, t.Element())) return true;
    ops.reset(v);  // it was absent and nothing readable came: it stays absent
    return false;
}

// Chooses the reader for the kind. Null empties texts, containers and nullables and is stored as
// it is in a Json value; for the other kinds it is a mismatch and leaves the target unchanged.
bool Reader::Read(const Json& j, void* v, const TypeInfo& t) {
    switch (t.kind) {
        case Kind::Text:
            if (j.is_null()) return static_cast<std::string*>(v)->clear(), true;
            if (!j.is_string()) return Expected("a text", j);
            *static_cast<std::string*>(v) = j.get<std::string>();
            return true;
        case Kind::Char: return ReadChar(j, *static_cast<char16_t*>(v));
        case Kind::Bool:
            if (!j.is_boolean()) return Expected("true or false", j);
            *static_cast<bool*>(v) = j.get<bool>();
            return true;
        case Kind::Float: {
            // Read into a local first, so that a number too large for a float leaves the target as
            // it was.
            double d = 0;
            if (!ReadFloating(j, d, true)) return false;
            *static_cast<float*>(v) = ToFloat(d);
            return true;
        }
        case Kind::Double: return ReadFloating(j, *static_cast<double*>(v), false);
        case Kind::Decimal: return ReadDecimal(j, *static_cast<engine::Decimal*>(v));
        case Kind::DateTime: {
            if (!j.is_string()) return Expected("a date-time text", j);
            auto d = ParseDateTimeText(j.get_ref<const std::string&>());
            if (!d) return Error("not a date-time: " + j.get<std::string>());
            *static_cast<engine::DateTime*>(v) = *d;
            return true;
        }
        case Kind::Json: *static_cast<Json*>(v) = j; return true;
        case Kind::Enum: return ReadEnum(j, v, t);
        case Kind::List:
        case Kind::Stack:
        case Kind::Queue: return ReadSequence(j, v, t);
        case Kind::Map: return ReadMap(j, v, t);
        case Kind::Array: return ReadArray(j, v, t);
        case Kind::Record: return ReadRecord(j, v, t.Record());
        case Kind::Optional:
        case Kind::Pointer: return ReadNullable(j, v, t);
        // The kinds not listed above are the integers, which StoreInteger tells apart by width and
        // sign.
        default: return ReadInteger(j, v, t.kind);
    }
}

// Reads exactly n digits starting at a position. It only ever clears ok and never sets it, so one
// flag can serve a row of calls and be tested once at the end.
int Digits(std::string_view s, std::size_t at, std::size_t n, bool& ok) {
    int value = 0;
    if (at + n > s.size()) return ok = false, 0;
    for (std::size_t i = at; i < at + n; ++i) {
        if (s[i] < '0' || s[i] > '9') return ok = false, 0;
        value = value * 10 + (s[i] - '0');
    }
    return value;
}

}  // namespace

// Takes 2024-05-01T12:00:00, then optionally a point with one to seven digits, then optionally Z
// or an offset such as +02:00. Anything left over makes the text invalid. With no zone the kind is
// Unspecified, Z gives Utc, and an offset gives local time.
std::optional<engine::DateTime> ParseDateTimeText(std::string_view s) {
    bool ok = true;
    // The length test comes first because the separators after it are read by fixed position.
    if (s.size() < 19 || s[4] != '-' || s[7] != '-' || s[10] != 'T' || s[13] != ':' || s[16] != ':') return std::nullopt;
    int year = Digits(s, 0, 4, ok), month = Digits(s, 5, 2, ok), day = Digits(s, 8, 2, ok);
    int hour = Digits(s, 11, 2, ok), minute = Digits(s, 14, 2, ok), second = Digits(s, 17, 2, ok);
    if (!ok) return std::nullopt;
    std::size_t at = 19;
    std::int64_t fraction = 0;
    if (at < s.size() && s[at] == '.') {
        std::size_t start = ++at;
        while (at < s.size() && s[at] >= '0' && s[at] <= '9') ++at;
        std::size_t n = at - start;
        if (n == 0 || n > 7) return std::nullopt;
        fraction = Digits(s, start, n, ok);
        // Pads to seven digits, the tick unit of 100 nanoseconds: .25 is read as 25 and multiplied
        // by 10 five times, giving 2,500,000 ticks, a quarter of a second.
        for (std::size_t i = n; i < 7; ++i) fraction *= 10;
    }
    engine::DateTimeKind kind = engine::DateTimeKind::Unspecified;
    std::int64_t offsetMinutes = 0;
    bool hasOffset = false;
    if (at < s.size() && s[at] == 'Z') {
        kind = engine::DateTimeKind::Utc;
        ++at;
    } else if (at < s.size() && (s[at] == '+' || s[at] == '-')) {
        // An offset must be the last six characters. Testing that first also ensures that the
        // position of its colon exists.
        if (at + 6 != s.size() || s[at + 3] != ':') return std::nullopt;
        int h = Digits(s, at + 1, 2, ok), m = Digits(s, at + 4, 2, ok);
        if (!ok || h > 14 || m > 59) return std::nullopt;
        offsetMinutes = (s[at] == '-' ? -1 : 1) * (h * 60 + m);
        hasOffset = true;
        at += 6;
    }
    if (at != s.size()) return std::nullopt;
    // Create refuses values that have the right number of digits but name no real date. With an
    // offset the time is marked Utc in advance, since the offset is taken off below.
    auto base = engine::DateTime::Create(year, month, day, hour, minute, second, 0,
                                         hasOffset ? engine::DateTimeKind::Utc : kind);
    if (!base) return std::nullopt;
    engine::DateTime d = base->AddTicks(fraction);
    // One minute is 600,000,000 ticks. For 12:00 at +02:00, 120 minutes are subtracted to give
    // 10:00 UTC, which is then converted to the machine's local time.
    if (hasOffset) d = engine::DateTime(d.Ticks() - offsetMinutes * 600'000'000, engine::DateTimeKind::Utc).ToLocalTime();
    return d;
}

// One line per problem and an empty text when there were none. Skipped and missing members are
// left out, since they are not errors.
std::string ReadReport::Summary() const {
    std::string s;
    if (malformed) s += "malformed JSON: " + parseError + "\n";
    for (const ReadIssue& e : errors) s += e.path + ": " + e.message + "\n";
    return s;
}

// An exception ends the walk, but the problems found before it stay in the report, and so do the
// values already written to the target.
ReadReport ReadTree(const Json& tree, void* target, const TypeInfo& type) {
    ReadReport report;
    try {
        Reader reader(report);
        reader.Read(tree, target, type);
    } catch (const std::exception& e) {
        // A setter of the record's own code, or allocation.
        report.errors.push_back({"$", std::string("read failed: ") + e.what()});
    }
    return report;
}

ReadReport ReadJson(std::string_view text, void* target, const TypeInfo& type) {
    ParseResult parsed = Parse(text);
    // The target is not touched when the text does not parse, so malformed input never leaves it
    // half filled.
    if (!parsed) {
        ReadReport report;
        report.malformed = true;
        report.parseError = parsed.error;
        return report;
    }
    return ReadTree(parsed.value, target, type);
}

}  // namespace engine::json
