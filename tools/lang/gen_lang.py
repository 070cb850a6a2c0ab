#!/usr/bin/env python3
"""Writes the language table resources/Table/table/LangRescous.json and the list of language sprites
resources/lang-sprites.json from the texts held in this folder.

Text number n is row n - 1 of the table; the `index` column holds n. The committed JSON is what the game loads; this
script only keeps the texts as data. Same input, same bytes.
"""

import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from registry import LANGS, TEXTS  # noqa: E402
import texts_ui  # noqa: E402,F401
import texts_items  # noqa: E402,F401
import texts_tips  # noqa: E402,F401
import texts_more  # noqa: E402,F401

ROOT = os.path.abspath(os.path.join(HERE, "..", ".."))
TABLE_PATH = os.path.join(ROOT, "resources", "Table", "table", "LangRescous.json")
SPRITES_PATH = os.path.join(ROOT, "resources", "lang-sprites.json")

# Sprite folders "UI/lang/<code>/": every code the sprite lookup can name, with the text column whose language its
# pictures are drawn in. "es" devices get the English folder; "sp" is a folder the lookup names but no device reports.
SPRITE_CODES = {
    "en": "en", "vi": "vn", "am": "am", "id": "id", "th": "th", "bn": "bn", "ur": "ur", "it": "it", "tr": "tr",
    "af": "af", "sw": "sw", "my": "my", "fr": "fr", "zu": "zu", "de": "de", "ar": "ar", "pt": "pt", "fa": "fa",
    "hi": "hi", "jp": "jp", "sp": "es",
}
SPRITES = ["btn_skip", "img_shiwudh_logo", "title"]
# What each sprite says: the skip-level button, the gift view's logo (text 40) and the first-run title (text 32).
SKIP = dict(en="Skip", fr="Passer", it="Salta", es="Saltar", th="ข้าม", jp="スキップ", pt="Pular", id="Lewati",
            de="Überspringen", zu="Yeqa", ar="تخطٍّ", vn="Bỏ qua", bn="এড়িয়ে যান", am="ዝለል", my="ကျော်မည်",
            hi="छोड़ें", af="Slaan oor", ur="چھوڑیں", sw="Ruka", fa="رد کردن", tr="Geç")
RTL = ["ar", "fa", "ur"]
SHAPED = ["am", "ar", "bn", "fa", "hi", "my", "th", "ur"]


def rows():
    top = max(TEXTS)
    missing = [n for n in range(1, top + 1) if n not in TEXTS]
    if missing:
        raise SystemExit(f"text numbers without a text: {missing}")
    out = []
    for n in range(1, top + 1):
        des, texts = TEXTS[n]
        row = {"index": n, "des": des}
        row.update((code, texts[code]) for code in LANGS)
        out.append(row)
    return out


def render_table():
    lines = [json.dumps(r, ensure_ascii=False, separators=(", ", ": ")) for r in rows()]
    return '{"list": [\n' + ",\n".join(lines) + "\n]}\n"


def render_sprites():
    labels = {}
    for code, column in SPRITE_CODES.items():
        labels[code] = {"btn_skip": SKIP[column], "img_shiwudh_logo": TEXTS[40][1][column],
                        "title": TEXTS[32][1][column]}
    doc = {
        "codes": list(SPRITE_CODES),
        "sprites": SPRITES,
        "column": SPRITE_CODES,
        "labels": labels,
        "rtl": [c for c in SPRITE_CODES if SPRITE_CODES[c] in RTL],
        "shaped": [c for c in SPRITE_CODES if SPRITE_CODES[c] in SHAPED],
    }
    return json.dumps(doc, ensure_ascii=False, indent=1) + "\n"


def main():
    outputs = {TABLE_PATH: render_table(), SPRITES_PATH: render_sprites()}
    for path, text in outputs.items():
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8", newline="\n") as f:
            f.write(text)
        print(f"wrote {os.path.relpath(path, ROOT)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
