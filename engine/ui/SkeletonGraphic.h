#pragma once
// SkeletonGraphic: a stand-in for a 2D skeletal animation shown in the UI. It knows its animations by name and which
// one plays on each track; showing, hiding and moving are its object's and rectangle's. The drawing backend shows the
// image of the playing animation, when one was given.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

class SkeletonGraphic : public Graphic {
public:
    struct Animation {
        std::string name;
        float duration = 1.0f;
        std::shared_ptr<Sprite> image;
    };
    struct TrackEntry {
        std::string animation;
        bool loop = false;
        float time = 0.0f;  // seconds into the animation, scaled by timeScale
        bool complete() const { return !loop && time >= duration; }
        float duration = 0.0f;
    };

    std::vector<Animation> animations;
    std::string startingAnimation;
    bool startingLoop = false;
    float timeScale = 1.0f;

    const Animation* FindAnimation(const std::string& name) const;
    // False (nothing changes) for an unknown name.
    bool SetAnimation(int track, const std::string& name, bool loop);
    void ClearTrack(int track);
    // The entry on `track`, or null.
    const TrackEntry* GetCurrent(int track) const;
    // Advances every track; the drawing or animation stage calls this.
    void Advance(float seconds);
    void Initialize();

private:
    std::vector<TrackEntry> tracks_;
    bool initialized_ = false;
};

}  // namespace engine
