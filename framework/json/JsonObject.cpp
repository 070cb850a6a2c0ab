/*
 * Turns described C++ values into JSON text and back through a tree of nodes, each holding an
 * array, a dictionary or a simple value. For writing, Build makes the tree from an object and
 * Write prints it. For reading, the root clears the layout and indexes the brackets once, then
 * passes spans of its text to child nodes. With a type given, objects are made during the read;
 * otherwise Convert makes them later from the untyped tree. Mismatches go to static message events
 * and the work goes on, so a result can contain defaults.
 */
#include "framework/json/JsonObject.h"

#include <charconv>
#include <cstring>
#include <functional>
#include <limits>
#include <vector>

#include "engine/crypto/Utf8.h"
#include "engine/json/Json.h"
#include "engine/log/Debug.h"
#include "engine/text/NumberFormat.h"
#include "framework/json/Fstream.h"
#include "framework/json/JsObjTool.h"
#include "framework/json/QuoteScan.h"

namespace Tsrn {

using engine::json::Kind;
using engine::json::TypeInfo;

namespace {

// Deeper text or object graphs are refused: the tree is built and written recursively.
constexpr int kMaxDepth = static_cast<int>(engine::json::kMaxDepth);

using detail::QuoteScan;

// Quotes and backslashes are escaped so the text reads back; so are control characters, except the layout ones that
// the stored form drops anyway.
void AppendEscaped(std::string& out, std::string_view s) {
    static const char hex[] = "0123456789abcdef";
    for (char ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        if (ch == '"' || ch == '\\') {
            out += '\\';
            out += ch;
        } else if (c < 0x20 && !(c >= 7 && c <= 13)) {
            out += "\\u00";
            out += hex[c >> 4];
            out += hex[c & 0xF];
        } else {
            out += ch;
        }
    }
}

std::string Unescaped(std::string_view s) {
    if (s.find('\\') == std::string_view::npos) return std::string(s);
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '\\' || i + 1 >= s.size()) {
            out += s[i];
            continue;
        }
        const char e = s[++i];
        switch (e) {
            case 'n': out += '\n'; break;
            case 't': out += '\t'; break;
            case 'r': out += '\r'; break;
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'u': {
                // The four hex digits after position `at`, when they are there.
                auto hex4 = [&](std::size_t at, unsigned& v) {
                    // Comparing the end pointer requires four hex digits: 12G4 stops at the G and
                    // is refused. Index at + 4 is the last digit, hence the strict bound.
                    return at + 4 < s.size() &&
                           std::from_chars(s.data() + at + 1, s.data() + at + 5, v, 16).ptr == s.data() + at + 5;
                };
                unsigned v = 0;
                if (hex4(i, v)) {
                    // Moves from the u to the last digit; the loop's own step then leaves the
                    // escape.
                    i += 4;
                    unsigned low = 0;
                    // An escaped pair is one character; a lone surrogate keeps its unit.
                    if (v >= 0xD800 && v <= 0xDBFF && i + 2 < s.size() && s[i + 1] == '\\' && s[i + 2] == 'u' &&
                        hex4(i + 2, low) && low >= 0xDC00 && low <= 0xDFFF) {
                        // Example: D83D followed by DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
                        v = 0x10000 + ((v - 0xD800) << 10) + (low - 0xDC00);
                        i += 6;
                    }
                    engine::crypto::AppendUtf8KeepingSurrogates(out, v);
                } else {
                    // Without four hex digits the u stands for itself, and the characters after it
                    // are read on as usual.
                    out += e;
                }
                break;
            }
            default: out += e; break;  // \" \\ \/ and anything else: the character itself
        }
    }
    return out;
}

enum class TextShape { Array, Object, Value };

TextShape ShapeOfText(const std::string& t) {
    // Decides by the first and last characters alone: [1} or a lone [ is a plain value. Quoted
    // text is a value too, since it starts with a quote.
    if (t.size() >= 2) {
        if (t.front() == '[' && t.back() == ']') return TextShape::Array;
        if (t.front() == '{' && t.back() == '}') return TextShape::Object;
    }
    return TextShape::Value;
}

const TypeInfo& Unwrapped(const TypeInfo& type) {
    // Peels nested wrappers down to the value's own type, so an optional shared_ptr to T is read
    // as T.
    const TypeInfo* t = &type;
    while (engine::json::IsNullable(t->kind)) t = &t->Element();
    return *t;
}

// Dimension lengths of an array text at `maxDepth` dimensions: inside square brackets only, the last array met at a
// depth sets that dimension's length. Quoted text is skipped.
std::vector<std::int32_t> ArrayShape(std::string_view t, std::size_t maxDepth) {
    // b counts open brackets of both shapes and s the square ones; they are equal while no brace
    // is open, so commas inside objects are not counted. For [[1,2],[3,4,5]] at two dimensions the
    // second row resets its length to 0 and counts to 3, giving {2,3}.
    std::vector<std::int32_t> lengths(maxDepth, 0);
    long b = 0, s = 0;
    QuoteScan q;
    for (std::size_t i = 0; i < t.size(); ++i) {
        const char c = t[i];
        if (q.InText(c)) continue;
        if (c == '{' || c == '[') {
            ++b;
            if (c == '[') ++s;
        }
        if (b == s && b >= 1 && static_cast<std::size_t>(b) <= maxDepth) {
            std::int32_t& len = lengths[static_cast<std::size_t>(b - 1)];
            // An opening bracket restarts its dimension; a comma adds one and so does the closing
            // bracket, unless it directly follows the opening one, which keeps [] at length 0.
            if (c == '[')
                len = 0;
            else if (c == ',' || (c == ']' && i > 0 && t[i - 1] != '['))
                ++len;
        }
        if (c == '}' || c == ']') {
            --b;
            if (c == ']') --s;
        }
    }
    return lengths;
}

