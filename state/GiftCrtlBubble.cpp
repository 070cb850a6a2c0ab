// The floating gift bubble of the home page and the BubbleTime countdown.
//   show:   one item per parent (made once, clicked through ButtonEvent), one fragment drawn, a new path of ten
//           rows of three jittered points along the parent's diagonal, a drift of 5 to 6 s (7 to 9 for the debug);
//   drift:  opacity 4T(1 - T) on the eased T, the position the Bezier of the rows' Beziers; at its end the item goes
//           off and BubbleTime is 60;
//   tap:    "main_page_Btn", the drift paused, a 0.125 s pulse (opacity 1 - p, scale 1 + p); at the pulse's end the
//           drift is stopped and the fragment popup opens for the fragment shown.
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/scene/Instantiate.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/helpers/VectorEX.h"
#include "framework/hub/RunningManager.h"
#include "framework/random/Num.h"
#include "framework/runtime/NoDestructor.h"
#include "services/StatisticsUtils.h"
#include "state/GameData.h"
#include "state/GiftCrtl.h"
#include "ui/main/UIManager.h"
#include "ui/meta/ButtonEvent.h"
#include "ui/meta/UIBubbleView.h"
#include "ui/meta/UIGiftFragmentItem.h"

// Lowers BubbleTime by the frame time every frame and by 10 more when B is released; nothing reads it.
class OnBubbleTimeUpdate {
  public:
    static std::shared_ptr<OnBubbleTimeUpdate> Start() {
        auto made = std::make_shared<OnBubbleTimeUpdate>();
        const std::weak_ptr<OnBubbleTimeUpdate> weak = made;
        Tsrn::RunningManager::Add(Tsrn::Action<>([weak] {
                                      if (weak.lock())
                                          GameData::SetBubbleTime(GameData::BubbleTime() - engine::Time::deltaTime());
                                  }),
                                  Tsrn::UpdateModel::Update);
        Tsrn::RunningManager::Add(Tsrn::Action<>([weak] {
                                      if (weak.lock() && engine::Input::GetKeyUp(engine::KeyCode::B))
                                          GameData::SetBubbleTime(GameData::BubbleTime() - 10.0f);
                                  }),
                                  Tsrn::UpdateModel::LateUpdate);
        return made;
    }
};

namespace {

Tsrn::NoDestructor<std::unique_ptr<Tsrn::ActRunner<>>> movingOwner;
Tsrn::NoDestructor<std::unique_ptr<Tsrn::ActRunner<>>> selectOwner;

constexpr float kPulseSeconds = 0.125f;
constexpr float kBubbleTimeAfter = 60.0f;

// Repeated linear interpolation down to one point.
engine::Vector3 Bezier(float t, const std::vector<engine::Vector3>& points) {
    const std::vector<engine::Vector3> one = Tsrn::VectorEX::Lerps(t, std::span<const engine::Vector3>(points));
    return one.empty() ? engine::Vector3() : one.front();
}

UIGiftFragmentItem* LiveBubble() {
    return GiftCrtl::currentFloatingBubble.Get();
}

void DriftStep() {
    UIGiftFragmentItem* item = LiveBubble();
    if (item == nullptr) return;
    const float t = GiftCrtl::bubbleMoving->T();
    if (engine::CanvasGroup* group = item->canvasGroup.Get()) group->alpha = 4.0f * t * (1.0f - t);
    const std::vector<engine::Vector3> rows =
        Tsrn::VectorEX::Lerps(t, std::span<const std::vector<engine::Vector3>>(GiftCrtl::bubblePos));
    item->transform()->SetLocalPosition(Bezier(t, rows));
}

void DriftStop() {
    UIGiftFragmentItem* item = LiveBubble();
    if (item == nullptr) return;
    item->gameObject()->SetActive(false);
    GameData::SetBubbleTime(kBubbleTimeAfter);
}

void PulseStep() {
    UIGiftFragmentItem* item = LiveBubble();
    if (item == nullptr) return;
    const float p = GiftCrtl::bubbleOnSelect->Linear();
    if (engine::CanvasGroup* group = item->canvasGroup.Get()) group->alpha = 1.0f - p;
    item->transform()->SetLocalScale(engine::Vector3(1.0f + p, 1.0f + p, 1.0f + p));
}

void PulseStop() {
    GiftCrtl::bubbleMoving->Stop();  // runs the drift stop: the item off, BubbleTime 60
    if (!GiftCrtl::currentFloatingBubbleData) return;
    UIBubbleView::SetData(*GiftCrtl::currentFloatingBubbleData, true, "reward_gamebubble");
    if (UIManager* views = UIManager::Instance()) views->Show(UIManager::Views::UIBubbleView);
}

}  // namespace

void GiftCrtl::StartBubbleParts() {
    bubbleTimeUpdate = OnBubbleTimeUpdate::Start();
    *movingOwner = std::make_unique<Tsrn::ActRunner<>>(nullptr, Tsrn::UpdateModel::LateUpdate);
    *selectOwner = std::make_unique<Tsrn::ActRunner<>>(kPulseSeconds, nullptr, Tsrn::UpdateModel::LateUpdate);
    bubbleMoving = movingOwner->get();
    bubbleOnSelect = selectOwner->get();
    bubblePos.assign(10, std::vector<engine::Vector3>(3));
}

