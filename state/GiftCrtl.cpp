/*
 * Draws fragments by weight from the table, keeps two drawn lists on show, and moves piece counts
 * in the preferences. A draw runs in two steps: Candidates filters the rows by pieces held, then
 * WeightedPick chooses among the rest, once per round. The lists are static state filled by
 * EnsureStarted, which has to run before a list is read or changed; the operations here that
 * change one call it first. A changed list is written back as text at once, so memory and store
 * stay in step, while piece counts are not cached and are read from the store when needed.
 */
#include "state/GiftCrtl.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string_view>

#include "engine/json/JsonReader.h"
#include "engine/log/Debug.h"
#include "engine/prefs/Prefs.h"
#include "engine/res/Resources.h"
#include "engine/scene/Templates.h"
#include "engine/text/NumberFormat.h"
#include "framework/json/JsObjTool.h"
#include "framework/json/JsonHelper.h"
#include "framework/random/RandomAction.h"
#include "state/GameDataJson.h"
#include "state/GiftData.h"
#include "tables/GiftFragmentRescouseList.h"

namespace {

// Exempt from the held-count limit, from removal after a draw and from the check for rows already
// on show, so it can fill several places in one list.
constexpr std::int32_t kAlwaysInPool = 10;

// Has to build the same key as GiftData::GetGiftFragmentCount, which spells the prefix itself; if
// the two differed, pieces written here would not be counted there.
std::string FragmentKey(std::int32_t id) { return "GiftFragment-" + engine::text::ToString(id); }

// "{0:00}": the id with at least two digits.
std::string TwoDigits(std::int32_t id) {
    // Widened before the sign is dropped, because negating the lowest 32-bit int would overflow.
    // The padding counts digits only: 7 gives "07", -3 gives "-03", 123 stays as it is.
    std::string digits = engine::text::ToString(id < 0 ? -static_cast<std::int64_t>(id) : id);
    if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
    return (id < 0 ? "-" : "") + digits;
}

// The near-completion rule, in 64 bits so a table's extreme NeedCount cannot wrap.
bool PassesFilter(const GiftFragmentRescouse& row, WeightsType type, bool limt, std::int32_t held) {
    if (row.Id == kAlwaysInPool || !limt) return true;
    // With NeedCount 5 the spin admits a fragment up to 3 held, while the bubbles below stop at 2,
    // one piece earlier.
    if (type == WeightsType::LuckySpin) return held < static_cast<std::int64_t>(row.NeedCount) - 1;
    if (type == WeightsType::PuzzleBubble) return held < static_cast<std::int64_t>(row.NeedCount) - 2;
    return true;
}

}  // namespace

// Returns copies, so callers may erase or reorder freely without touching the table. Null rows are
// skipped, so an index into the result counts only the rows that exist.
GiftCrtl::Rows GiftCrtl::AllRows() {
    Rows rows;
    const auto& list = GiftFragmentRescouseList::inst().list;
    if (!list) return rows;
    rows.reserve(list->size());
    for (const auto& row : *list)
        if (row) rows.push_back(*row);
    return rows;
}

std::int32_t GiftCrtl::GetWeights(const GiftFragmentRescouse& gift, WeightsType weightsType) {
    switch (weightsType) {
        case WeightsType::PuzzleBubble: return gift.WeightsOfPuzzleBubble;
        case WeightsType::LuckySpin: return gift.WeightsOfLuckySpin;
    }
    // A value outside the two cases weighs nothing, so it can never win a draw.
    return 0;
}

GiftCrtl::Rows GiftCrtl::Candidates(const Rows& list, WeightsType weightsType, bool limt) {
    Rows candidates;
    candidates.reserve(list.size());
    for (const GiftFragmentRescouse& row : list) {
        // The store is read only where the count can change the outcome; otherwise the 0 passed on
        // is ignored by PassesFilter.
        const bool limited = limt && row.Id != kAlwaysInPool &&
                             (weightsType == WeightsType::PuzzleBubble || weightsType == WeightsType::LuckySpin);
        const std::int32_t held = limited ? GiftData::GetGiftFragmentCount(row.Id) : 0;
        if (PassesFilter(row, weightsType, limt, held)) candidates.push_back(row);
    }
    return candidates;
}

std::optional<std::size_t> GiftCrtl::WeightedPick(const Rows& candidates, WeightsType weightsType) {
    std::vector<std::shared_ptr<Tsrn::RateAction>> entries;
    entries.reserve(candidates.size());
    std::optional<std::size_t> chosen;
    for (std::size_t k = 0; k < candidates.size(); ++k) {
        const auto weight = static_cast<float>(GetWeights(candidates[k], weightsType));
        // Each action records its own index when it is the one run. It writes to a local by
        // reference, so the entries must not outlive this call.
        entries.push_back(std::make_shared<Tsrn::RateAction>(weight, Tsrn::Action<>([&chosen, k] { chosen = k; })));
    }
    Tsrn::RandomAction choice(entries);
    choice.Invoke();
    return chosen;
}

