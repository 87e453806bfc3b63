#!/usr/bin/env python3
"""Writes the desktop entry and the AppStream metainfo from their templates, with the
application's title and one-line description in every language of the catalogue, the metainfo's
description in each (the one-line description and the main menu's sections, as the program names
them), the desktop entry's search words in each (a table of their own: they are no text of the
program), and the package's compressed change log.

    gen_desktop_files.py --catalogue DIR --keywords TSV --id ID --version V --date YYYY-MM-DD \\
        --desktop-in IN --desktop-out OUT --metainfo-in IN --metainfo-out OUT \\
        --changelog-in IN --changelog-out OUT.gz
"""

import argparse
import datetime
import gzip
import json
import pathlib
from xml.sax.saxutils import escape

TITLE_KEY = "msg_app_title"
DESCRIPTION_KEY = "msg_app_subtitle"
# The main menu's sections, in its order.
SECTION_KEYS = ("menuMeasurement", "menuCalibration", "menuHandbook", "menuProcess", "menuGreenEnergy",
                "menuMechanic", "menuElectric", "menuElectronics", "menuConverter", "menuPartfinder")
SOURCE_LANG = "en"


def load(catalogue):
    """By language: the title, the one-line description, then the sections."""
    texts = {}
    for path in sorted(pathlib.Path(catalogue).glob("app_*.json")):
        lang = path.stem[len("app_"):]
        data = json.loads(path.read_text(encoding="utf-8"))
        texts[lang] = tuple(data[key].strip() for key in (TITLE_KEY, DESCRIPTION_KEY) + SECTION_KEYS)
    return texts


def load_keywords(path, languages):
    """The search words by language; every language of the catalogue must have its line."""
    words = {}
    for line in pathlib.Path(path).read_text(encoding="utf-8").splitlines():
        if not line.strip() or line.startswith("#"):
            continue
        lang, _, value = line.partition("\t")
        value = value.strip()
        if not value or "\t" in value:
            raise SystemExit("%s: a line is not <language> TAB <words;>: %r" % (path, line))
        words[lang] = value if value.endswith(";") else value + ";"
    missing = sorted(set(languages) - set(words))
    extra = sorted(set(words) - set(languages))
    if missing or extra:
        raise SystemExit("%s: search words missing for %s, not in the catalogue: %s"
                         % (path, ", ".join(missing) or "none", ", ".join(extra) or "none"))
    return words


def translated(texts, index):
    """The languages whose text differs from the source language's (the title, written the same in
    every language, carries none)."""
    source = texts[SOURCE_LANG][index]
    return [(lang, t[index]) for lang, t in sorted(texts.items())
            if lang != SOURCE_LANG and t[index].casefold() != source.casefold()]


def fill(template, values):
    out = []
    for line in pathlib.Path(template).read_text(encoding="utf-8").splitlines():
        key = line.strip()
        if key in values and isinstance(values[key], list):
            out.extend(values[key])
            continue
        for name, value in values.items():
            if isinstance(value, str):
                line = line.replace(name, value)
        out.append(line)
    return "\n".join(out) + "\n"


def one_line(text):
    return " ".join(text.split())


def description(texts):
    """The metainfo's description: a paragraph and the list of sections, each element followed by
    its translations."""
    def element(tag, index, indent):
        source = escape(one_line(texts[SOURCE_LANG][index]))
        return (["%s<%s>%s</%s>" % (indent, tag, source, tag)] +
                ['%s<%s xml:lang="%s">%s</%s>' % (indent, tag, lang, escape(one_line(t)), tag)
                 for lang, t in translated(texts, index)])
    lines = element("p", 1, "    ") + ["    <ul>"]
    for index in range(2, 2 + len(SECTION_KEYS)):
        lines += element("li", index, "      ")
    return lines + ["    </ul>"]


def main():
    ap = argparse.ArgumentParser()
    for name in ("catalogue", "keywords", "id", "version", "date", "desktop-in", "desktop-out", "metainfo-in", "metainfo-out",
                 "changelog-in", "changelog-out"):
        ap.add_argument("--" + name, required=True)
    args = ap.parse_args()
    texts = load(args.catalogue)
    comment = one_line(texts[SOURCE_LANG][1])
    keywords = load_keywords(args.keywords, texts)

    desktop = fill(args.desktop_in, {
        "@ID@": args.id,
        "@COMMENT@": comment,
        "@NAMES@": ["Name[%s]=%s" % (lang, one_line(t)) for lang, t in translated(texts, 0)],
        "@COMMENTS@": ["Comment[%s]=%s" % (lang, one_line(t)) for lang, t in translated(texts, 1)],
        "@KEYWORDS@": keywords[SOURCE_LANG],
        "@ALL_KEYWORDS@": ["Keywords[%s]=%s" % (lang, keywords[lang]) for lang in sorted(keywords)
                           if lang != SOURCE_LANG],
    })
    metainfo = fill(args.metainfo_in, {
        "@ID@": escape(args.id),
        "@VERSION@": escape(args.version),
        "@DATE@": escape(args.date),
        "@COMMENT@": escape(comment),
        "@NAMES@": ['  <name xml:lang="%s">%s</name>' % (lang, escape(one_line(t))) for lang, t in translated(texts, 0)],
        "@SUMMARIES@": ['  <summary xml:lang="%s">%s</summary>' % (lang, escape(one_line(t)))
                        for lang, t in translated(texts, 1)],
        "@DESCRIPTION@": description(texts),
    })
    for path, text in ((args.desktop_out, desktop), (args.metainfo_out, metainfo)):
        pathlib.Path(path).write_text(text, encoding="utf-8")
    day = datetime.date.fromisoformat(args.date).strftime("%a, %d %b %Y 00:00:00 +0000")
    changelog = fill(args.changelog_in, {"@VERSION@": args.version, "@DATE@": day})
    # Highest compression and no time stamp, as Debian wants a change log.
    pathlib.Path(args.changelog_out).write_bytes(gzip.compress(changelog.encode("utf-8"), 9, mtime=0))


if __name__ == "__main__":
    main()
