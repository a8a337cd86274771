#!/usr/bin/env python3
"""Writes OUT as the text files given, one after another, a rule line between them: a licence
note of the project's own followed by the copyright file of the Debian package it cites.

Usage: join_text.py OUT FILE...
"""
import sys

from datafile import fail, write_if_changed


def main():
    if len(sys.argv) < 3:
        fail("join_text", "usage: join_text.py OUT FILE...")
    parts = []
    for path in sys.argv[2:]:
        try:
            with open(path, encoding="utf-8") as source:
                parts.append(source.read().rstrip("\n") + "\n")
        except OSError as error:
            fail("join_text", f"cannot read {path}: {error.strerror} (tools/setup.sh installs the packages)")
    write_if_changed(sys.argv[1], ("\n" + "-" * 72 + "\n\n").join(parts).encode("utf-8"))


if __name__ == "__main__":
    main()
