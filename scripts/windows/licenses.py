#!/usr/bin/env python3
"""The licences of the third-party parts the Windows program folder ships
(packaging/licenses/third-party.tsv).

    licenses.py write MANIFEST FOLDER PAGE
        writes FOLDER/licenses/<id>.txt for each part (its name, licence, files, source and the
        licence texts the manifest names, read from this machine), FOLDER/licenses/README.txt
        (the list) and PAGE (the installer's licence page: the list, then every text once; UTF-8
        with a byte order mark and CRLF lines, as the installer reads it).
    licenses.py check MANIFEST FOLDER
        fails (exit 1, naming them) on a shipped file that no part covers, a part whose files are
        not shipped, or a part without its licence file.

The program's own files (Velmora.exe, velmora_devices.dll, the uninstaller) and the licenses
folder need no part; what is compiled into them is listed by the parts that name them."""
import fnmatch
import os
import sys

OWN_FILES = {'Velmora.exe', 'velmora_devices.dll', 'uninstall.exe'}
FIELDS = ('id', 'name', 'licence', 'files', 'compiled', 'texts', 'source')


def parts(manifest):
    found = []
    with open(manifest, encoding='utf-8') as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip('\n')
            if not line or line.startswith('#'):
                continue
            values = line.split('\t')
            if len(values) != len(FIELDS):
                sys.exit(f'{manifest}:{number}: {len(values)} fields, not {len(FIELDS)}')
            part = dict(zip(FIELDS, values))
            for key in ('files', 'compiled', 'texts'):
                part[key] = [] if part[key] == '-' else part[key].split()
            found.append(part)
    return found


def shipped(folder):
    files = []
    for root, _, names in os.walk(folder):
        for name in names:
            files.append(os.path.relpath(os.path.join(root, name), folder).replace(os.sep, '/'))
    return sorted(files)


def text_path(path, manifest):
    # A relative path is the source tree's (the manifest lies two folders down in it).
    return path if os.path.isabs(path) else os.path.join(os.path.dirname(manifest), '..', '..', path)


def read_text(path, manifest):
    with open(text_path(path, manifest), encoding='utf-8', errors='replace') as f:
        return f.read()


def heading(part):
    lines = [part['name'], f"Licence: {part['licence']}"]
    if part['files']:
        lines.append('Files: ' + ' '.join(part['files']))
    if part['compiled']:
        lines.append('Built into: ' + ' '.join(part['compiled']))
    lines.append(f"Source: {part['source']}")
    return '\n'.join(lines) + '\n'


def listing(all_parts):
    lines = ['Velmora ships these parts of others, each under its own licence. Each has a file of',
             'its own in this folder (<id>.txt) with its licence texts.', '']
    for part in all_parts:
        where = ' '.join(part['files']) or 'inside ' + ' '.join(part['compiled'])
        lines.append(f"{part['id']}.txt: {part['name']} ({part['licence']}); {where}")
    return '\n'.join(lines) + '\n'


def write(manifest, folder, page):
    all_parts = parts(manifest)
    out = os.path.join(folder, 'licenses')
    os.makedirs(out, exist_ok=True)
    page_parts, shown = [listing(all_parts)], set()
    for part in all_parts:
        body, page_body = [heading(part)], [heading(part)]
        for path in part['texts']:
            text = read_text(path, manifest)
            body.append(f'\n==== {os.path.basename(os.path.dirname(path))}/{os.path.basename(path)} ====\n\n{text}')
            # Each text once: Debian's dictionary packages share one copyright file.
            if text in shown:
                page_body.append(f'\n(The text of {path} is the same as one above.)\n')
            else:
                page_body.append(body[-1])
                shown.add(text)
        with open(os.path.join(out, part['id'] + '.txt'), 'w', encoding='utf-8', newline='\r\n') as f:
            f.write(''.join(body))
        page_parts.append('\n' + '=' * 72 + '\n' + ''.join(page_body))
    with open(os.path.join(out, 'README.txt'), 'w', encoding='utf-8', newline='\r\n') as f:
        f.write(listing(all_parts))
    with open(page, 'w', encoding='utf-8-sig', newline='\r\n') as f:
        f.write(''.join(page_parts))


def check(manifest, folder):
    all_parts = parts(manifest)
    files = shipped(folder)
    problems = []
    for path in files:
        if path in OWN_FILES or path.startswith('licenses/'):
            continue
        if not any(fnmatch.fnmatchcase(path, pattern) for part in all_parts for pattern in part['files']):
            problems.append(f'{path}: shipped without a licence (no part of {os.path.basename(manifest)} covers it)')
    for part in all_parts:
        for pattern in part['files']:
            if not any(fnmatch.fnmatchcase(path, pattern) for path in files):
                problems.append(f"{part['id']}: {pattern} is not shipped")
        for name in part['compiled']:
            if name not in files:
                problems.append(f"{part['id']}: built into {name}, which is not shipped")
        licence = os.path.join(folder, 'licenses', part['id'] + '.txt')
        if not os.path.isfile(licence) or os.path.getsize(licence) <= len(heading(part)) + 2:
            problems.append(f"{part['id']}: no licence text in licenses/{part['id']}.txt")
    for problem in problems:
        print(problem, file=sys.stderr)
    return 1 if problems else 0


def main():
    if len(sys.argv) == 5 and sys.argv[1] == 'write':
        write(sys.argv[2], sys.argv[3], sys.argv[4])
    elif len(sys.argv) == 4 and sys.argv[1] == 'check':
        sys.exit(check(sys.argv[2], sys.argv[3]))
    else:
        sys.exit(__doc__)


if __name__ == '__main__':
    main()
