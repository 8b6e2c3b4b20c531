#!/usr/bin/env python3
"""Prints the engine's shape figures: GameEngine's member functions and fields,
the longest functions of the game's folders, and the level-number tests in
engine/ outside engine/levels/. Run from the project root."""
import os
import re
import sys

GAME_DIRS = ["actors", "engine", "objects", "puzzles", "platform"]
LEVEL_TEST = re.compile(r"[lL]evel\w*\s*(==|!=)\s*[0-9]+")


def class_body(text, name):
    start = re.search(r"class %s\b[^;{]*\{" % name, text).start()
    i = text.index("{", start) + 1
    depth, decls, cur = 1, [], ""
    while depth and i < len(text):
        c = text[i]
        if c == "{":
            depth += 1
            cur += c if depth == 2 else ""
        elif c == "}":
            depth -= 1
            if depth == 1:
                cur += "}"
                # An inline body ends its declaration; a nested type waits for its ';'.
                head = cur[: cur.rindex("{")].rstrip()
                if re.search(r"\)(\s*(const|override|noexcept|final))*$", head):
                    decls.append(cur.strip())
                    cur = ""
        elif depth == 1:
            cur += c
            if c == ";":
                decls.append(cur.strip())
                cur = ""
        i += 1
    return decls


def members(path, name):
    text = re.sub(r"//[^\n]*", "", open(path).read())
    funcs, fields = [], []
    for d in class_body(text, name):
        d = re.sub(r"^(public|private|protected):\s*", "", re.sub(r"\s+", " ", d)).strip()
        if not d or re.match(r"(friend|static constexpr|using|struct|enum)\b", d):
            continue
        head = re.split(r"\s=\s", d)[0]
        is_field = re.match(r"^[\w:<>,\s\*&]+\s+\w+\s*(=|\{|;)", d)
        if "operator" in head or ("(" in head and not is_field):
            funcs.append(d)
        else:
            fields.append(d)
    return funcs, fields


def long_functions(dirs, limit):
    found = []
    for top in dirs:
        for root, _, files in os.walk(top):
            for f in files:
                if not f.endswith((".cpp", ".h")):
                    continue
                path = os.path.join(root, f)
                lines = open(path, errors="replace").read().split("\n")
                depth, start, base = 0, None, 0
                for n, line in enumerate(lines):
                    s = re.sub(r'"(\\.|[^"\\])*"', '""', re.sub(r"//.*", "", line))
                    for c in s:
                        if c == "{":
                            opens_body = (start is None and depth <= 1 and
                                          not re.match(r"\s*(namespace|class|struct|enum|union)\b", line) and
                                          not re.search(r"(=|return)\s*$", s.split("{")[0]) and
                                          ("(" in line or (n and ")" in lines[n - 1])))
                            if opens_body:
                                start, base = n, depth
                            depth += 1
                        elif c == "}":
                            depth -= 1
                            if start is not None and depth == base:
                                if n - start + 1 > limit:
                                    found.append((n - start + 1, path, start + 1))
                                start = None
    return sorted(found, reverse=True)


def main():
    funcs, fields = members("engine/GameEngine.h", "GameEngine")
    lines = sum(1 for _ in open("engine/GameEngine.h"))
    print("GameEngine.h: %d lines, %d member functions, %d fields" % (lines, len(funcs), len(fields)))
    limit = int(sys.argv[1]) if len(sys.argv) > 1 else 80
    print("functions over %d lines:" % limit)
    for length, path, line in long_functions(GAME_DIRS, limit):
        print("  %4d %s:%d" % (length, path, line))
    tests = []
    for root, _, files in os.walk("engine"):
        if root.startswith(os.path.join("engine", "levels")):
            continue
        for f in files:
            path = os.path.join(root, f)
            for n, line in enumerate(open(path, errors="replace"), 1):
                if LEVEL_TEST.search(line):
                    tests.append("%s:%d" % (path, n))
    print("level-number tests in engine/ outside engine/levels/: %d" % len(tests))
    for t in tests:
        print("  " + t)


if __name__ == "__main__":
    main()
