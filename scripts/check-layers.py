#!/usr/bin/env python3
"""Fails when a source file includes a header from a higher layer, or from
another folder of its own layer, as layers.txt orders the folders.

Usage: scripts/check-layers.py [SOURCE_ROOT]"""
import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^/"]+)/', re.MULTILINE)


def layers(root):
    """Each folder's layer number, counted from the bottom."""
    rank = {}
    lines = (root / "layers.txt").read_text(encoding="utf-8").splitlines()
    for number, line in enumerate(l for l in lines if re.match(r"^(libraries|window):", l)):
        for folder in line.split(":", 1)[1].split():
            rank[folder] = number
    return rank


def violations(root, rank):
    for folder, level in sorted(rank.items()):
        for source in sorted((root / folder).rglob("*")):
            if source.suffix not in (".cpp", ".h"):
                continue
            text = source.read_text(encoding="utf-8", errors="replace")
            for included in INCLUDE.findall(text):
                if included == folder or included not in rank:
                    continue
                if rank[included] >= level:
                    where = "a higher layer" if rank[included] > level else "a folder of its own layer"
                    yield f"{source.relative_to(root)} includes {included}/, {where}"


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parent.parent)
    rank = layers(root)
    missing = [f for f in rank if not (root / f).is_dir()]
    found = [f"layers.txt names {f}/, which is no folder" for f in missing]
    found += list(violations(root, rank))
    for line in found:
        print(line)
    if found:
        print(f"{len(found)} include(s) against layers.txt", file=sys.stderr)
        return 1
    print(f"Layers: {len(rank)} folders, every include goes down")
    return 0


if __name__ == "__main__":
    sys.exit(main())
