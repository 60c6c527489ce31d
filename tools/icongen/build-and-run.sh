#!/bin/sh
# Builds the icon generator and redraws the shop icons of icons.txt; run by hand when icons.txt changes.
set -e
here=$(cd "$(dirname "$0")" && pwd)
g++ -std=c++20 -O2 -Wall -Wextra -o /tmp/brewdock-icongen "$here/IconGenerator.cpp"
/tmp/brewdock-icongen "$here/icons.txt" "$here/../../assets/Resources"
