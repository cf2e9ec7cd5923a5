#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# abi-baseline.sh BUILD: records the ABI of the kit's shared libraries as built in BUILD (with
# debugging information) as the one the ABI check holds every later build to: the public types and
# functions per SONAME in packaging/abi/, and the exported symbols in the library package's
# symbols file. Run it after a SONAME bump (the library package takes the new number in its name
# here), or when no released package carries the recorded ABI.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. "$root/packaging/abi.sh"

version=$(dpkg-parsechangelog -l "$root/debian/changelog" -S Version)
mapfile -t libraries < <(abi_libraries "$build")
headers=$(abi_headers "$build" "$work")

# The library package is named after the SONAME (Debian Policy 8.1): libsetupctrls1 for .so.1.
old=$(sed -n 's/^Package: \(libsetupctrls[0-9]\+\)$/\1/p' "$root/debian/control")
soversion=$(abi_soname "${libraries[0]}")
package=libsetupctrls${soversion##*.so.}
if [ "$package" != "$old" ]; then
    sed -i "s/\b$old\b/$package/g" "$root/debian/control"
    # A new SONAME starts its symbols afresh; the package's other files move to the new name.
    git -C "$root" rm -q "debian/$old.symbols"
    for file in "$root"/debian/"$old".*; do
        git -C "$root" mv "$file" "${file/\/$old./\/$package.}"
    done
    # Its own folders are named with the number too (SETUP_KIT_MODULE_DIR, SETUP_KIT_DATA_DIR).
    sed -i -E "s#(SetupCtrls|setupctrls)${old#libsetupctrls}/#\1${package#libsetupctrls}/#g" \
        "$root/debian/$package.install"
    echo "The library package is now $package: name it in debian/changelog's next entry"
fi
rm -f "$root"/packaging/abi/*.abi
sonames=()
for library in "${libraries[@]}"; do
    soname=$(abi_soname "$library")
    abi_dump "$headers" "$library" >"$root/packaging/abi/$soname.abi"
    sonames+=("-e$library")
done
arch=$(dpkg-architecture -qDEB_HOST_ARCH)
# Within a SONAME the symbols file in place keeps the version each symbol came with.
pkgkde-gensymbols "-p$package" "-v$version" "-O$work/symbols.$arch" "${sonames[@]}" >/dev/null 2>&1 ||
    true
pkgkde-symbolshelper create -o "$root/debian/$package.symbols" -v "$version" "$work/symbols.$arch" \
    >/dev/null 2>&1
# A package built against the kit depends on the version whose symbols it uses, and on no later one
# merely because its build had a newer -dev package.
# A symbols file in place brings that line along already.
sed -i -e '/^\* Build-Depends-Package:/d' \
    -e '/^lib.* #MINVER#$/a * Build-Depends-Package: libsetupctrls-dev' "$root/debian/$package.symbols"
echo "ABI of ${libraries[*]##*/} recorded in packaging/abi/ and debian/$package.symbols"
