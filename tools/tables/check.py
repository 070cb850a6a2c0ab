#!/usr/bin/env python3
"""Checks the shipped data tables and defaults against the rules of the tables and the scene-content counts.

Usage: python3 tools/tables/check.py   (exit 0 when every rule holds; one line per broken rule otherwise)
Only the standard library is used. The language table is checked when it is present.
"""

import json
import math
import os
import re
import sys

sys.dont_write_bytecode = True  # keep the source tree free of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from schema import KEY_USER_COLUMNS, LANG_COLUMNS, LANG_TABLE, TABLES, TIP_PLACEHOLDERS  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
TABLE_DIR = os.path.join(ROOT, "resources", "Table", "table")
DEFAULT_DIR = os.path.join(ROOT, "resources", "Default")
SCENE_HEADER = os.path.join(ROOT, "gameplay", "SceneContent.h")
RESGEN_ASSETS = os.path.join(ROOT, "tools", "resgen", "Assets.cpp")

errors = []


def fail(where, message):
    errors.append(f"{where}: {message}")


# ---------------------------------------------------------------- text forms (blanks removed first, "," separated)

def ints(text):
    parts = text.replace(" ", "").split(",")
    return [int(p) for p in parts]


def floats(text):
    return [float(p) for p in text.replace(" ", "").split(",")]


def int_range(text):
    values = ints(text)
    if len(values) == 1:
        return values[0], values[0]
    if len(values) == 2:
        return values[0], values[1]
    raise ValueError(f"not a range: {text!r}")


def ratio(text):
    parts = re.split("[;,]", text.replace(" ", ""))
    values = [float(p) for p in parts]
    if len(values) not in (1, 2):
        raise ValueError(f"not one number or a pair: {text!r}")
    return values[0], values[-1]


HTML_COLOR = re.compile(r"^#([0-9A-Fa-f]{6}|[0-9A-Fa-f]{8})$")


def is_color(text):
    return bool(HTML_COLOR.match(text))


# ---------------------------------------------------------------- scene-content counts

def scene_content():
    text = open(SCENE_HEADER, encoding="utf-8").read()
    counts = {m.group(1): int(m.group(2)) for m in re.finditer(r"inline constexpr int (k\w+) = (\d+);", text)}
    shapes = re.search(r"kBarrierGroupShapes = \{\{(.*?)\}\};", text, re.S)
    counts["shapes"] = [tuple(map(int, m)) for m in re.findall(r"\{(\d+), (\d+)\}", shapes.group(1))] if shapes else []
    materials = re.search(r"kDecorationMaterialCounts = \{([\d, ]+)\};", text)
    counts["materials"] = [int(v) for v in materials.group(1).split(",")] if materials else []
    need = ["kRingModelCount", "kBarrierGroupCount", "kBarrierFallbackGroup", "kLayerModelCount",
            "kDecorationVariantCount", "kCarouselBoxGroupCount", "kLauncherModelCount", "kSkinGameCount",
            "kSkinsPerGame", "kGiftCardCount"]
    for name in need:
        if name not in counts:
            fail("SceneContent.h", f"constant {name} missing")
    if len(counts["shapes"]) != counts.get("kBarrierGroupCount"):
        fail("SceneContent.h", "kBarrierGroupShapes needs one shape per barrier group")
    for g, (pieces, arc) in enumerate(counts["shapes"], start=1):
        if pieces < 1 or arc < 1 or pieces * arc >= 360:
            fail("SceneContent.h", f"barrier group {g} must leave a gap in the ring")
    if len(counts["materials"]) != counts.get("kDecorationVariantCount"):
        fail("SceneContent.h", "kDecorationMaterialCounts needs one count per decoration variant")
    if counts.get("kBarrierFallbackGroup") != counts.get("kBarrierGroupCount"):
        fail("SceneContent.h", "the fallback barrier group is the last group")
    return counts


# ---------------------------------------------------------------- loading with the schema's types

