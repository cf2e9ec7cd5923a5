// SPDX-License-Identifier: MIT
// A library that a program must never load: planted in the working folder under the names of the
// libraries the programs need, it says so and ends the process as soon as it is loaded.
#include <unistd.h>

namespace {

[[gnu::constructor]] void announce()
{
    constexpr char text[] = "PLANTED LIBRARY LOADED\n";
    (void)!write(STDERR_FILENO, text, sizeof text - 1);
    _exit(86);
}

} // namespace
