#!/bin/sh
# Builds the mask generator and redraws the shipped pictures and surface; run by hand when shapes.txt changes.
# Writes a preview sheet of every picture (default /tmp/brewdock-picture-sheet.png).
set -e
here=$(cd "$(dirname "$0")" && pwd)
root="$here/../.."
g++ -std=c++20 -O2 -Wall -Wextra -I"$root" -o /tmp/brewdock-maskgen "$here/MaskGenerator.cpp" \
    "$root/gameplay/shaders/DistanceField.cpp"
/tmp/brewdock-maskgen "$here/shapes.txt" "$root/assets/Resources" "${1:-/tmp/brewdock-picture-sheet.png}"
