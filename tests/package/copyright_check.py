#!/usr/bin/env python3
"""Holds a machine-readable Debian copyright file against the third-party files a program
bundles (one path a line): each file is covered by a Files paragraph of its own (not the
program's "*"), with a copyright and a licence whose text is there, inline or in a standalone
License paragraph; and every Files pattern names at least one bundled file.

    copyright_check.py COPYRIGHT BUNDLED_LIST
Prints what is wrong and exits 1, or exits 0.
"""
import fnmatch
import re
import sys


def paragraphs(text):
    """The paragraphs as lists of (field, value) with continuation lines joined by new lines."""
    out = []
    for block in re.split(r"\n[ \t]*\n", text.strip("\n")):
        fields = []
        for line in block.split("\n"):
            if line.startswith((" ", "\t")) and fields:
                name, value = fields[-1]
                fields[-1] = (name, value + "\n" + line.strip())
            elif ":" in line:
                name, _, value = line.partition(":")
                fields.append((name.strip().lower(), value.strip()))
            else:
                raise ValueError("not a field: %r" % line)
        out.append(dict(fields))
    return out


def licence_names(expression):
    """The licences of a License line: 'A or B', 'A and B', 'A with X exception'."""
    expression = re.sub(r"\s+with\s+\S+\s+exception", "", expression, flags=re.I)
    return [n.strip(" ,()") for n in re.split(r"\s+(?:or|and)\s+|,", expression) if n.strip(" ,()")]


def problems(copyright_text, bundled):
    found = []
    paras = paragraphs(copyright_text)
    header, body = paras[0], paras[1:]
    if "format" not in header:
        found.append("the first paragraph has no Format field")
    files = [p for p in body if "files" in p]
    texts = {}
    for p in body:
        if "files" not in p and "license" in p:
            name, _, text = p["license"].partition("\n")
            texts[name.strip()] = text.strip()
    used = set()
    for path in bundled:
        matches = [p for p in files if any(fnmatch.fnmatchcase(path, pat) for pat in p["files"].split())]
        if not matches:
            found.append("%s: no Files paragraph" % path)
            continue
        para = matches[-1]  # the last match is the one that counts
        patterns = para["files"].split()
        if patterns == ["*"]:
            found.append("%s: only the program's own paragraph (Files: *) covers it" % path)
            continue
        used.update(pat for pat in patterns if fnmatch.fnmatchcase(path, pat))
        if not para.get("copyright", "").strip():
            found.append("%s: no Copyright" % path)
        expression, _, inline = para.get("license", "").partition("\n")
        if not expression.strip():
            found.append("%s: no License" % path)
            continue
        if inline.strip():
            continue
        for name in licence_names(expression):
            if not texts.get(name):
                found.append("%s: licence %s has no text in the file" % (path, name))
    for p in files:
        for pat in p["files"].split():
            if pat != "*" and pat not in used:
                found.append("Files pattern %s names no bundled file" % pat)
    return found


def main():
    if len(sys.argv) != 3:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    with open(sys.argv[1], encoding="utf-8") as f:
        text = f.read()
    with open(sys.argv[2], encoding="utf-8") as f:
        bundled = [line.strip() for line in f if line.strip()]
    if not bundled:
        print("no bundled files listed in %s" % sys.argv[2])
        return 1
    try:
        found = problems(text, bundled)
    except ValueError as e:
        found = ["%s: %s" % (sys.argv[1], e)]
    for line in found:
        print(line)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
