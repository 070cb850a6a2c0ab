/*
 * Loads a sprite by folder and name through the engine's resources and keeps a reference to it
 * until the next request or OnDisable.
 */
#include "gameplay/SpriteAtlasManager.h"

#include "engine/log/Debug.h"
#include "engine/res/Resources.h"

std::shared_ptr<engine::Sprite> SpriteAtlasManager::GetSprite(const std::string& name,
                                                              const std::string& spriteAtlasName) {
    // Drops only the map's reference: a caller still holding the previous sprite's pointer keeps
    // that sprite alive.
    spriteAtlas.clear();
    std::shared_ptr<engine::Sprite> sprite = engine::Resources::Load<engine::Sprite>("Images/" + spriteAtlasName + "/" + name);
    if (!sprite) engine::Debug::LogError("图集里没有：" + name);
    spriteAtlas[name] = sprite;
    return sprite;
}

void SpriteAtlasManager::OnDisable() { spriteAtlas.clear(); }