// Calls `element(idxs, text)` for every element text at the innermost of `rank` dimensions, in text order.
void SplitElements(std::string_view t, std::size_t rank,
                   const std::function<void(std::span<const std::int32_t>, std::string_view)>& element) {
    if (rank == 0) return;
    std::vector<std::int32_t> idxs(rank, 0);
    long b = 0, s = 0;
    std::size_t p = 0;
    QuoteScan q;
    // Level of the innermost dimension, whose elements are handed out; outer levels just advance
    // their index.
    const long inner = static_cast<long>(rank) - 1;
    // Starts after the outer bracket, so level 0 is the outermost dimension and the final bracket
    // is met at level 0 as well. [[1,2],[3]] at rank 2 yields (0,0) 1, (0,1) 2 and (1,0) 3.
    for (std::size_t i = 1; i < t.size(); ++i) {
        const char c = t[i];
        if (q.InText(c)) continue;
        if (c == '{' || c == '[') {
            ++b;
            if (c == '[') ++s;
        }
        if (b == s && b >= 0 && b < static_cast<long>(rank)) {
            auto& idx = idxs[static_cast<std::size_t>(b)];
            if (c == '[') {
                idx = 0;
                if (b == inner) p = i;
            } else if (c == ',' || (c == ']' && t[i - 1] != '[')) {
                if (b == inner) {
                    // p is the bracket or comma before the element, so the span runs from p + 1 up
                    // to i. A nested container deeper than the rank is part of the span.
                    element(idxs, t.substr(p + 1, i - p - 1));
                    p = i;
                }
                if (c == ',') ++idx;
            }
        }
        if (c == '}' || c == ']') {
            --b;
            if (c == ']') --s;
        }
    }
}

// Marks a position without a match; texts long enough to reach this number as a position are not
// indexed.
constexpr std::uint32_t kNoMatch = std::numeric_limits<std::uint32_t>::max();

// For every bracket that opens outside quoted text, the position of the bracket that closes it (counting brackets of
// either shape, as the splitters do); kNoMatch elsewhere. One pass over the root text serves every level.
std::vector<std::uint32_t> BracketMatches(std::string_view t) {
    std::vector<std::uint32_t> matches(t.size(), kNoMatch);
    if (t.size() >= kNoMatch) return {};  // beyond the index's range: every level scans for itself
    // Positions still open, innermost last. In {"a":[1]} the bracket at 5 is paired with 7 and
    // then the brace at 0 with 8.
    std::vector<std::uint32_t> open;
    QuoteScan q;
    for (std::size_t i = 0; i < t.size(); ++i) {
        const char c = t[i];
        if (q.InText(c)) continue;
        if (c == '{' || c == '[') {
            open.push_back(static_cast<std::uint32_t>(i));
        } else if ((c == '}' || c == ']') && !open.empty()) {
            matches[open.back()] = static_cast<std::uint32_t>(i);
            open.pop_back();
        }
    }
    return matches;
}

// Calls `member(name, valueText)` for each member of an object text; `badKey(key)` for a key too short to be quoted.
// Key and value are spans of `t` (the value without its ':'). With `matches` (the root text's bracket matches, `t`
// starting at `offset` in it) a nested value is passed over in one step instead of scanned.
void SplitMembers(std::string_view t, const std::vector<std::uint32_t>* matches, std::size_t offset,
                  const std::function<void(std::string, std::string_view)>& member,
                  const std::function<void(const std::string&)>& badKey) {
    // n is the nesting below this object, v tells that the current member's colon was seen. For
    // {"a":1,"b":2} the comma at 6 hands out key span 1 to 3 and value 1, then the closing brace
    // hands out b. In {} no colon is met, so nothing is handed out.
    long n = 0;
    bool v = false;
    std::size_t keyStart = 1;
    std::size_t colon = 0;
    QuoteScan q;
    for (std::size_t i = 1; i < t.size(); ++i) {
        const char c = t[i];
        if (q.InText(c)) continue;
        if (c == '{' || c == '[') {
            if (n == 0 && matches != nullptr && offset + i < matches->size()) {
                const std::uint32_t close = (*matches)[offset + i];
                // The match has to lie inside this span, or the jump would leave the text.
                if (close != kNoMatch && close - offset < t.size()) {
                    // Lands on the closing bracket; the loop's step moves past it with n still 0.
                    i = close - offset;  // the whole nested value belongs to the key or value span
                    continue;
                }
            }
            ++n;
        }
        // The first colon at this level ends the key; a later one before the next comma belongs to
        // the value.
        if (n == 0 && c == ':' && !v) {
            v = true;
            colon = i;
        }
        if (v && n <= 0 && (c == ',' || c == '}')) {
            const std::string_view key = t.substr(keyStart, colon - keyStart);
            // A key shorter than its two quotes is refused, which also keeps size - 2 from
            // wrapping.
            if (key.size() < 2)
                badKey(std::string(key));
            else
                member(std::string(key.substr(1, key.size() - 2)), t.substr(colon + 1, i - colon - 1));
            keyStart = i + 1;
            v = false;
        }
        if (c == '}' || c == ']') --n;
    }
}

// Build and SlotsOf both filter through this test, so the names written and the names accepted on
// reading stay the same.
bool IsDataMember(const engine::json::MemberInfo& m) { return m.IsField() && !m.isStatic && !m.notSerialized; }

std::size_t ElementCount(const std::vector<std::int32_t>& lengths) {
    // No dimensions count as no elements; {2,3} gives 6, and a zero length makes the product 0.
    std::size_t n = lengths.empty() ? 0 : 1;
    for (std::int32_t l : lengths) n *= static_cast<std::size_t>(l);
    return n;
}

template <class N>
bool ParseSmall(std::string_view text, void* out) {
    std::int64_t v = 0;
    // Parsing in 64 bits first lets the range test refuse 300 for a byte, where a direct cast
    // would store 44. On failure the target is left as it was.
    if (!engine::text::TryParse(text, v) || v < std::numeric_limits<N>::min() || v > std::numeric_limits<N>::max())
        return false;
    *static_cast<N*>(out) = static_cast<N>(v);
    return true;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

// The runtime's conversion of a value text to a simple type; false when the text does not convert.
bool ConvertText(std::string_view text, void* out, Kind kind) {
    using engine::text::TryParse;
    switch (kind) {
        case Kind::Bool:
            if (EqualsNoCase(text, "true")) *static_cast<bool*>(out) = true;
            else if (EqualsNoCase(text, "false")) *static_cast<bool*>(out) = false;
            else return false;
            return true;
        case Kind::SByte: return ParseSmall<std::int8_t>(text, out);
        case Kind::Byte: return ParseSmall<std::uint8_t>(text, out);
        case Kind::Int16: return ParseSmall<std::int16_t>(text, out);
        case Kind::UInt16: return ParseSmall<std::uint16_t>(text, out);
        case Kind::Int32: return TryParse(text, *static_cast<std::int32_t*>(out));
        case Kind::UInt32: return TryParse(text, *static_cast<std::uint32_t*>(out));
        case Kind::Int64: return TryParse(text, *static_cast<std::int64_t*>(out));
        case Kind::UInt64: return TryParse(text, *static_cast<std::uint64_t*>(out));
        case Kind::Float: return TryParse(text, *static_cast<float*>(out));
        case Kind::Double: return TryParse(text, *static_cast<double*>(out));
        case Kind::Decimal: return TryParse(text, *static_cast<engine::Decimal*>(out));
        default: return false;
    }
}

bool IsConvertibleKind(Kind k) {
    // Other kinds, such as records and collections, cannot come from a plain value text; JsToVle
    // reports them.
    return k == Kind::Text || k == Kind::Char || k == Kind::Bool || engine::json::IsInteger(k) || k == Kind::Float ||
           k == Kind::Double || k == Kind::Decimal || k == Kind::Enum;
}

std::string ValueMessage(const char* head, const TypeInfo& t, std::string_view text) {
    return std::string(" Json Value Error : ") + head + " \n objType ; (" + t.Name() + ")\n jsValue : (" +
           std::string(text) + ")\n\n";
}

bool TooDeep(int depth) {
    // A node exactly at the limit still passes. Callers keep an empty container on true, so the
    // tree stays writable.
    if (depth <= kMaxDepth) return false;
    JsonObject::OnError.Send("\n Json Too Deep : (" + engine::text::ToString(static_cast<std::int32_t>(kMaxDepth)) + ")\n");
    return true;
}

std::string ShapeMessage(const TypeInfo* t) {
    return "\n Json Array Out Of Shape : " + (t ? t->Name() : std::string("JsonObject")) + "\n";
}

}  // namespace

