#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# kit_example.sh BUILD EXAMPLE SOVERSION [LAUNCHER] [CXXFLAGS]: installs the kit from BUILD into a
# temporary prefix, checks what it installed (the libraries with the SONAME of SOVERSION), builds
# the example project EXAMPLE against that prefix alone, with Ninja and with CMake's default
# generator, and runs the example's real-window tests, in English and in German.
set -u
build=$1
example=$2
soversion=$3
launcher=${4:-}
flags=${5:-}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 ||
    { cat "$work/install.log" >&2; fail "cmake --install"; }

libdir=$(dirname "$(find "$prefix" -name SetupCtrlsConfig.cmake -printf '%h')")
libdir=$(dirname "$libdir")
for lib in SetupCtrls SetupCtrlsPlatform SetupCtrlsDriver; do
    soname=$(readelf -d "$libdir/lib$lib.so" 2>/dev/null | sed -n 's/.*SONAME.*\[\(.*\)\]/\1/p')
    [ "$soname" = "lib$lib.so.$soversion" ] || fail "lib$lib.so has SONAME '$soname'"
    [ -f "$libdir/lib$lib.so.$soversion" ] || fail "lib$lib.so.$soversion is not installed"
done
headers=$prefix/include/SetupCtrls
for header in SetupCtrls.h SetupCtrlsExport.h TForm.h FormReader.h VORDRV.h board/TBoardImage.h \
    address/TBaseAddress.h support/TSetupSupporter.h; do
    [ -f "$headers/$header" ] || fail "$header is not installed"
done
for internal in RtfReader.h ScreenAccess.h TJPEGImage.h; do
    [ ! -e "$headers/$internal" ] || fail "the library's own $internal is installed"
done
[ -x "$prefix/bin/setup-form-preview" ] || fail "setup-form-preview is not installed"

# Nothing of this tree on the example's paths: only the prefix.
cmake -S "$example" -B "$work/example" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_PREFIX_PATH="$prefix" ${launcher:+-DCMAKE_CXX_COMPILER_LAUNCHER="$launcher"} \
    ${flags:+-DCMAKE_CXX_FLAGS="$flags"} >"$work/configure.log" 2>&1 ||
    { cat "$work/configure.log" >&2; fail "the example does not configure against the kit"; }
if grep -rq -- "$(cd "$here/../.." && pwd)/\(platform\|SetupCtrls\|driver\)" \
    "$work/example/build.ninja"; then
    fail "the example's build reaches into the source tree"
fi
cmake --build "$work/example" >"$work/build.log" 2>&1 ||
    { cat "$work/build.log" >&2; fail "the example does not build against the kit"; }

# As the guide has a card maker build it, naming no generator: Makefiles, unlike Ninja, make no
# folder for a command's output.
env -u CMAKE_GENERATOR cmake -S "$example" -B "$work/example-default" \
    -DCMAKE_PREFIX_PATH="$prefix" ${launcher:+-DCMAKE_CXX_COMPILER_LAUNCHER="$launcher"} \
    ${flags:+-DCMAKE_CXX_FLAGS="$flags"} >"$work/configure-default.log" 2>&1 ||
    { cat "$work/configure-default.log" >&2; fail "the example does not configure by default"; }
cmake --build "$work/example-default" --parallel "$(nproc)" >"$work/build-default.log" 2>&1 ||
    { cat "$work/build-default.log" >&2; fail "the example does not build by default"; }

bash "$here/../e2e/test_analogcard.sh" "$work/example/analog-setup" \
    "$example/resources/AnalogForm.form" "$example/resources/analog-card.jpg" || exit 1
# The German catalogue the example ships, its form's texts among them, under a German locale.
bash "$here/../e2e/test_language.sh" "$work/example/analog-setup" de_DE.UTF-8 \
    'AIO-8-Einrichtung' Datei Einstellungen Hilfe
