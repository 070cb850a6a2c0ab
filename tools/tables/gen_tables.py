#!/usr/bin/env python3
"""Writes the shipped data tables to resources/Table/table/<Name>.json.

The JSON files are what the game loads and what is reviewed; this script only keeps the authored numbers in one place
and the rows consistent with each other. Run it from anywhere; it never touches the language table. No randomness:
the same run writes the same bytes.
"""

import json
import os
import sys

sys.dont_write_bytecode = True  # keep the source tree free of caches
from schema import TABLES  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = os.path.join(ROOT, "resources", "Table", "table")

MANUAL_LEVELS = 60
CAROUSEL_EVERY = 5          # every fifth hand-made level is a carousel
TOWER_HARDNESS = range(6)   # hardness 0 (easiest) to 5
CAROUSEL_HARDNESS = 6       # carousel templates keep a hardness of their own so tower draws never pick them
TEMPLATES_PER_HARDNESS = 4
CAROUSEL_TEMPLATE_IDS = [31, 32, 33, 34]


def csv(values):
    return ",".join(str(v) for v in values)


# ---------------------------------------------------------------- level tables

# Per hardness: rings with (barrier group, speed, direction, move rule) each; four templates per hardness.
# Groups follow the coverage order of the scene's barrier groups, speeds stay within 10..90.
TOWER_TEMPLATES = {
    0: [[(0, 20, 1, 1)],
        [(1, 20, 1, 1)],
        [(2, 25, 2, 1)],
        [(4, 25, 1, 1)]],
    1: [[(5, 30, 1, 1)],
        [(6, 30, 2, 1)],
        [(3, 30, 1, 1), (1, 25, 2, 1)],
        [(7, 35, 1, 3)]],
    2: [[(8, 35, 1, 1), (3, 30, 2, 1)],
        [(9, 40, 2, 3)],
        [(10, 35, 1, 1), (5, 35, 2, 2)],
        [(11, 40, 1, 2), (2, 30, 2, 1)]],
    3: [[(12, 40, 1, 1), (8, 45, 2, 3)],
        [(13, 45, 2, 2), (6, 40, 1, 1)],
        [(14, 40, 1, 4), (9, 35, 2, 1), (3, 30, 1, 1)],
        [(15, 50, 1, 3), (11, 45, 2, 2)]],
    4: [[(16, 50, 1, 4), (12, 45, 2, 2), (6, 40, 1, 1)],
        [(17, 55, 2, 3), (13, 50, 1, 1), (8, 45, 2, 2)],
        [(18, 50, 1, 5), (15, 55, 2, 4)],
        [(20, 60, 2, 2), (14, 50, 1, 3), (10, 45, 2, 1)]],
    5: [[(21, 60, 1, 4), (19, 55, 2, 3), (16, 50, 1, 2)],
        [(22, 65, 2, 5), (20, 60, 1, 4), (13, 55, 2, 3), (7, 45, 1, 1)],
        [(24, 70, 1, 3), (23, 60, 2, 2), (18, 55, 1, 4)],
        [(26, 75, 2, 4), (25, 65, 1, 5), (27, 60, 2, 3), (29, 50, 1, 2)]],
}

# Carousel templates: one ring each (a carousel level keeps only its first ring), light groups.
CAROUSEL_TEMPLATES = [[(1, 20, 1, 1)], [(3, 25, 2, 1)], [(5, 25, 1, 3)], [(6, 30, 2, 1)]]


def template_id(hardness, k):
    return hardness * TEMPLATES_PER_HARDNESS + k + 1


def template_rows():
    rows = []

    def add(tid, lv_type, rings, hardness):
        rows.append({
            "Template_ID": tid, "LV_Type": lv_type,
            "BarrierGroup_Prefab": csv(r[0] for r in rings), "Rotate_Speed": csv(r[1] for r in rings),
            "Rotate_direct": csv(r[2] for r in rings), "Move_Rule": csv(r[3] for r in rings), "Hardness": hardness,
        })

    for h in TOWER_HARDNESS:
        for k, rings in enumerate(TOWER_TEMPLATES[h]):
            add(template_id(h, k), 1, rings, h)
    for tid, rings in zip(CAROUSEL_TEMPLATE_IDS, CAROUSEL_TEMPLATES):
        add(tid, 2, rings, CAROUSEL_HARDNESS)
    return rows


