#!/usr/bin/env python3
"""Cuts a font down to the characters of the program's own texts.

    font_subset.py FONT OUT --family NAME [--text FILE]... [--text-dir DIR]...

FONT is a TrueType/OpenType file or a collection (the face whose family is NAME is taken); OUT is
a single face with the glyphs of every character found in the text files (UTF-8), with what the
layout features reach from them (a flag from its two letters, a ligature, a shaped form), and
nothing else. Its names stay: the face is found under the same family. HarfBuzz's hb-subset
(Debian's libharfbuzz-bin) does the cutting; HB_SUBSET in the environment names another one.
"""
import argparse
import os
import struct
import subprocess
import sys

TEXT_SUFFIXES = ('.json', '.tsv', '.txt', '.cpp', '.h')
FAMILY_NAME_ID = 1


def family_names(data, face_offset):
    """The family names (name ID 1, every platform and language) of the face at face_offset."""
    num_tables, = struct.unpack_from('>H', data, face_offset + 4)
    for i in range(num_tables):
        tag, _, offset, _ = struct.unpack_from('>4sIII', data, face_offset + 12 + 16 * i)
        if tag != b'name':
            continue
        _, count, strings = struct.unpack_from('>HHH', data, offset)
        names = set()
        for r in range(count):
            platform, encoding, _, name_id, length, at = struct.unpack_from('>6H', data, offset + 6 + 12 * r)
            if name_id != FAMILY_NAME_ID:
                continue
            raw = data[offset + strings + at:offset + strings + at + length]
            # Windows and Unicode platforms hold UTF-16BE; Macintosh Roman is ASCII for these names.
            names.add(raw.decode('utf-16-be', 'replace') if platform in (0, 3) else raw.decode('mac-roman', 'replace'))
        return names
    return set()


def face_index_of(path, family):
    with open(path, 'rb') as f:
        data = f.read()
    if data[:4] == b'ttcf':
        count, = struct.unpack_from('>I', data, 8)
        offsets = struct.unpack_from(f'>{count}I', data, 12)
    else:
        offsets = (0,)
    for index, offset in enumerate(offsets):
        if family in family_names(data, offset):
            return index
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

    index = face_index_of(args.font, args.family)
    os.makedirs(os.path.dirname(os.path.abspath(args.out)), exist_ok=True)
    unicodes = args.out + '.unicodes'
    with open(unicodes, 'w', encoding='ascii') as f:
        f.write('\n'.join(f'U+{c:04X}' for c in sorted(characters(args.text, args.text_dir))) + '\n')
    # Every layout feature, name and language stays (the family is looked up by its names); the
    # screen draws with vertical hinting only and the PDF keeps outlines: no hinting programs.
    command = [os.environ.get('HB_SUBSET', 'hb-subset'), f'--font-file={args.font}', f'--face-index={index}',
               f'--unicodes-file={unicodes}', "--layout-features=*", "--name-IDs=*", "--name-languages=*",
               '--notdef-outline', '--no-hinting', f'--output-file={args.out}.part']
    try:
        result = subprocess.run(command)
    except OSError as e:
        sys.exit(f'{command[0]}: {e.strerror} (scripts/install-deps.sh windows installs libharfbuzz-bin)')
    finally:
        os.remove(unicodes)
    if result.returncode != 0:
        if os.path.exists(args.out + '.part'):
            os.remove(args.out + '.part')
        sys.exit(f'{command[0]} failed on {args.font} (face {index})')
    os.replace(args.out + '.part', args.out)


if __name__ == '__main__':
    main()
