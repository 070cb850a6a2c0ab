/*
 * Fills one cell from a fragment row. Awake looks up the child references by name, and Flush
 * writes the row's sprites, name, count and bar value through them, so before Awake a Flush finds
 * no children to fill. The held count is read at the moment of the call, so a later change shows
 * only after another Flush.
 */
#include "ui/meta/UIGiftFragmentItem.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/ImageEX.h"
#include "state/GiftCrtl.h"
#include "state/GiftData.h"
#include "state/Global.h"
#include "state/StringUtils.h"

namespace {

// The component T of the last descendant named `name`, inactive ones included.
template <class T>
T* LastNamed(const engine::GameObject& root, std::string_view name) {
    // A later match replaces an earlier one only if it has a T. The root itself is skipped even
    // when its name matches.
    T* found = nullptr;
    for (engine::Transform* t : root.GetComponentsInChildren<engine::Transform>(true)) {
        if (t->gameObject() == &root || t->gameObject()->name() != name) continue;
        if (T* c = t->gameObject()->GetComponent<T>()) found = c;
    }
    return found;
}

void ShowSprite(const engine::Ref<engine::Image>& target,
                const std::unordered_map<std::int32_t, std::shared_ptr<engine::Sprite>>& sprites, std::int32_t id) {
    engine::Image* image = target.Get();
    if (image == nullptr) return;
    const auto it = sprites.find(id);
    // An id without a sprite clears the picture, so a reused cell does not keep the previous
    // row's.
    image->sprite = it != sprites.end() ? it->second : nullptr;
    engine::RectTransform* rect = image->gameObject()->GetComponent<engine::RectTransform>();
    Tsrn::ImageEX::MatchToHeight(image, rect != nullptr ? rect->rect().height : 0.0f);
}

}  // namespace

void UIGiftFragmentItem::Awake() {
    engine::GameObject& root = *gameObject();
    icon = LastNamed<engine::Image>(root, "icon");
    imgFragment = LastNamed<engine::Image>(root, "imgFragment");
    imgHighlight = LastNamed<engine::Image>(root, "imgHighlight");
    nameTag = LastNamed<engine::Text>(root, "nameTag");
    barTx = LastNamed<engine::Text>(root, "barTx");
    bar = LastNamed<engine::Slider>(root, "bar");
    rectTransform = root.GetComponent<engine::RectTransform>();
    canvasGroup = root.GetComponent<engine::CanvasGroup>();
    if (canvasGroup.Get() == nullptr) canvasGroup = root.AddComponent<engine::CanvasGroup>();
}

void UIGiftFragmentItem::Flush(const GiftFragmentRescouse& giftFragment) {
    GiftCrtl::EnsureStarted();
    giftData = giftFragment;
    const std::int32_t id = giftFragment.Id;
    ShowSprite(icon, GiftCrtl::dicGiftIconHD, id);
    ShowSprite(imgFragment, GiftCrtl::dicFragmentHD, id);
    // Gift names sit at text ids offset by 95: row id 3 reads text 98.
    if (engine::Text* name = nameTag.Get()) name->text = Global::GetText(id + 95);
    const std::int32_t held = GiftData::GetGiftFragmentCount(id);
    if (engine::Text* text = barTx.Get())
        text->text = StringUtils::StringAppendFormat({std::string("{0}/{1}"), held, giftFragment.NeedCount});
    // The bar takes a fraction: 3 held of 4 needed gives 0.75. The cast matters, as integer
    // division would give 0 there.
    if (engine::Slider* slider = bar.Get()) {
        // A row needing nothing shows an empty bar rather than dividing by 0.
        slider->SetValue(giftFragment.NeedCount > 0 ? static_cast<float>(held) / giftFragment.NeedCount : 0.0f);
    }
}
