#!/usr/bin/env python3
"""Lists every asset name quoted in the game's design documents.

Usage: list_asset_names.py DOCUMENT...

Prints one line per distinct name, "kind<TAB>name", sorted by kind and name.
Kinds: picture (.png), sound (.mp3/.wav/.ogg), particle (.plist other than
the text table), font (.ttf/.otf), skeleton (a date-prefixed name with no
extension, which the toolkit loads as NAME.json and NAME.atlas). Names keep
their number placeholders (%d, %i) as written; assets/names.tsv gives the
numbers each placeholder takes.
"""
import re
import sys

QUOTED = re.compile(r'"([^"\n]+)"')
SKELETON = re.compile(r'^\d+_\d+(?:_\d+)?_VKT_[^./ ]+$')
TEXT_TABLE = "Language.plist"


def kind_of(name):
    lower = name.lower()
    if lower.endswith(".png"):
        return "picture"
    if lower.endswith((".mp3", ".wav", ".ogg")):
        return "sound"
    if lower.endswith(".plist"):
        return None if name == TEXT_TABLE else "particle"
    if lower.endswith((".ttf", ".otf", ".ttc")):
        return "font"
    if SKELETON.match(name):
        return "skeleton"
    return None


def asset_names(texts):
    found = set()
    for text in texts:
        for name in QUOTED.findall(text):
            # A bare extension (".png") or a format ("%s.json") names no file.
            stem = name.rsplit(".", 1)[0] if "." in name else name
            if not stem or stem.startswith("%s") or "/" in stem and not stem.startswith("fonts/"):
                continue
            kind = kind_of(name)
            if kind:
                found.add((kind, name))
    return sorted(found)


def main(argv):
    if len(argv) < 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    texts = []
    for path in argv[1:]:
        with open(path, encoding="utf-8") as f:
            texts.append(f.read())
    for kind, name in asset_names(texts):
        print(f"{kind}\t{name}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
