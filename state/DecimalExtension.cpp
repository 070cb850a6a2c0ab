#include "state/DecimalExtension.h"

#include <string>

#include "engine/text/NumberFormat.h"

engine::Decimal DecimalExtension::DecimalToString(const engine::Decimal& num, std::int32_t scale) {
    std::string text = num.ToString();
    const auto point = text.find('.');
    if (point != std::string::npos) {
        const std::size_t keep = scale > 0 ? static_cast<std::size_t>(scale) : 0;
        if (text.size() > point + 1 + keep) text.resize(keep == 0 ? point : point + 1 + keep);
    }
    // The text came from a decimal, so it always reads back.
    return engine::text::ParseDecimal(text).value_or(num);
}
