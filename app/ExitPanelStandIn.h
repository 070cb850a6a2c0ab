#pragma once
// A plain exit panel (view UIExitPanel) until the meta views bring theirs: "YesBtn" quits the game, "NoBtn" goes
// back to it (time scale 1, the panel hidden). The back key stops time before it opens the panel, so the panel must
// exist for a player never to be left frozen. Its template "UIView/UIExitPanel" is registered unless one exists.
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class PlainExitPanel : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> YesBtn, NoBtn;

    void Start() override;
    void BackToGame();

    void VisitRefs(engine::RefVisitor& visitor) override { visitor(YesBtn, NoBtn); }
};

void RegisterExitPanelStandIn();
