#pragma once
// Canvas: the root of a UI tree (or a nested canvas with its own sorting). Screen-space canvases are laid out in
// screen pixels: the root rectangle covers the screen at the scaler's scale factor, so a UI object's world position
// is its screen position. World-space canvases are placed by their transform and hit through a camera.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Camera.h"
#include "engine/core/Ref.h"

namespace engine {

enum class RenderMode : unsigned char { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Behaviour {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    // Higher orders draw on top and get touches first; a nested canvas uses its own only with overrideSorting.
    int sortingOrder = 0;
    bool overrideSorting = false;
    Ref<Camera> worldCamera;
    float planeDistance = 100.0f;

    bool isRootCanvas() const;
    // The top canvas of this UI tree.
    Canvas* rootCanvas() const;
    // The canvas whose sorting order applies here: the nearest one up the tree that is a root or overrides sorting.
    const Canvas* sortingCanvas() const;
    // Screen-space roots: the scaler's factor; 1 otherwise.
    float scaleFactor() const;
    // The camera pointer events on this canvas are reported with (null for overlays).
    Camera* eventCamera() const;

    // Fits screen-space roots to the screen, then runs layout groups and size fitters. The event system calls it
    // before each hit test; a drawing backend calls it before drawing.
    static void ForceUpdateCanvases();
    // Live canvases in creation order.
    static std::vector<Canvas*> AllCanvases();

    // Fits this root to the screen (screen-space modes only).
    void FitToScreen();

protected:
    void OnAddedToWorld() override;
};

}  // namespace engine
