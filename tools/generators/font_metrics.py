#!/usr/bin/env python3
"""Writes the horizontal metrics of a TrueType font at a font height, for the linter's checks
that the Korean translations and the PinYin and romaji lines fit their boxes.

The height is taken as the programs give it to the platform: a positive height is the cell
height (the face's Windows ascent plus descent, from its OS/2 table), a negative one the
character height (the em). The platform draws at a whole number of em pixels, the cell height
scaled by the face's em over its cell and rounded half up; this script works out the same size.

Output (text): "pixel_size<TAB>P" (the em in pixels), "line_height<TAB>H" (ascender + descender
+ line gap in pixels), then one "XXXX<TAB>ADVANCE" line per basic-plane code the font maps
(hexadecimal code, advance in pixels).

Usage: font_metrics.py FONT.ttf HEIGHT OUT.tsv
"""
import math
import sys

from fontTools.ttLib import TTFont

from datafile import fail, write_if_changed


def em_pixels(font, height):
    """The em in whole pixels that a font of this height is drawn at."""
    if height < 0:
        return -height
    os2 = font["OS/2"]
    cell = os2.usWinAscent + os2.usWinDescent
    if cell <= 0:
        fail("font_metrics", "the face has no Windows ascent and descent")
    return max(1, math.floor(height * font["head"].unitsPerEm / cell + 0.5))


def main(argv):
    if len(argv) != 4:
        fail("font_metrics", "usage: font_metrics.py FONT.ttf HEIGHT OUT.tsv")
    font = TTFont(argv[1])
    height = int(argv[2])
    if height == 0:
        fail("font_metrics", "the height must not be 0")
    pixels = em_pixels(font, height)
    scale = pixels / font["head"].unitsPerEm
    hhea = font["hhea"]
    lines = [f"pixel_size\t{pixels:g}",
             f"line_height\t{(hhea.ascent - hhea.descent + hhea.lineGap) * scale:.4f}"]
    metrics = font["hmtx"]
    for code, glyph in sorted(font.getBestCmap().items()):
        if code <= 0xFFFF:
            lines.append(f"{code:04X}\t{metrics[glyph][0] * scale:.4f}")
    write_if_changed(argv[3], ("\n".join(lines) + "\n").encode("ascii"))


if __name__ == "__main__":
    main(sys.argv)