def check_types(name, rows, columns):
    for r, row in enumerate(rows):
        where = f"{name}[{r}]"
        if not isinstance(row, dict):
            fail(where, "a row is a JSON object")
            continue
        names = {c for c, _ in columns}
        for extra in sorted(set(row) - names):
            fail(where, f"member {extra!r} names no column")
        for column, kind in columns:
            if column not in row:
                fail(where, f"column {column} missing")
                continue
            value = row[column]
            if kind == "i" and (not isinstance(value, int) or isinstance(value, bool)):
                fail(where, f"{column} must be a JSON integer, got {value!r}")
            elif kind == "i" and not -2**31 <= value < 2**31:
                fail(where, f"{column} does not fit 32 bits")
            elif kind in ("f", "d") and not isinstance(value, float):
                fail(where, f"{column} must be a JSON number with a decimal point, got {value!r}")
            elif kind == "t" and not isinstance(value, str):
                fail(where, f"{column} must be a JSON string, got {value!r}")


def load_table(name, columns, path):
    try:
        with open(path, encoding="utf-8") as f:
            data = json.load(f)
    except (OSError, ValueError) as e:
        fail(name, f"cannot be read: {e}")
        return []
    if not isinstance(data, dict) or set(data) != {"list"} or not isinstance(data["list"], list):
        fail(name, 'must be {"list": [rows]}')
        return []
    check_types(name, data["list"], columns)
    return data["list"]


def guarded(where, check):
    """Runs one rule; a text that does not parse is reported instead of stopping the run."""
    try:
        check()
    except (ValueError, KeyError, TypeError, IndexError, ZeroDivisionError) as e:
        fail(where, f"unreadable value: {e}")


# ---------------------------------------------------------------- level tables

def check_templates(t, scene):
    rows = t["Template"]
    if not rows:
        fail("Template", "needs rows")
        return {}
    by_id = {}
    for r, row in enumerate(rows):
        where = f"Template[{r}] id {row['Template_ID']}"
        if row["Template_ID"] in by_id:
            fail(where, "Template_ID repeats")
        by_id[row["Template_ID"]] = row

        def rule(row=row, where=where):
            groups = ints(row["BarrierGroup_Prefab"])
            n = len(groups)
            if not 1 <= n <= scene["kRingModelCount"]:
                fail(where, f"{n} rings; the scene has {scene['kRingModelCount']} ring models")
            for g in groups:
                if not 0 <= g <= scene["kBarrierGroupCount"]:
                    fail(where, f"barrier group {g} does not exist (0 to {scene['kBarrierGroupCount']})")
            for column in ("Rotate_Speed", "Rotate_direct", "Move_Rule"):
                if len(ints(row[column])) != n:
                    fail(where, f"{column} needs one entry per ring")
            if any(not 10 <= s <= 90 for s in ints(row["Rotate_Speed"])):
                fail(where, "ring speeds stay within 10 to 90")
            if any(d not in (1, 2) for d in ints(row["Rotate_direct"])):
                fail(where, "directions are 1 or 2")
            if any(not 1 <= m <= 5 for m in ints(row["Move_Rule"])):
                fail(where, "move rules are 1 to 5")
            if row["LV_Type"] == 2 and n != 1:
                fail(where, "a carousel template has one ring")
            if row["LV_Type"] == 1 and not 0 <= row["Hardness"] <= 5:
                fail(where, "tower hardness is 0 to 5")
            if row["LV_Type"] not in (1, 2):
                fail(where, "LV_Type is 1 (tower) or 2 (carousel)")
        guarded(where, rule)
    tower = {row["Hardness"] for row in rows if row["LV_Type"] == 1}
    carousel = {row["Hardness"] for row in rows if row["LV_Type"] == 2}
    for h in range(6):
        if h not in tower:
            fail("Template", f"no tower template of hardness {h}")
    if tower & carousel:
        fail("Template", "tower and carousel templates share a hardness, so tower draws could pick a carousel ring")
    return by_id