GiftCrtl::Rows GiftCrtl::GetFragmentsAsWeights(const Rows& list, WeightsType weightsType, std::int32_t count,
                                               bool limt) {
    Rows candidates = Candidates(list, weightsType, limt);
    Rows result;
    for (std::int32_t round = 0; round < count; ++round) {
        const std::optional<std::size_t> chosen = WeightedPick(candidates, weightsType);
        // A round without a winner leaves the candidates as they were and adds nothing, which is
        // how the result ends up shorter than count. A count of zero or less gives an empty list.
        if (!chosen) continue;
        result.push_back(candidates[*chosen]);
        // Erasing keeps a drawn row from being drawn again. It comes after the copy into the
        // result, since the index no longer points at the winner once the row is gone.
        if (candidates[*chosen].Id != kAlwaysInPool)
            candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(*chosen));
    }
    return result;
}

std::string GiftCrtl::ListText(const Rows& rows) { return Tsrn::JsObjTool::ToJs(rows); }

std::optional<GiftCrtl::Rows> GiftCrtl::ReadList(const char* key) {
    return GameDataJson::ReadWith<Rows>(key, [](const std::string& text) {
        engine::json::ReadReport report;
        std::optional<Rows> rows = Tsrn::JsonHelper::FromJson<Rows>(std::string_view(text), &report);
        // Rows that came with a reported problem are refused too, rather than taken in part. The
        // exception is caught in GameDataJson::ReadWith, which keeps the text aside and returns
        // nullopt.
        if (!rows || !report.ok()) throw std::runtime_error(report.ok() ? "no list" : report.Summary());
        return *rows;
    });
}

void GiftCrtl::EnsureStarted() {
    if (started_) return;
    // Set before the work, so a nested call returns at once instead of starting again.
    started_ = true;
    // 1.
    dicGiftIcon.clear();
    dicFragment.clear();
    dicGiftIconHD.clear();
    dicFragmentHD.clear();
    dicGiftData.clear();
    const Rows rows = AllRows();
    // 2. and 3.: the defaults are drawn whether or not a list is stored.
    Rows puzzleDefault = GetFragmentsAsWeights(rows, WeightsType::PuzzleBubble, 6, true);
    Rows spinDefault = GetFragmentsAsWeights(rows, WeightsType::LuckySpin, 6, true);
    // Only nullopt brings in the default; a stored list that reads well is taken as it is,
    // whatever its length.
    PuzzleBubbleInShow = ReadList(kPuzzleBubbleKey).value_or(std::move(puzzleDefault));
    LuckySpinInShow = ReadList(kLuckySpinKey).value_or(std::move(spinDefault));
    // 4.
    for (const GiftFragmentRescouse& row : rows) {
        // Should two rows share an id, the later one wins here and in the sprite maps.
        dicGiftData[row.Id] = row;
        const std::string n = TwoDigits(row.Id);
        dicGiftIcon[row.Id] = engine::Resources::Load<engine::Sprite>("Images/GiftUI/Fragment/icon_" + n);
        dicFragment[row.Id] = engine::Resources::Load<engine::Sprite>("Images/GiftUI/Fragment/fragment_" + n);
        dicGiftIconHD[row.Id] = engine::Resources::Load<engine::Sprite>("Images/GiftUI/Fragment HD/icon_" + n);
        dicFragmentHD[row.Id] = engine::Resources::Load<engine::Sprite>("Images/GiftUI/Fragment HD/fragment_" + n);
    }
    // 5.
    PuzzleBubbleItem = engine::Templates::TryLoad(kPuzzleBubbleTemplate);
    LuckySpinItem = engine::Templates::TryLoad(kLuckySpinTemplate);
    // 6.
    StartBubbleParts();
    // 7.
    PublicGiftList = rows;
    // The row is left out by position, not by id: index 9 is the tenth row, so a table of ten
    // leaves nine names.
    if (PublicGiftList.size() > 9) {
        PublicGiftList.erase(PublicGiftList.begin() + 9);
    } else {
        engine::Debug::LogError("table error--GiftCrtl: the fragment table has " +
                                engine::text::ToString(static_cast<std::int32_t>(rows.size())) +
                                " rows, fewer than ten; no row is left out of the prize names");
    }
}

void GiftCrtl::FlushFragmentsToShow(WeightsType weightsType, std::int32_t count, bool getNew) {
    EnsureStarted();
    Rows* list = nullptr;
    const char* key = nullptr;
    if (weightsType == WeightsType::LuckySpin) {
        list = &LuckySpinInShow;
        key = kLuckySpinKey;
    } else if (weightsType == WeightsType::PuzzleBubble) {
        list = &PuzzleBubbleInShow;
        key = kPuzzleBubbleKey;
    } else {
        return;
    }
    // The length is compared as drawn: if only 4 of 6 could be drawn, the list counts as
    // incomplete and every later call draws anew. The signed 64-bit cast keeps a negative count
    // from matching a large size.
    if (!getNew && static_cast<std::int64_t>(list->size()) == count) return;
    *list = GetFragmentsAsWeights(AllRows(), weightsType, count, true);
    engine::Prefs::SetString(key, ListText(*list));
}

