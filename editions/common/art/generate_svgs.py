#!/usr/bin/env python3
"""Writes the SVG sources of the shared artwork into this folder, and each program's logo and
program icon into editions/<program>/art/.

The category pictures put one icon and label per category exactly over the rectangles the main
screen's tap table hits (shell/app/CategoryTapTable.cpp), so the table below must follow it.
The small toolbar images and the strips of the toolbars are drawn from the same pictograms.
Run it again after changing a pictogram (with the Debian packages python3-fonttools and
fonts-dejavu-core, which set the texts as outlines); the build renders the SVGs to PNG with
rsvg-convert.
"""
import os

from fontTools.pens.boundsPen import BoundsPen
from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont

HERE = os.path.dirname(os.path.abspath(__file__))

# Pictograms on a 24 x 24 grid: (fill colour, SVG elements).
PICTOGRAMS = {
    "Basic": ("#2f6db5", '<path d="M3 4h18v11H10l-5 5v-5H3z"/>'
              '<rect x="6" y="7" width="12" height="2" fill="#fff"/><rect x="6" y="11" width="8" height="2" fill="#fff"/>'),
    "Travel": ("#1d8a8a", '<path d="M11 2h2l1 8 8 4v2l-8-2-1 5 3 2v1l-4-1-4 1v-1l3-2-1-5-8 2v-2l8-4z"/>'),
    "Food": ("#c0622b", '<path d="M5 2h1v7h1V2h1v7h1V2h1v8a2 2 0 0 1-2 2v10H7V12a2 2 0 0 1-2-2z"/>'
             '<path d="M16 2c3 0 4 4 4 8h-2v12h-2z"/>'),
    "Lodging": ("#7b4fa8", '<path d="M2 20V6h2v8h7V9h8a3 3 0 0 1 3 3v8h-2v-3H4v3z"/><circle cx="7.5" cy="11" r="2"/>'),
    "Business": ("#4f5b66", '<path d="M9 4h6a1 1 0 0 1 1 1v2h5a1 1 0 0 1 1 1v11a1 1 0 0 1-1 1H3a1 1 0 0 1-1-1V8a1 1 0 0 1 1-1h5V5a1 1 0 0 1 1-1zm1 2v1h4V6z"/>'
                 '<rect x="2" y="12" width="20" height="1.5" fill="#fff"/>'),
    "Sightseeing": ("#2e8b3e", '<path d="M8 5l1.5-2h5L16 5h5a1 1 0 0 1 1 1v13a1 1 0 0 1-1 1H3a1 1 0 0 1-1-1V6a1 1 0 0 1 1-1z"/>'
                    '<circle cx="12" cy="12" r="5" fill="#fff"/><circle cx="12" cy="12" r="3"/>'),
    "Social": ("#d0468c", '<circle cx="8" cy="7" r="3.5"/><circle cx="16.5" cy="8" r="3"/>'
               '<path d="M1 21c0-5 3-8 7-8s7 3 7 8z"/><path d="M14 13.5c4 0 8 2 8 7.5h-5.5c0-3-1-5.5-2.5-7.5z"/>'),
    "Shopping and Services": ("#b8860b", '<path d="M4 8h16l-1.5 14h-13z"/>'
                              '<path d="M8 10V6a4 4 0 0 1 8 0v4h-1.5V6a2.5 2.5 0 0 0-5 0v4z"/>'),
    "Emergency": ("#cc2222", '<path d="M9 2h6v7h7v6h-7v7H9v-7H2V9h7z"/>'),
    "Questions": ("#3b7dd8", '<path d="M8 8a4 4 0 1 1 6 3.5c-1.2.7-1.5 1.3-1.5 2.5v1h-3v-1.3c0-2 .8-3 2.3-3.9A1.5 1.5 0 1 0 11 8z"/>'
                  '<circle cx="11" cy="19.5" r="2"/>'),
    "Favorites": ("#e0a800", '<path d="M12 2l3 6.5 7 .8-5.2 4.8 1.5 7L12 17.5 5.7 21l1.5-7L2 9.3l7-.8z"/>'),
}

LABELS = {"Shopping and Services": "Shopping"}

