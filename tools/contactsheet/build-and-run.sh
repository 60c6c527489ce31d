#!/bin/sh
# Builds the contact-sheet program and lays out every picture's target beside its finished drink. The drinks are
# the PNGs the pour tests leave in $BREWDOCK_PNG_DIR/drinks (run gameplay_tests with --gtest_filter=AllShipped/*
# first); the sheet goes to the first argument (default /tmp/brewdock-contact-sheet.png).
set -e
here=$(cd "$(dirname "$0")" && pwd)
root="$here/../.."
drinks="${BREWDOCK_PNG_DIR:-${TMPDIR:-/tmp}/brewdock-pictures}/drinks"
g++ -std=c++20 -O2 -Wall -Wextra -o /tmp/brewdock-contactsheet "$here/ContactSheet.cpp"
/tmp/brewdock-contactsheet "$here/../maskgen/shapes.txt" "$root/assets/Resources" "$drinks" "${1:-/tmp/brewdock-contact-sheet.png}"
