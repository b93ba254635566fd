#!/usr/bin/env python3
"""Writes every localized text resource of the game under resources/.

Run from anywhere: python3 localization/texts/make_texts.py
Each family is a table: entry index -> the texts in the settings order of the languages
(or an alias "@FAMILY:INDEX" to reuse another entry's texts). Entries no screen shows get a
short filler. The files are written in the format the loaders read: the root element first,
one element per entry, nothing else under the root.
"""
import os
import sys

LANGS = ["Engleski", "Francuski", "Spanski", "Ruski", "Nemacki", "Portugalski", "Arapski",
         "Holandski", "Srpski", "Hrvatski", "Malezijski", "Turski", "Italijanski",
         "Indonezanski", "Vietnamski", "Grcki", "Danski", "Tajlandski", "Poljski"]
CONSENT_CODES = ["en", "ar", "ja", "ko", "sr", "zh", "da", "de", "es", "fr", "pt", "it", "ru",
                 "tr", "vi", "nb", "sv", "nl", "th", "el", "pl", "ms", "id", "hr"]
FILLER = "-"

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from text_tables import INTERFACE, BASE, MINI2, MINIGAMES, PREVOD, SCALED, CONSENT  # noqa: E402

FAMILIES = {"I": INTERFACE, "B": BASE, "M": MINI2, "G": MINIGAMES, "P": PREVOD, "S": SCALED}


def row(family, index, width):
    table = FAMILIES[family] if isinstance(family, str) else family
    value = table.get(index)
    if value is None:
        return [FILLER] * width
    if value.startswith("@"):
        fam, idx = value[1:].split(":")
        return row(fam, int(idx), width)
    cells = value.split("|")
    if len(cells) != width:
        raise SystemExit(f"entry {index}: {len(cells)} texts, expected {width}: {value[:40]}")
    cells = [c.replace("\\n", "\n") for c in cells]
    if width in (len(LANGS), len(CONSENT_CODES)):
        # Arabic is written without the optional vowel marks: the shaped text draws them apart.
        ar = LANGS.index("Arapski") if width == len(LANGS) else CONSENT_CODES.index("ar")
        cells[ar] = "".join(ch for ch in cells[ar] if not "\u064b" <= ch <= "\u0652")
    return cells


def esc(text):
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


def write(path, texts, scales=None):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    lines = ["<Tekstovi>"]
    for i, t in enumerate(texts):
        if scales is not None:
            lines.append(f'  <t s="{scales[i]}">{esc(t)}</t>')
        else:
            lines.append(f"  <t>{esc(t)}</t>")
    lines.append("</Tekstovi>")
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources")
    root = os.path.normpath(root)
    n = len(LANGS)
    layout = [("I", 112, "Lokalizacija/{}Interfejs"), ("B", 123, "Lokalizacija/{}"),
              ("M", 12, "Mini2Lokalizacija/{}Mini2"), ("G", 38, "MiniGames/{}Interfejs"),
              ("P", 5, "Lokalizacija2/{}Prevod"), ("S", 112, "Lokalizacija/Interfejs/{}")]
    for fam, count, pattern in layout:
        rows = [row(fam, i, n) for i in range(count)]
        for li, lang in enumerate(LANGS):
            texts = [r[li] for r in rows]
            scales = None
            if fam == "S":
                # Longer scripts shrink a little in the list-driven texts.
                small = lang in ("Ruski", "Grcki", "Tajlandski", "Vietnamski")
                scales = ["0.9" if small else "1" for _ in range(count)]
            write(os.path.join(root, pattern.format(lang) + ".xml"), texts, scales)
    rows = [row(CONSENT, i, len(CONSENT_CODES)) for i in range(len(CONSENT))]
    for ci, code in enumerate(CONSENT_CODES):
        write(os.path.join(root, "GdprLocalizations", code + ".xml"), [r[ci] for r in rows])


if __name__ == "__main__":
    main()
