#!/usr/bin/env python3
"""Checks the shipped language table and the language sprite list.

Rules: the rows hold text numbers 1 to N in order (row n - 1 has `index` n) and N covers every text the game shows;
every row has `index`, `des` and the 21 language columns in record order; every language text is non-empty, differs
from English wherever English has letters (apart from the allow-list below) and keeps every placeholder of the
English text, no more and no fewer; the English texts promise no payment; the names and tips match the tables they
translate; the committed files are what gen_lang.py writes. Exit status 1 on any failure. Standard library only.
"""

import collections
import json
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.abspath(os.path.join(HERE, "..", ".."))
TABLE_DIR = os.path.join(ROOT, "resources", "Table", "table")
TABLE_PATH = os.path.join(TABLE_DIR, "LangRescous.json")
SPRITES_PATH = os.path.join(ROOT, "resources", "lang-sprites.json")

LANGS = ["en", "fr", "it", "es", "th", "jp", "pt", "id", "de", "zu", "ar", "vn", "bn", "am", "my", "hi", "af",
         "ur", "sw", "fa", "tr"]
COLUMNS = ["index", "des"] + LANGS

# The highest text number any screen asks for.
HIGHEST_TEXT = 210

# (text number, column) pairs that may equal English: the German loan word on the level counter.
SAME_AS_ENGLISH = {(2, "de")}

# Placeholders that the tip display fills in. "\player_ad " is matched with its trailing blank; the generic patterns
# catch any other backslash word or {0}-style format item.
TIP_PLACEHOLDERS = ["\\money_redeem", "\\lackmoney_redeem", "\\target_complete%", "\\target_uncomplete%",
                    "\\level_complete", "\\level_lack", "\\admoney_redeem", "\\money_get", "\\ranking", "\\player_ad ",
                    "\\payment_ad", "\\real_prize"]
GENERIC = re.compile(r"\\[A-Za-z_]+%?|\{\d+(?::[^}]*)?\}")

# Orders stay on the device: English texts must not promise money moving anywhere.
PAYMENT_WORDS = re.compile(r"withdraw|cash ?out|pay ?out|get paid|paid|bank|transfer|wallet|deposit", re.I)

# Sprite folders the sprite lookup names, and the pictures each folder holds.
SPRITE_CODES = ["en", "vi", "am", "id", "th", "bn", "ur", "it", "tr", "af", "sw", "my", "fr", "zu", "de", "ar",
                "pt", "fa", "hi", "jp", "sp"]
SPRITES = ["btn_skip", "img_shiwudh_logo", "title"]

failures = []


def fail(where, message):
    failures.append(f"{where}: {message}")


def placeholders(text):
    """Multiset of the placeholders in a text."""
    found = collections.Counter()
    for p in TIP_PLACEHOLDERS:
        found[p] = text.count(p)
    for token in GENERIC.findall(text):
        if token not in TIP_PLACEHOLDERS and token + " " not in TIP_PLACEHOLDERS:
            found[token] += 1
    # "\player_ad" without its blank is a broken placeholder: the display would leave it in the text.
    found["\\player_ad (no blank)"] = text.count("\\player_ad") - text.count("\\player_ad ")
    return +found


