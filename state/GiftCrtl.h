#pragma once
// The gift fragments: weighted draws over the fragment table, the six puzzle bubbles and six lucky-spin cells on show
// (stored as the framework writer's text so they survive restarts), grants and losses of pieces, and the floating
// gift bubble of the home page. Fragment 10 is never held back by the near-completion rule and stays in the pool
// after it is drawn. Static, started on first use; main thread only.
//
// Class start, in order:
//   1. the empty maps;
//   2. a default puzzle-bubble draw (six, limited), then the stored "GiftCrtl.PuzzleBubbleInShow" or that default;
//   3. the same for the lucky spin and "GiftCrtl.LuckySpinInShow" (defaults are drawn at every start, never stored);
//   4. every table row by id, and the four sprites of each fragment;
//   5. the two item templates;
//   6. the bubble's countdown runner and its two timed actions, and the path's ten rows of three points;
//   7. `PublicGiftList`: the table without its tenth row.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/math/Vector3.h"
#include "framework/hub/ActRunner.h"
#include "state/WeightsType.h"
#include "tables/GiftFragmentRescouse.h"
#include "ui/meta/UIGiftFragmentItem.h"

class OnBubbleTimeUpdate;

class GiftCrtl {
public:
    using Rows = std::vector<GiftFragmentRescouse>;

    inline static std::unordered_map<std::int32_t, std::shared_ptr<engine::Sprite>> dicGiftIcon;
    inline static std::unordered_map<std::int32_t, std::shared_ptr<engine::Sprite>> dicFragment;
    inline static std::unordered_map<std::int32_t, std::shared_ptr<engine::Sprite>> dicGiftIconHD;
    inline static std::unordered_map<std::int32_t, std::shared_ptr<engine::Sprite>> dicFragmentHD;
    inline static std::unordered_map<std::int32_t, GiftFragmentRescouse> dicGiftData;
    inline static Rows PuzzleBubbleInShow;
    inline static Rows LuckySpinInShow;
    inline static Rows PublicGiftList;
    // The templates' prototypes; empty when not registered.
    inline static engine::Ref<engine::GameObject> PuzzleBubbleItem;
    inline static engine::Ref<engine::GameObject> LuckySpinItem;

    static constexpr const char* kPuzzleBubbleKey = "GiftCrtl.PuzzleBubbleInShow";
    static constexpr const char* kLuckySpinKey = "GiftCrtl.LuckySpinInShow";
    static constexpr const char* kPuzzleBubbleTemplate = "UIView/GiftFragment/UIPuzzleBubbleItem";
    static constexpr const char* kLuckySpinTemplate = "UIView/GiftFragment/UILuckySpinItem";

    // Runs the class start once per process (every operation below does it first).
    static void EnsureStarted();

    // Every row of the fragment table in order (empty without a table).
    static Rows AllRows();

    // `count` weighted draws from `list`, in draw order; shorter when the candidates run out of positive weight.
    // Reads each held count once and writes nothing.
    static Rows GetFragmentsAsWeights(const Rows& list, WeightsType weightsType, std::int32_t count, bool limt);
    static std::int32_t GetWeights(const GiftFragmentRescouse& gift, WeightsType weightsType);
    // The rows of `list` that pass the near-completion filter, in list order (each held count read once).
    static Rows Candidates(const Rows& list, WeightsType weightsType, bool limt);
    // One weighted choice (one RandomAction round): the index of the winner, or nullopt when no candidate has a
    // positive weight.
    static std::optional<std::size_t> WeightedPick(const Rows& candidates, WeightsType weightsType);
    // Renews a list on show when `getNew` or when it does not hold `count` entries, and stores it.
    static void FlushFragmentsToShow(WeightsType weightsType, std::int32_t count, bool getNew);
    static void SelectPuzzleBubble(std::int32_t id);
    // A negative count is refused with an error line; the sum saturates at the int's top.
    static void RewardGiftFragment(std::int32_t id, std::int32_t count);
    // Takes `count` pieces only when at least that many are held; false (nothing changed, an error line) otherwise.
    static bool LoseGiftFragment(std::int32_t id, std::int32_t count);
    // Replaces the first bubble on show of fragment `id` by a new draw; with nothing to draw the old one stays.
    static void UpdatePuzzleBubble(std::int32_t id);
    static void TryRemovePuzzleBubble(std::int32_t id);

    // The stored text of a list on show.
    static std::string ListText(const Rows& rows);
    // The list in the stored text, or nullopt (the text kept under "<key>.bad") when it does not read.
    static std::optional<Rows> ReadList(const char* key);

    // --- the floating gift bubble (GiftCrtlBubble.cpp) ---
    // One bubble item per parent, keyed by the parent's never-reused id with weak handles; the entries of gone
    // parents are dropped at the next showing.
    struct BubbleEntry {
        engine::Ref<engine::Transform> parent;
        engine::Ref<UIGiftFragmentItem> item;
    };
    inline static std::unordered_map<engine::ObjectId, BubbleEntry> dicFloatingBubble;
    inline static engine::Ref<UIGiftFragmentItem> currentFloatingBubble;
    inline static std::optional<GiftFragmentRescouse> currentFloatingBubbleData;
    // The drift path's control points: ten rows of three, in the parent's space.
    inline static std::vector<std::vector<engine::Vector3>> bubblePos;
    // Both stepped in the hub's late-update phase on scaled time, so a time scale of 0 freezes them.
    // Owned in GiftCrtlBubble.cpp and never destroyed: at exit the hub they would unregister from is gone.
    inline static Tsrn::ActRunner<>* bubbleMoving = nullptr;
    inline static Tsrn::ActRunner<>* bubbleOnSelect = nullptr;  // 0.125 s
    inline static std::shared_ptr<OnBubbleTimeUpdate> bubbleTimeUpdate;

    // Shows the bubble over `parent` for a drift of 5 to 6 s; nothing for "organic" users.
    static void TryShowFloatingBubble(engine::Transform* parent);
    // The debug view's form: a drift of 7 to 9 s.
    static void ShowFloatingBubble(engine::Transform* parent);
    static void TryHideFloatingBubble(engine::Transform* parent);

    // Forgets every static (tests start each case in a fresh process; this serves the benchmarks and fuzzers).
    static void ResetForTests();

private:
    static void StartBubbleParts();
    static void ResetBubbleParts();
    static void ShowBubble(engine::Transform* parent, float minSeconds, float maxSeconds);
    static void OnBubbleTapped(engine::GameObject* tapped);
    inline static bool started_ = false;
};