# (x0, x1, y0, y1) inclusive, per picture, in the tap table's order: the tap table's rectangles,
# except that where two of them overlap or share an edge each tile keeps to its row and column of
# the grid. tests/editions/ScreenLooksTest.cpp checks the rendered pictures against these tiles.
LAYOUTS = {
    "category-portrait": (240, 270, [
        ("Basic", 50, 100, 33, 78), ("Travel", 115, 165, 33, 78), ("Food", 180, 230, 33, 78),
        ("Lodging", 50, 100, 86, 131), ("Business", 115, 165, 86, 131), ("Sightseeing", 180, 230, 86, 131),
        ("Social", 50, 100, 139, 184), ("Shopping and Services", 115, 165, 139, 184),
        ("Emergency", 180, 230, 139, 184), ("Questions", 50, 100, 194, 239), ("Favorites", 180, 230, 194, 239)]),
    "category-square": (240, 188, [
        ("Basic", 42, 95, 22, 59), ("Travel", 108, 161, 22, 59), ("Food", 166, 219, 22, 59),
        ("Lodging", 42, 95, 60, 96), ("Business", 108, 161, 60, 96), ("Sightseeing", 166, 219, 60, 96),
        ("Social", 42, 95, 98, 133), ("Shopping and Services", 108, 161, 98, 133),
        ("Emergency", 166, 219, 98, 133), ("Questions", 42, 95, 135, 171), ("Favorites", 166, 219, 135, 171)]),
    "category-landscape": (320, 186, [
        ("Basic", 64, 124, 28, 58), ("Travel", 128, 188, 28, 58), ("Food", 195, 254, 28, 58),
        ("Lodging", 256, 315, 28, 58), ("Business", 64, 124, 75, 105), ("Sightseeing", 128, 188, 75, 105),
        ("Social", 195, 254, 75, 105), ("Shopping and Services", 64, 124, 120, 150),
        ("Emergency", 256, 315, 75, 105), ("Questions", 128, 188, 120, 150), ("Favorites", 195, 254, 120, 150)]),
}

# Text is set as outlines, so that every renderer (rsvg at build time, the program when it draws a
# picture at a larger size) shows the same letters at the same width whatever fonts it has.
FONT_DIR = "/usr/share/fonts/truetype/dejavu"


class Face:
    """One TrueType face: advances, ink extents and outlines of a line of text."""

    def __init__(self, file_name):
        self.font = TTFont(os.path.join(FONT_DIR, file_name))
        self.glyphs = self.font.getGlyphSet()
        self.cmap = self.font.getBestCmap()
        self.upem = self.font["head"].unitsPerEm

    def _names(self, text):
        return [self.cmap[ord(ch)] for ch in text]

    def ink(self, text, size, squeeze=1.0):
        """(left, top, right, bottom) of the ink relative to the origin on the baseline, y down."""
        pen = BoundsPen(self.glyphs)
        x = 0
        for name in self._names(text):
            self.glyphs[name].draw(TransformPen(pen, (1, 0, 0, 1, x, 0)))
            x += self.glyphs[name].width
        x0, y0, x1, y1 = pen.bounds
        k = size / self.upem
        return x0 * k * squeeze, -y1 * k, x1 * k * squeeze, -y0 * k

    def outline(self, text, size, x, y, squeeze=1.0):
        """SVG path data of the text with its origin at (x, y) on the baseline."""
        pen = SVGPathPen(self.glyphs, ntos=lambda v: f"{v:.2f}".rstrip("0").rstrip("."))
        k = size / self.upem
        advance = 0
        for name in self._names(text):
            self.glyphs[name].draw(TransformPen(pen, (k * squeeze, 0, 0, -k, x + advance * k * squeeze, y)))
            advance += self.glyphs[name].width
        return pen.getCommands()


BOLD = Face("DejaVuSans-Bold.ttf")
REGULAR = Face("DejaVuSans.ttf")

# Space kept free between a tile's outline and what is drawn inside it, in pixels.
TILE_MARGIN = 3
# Narrowest a label may be squeezed before its size goes down instead.
MIN_SQUEEZE = 0.8


def fit_label(label, width, size):
    """Size and horizontal squeeze at which the label's ink fits the width."""
    while True:
        left, _, right, _ = BOLD.ink(label, size)
        squeeze = min(1.0, width / (right - left))
        if squeeze >= MIN_SQUEEZE or size <= 5:
            return size, squeeze
        size -= 0.25


def strip_ornament(strip_width, top, bottom):
    """Two speech bubbles, one answering the other, centred in the strip left of the tiles
    (x 0 to strip_width, y top to bottom), drawn on a 24 x 40 grid."""
    side = min(strip_width - 14, 40)
    scale = side / 24
    x = (strip_width - side) / 2
    y = (top + bottom + 1 - 40 * scale) / 2
    bubbles = ('<path d="M2 1h20a2 2 0 0 1 2 2v12a2 2 0 0 1-2 2H9l-5 4v-4H2a2 2 0 0 1-2-2V3a2 2 0 0 1 2-2z" fill="#b7cdea"/>'
               '<path d="M22 19H4a2 2 0 0 0-2 2v12a2 2 0 0 0 2 2h13l5 4v-4a2 2 0 0 0 2-2V21a2 2 0 0 0-2-2z" fill="#f1e2ab"/>'
               '<g fill="#ffffff"><circle cx="7" cy="9" r="1.6"/><circle cx="12" cy="9" r="1.6"/><circle cx="17" cy="9" r="1.6"/>'
               '<circle cx="8" cy="27" r="1.6"/><circle cx="13" cy="27" r="1.6"/><circle cx="18" cy="27" r="1.6"/></g>')
    return f'<g transform="translate({x:.2f} {y:.2f}) scale({scale:.3f})">{bubbles}</g>'


