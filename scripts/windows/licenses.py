#!/usr/bin/env python3
"""The licences of the third-party parts the Windows program folder ships
(packaging/licenses/third-party.tsv).

    licenses.py write MANIFEST FOLDER PAGE
        writes FOLDER/licenses/<id>.txt for each part (its name, licence, files, source and the
        licence texts the manifest names, read from this machine), the changes this build made to
        a part's source beside them (FOLDER/licenses/<patch>, <script>-<name>.txt), the list
        FOLDER/licenses/README.txt, and PAGE (the installer's licence page: the parts, one a line,
        and where their texts are installed; UTF-8 with a byte order mark and CRLF lines, as the
        installer reads it).
    licenses.py check MANIFEST FOLDER
        fails (exit 1, naming them) on a shipped file that no part covers, a part whose files are
        not shipped, a part without its licence file, a change to a part's source that is not
        shipped as it is in the tree, or a patch of the toolchain's recipe that no part names.

The program's own files (Velmora.exe, velmora_devices.dll, the uninstaller) and the licenses
folder need no part; what is compiled into them is listed by the parts that name them."""
import fnmatch
import os
import sys

OWN_FILES = {'Velmora.exe', 'velmora_devices.dll', 'uninstall.exe'}
FIELDS = ('id', 'name', 'licence', 'files', 'compiled', 'texts', 'changes', 'source')
# The patches the toolchain's recipe applies to the parts it builds (from the source tree's top).
RECIPE_PATCHES = 'scripts/windows/toolchain-recipe/patches'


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
            for key in ('files', 'compiled', 'texts', 'changes'):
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
    if part['changes']:
        lines.append('Changes to the source: ' + ' '.join(name for name, _ in changes(part, None)) +
                     ' (in this folder)')
    lines.append(f"Source: {part['source']}")
    return '\n'.join(lines) + '\n'


def shell_array(script, name):
    """The shell array NAME=( ... ) of script, with the comment lines just above it, as written."""
    lines = script.splitlines()
    start = next((i for i, line in enumerate(lines) if line.startswith(name + '=(')), None)
    if start is None:
        return None
    end = next((i for i in range(start, len(lines)) if lines[i].rstrip().endswith(')')), None)
    if end is None:
        return None
    first = start
    while first > 0 and lines[first - 1].startswith('#'):
        first -= 1
    return '\n'.join(lines[first:end + 1]) + '\n'


def changes(part, manifest):
    """The changes to a part's source as shipped: (file name in licenses/, its text) for each. A
    change is a file of the tree (shipped as it is) or SCRIPT:NAME, the shell array NAME of a
    script of the tree (such as a configure line), shipped with a line saying where it is from.
    The texts are read only with a manifest to find the tree by (None for the names alone)."""
    found = []
    for change in part['changes']:
        path, _, array = change.partition(':')
        if not array:
            found.append((os.path.basename(path), manifest and read_text(path, manifest)))
            continue
        stem = os.path.splitext(os.path.basename(path))[0].split('-', 1)[-1]
        text = None
        if manifest:
            body = shell_array(read_text(path, manifest), array)
            if body is None:
                sys.exit(f"{part['id']}: no shell array {array}=( ... ) in {path}")
            text = f'# From {path} (the {array} array, as the build runs it).\n\n{body}'
        found.append((f'{stem}-{array.lower()}.txt', text))
    return found


def listing(all_parts):
    lines = ['Velmora ships these parts of others, each under its own licence. Each has a file of',
             'its own in this folder (<id>.txt) with its licence texts; the changes this build made',
             'to a part\'s source are beside them.', '']
    for part in all_parts:
        where = ' '.join(part['files']) or 'inside ' + ' '.join(part['compiled'])
        lines.append(f"{part['id']}.txt: {part['name']} ({part['licence']}); {where}")
    return '\n'.join(lines) + '\n'


def page(all_parts):
    """The installer's page: each part and the file of its texts in the installed folder."""
    return ''.join(f"{part['name']}: {part['licence']} (licenses\\{part['id']}.txt)\n" for part in all_parts)


def write_text(path, text, newline='\r\n'):
    with open(path, 'w', encoding='utf-8', newline=newline) as f:
        f.write(text)


def write(manifest, folder, page_file):
    all_parts = parts(manifest)
    out = os.path.join(folder, 'licenses')
    os.makedirs(out, exist_ok=True)
    for part in all_parts:
        body = [heading(part)]
        for path in part['texts']:
            text = read_text(path, manifest)
            body.append(f'\n==== {os.path.basename(os.path.dirname(path))}/{os.path.basename(path)} ====\n\n{text}')
        write_text(os.path.join(out, part['id'] + '.txt'), ''.join(body))
        # The changes as the tree has them (a patch stays one that applies).
        for name, text in changes(part, manifest):
            write_text(os.path.join(out, name), text, '\n')
    write_text(os.path.join(out, 'README.txt'), listing(all_parts))
    with open(page_file, 'w', encoding='utf-8-sig', newline='\r\n') as f:
        f.write(page(all_parts))


def shipped_text(path):
    with open(path, encoding='utf-8', errors='replace', newline='') as f:
        return f.read()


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
        for name, text in changes(part, manifest):
            path = os.path.join(folder, 'licenses', name)
            if not os.path.isfile(path):
                problems.append(f"{part['id']}: its change licenses/{name} is not shipped")
            elif shipped_text(path) != text:
                problems.append(f"{part['id']}: licenses/{name} differs from the tree's")
    # Every patch the toolchain's recipe applies belongs to a part (and so is shipped with it).
    named = {os.path.normpath(c.partition(':')[0]) for part in all_parts for c in part['changes']}
    recipe = text_path(RECIPE_PATCHES, manifest)
    for name in sorted(os.listdir(recipe)) if os.path.isdir(recipe) else []:
        if os.path.normpath(os.path.join(RECIPE_PATCHES, name)) not in named:
            problems.append(f'{RECIPE_PATCHES}/{name}: patches a shipped part, but no part names it')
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
