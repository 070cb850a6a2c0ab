#pragma once

// How much content the game scene carries: the data tables number into these models, groups and materials, the scene
// builder makes exactly this many, and the table checks hold the shipped tables to the same counts.

#include <array>
#include <string_view>

// Ring templates (`obstacleTrack`): ring i of a level is built from entry i, so a template lists at most this many
// rings.
inline constexpr int kRingModelCount = 4;

// Barrier groups on every ring: the children of "Barrier" named "1" to "29". A table entry 0 means no barrier.
inline constexpr int kBarrierGroupCount = 29;

// The group that replaces an out-of-range id, so every ring must carry it.
inline constexpr int kBarrierFallbackGroup = 29;

// One barrier group: `pieces` equal pieces spread evenly round the ring, each `pieceArcDegrees` wide.
struct BarrierGroupShape {
    int pieces;
    int pieceArcDegrees;
};

// Group g is entry g - 1. Coverage (pieces x arc / 360) grows with the id so that harder templates name higher groups;
// 29, the fallback, is a middling two-piece group.
inline constexpr std::array<BarrierGroupShape, kBarrierGroupCount> kBarrierGroupShapes = {{
    {1, 30}, {1, 45}, {2, 30}, {1, 60},  {2, 40}, {3, 30}, {1, 90}, {2, 50}, {3, 35}, {4, 25},
    {2, 60}, {3, 40}, {4, 30}, {1, 120}, {3, 45}, {4, 35}, {2, 75}, {5, 30}, {3, 50}, {4, 40},
    {6, 25}, {2, 90}, {3, 60}, {4, 45},  {5, 36}, {6, 30}, {3, 70}, {4, 55}, {2, 45},
}};

// Tower layer models (`levelPrefabList`); `GameplaySkin.Tower_Prefab` numbers them from 1.
inline constexpr int kLayerModelCount = 4;

// Scene decoration variants (`listSceneElement`); `AppearanceControl.Scene_Prefab` numbers them from 1.
inline constexpr int kDecorationVariantCount = 4;

// Materials of decoration variants 1 to 4, in order; `AppearanceControl.Prefab_color` gives one colour per material.
inline constexpr std::array<int, kDecorationVariantCount> kDecorationMaterialCounts = {3, 4, 3, 5};

// Carousel box groups "Group001" to "Group016"; the carousel's box count never exceeds it.
inline constexpr int kCarouselBoxGroupCount = 16;

// Shared tower materials (`materialList`): 0 even layers, 1 odd layers, 2 water, 3 odd layers again.
inline constexpr int kTowerMaterialCount = 4;

// Diamond models (`diamondPrefab`) by object name; the last four sit 0.05 higher on the tower.
inline constexpr std::array<std::string_view, 5> kDiamondModelNames = {"Diamond", "HardStar", "Heart", "BeveledStar",
                                                                       "Penta"};

// Launcher models (`tankPrefabList`), one per launcher-shop row, in row order; row i's picture is "Shop/" + (i + 1).
inline constexpr int kLauncherModelCount = 8;

// Games of the skin page: `TabelSkin.type` 1 to 6, one tab each; pictures "GameRes/{type}_{k}" for k up to the count.
inline constexpr int kSkinGameCount = 6;
inline constexpr int kSkinsPerGame = 5;

// Gift-card logos of the cash shop strip, "cardLogo_01" to "cardLogo_30".
inline constexpr int kGiftCardCount = 30;
