#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# driver_installed.sh BUILD LIBDIR TEST: installs the kit from BUILD into a temporary prefix and
# checks that the simulated driver library lies in a folder of its own under LIBDIR, where nothing
# finds it by accident, that the CMake package names that folder, and that a program bound with it
# on its library path (TEST, the simulated driver's test) finds it there.
set -u
build=$1
libdir=$2
test=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$work" >"$work/install.log" 2>&1 ||
    { cat "$work/install.log" >&2; fail "cmake --install"; }
simdir=$work/$libdir/SetupCtrls/simdriver
[ -f "$simdir/libVORDRV.so" ] || fail "no $libdir/SetupCtrls/simdriver/libVORDRV.so"
found=$(find "$work" -name 'libVORDRV.so*' | wc -l)
[ "$found" -eq 1 ] || fail "$found driver libraries installed"
# A card's project finds the folder through the CMake package.
mkdir "$work/card"
cat >"$work/card/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.25)
project(Card LANGUAGES CXX)
find_package(SetupCtrls REQUIRED)
message(STATUS "simulated driver: ${SetupCtrls_SIMDRIVER_DIR}")
CMAKE
cmake -S "$work/card" -B "$work/card/build" -DCMAKE_PREFIX_PATH="$work" >"$work/card.log" 2>&1 ||
    { cat "$work/card.log" >&2; fail "a card's project does not configure against the kit"; }
grep -qx -- "-- simulated driver: $simdir" "$work/card.log" ||
    fail "the CMake package names $(sed -n 's/^-- simulated driver: //p' "$work/card.log"), not $simdir"
LD_LIBRARY_PATH=$simdir "$test" || fail "the installed simulated driver"
echo "PASS: driver_installed"
