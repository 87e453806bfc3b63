#!/bin/sh
# Renders tools/orifice_diagram.svg to assets/images/orifice_diagram.png (twice the width the
# screen shows it at). Run it after editing the SVG and commit both.
set -e
cd "$(dirname "$0")/.."
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
g++ -std=c++20 -fPIC tools/render_svg.cpp -o "$tmp/render_svg" $(pkg-config --cflags --libs Qt6Svg Qt6Gui)
QT_QPA_PLATFORM=offscreen "$tmp/render_svg" tools/orifice_diagram.svg assets/images/orifice_diagram.png 1120
