# SPDX-License-Identifier: MIT
# What the ABI check and its baseline share: which libraries, their SONAMEs, and one way of
# writing an ABI down, so that a baseline and a later build are always compared alike.

# abi_libraries BUILD: the kit's shared libraries in BUILD, by SONAME.
abi_libraries() {
    find "$1" -path '*/CMakeFiles' -prune -o -name 'libSetupCtrls*.so.*' -type l -print |
        while read -r link; do
            [ "$(basename "$link")" = "$(abi_soname "$link")" ] && echo "$link"
        done | sort
}

abi_soname() {
    readelf -d "$1" | sed -n 's/.*(SONAME).*\[\(.*\)\]$/\1/p'
}

# abi_headers BUILD WORK: installs the public headers of BUILD under WORK and names their folder.
abi_headers() {
    DESTDIR="$2/headers" cmake --install "$1" --component development >/dev/null
    find "$2/headers" -type d -path '*/include/SetupCtrls' | head -n 1
}

# abi_dump HEADERS LIBRARY: the ABI of LIBRARY as the public headers in HEADERS declare it: the
# kit's types in full, Qt's and the C++ library's left out. The sources' paths are written from
# the top of the source tree (or of the build tree, for generated ones): the folders the project
# lies in are no part of it.
abi_dump() {
    local source build
    source=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
    build=$(dirname "$(realpath "$2")")
    abidw --headers-dir "$1" --drop-private-types --no-show-locs --no-corpus-path \
        --no-comp-dir-path --type-id-style hash \
        --suppressions "$(dirname "${BASH_SOURCE[0]}")/abi/outside-kit.suppr" "$2" |
        sed -e "/<abi-instr /{s#path='$source/#path='#;s#path='\./#path='#;s#path='.*/\([^/]*/[^/]*/[^/]*'\)#path='\1#}"
}
