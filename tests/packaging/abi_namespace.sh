#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# abi_namespace.sh LIBRARY...: every symbol the libraries export is the kit's own in the namespace
# SetupCtrls (its classes' members, type information and thunks included), a C++ library's or
# Qt's template or inline member made for a kit type, or the linker's; a kit class or function in
# the global namespace is named and fails the check.
set -uo pipefail
failures=0
for library in "$@"; do
    [ -f "$library" ] || {
        echo "ERROR: $library is no file" >&2
        exit 2
    }
    symbols=$(nm -DC --defined-only "$library") || exit 2
    # AddressSanitizer's indicator of a global names it mangled.
    stray=$(sed -E 's/^[0-9a-f]+ [A-Za-z] //; s/^__odr_asan[._]//' <<<"$symbols" | c++filt |
        sed -E ':again; s/^(typeinfo name for|typeinfo for|vtable for|construction vtable for|VTT for|non-virtual thunk to|virtual thunk to|covariant return thunk to|guard variable for|TLS init function for|TLS wrapper function for|reference temporary #[0-9]+ for) //; t again' |
        grep -vE '^(SetupCtrls::|std::|__gnu_cxx::|Q[A-Za-z0-9_]*(<|::|$))' |
        grep -vxE '_edata|_end|__bss_start|_init|_fini' |
        # The type information of a function type: void (SetupCtrls::TSetupMainForm&).
        grep -vE '^[a-z][a-z ]* \(' |
        sort -u)
    if [ -n "$stray" ]; then
        echo "FAIL: $(basename "$library") exports in the global namespace:" >&2
        sed 's/^/  /' <<<"$stray" >&2
        failures=$((failures + 1))
    fi
done
[ "$failures" -eq 0 ] || exit 1
echo "PASS: the $# libraries export nothing of the kit outside the namespace SetupCtrls"
