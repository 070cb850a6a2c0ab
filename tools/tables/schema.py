"""Column schemas of the shipped data tables, shared by the generator and the checker.

Types: "i" 32-bit int, "f" 32-bit float, "d" 64-bit float, "t" text. Columns are listed in record order.
"""

TABLES = {
    "Template": [("Template_ID", "i"), ("LV_Type", "i"), ("BarrierGroup_Prefab", "t"), ("Rotate_Speed", "t"),
                 ("Rotate_direct", "t"), ("Move_Rule", "t"), ("Hardness", "i")],
    "ManualLevel": [("LV_ID", "i"), ("LV_Type", "i"), ("TemplateID_Range", "t"), ("LV_Layer", "i"), ("Hardness", "i")],
    "MarkLevel": [("MarkerCount_Range", "t"), ("Marker_Score", "i"), ("Barrier_Layer_Range", "t"),
                  ("Template_Range", "t")],
    "EndlessLevel": [("LvGroup_ID", "i"), ("Hardness_queue", "t"), ("Layer_Range", "t")],
    "DynamicDifficulty": [("Failure_adjustment_times", "i"), ("Diff_adjust_degree", "i"),
                          ("Unlock_clearance_Times", "i"), ("Dynamic_difficulty_control", "i")],
    "ShootingDesign": [("Anger_increase", "i"), ("Anger_decrease", "i"), ("Anger_consume", "i"),
                       ("Angergroove_show", "i"), ("Anger_remind", "i"), ("shoot_accelerate", "t"),
                       ("Barrier_HP", "t")],
    "GameplaySkin": [("ID", "i"), ("Jewel_Color", "t"), ("Tower_Prefab", "i"), ("Barrier_Color", "t"),
                     ("Rotation_Angle", "i"), ("Tower_radius", "t")],
    "SceneColorConfig": [("ID", "i"), ("Color1", "t"), ("Color2", "t"), ("FogEffectColor", "t"),
                         ("WaterEffectColor", "t"), ("TowerColor", "t")],
    "AppearanceControl": [("ID", "i"), ("Color1", "t"), ("Color2", "t"), ("FogEffectColor", "t"),
                          ("WaterEffectColor", "t"), ("Water_Diaphaneity", "i"), ("Tower_TopColor", "t"),
                          ("Tower_BottomColor", "t"), ("Scene_Prefab", "i"), ("Prefab_color", "t"),
                          ("Foundation_Color", "t"), ("Pillar_Color", "t"), ("Rail_color", "t"),
                          ("Rail_Diaphaneity", "i")],
    "CurveControl": [("Wz_RangeID", "i"), ("Target_rate_min", "f"), ("Target_rate_max", "f"),
                     ("Augment_factor_min", "f"), ("Augment_factor_max", "f"), ("Extra_decimal_place", "i"),
                     ("Robux_minimum", "f"), ("Cash_minimum", "f")],
    "ProduceSceneControl": [("Scene_ID", "i"), ("produce_scene", "t"), ("Occur_frequency", "i"),
                            ("Occur_rate", "f"), ("produce_ratio", "t"), ("produce_scen_enable", "i"),
                            ("unlock_LV", "i"), ("Free_count", "i"), ("success_account", "i")],
    "LevelSlot": [("Reward_value_cash", "t"), ("Reward_value_robux", "t"), ("Multiple_list", "t"),
                  ("Mul_weight_list", "t")],
    "CashTarget": [("id", "i"), ("withdrawUSD", "i"), ("resType", "t"), ("totalAmount", "i")],
    "RobuxTarget": [("id", "i"), ("withdrawUSD", "i"), ("resType", "t"), ("totalAmount", "i"), ("hot", "t")],
    "ReminderSet": [("Tip_timing", "i"), ("Tip_value", "f"), ("Tip_Chinese", "t"), ("Tip_English", "t"),
                    ("percent_show", "i"), ("tip_icon_robux", "t"), ("tip_icon_cash", "t"), ("tip_type", "i")],
    "ScoreChestRewardConfig": [("ID", "i"), ("Score", "i"), ("CoinReward", "i"), ("CashReward", "f"),
                               ("DiamondReward", "i")],
    "GiftFragmentRescouse": [("Id", "i"), ("Name", "t"), ("NeedCount", "i"), ("WeightsOfPuzzleBubble", "i"),
                             ("WeightsOfLuckySpin", "i")],
    "TabelSkin": [("id", "i"), ("type", "i"), ("title", "t"), ("introduce", "t"), ("totalAmount", "i"), ("CD", "d"),
                  ("Level", "t")],
    "LauncherRescouse": [("GroupId", "i"), ("desc", "t"), ("Image", "t"), ("use", "i"), ("unlockType", "i"),
                         ("unlockCount", "i"), ("modelIndex", "i")],
    "BonusRescouse": [("GroupId", "i"), ("desc", "t"), ("use", "i"), ("maxLevel", "i")],
    "IntegralRescouse": [("GroupId", "i"), ("desc", "t"), ("use", "i"), ("maxIntegral", "i"), ("gold", "i"),
                         ("money", "i"), ("diamonds", "i")],
    "GuanqiaRescouse": [("GroupId", "i"), ("desc", "t"), ("ItemGroup", "t"), ("time", "i")],
    "GuanqiaGroupRescouse": [("Id", "i"), ("Levels", "t"), ("GroupId", "t")],
    "guanqia": [("id", "i"), ("name", "t"), ("scale", "f")],
    "ItemListRescouse": [("id", "i"), ("name", "t"), ("scale", "i"), ("ItemType", "i")],
    "TestData": [("id", "i"), ("type", "i"), ("title", "t"), ("introduce", "t"), ("totalAmount", "i"), ("CD", "d"),
                 ("Level", "t")],
}

LANGUAGES = ["en", "fr", "it", "es", "th", "jp", "pt", "id", "de", "zu", "ar", "vn", "bn", "am", "my", "hi", "af",
             "ur", "sw", "fa", "tr"]

# The language table is authored apart; its schema is kept here so the checker can hold it to the same rules.
LANG_TABLE = "LangRescous"
LANG_COLUMNS = [("index", "i"), ("des", "t")] + [(code, "t") for code in LANGUAGES]

KEY_USER_COLUMNS = [("user_channel", "t"), ("key_life_time", "d"), ("key_ipu", "i"), ("key_ltv", "d"),
                    ("key_cpm_avg", "d"), ("key_active_time", "d"), ("key_cpm", "t"),
                    ("key_custom_event1", "t"), ("key_custom_event2", "t"), ("key_custom_event3", "t"),
                    ("key_custom_event4", "t"), ("key_custom_event5", "t")]

# Tip placeholders that the tip display fills in; "\player_ad " carries its trailing blank.
TIP_PLACEHOLDERS = ["\\money_redeem", "\\lackmoney_redeem", "\\target_complete%", "\\target_uncomplete%",
                    "\\level_complete", "\\level_lack", "\\admoney_redeem", "\\money_get", "\\ranking", "\\player_ad ",
                    "\\payment_ad", "\\real_prize"]
