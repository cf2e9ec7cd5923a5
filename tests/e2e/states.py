#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The states a screen reader reads of a widget of a running program, through the accessibility bus.

  states.py WINDOW ROLE NAME [--index N]   the widget's states, one word a line ("checked", ...)

As a11y.py rect finds the widget: WINDOW a window's exact title, ROLE an AT-SPI role name, NAME
the exact accessible name, the first shown match unless --index picks another. Exits 1 when
nothing matches, so a caller can poll.
"""
import argparse
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "lib"))
import a11y  # noqa: E402
import pyatspi  # noqa: E402


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("window")
    parser.add_argument("role")
    parser.add_argument("name")
    parser.add_argument("--index", type=int, default=0)
    args = parser.parse_args()
    matches = [node for window in a11y.windows(args.window) for node, _ in a11y.walk(window)
               if node.getRoleName() == args.role and node.name == args.name
               and node.getState().contains(pyatspi.STATE_SHOWING)]
    if len(matches) <= args.index:
        return 1
    for state in matches[args.index].getState().getStates():
        print(pyatspi.stateToString(state))
    return 0


if __name__ == "__main__":
    sys.exit(main())
