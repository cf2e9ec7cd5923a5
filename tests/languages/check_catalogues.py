#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Every text a program can show is in each of its catalogues, translated.

  check_catalogues.py LUPDATE GENERATOR PROJECT...

PROJECT is the lupdate project that CMake's translation targets write (<target>_project.cmake);
GENERATOR is Qt's script that turns it into lupdate's JSON. The texts are extracted afresh from
the sources and form descriptions the project names, as the update target would, and compared
with each catalogue the project names: every text must be there with a finished translation that
keeps the source's placeholders and its accelerator mark, and nothing else may be there (no
unfinished, vanished or obsolete entries). Exits 1 on the first project with a fault, listing them.
"""
import json
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree


def messages(path):
    """{(context, source, comment): (type, [translations])}"""
    found = {}
    for context in ElementTree.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            forms = [f.text or "" for f in translation.iter("numerusform")] or [
                translation.text or ""]
            key = (name, message.findtext("source"), message.findtext("comment") or "")
            found[key] = (translation.get("type"), forms)
    return found


def placeholders(text):
    return sorted(set(re.findall(r"%(?:\d+|n)", text)))


def accelerated(text):
    return re.search(r"&[^&\s]", text.replace("&&", "")) is not None


def faults(fresh, catalogue):
    for key in sorted(fresh.keys() - catalogue.keys()):
        yield f"missing: {key}"
    for key in sorted(catalogue.keys() - fresh.keys()):
        yield f"not in the sources ({catalogue[key][0] or 'finished'}): {key}"
    for key in sorted(fresh.keys() & catalogue.keys()):
        kind, forms = catalogue[key]
        source = key[1]
        if kind is not None:
            yield f"{kind}: {key}"
            continue
        for text in forms:
            if not text:
                yield f"empty: {key}"
            elif placeholders(text) != placeholders(source):
                yield f"placeholders {placeholders(text)} for {placeholders(source)}: {key}"
            elif accelerated(source) != accelerated(text):
                yield f"accelerator mark {'lost' if accelerated(source) else 'added'}: {key}"


def main():
    lupdate, generator, projects = sys.argv[1], sys.argv[2], sys.argv[3:]
    status = 0
    with tempfile.TemporaryDirectory() as scratch:
        for index, project in enumerate(projects):
            project_json = os.path.join(scratch, f"{index}.json")
            subprocess.run(["cmake", f"-DIN_FILE={project}", f"-DOUT_FILE={project_json}",
                            "-P", generator], check=True)
            with open(project_json, encoding="utf-8") as f:
                catalogues = json.load(f)["translations"]
            fresh_ts = os.path.join(scratch, f"{index}.ts")
            # Its warnings about the sources are the update target's business.
            subprocess.run([lupdate, "-silent", "-project", project_json, "-locations", "none",
                            "-ts", fresh_ts], check=True, capture_output=True)
            fresh = messages(fresh_ts)
            if not fresh:
                print(f"FAIL: {project} extracts no texts")
                status = 1
            for catalogue in catalogues:
                found = list(faults(fresh, messages(catalogue)))
                name = os.path.basename(catalogue)
                if found:
                    status = 1
                    print(f"FAIL: {name}")
                    for fault in found:
                        print(f"  {fault}")
                else:
                    print(f"PASS: {name}, {len(fresh)} texts")
    return status


if __name__ == "__main__":
    sys.exit(main())
