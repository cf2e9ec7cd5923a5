#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the project and runs every test, then builds it again with AddressSanitizer and
# UndefinedBehaviorSanitizer and runs every test once more. In between, the Debian package is built,
# installed and started.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

"$root/scripts/build.sh" "$root/build"
(cd "$root/build" && ctest --output-on-failure --parallel "$(nproc)")
"$root/scripts/package-test.sh"

"$root/scripts/build.sh" "$root/build-asan" -DSETUP_SANITIZE=ON -DSETUP_BUILD_BENCH=OFF
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
(cd "$root/build-asan" && ctest --output-on-failure --parallel "$(nproc)")
