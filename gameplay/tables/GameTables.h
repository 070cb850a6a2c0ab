/*
 * Gathers the table readers behind one include and walks their types at compile time. The walk
 * passes empty std::type_identity tags, so no reader is built and no table is loaded unless the
 * visitor does it. Because each tag has a different type, the visitor needs a templated or generic
 * call operator, for example a lambda `[]<class R>(std::type_identity<R>) { ... }`, which gets the
 * reader type as R. A new table needs both its include and its own visit line; with the include
 * alone it compiles but is never visited.
 */
#pragma once
// Every reader of the game's 27 data tables, and a way to visit them all in one order (the shipped-table checks,
// the loading benchmark). The SDK's key-user reader is key_userList.h, apart: its resource is not a game table.
#include <type_traits>

#include "gameplay/tables/TemplateList.h"
#include "gameplay/tables/ManualLevelList.h"
#include "gameplay/tables/MarkLevelList.h"
#include "gameplay/tables/EndlessLevelList.h"
#include "gameplay/tables/DynamicDifficultyList.h"
#include "gameplay/tables/ShootingDesignList.h"
#include "gameplay/tables/GameplaySkinList.h"
#include "gameplay/tables/SceneColorConfigList.h"
#include "gameplay/tables/AppearanceControlList.h"
#include "gameplay/tables/CurveControlList.h"
#include "gameplay/tables/ProduceSceneControlList.h"
#include "gameplay/tables/LevelSlotList.h"
#include "gameplay/tables/ReminderSetList.h"
#include "gameplay/tables/CashTargetList.h"
#include "gameplay/tables/RobuxTargetList.h"
#include "gameplay/tables/ScoreChestRewardConfigList.h"
#include "gameplay/tables/GiftFragmentRescouseList.h"
#include "gameplay/tables/TabelSkinList.h"
#include "gameplay/tables/LauncherRescouseList.h"
#include "gameplay/tables/LangRescousList.h"
#include "gameplay/tables/BonusRescouseList.h"
#include "gameplay/tables/IntegralRescouseList.h"
#include "gameplay/tables/GuanqiaRescouseList.h"
#include "gameplay/tables/GuanqiaGroupRescouseList.h"
#include "gameplay/tables/guanqiaList.h"
#include "gameplay/tables/ItemListRescouseList.h"
#include "gameplay/tables/TestDataList.h"

// Calls `visit(std::type_identity<Reader>{})` for each game table reader, in the order of the table list.
template <class Visit>
void ForEachGameTableReader(Visit&& visit) {
    // `visit` is called as an lvalue each time and not forwarded, since one visitor serves all the
    // calls; a counter or list it holds therefore carries over from table to table. Its return
    // value is ignored, so a visitor cannot end the walk early by returning something.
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
    // A type of its own beside GuanqiaRescouseList and GuanqiaGroupRescouseList; the lower-case
    // first letter is part of the name.
    visit(std::type_identity<guanqiaList>{});
    visit(std::type_identity<ItemListRescouseList>{});
    // The 27th call, matching the 27 reader includes above.
    visit(std::type_identity<TestDataList>{});
}
