#!/usr/bin/env python3
"""Cuts a font down to the characters of the program's own texts.

    font_subset.py FONT OUT --family NAME [--text FILE]... [--text-dir DIR]...

FONT is a TrueType/OpenType file or a collection (the face whose family is NAME is taken); OUT is
a single face with the glyphs of every character found in the text files (UTF-8), with what the
layout features reach from them (a flag from its two letters, a ligature, a shaped form), and
nothing else. Its names stay: the face is found under the same family.
"""
import argparse
import os
import sys

from fontTools import subset
from fontTools.ttLib import TTCollection, TTFont

TEXT_SUFFIXES = ('.json', '.tsv', '.txt', '.cpp', '.h')


def face_of(path, family):
    with open(path, 'rb') as f:
        collection = f.read(4) == b'ttcf'
    # The face's own time stamp stays: the same sources give the same file.
    faces = TTCollection(path, recalcTimestamp=False).fonts if collection else [TTFont(path, recalcTimestamp=False)]
    for face in faces:
        if face['name'].getDebugName(1) == family:
            return face
    sys.exit(f'{path}: no face of the family "{family}"')


def characters(files, folders):
    found = set()
    paths = list(files)
    for folder in folders:
        for root, _, names in os.walk(folder):
            paths += [os.path.join(root, n) for n in sorted(names) if n.endswith(TEXT_SUFFIXES)]
    for path in paths:
        with open(path, encoding='utf-8', errors='ignore') as f:
            found |= set(f.read())
    # Beyond ASCII: the faces cut here serve the scripts the bundled Latin faces lack.
    return {ord(c) for c in found if ord(c) > 0x7F}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('font')
    parser.add_argument('out')
    parser.add_argument('--family', required=True)
    parser.add_argument('--text', action='append', default=[])
    parser.add_argument('--text-dir', action='append', default=[])
    args = parser.parse_args()

    face = face_of(args.font, args.family)
    options = subset.Options()
    options.layout_features = ['*']
    options.name_IDs = ['*']
    options.name_languages = ['*']
    options.notdef_outline = True
    options.recalc_bounds = True
    # The screen draws with vertical hinting only and the PDF keeps outlines: no hinting programs.
    options.hinting = False
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=sorted(characters(args.text, args.text_dir)))
    subsetter.subset(face)
    os.makedirs(os.path.dirname(os.path.abspath(args.out)), exist_ok=True)
    face.save(args.out + '.part')
    os.replace(args.out + '.part', args.out)


if __name__ == '__main__':
    main()
