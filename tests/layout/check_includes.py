#!/usr/bin/env python3
"""Fails when a folder includes a folder above it.

Usage: check_includes.py ROOT
Prints one line per include that runs upward and exits 1 when there is one.
"""
import os
import re
import sys

# Each folder, and the folders it must not include (a folder's rule holds
# for its subfolders too).
RULES = [
    ("engine/services", ["engine/core", "engine/content", "engine/render"]),
    ("engine/core", ["engine/content", "engine/render"]),
    ("engine/content", ["engine/render"]),
    ("engine", ["game", "apps"]),
    ("game/platform", ["game/shell", "game/kitchen", "game/kitchen2", "game/screens", "game/app"]),
    ("game/shell", ["game/kitchen", "game/kitchen2", "game/screens", "game/app"]),
    ("game/kitchen", ["game/kitchen2", "game/screens", "game/app"]),
    ("game/kitchen2", ["game/screens", "game/app"]),
    ("game/screens", ["game/kitchen", "game/kitchen2", "game/app"]),
    ("game", ["apps"]),
    ("apps/hostlib", ["apps/sim", "apps/desktop"]),
    ("apps/sim", ["apps/desktop"]),
    ("apps/desktop", ["apps/sim"]),
]

SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def within(path, folder):
    return path == folder or path.startswith(folder + "/")


def forbidden_for(source):
    """(folder, a folder it must not include) for every rule over source."""
    return [(folder, b) for folder, below in RULES if within(source, folder) for b in below]


def include_targets(root, source, included):
    """Where an include may land, relative to root: beside the file, from the
    root, or from apps/ (the hosts' include folder). The places that exist
    win; with none, every reading counts."""
    readings = [os.path.join(os.path.dirname(source), included), included, os.path.join("apps", included)]
    readings = [os.path.normpath(r) for r in readings]
    existing = [r for r in readings if os.path.exists(os.path.join(root, r))]
    return existing or readings


def violations(root):
    found = []
    for top in ("engine", "game", "apps"):
        for folder, _, files in os.walk(os.path.join(root, top)):
            for name in sorted(files):
                if not name.endswith(SOURCE_SUFFIXES):
                    continue
                source = os.path.relpath(os.path.join(folder, name), root)
                banned = forbidden_for(source)
                if not banned:
                    continue
                with open(os.path.join(root, source), encoding="utf-8", errors="replace") as text:
                    for number, line in enumerate(text, 1):
                        match = INCLUDE.match(line)
                        if not match:
                            continue
                        for target in include_targets(root, source, match.group(1)):
                            broken = [(f, b) for f, b in banned if within(target, b)]
                            if broken:
                                folder, above = broken[0]
                                found.append(f"{source}:{number}: includes {target}; {folder} may not include {above}")
                                break
    return found


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    found = violations(sys.argv[1])
    for line in found:
        print(line)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