def check_manual(t, templates):
    rows = t["ManualLevel"]
    if len(rows) < 50:
        fail("ManualLevel", f"{len(rows)} rows; at least 50 hand-made levels")
    towers = []
    for r, row in enumerate(rows):
        where = f"ManualLevel[{r}] level {r + 1}"
        if row["LV_ID"] != r + 1:
            fail(where, "LV_ID is the level number")
        if row["LV_Type"] == 2:
            if row["LV_Layer"] != 0:
                fail(where, "a carousel level has no tower layers")
            continue
        if row["LV_Type"] != 1:
            fail(where, "LV_Type is 1 (tower) or 2 (carousel)")

        def rule(row=row, where=where):
            lo, hi = int_range(row["TemplateID_Range"])
            if lo > hi:
                fail(where, "range lower end first")
            for tid in range(lo, hi + 1):
                tpl = templates.get(tid)
                if tpl is None or tpl["LV_Type"] != 1:
                    fail(where, f"template {tid} is not a tower template")
                elif tpl["Hardness"] != row["Hardness"]:
                    fail(where, f"template {tid} has hardness {tpl['Hardness']}, the level {row['Hardness']}")
        guarded(where, rule)
        if not 3 <= row["LV_Layer"] <= 200:
            fail(where, "tower layers 3 to 200")
        towers.append(row)
    if sum(1 for row in rows if row["LV_Type"] == 2) < 5:
        fail("ManualLevel", "carousel levels belong among the hand-made levels (at least 5)")
    for a, b in zip(towers, towers[1:]):
        if b["Hardness"] < a["Hardness"] or b["LV_Layer"] < a["LV_Layer"]:
            fail(f"ManualLevel level {b['LV_ID']}", "hardness and layers never fall from one tower level to the next")
    if towers and (towers[0]["Hardness"] != 0 or towers[-1]["Hardness"] != 5):
        fail("ManualLevel", "tower hardness runs from 0 to 5")


def check_mark(t, templates, scene):
    rows = t["MarkLevel"]
    if not rows:
        fail("MarkLevel", "row 0 is required")
        return

    def rule():
        lo, hi = int_range(rows[0]["MarkerCount_Range"])
        if not 1 <= lo <= hi <= scene["kCarouselBoxGroupCount"]:
            fail("MarkLevel[0]", f"box count {lo}..{hi} outside 1..{scene['kCarouselBoxGroupCount']}")
        lo, hi = int_range(rows[0]["Template_Range"])
        for tid in range(lo, hi + 1):
            if tid not in templates or templates[tid]["LV_Type"] != 2:
                fail("MarkLevel[0]", f"template {tid} is not a carousel template")
        if rows[0]["Marker_Score"] < 0:
            fail("MarkLevel[0]", "Marker_Score is not negative")
    guarded("MarkLevel[0]", rule)


def check_endless(t, templates):
    rows = t["EndlessLevel"]
    if not rows:
        fail("EndlessLevel", "needs rows")
    tower = {row["Hardness"] for row in templates.values() if row["LV_Type"] == 1}
    for r, row in enumerate(rows):
        where = f"EndlessLevel[{r}]"

        def rule(row=row, where=where):
            queue = ints(row["Hardness_queue"])
            for h in queue:
                if h not in tower:
                    fail(where, f"no tower template of hardness {h}")
            lo, hi = int_range(row["Layer_Range"])
            if lo < 3 or lo > hi:
                fail(where, "layer range starts at 3 or more, lower end first")
        guarded(where, rule)


def check_shooting(t):
    rows = t["ShootingDesign"]
    if not rows:
        fail("ShootingDesign", "row 0 is required")
        return
    row = rows[0]
    if row["Anger_increase"] <= 0 or row["Anger_consume"] <= 0 or row["Anger_decrease"] < 0:
        fail("ShootingDesign[0]", "the meter rises while firing and empties during fever")
    if not 0 <= row["Anger_remind"] <= 100:
        fail("ShootingDesign[0]", "Anger_remind is on the 0..100 meter")

    def rule():
        lo, hi = int_range(row["Barrier_HP"])
        if not 1 <= lo <= hi:
            fail("ShootingDesign[0]", "barrier hit points are a range from 1 up")
    guarded("ShootingDesign[0]", rule)