void GiftCrtl::ResetBubbleParts() {
    bubbleMoving = nullptr;
    bubbleOnSelect = nullptr;
    movingOwner->reset();
    selectOwner->reset();
    bubbleTimeUpdate.reset();
}

void GiftCrtl::OnBubbleTapped(engine::GameObject* tapped) {
    UIGiftFragmentItem* item = LiveBubble();
    // One claim per bubble: a tap during the pulse, or on an item that is not the one drifting, does nothing.
    if (item == nullptr || item->gameObject() != tapped || !bubbleMoving->IsRunning() || bubbleOnSelect->IsRunning())
        return;
    StatisticsUtils::statisics("main_page_Btn", {"click_position", "puzzleBubble"});
    bubbleMoving->Pause();
    bubbleOnSelect->Reset();
    bubbleOnSelect->Start();
}

void GiftCrtl::ShowBubble(engine::Transform* parent, float minSeconds, float maxSeconds) {
    if (GameData::getUserType() == "organic" || parent == nullptr) return;
    EnsureStarted();
    std::erase_if(dicFloatingBubble, [](const auto& entry) { return entry.second.parent.Get() == nullptr; });
    const engine::ObjectId key = parent->GetInstanceID();
    auto found = dicFloatingBubble.find(key);
    if (found == dicFloatingBubble.end() || found->second.item.Get() == nullptr) {
        if (PuzzleBubbleItem.Get() == nullptr) {
            engine::Debug::LogError(std::string("GiftCrtl: no bubble template \"") + kPuzzleBubbleTemplate +
                                    "\"; no bubble shows");
            return;
        }
        engine::GameObject* object = engine::Instantiate(PuzzleBubbleItem.Get(), parent);
        UIGiftFragmentItem* made = object->AddComponent<UIGiftFragmentItem>();
        object->SetActive(false);
        ButtonEvent::OnClick(object, EventTriggerListener::VoidDelegate(&OnBubbleTapped), 0.0f, false, true);
        found = dicFloatingBubble.insert_or_assign(key, BubbleEntry{parent, made}).first;
    }
    UIGiftFragmentItem* item = found->second.item.Get();
    const Rows drawn = GetFragmentsAsWeights(AllRows(), WeightsType::PuzzleBubble, 1, true);
    if (drawn.empty()) {
        engine::Debug::LogWarning("GiftCrtl: no fragment to draw for the floating bubble; none shows");
        return;
    }
    // A showing over the same parent during a drift or a pulse starts afresh.
    bubbleMoving->Reset();
    bubbleOnSelect->Reset();
    item->gameObject()->SetActive(true);
    item->Flush(drawn.front());
    item->transform()->SetPosition(engine::Vector3());
    item->transform()->SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
    currentFloatingBubble = item;
    currentFloatingBubbleData = drawn.front();

    float w = 0.0f, h = 0.0f;
    if (auto* rect = parent->gameObject()->GetComponent<engine::RectTransform>()) {
        w = rect->rect().width;
        h = rect->rect().height;
    }
    for (int i = 0; i < 10; ++i) {
        const float bow = static_cast<float>(i * (9 - i));
        for (int j = 0; j < 3; ++j) {
            const float a = Tsrn::Num::RF(-25.0f, 25.0f);
            const float b = Tsrn::Num::RF(-25.0f, 25.0f);
            bubblePos[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] =
                engine::Vector3((static_cast<float>(i) - 4.5f) * w / 9.0f + a * bow,
                                (static_cast<float>(i) - 4.5f) * h / 9.0f + b * bow, 0.0f);
        }
    }
    bubbleMoving->time.max = Tsrn::Num::RF(minSeconds, maxSeconds);
    if (LiveBubble() == nullptr) return;
    bubbleMoving->onRunning = Tsrn::Action<>(&DriftStep);
    bubbleMoving->onStop = Tsrn::Action<>(&DriftStop);
    bubbleMoving->Start();
    bubbleOnSelect->onRunning = Tsrn::Action<>(&PulseStep);
    bubbleOnSelect->onStop = Tsrn::Action<>(&PulseStop);
}

void GiftCrtl::TryShowFloatingBubble(engine::Transform* parent) {
    ShowBubble(parent, 5.0f, 6.0f);
}

void GiftCrtl::ShowFloatingBubble(engine::Transform* parent) {
    ShowBubble(parent, 7.0f, 9.0f);
}

void GiftCrtl::TryHideFloatingBubble(engine::Transform* parent) {
    if (parent == nullptr) return;
    const auto found = dicFloatingBubble.find(parent->GetInstanceID());
    if (found == dicFloatingBubble.end()) return;
    UIGiftFragmentItem* item = found->second.item.Get();
    if (item == nullptr || !item->gameObject()->activeSelf()) return;
    bubbleMoving->Reset();
    bubbleOnSelect->Reset();
    item->gameObject()->SetActive(false);
    if (engine::CanvasGroup* group = item->canvasGroup.Get()) group->alpha = 0.0f;
    GameData::SetBubbleTime(kBubbleTimeAfter);
}
