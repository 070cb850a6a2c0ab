#include "engine/json/JsonWriter.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <exception>

#include "engine/crypto/Utf8.h"
#include "engine/log/Debug.h"

namespace engine::json {
namespace {

template <class N>
void AppendNumber(std::string& out, N v) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, r.ptr);
}

void AppendTwo(std::string& out, int v) {
    out += static_cast<char>('0' + v / 10 % 10);
    out += static_cast<char>('0' + v % 10);
}

std::string CharText(char16_t c) {
    if (c >= 0xD800 && c <= 0xDFFF) {
        // A lone surrogate has no UTF-8 form; the escape keeps it.
        static const char hex[] = "0123456789abcdef";
        std::string s = "\"\\u";
        for (int shift = 12; shift >= 0; shift -= 4) s += hex[(c >> shift) & 0xF];
        return s + "\"";
    }
    std::string u;
    crypto::AppendUtf8(u, c);
    return Quote(u);
}

std::string IntegerText(const void* v, Kind k) {
    std::string s;
    switch (k) {
        case Kind::SByte: AppendNumber(s, static_cast<int>(*static_cast<const std::int8_t*>(v))); break;
        case Kind::Byte: AppendNumber(s, static_cast<unsigned>(*static_cast<const std::uint8_t*>(v))); break;
        case Kind::Int16: AppendNumber(s, *static_cast<const std::int16_t*>(v)); break;
        case Kind::UInt16: AppendNumber(s, *static_cast<const std::uint16_t*>(v)); break;
        case Kind::Int32: AppendNumber(s, *static_cast<const std::int32_t*>(v)); break;
        case Kind::UInt32: AppendNumber(s, *static_cast<const std::uint32_t*>(v)); break;
        case Kind::Int64: AppendNumber(s, *static_cast<const std::int64_t*>(v)); break;
        case Kind::UInt64: AppendNumber(s, *static_cast<const std::uint64_t*>(v)); break;
        default: break;
    }
    return s;
}

// A map key as a JSON member name.
std::string KeyText(const void* key, const TypeInfo& t) {
    switch (t.kind) {
        case Kind::Text: return Quote(*static_cast<const std::string*>(key));
        case Kind::Char: return CharText(*static_cast<const char16_t*>(key));
        case Kind::Enum: {
            std::int64_t n = t.enumOps->toNumber(key);
            if (auto name = t.Enum().NameOf(n)) return Quote(*name);
            std::string s;
            AppendNumber(s, n);
            return "\"" + s + "\"";
        }
        default: return "\"" + IntegerText(key, t.kind) + "\"";
    }
}

void Write(std::string& out, const void* v, const TypeInfo& t);

void WriteRecord(std::string& out, const void* v, const RecordTable& table) {
    out += '{';
    bool first = true;
    auto writeGroup = [&](MemberKind kind) {
        for (const MemberInfo& m : table.All()) {
            if (m.kind != kind || !m.isPublic || m.isStatic || m.notSerialized || !m.CanRead()) continue;
            if (!first) out += ',';
            first = false;
            out += Quote(m.name);
            out += ':';
            if (const void* field = m.Address(v)) {
                Write(out, field, m.Type());
            } else {
                Box b = m.Get(v);
                Write(out, b.Get(), m.Type());
            }
        }
    };
    writeGroup(MemberKind::Property);
    writeGroup(MemberKind::Field);
    out += '}';
}

void WriteArrayDim(std::string& out, const void* a, const TypeInfo& t, const std::vector<std::size_t>& lengths,
                   std::size_t dim, std::size_t& flat) {
    out += '[';
    for (std::size_t i = 0; i < lengths[dim]; ++i) {
        if (i > 0) out += ',';
        if (dim + 1 < lengths.size())
            WriteArrayDim(out, a, t, lengths, dim + 1, flat);
        else
            Write(out, t.array->cat(a, flat++), t.Element());
    }
    out += ']';
}