def check_looks(t, scene):
    if not t["GameplaySkin"]:
        fail("GameplaySkin", "needs rows")
    for r, row in enumerate(t["GameplaySkin"]):
        where = f"GameplaySkin[{r}]"
        if not 1 <= row["Tower_Prefab"] <= scene["kLayerModelCount"]:
            fail(where, f"Tower_Prefab outside 1..{scene['kLayerModelCount']}")
        for c in ("Jewel_Color", "Barrier_Color"):
            if not is_color(row[c]):
                fail(where, f"{c} is not a colour")
        guarded(where, lambda row=row, where=where: (
            fail(where, "Tower_radius factors are positive") if any(v <= 0 for v in floats(row["Tower_radius"]))
            else None))
    if not t["SceneColorConfig"]:
        fail("SceneColorConfig", "needs rows")
    for r, row in enumerate(t["SceneColorConfig"]):
        for c in ("Color1", "Color2", "FogEffectColor", "WaterEffectColor", "TowerColor"):
            if not is_color(row[c]):
                fail(f"SceneColorConfig[{r}]", f"{c} is not a colour")
    rows = t["AppearanceControl"]
    if not rows:
        fail("AppearanceControl", "needs rows")
    used = set()
    for r, row in enumerate(rows):
        where = f"AppearanceControl[{r}]"
        variant = row["Scene_Prefab"]
        if not 1 <= variant <= scene["kDecorationVariantCount"]:
            fail(where, f"Scene_Prefab outside 1..{scene['kDecorationVariantCount']}")
            continue
        used.add(variant)
        colours = re.split("[|/]", row["Prefab_color"])
        if len(colours) < scene["materials"][variant - 1]:
            fail(where, f"Prefab_color needs {scene['materials'][variant - 1]} colours for variant {variant}")
        top = row["Tower_TopColor"].split("|")
        if len(top) != 2:
            fail(where, "Tower_TopColor holds two colours")
        for c in colours + top + [row[k] for k in ("Color1", "Color2", "FogEffectColor", "WaterEffectColor",
                                                   "Tower_BottomColor", "Foundation_Color", "Pillar_Color",
                                                   "Rail_color")]:
            if not is_color(c):
                fail(where, f"{c!r} is not a colour")
        for c in ("Water_Diaphaneity", "Rail_Diaphaneity"):
            if not 0 <= row[c] <= 255:
                fail(where, f"{c} is 0 to 255")
    if rows and used != set(range(1, scene["kDecorationVariantCount"] + 1)):
        fail("AppearanceControl", "every decoration variant is shown by some row")


# ---------------------------------------------------------------- reward and economy tables

def check_curve(t):
    rows = t["CurveControl"]
    if not rows:
        fail("CurveControl", "needs bands")
        return
    expect = 0.0
    for r, row in enumerate(rows):
        where = f"CurveControl[{r}]"
        if not math.isclose(row["Target_rate_min"], expect):
            fail(where, f"band starts at {row['Target_rate_min']}, the previous ended at {expect}")
        if row["Target_rate_max"] <= row["Target_rate_min"]:
            fail(where, "band is empty")
        if not 0 <= row["Augment_factor_min"] <= row["Augment_factor_max"]:
            fail(where, "factor range lower end first, not negative")
        if row["Extra_decimal_place"] < 0 or row["Robux_minimum"] < 0 or row["Cash_minimum"] < 0:
            fail(where, "decimals and minimums are not negative")
        expect = row["Target_rate_max"]
    if expect <= 1.0:
        fail("CurveControl", "the last band reaches past 1 so that a full target still falls in a band")


