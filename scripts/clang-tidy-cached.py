#!/usr/bin/env python3
"""Runs clang-tidy over the sources of a compile_commands.json that match a
pattern, one per core, skipping each file whose translation unit
(its preprocessed text, the flags, .clang-tidy and clang-tidy's version) has
already passed once: a later run, in this clone or a fresh one, checks only
what changed. Any warning fails the run.

Usage: clang-tidy-cached.py BUILD-DIR SOURCE-ROOT PATTERN HEADER-PATTERN
(HEADER-PATTERN: the headers whose findings count, as --header-filter)
"""
import hashlib
import json
import os
import re
import shlex
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor


def passed_dir():
    checks = os.environ.get("PROJECT1_CHECKS_CACHE") or os.path.join(
        os.environ.get("XDG_CACHE_HOME") or os.path.expanduser("~/.cache"), "project1-checks")
    path = os.path.join(checks, "clang-tidy-passed")
    os.makedirs(path, exist_ok=True)
    return path


def without_precompiled_header(entry):
    """The entry as clang reads it: GCC's precompiled header is not clang's,
    so the headers it stands for are left to each source's own includes."""
    args = [arg for arg in shlex.split(entry["command"]) if arg != "-Winvalid-pch"]
    for at in range(len(args) - 1, 0, -1):
        if args[at - 1] == "-include" and args[at].endswith("cmake_pch.hxx"):
            del args[at - 1:at + 1]
    return dict(entry, command=shlex.join(args))


def unit_key(entry, root, salt):
    """What clang-tidy sees of one file, with the clone's path taken out."""
    args = shlex.split(entry["command"])
    out = args.index("-o")
    args = args[:out] + args[out + 2:]
    args[args.index("-c")] = "-E"
    text = subprocess.run(args, cwd=entry["directory"], check=True, capture_output=True).stdout
    digest = hashlib.sha256(salt)
    digest.update(" ".join(args).replace(root, "<root>").encode())
    digest.update(text.replace(root.encode(), b"<root>"))
    return digest.hexdigest()


def main():
    build, root, pattern = sys.argv[1], os.path.realpath(sys.argv[2]), re.compile(sys.argv[3])
    header_filter = "--header-filter=" + sys.argv[4]
    with open(os.path.join(build, "compile_commands.json")) as f:
        entries = [without_precompiled_header(e) for e in json.load(f) if pattern.search(e["file"])]
    # clang-tidy reads the commands from a database of its own.
    database = os.path.join(build, "clang-tidy")
    os.makedirs(database, exist_ok=True)
    with open(os.path.join(database, "compile_commands.json"), "w") as f:
        json.dump(entries, f)
    version = subprocess.run(["clang-tidy", "--version"], check=True, capture_output=True).stdout
    with open(os.path.join(root, ".clang-tidy"), "rb") as f:
        salt = version + f.read() + header_filter.replace(root, "<root>").encode()
    passed = passed_dir()

    def check(entry):
        key = unit_key(entry, root, salt)
        mark = os.path.join(passed, key)
        if os.path.exists(mark):
            return entry["file"], None
        run = subprocess.run(["clang-tidy", "-p", database, "--quiet", header_filter, entry["file"]],
                             capture_output=True, text=True)
        findings = run.stdout if (run.returncode != 0 or "warning:" in run.stdout
                                  or "error:" in run.stdout) else None
        if findings is None:
            open(mark, "w").close()
        return entry["file"], findings

    with ThreadPoolExecutor(max_workers=os.cpu_count() or 1) as pool:
        results = list(pool.map(check, entries))
    failed = [(name, text) for name, text in results if text is not None]
    for name, text in failed:
        print(text)
    print(f"clang-tidy: {len(entries)} files, {len(failed)} with findings")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