def manual_hardness(n):
    # Blocks of ten levels share a base hardness; the last two towers of each block step up one, ahead of its
    # closing carousel, so the sequence never falls.
    return min(5, (n - 1) // 10 + (1 if (n - 1) % 10 >= 7 else 0))


def manual_level_rows():
    rows = []
    for n in range(1, MANUAL_LEVELS + 1):
        if n % CAROUSEL_EVERY == 0:
            rows.append({"LV_ID": n, "LV_Type": 2,
                         "TemplateID_Range": csv([CAROUSEL_TEMPLATE_IDS[0], CAROUSEL_TEMPLATE_IDS[-1]]),
                         "LV_Layer": 0, "Hardness": CAROUSEL_HARDNESS})
            continue
        h = manual_hardness(n)
        if n == 1:
            ids = "1"                       # the first level has no barrier: it teaches holding to fire
        elif h == 0:
            ids = csv([template_id(0, 1), template_id(0, 3)])
        else:
            ids = csv([template_id(h, 0), template_id(h, 3)])
        rows.append({"LV_ID": n, "LV_Type": 1, "TemplateID_Range": ids, "LV_Layer": 8 + (n - 1) * 2 // 3,
                     "Hardness": h})
    return rows


def mark_level_rows():
    return [{"MarkerCount_Range": "6,12", "Marker_Score": 30, "Barrier_Layer_Range": "1,1",
             "Template_Range": csv([CAROUSEL_TEMPLATE_IDS[0], CAROUSEL_TEMPLATE_IDS[-1]])}]


def endless_level_rows():
    groups = [("3,3,4,4,4,5", "30,45"), ("2,3,4,4,5,5", "35,50"), ("3,4,4,5,5,5", "40,55"),
              ("2,2,3,4,5", "30,40"), ("4,4,5,5,3", "45,60"), ("3,5,4,5,2,4", "35,55")]
    return [{"LvGroup_ID": i + 1, "Hardness_queue": q, "Layer_Range": r} for i, (q, r) in enumerate(groups)]


def dynamic_difficulty_rows():
    return [{"Failure_adjustment_times": 2, "Diff_adjust_degree": 1, "Unlock_clearance_Times": 3,
             "Dynamic_difficulty_control": 0}]


def shooting_design_rows():
    # Five seconds of steady fire fill the meter; a fever lasts 100 / 20 = 5 seconds.
    return [{"Anger_increase": 20, "Anger_decrease": 15, "Anger_consume": 20, "Angergroove_show": 100,
             "Anger_remind": 30, "shoot_accelerate": "0", "Barrier_HP": "2,3"}]


def gameplay_skin_rows():
    skins = [("#FF3B6B", 1, "#3A3F58", 0, "1"),
             ("#2EC4FF", 2, "#5B2A86", 8, "1,0.94"),
             ("#FFD23F", 3, "#1F6F5C", 15, "1,0.96,0.92,0.96"),
             ("#7CFF6B", 4, "#8C2F39", 5, "1.05,0.95"),
             ("#C77DFF", 1, "#264653", 12, "1,0.9,1,0.9,0.95"),
             ("#FF8C42", 2, "#2B2D42", 20, "0.95,1,1.05,1")]
    return [{"ID": i + 1, "Jewel_Color": j, "Tower_Prefab": p, "Barrier_Color": b, "Rotation_Angle": a,
             "Tower_radius": r} for i, (j, p, b, a, r) in enumerate(skins)]


def scene_color_rows():
    colors = [("#8ED1FC", "#F7F9FB", "#BFE3F5", "#3FA7D6", "#F25F5C"),
              ("#FFD6A5", "#FFF4E0", "#F5D0A9", "#4ECDC4", "#5E60CE"),
              ("#CDB4DB", "#F8EDEB", "#D8C5E6", "#48BFE3", "#FF6B6B"),
              ("#B9FBC0", "#F1FAEE", "#CFF5D6", "#2A9D8F", "#E76F51"),
              ("#FFAFCC", "#FFF0F5", "#F9C6D9", "#00B4D8", "#3D405B"),
              ("#A0C4FF", "#EEF4FF", "#C3D7FF", "#0077B6", "#F4A261")]
    return [{"ID": i + 1, "Color1": a, "Color2": b, "FogEffectColor": f, "WaterEffectColor": w, "TowerColor": t}
            for i, (a, b, f, w, t) in enumerate(colors)]


def appearance_rows():
    # Prefab_color carries one colour per material of the decoration variant (3, 4, 3, 5 materials).
    rows = [
        ("#8ED1FC", "#F7F9FB", "#BFE3F5", "#3FA7D6", 150, "#F25F5C|#FFB400", "#2D3047", 1,
         "#6BCB77|#4D96FF|#FFD93D", "#E9ECEF", "#ADB5BD", "#FFFFFF", 160),
        ("#FFD6A5", "#FFF4E0", "#F5D0A9", "#4ECDC4", 140, "#5E60CE|#48BFE3", "#FFBE0B", 2,
         "#FB5607|#FF006E|#8338EC|#3A86FF", "#F8F9FA", "#CED4DA", "#FFF3B0", 150),
        ("#CDB4DB", "#F8EDEB", "#D8C5E6", "#48BFE3", 170, "#FF6B6B|#4ECDC4", "#1A535C", 3,
         "#F7FFF7|#FFE66D|#FF6B6B", "#EDF2F4", "#8D99AE", "#FFFFFF", 140),
        ("#B9FBC0", "#F1FAEE", "#CFF5D6", "#2A9D8F", 160, "#E76F51|#F4A261", "#264653", 4,
         "#E9C46A|#2A9D8F|#E76F51|#F4A261|#264653", "#F1FAEE", "#A8DADC", "#FFFFFF", 170),
        ("#FFAFCC", "#FFF0F5", "#F9C6D9", "#00B4D8", 130, "#3D405B|#81B29A", "#E07A5F", 1,
         "#F2CC8F|#81B29A|#E07A5F", "#FFFFFF", "#B8B8D1", "#FFE5EC", 150),
        ("#A0C4FF", "#EEF4FF", "#C3D7FF", "#0077B6", 180, "#F4A261|#E9C46A", "#023047", 2,
         "#FFB703|#FB8500|#219EBC|#8ECAE6", "#F1F5F9", "#94A3B8", "#E0FBFC", 160),
        ("#FDE2E4", "#FFF1E6", "#F6DFEB", "#5390D9", 150, "#7400B8|#6930C3", "#56CFE1", 3,
         "#80FFDB|#72EFDD|#64DFDF", "#FAFAFA", "#C9CCD5", "#FFFFFF", 140),
        ("#E2ECE9", "#FAF9F9", "#D6E2E9", "#168AAD", 170, "#D62828|#F77F00", "#003049", 4,
         "#FCBF49|#EAE2B7|#D62828|#F77F00|#003049", "#F8F9FA", "#ADB5BD", "#FFFFFF", 180),
    ]
    return [{"ID": i + 1, "Color1": c1, "Color2": c2, "FogEffectColor": fog, "WaterEffectColor": water,
             "Water_Diaphaneity": wa, "Tower_TopColor": top, "Tower_BottomColor": bottom, "Scene_Prefab": variant,
             "Prefab_color": prefab, "Foundation_Color": found, "Pillar_Color": pillar, "Rail_color": rail,
             "Rail_Diaphaneity": ra}
            for i, (c1, c2, fog, water, wa, top, bottom, variant, prefab, found, pillar, rail, ra) in enumerate(rows)]


# ---------------------------------------------------------------- reward and economy tables

def curve_rows():
    # Bands of the progress ratio toward the next redeem target: the closer the balance, the smaller the step.
    bands = [(0.0, 0.3, 3.0, 5.0, 0), (0.3, 0.6, 2.0, 3.5, 0), (0.6, 0.8, 1.2, 2.0, 1), (0.8, 0.9, 0.6, 1.2, 1),
             (0.9, 0.95, 0.3, 0.6, 2), (0.95, 1.01, 0.1, 0.3, 2)]
    return [{"Wz_RangeID": i + 1, "Target_rate_min": lo, "Target_rate_max": hi, "Augment_factor_min": fmin,
             "Augment_factor_max": fmax, "Extra_decimal_place": extra, "Robux_minimum": 1.0, "Cash_minimum": 0.01}
            for i, (lo, hi, fmin, fmax, extra) in enumerate(bands)]


def produce_scene_rows():
    # Row k - 1 serves reward scene k. Rows 3 and 6 are not used by any scene and stay off.
    rows = [
        ("LevelSuccess", 1, 100.0, "1", 1, 1, 1),      # every level: slot machine or target slider
        ("ProgressAward", 3, 100.0, "1,2", 1, 3, 2),   # every third level: chest
        ("FlyGift", 4, 60.0, "1.5,2", 1, 4, 0),        # flying gift, at most once per level
        ("Unused", 0, 0.0, "1", 0, 0, 0),
        ("CarouselLevel", 5, 100.0, "1", 1, 1, 1),     # every fifth level past the hand-made list is a carousel
        ("LoginReward", 0, 0.0, "2,3", 1, 1, 0),       # login envelope: only its ratio is used
        ("Unused", 0, 0.0, "1", 0, 0, 0),
        ("ChipBubble", 2, 50.0, "1", 1, 3, 0),         # floating gift bubble on the main page
    ]
    return [{"Scene_ID": i + 1, "produce_scene": name, "Occur_frequency": freq, "Occur_rate": rate,
             "produce_ratio": ratio, "produce_scen_enable": enable, "unlock_LV": unlock, "Free_count": 0,
             "success_account": account}
            for i, (name, freq, rate, ratio, enable, unlock, account) in enumerate(rows)]


def level_slot_rows():
    # [lower, upper) reward ranges per currency; weights are percentages (a draw 0..100 walks their running sum).
    rows = [("0,0.5", "0,50", "1.5,2,3,5", "40,35,20,5"),
            ("0.5,5", "50,500", "1.2,1.5,2,3", "40,30,20,10"),
            ("5,1000000", "500,100000000", "1.1,1.2,1.5,2", "50,30,15,5")]
    return [{"Reward_value_cash": c, "Reward_value_robux": r, "Multiple_list": m, "Mul_weight_list": w}
            for c, r, m, w in rows]


def cash_target_rows():
    return [{"id": i + 1, "withdrawUSD": v, "resType": "Cash", "totalAmount": v}
            for i, v in enumerate([50, 100, 200, 300, 500, 1000])]


def robux_target_rows():
    rows = [{"id": i + 1, "withdrawUSD": v, "resType": "Diamond", "totalAmount": v, "hot": hot}
            for i, (v, hot) in enumerate([(1000, "TRUE"), (2500, "FALSE"), (5000, "FALSE"), (10000, "TRUE"),
                                          (20000, "FALSE")])]
    # The level target comes last so that the target walk and the broadcast rows 0..4 see only balance targets.
    rows.append({"id": 6, "withdrawUSD": 800, "resType": "Level", "totalAmount": 100, "hot": "FALSE"})
    return rows


ROBUX_ICON = "Images/CoinExchange/zhuanshi_1"
CASH_ICON = "Images/ReUseUi/dollar_icon"


def reminder_rows():
    # (timing, value, Chinese, English, percent_show, with icons, type). Ids 0..3 are never pushed.
    tips = [
        (0, 0.0, "玩关卡赢取奖励！", "Play levels to earn rewards!", 0, False, 0),
        (0, 0.0, "按住屏幕发射！", "Hold the screen to fire!", 0, False, 0),
        (0, 0.0, "打破所有层，击中钻石！", "Break every layer and hit the diamond!", 0, False, 0),
        (0, 0.0, "小心转动的障碍！", "Watch out for the turning barriers!", 0, False, 0),
        (0, 0.1, "好的开始！你已完成\\target_complete%，目标\\money_redeem。",
         "Nice start! You are \\target_complete% of the way to \\money_redeem.", 1, True, 1),
        (0, 0.3, "继续加油！还差\\lackmoney_redeem就到\\money_redeem。",
         "Keep going! Only \\lackmoney_redeem more to reach \\money_redeem.", 1, True, 1),
        (0, 0.5, "已经一半了！离目标还剩\\target_uncomplete%。",
         "Halfway there! \\target_uncomplete% left to your target.", 1, True, 1),
        (0, 0.7, "已完成\\target_complete%，目标\\money_redeem越来越近！",
         "\\target_complete% done. Your target \\money_redeem is getting close!", 1, True, 1),
        (0, 0.8, "就快到了：还差\\lackmoney_redeem！", "Almost there: \\lackmoney_redeem to go!", 1, True, 1),
        (0, 0.9, "非常接近！离\\money_redeem只剩\\target_uncomplete%。",
         "So close! Just \\target_uncomplete% left to \\money_redeem.", 1, True, 1),
        (0, 0.98, "最后冲刺！再得\\lackmoney_redeem就可以兑换这个目标。",
         "Final stretch! \\lackmoney_redeem more and this target is ready to redeem.", 1, True, 1),
        (0, 0.0, "目标达成！下一个目标是\\money_redeem。", "Target reached! Your next target is \\money_redeem.",
         0, False, 2),
        (0, 0.0, "欢迎回来！新的一天开始了。", "Welcome back! A new day of levels is waiting.", 0, False, 2),
        (0, 0.0, "宝箱带来了\\money_get，你已达到\\money_redeem！打开兑换商店下单吧。",
         "Your chest brought \\money_get and you have reached \\money_redeem! Open the redeem shop to place an order.",
         0, False, 2),
        (0, 0.0, "订单已保存在本设备上。再玩50关它就会前进。",
         "Order saved on this device. Play 50 more levels to move it forward.", 0, False, 2),
        (0, 0.0, "你的订单在队列中前进了\\ranking位！", "Your order moved up \\ranking places in the queue!",
         0, False, 2),
        (0, 0.0, "关卡目标：还差\\level_lack关。", "Level target: \\level_lack levels to go.", 0, False, 2),
        (0, 1.0, "已完成\\level_complete关！关卡目标已在兑换商店中就绪。",
         "\\level_complete levels done! The level target is ready in the redeem shop.", 0, False, 2),
        (0, 2.0, "已玩\\level_complete关，太棒了！", "\\level_complete levels played. What a run!", 0, False, 2),
        (0, 3.0, "关卡大师！已经\\level_complete关了。", "Level master! \\level_complete levels and counting.",
         0, False, 2),
        (12, 0.0, "示例订单：\\player_ad 通过\\payment_ad下了\\admoney_redeem的订单",
         "Sample order: \\player_ad placed a \\admoney_redeem order via \\payment_ad", 0, False, 3),
        (13, 0.0, "示例：\\player_ad 集齐了\\real_prize", "Sample: \\player_ad completed the \\real_prize gift!",
         0, False, 3),
    ]
    # A row's position is its tip number.
    return [{"Tip_timing": timing, "Tip_value": value, "Tip_Chinese": zh, "Tip_English": en,
             "percent_show": percent, "tip_icon_robux": ROBUX_ICON if icons else "",
             "tip_icon_cash": CASH_ICON if icons else "", "tip_type": kind}
            for (timing, value, zh, en, percent, icons, kind) in tips]


def score_chest_rows():
    chests = [(100, 100, 0.05, 10), (250, 150, 0.1, 20), (450, 200, 0.15, 30), (700, 300, 0.2, 40),
              (1000, 500, 0.3, 60)]
    return [{"ID": i + 1, "Score": s, "CoinReward": c, "CashReward": m, "DiamondReward": d}
            for i, (s, c, m, d) in enumerate(chests)]


def gift_fragment_rows():
    # In-game collectibles only; the tenth, Id 10, is the coin gift that always stays in the draw pool.
    gifts = [("Star Trophy", 20, 15, 14), ("Crystal Crown", 30, 14, 12), ("Rainbow Kite", 40, 12, 11),
             ("Golden Cannon", 50, 10, 10), ("Lucky Cat", 60, 9, 9), ("Treasure Map", 80, 8, 8),
             ("Magic Lamp", 100, 6, 6), ("Dragon Egg", 120, 5, 5), ("Music Box", 150, 4, 4),
             ("500 Coins", 10, 17, 21)]
    return [{"Id": i + 1, "Name": n, "NeedCount": c, "WeightsOfPuzzleBubble": p, "WeightsOfLuckySpin": s}
            for i, (n, c, p, s) in enumerate(gifts)]


SKIN_GAMES = [
    ("Sky Racers", ["Red Comet", "Cloud Runner", "Jet Stream", "Sunset Flyer", "Storm Chaser"]),
    ("Block Castle", ["Stone Knight", "Brick Mage", "Tower Guard", "Moss Builder", "Gold Keeper"]),
    ("Pixel Ninja", ["Shadow Step", "Leaf Blade", "Night Owl", "Red Scarf", "Silent Wind"]),
    ("Ocean Quest", ["Coral Diver", "Wave Rider", "Pearl Seeker", "Deep Captain", "Tide Caller"]),
    ("Star Farm", ["Carrot Chief", "Moon Farmer", "Sun Picker", "Barn Hero", "Comet Cow"]),
    ("Robo Arena", ["Bolt Bot", "Gear Giant", "Spark Unit", "Iron Fist", "Laser Lynx"]),
]
SKIN_GRADES = ["C", "C", "B", "A", "S"]
SKIN_AMOUNTS = {"C": 100, "B": 150, "A": 200, "S": 300}


def skin_rows():
    rows = []
    for t, (game, skins) in enumerate(SKIN_GAMES, start=1):
        for k, name in enumerate(skins):
            grade = SKIN_GRADES[k]
            rows.append({"id": len(rows) + 1, "type": t, "title": name,
                         "introduce": f"A {grade}-grade look from {game}.", "totalAmount": SKIN_AMOUNTS[grade],
                         "CD": 0.0, "Level": grade})
    return rows


def launcher_rows():
    # (name, price kind, price); row 0 is owned from the start. Kind 2 is game currency, cash n/100 or coins n.
    launchers = [("Little Devil", 0, 0), ("Bubble Blaster", 0, 500), ("Star Popper", 1, 3), ("Frost Cannon", 2, 250),
                 ("Thunder Tube", 0, 2000), ("Rocket Pod", 1, 8), ("Laser Lance", 2, 800), ("Dragon Mouth", 0, 8000)]
    return [{"GroupId": i + 1, "desc": name, "Image": str(i + 1), "use": 1, "unlockType": kind, "unlockCount": price,
             "modelIndex": i} for i, (name, kind, price) in enumerate(launchers)]


# ---------------------------------------------------------------- tables that nothing loads

def unread_rows():
    return {
        "BonusRescouse": [{"GroupId": 1, "desc": "Bonus level", "use": 0, "maxLevel": 10}],
        "IntegralRescouse": [{"GroupId": 1, "desc": "Score reward", "use": 0, "maxIntegral": 1000, "gold": 100,
                              "money": 0, "diamonds": 10}],
        "GuanqiaRescouse": [{"GroupId": 1, "desc": "Level group", "ItemGroup": "1,2,3", "time": 60}],
        "GuanqiaGroupRescouse": [{"Id": 1, "Levels": "1,10", "GroupId": "1"}],
        "guanqia": [{"id": 1, "name": "Level 1", "scale": 1.0}],
        "ItemListRescouse": [{"id": 1, "name": "Hint bulb", "scale": 1, "ItemType": 1}],
        "TestData": [{"id": 1, "type": 1, "title": "Test", "introduce": "Test row", "totalAmount": 10, "CD": 0.0,
                      "Level": "C"}],
    }


def all_tables():
    tables = {
        "Template": template_rows(), "ManualLevel": manual_level_rows(), "MarkLevel": mark_level_rows(),
        "EndlessLevel": endless_level_rows(), "DynamicDifficulty": dynamic_difficulty_rows(),
        "ShootingDesign": shooting_design_rows(), "GameplaySkin": gameplay_skin_rows(),
        "SceneColorConfig": scene_color_rows(), "AppearanceControl": appearance_rows(), "CurveControl": curve_rows(),
        "ProduceSceneControl": produce_scene_rows(), "LevelSlot": level_slot_rows(),
        "CashTarget": cash_target_rows(), "RobuxTarget": robux_target_rows(), "ReminderSet": reminder_rows(),
        "ScoreChestRewardConfig": score_chest_rows(), "GiftFragmentRescouse": gift_fragment_rows(),
        "TabelSkin": skin_rows(), "LauncherRescouse": launcher_rows(),
    }
    tables.update(unread_rows())
    return tables


def typed(value, kind):
    # Float columns always carry a decimal point so that a reader can tell them from int columns.
    return float(value) if kind in ("f", "d") else value


def render(name, rows):
    columns = TABLES[name]
    lines = []
    for row in rows:
        if set(row) != {c for c, _ in columns}:
            raise SystemExit(f"{name}: row columns {sorted(row)} do not match the schema")
        ordered = {c: typed(row[c], kind) for c, kind in columns}
        lines.append(json.dumps(ordered, ensure_ascii=False, separators=(", ", ": ")))
    return '{"list": [\n' + ",\n".join(lines) + "\n]}\n"


def main():
    os.makedirs(OUT, exist_ok=True)
    tables = all_tables()
    missing = set(TABLES) - set(tables)
    if missing:
        raise SystemExit(f"no rows authored for {sorted(missing)}")
    for name, rows in tables.items():
        with open(os.path.join(OUT, name + ".json"), "w", encoding="utf-8", newline="\n") as f:
            f.write(render(name, rows))
    print(f"wrote {len(tables)} tables to {os.path.relpath(OUT, ROOT)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
