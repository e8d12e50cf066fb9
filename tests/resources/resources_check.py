#!/usr/bin/env python3
"""Resources/ holds what the game asks for, and the game asks for nothing else.

    resources_check.py SOURCE_DIR

A file in Resources/ is asked for when the C++ sources under Classes/ or
platform/ name it:
  - as a string: "MS_play.png";
  - as a printf pattern: "Toy_%d.png", "fruite%d_part_%d.png";
  - joined from strings and numbers, at most three pieces with one of them a
    name and not only an ending: "ChooseLevel_Cloud" + n + ".png",
    name + ".json" with "Baby_2" among the strings;
or when a skeleton atlas, skeleton or particle file that is asked for names it
(an atlas its page, a particle its texture).

The other way round, every file name written out in the sources is in
Resources/, but for the few in NOT_IN_RESOURCES.

Exit status 0 when both hold; otherwise the names at fault are listed.
"""
import os
import re
import sys

SOURCE_FOLDERS = ("Classes", "platform")
ENDINGS = (".png", ".mp3", ".wav", ".plist", ".json", ".atlas")
TEXT_ENDINGS = (".plist", ".json", ".atlas")  # files that name other files
MAX_PIECES = 3

# Named in the sources, rightly not in Resources/.
NOT_IN_RESOURCES = {
    "Image_Save.png": "the share writes it to the writable folder",
}

STRING = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
COMMENT = re.compile(r"//[^\n]*|/\*.*?\*/", re.S)
CONVERSION = re.compile(r"%[-0-9]*[dis]")


def strings_in_sources(root):
    """Every string literal of the C++ sources, comments left out."""
    found = set()
    for folder in SOURCE_FOLDERS:
        for path, _, files in os.walk(os.path.join(root, folder)):
            for name in files:
                if name.endswith((".cpp", ".h")):
                    with open(os.path.join(path, name), encoding="utf-8") as f:
                        text = COMMENT.sub("", f.read())
                    found.update(m.group(1) for m in STRING.finditer(text))
    return found


def stem(text):
    """The text without a file ending."""
    for ending in ENDINGS:
        if text.endswith(ending):
            return text[: -len(ending)]
    return text


def is_name(piece):
    """A piece that names something, not an ending or a separator."""
    return sum(c.isalpha() for c in stem(piece)) >= 3


def pattern_of(fmt):
    """A printf pattern as a regular expression, or None for one too vague
    ("%s", "%d.png") to name a file."""
    if not CONVERSION.search(fmt) or not is_name(CONVERSION.sub("", fmt)):
        return None
    parts = []
    for piece in re.split(f"({CONVERSION.pattern})", fmt):
        if CONVERSION.fullmatch(piece):
            parts.append(r"\d+" if piece[-1] in "di" else ".+")
        else:
            parts.append(re.escape(piece))
    return re.compile("".join(parts) + r"\Z")


def joined(name, pieces, used=0, named=False):
    """The name is strings and numbers joined, at most MAX_PIECES of them and
    one of them a name."""
    if not name:
        return named
    if used == MAX_PIECES:
        return False
    digits = re.match(r"\d+", name)
    if digits and joined(name[digits.end():], pieces, used + 1, named):
        return True
    return any(joined(name[k:], pieces, used + 1, named or is_name(name[:k]))
               for k in range(1, len(name) + 1) if name[:k] in pieces)


class Askings:
    """What the sources ask for."""

    def __init__(self, strings):
        self.strings = {s for s in strings if s}
        self.patterns = [p for p in map(pattern_of, self.strings) if p]
        # Only strings that could be part of a file name take part in joins.
        self.pieces = {s for s in self.strings if re.fullmatch(r"[\w .,'&-]+", s)}

    def asks_for(self, name):
        return (name in self.strings or any(p.match(name) for p in self.patterns)
                or joined(name, self.pieces))

    def file_names(self):
        """The file names written out whole."""
        return {s for s in self.strings if s.endswith(ENDINGS) and is_name(s)
                and not CONVERSION.search(s) and s[0] not in "_-. "}


def named_inside(path, names):
    """The Resources files that a text file names (an atlas's page, a particle's
    texture)."""
    with open(path, encoding="utf-8", errors="replace") as f:
        text = f.read()
    return {n for n in names
            if n in text and re.search(r"(?<![\w.])" + re.escape(n) + r"(?![\w.])", text)}


def asked_for(resources, askings):
    """The files of Resources/ that the game asks for, directly or through a
    file that it asks for."""
    names = set(os.listdir(resources))
    asked = {n for n in names if askings.asks_for(n)}
    todo = [n for n in asked if n.endswith(TEXT_ENDINGS)]
    while todo:
        more = named_inside(os.path.join(resources, todo.pop()), names) - asked
        asked |= more
        todo += [n for n in more if n.endswith(TEXT_ENDINGS)]
    return asked


def check(root):
    """(files never asked for, names asked for that are not there)."""
    resources = os.path.join(root, "Resources")
    askings = Askings(strings_in_sources(root))
    names = set(os.listdir(resources))
    unused = names - asked_for(resources, askings)
    absent = askings.file_names() - names - set(NOT_IN_RESOURCES)
    return sorted(unused), sorted(absent)


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else "."
    unused, absent = check(root)
    for name in unused:
        print(f"never asked for: Resources/{name}")
    for name in absent:
        print(f"named in the sources, not in Resources/: {name}")
    count = len(os.listdir(os.path.join(root, "Resources")))
    if unused or absent:
        return 1
    print(f"all {count} files in Resources/ are asked for, and all the names the sources "
          "give are there")
    return 0


if __name__ == "__main__":
    sys.exit(main())
