/*
 * Builds text from a format plus typed arguments, and prints money amounts. StringAppendFormat
 * turns the first element into the format and passes the rest to Compose, which copies plain
 * characters and replaces each placeholder through ArgText. Compose gives nullopt at the first
 * malformed spot, so a partly built text never reaches the caller.
 */
#include "state/StringUtils.h"

#include <optional>
#include <string_view>

#include "engine/log/Debug.h"
#include "engine/text/NumberFormat.h"

namespace {

constexpr std::string_view kMoneyFormat = "0.###########";

std::string ArgText(const StringUtils::Arg& arg, std::string_view format) {
    return std::visit(
        [format](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::string>) {
                return v;  // texts ignore a format, as the runtime's composite formatting does
            } else if constexpr (std::is_same_v<T, bool>) {
                return v ? "True" : "False";
            } else {
                return format.empty() ? engine::text::ToString(v) : engine::text::ToString(v, format);
            }
        },
        arg);
}

// Composite formatting: "{index[,alignment][:format]}", "{{" and "}}" for braces. nullopt when malformed.
std::optional<std::string> Compose(std::string_view format, std::span<const StringUtils::Arg> args) {
    std::string out;
    std::size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        // Outside a placeholder a closing brace is valid only when doubled; a single one makes the
        // whole format malformed.
        if (c == '}') {
            if (i + 1 < format.size() && format[i + 1] == '}') {
                out += '}';
                i += 2;
                continue;
            }
            return std::nullopt;
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        // The first closing brace ends the item, so a placeholder's own format cannot contain one.
        const std::size_t close = format.find('}', i + 1);
        if (close == std::string_view::npos) return std::nullopt;
        std::string_view item = format.substr(i + 1, close - i - 1);
        std::string_view itemFormat;
        // The colon is split off before the comma is looked for, so a comma inside the format, as
        // in "{0:#,0}", is not taken for an alignment.
        if (const auto colon = item.find(':'); colon != std::string_view::npos) {
            itemFormat = item.substr(colon + 1);
            item = item.substr(0, colon);
        }
        std::optional<std::int32_t> alignment = 0;
        if (const auto comma = item.find(','); comma != std::string_view::npos) {
            alignment = engine::text::ParseInt32(item.substr(comma + 1));
            item = item.substr(0, comma);
        }
        const auto index = engine::text::ParseInt32(item);
        // An alignment or index that does not parse, or an index without an argument, rejects the
        // whole format.
        if (!alignment || !index || *index < 0 || static_cast<std::size_t>(*index) >= args.size()) return std::nullopt;
        std::string text = ArgText(args[static_cast<std::size_t>(*index)], itemFormat);
        // Negated in 64 bits, because the lowest 32-bit value has no positive counterpart in 32
        // bits.
        const std::size_t width = static_cast<std::size_t>(*alignment < 0 ? -std::int64_t{*alignment} : *alignment);
        if (text.size() < width) {
            const std::string pad(width - text.size(), ' ');
            // A positive alignment pads on the left and a negative one on the right: "42" under
            // "{0,5}" gets three spaces before it, under "{0,-5}" three after it. Longer text is
            // never cut.
            text = *alignment < 0 ? text + pad : pad + text;
        }
        out += text;
        i = close + 1;
    }
    return out;
}

}  // namespace

std::string StringUtils::StringAppendFormat(std::span<const Arg> strs) {
    if (strs.size() < 2 || strs.size() > 9) return {};
    const std::string format = ArgText(strs[0], {});
    auto composed = Compose(format, strs.subspan(1));
    if (!composed) {
        engine::Debug::LogError("StringUtils.StringAppendFormat: the format \"" + format +
                                "\" does not fit its arguments");
        return {};
    }
    return std::move(*composed);
}

std::string StringUtils::MoneyText(const engine::Decimal& value, std::int32_t decimals) {
    // Halves go to the even digit: 2.345 at 2 places becomes 2.34, and 2.355 becomes 2.36.
    return MoneyText(engine::Decimal::Round(value, decimals, engine::MidpointRounding::ToEven));
}

std::string StringUtils::MoneyText(const engine::Decimal& value) { return engine::text::ToString(value, kMoneyFormat); }
