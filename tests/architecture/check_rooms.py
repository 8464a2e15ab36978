#!/usr/bin/env python3
"""The rules of the source tree's rooms, read from the #include lines of src/.

Usage: check_rooms.py SRC_DIR RULE
  layers      no folder includes a folder above it in LAYERS
  cli-rooms   CLI11 stays in cli/args/, and each room of cli/ out of those below it
  shares      no folder's own files hold more than MAX_SHARE of the lines
  rooms-doc   the column "Includes of the project" of docs/rooms.md names
              exactly the rooms that each folder's files include
Exits 1 with one line for each breach.
"""

import re
import sys
from pathlib import Path

# The folders of src/, lowest first, in the order of the libraries' links
# in CMake: a folder may include itself and any folder before it.
LAYERS = [
    "qadrix.h",
    "text",
    "work",
    "geo",
    "files",
    "calc",
    "logs",
    "contest",
    "sun",
    "map",
    "jobs",
    "forms",
    "lib",
    "cli",
    "python",
    "ui",
]
# Include prefixes that are not folders of src/: libqadrix's public header
# (src/lib/include/qadrix/) declares plain C types and includes nothing of
# the project, so it lies below every folder.
PREFIX_OWNER = {"qadrix": "qadrix.h"}

# The rooms of the command line, lowest first: a room may include itself and
# those before it; CLI11 is read in args/ alone.
CLI_ROOMS = ["pairs", "commands", "values", "help", "args"]

MAX_SHARE = 0.20
SOURCE_SUFFIXES = {".h", ".hpp", ".c", ".cpp"}
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.MULTILINE)


def sources(folder):
    return sorted(p for p in folder.rglob("*") if p.suffix in SOURCE_SUFFIXES and p.is_file())


def includes(path):
    return INCLUDE.findall(path.read_text(encoding="utf-8", errors="replace"))


def check_layers(src):
    breaches = []
    for folder in sorted(p for p in src.iterdir() if p.is_dir()):
        if folder.name not in LAYERS:
            breaches.append(f"{folder.relative_to(src.parent)}/ has no place in the layers: add it to LAYERS")
            continue
        level = LAYERS.index(folder.name)
        for path in sources(folder):
            for kind, name in includes(path):
                head = name.split("/", 1)[0]
                if kind != '"' or "/" not in name:
                    continue
                owner = PREFIX_OWNER.get(head, head)
                if owner not in LAYERS:
                    continue
                if LAYERS.index(owner) > level:
                    breaches.append(f"{path.relative_to(src.parent)} includes {name}, above {folder.name}")
    return breaches


def check_cli_rooms(src):
    breaches = []
    cli = src / "cli"
    for path in sources(src):
        for kind, name in includes(path):
            if name.startswith("CLI/") and cli / "args" not in path.parents:
                breaches.append(f"{path.relative_to(src.parent)} includes CLI11 ({name}) outside cli/args/")
    for level, room in enumerate(CLI_ROOMS):
        above = CLI_ROOMS[level + 1:]
        for path in sources(cli / room):
            for kind, name in includes(path):
                for higher in above:
                    if name.startswith(f"cli/{higher}/"):
                        breaches.append(f"{path.relative_to(src.parent)} includes {name}, above cli/{room}/")
    return breaches


def line_count(path):
    with path.open("rb") as file:
        return sum(1 for _ in file)


def check_shares(src):
    total = sum(line_count(p) for p in sources(src))
    shares = {}
    for path in sources(src):
        folder = str(path.parent.relative_to(src.parent))
        shares[folder] = shares.get(folder, 0) + line_count(path)
    breaches = []
    for folder, lines in sorted(shares.items(), key=lambda item: -item[1]):
        print(f"{folder}: {lines} of {total} lines, {100 * lines / total:.1f} %")
        if lines > MAX_SHARE * total:
            breaches.append(f"{folder}/ holds {lines} of the {total} lines of src/, more than {MAX_SHARE:.0%}")
    return breaches


def included_rooms(src, folder):
    """The rooms of src/ that the files of folder include, itself left out."""
    rooms = set()
    for path in sources(folder):
        for kind, name in includes(path):
            if kind != '"' or "/" not in name:
                continue
            head = name.split("/", 1)[0]
            owner = PREFIX_OWNER.get(head, head)
            if owner in LAYERS and owner != folder.name:
                rooms.add(owner)
    return rooms


DOC_COLUMN = "Includes of the project"
DOC_ROOM = re.compile(r"^`([a-z]+)/`$")
# Words of the column that name no room: "jobs and its own folder only".
DOC_WORDS = re.compile(r"\band its own folder only\b|\bits own folder only\b")


def documented_rooms(cell):
    """The rooms that a cell of the column names: "jobs, `qadrix/qadrix.h`", "—"."""
    rooms = set()
    for part in re.split(r",| and ", DOC_WORDS.sub("", cell)):
        name = part.strip().strip("`")
        if not name or name == "—":
            continue
        head = name.split("/", 1)[0] if "/" in name else name
        rooms.add(PREFIX_OWNER.get(head, head))
    return rooms


def check_rooms_doc(src):
    doc = src.parent / "docs" / "rooms.md"
    column = None
    documented = {}
    for line in doc.read_text(encoding="utf-8").splitlines():
        cells = [cell.strip() for cell in line.strip().strip("|").split("|")]
        if not line.startswith("|"):
            column = None
        elif DOC_COLUMN in cells:
            column = cells.index(DOC_COLUMN)
        elif column is not None and DOC_ROOM.match(cells[0]):
            documented[DOC_ROOM.match(cells[0]).group(1)] = documented_rooms(cells[column])
    breaches = []
    for folder in sorted(p for p in src.iterdir() if p.is_dir()):
        if folder.name not in documented:
            breaches.append(f"docs/rooms.md has no row for {folder.name}/")
            continue
        real = included_rooms(src, folder)
        said = documented.pop(folder.name)
        for room in sorted(real - said):
            breaches.append(f"{folder.name}/ includes {room}, which docs/rooms.md leaves out")
        for room in sorted(said - real):
            breaches.append(f"docs/rooms.md says {folder.name}/ includes {room}, which none of its files does")
    for room in sorted(documented):
        breaches.append(f"docs/rooms.md has a row for {room}/, which src/ does not hold")
    return breaches


RULES = {"layers": check_layers, "cli-rooms": check_cli_rooms, "shares": check_shares, "rooms-doc": check_rooms_doc}


def main():
    if len(sys.argv) != 3 or sys.argv[2] not in RULES:
        sys.exit(__doc__)
    breaches = RULES[sys.argv[2]](Path(sys.argv[1]).resolve())
    for breach in breaches:
        print(f"FAILED: {breach}", file=sys.stderr)
    sys.exit(1 if breaches else 0)


if __name__ == "__main__":
    main()
