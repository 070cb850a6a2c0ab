#pragma once
// Localised texts and the shared culture. A text number n is row n - 1 of the language table, read in the column of
// the device language (English for a language without a column); images with words come from a sprite folder per
// language. The device language is asked at every call, never cached. Main thread only.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/MonoBehaviour.h"
#include "engine/text/DateTime.h"
#include "state/GlobalCulture.h"

class Global : public engine::MonoBehaviour {
public:
    inline static const GlobalCulture lang_en{};

    // The text of number `index` (from 1) in the device language. A number without a row, or a missing table,
    // gives the empty text with a "table error--" line.
    static std::string GetText(std::int32_t index);
    // "UI/lang/<code>/" for the device language; callers append an image name.
    static std::string GetSp();

    // The language table column for a device language code ("in" -> "id", "ja" -> "jp", "vi" -> "vn", "en" for
    // every code without a column).
    static std::string_view TextColumn(std::string_view language);
    // The sprite folder for a device language code.
    static std::string_view SpriteFolder(std::string_view language);

    // Whole seconds between the two times, either order, the fraction cut off; a gap past the 32-bit range (a time
    // never set, at its minimum) gives 2147483647.
    static std::int32_t GetSubSeconds(engine::DateTime startTimer, engine::DateTime endTimer);

    // --- the redeem queue tick (GlobalOrderQueue.cpp) ---
    // Every frame, in order:
    //   1. WaitTime += the frame time;
    //   2. below 60 s, or while Lock is set, stop (WaitTime keeps counting, so a held tick runs in the first frame
    //      after Lock is cleared);
    //   3. no orders: WaitTime = 0, stop;
    //   4. each order in state 2 drops one FushWaiteNumber step: JumpNumber = the drop, tip 15, a save;
    //   5. the open shop's order rows and the home-page status are rewritten;
    //   6. WaitTime = 0.
    float WaitTime = 0.0f;  // seconds of frame time since the last tick
    bool Lock = false;      // set by the order views while they move queue positions
    // The component of the object "Global", looked up once and looked up again when that one is gone.
    static Global* Instance();
    void Update() override;
    // One drop of a queue position: the bands from 9000 down to 10, each applied to what the ones above left.
    static std::int32_t FushWaiteNumber(std::int32_t number);
    // Tick step 5: the open redeem shops rewrite their order rows (set by the shops; empty while none is built).
    inline static std::function<void()> exchangeFlushOrderText;
    inline static std::function<void()> gameCurrencyFlushOrderText;
};
