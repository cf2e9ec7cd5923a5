#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# test_freshroot.sh SOURCE: the run command on a brand-new machine. Makes a minimal Debian 12 root
# (the base system, ca-certificates, git and sudo), clones the committed tree of SOURCE into it,
# and runs scripts/run.sh there as a user with sudo, as a new user would, which must install every
# package, build the program, start it and leave a screenshot showing the photograph; then runs it
# once more as root, with everything in place. Skipped (77) where it cannot run: not as root, in a
# chroot or a fresh root already, in a package build, without a git checkout, or without a
# reachable Debian mirror.
#
# The base root is made once (mmdebstrap, about 15 s) and kept as a tarball, and the packages apt
# fetches are kept beside it for the next run, in SETUP_FRESH_CACHE (/var/tmp/setup-fresh-root
# unless set). The root lives in a mount and process namespace of its own: whatever way the test
# ends, its mounts and processes end with it. SETUP_FRESH_KEEP=1 keeps the root and says where.
set -u
skip() {
    echo "SKIP: $*"
    exit 77
}
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
mirror_unreachable() { grep -qE 'Could not resolve|Could not connect|Temporary failure resolving|Network is unreachable' "$1"; }
user=tester
path=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin

# inside ROOT LOG: in the new namespaces, mounts what a running system has and runs the command
# as the user, then as root; their output goes to LOG.
inside() {
    local root=$1 log=$2 m
    mount -t proc proc "$root/proc" || return 1
    for m in sys dev dev/pts dev/shm; do
        mount --bind "/$m" "$root/$m" || return 1
    done
    cp /etc/resolv.conf "$root/etc/resolv.conf"
    run() {
        chroot "$root" /usr/sbin/runuser -u "$1" -- /usr/bin/env -i HOME="$2" LANG=C.UTF-8 \
            PATH="$path" SETUP_IN_FRESH_ROOT=1 SCREENSHOT="$3" bash -c "cd /home/$user/project && scripts/run.sh"
    }
    local started=$SECONDS
    echo "== as $user, with sudo: scripts/run.sh" >>"$log"
    run "$user" "/home/$user" "/home/$user/shot.png" >>"$log" 2>&1 || {
        echo "scripts/run.sh as $user ended with status $?" >>"$log"
        return 1
    }
    echo "== as $user: $((SECONDS - started)) s" >>"$log"
    started=$SECONDS
    echo "== as root: scripts/run.sh" >>"$log"
    run root /root /root/shot.png >>"$log" 2>&1 || {
        echo "scripts/run.sh as root ended with status $?" >>"$log"
        return 1
    }
    echo "== as root: $((SECONDS - started)) s" >>"$log"
}

if [ "${1:-}" = --inside ]; then
    inside "$2" "$3"
    exit
fi

source=$1
cache=${SETUP_FRESH_CACHE:-/var/tmp/setup-fresh-root}
[ "$(id -u)" -eq 0 ] || skip "making a root needs root, for chroot and mounts"
[ -z "${SETUP_IN_FRESH_ROOT:-}" ] || skip "this already is a fresh root"
# dpkg-buildpackage runs the tests in the packages' build, which must reach no network; the test
# command runs this beside it.
[ -z "${DEB_RULES_REQUIRES_ROOT:-}" ] || skip "a package build reaches no network"
ischroot 2>/dev/null && skip "this is a chroot, in which no further root is made"
git -C "$source" rev-parse --verify -q HEAD >/dev/null || skip "$source is no git checkout: no committed tree to clone"
command -v mmdebstrap >/dev/null || fail "mmdebstrap is not installed (scripts/deps.sh installs it)"
mkdir -p "$cache/archives" "$cache/roots"

# The base root, once for every checkout on this machine: made under a lock, kept only when whole.
tarball=$cache/bookworm.tar
(
    flock 9
    [ -s "$tarball" ] && exit 0
    mmdebstrap --variant=minbase --format=tar --include=ca-certificates,git,sudo bookworm \
        "$tarball.part" </dev/null >"$cache/mmdebstrap.log" 2>&1 || exit 1
    mv "$tarball.part" "$tarball"
) 9>"$cache/lock" || {
    mirror_unreachable "$cache/mmdebstrap.log" && skip "no Debian mirror can be reached: $(tail -n 3 "$cache/mmdebstrap.log")"
    fail "mmdebstrap could not make the base root; its log: $cache/mmdebstrap.log"
}