// The members the mapper reads and writes: instance data members, public and non-public, not marked
// not-serialized, in declaration order, the record's own first. A date-time has its one tick-and-kind word, a
// dictionary's pair its key and value.
struct JsonObject::Slot {
    std::string_view name;
    const TypeInfo* type;
    const engine::json::MemberInfo* info;  // nullptr for a date-time's word and a pair's key and value
};

std::vector<JsonObject::Slot> JsonObject::SlotsOf(const TypeInfo& t) {
    // Kinds other than these three get an empty list, so their object text has its keys reported
    // as unknown.
    std::vector<Slot> slots;
    if (t.kind == Kind::Record) {
        for (const auto& m : t.Record().All())
            if (IsDataMember(m)) slots.push_back({m.name, &m.Type(), &m});
    } else if (t.kind == Kind::DateTime) {
        slots.push_back({"dateData", &engine::json::Describe<std::uint64_t>(), nullptr});
    } else if (t.kind == Kind::Map) {
        slots.push_back({"key", &t.Key(), nullptr});
        slots.push_back({"value", &t.Element(), nullptr});
    }
    return slots;
}

namespace {
template <class S>
const S* FindSlot(const std::vector<S>& slots, std::string_view name) {
    for (const S& s : slots)
        if (s.name == name) return &s;
    return nullptr;
}
}  // namespace

// ---------------------------------------------------------------------------------------------------------------
// Message events

