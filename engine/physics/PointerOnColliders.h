#pragma once
// The pointer on colliders: once per frame, at the pointer stage, while the primary pointer (mouse button 0, which
// the first touch drives) goes down, is held or goes up, a ray from the ray camera through the pointer finds the
// nearest collider (default ray-cast layers, up to the far clip plane) and its object's enabled scripts hear
// OnMouseEnter, OnMouseDown, OnMouseDrag, OnMouseUp, OnMouseUpAsButton and OnMouseExit.
//   press:   Enter (when the hit changed), then Down on the hit object, which becomes the pressed one;
//   held:    Exit / Enter as the hit changes, Drag on the pressed object (from the frame after the press on);
//   release: Up on the pressed object, UpAsButton as well when the pointer is still over it, then Exit (the
//            pointer is lifted, so nothing is under it any more).
// A press the UI takes (the pointer over UI when it goes down) reaches no collider until its release.
// Main thread only.
#include <functional>

namespace engine {

class Camera;

class PointerOnColliders {
public:
    // Registers the pass with the current world, once per world; hosts call it at start.
    static void EnsureInstalled();

    // The UI event system's say whether the pointer is over UI this frame (asked at this frame's pointer stage,
    // after the UI's own pass). Null puts back the default: never over UI.
    static void SetPointerOverUi(std::function<bool()> check);

    // The camera rays start from: the main camera (tagged "MainCamera"), else the first enabled camera; null when
    // there is none.
    static Camera* RayCamera();
};

}  // namespace engine
