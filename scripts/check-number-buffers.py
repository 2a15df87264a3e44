#!/usr/bin/env python3
"""Finds reals printed into text buffers of fixed size, where a long number is cut short
and leaves the buffer without its end: every swprintf call of the suite's sources whose
format is not a literal, or whose literal format holds a fixed-point conversion (%f,
%.2f, %lf ...), which has no bound on its length. Such texts go through FixedPointText
or FormatWithReal (shared/draftlib/number_text.h) instead.

Prints each call as file:line: text and exits 1 when there is one.
Usage: check-number-buffers.py [repository root]
"""
import os
import re
import sys

FOLDERS = ("annocore", "partlist", "draftcmd", "cogsheet", "shared", "tools")
CALL = re.compile(r"\b(?:std::)?swprintf\s*\(")
FIXED = re.compile(r"%[-+ #0]*(?:\d+|\*)?(?:\.(?:\d+|\*))?(?:l|L)?[fF]")


def arguments(text, start):
    """The top-level arguments of the call whose "(" is at start, and its end."""
    depth, args, current, i, quote = 0, [], "", start, None
    while i < len(text):
        c = text[i]
        if quote:
            current += c
            if c == "\\":
                current += text[i + 1]
                i += 1
            elif c == quote:
                quote = None
        elif c in "\"'":
            quote = c
            current += c
        elif c == "(":
            depth += 1
            if depth > 1:
                current += c
        elif c == ")":
            depth -= 1
            if depth == 0:
                args.append(current.strip())
                return args, i
            current += c
        elif c == "," and depth == 1:
            args.append(current.strip())
            current = ""
        else:
            current += c
        i += 1
    return args, i


def faults_in(path):
    text = open(path, encoding="utf-8", errors="replace").read()
    for match in CALL.finditer(text):
        args, _ = arguments(text, match.end() - 1)
        line = text.count("\n", 0, match.start()) + 1
        format_arg = args[2] if len(args) > 2 else ""
        literal = re.fullmatch(r'(?:L"(?:[^"\\]|\\.)*"\s*)+', format_arg)
        if not literal or FIXED.search(format_arg):
            yield f"{path}:{line}: {text.splitlines()[line - 1].strip()}"


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    os.chdir(root)
    found = []
    for folder in FOLDERS:
        for base, _, files in os.walk(folder):
            for name in sorted(files):
                if name.endswith((".cpp", ".h")):
                    found.extend(faults_in(os.path.join(base, name)))
    for fault in found:
        print(fault)
    if found:
        print(f"{len(found)} real(s) printed into a fixed buffer: use FixedPointText or FormatWithReal")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
