#include "state/Gife.h"

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/time/Time.h"
#include "ui/main/UIManager.h"

void Gife::OnMouseDown() {
    UIManager* views = UIManager::Instance();
    if (views == nullptr) {
        engine::Debug::LogWarning("Gife: no view manager; the flying gift does nothing");
        return;
    }
    using Views = UIManager::Views;
    for (Views covering : {Views::UISettingsView, Views::UIExchangeView, Views::ShopPanel, Views::UIGiftView,
                           Views::UISkinDialogView, Views::UIGameCurrencyExchangeView}) {
        if (views->View_ActiveSelf(covering)) return;
    }
    gameObject()->SetActive(false);
    views->Show(Views::FlyGiftPanle);
    // Only an open panel can set the time scale back; without one nothing changes, so the game never stays frozen.
    if (views->View_ActiveSelf(Views::FlyGiftPanle)) {
        engine::Time::SetTimeScale(0.0f);
    } else {
        gameObject()->SetActive(true);
        engine::Debug::LogWarning("Gife: the flying-gift panel did not open; the gift and the time scale stay");
    }
}