def category_picture(name, width, height, cells):
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" viewBox="0 0 {width} {height}">',
           '<defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">'
           '<stop offset="0" stop-color="#e8f1fb"/><stop offset="1" stop-color="#c9dcf2"/></linearGradient></defs>',
           f'<rect width="{width}" height="{height}" fill="url(#sky)"/>']
    # The tap table leaves a strip free on the left of every layout; the title stands over the
    # tiles, and the strip holds a quiet ornament in the sky's own tones, which no one takes for
    # a tile to tap.
    span_left = min(cell[1] for cell in cells)
    span_right = max(cell[2] for cell in cells)
    title = "Choose a category"
    left, _, right, _ = BOLD.ink(title, 11)
    title_x = (span_left + span_right + 1 - (right - left)) / 2 - left
    out.append(f'<path fill="#1f3f6b" d="{BOLD.outline(title, 11, title_x, 14 if height > 200 else 13)}"/>')
    out.append(strip_ornament(span_left, min(cell[3] for cell in cells), max(cell[4] for cell in cells)))
    for category, x0, x1, y0, y1 in cells:
        w, h = x1 - x0 + 1, y1 - y0 + 1
        colour, art = PICTOGRAMS[category]
        label = LABELS.get(category, category)
        # The outline lies wholly inside the tile (1.5 wide from its edge), so that it covers the
        # tile's edge pixels and never the neighbour tile's where two tiles touch.
        out.append(f'<rect x="{x0 + 0.75}" y="{y0 + 0.75}" width="{w - 1.5}" height="{h - 1.5}" rx="6" '
                   f'fill="#ffffff" stroke="{colour}" stroke-width="1.5"/>')
        # The label sits on the tile's floor and the pictogram fills the height above it, both
        # inside the outline with a margin all round. Baseline and pictogram follow the row's
        # nominal size, so that the tiles of a row match whatever their label's length.
        # The low tiles of the landscape picture keep less room above and below.
        nominal = 8.5 if h >= 40 else 7.5
        margin = TILE_MARGIN if h >= 35 else TILE_MARGIN - 1
        _, cap_top, _, descent = BOLD.ink("Hg", nominal)
        baseline = y1 - margin - descent
        size, squeeze = fit_label(label, w - 2 * (TILE_MARGIN + 1), nominal)
        ink_left, _, ink_right, _ = BOLD.ink(label, size, squeeze)
        origin = x0 + (w - (ink_right - ink_left)) / 2 - ink_left
        iy = y0 + 1 + margin
        side = min(baseline + cap_top - margin + 1 - iy, w - 2 * (TILE_MARGIN + 4), 28)
        ix = x0 + (w - side) / 2
        out.append(f'<g transform="translate({ix:.2f} {iy:.2f}) scale({side / 24:.3f})" fill="{colour}">{art}</g>')
        out.append(f'<path fill="#1f2f3f" d="{BOLD.outline(label, size, origin, baseline, squeeze)}"/>')
    out.append('</svg>')
    with open(os.path.join(HERE, name + ".svg"), "w", encoding="utf-8") as f:
        f.write("\n".join(out) + "\n")


