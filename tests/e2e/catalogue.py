#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""What a Qt Linguist catalogue says, so that a test names what a translator wrote.

  catalogue.py FILES lookup SOURCE [--context C] [--plain | --caption]
      prints the finished translation of SOURCE; --plain drops the accelerator marks (a single &)
      as a screen reader shows Qt's own texts, --caption also a Japanese "(&A)" whole, as the
      kit shows its own captions
  catalogue.py FILES key SOURCE [--context C]
      prints the accelerator letter of that translation, in lower case
  catalogue.py FILES shows TEXT [--context C]
      succeeds when TEXT shows a finished translation: all of its fixed parts (those between %1,
      %2, ...), in order, without accelerator marks, and with some letter among them

FILES are .ts files, or .qm files, which are read through lconvert ($LCONVERT), separated by
commas (a program's catalogue and the kit's), looked up in that order. Without --context every
context counts. Exits 1 when there is no such translation.
"""
import argparse
import os
import re
import subprocess
import sys
import xml.etree.ElementTree as ElementTree

# Debian keeps the Qt 6 tools out of the path: the caller names it.
LCONVERT = os.environ.get("LCONVERT", "lconvert")


def load(path):
    if path.endswith(".qm"):
        ts = subprocess.run([LCONVERT, "-i", path, "-of", "ts", "-o", "-"],
                            check=True, capture_output=True).stdout
        return ElementTree.fromstring(ts)
    return ElementTree.parse(path).getroot()


def translations(root, context_name):
    """(source, translation) of every finished message."""
    for context in root.iter("context"):
        if context_name is not None and context.findtext("name") != context_name:
            continue
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is None or translation.get("type") in ("unfinished", "vanished",
                                                                  "obsolete"):
                continue
            forms = [f.text or "" for f in translation.iter("numerusform")] or [translation.text]
            for text in forms:
                if text:
                    yield message.findtext("source") or "", text


def plain(text):
    return re.sub(r"&(.)", r"\1", text)


def caption(text):
    """As the kit shows a caption of its own: a Japanese "(&A)" goes whole."""
    return plain(re.sub(r"\s*\(&[^&]\)", "", text))


def spaced(text):
    """One line, single blanks, as a reader gives rich text: without its tags."""
    return " ".join(re.sub(r"<[^>]+>", " ", text).split())


def shows(text, translation):
    return any(shows_as(text, form(translation)) for form in (plain, caption))


def shows_as(text, translation):
    parts = re.split(r"%\d", spaced(translation))
    # A translation of placeholders and punctuation alone ("%1: %2") would be found anywhere.
    if not any(re.search(r"\w", part) for part in parts):
        return False
    position = 0
    for part in parts:
        found = text.find(part, position)
        if found < 0:
            return False
        position = found + len(part)
    return True


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("files")
    parser.add_argument("command", choices=["lookup", "key", "shows"])
    parser.add_argument("text")
    parser.add_argument("--context")
    parser.add_argument("--plain", action="store_true")
    parser.add_argument("--caption", action="store_true")
    args = parser.parse_args()
    messages = [m for path in args.files.split(",") for m in translations(load(path), args.context)]
    if args.command == "shows":
        text = spaced(args.text)
        return 0 if any(shows(text, t) for _, t in messages) else 1
    for source, translation in messages:
        if source != args.text:
            continue
        if args.command == "key":
            key = re.search(r"&([^&])", translation)
            if not key:
                break
            print(key.group(1).lower())
        else:
            print(caption(translation) if args.caption else
                  plain(translation) if args.plain else translation)
        return 0
    print(f"no translation of {args.text!r}", file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main())
