#!/bin/sh
# Builds the level-table generator, rewrites the committed default table and prints it by block; run by hand when
# the table's rules change.
set -e
here=$(cd "$(dirname "$0")" && pwd)
root="$here/../.."
g++ -std=c++20 -O2 -Wall -Wextra -I"$root" -o /tmp/brewdock-levelgen "$here/LevelTableGenerator.cpp"
/tmp/brewdock-levelgen "$root/game/levels/AdvertisingAbTestDataLevels5.cpp"