def check_produce(t):
    rows = t["ProduceSceneControl"]
    if len(rows) < 8:
        fail("ProduceSceneControl", "rows 0 to 7 are read")
        return
    for r, row in enumerate(rows):
        where = f"ProduceSceneControl[{r}]"
        if not 0.0 <= row["Occur_rate"] <= 100.0:
            fail(where, "Occur_rate is a percentage")
        if row["Occur_frequency"] < -1:
            fail(where, "Occur_frequency is -1, 0 or a level step")

        def rule(row=row, where=where):
            lo, hi = ratio(row["produce_ratio"])
            if not 0 < lo <= hi:
                fail(where, "produce_ratio is a positive number or range, lower end first")
        guarded(where, rule)
    for r in (0, 1, 2, 4, 7):
        if rows[r]["produce_scen_enable"] == 0 or rows[r]["Occur_frequency"] == 0:
            fail(f"ProduceSceneControl[{r}]", "this reward scene is switched on")
    for r in (3, 6):
        if rows[r]["produce_scen_enable"] != 0:
            fail(f"ProduceSceneControl[{r}]", "no scene reads this row; it stays off")
    if rows[1]["produce_scen_enable"] != 1 or not 2 <= rows[1]["Occur_frequency"] <= 5:
        fail("ProduceSceneControl[1]", "the chest row is enabled with 1 and a level step of 2 to 5")
    if rows[0]["success_account"] not in (1, 2) or rows[1]["success_account"] not in (1, 2):
        fail("ProduceSceneControl", "the level-end and chest rows choose a popup (1 or 2)")


def check_slot(t):
    rows = t["LevelSlot"]
    if not rows:
        fail("LevelSlot", "needs rows")
    for column in ("Reward_value_cash", "Reward_value_robux"):
        expect = 0.0
        for r, row in enumerate(rows):
            where = f"LevelSlot[{r}] {column}"

            def rule(row=row, where=where):
                nonlocal expect
                values = [float(v) for v in re.split("[;,]", row[column])]
                lo, hi = values[-2], values[-1]
                if not math.isclose(lo, expect) or hi <= lo:
                    fail(where, f"ranges follow each other from 0 without gaps ({lo}..{hi} after {expect})")
                expect = hi
            guarded(where, rule)
    for r, row in enumerate(rows):
        where = f"LevelSlot[{r}]"

        def rule(row=row, where=where):
            multiples = [float(v) for v in re.split("[;,]", row["Multiple_list"])]
            weights = [int(v) for v in re.split("[;,]", row["Mul_weight_list"])]
            if len(multiples) != len(weights):
                fail(where, "one weight per multiple")
            if any(w <= 0 for w in weights) or sum(weights) != 100:
                fail(where, "weights are positive percentages summing to 100")
            if any(not 1 <= m < 10 for m in multiples):
                fail(where, "multiples are 1 to below 10, each with its own reel symbol")
        guarded(where, rule)


