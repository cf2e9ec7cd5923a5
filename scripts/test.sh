#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the project with the Debian packages, running every test in that build, installs and
# starts them (scripts/package-test.sh), then builds it again with AddressSanitizer and
# UndefinedBehaviorSanitizer and runs every test once more.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

# One build serves the packages and the tests, which dpkg-buildpackage runs side by side, one per
# core: optimised with Debian's flags, by CMake's default generator; the sanitizers' build below is
# Ninja's.
"$root/scripts/package-test.sh" "$root/build" -DSETUP_BUILD_BENCH=ON

"$root/scripts/build.sh" "$root/build-asan" -DSETUP_SANITIZE=ON -DSETUP_BUILD_BENCH=OFF
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
(cd "$root/build-asan" && ctest --output-on-failure --parallel "$(nproc)")
