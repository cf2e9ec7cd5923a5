#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# What scripts/deps.sh does, case by case, with dpkg-query, apt-cache, apt-get, id and sudo
# stubbed: nothing when every package is there; otherwise apt-get update and install of exactly
# the missing ones, as root itself or as a user through sudo, and with --build only the build's;
# a package apt does not know, a user without sudo and a failing install each end it with a
# message naming the package or the step.
# Standard output stays empty throughout, since callers read theirs.
set -u
root=$(cd "$(dirname "$0")/../.." && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0

# The tools deps.sh may use besides the stubbed ones, and no sudo among them.
mkdir -p "$tmp/bin" "$tmp/stubs" "$tmp/project/scripts"
for tool in bash env awk sed tail rm mktemp dirname basename cat mkdir tee; do
    ln -s "$(command -v "$tool")" "$tmp/bin/$tool"
done
cp -r "$root/scripts/deps.sh" "$root/scripts/lib" "$tmp/project/scripts/"

# Each stub writes what it was asked into CALLS, as "root" or "user" (who runs it) and its words.
# MISSING names the packages not installed, UNKNOWN those apt does not know, FAIL_INSTALL=1 makes
# apt-get install fail.
cat >"$tmp/stubs/dpkg-query" <<'SH'
#!/bin/bash
shift 2
status=0
for p in "$@"; do
    if [[ " $MISSING " == *" $p "* ]]; then
        echo "dpkg-query: no packages found matching $p" >&2
        status=1
    else
        echo "$p install ok installed"
    fi
done
exit $status
SH
cat >"$tmp/stubs/apt-cache" <<'SH'
#!/bin/bash
[ "$1" = policy ] || exit 100
shift
for p in "$@"; do
    [[ " $UNKNOWN " == *" $p "* ]] && continue
    printf '%s:\n  Installed: (none)\n  Candidate: 1.0\n  Version table:\n' "$p"
done
SH
cat >"$tmp/stubs/apt-get" <<'SH'
#!/bin/bash
echo "${AS:-user} apt-get ${DEBIAN_FRONTEND:+DEBIAN_FRONTEND=$DEBIAN_FRONTEND }$*" >>"$CALLS"
[ "${AS:-user}" = root ] || { echo "E: could not open lock file - are you root?" >&2; exit 100; }
if [ "$1" = install ] && [ "${FAIL_INSTALL:-0}" = 1 ]; then
    echo "E: Failed to fetch http://example.invalid/pool/x.deb" >&2
    exit 100
fi
exit 0
SH
cat >"$tmp/stubs/id" <<'SH'
#!/bin/bash
[ "$1" = -u ] && echo "$UID_OF_CALLER"
SH
cat >"$tmp/sudo" <<'SH'
#!/bin/bash
echo "sudo $*" >>"$CALLS"
AS=root exec "$@"
SH
chmod +x "$tmp"/stubs/* "$tmp/sudo"

# check NAME UID SUDO MISSING UNKNOWN FAIL_INSTALL STATUS MESSAGE CALLS [ARGUMENT]: runs deps.sh
# (with ARGUMENT) and compares its status, the text its standard error must hold (none when empty)
# and the calls it made, each line of CALLS separated by ";".
check() {
    local name=$1 uid=$2 sudo=$3 missing=$4 unknown=$5 fail_install=$6 status=$7 message=$8 calls=$9
    local argument=${10:-}
    local dir="$tmp/$name" got=0 path="$tmp/stubs:$tmp/bin" as=user
    mkdir -p "$dir"
    : >"$dir/calls"
    if [ "$sudo" = yes ]; then
        mkdir -p "$dir/sudo" && ln -s "$tmp/sudo" "$dir/sudo/sudo"
        path="$dir/sudo:$path"
    fi
    [ "$uid" -eq 0 ] && as=root
    env -i PATH="$path" TMPDIR="$dir" CALLS="$dir/calls" MISSING="$missing" UNKNOWN="$unknown" \
        FAIL_INSTALL="$fail_install" UID_OF_CALLER="$uid" AS="$as" \
        "$tmp/project/scripts/deps.sh" ${argument:+"$argument"} >"$dir/out" 2>"$dir/err" || got=$?
    local problem=()
    [ "$got" -eq "$status" ] || problem+=("status $got, not $status")
    [ ! -s "$dir/out" ] || problem+=("printed on standard output: $(cat "$dir/out")")
    if [ -n "$message" ]; then
        grep -qF -- "$message" "$dir/err" || problem+=("standard error lacks '$message'")
    elif [ -s "$dir/err" ] && [ -z "$missing" ]; then
        problem+=("said something though nothing is missing")
    fi
    local expected
    expected=$(tr ';' '\n' <<<"$calls" | sed '/^$/d')
    [ "$(cat "$dir/calls")" = "$expected" ] ||
        problem+=("called: $(paste -sd';' "$dir/calls"), not: $calls")
    if [ "${#problem[@]}" -gt 0 ]; then
        echo "FAIL: $name: ${problem[*]}; its standard error: $(cat "$dir/err")" >&2
        failures=$((failures + 1))
    else
        echo "ok: $name"
    fi
}

update='root apt-get update -qq'
install='root apt-get DEBIAN_FRONTEND=noninteractive install -y -qq'
#     name                     uid   sudo missing    unknown    fail  status message                                calls
check nothing-missing-root     0     no   ''         ''         0     0      ''                                     ''
check nothing-missing-user     1000  no   ''         ''         0     0      ''                                     ''
check one-missing-root         0     no   cmake      ''         0     0      'installing cmake'                     "$update;$install cmake"
check one-missing-user         1000  yes  cmake      ''         0     0      'installing cmake'                     "sudo apt-get update -qq;$update;sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq cmake;$install cmake"
check two-missing-root         0     no   'jq xvfb'  ''         0     0      'installing xvfb jq'                   "$update;$install xvfb jq"
check unknown-root             0     no   'cmake jq' jq         0     1      'apt knows no package named jq'        "$update"
check unknown-user             1000  yes  jq         jq         0     1      'apt knows no package named jq'        "sudo apt-get update -qq;$update"
check user-without-sudo        1000  no   cmake      ''         0     1      'installing cmake needs root, and sudo is not installed' ''
check install-fails-root       0     no   cmake      ''         1     1      "'apt-get install' of cmake failed; its log:" "$update;$install cmake"
check install-fails-user       1000  yes  cmake      ''         1     1      'Failed to fetch'                      "sudo apt-get update -qq;$update;sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq cmake;$install cmake"
# With --build only what building and showing the program needs: not what only the tests use.
check build-needs-it           0     no   'xvfb jq'  ''         0     0      'installing xvfb'                      "$update;$install xvfb" --build
check build-needs-nothing      0     no   jq         ''         0     0      ''                                     '' --build

[ "$failures" -eq 0 ] || { echo "FAIL: $failures case(s) of deps.sh" >&2; exit 1; }
echo "PASS: deps"