def check_targets(t):
    cash = t["CashTarget"]
    if len(cash) < 5:
        fail("CashTarget", "rows 0 to 4 are read")
    ids = [row["id"] for row in cash]
    if ids != sorted(set(ids)):
        fail("CashTarget", "ids are unique and ascending in row order")
    last = 0
    for r, row in enumerate(cash):
        where = f"CashTarget[{r}]"
        if row["resType"] not in ("Cash", "Coin"):
            fail(where, 'resType is "Cash" or "Coin"')
        if row["withdrawUSD"] <= 0 or row["totalAmount"] <= 0:
            fail(where, "amounts are positive")
        if row["resType"] == "Cash":
            if row["withdrawUSD"] != row["totalAmount"]:
                fail(where, "a cash target redeems the amount it shows")
            if row["withdrawUSD"] <= last:
                fail(where, "cash targets rise with the id")
            last = row["withdrawUSD"]
    robux = t["RobuxTarget"]
    if len(robux) < 5:
        fail("RobuxTarget", "rows 0 to 4 are read")
    ids = [row["id"] for row in robux]
    if ids != sorted(set(ids)):
        fail("RobuxTarget", "ids are unique and ascending in row order")
    last = 0
    seen_level = False
    for r, row in enumerate(robux):
        where = f"RobuxTarget[{r}]"
        if row["resType"] not in ("Diamond", "Level"):
            fail(where, 'resType is "Diamond" or "Level"')
        if row["withdrawUSD"] <= 0 or row["totalAmount"] <= 0:
            fail(where, "amounts are positive")
        if row["hot"] not in ("TRUE", "FALSE"):
            fail(where, 'hot is "TRUE" or "FALSE"')
        if row["resType"] == "Level":
            seen_level = True
        elif seen_level:
            fail(where, "level targets come after every balance target")
        else:
            if row["withdrawUSD"] != row["totalAmount"]:
                fail(where, "a balance target redeems the amount it shows")
            if row["withdrawUSD"] <= last:
                fail(where, "balance targets rise with the id")
            last = row["withdrawUSD"]
    if any(row["resType"] != "Diamond" for row in robux[:5]):
        fail("RobuxTarget", "rows 0 to 4 are balance targets")


def check_reminders(t, icons):
    rows = t["ReminderSet"]
    if len(rows) != 22:
        fail("ReminderSet", f"{len(rows)} rows; exactly 22, tips 0 to 21")
    seen = set()
    token = re.compile(r"\\[A-Za-z_]+%?")
    for r, row in enumerate(rows):
        where = f"ReminderSet[{r}]"
        text = row["Tip_English"]
        if not text.strip():
            fail(where, "Tip_English is not empty")
        for m in token.finditer(text):
            name = m.group(0)
            if name == "\\player_ad":
                if text[m.end():m.end() + 1] != " ":
                    fail(where, "\\player_ad is followed by a blank")
                name += " "
            if name not in TIP_PLACEHOLDERS:
                fail(where, f"unknown placeholder {m.group(0)!r}")
            seen.add(name)
        if row["tip_type"] == 1:
            for c in ("tip_icon_robux", "tip_icon_cash"):
                if row[c] not in icons:
                    fail(where, f"{c} {row[c]!r} is no generated picture")
        if row["tip_type"] not in (0, 1, 2, 3):
            fail(where, "tip_type is 0 to 3")
    for p in TIP_PLACEHOLDERS:
        if p not in seen:
            fail("ReminderSet", f"no tip uses the placeholder {p!r}")
    if len(rows) == 22:
        balance = [rows[i]["Tip_value"] for i in range(4, 11)]
        if balance != sorted(balance) or not 0 < balance[0] or balance[-1] > 1:
            fail("ReminderSet", "balance reminders 4 to 10 rise within 0..1")
        if any(rows[i]["tip_type"] == 0 for i in range(4, 20)):
            fail("ReminderSet", "pushed tips 4 to 19 show something")
        if (rows[20]["tip_type"], rows[20]["Tip_timing"]) != (3, 12):
            fail("ReminderSet[20]", "the redeem-shop broadcast is type 3, timing 12")
        if (rows[21]["tip_type"], rows[21]["Tip_timing"]) != (3, 13):
            fail("ReminderSet[21]", "the gift-view broadcast is type 3, timing 13")


def check_chests(t):
    rows = t["ScoreChestRewardConfig"]
    if not rows:
        fail("ScoreChestRewardConfig", "needs rows")
    last = 0
    for r, row in enumerate(rows):
        where = f"ScoreChestRewardConfig[{r}]"
        if row["Score"] <= last:
            fail(where, "scores rise from above 0")
        last = row["Score"]
        if row["CoinReward"] < 0 or row["CashReward"] < 0 or row["DiamondReward"] < 0:
            fail(where, "rewards are not negative")


