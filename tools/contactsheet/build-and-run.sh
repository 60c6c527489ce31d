#!/bin/sh
# Builds the contact-sheet program and lays out every picture's target beside the drawing harness's finished
# drink of its level, on that level's own surface, cup and theme. The drinks are the PNGs the table's harness run
# leaves in $BREWDOCK_PNG_DIR/drinks, else the temporary folder's brewdock-table/drinks (run game_tests with
# --gtest_filter='DefaultTableHarness/EveryRow.*' first); the sheet goes to the first argument (default
# /tmp/brewdock-contact-sheet.png).
set -e
here=$(cd "$(dirname "$0")" && pwd)
root="$here/../.."
drinks="${BREWDOCK_PNG_DIR:-${TMPDIR:-/tmp}/brewdock-table}/drinks"
g++ -std=c++20 -O2 -Wall -Wextra -o /tmp/brewdock-contactsheet "$here/ContactSheet.cpp"
/tmp/brewdock-contactsheet "$here/../maskgen/shapes.txt" "$root/assets/Resources" "$drinks" "${1:-/tmp/brewdock-contact-sheet.png}"