# Small images, 16 x 15, on their own and in the toolbar strips.
SMALL = {
    "favadd": '<path d="M7 1l1.8 3.9 4.2.5-3.1 2.9.9 4.2L7 10.4 3.2 12.5l.9-4.2L1 5.4l4.2-.5z" fill="#e0a800" stroke="#8a6500" stroke-width=".6"/>'
              '<rect x="11" y="9" width="4.5" height="1.6" fill="#1a7f1a"/><rect x="12.45" y="7.2" width="1.6" height="5.2" fill="#1a7f1a"/>',
    "favdel": '<path d="M7 1l1.8 3.9 4.2.5-3.1 2.9.9 4.2L7 10.4 3.2 12.5l.9-4.2L1 5.4l4.2-.5z" fill="#e0a800" stroke="#8a6500" stroke-width=".6"/>'
              '<path d="M10.5 8l5 5m0-5l-5 5" stroke="#cc2222" stroke-width="1.8"/>',
    "search": '<circle cx="6" cy="6" r="4.2" fill="#dfefff" stroke="#1f3f6b" stroke-width="1.6"/>'
              '<path d="M9 9l5.5 5" stroke="#1f3f6b" stroke-width="2.2" stroke-linecap="round"/>',
    "tip": '<path d="M8 1a4.5 4.5 0 0 1 2.7 8.1c-.6.5-.9 1-.9 1.9H6.2c0-.9-.3-1.4-.9-1.9A4.5 4.5 0 0 1 8 1z" fill="#ffd83a" stroke="#8a6500" stroke-width=".7"/>'
           '<rect x="6" y="11.5" width="4" height="1.5" fill="#555"/><rect x="6.7" y="13.3" width="2.6" height="1.2" fill="#555"/>',
    "related": '<rect x="1" y="1.5" width="8" height="6" rx="1" fill="#dfefff" stroke="#2f6db5"/>'
               '<rect x="7" y="7.5" width="8" height="6" rx="1" fill="#fff2cc" stroke="#b8860b"/>'
               '<path d="M5 8v3h2" fill="none" stroke="#333" stroke-width="1"/>',
    "help": '<circle cx="8" cy="7.5" r="6.5" fill="#2f6db5"/>'
            '<path d="M5.8 5.6a2.3 2.3 0 1 1 3.4 2c-.7.4-.9.8-.9 1.5v.5H7.2v-.7c0-1.1.5-1.7 1.3-2.2a.9.9 0 1 0-1.4-.9z" fill="#fff"/>'
            '<circle cx="7.8" cy="11.6" r="1" fill="#fff"/>',
    "about": '<circle cx="8" cy="7.5" r="6.5" fill="#1d8a8a"/><rect x="7" y="6.5" width="2" height="5.5" fill="#fff"/>'
             '<circle cx="8" cy="4.3" r="1.1" fill="#fff"/>',
}

STRIPS = {
    "toolbar-main": ["search", "about", "help"],
    "toolbar-normal": ["favadd", "search", "tip", "related"],
    "toolbar-favorites": ["favdel", "search", "tip", "related"],
}


def small_images():
    for name, art in SMALL.items():
        with open(os.path.join(HERE, f"icon-{name}.svg"), "w", encoding="utf-8") as f:
            f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="16" height="15" viewBox="0 0 16 15">{art}</svg>\n')
    for name, parts in STRIPS.items():
        width = 16 * len(parts)
        body = "".join(f'<g transform="translate({16 * i} 0)">{SMALL[p]}</g>' for i, p in enumerate(parts))
        with open(os.path.join(HERE, name + ".svg"), "w", encoding="utf-8") as f:
            f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="15" viewBox="0 0 {width} 15">'
                    f'{body}</svg>\n')


# Each program's emblem (a phrase book with a speech bubble and a speaker, in the program's own
# colour) heads its logo and is its icon, so that the desktop shows each program as its about box
# does. Written into editions/<program>/art/.
EDITIONS = {"velora": ("Velora", "#c0392b"), "miravel": ("Miravel", "#b03060"), "serrak": ("Serrak", "#1d6fa5")}


def emblem(colour):
    """The emblem on the logo's grid: a 30 x 34 book at (2, 4)."""
    return (f'<rect x="2" y="4" width="30" height="34" rx="3" fill="{colour}"/>'
            '<path d="M8 12h18v11h-9l-5 4v-4H8z" fill="#fff"/>'
            '<path d="M24 26h2l4-3v10l-4-3h-2z" fill="#ffd83a"/>')


def edition_art(folder, name, colour):
    with open(os.path.join(folder, "logo.svg"), "w", encoding="utf-8") as f:
        f.write('<svg xmlns="http://www.w3.org/2000/svg" width="179" height="42" viewBox="0 0 179 42">'
                f'<rect width="179" height="42" rx="5" fill="#ffffff"/>{emblem(colour)}'
                f'<path fill="{colour}" d="{BOLD.outline(name, 20, 38, 24)}"/>'
                f'<path fill="#333" d="{REGULAR.outline("Talking Phrase Book", 9, 39, 36)}"/></svg>\n')
    # The emblem alone, on a square with the book's height: the same picture at every icon size.
    with open(os.path.join(folder, "program-icon.svg"), "w", encoding="utf-8") as f:
        f.write('<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 4 34 34">'
                f'{emblem(colour)}</svg>\n')


if __name__ == "__main__":
    for picture, (w, h, cells) in LAYOUTS.items():
        category_picture(picture, w, h, cells)
    small_images()
    for program, (name, colour) in EDITIONS.items():
        edition_art(os.path.join(HERE, "..", "..", program, "art"), name, colour)