void Write(std::string& out, const void* v, const TypeInfo& t) {
    if (v == nullptr) {
        out += "null";
        return;
    }
    switch (t.kind) {
        case Kind::Text: out += Quote(*static_cast<const std::string*>(v)); return;
        case Kind::Char: out += CharText(*static_cast<const char16_t*>(v)); return;
        case Kind::Bool: out += *static_cast<const bool*>(v) ? "true" : "false"; return;
        case Kind::Float: {
            float f = *static_cast<const float*>(v);
            out += std::isfinite(f) ? FloatText(f) : "\"" + FloatText(f) + "\"";
            return;
        }
        case Kind::Double: {
            double d = *static_cast<const double*>(v);
            out += std::isfinite(d) ? DoubleText(d) : "\"" + DoubleText(d) + "\"";
            return;
        }
        case Kind::Decimal: out += static_cast<const engine::Decimal*>(v)->ToString(); return;
        case Kind::DateTime: out += Quote(DateTimeText(*static_cast<const engine::DateTime*>(v))); return;
        case Kind::Json: out += Dump(*static_cast<const Json*>(v)); return;
        case Kind::Enum: AppendNumber(out, t.enumOps->toNumber(v)); return;
        case Kind::List:
        case Kind::Stack:
        case Kind::Queue: {
            out += '[';
            bool first = true;
            const TypeInfo& e = t.Element();
            t.sequence->forEach(v, [&](const void* item) {
                if (!first) out += ',';
                first = false;
                Write(out, item, e);
            });
            out += ']';
            return;
        }
        case Kind::Map: {
            out += '{';
            bool first = true;
            const TypeInfo& k = t.Key();
            const TypeInfo& e = t.Element();
            t.map->forEach(v, [&](const void* key, const void* value) {
                if (!first) out += ',';
                first = false;
                out += KeyText(key, k);
                out += ':';
                Write(out, value, e);
            });
            out += '}';
            return;
        }
        case Kind::Array: {
            std::vector<std::size_t> lengths = t.array->lengths(v);
            std::size_t flat = 0;
            WriteArrayDim(out, v, t, lengths, 0, flat);
            return;
        }
        case Kind::Record: WriteRecord(out, v, t.Record()); return;
        case Kind::Optional:
        case Kind::Pointer: Write(out, t.nullable->get(v), t.Element()); return;
        default: out += IntegerText(v, t.kind); return;
    }
}

}  // namespace

std::string FloatText(float v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    std::string s;
    AppendNumber(s, v);
    return s;
}

std::string DoubleText(double v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    std::string s;
    AppendNumber(s, v);
    return s;
}

std::string DateTimeText(const engine::DateTime& d) {
    std::string s;
    int year = d.Year();
    AppendTwo(s, year / 100);
    AppendTwo(s, year % 100);
    s += '-';
    AppendTwo(s, d.Month());
    s += '-';
    AppendTwo(s, d.Day());
    s += 'T';
    AppendTwo(s, d.Hour());
    s += ':';
    AppendTwo(s, d.Minute());
    s += ':';
    AppendTwo(s, d.Second());
    if (std::int64_t fraction = d.Ticks() % 10'000'000; fraction != 0) {
        std::string digits = std::to_string(fraction + 10'000'000).substr(1);
        while (digits.back() == '0') digits.pop_back();
        s += '.' + digits;
    }
    if (d.Kind() == engine::DateTimeKind::Utc) {
        s += 'Z';
    } else if (d.Kind() == engine::DateTimeKind::Local) {
        std::int64_t minutes = (d.Ticks() - d.ToUniversalTime().Ticks()) / 600'000'000;
        s += minutes < 0 ? '-' : '+';
        if (minutes < 0) minutes = -minutes;
        AppendTwo(s, static_cast<int>(minutes / 60));
        s += ':';
        AppendTwo(s, static_cast<int>(minutes % 60));
    }
    return s;
}

std::string ToJson(const void* value, const TypeInfo& type) {
    try {
        std::string out;
        Write(out, value, type);
        return out;
    } catch (const std::exception& e) {
        // Only a property getter of the record's own code or allocation can get here.
        Debug::LogError(std::string("JSON writer failed on ") + type.Name() + ": " + e.what());
        return "null";
    }
}

}  // namespace engine::json