void JsonMessageEvent::Send(const std::string& message) const {
    Event<const std::string&> chain;
    {
        // The chain is copied under the lock and called after its release, so a handler that uses
        // this event does not wait for a lock its own thread holds.
        std::lock_guard lock(mutex_);
        chain = chain_;
    }
    if (!chain.empty()) {
        chain(message);
    } else if (engine::Debug::isDebugBuild()) {
        // Without a handler the message reaches the log in debug builds and is dropped in others.
        engine::Debug::LogWarning("JsonObject:" + message);
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Writer

JsonObject JsonObject::FromObj(ObjRef value) { return FromObj(std::move(value), 0); }

JsonObject JsonObject::FromObj(ObjRef value, int depth) {
    JsonObject node;
    node.obj = std::move(value);
    node.Build(depth);
    return node;
}

JsonObject JsonObject::FromNode(const JsonObject& other) {
    JsonObject node;
    node.SetObj(other);
    return node;
}

void JsonObject::SetObj(ObjRef value) {
    obj = std::move(value);
    Build(0);
}

void JsonObject::SetObj(const JsonObject& node) {
    // Copies the pointers and not the children: both nodes then share the same array or
    // dictionary, and a change made to a child through one shows in the other.
    array = node.array;
    dic = node.dic;
    obj = node.obj;
    sourceArray_ = node.sourceArray_;
    fromText_ = node.fromText_;
    quote_ = node.quote_;
    text_ = node.text_;
}

void JsonObject::Build(int depth) {
    // Old containers go first, because Write looks at array and dic before obj and would print the
    // previous value.
    array.reset();
    dic.reset();
    sourceArray_ = false;
    fromText_ = false;
    // An optional or shared_ptr stands for its value, or for null.
    while (obj && engine::json::IsNullable(obj.Type()->kind)) {
        const TypeInfo& t = *obj.Type();
        // A null from get marks an empty wrapper; the loop repeats while the content is itself a
        // wrapper.
        const void* inner = t.nullable->get(obj.Get());
        obj = inner ? ObjRef::Alias(obj, inner, t.Element()) : ObjRef();
    }
    // A built node without object, array or dictionary is written as null.
    if (!obj) return;
    if (depth > kMaxDepth) {
        // Only a cycle through shared records gets here.
        OnError.Send("\n Json Too Deep : " + obj.Type()->Name() + "\n");
        // Dropping the object ends the recursion here and makes this node print null.
        obj = {};
        return;
    }
    const TypeInfo& t = *obj.Type();
    switch (t.kind) {
        case Kind::Array: {
            // Only the lengths are taken now. Write builds the element nodes from the live array,
            // which sourceArray_ tells it to do.
            std::vector<std::int32_t> lengths;
            for (std::size_t l : t.array->lengths(obj.Get())) lengths.push_back(static_cast<std::int32_t>(l));
            array = std::make_shared<NodeArray>(std::move(lengths));
            sourceArray_ = true;
            return;
        }
        case Kind::List:
        case Kind::Stack:
        case Kind::Queue: {
            jsonType = Ary;
            const std::size_t count = t.sequence->size(obj.Get());
            array = std::make_shared<NodeArray>(std::vector<std::int32_t>{static_cast<std::int32_t>(count)});
            const TypeInfo& e = t.Element();
            std::size_t i = 0;
            if (count > 0)
                t.sequence->forEach(obj.Get(), [&](const void* item) {
                    // The slots were sized from size(); the test keeps a longer walk from writing
                    // past them.
                    if (i < array->array.size())
                        array->array[i++] = std::make_shared<JsonObject>(FromObj(ObjRef::Alias(obj, item, e), depth + 1));
                });
            return;
        }
        case Kind::Map: {
            // A dictionary is the collection of its pairs, each {"key":K,"value":V}.
            jsonType = Ary;
            const std::size_t count = t.map->size(obj.Get());
            array = std::make_shared<NodeArray>(std::vector<std::int32_t>{static_cast<std::int32_t>(count)});
            const TypeInfo& kt = t.Key();
            const TypeInfo& vt = t.Element();
            std::size_t i = 0;
            t.map->forEach(obj.Get(), [&](const void* k, const void* v) {
                if (i >= array->array.size()) return;
                // The pair node has no object of its own and is printed from its dictionary. Key
                // and value sit two levels below the map, array then pair, hence depth + 2.
                auto pair = std::make_shared<JsonObject>();
                pair->jsonType = Obj;
                pair->dic = std::make_shared<NodeMap>();
                pair->dic->try_emplace("key", std::make_shared<JsonObject>(FromObj(ObjRef::Alias(obj, k, kt), depth + 2)));
                pair->dic->try_emplace("value",
                                       std::make_shared<JsonObject>(FromObj(ObjRef::Alias(obj, v, vt), depth + 2)));
                array->array[i++] = std::move(pair);
            });
            return;
        }
        case Kind::Record: {
            jsonType = Obj;
            dic = std::make_shared<NodeMap>();
            for (const auto& m : t.Record().All()) {
                if (!IsDataMember(m)) continue;
                ObjRef member = ObjRef::Alias(obj, m.Address(static_cast<const void*>(obj.Get())), m.Type());
                // try_emplace keeps the first of equal names, and a record's own members come
                // first, so a base member of the same name is left out.
                dic->try_emplace(m.name, std::make_shared<JsonObject>(FromObj(std::move(member), depth + 1)));
            }
            return;
        }
        case Kind::DateTime: {
            jsonType = Obj;
            dic = std::make_shared<NodeMap>();
            // A date-time is written as an object with one number, the same dateData member that
            // SlotsOf expects on reading.
            const auto word = static_cast<const engine::DateTime*>(obj.Get())->DateData();
            dic->try_emplace("dateData", std::make_shared<JsonObject>(FromObj(ObjRef::Of(word), depth + 1)));
            return;
        }
        default: return;  // a simple value
    }
}

const std::string& JsonObject::Js() {
    // Written to a local string first and then stored; the returned reference shows whatever
    // jsBuilder holds, so the next Js or RefreshDicJs changes it.
    std::string out;
    Write(out, 0);
    jsBuilder = std::move(out);
    return jsBuilder;
}

void JsonObject::Write(std::string& out, int depth) {
    // A second stop beside Build's limit: a deeper tree is cut with null instead of recursing on.
    if (depth > kMaxDepth + 2) {
        out += "null";
        return;
    }
    // An array outranks a dictionary, and both outrank a simple value; a converted record node
    // thus prints from its children and not from obj.
    if (array) {
        jsonType = Ary;
        if (sourceArray_ && obj && obj.Type()->kind == Kind::Array) {
            // An array source is read again at every write.
            const TypeInfo& t = *obj.Type();
            std::vector<std::int32_t> lengths;
            for (std::size_t l : t.array->lengths(obj.Get())) lengths.push_back(static_cast<std::int32_t>(l));
            // The node array is replaced when the source changed its lengths; otherwise the slots
            // are refilled in place.
            if (lengths != array->lengths) array = std::make_shared<NodeArray>(std::move(lengths));
            for (std::size_t flat = 0; flat < array->array.size(); ++flat)
                array->array[flat] = std::make_shared<JsonObject>(
                    FromObj(ObjRef::Alias(obj, t.array->cat(obj.Get(), flat), t.Element()), depth + 1));
        }
        // flat runs on across the rows: with lengths {2,3} the rows take elements 0 to 2 and 3 to
        // 5.
        std::size_t flat = 0;
        WriteArrayDim(out, 0, flat, depth);
    } else if (dic) {
        WriteDic(out, depth);
    } else {
        WriteValue(out, depth);
    }
}

void JsonObject::WriteArrayDim(std::string& out, std::size_t dim, std::size_t& flat, int depth) {
    out += '[';
    if (dim < array->lengths.size()) {
        const std::int32_t len = array->lengths[dim];
        const bool last = dim + 1 == array->lengths.size();
        for (std::int32_t i = 0; i < len; ++i) {
            if (!last) {
                WriteArrayDim(out, dim + 1, flat, depth);
            } else {
                // A slot can be missing or empty, for example after reading ragged rows; it prints
                // as null.
                const auto& e = flat < array->array.size() ? array->array[flat] : nullptr;
                ++flat;
                if (e)
                    e->Write(out, depth + 1);
                else
                    out += "null";
            }
            out += ',';
        }
        // Removes the last comma. With no elements the last character is the bracket, which has to
        // stay.
        if (len > 0) out.pop_back();
    }
    out += ']';
}

void JsonObject::WriteDic(std::string& out, int depth) {
    out += '{';
    bool any = false;
    for (auto& [name, node] : *dic) {
        out += '"';
        AppendEscaped(out, name);
        out += "\":";
        if (node)
            node->Write(out, depth + 1);
        else
            out += "null";
        out += ',';
        any = true;
    }
    if (any) out.pop_back();
    out += '}';
}

void JsonObject::WriteValue(std::string& out, int depth) {
    if (!obj) {
        // A built node without an object is null. A node read from text prints its text_, which
        // still carries its escapes and so is not escaped again.
        if (!fromText_) {
            out += "null";
        } else if (quote_ != 0) {
            // A value never converted is written back as it was read.
            out += quote_;
            out += text_;
            out += quote_;
        } else {
            out += text_;
        }
        return;
    }
    const TypeInfo& t = *obj.Type();
    const void* v = obj.Get();
    auto number = [&](auto n) {
        // The longest 64-bit integers take 20 characters, sign included, so the buffer suffices.
        char buf[32];
        auto r = std::to_chars(buf, buf + sizeof buf, n);
        out.append(buf, r.ptr);
    };
    switch (t.kind) {
        case Kind::Text:
            out += '"';
            AppendEscaped(out, *static_cast<const std::string*>(v));
            out += '"';
            return;
        case Kind::Char:
            // Characters go out in single quotes, a form ReadValueText accepts beside double
            // quotes.
            out += '\'';
            engine::crypto::AppendUtf8KeepingSurrogates(out, *static_cast<const char16_t*>(v));
            out += '\'';
            return;
        case Kind::Enum: {
            const std::int64_t n = t.enumOps->toNumber(v);
            // One setting chooses between number and name. A number without a name still goes out
            // as digits inside the quotes.
            if (!SaveEnumAsSting) {
                number(n);
                return;
            }
            out += '"';
            if (auto name = t.Enum().NameOf(n))
                out += *name;
            else
                number(n);
            out += '"';
            return;
        }
        case Kind::Bool: out += *static_cast<const bool*>(v) ? "true" : "false"; return;
        case Kind::SByte: number(static_cast<int>(*static_cast<const std::int8_t*>(v))); return;
        case Kind::Byte: number(static_cast<unsigned>(*static_cast<const std::uint8_t*>(v))); return;
        case Kind::Int16: number(*static_cast<const std::int16_t*>(v)); return;
        case Kind::UInt16: number(*static_cast<const std::uint16_t*>(v)); return;
        case Kind::Int32: number(*static_cast<const std::int32_t*>(v)); return;
        case Kind::UInt32: number(*static_cast<const std::uint32_t*>(v)); return;
        case Kind::Int64: number(*static_cast<const std::int64_t*>(v)); return;
        case Kind::UInt64: number(*static_cast<const std::uint64_t*>(v)); return;
        case Kind::Float: out += engine::text::ToString(*static_cast<const float*>(v)); return;
        case Kind::Double: out += engine::text::ToString(*static_cast<const double*>(v)); return;
        case Kind::Decimal: out += static_cast<const engine::Decimal*>(v)->ToString(); return;
        case Kind::Json: out += engine::json::Dump(*static_cast<const engine::json::Json*>(v)); return;
        default: {
            // A value node that holds a record or collection (a value text read as one): its own form.
            JsonObject node = FromObj(obj, depth + 1);
            if (node.array || node.dic)
                node.Write(out, depth + 1);
            else
                out += "null";
            return;
        }
    }
}

JsonObject* JsonObject::Item(std::span<const std::int32_t> idxs) const {
    // Null for a node that is no array and for an index without a node. The tree keeps ownership,
    // so the pointer lasts as long as the child stays in its slot.
    if (!array) return nullptr;
    const std::shared_ptr<JsonObject>* e = array->Item(idxs);
    return e ? e->get() : nullptr;
}

JsonObject* JsonObject::Item(std::string_view name) const {
    if (!dic) return nullptr;
    const std::shared_ptr<JsonObject>* e = dic->get(std::string(name));
    return e ? e->get() : nullptr;
}

void JsonObject::RefreshDicJs() {
    std::string out;
    if (dic)
        WriteDic(out, 0);
    else
        out = "{}";
    jsBuilder = std::move(out);
}

bool JsonObject::SaveJs(const std::string& path) {
    Fstream file(path, FileMode::Create, FileAccess::Write);
    if (!file.IsOpen()) return false;
    // Js() renders the tree, SetJsFormat lays it out, and the whole text goes to offset 0. The
    // method answers false when opening or writing failed.
    const bool written = file.WriteString(JsObjTool::SetJsFormat(Js()), 0);
    file.End();
    return written;
}

// ---------------------------------------------------------------------------------------------------------------
// Reader

JsonObject::JsonObject(std::string_view js) : JsonObject(js, Depth{0}) {}

namespace {
// Sets a node's reading context for the time it reads (the matches belong to the root's read and die with it).
class ReadingPart {
public:
    ReadingPart(const std::vector<std::uint32_t>*& matches, std::size_t& offset, const std::vector<std::uint32_t>* m,
                std::size_t o)
        : matches_(matches), offset_(offset) {
        matches_ = m;
        offset_ = o;
    }
    ~ReadingPart() {
        // Without this the node would keep a pointer to a vector local to the root's constructor.
        // A later split finds null and lets the children clear and index their own text.
        matches_ = nullptr;
        offset_ = 0;
    }
    ReadingPart(const ReadingPart&) = delete;
    ReadingPart& operator=(const ReadingPart&) = delete;

private:
    const std::vector<std::uint32_t>*& matches_;
    std::size_t& offset_;
};
}  // namespace

JsonObject::Depth JsonObject::ChildDepth(std::string_view part, int depth) const {
    // Parts handed to children are spans of this node's text, itself the root text's span at offset_.
    const auto begin = reinterpret_cast<std::uintptr_t>(jsBuilder.data());
    const auto at = reinterpret_cast<std::uintptr_t>(part.data());
    // Addresses are compared as integers, since ordering pointers into different strings is
    // unspecified. A part from elsewhere gets no index and is read like a root.
    const bool inside = matches_ != nullptr && at >= begin && at + part.size() <= begin + jsBuilder.size();
    if (!inside) return Depth{depth + 1};
    // A node at offset 5 passes a part that starts 3 characters into its text on with offset 8.
    return Depth{depth + 1, matches_, offset_ + static_cast<std::size_t>(at - begin)};
}

// The root clears the layout once and indexes its brackets; a part of it is cleared already.
JsonObject::JsonObject(std::string_view js, Depth depth) {
    // Having matches marks a part of a cleared text, which is copied unchanged so the index
    // positions still fit.
    std::string cleared = depth.matches != nullptr ? std::string(js) : JsObjTool::ClearJsFormat(js);
    // Declared before reading, hence destroyed after it, so the index outlives the node's pointer
    // to it.
    std::vector<std::uint32_t> own;
    if (depth.matches == nullptr) {
        own = BracketMatches(cleared);
        depth.matches = &own;
        depth.offset = 0;
    }
    const ReadingPart reading(matches_, offset_, depth.matches, depth.offset);
    ReadUntyped(std::move(cleared), depth.value);
}

JsonObject::JsonObject(std::string_view js, const TypeInfo& type) : JsonObject(js, type, Depth{0}) {}

JsonObject::JsonObject(std::string_view js, const TypeInfo& type, Depth depth) {
    std::string cleared = depth.matches != nullptr ? std::string(js) : JsObjTool::ClearJsFormat(js);
    std::vector<std::uint32_t> own;
    if (depth.matches == nullptr) {
        own = BracketMatches(cleared);
        depth.matches = &own;
        depth.offset = 0;
    }
    const ReadingPart reading(matches_, offset_, depth.matches, depth.offset);
    ReadTyped(std::move(cleared), type, depth.value);
}

bool JsonObject::ReadValueText(std::string cleared) {
    if (cleared.size() >= 2 && ((cleared.front() == '"' && cleared.back() == '"') ||
                                (cleared.front() == '\'' && cleared.back() == '\''))) {
        // The quote is kept apart so WriteValue can restore it. text_ stays escaped here; JsToVle
        // unescapes it for a text type.
        quote_ = cleared.front();
        text_ = cleared.substr(1, cleared.size() - 2);
    } else {
        quote_ = 0;
        text_ = std::move(cleared);
    }
    jsBuilder = text_;
    fromText_ = true;
    return true;
}

void JsonObject::ReadUntyped(std::string cleared, int depth) {
    // Sets jsonType, which Convert uses later to choose its path.
    jsonType = Vle;
    switch (ShapeOfText(cleared)) {
        case TextShape::Array:
            jsonType = Ary;
            // Stored before splitting: the splitters read jsBuilder, and ChildDepth computes
            // offsets from it.
            jsBuilder = std::move(cleared);
            if (TooDeep(depth)) {
                array = std::make_shared<NodeArray>(std::vector<std::int32_t>{0});
                return;
            }
            // Rank 1 makes an inner array a child node of its own. ConvertArray splits the text
            // again if the type has more dimensions.
            SplitUntypedElements(1, depth);
            return;
        case TextShape::Object:
            jsonType = Obj;
            jsBuilder = std::move(cleared);
            dic = std::make_shared<NodeMap>();
            if (TooDeep(depth)) return;
            SplitUntypedMembers(depth);
            return;
        case TextShape::Value: ReadValueText(std::move(cleared)); return;
    }
}

bool JsonObject::TakeShape(std::size_t rank, const TypeInfo* type) {
    // Ragged rows that pass the test below take the last row's length: [[1],[2,3]] gets {2,2} with
    // slot (0,1) left empty, while [[2,3],[1]] gets {2,1} and the 3 falls outside.
    std::vector<std::int32_t> lengths = ArrayShape(jsBuilder, rank);
    // A rectangular array has no more elements than its text has characters; more means a ragged text whose last
    // rows claim a shape it does not have.
    if (ElementCount(lengths) > jsBuilder.size()) {
        OnError.Send(ShapeMessage(type));
        // The refused shape becomes an array with zero lengths, so the node stays usable while the
        // caller stops.
        lengths.assign(rank, 0);
        array = std::make_shared<NodeArray>(std::move(lengths));
        return false;
    }
    array = std::make_shared<NodeArray>(std::move(lengths));
    return true;
}

void JsonObject::SplitUntypedElements(std::size_t rank, int depth) {
    if (!TakeShape(rank, nullptr)) return;
    bool outside = false;
    SplitElements(jsBuilder, rank, [&](std::span<const std::int32_t> idxs, std::string_view text) {
        auto child = std::make_shared<JsonObject>(JsonObject(text, ChildDepth(text, depth)));
        if (auto* slot = array->Item(idxs))
            *slot = std::move(child);
        else
            outside = true;
    });
    if (outside) OnError.Send(ShapeMessage(nullptr));
}

void JsonObject::SplitUntypedMembers(int depth) {
    SplitMembers(
        jsBuilder, matches_, offset_,
        [&](std::string name, std::string_view text) {
            // The first of equal keys wins; the later value is reported and not read at all.
            if (dic->contains(name)) {
                OnError.Send("\n Repeated Json Key : (" + name + ")\n");
                return;
            }
            dic->try_emplace(name, std::make_shared<JsonObject>(JsonObject(text, ChildDepth(text, depth))));
        },
        [](const std::string& key) { OnError.Send("\n Bad Json Key : (" + key + ")\n"); });
}

void JsonObject::ReadTyped(std::string cleared, const TypeInfo& type, int depth) {
    // The wrapper is peeled off here; AssignTo puts the value back into an optional or shared_ptr
    // when it reaches its target.
    const TypeInfo& t = Unwrapped(type);
    jsonType = Vle;
    switch (ShapeOfText(cleared)) {
        case TextShape::Array:
            jsonType = Ary;
            jsBuilder = std::move(cleared);
            if (TooDeep(depth)) {
                array = std::make_shared<NodeArray>(std::vector<std::int32_t>{0});
                return;
            }
            ReadArrayTyped(t, depth);
            return;
        case TextShape::Object:
            jsonType = Obj;
            jsBuilder = std::move(cleared);
            dic = std::make_shared<NodeMap>();
            if (TooDeep(depth)) return;
            // The children are read by type first, and then the object is made and filled from
            // them.
            ConvertObject(t, true, depth);
            return;
        case TextShape::Value:
            ReadValueText(std::move(cleared));
            JsToVle(t);
            return;
    }
}

void JsonObject::ReadArrayTyped(const TypeInfo& t, int depth) {
    obj = {};
    if (t.kind == Kind::Array) {
        if (!TakeShape(t.rank, &t)) {
            obj = TypeEX::CreateInstance(t);
            return;
        }
        obj = TypeEX::CreateInstance(t);
        std::vector<std::size_t> lengths(array->lengths.begin(), array->lengths.end());
        // The storage has to have its full shape before at() below can hand out element addresses.
        if (obj) t.array->reshape(obj.Get(), lengths);
        const TypeInfo& e = t.Element();
        bool outside = false;
        SplitElements(jsBuilder, t.rank, [&](std::span<const std::int32_t> idxs, std::string_view text) {
            auto child = std::make_shared<JsonObject>(JsonObject(text, e, ChildDepth(text, depth)));
            const std::ptrdiff_t flat = array->Flat(idxs);
            if (flat < 0) {
                outside = true;
                return;
            }
            // The value is assigned into the object before the child moves into its slot, which
            // leaves child empty.
            if (obj) AssignTo(t.array->at(obj.Get(), static_cast<std::size_t>(flat)), e, child->obj);
            array->array[static_cast<std::size_t>(flat)] = std::move(child);
        });
        if (outside) OnError.Send(ShapeMessage(&t));
        return;
    }
    // Lists and dictionaries are the collections filled from text. For other kinds the shape is
    // taken, the type is reported and obj stays empty.
    if (t.kind != Kind::List && t.kind != Kind::Map) {
        TakeShape(1, &t);
        OnError.Send("\n UnKown IEnumerable : " + t.Name() + "\n");
        return;
    }
    if (!TakeShape(1, &t)) return;
    obj = TypeEX::CreateInstance(t);
    SplitElements(jsBuilder, 1, [&](std::span<const std::int32_t> idxs, std::string_view text) {
        std::shared_ptr<JsonObject> child;
        if (t.kind == Kind::List) {
            child = std::make_shared<JsonObject>(JsonObject(text, t.Element(), ChildDepth(text, depth)));
            AddElement(t, *child);
        } else {
            // A pair has no type descriptor of its own, so its node is filled by ReadPair instead
            // of a constructor, and its reading context has to be set here.
            child = std::make_shared<JsonObject>();
            const Depth part = ChildDepth(text, depth);
            const ReadingPart reading(child->matches_, child->offset_, part.matches, part.offset);
            child->ReadPair(part.matches != nullptr ? std::string(text) : JsObjTool::ClearJsFormat(text), t, depth + 1);
            AddPair(t, *child, true, depth + 1);
        }
        if (auto* slot = array->Item(idxs)) *slot = std::move(child);
    });
}

void JsonObject::AddElement(const TypeInfo& list, const JsonObject& element) {
    if (!obj) return;
    const TypeInfo& e = list.Element();
    engine::json::Box made = engine::json::Box::Make(e);
    if (!made) return;
    // The result is not tested: a mismatched element is added with its made default, so the list
    // keeps the text's length and order.
    AssignTo(made.Get(), e, element.obj);
    list.sequence->add(obj.Get(), made.Get());
}

void JsonObject::ReadPair(std::string cleared, const TypeInfo& map, int depth) {
    if (ShapeOfText(cleared) != TextShape::Object) {
        // Leaves dic unset, so AddPair passes over this entry.
        ReadValueText(std::move(cleared));
        OnJsonValueError.Send(ValueMessage("obj is not IConvertible", map, text_));
        return;
    }
    jsonType = Obj;
    jsBuilder = std::move(cleared);
    dic = std::make_shared<NodeMap>();
    if (TooDeep(depth)) return;
    ReadMembersTyped(SlotsOf(map), depth);
}

void JsonObject::AddPair(const TypeInfo& map, JsonObject& pair, bool fromText, int depth) {
    if (!obj || pair.jsonType != Obj || !pair.dic) return;
    const TypeInfo& kt = map.Key();
    const TypeInfo& vt = map.Element();
    engine::json::Box key = engine::json::Box::Make(kt);
    engine::json::Box value = engine::json::Box::Make(vt);
    if (!key || !value) return;
    // From text, ReadMembersTyped has reported unknown keys already; a converted tree is checked
    // here.
    if (!fromText) {
        for (auto& [name, node] : *pair.dic)
            if (name != "key" && name != "value") OnJsonKeyUnkown.Send(" Unkown Json Key : " + name + " \n");
    }
    // A missing half is reported and keeps the made default, and the pair is still inserted.
    for (const char* name : {"key", "value"}) {
        const std::shared_ptr<JsonObject>* node = pair.dic->get(name);
        const TypeInfo& st = name[0] == 'k' ? kt : vt;
        if (node == nullptr || !*node) {
            if (fromText)
                OnJsonKeyLost.Send(std::string(" Lost Json Key : (") + name + ") \n");
            else
                OnJsonKeyLost.Send(std::string(" Lost Json Key : ") + name + " \n");
            continue;
        }
        // Nodes read by type already hold their object; untyped ones get it now.
        if (!fromText) (*node)->Convert(st, depth + 1);
        AssignTo(name[0] == 'k' ? key.Get() : value.Get(), st, (*node)->obj);
    }
    if (!map.map->insert(obj.Get(), key.Get(), value.Get()))
        OnError.Send("\n Repeated Dictionary Key : " + map.Name() + "\n");
}

void JsonObject::ReadMembersTyped(const std::vector<Slot>& slots, int depth) {
    SplitMembers(
        jsBuilder, matches_, offset_,
        [&](std::string name, std::string_view text) {
            // The slot's type decides how the child is read. An unknown key is reported and its
            // value is skipped unread.
            const Slot* slot = FindSlot(slots, name);
            if (slot == nullptr) {
                OnJsonKeyUnkown.Send(" Unkown Json Key : (" + name + ") \n");
                return;
            }
            if (dic->contains(name)) {
                OnError.Send("\n Repeated Json Key : (" + name + ")\n");
                return;
            }
            dic->try_emplace(name, std::make_shared<JsonObject>(JsonObject(text, *slot->type, ChildDepth(text, depth))));
        },
        [](const std::string& key) { OnError.Send("\n Bad Json Key : (" + key + ")\n"); });
}

void JsonObject::ConvertObject(const TypeInfo& t, bool fromText, int depth) {
    // A dictionary is read from an array of pairs. Given object text it has no slots, so {"a":1}
    // reports a as unknown and leaves the new map as made.
    const std::vector<Slot> slots = t.kind == Kind::Map ? std::vector<Slot>{} : SlotsOf(t);
    if (!dic) dic = std::make_shared<NodeMap>();
    if (fromText) {
        ReadMembersTyped(slots, depth);
    }
    // Members that the text lacks keep the values this new instance starts with.
    obj = TypeEX::CreateInstance(t);
    if (!obj && t.kind == Kind::Record) OnError.Send("\n Cannot Create Instance : " + t.Name() + "\n");
    if (!fromText) {
        for (auto& [name, node] : *dic)
            if (FindSlot(slots, name) == nullptr) OnJsonKeyUnkown.Send(" Unkown Json Key : " + name + " \n");
    }
    for (const Slot& slot : slots) {
        const std::shared_ptr<JsonObject>* node = dic->get(std::string(slot.name));
        if (node == nullptr || !*node) {
            if (fromText)
                OnJsonKeyLost.Send(" Lost Json Key : (" + std::string(slot.name) + ") \n");
            else
                OnJsonKeyLost.Send(" Lost Json Key : " + std::string(slot.name) + " \n");
            continue;
        }
        if (!fromText) (*node)->Convert(*slot.type, depth + 1);
        if (!obj) continue;
        const ObjRef& value = (*node)->obj;
        if (t.kind == Kind::DateTime) {
            // A value that is not the 64-bit word counts as 0.
            const std::uint64_t* word = value.As<std::uint64_t>();
            *static_cast<engine::DateTime*>(obj.Get()) = engine::DateTime::FromDateData(word ? *word : 0);
        } else if (slot.info != nullptr) {
            AssignTo(slot.info->Address(obj.Get()), *slot.type, value);
        }
    }
}

void JsonObject::Convert(const TypeInfo& type, int depth) {
    const TypeInfo& t = Unwrapped(type);
    if (depth > kMaxDepth + 2) return;
    switch (jsonType) {
        case Ary: ConvertArray(t, depth); return;
        case Obj: ConvertObject(t, false, depth); return;
        case Vle: JsToVle(t); return;
    }
}

void JsonObject::ConvertArray(const TypeInfo& t, int depth) {
    const std::int32_t rank = t.kind == Kind::Array ? static_cast<std::int32_t>(t.rank) : 1;
    // An untyped read splits at rank 1. For a two-dimensional type, [[1,2],[3,4]] is split again
    // from jsBuilder into four value nodes with lengths {2,2}.
    if (!array || array->Rank() != rank) SplitUntypedElements(static_cast<std::size_t>(rank), depth);
    obj = {};
    if (t.kind == Kind::Array) {
        obj = TypeEX::CreateInstance(t);
        if (!obj) return;
        std::vector<std::size_t> lengths(array->lengths.begin(), array->lengths.end());
        t.array->reshape(obj.Get(), lengths);
        const TypeInfo& e = t.Element();
        for (std::size_t flat = 0; flat < array->array.size(); ++flat) {
            const auto& node = array->array[flat];
            // A slot left empty by ragged rows leaves its element as the reshape left it.
            if (!node) continue;
            node->Convert(e, depth + 1);
            AssignTo(t.array->at(obj.Get(), flat), e, node->obj);
        }
        return;
    }
    if (t.kind != Kind::List && t.kind != Kind::Map) {
        OnError.Send("\n UnKown IEnumerable : " + t.Name() + "\n");
        return;
    }
    obj = TypeEX::CreateInstance(t);
    for (const auto& node : array->array) {
        if (!node) continue;
        if (t.kind == Kind::List) {
            node->Convert(t.Element(), depth + 1);
            AddElement(t, *node);
        } else {
            AddPair(t, *node, false, depth + 1);
        }
    }
}

void JsonObject::JsToVle(const TypeInfo& type) {
    const TypeInfo& t = Unwrapped(type);
    const std::string& text = text_;
    // null leaves the node without an object; AssignTo then resets a wrapper or puts a default
    // into a plain value.
    if (text == "null") {
        obj = {};
        return;
    }
    // The default is made first. A text that does not convert is reported, and this default is
    // what the target receives.
    obj = TypeEX::CreateInstance(t);
    if (!obj) return;
    void* v = obj.Get();
    if (!IsConvertibleKind(t.kind)) {
        OnJsonValueError.Send(ValueMessage("obj is not IConvertible", t, text));
        return;
    }
    switch (t.kind) {
        case Kind::Text: *static_cast<std::string*>(v) = Unescaped(text); return;
        case Kind::Char:
            if (auto c = engine::crypto::SingleUtf16Unit(text))
                *static_cast<char16_t*>(v) = *c;
            else
                OnJsonValueError.Send(ValueMessage("Type Should Be Char", t, text));
            return;
        case Kind::Enum: {
            const auto& table = t.Enum();
            std::int64_t n = 0;
            std::optional<std::int64_t> number;
            // Digits count as a number and are accepted when the enum has a name for it; other
            // text is looked up as a name.
            if (engine::text::TryParse(text, n)) {
                // A negative number is reported and replaced by 0, which then has to pass the name
                // test like another number: -3 becomes the member 0 if there is one.
                if (n < 0) {
                    OnJsonValueError.Send(ValueMessage("Unkown Enum", t, text));
                    n = 0;
                }
                if (table.NameOf(n)) number = n;
            } else {
                number = table.ValueOf(text);
            }
            if (number)
                t.enumOps->fromNumber(v, *number);
            else
                OnJsonValueError.Send(ValueMessage("Unkown Enum", t, text));  // keeps the made value
            return;
        }
        default:
            if (!ConvertText(text, v, t.kind)) OnJsonValueError.Send(ValueMessage("Read Value Fail", t, text));
            return;
    }
}

void JsonObject::SetType(const TypeInfo& type) { Convert(type, 0); }

const ObjRef& JsonObject::GetObj(const TypeInfo& type) {
    // Converts on first use and then keeps the result: a later call with another type gets the
    // object already made. A null value is converted anew at each call.
    if (!obj) SetType(type);
    return obj;
}

JsonObject JsonObject::ReadObj(const std::string& path) {
    std::optional<std::string> text = detail::ReadFileText(path);
    // An unreadable file gives an empty node; Fstream has logged the reason.
    if (!text) return JsonObject();
    return JsonObject(*text);
}

// Stores value into the memory at target, unwrapping or wrapping optionals and shared_ptrs on
// either side. There is no conversion between value types: a mismatch, such as a float for an int,
// returns false and leaves a plain target alone.
bool JsonObject::AssignTo(void* target, const TypeInfo& type, const ObjRef& value) {
    if (target == nullptr) return false;
    if (engine::json::IsNullable(type.kind)) {
        if (!value) {
            type.nullable->reset(target);
            return true;
        }
        // Descriptors are compared by address, so equal types have to share one TypeInfo.
        if (value.Type() == &type) {
            type.assign(target, value.Get());
            return true;
        }
        // An int into an optional int: the wrapper gets a fresh inner value, and the recursion
        // fills it.
        void* inner = type.nullable->emplace(target);
        return inner != nullptr && AssignTo(inner, type.Element(), value);
    }
    if (!value) {
        // Null into a value: its made default, as the runtime stores null into a value-type field.
        if (void* made = type.create()) {
            type.moveAssign(target, made);
            // The made value has to be destroyed here, since moveAssign took just its content.
            type.destroy(made);
        }
        return true;
    }
    if (value.Type() == &type) {
        type.assign(target, value.Get());
        return true;
    }
    if (engine::json::IsNullable(value.Type()->kind)) {
        const void* inner = value.Type()->nullable->get(value.Get());
        // An empty wrapper continues as null, a full one as its content.
        return AssignTo(target, type, inner ? ObjRef::Alias(value, inner, value.Type()->Element()) : ObjRef());
    }
    return false;
}

void JsonObject::CastFailed(const ObjRef& o, const TypeInfo& wanted, const char* call) {
    engine::Debug::LogError(std::string(call) + ": the object is " + (o ? o.Type()->Name() : std::string("null")) +
                            ", not " + wanted.Name());
}

namespace detail {
std::optional<std::string> ReadFileText(const std::string& path) {
    Fstream file(path, FileMode::Open, FileAccess::Read);
    if (!file.IsOpen()) return std::nullopt;
    // Reads to the first zero byte or the end. An empty file gives an empty text, unlike nullopt
    // for one that cannot be opened.
    std::string text = file.ReadString();
    file.End();
    return text;
}
}  // namespace detail

}  // namespace Tsrn