def check_fragments(t):
    rows = t["GiftFragmentRescouse"]
    if len(rows) != 10:
        fail("GiftFragmentRescouse", f"{len(rows)} rows; exactly ten")
    for r, row in enumerate(rows):
        where = f"GiftFragmentRescouse[{r}]"
        if row["Id"] != r + 1:
            fail(where, "Ids run 1 to 10 in row order")
        if row["WeightsOfPuzzleBubble"] <= 0 or row["WeightsOfLuckySpin"] <= 0:
            fail(where, "both weights are positive")
        if row["NeedCount"] < 3:
            fail(where, "NeedCount leaves room for the near-completion rule (3 or more)")
        if not row["Name"].strip():
            fail(where, "Name is not empty")
    if len(rows) == 10 and rows[9]["NeedCount"] != 10:
        fail("GiftFragmentRescouse[9]", "the coin gift trades ten pieces")


def check_skins(t, scene):
    rows = t["TabelSkin"]
    if not rows or len(rows) > 30:
        fail("TabelSkin", f"{len(rows)} rows; 1 to 30 (skin texts 106 to 165)")
    types = []
    for r, row in enumerate(rows):
        where = f"TabelSkin[{r}]"
        if row["id"] != r + 1:
            fail(where, "ids are the row number")
        if row["Level"] not in ("A", "B", "C", "S"):
            fail(where, "Level is A, B, C or S")
        if row["totalAmount"] < 12:
            fail(where, "totalAmount is 12 or more, so a first draw of ten still leaves the skin drawable")
        if row["CD"] < 0:
            fail(where, "CD is not negative")
        types.append(row["type"])
    if types != sorted(types):
        fail("TabelSkin", "rows are grouped by type in ascending order")
    if sorted(set(types)) != list(range(1, scene["kSkinGameCount"] + 1)):
        fail("TabelSkin", f"types run 1 to {scene['kSkinGameCount']} without a gap")
    for ty in set(types):
        if types.count(ty) > scene["kSkinsPerGame"]:
            fail("TabelSkin", f"type {ty} has more skins than pictures ({scene['kSkinsPerGame']})")


def check_launchers(t, scene):
    rows = t["LauncherRescouse"]
    if not rows or len(rows) > 14:
        fail("LauncherRescouse", f"{len(rows)} rows; 1 to 14 (names are texts 188 to 201)")
    if len(rows) != scene["kLauncherModelCount"]:
        fail("LauncherRescouse", f"one row per launcher model ({scene['kLauncherModelCount']})")
    ids = set()
    for r, row in enumerate(rows):
        where = f"LauncherRescouse[{r}]"
        if row["GroupId"] in ids:
            fail(where, "GroupId repeats")
        ids.add(row["GroupId"])
        if row["modelIndex"] != r or row["Image"] != str(r + 1):
            fail(where, 'row i uses model i and the picture "Shop/" + (i + 1)')
        if row["use"] < 1:
            fail(where, "every launcher is listed (use 1)")
        if row["unlockType"] not in (0, 1, 2):
            fail(where, "unlockType is 0 coins, 1 videos or 2 game currency")
        if r > 0 and row["unlockCount"] <= 0:
            fail(where, "a price is positive (0 counts as a shortfall)")


# ---------------------------------------------------------------- language table (authored apart)

def check_language(t, reminders):
    rows = t.get(LANG_TABLE)
    if rows is None:
        return
    if len(rows) < 210:
        fail(LANG_TABLE, f"{len(rows)} rows; texts up to 210 are used")
    for r, row in enumerate(rows):
        for code, _ in LANG_COLUMNS[2:]:
            if isinstance(row.get(code), str) and not row[code].strip():
                fail(f"{LANG_TABLE}[{r}]", f"{code} is empty")
    # Text n + 166 is the localised form of tip n (the row's position): it keeps the tip's placeholders.
    token = re.compile(r"\\[A-Za-z_]+%?")
    for number, tip in enumerate(reminders):
        r = number + 165
        if r >= len(rows):
            continue
        want = sorted(token.findall(tip["Tip_English"]))
        for code, _ in LANG_COLUMNS[2:]:
            if isinstance(rows[r].get(code), str) and sorted(token.findall(rows[r][code])) != want:
                fail(f"{LANG_TABLE}[{r}] {code}", f"keeps the placeholders of tip {number}")


