#pragma once
// Sprites by atlas folder: "Images/" + atlas + "/" + name, loaded anew at every call (the map holds only the latest).
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/Sprite.h"
#include "framework/runtime/Inst.h"

class SpriteAtlasManager : public Tsrn::Inst<SpriteAtlasManager> {
public:
    std::unordered_map<std::string, std::shared_ptr<engine::Sprite>> spriteAtlas;

    // Null (still stored under the name) with the error "图集里没有：" + name when the sprite is missing.
    std::shared_ptr<engine::Sprite> GetSprite(const std::string& name, const std::string& spriteAtlasName);
    void OnDisable() override;
};
