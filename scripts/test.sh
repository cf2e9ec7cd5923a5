#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the project with the Debian packages, running every test in that build, installs and
# starts them (scripts/package-test.sh), then builds it again with AddressSanitizer and
# UndefinedBehaviorSanitizer and runs every test once more; beside all of it, the run command on a
# brand-new Debian 12 root (tests/scripts/test_freshroot.sh). Each step keeps its log in
# build-logs/; a failing one is named with its status and its log.
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/scripts/lib/steps.sh"
STEP_LOGS="$root/build-logs"

# Before anything else, so that a package that cannot be installed is named first.
step packages "$root/scripts/deps.sh"
# Beside the rest, taking the CPU the others leave: the fresh root mostly waits for apt and the
# disk. (Two builds side by side would only share the cores.)
step_begin fresh-root timeout 1200 bash "$root/tests/scripts/test_freshroot.sh" "$root"

# One build serves the packages and the tests, which dpkg-buildpackage runs side by side, one per
# core: optimised with Debian's flags, by CMake's default generator; the sanitizers' build below is
# Ninja's.
step package-test "$root/scripts/package-test.sh" "$root/build" -DSETUP_BUILD_BENCH=ON

step sanitizer-build "$root/scripts/build.sh" "$root/build-asan" -DSETUP_SANITIZE=ON -DSETUP_BUILD_BENCH=OFF
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# The fresh root clones the committed tree and builds it there: once is enough.
step sanitizer-tests ctest --test-dir "$root/build-asan" --output-on-failure --parallel "$(nproc)" \
    --label-exclude freshroot

# Skipped (77) where no root can be made: not as root, or without a Debian mirror.
step_end fresh-root 77