# ---------------------------------------------------------------- defaults

def check_defaults():
    where = "Default/default_strategy"
    try:
        strategy = json.load(open(os.path.join(DEFAULT_DIR, "default_strategy.json"), encoding="utf-8"))
    except (OSError, ValueError) as e:
        fail(where, f"cannot be read: {e}")
        strategy = {}
    app = {
        "user_type_switch": "1", "redeem_success": "0", "chest_gold": "500,50,1000,30,2000,20",
        "chest_cash": "0.01,0.03,0.5", "chest_robux": "0.01,0.03,50", "level_chest": "2,2,3,4,5",
        "output_multiple": "1", "barrier_speed_multiple": "1",
    }
    for key, item in strategy.items():
        if not re.fullmatch(r"service_\d+", key):
            fail(where, f"member {key!r} is not service_<id>")
            continue
        if not isinstance(item.get("group_id"), int) or not isinstance(item.get("plan_id"), int):
            fail(where, f"{key} has integer group_id and plan_id")
        if not isinstance(item.get("configs"), list) or not item["configs"]:
            fail(where, f"{key} has configs")
    if "service_125" in strategy:
        fail(where, "no ad-scene strategy, so every ad request is answered at once")
    configs = strategy.get("service_124", {}).get("configs", [])
    if len(configs) != 1:
        fail(where, "one app-strategy record")
    else:
        for key, value in app.items():
            if configs[0].get(key) != value:
                fail(where, f"{key} is {value!r}")
        if "user_type" in configs[0]:
            fail(where, "the app record applies to every user type")
    upload = strategy.get("service_132", {}).get("configs", [{}])
    if upload and upload[0].get("data_upload", "1") != "1":
        fail(where, "data upload stays on")
    try:
        priority = json.load(open(os.path.join(DEFAULT_DIR, "default_priority.json"), encoding="utf-8"))
        if priority != {}:
            fail("Default/default_priority", "ships empty")
    except (OSError, ValueError) as e:
        fail("Default/default_priority", f"cannot be read: {e}")
    rows = load_table("Default/key_user", KEY_USER_COLUMNS, os.path.join(DEFAULT_DIR, "key_user.json"))
    if not any(row.get("user_channel") == "Organic" for row in rows):
        fail("Default/key_user", 'has a row for the "Organic" channel')


def main():
    scene = scene_content()
    if errors:
        print("\n".join(errors))
        return 1
    tables = {name: load_table(name, columns, os.path.join(TABLE_DIR, name + ".json"))
              for name, columns in TABLES.items()}
    lang_path = os.path.join(TABLE_DIR, LANG_TABLE + ".json")
    if os.path.exists(lang_path):
        tables[LANG_TABLE] = load_table(LANG_TABLE, LANG_COLUMNS, lang_path)
    icons = set(re.findall(r'"([^"]*)"', open(RESGEN_ASSETS, encoding="utf-8").read())) \
        if os.path.exists(RESGEN_ASSETS) else set()
    if not errors:
        templates = check_templates(tables, scene)
        check_manual(tables, templates)
        check_mark(tables, templates, scene)
        check_endless(tables, templates)
        check_shooting(tables)
        check_looks(tables, scene)
        check_curve(tables)
        check_produce(tables)
        check_slot(tables)
        check_targets(tables)
        check_reminders(tables, icons)
        check_chests(tables)
        check_fragments(tables)
        check_skins(tables, scene)
        check_launchers(tables, scene)
        check_language(tables, tables["ReminderSet"])
    check_defaults()
    if errors:
        print("\n".join(errors))
        print(f"{len(errors)} rule(s) broken")
        return 1
    print(f"tables ok: {len(tables)} tables, defaults and scene counts hold")
    return 0


if __name__ == "__main__":
    sys.exit(main())
