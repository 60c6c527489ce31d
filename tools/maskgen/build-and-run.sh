#!/bin/sh
# Builds the mask generator and redraws the committed picture masks; run by hand when shapes.txt changes.
set -e
here=$(cd "$(dirname "$0")" && pwd)
out="$here/../../assets/Resources/Data/CoffeeSurface/Pictures"
mkdir -p "$out"
g++ -std=c++20 -O2 -Wall -Wextra -o /tmp/brewdock-maskgen "$here/MaskGenerator.cpp"
/tmp/brewdock-maskgen "$here/shapes.txt" "$out" "${1:-/tmp/brewdock-mask-sheet.png}"