# Roots of runs that were killed, whose namespaces ended with them: nothing is mounted there.
for stale in "$cache"/roots/*/; do
    [ -f "$stale/owner" ] || continue
    kill -0 "$(cat "$stale/owner")" 2>/dev/null || rm -rf --one-file-system "$stale"
done
work=$(mktemp -d "$cache/roots/XXXXXX")
echo $$ >"$work/owner"
root=$work/root
log=$work/run.log
cleanup() {
    if [ -n "${SETUP_FRESH_KEEP:-}" ]; then
        echo "The root is kept in $root"
    else
        rm -rf --one-file-system "$work"
    fi
}
trap cleanup EXIT

started=$SECONDS
mkdir "$root"
tar -C "$root" -xf "$tarball" || fail "could not unpack $tarball"
chroot "$root" useradd -m -s /bin/bash "$user" || fail "could not add the user $user"
echo "$user ALL=(ALL) NOPASSWD: ALL" >"$root/etc/sudoers.d/$user"
git clone -q "$source" "$root/home/$user/project" || fail "could not clone $source"
chroot "$root" chown -R "$user:$user" "/home/$user/project"
# The packages fetched before, so that apt downloads only what is new; links, not copies. dpkg
# syncs no file it unpacks: the root is thrown away.
cp -l "$cache"/archives/*.deb "$root/var/cache/apt/archives/" 2>/dev/null
echo force-unsafe-io >"$root/etc/dpkg/dpkg.cfg.d/unsafe-io"
echo "Root ready in $((SECONDS - started)) s; commit $(git -C "$source" rev-parse --short HEAD)"

started=$SECONDS
status=0
unshare --mount --pid --fork --kill-child bash "$0" --inside "$root" "$log" || status=$?
cp -nl "$root"/var/cache/apt/archives/*.deb "$cache/archives/" 2>/dev/null
if [ "$status" -ne 0 ]; then
    if grep -q "'apt-get update' failed" "$log" && mirror_unreachable "$log"; then
        skip "no Debian mirror can be reached from the root: $(tail -n 5 "$log")"
    fi
    cp "$log" "$cache/last-failure.log"
    tail -n 40 "$log" | sed 's/^/  | /' >&2
    fail "scripts/run.sh failed in the fresh root after $((SECONDS - started)) s; its whole log: $cache/last-failure.log"
fi
grep '^== ' "$log"

# check SHOT WHO: run.sh named the screenshot, which is a whole screen with the photograph
# (600 x 220, the card's green board) in the middle of the maximised window. The help window may
# already stand over the window's white, so the board is found by its colour.
check() {
    local shot=$1 who=$2 size box w h x
    grep -qx "Screenshot: ${shot#"$root"}" "$log" || fail "run.sh as $who did not print the screenshot's path"
    [ -f "$shot" ] || fail "run.sh as $who left no screenshot"
    size=$(identify -format '%wx%h' "$shot" 2>/dev/null) || fail "the screenshot of $who is no picture"
    [ "$size" = 1280x800 ] || fail "the screenshot of $who is $size, not the screen's 1280x800"
    # Below the title and menu bars, the pixels where green stands out; the bracket and the
    # contacts at the board's edges are not green, and the help window may hide the middle.
    box=$(convert "$shot" -crop 1280x700+0+100 +repage -fx '(g > r + 0.12 && g > b + 0.05) ? 1 : 0' \
        -trim -format '%w %h %X %Y' info:)
    read -r w h x _ <<<"$box"
    [ "$w" -ge 560 ] && [ "$w" -le 640 ] && [ "$h" -ge 180 ] && [ "$h" -le 300 ] ||
        fail "the screenshot of $who shows no photograph: its green spans ${w}x$h"
    x=$((${x#+} + w / 2))
    [ $((x - 640)) -le 20 ] && [ $((640 - x)) -le 20 ] ||
        fail "the photograph in the screenshot of $who is not centred: its middle at x=$x"
}
check "$root/home/$user/shot.png" "$user"
check "$root/root/shot.png" root
echo "PASS: scripts/run.sh in a fresh Debian 12 root, as $user and as root, in $((SECONDS - started)) s"
