// libFuzzer target: the offerwall entry's reward-notice reader over arbitrary text. Nothing may crash, hang or trip a
// sanitizer; a notice that reads gives only non-empty order ids.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "ads/OkSpinRewardNotice.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const auto ids = OkSpinRewardNotice::ReadOrderIds(text)) {
        for (const auto& id : *ids) {
            if (id.empty()) std::abort();
        }
    }
    return 0;
}
