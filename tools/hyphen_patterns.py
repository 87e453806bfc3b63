#!/usr/bin/env python3
"""Copies a hyphenation pattern file for the resources.

    python3 tools/hyphen_patterns.py SOURCE TARGET [--second-level]

With --second-level, a file of two levels (a NEXTLEVEL line) keeps its encoding line and its
second level only: the German file's first level is a list of about 69,000 compound words that
libhyphen takes seconds to load, its second the syllable patterns (loaded in milliseconds).
Otherwise the file is copied as it is. Bytes are kept as they stand, in the file's own encoding.
"""
import sys


def main():
    source, target = sys.argv[1], sys.argv[2]
    second_level = "--second-level" in sys.argv[3:]
    with open(source, "rb") as f:
        data = f.read()
    lines = data.split(b"\n")
    levels = [i for i, line in enumerate(lines) if line.strip() == b"NEXTLEVEL"]
    if second_level and levels:
        data = b"\n".join([lines[0]] + lines[levels[0] + 1:])
    with open(target, "wb") as f:
        f.write(data)
    return 0


if __name__ == "__main__":
    sys.exit(main())