def load(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def check_rows(rows):
    if len(rows) < HIGHEST_TEXT:
        fail("LangRescous", f"{len(rows)} rows; texts up to {HIGHEST_TEXT} are shown")
    for r, row in enumerate(rows):
        where = f"text {r + 1}"
        if not isinstance(row, dict):
            fail(where, "row is not an object")
            continue
        if list(row) != COLUMNS:
            fail(where, f"columns {list(row)} are not {COLUMNS}")
        if row.get("index") != r + 1 or isinstance(row.get("index"), bool):
            fail(where, f"index is {row.get('index')!r}, the text number is {r + 1}")
        if not isinstance(row.get("des"), str) or not row["des"].strip():
            fail(where, "des is empty")
        en = row.get("en")
        if not isinstance(en, str) or not en.strip():
            fail(where, "en is empty")
            continue
        if PAYMENT_WORDS.search(en):
            fail(where, f"English promises a payment: {en!r}")
        want = placeholders(en)
        for code in LANGS[1:]:
            text = row.get(code)
            if not isinstance(text, str) or not text.strip():
                fail(f"{where} {code}", "is empty")
                continue
            if re.search(r"[A-Za-z]", en) and text == en and (r + 1, code) not in SAME_AS_ENGLISH:
                fail(f"{where} {code}", f"is the English text {en!r}")
            got = placeholders(text)
            if got != want:
                fail(f"{where} {code}", f"placeholders {dict(got)} differ from English {dict(want)}")


def check_against_tables(rows):
    """The names and tips in the language table translate what the other tables say in English."""
    def en(n):
        return rows[n - 1]["en"] if 0 < n <= len(rows) else None

    def table(name):
        path = os.path.join(TABLE_DIR, name + ".json")
        if not os.path.exists(path):
            return None
        try:
            return load(path).get("list") or []
        except (OSError, ValueError) as e:
            fail(name, f"cannot be read: {e}")
            return None

    tips = table("ReminderSet")
    if tips is not None:
        for number, tip in enumerate(tips):  # a row's position is its tip number
            n = number + 166
            if en(n) != tip["Tip_English"]:
                fail(f"text {n}", f"English {en(n)!r} is not tip {number}'s {tip['Tip_English']!r}")
    gifts = table("GiftFragmentRescouse")
    if gifts is not None:
        for gift in gifts:
            n = gift["Id"] + 95
            if en(n) != gift["Name"]:
                fail(f"text {n}", f"English {en(n)!r} is not gift {gift['Id']}'s name {gift['Name']!r}")
    skins = table("TabelSkin")
    if skins is not None:
        if len(skins) > 30:
            fail("TabelSkin", f"{len(skins)} skins; texts 106 to 165 name and introduce 30")
        for r, skin in enumerate(skins[:30]):
            if en(106 + r) != skin["title"]:
                fail(f"text {106 + r}", f"English {en(106 + r)!r} is not skin row {r}'s title {skin['title']!r}")
    launchers = table("LauncherRescouse")
    if launchers is not None:
        if len(launchers) > 14:
            fail("LauncherRescouse", f"{len(launchers)} launchers; texts 188 to 201 name 14")
        for i, launcher in enumerate(launchers[:14]):
            if en(188 + i) != launcher["desc"]:
                fail(f"text {188 + i}", f"English {en(188 + i)!r} is not launcher {i}'s {launcher['desc']!r}")


def check_sprites(doc):
    if doc.get("codes") != SPRITE_CODES:
        fail("lang-sprites", f"codes {doc.get('codes')} are not {SPRITE_CODES}")
    if doc.get("sprites") != SPRITES:
        fail("lang-sprites", f"sprites {doc.get('sprites')} are not {SPRITES}")
    labels = doc.get("labels", {})
    for code in SPRITE_CODES:
        for sprite in SPRITES:
            if not str(labels.get(code, {}).get(sprite, "")).strip():
                fail(f"lang-sprites {code}", f"no label for {sprite}")
        if code != "en" and labels.get(code) == labels.get("en"):
            fail(f"lang-sprites {code}", "labels are the English ones")


def check_fresh():
    sys.path.insert(0, HERE)
    import gen_lang
    for path, text in ((TABLE_PATH, gen_lang.render_table()), (SPRITES_PATH, gen_lang.render_sprites())):
        with open(path, encoding="utf-8") as f:
            if f.read() != text:
                fail(os.path.relpath(path, ROOT), "differs from what gen_lang.py writes; run it")


def main():
    try:
        rows = load(TABLE_PATH)["list"]
    except (OSError, ValueError, KeyError, TypeError) as e:
        print(f"LangRescous cannot be read: {e}")
        return 1
    check_rows(rows)
    check_against_tables(rows)
    try:
        check_sprites(load(SPRITES_PATH))
    except (OSError, ValueError) as e:
        fail("lang-sprites", f"cannot be read: {e}")
    check_fresh()
    for line in failures:
        print(line)
    print(f"{len(rows)} texts in {len(LANGS)} languages: {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
