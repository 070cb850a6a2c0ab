// libFuzzer target: texts from outside through the economy's readers. Remote reminder tables carry tip texts, so
// arbitrary text goes through Tips.TipsHelp; arbitrary stored text goes through the order and the gift-list
// readers. Nothing may crash or trip a sanitizer, a filled tip stays within a fixed multiple of its text, and a
// reader never rewrites the stored text it could not read.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/prefs/Prefs.h"
#include "framework/random/Num.h"
#include "state/GameData.h"
#include "state/GiftCrtl.h"
#include "state/OrderMange.h"
#include "state/Tips.h"

namespace {

Tips* TheTips() {
    static Tips* tips = [] {
        engine::Debug::SetStderrSink(false);
        return engine::GameObject::Create("Tips")->AddComponent<Tips>();
    }();
    return tips;
}

void Check(bool ok) {
    if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    Tsrn::Num::Seed(size);
    static const char* const kUserTypes[] = {"dollar", "robux", "organic"};
    GameData::SetgetUserType(kUserTypes[data[0] % 3]);
    switch ((data[0] / 3) % 3) {
        case 0: {
            GameData::SetCurrentMinimumThreshold(data[0] % 7 == 0 ? 0 : 40);
            const std::string filled = TheTips()->TipsHelp(text);
            Check(filled.size() <= text.size() * 8 + 64);
            break;
        }
        case 1: {
            engine::Prefs::SetString("OrderData", text);
            engine::Prefs::SetString("GameCurrencyOrderData", text);
            OrderMange::GetInstance().tmp();
            Check(engine::Prefs::GetString("OrderData") == text);
            Check(engine::Prefs::GetString("GameCurrencyOrderData") == text);
            break;
        }
        default: {
            engine::Prefs::SetString(GiftCrtl::kPuzzleBubbleKey, text);
            GiftCrtl::ReadList(GiftCrtl::kPuzzleBubbleKey);
            Check(engine::Prefs::GetString(GiftCrtl::kPuzzleBubbleKey) == text);
            break;
        }
    }
    return 0;
}
