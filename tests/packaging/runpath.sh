#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# runpath.sh PLANTED TREE [PROGRAM...]: no file of TREE (a build tree or an installation, or a file
# that lists the files of one, as dpkg -L does a package's) finds a library in the working folder. Every ELF file's run path has no empty entry (the loader reads it
# as the working folder) and none relative to it; then, in a folder where PLANTED lies under the
# name of every library they need, the loader resolves each file's libraries elsewhere, and every
# program of TREE started there with --version loads nothing from it. Each PROGRAM must also end
# that run with 0.
set -uo pipefail
planted=$1 tree=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

files() {
    if [ -f "$tree" ]; then
        tr '\n' '\0' <"$tree"
    else
        find "$tree" -path '*/CMakeFiles' -prune -o -type f \( -perm -u+x -o -name '*.so*' \) -print0
    fi
}
elves=()
while IFS= read -r -d '' file; do
    [ -f "$file" ] && [ ! -L "$file" ] || continue
    [ "$(head -c 4 "$file" | od -An -tx1 | tr -d ' \n')" = 7f454c46 ] && elves+=("$file")
done < <(files)
[ "${#elves[@]}" -gt 0 ] || { echo "FAIL: no ELF file in $tree" >&2; exit 1; }

declare -A needed=([libVORDRV.so]=1)
for file in "${elves[@]}"; do
    dynamic=$(readelf -d "$file" 2>/dev/null)
    while IFS= read -r path; do
        # An empty entry anywhere: a leading, trailing or doubled colon, or nothing at all.
        [[ ":$path:" == *::* ]] && fail "${file#"$tree"/}: empty run-path entry in [$path]"
        IFS=: read -ra entries <<<"$path"
        for entry in "${entries[@]}"; do
            [[ -z $entry || $entry == /* || $entry == '$ORIGIN'* || $entry == '${ORIGIN}'* ]] ||
                fail "${file#"$tree"/}: run-path entry $entry is relative to the working folder"
        done
    done < <(sed -n 's/.*(R\(UN\)\{0,1\}PATH).*\[\(.*\)\]$/\2/p' <<<"$dynamic")
    while IFS= read -r name; do
        needed[$name]=1
    done < <(sed -n 's/.*(NEEDED).*\[\(.*\)\]$/\1/p' <<<"$dynamic")
done
for name in "${!needed[@]}"; do
    cp "$planted" "$work/$name"
done

# Where the loader finds each library, asked in the planted folder: an absolute path, always.
for file in "${elves[@]}"; do
    (cd "$work" && ldd "$file" 2>/dev/null) | awk -v file="${file#"$tree"/}" '
        / => \// || /^[[:space:]]*\// || /linux-vdso/ || /statically linked/ { next }
        /not a dynamic executable/ { next }
        /=> not found/ { print "FAIL: " file ": " $1 " is not found"; next }
        { sub(/^[[:space:]]+/, ""); print "FAIL: " file ": " $0 " is found in the working folder" }
    ' | tee "$work/ldd.out" >&2
    [ -s "$work/ldd.out" ] && failures=$((failures + 1))
done

# Every program really started in the planted folder, the project's own with --version to 0.
declare -A wanted=()
for program in "$@"; do
    wanted[$(realpath "$program")]=1
done
ran=0
for file in "${elves[@]}"; do
    [ -x "$file" ] && [[ $(readelf -h "$file" 2>/dev/null) =~ Type:[[:space:]]*(EXEC|DYN) ]] ||
        continue
    # A shared library is no program, though position-independent programs are DYN too.
    # Read whole before it is searched: under pipefail, grep -q ending the pipe early fails it.
    headers=$(readelf -l "$file" 2>/dev/null)
    grep -q 'Requesting program interpreter' <<<"$headers" || continue
    ran=$((ran + 1))
    (cd "$work" && QT_QPA_PLATFORM=offscreen timeout 30 "$file" --version </dev/null \
        >"$work/out" 2>&1)
    status=$?
    if grep -q 'PLANTED LIBRARY LOADED' "$work/out"; then
        fail "${file#"$tree"/} --version loaded the planted library"
    elif [ -n "${wanted[$(realpath "$file")]:-}" ] && [ "$status" -ne 0 ]; then
        fail "${file#"$tree"/} --version ended with $status in the planted folder"
        sed 's/^/  /' "$work/out" >&2
    fi
    unset "wanted[$(realpath "$file")]"
done
for program in "${!wanted[@]}"; do
    fail "$program is not a program of $tree"
done

[ "$failures" -eq 0 ] || exit 1
echo "PASS: ${#elves[@]} files of $tree find no library in the working folder ($ran programs run)"
