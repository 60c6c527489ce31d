#!/bin/sh
# Builds the sound synthesiser and rewrites the game's clips from sounds.txt; run by hand when sounds.txt changes.
# Prints each clip's length, peak, loudness and strongest frequency.
set -e
here=$(cd "$(dirname "$0")" && pwd)
out="$here/../../assets/Resources/Sounds"
mkdir -p "$out"
g++ -std=c++20 -O2 -Wall -Wextra -o /tmp/brewdock-soundgen "$here/SoundSynthesizer.cpp"
/tmp/brewdock-soundgen "$here/sounds.txt" "$out"
