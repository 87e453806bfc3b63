#!/usr/bin/env python3
"""The widget kit's rooms: a file includes only its own room, the rooms before it (in the order
src/CMakeLists.txt lists them, the theme first of all) and the layers below the kit; every file
of the kit stands in a room."""
import os
import re
import sys

SRC = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'src')
BELOW_THE_KIT = {'core', 'l10n'}


def rooms():
    text = open(os.path.join(SRC, 'CMakeLists.txt'), encoding='utf-8').read()
    found = re.search(r'set\(UI_ROOMS ([a-z_ ]+)\)', text)
    assert found, 'UI_ROOMS not found in src/CMakeLists.txt'
    return ['theme'] + found.group(1).split()


def main():
    order = rooms()
    faults = []
    ui = os.path.join(SRC, 'ui')
    for entry in sorted(os.listdir(ui)):
        if os.path.isfile(os.path.join(ui, entry)):
            faults.append(f'ui/{entry} stands in no room')
        elif entry not in order:
            faults.append(f'ui/{entry}/ is not a room of UI_ROOMS')
    for room in order:
        folder = os.path.join(ui, room)
        if not os.path.isdir(folder):
            faults.append(f'room ui/{room}/ is missing')
            continue
        for name in sorted(os.listdir(folder)):
            text = open(os.path.join(folder, name), encoding='utf-8').read()
            for line, target in re.findall(r'^\s*#\s*include\s+"(([a-z0-9_]+)/[^"]*)"', text, re.M):
                layer = target
                if layer == 'ui':
                    inner = line.split('/')
                    if len(inner) < 3 or inner[1] not in order:
                        faults.append(f'ui/{room}/{name}: {line} is in no room')
                    elif order.index(inner[1]) > order.index(room):
                        faults.append(f'ui/{room}/{name} includes {line}, a room above its own')
                elif layer not in BELOW_THE_KIT:
                    faults.append(f'ui/{room}/{name} includes {line}, above the kit')
    for fault in faults:
        print(fault)
    print(f'{len(order)} rooms, {len(faults)} faults')
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main())
