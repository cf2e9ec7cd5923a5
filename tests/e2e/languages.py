#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""What the accessibility tree shows of a window's texts, for the language tests.

  languages.py names WINDOW ROLE   the names of every widget of that role, shown or not, one a line
  languages.py text  WINDOW ROLE   the longest text of the shown widgets of that role (of an
                                   instructions window's text fields, its instructions)

Exits 1 when nothing matches, so a caller can poll.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../scripts/lib"))
import pyatspi  # noqa: E402
from a11y import walk, windows  # noqa: E402


def nodes(window, role):
    return [node for w in windows(window) for node, _ in walk(w) if node.getRoleName() == role]


def main():
    command, window, role = sys.argv[1:4]
    found = nodes(window, role)
    if command == "names":
        names = [node.name for node in found if node.name]
        print("\n".join(names))
        return 0 if names else 1
    texts = []
    for node in found:
        if node.getState().contains(pyatspi.STATE_SHOWING):
            text = node.queryText()
            texts.append(text.getText(0, text.characterCount))
    if not any(texts):
        return 1
    print(max(texts, key=len))
    return 0


if __name__ == "__main__":
    sys.exit(main())
