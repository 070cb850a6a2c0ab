#pragma once
// Every reader of the game's 27 data tables, and a way to visit them all in one order (the shipped-table checks,
// the loading benchmark). The SDK's key-user reader is key_userList.h, apart: its resource is not a game table.
#include <type_traits>

#include "tables/TemplateList.h"
#include "tables/ManualLevelList.h"
#include "tables/MarkLevelList.h"
#include "tables/EndlessLevelList.h"
#include "tables/DynamicDifficultyList.h"
#include "tables/ShootingDesignList.h"
#include "tables/GameplaySkinList.h"
#include "tables/SceneColorConfigList.h"
#include "tables/AppearanceControlList.h"
#include "tables/CurveControlList.h"
#include "tables/ProduceSceneControlList.h"
#include "tables/LevelSlotList.h"
#include "tables/ReminderSetList.h"
#include "tables/CashTargetList.h"
#include "tables/RobuxTargetList.h"
#include "tables/ScoreChestRewardConfigList.h"
#include "tables/GiftFragmentRescouseList.h"
#include "tables/TabelSkinList.h"
#include "tables/LauncherRescouseList.h"
#include "tables/LangRescousList.h"
#include "tables/BonusRescouseList.h"
#include "tables/IntegralRescouseList.h"
#include "tables/GuanqiaRescouseList.h"
#include "tables/GuanqiaGroupRescouseList.h"
#include "tables/guanqiaList.h"
#include "tables/ItemListRescouseList.h"
#include "tables/TestDataList.h"

// Calls `visit(std::type_identity<Reader>{})` for each game table reader, in the order of the table list.
template <class Visit>
void ForEachGameTableReader(Visit&& visit) {
    visit(std::type_identity<TemplateList>{});
    visit(std::type_identity<ManualLevelList>{});
    visit(std::type_identity<MarkLevelList>{});
    visit(std::type_identity<EndlessLevelList>{});
    visit(std::type_identity<DynamicDifficultyList>{});
    visit(std::type_identity<ShootingDesignList>{});
    visit(std::type_identity<GameplaySkinList>{});
    visit(std::type_identity<SceneColorConfigList>{});
    visit(std::type_identity<AppearanceControlList>{});
    visit(std::type_identity<CurveControlList>{});
    visit(std::type_identity<ProduceSceneControlList>{});
    visit(std::type_identity<LevelSlotList>{});
    visit(std::type_identity<ReminderSetList>{});
    visit(std::type_identity<CashTargetList>{});
    visit(std::type_identity<RobuxTargetList>{});
    visit(std::type_identity<ScoreChestRewardConfigList>{});
    visit(std::type_identity<GiftFragmentRescouseList>{});
    visit(std::type_identity<TabelSkinList>{});
    visit(std::type_identity<LauncherRescouseList>{});
    visit(std::type_identity<LangRescousList>{});
    visit(std::type_identity<BonusRescouseList>{});
    visit(std::type_identity<IntegralRescouseList>{});
    visit(std::type_identity<GuanqiaRescouseList>{});
    visit(std::type_identity<GuanqiaGroupRescouseList>{});
    visit(std::type_identity<guanqiaList>{});
    visit(std::type_identity<ItemListRescouseList>{});
    visit(std::type_identity<TestDataList>{});
}