// The piece is granted even when no bubble of this fragment is on show; the update then changes
// nothing.
void GiftCrtl::SelectPuzzleBubble(std::int32_t id) {
    RewardGiftFragment(id, 1);
    UpdatePuzzleBubble(id);
}

void GiftCrtl::RewardGiftFragment(std::int32_t id, std::int32_t count) {
    if (count < 0) {
        engine::Debug::LogError("GiftCrtl.RewardGiftFragment: a negative count (" + engine::text::ToString(count) +
                                ") for fragment " + engine::text::ToString(id) + " is refused");
        return;
    }
    // Added in 64 bits so the sum cannot wrap before it is capped: 2147483640 held plus 10 is
    // stored as 2147483647.
    const std::int64_t sum = static_cast<std::int64_t>(GiftData::GetGiftFragmentCount(id)) + count;
    const auto top = static_cast<std::int64_t>(std::numeric_limits<std::int32_t>::max());
    engine::Prefs::SetInt(FragmentKey(id), static_cast<std::int32_t>(std::min(sum, top)));
}

bool GiftCrtl::LoseGiftFragment(std::int32_t id, std::int32_t count) {
    const std::int32_t held = GiftData::GetGiftFragmentCount(id);
    // A negative count must be stopped here, because held - count would then add pieces.
    if (count < 0 || held < count) {
        engine::Debug::LogError("GiftCrtl.LoseGiftFragment: " + engine::text::ToString(count) +
                                " pieces of fragment " + engine::text::ToString(id) + " asked, " +
                                engine::text::ToString(held) + " held; nothing taken");
        return false;
    }
    engine::Prefs::SetInt(FragmentKey(id), held - count);
    return true;
}

void GiftCrtl::UpdatePuzzleBubble(std::int32_t id) {
    EnsureStarted();
    const auto slot = std::find_if(PuzzleBubbleInShow.begin(), PuzzleBubbleInShow.end(),
                                   [id](const GiftFragmentRescouse& row) { return row.Id == id; });
    // Without a matching bubble there is no draw and no write.
    if (slot == PuzzleBubbleInShow.end()) return;
    Rows candidates;
    for (const GiftFragmentRescouse& row : AllRows()) {
        if (row.Id == kAlwaysInPool) {
            candidates.push_back(row);
            continue;
        }
        const bool onShow = std::any_of(PuzzleBubbleInShow.begin(), PuzzleBubbleInShow.end(),
                                        [&row](const GiftFragmentRescouse& shown) { return shown.Id == row.Id; });
        // Rows on show include the outgoing one, so the same fragment cannot come straight back.
        // With NeedCount 5, a row qualifies at 2 held and not at 3.
        if (!onShow && GiftData::GetGiftFragmentCount(row.Id) < static_cast<std::int64_t>(row.NeedCount) - 2)
            candidates.push_back(row);
    }
    const std::optional<std::size_t> chosen = WeightedPick(candidates, WeightsType::PuzzleBubble);
    if (!chosen) {
        // Removing the slot with nothing to put there would leave a hole in the list the gift view shows.
        engine::Debug::LogWarning("GiftCrtl.UpdatePuzzleBubble: nothing to draw for fragment " +
                                  engine::text::ToString(id) + "; the bubble stays");
        return;
    }
    *slot = candidates[*chosen];
    // The new row took over the old one's place, so the other bubbles keep their positions; the
    // whole list is stored again.
    engine::Prefs::SetString(kPuzzleBubbleKey, ListText(PuzzleBubbleInShow));
}

void GiftCrtl::TryRemovePuzzleBubble(std::int32_t id) {
    EnsureStarted();
    if (id == kAlwaysInPool) return;
    const auto slot = std::find_if(PuzzleBubbleInShow.begin(), PuzzleBubbleInShow.end(),
                                   [id](const GiftFragmentRescouse& row) { return row.Id == id; });
    if (slot == PuzzleBubbleInShow.end()) return;
    // The exact opposite of the draw limit: at NeedCount 5 the bubble goes from 3 held on.
    // NeedCount is that of the row on show, which may have come from the stored text.
    if (GiftData::GetGiftFragmentCount(id) >= static_cast<std::int64_t>(slot->NeedCount) - 2) UpdatePuzzleBubble(id);
}

void GiftCrtl::ResetForTests() {
    // Lets the next EnsureStarted run in full. The preferences are not touched, so that start
    // finds the stored lists again.
    started_ = false;
    dicGiftIcon.clear();
    dicFragment.clear();
    dicGiftIconHD.clear();
    dicFragmentHD.clear();
    dicGiftData.clear();
    PuzzleBubbleInShow.clear();
    LuckySpinInShow.clear();
    PublicGiftList.clear();
    PuzzleBubbleItem = nullptr;
    LuckySpinItem = nullptr;
    dicFloatingBubble.clear();
    currentFloatingBubble = nullptr;
    currentFloatingBubbleData.reset();
    ResetBubbleParts();
}
