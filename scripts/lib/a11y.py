#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""What a screen reader sees of a running program, through the accessibility bus (AT-SPI).

  a11y.py rect   WINDOW ROLE [NAME] [--index N]  the widget's rectangle on the screen: "X Y W H"
  a11y.py focus                                   the focused widget and its window, by tabs: "role name description checked window"
  a11y.py active                                  the title of the window the program holds active
  a11y.py text                                    the text in the focused widget (a field's content)
  a11y.py list   [WINDOW]                         every widget, indented: role, name, description, rectangle

WINDOW is a top-level window's exact title, ROLE an AT-SPI role name ("push button", "text",
"check box", ...), NAME the widget's exact accessible name. The first widget found in tree order
counts unless --index picks another. Exits 1 when nothing matches, so a caller can poll.
"""
import argparse
import sys

import pyatspi

SCREEN = pyatspi.DESKTOP_COORDS


def children(node):
    for i in range(node.childCount):
        try:
            child = node.getChildAtIndex(i)
        except Exception:  # a window can go away while it is read
            continue
        if child is not None:
            yield child


def walk(node, depth=0):
    yield node, depth
    for child in children(node):
        yield from walk(child, depth + 1)


def windows(title=None):
    for app in children(pyatspi.Registry.getDesktop(0)):
        for window in children(app):
            if title is None or window.name == title:
                yield window


def extents(node):
    e = node.queryComponent().getExtents(SCREEN)
    return f"{e.x} {e.y} {e.width} {e.height}"


def rect(args):
    matches = [node for window in windows(args.window) for node, _ in walk(window)
               if node.getRoleName() == args.role and (args.name is None or node.name == args.name)
               and node.getState().contains(pyatspi.STATE_SHOWING)]
    if len(matches) <= args.index:
        return 1
    print(extents(matches[args.index]))
    return 0


def focus(_args):
    for window in windows():
        for node, _ in walk(window):
            states = node.getState()
            if states.contains(pyatspi.STATE_FOCUSED):
                # One line: a description's line breaks become blanks.
                description = " ".join(node.description.splitlines())
                checked = "checked" if states.contains(pyatspi.STATE_CHECKED) else ""
                print(f"{node.getRoleName()}\t{node.name}\t{description}\t{checked}\t{window.name}")
                return 0
    return 1


def text(_args):
    for window in windows():
        for node, _ in walk(window):
            if node.getState().contains(pyatspi.STATE_FOCUSED):
                content = node.queryText()
                print(content.getText(0, content.characterCount))
                return 0
    return 1


def active(_args):
    for window in windows():
        if window.getState().contains(pyatspi.STATE_ACTIVE):
            print(window.name)
            return 0
    return 1


def listing(args):
    found = False
    for window in windows(args.window):
        for node, depth in walk(window):
            found = True
            try:
                where = extents(node)
            except Exception:
                where = "-"
            print(f"{'  ' * depth}{node.getRoleName()}\t{node.name!r}\t{node.description!r}\t{where}")
    return 0 if found else 1


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    commands = parser.add_subparsers(dest="command", required=True)
    r = commands.add_parser("rect")
    r.add_argument("window")
    r.add_argument("role")
    r.add_argument("name", nargs="?")
    r.add_argument("--index", type=int, default=0)
    r.set_defaults(run=rect)
    commands.add_parser("focus").set_defaults(run=focus)
    commands.add_parser("active").set_defaults(run=active)
    commands.add_parser("text").set_defaults(run=text)
    lst = commands.add_parser("list")
    lst.add_argument("window", nargs="?")
    lst.set_defaults(run=listing)
    args = parser.parse_args()
    return args.run(args)


if __name__ == "__main__":
    sys.exit(main())
