#!/usr/bin/env python3
"""Draws the program's own icons, "Data/Icons/vornik-*.svg": the tag commands, tree pictures and
marks that no icon theme names. Each is a 16x16 SVG of a few flat shapes; letters and digits are
drawn as strokes, so no font is needed to show them:

    python3 scripts/draw-icons.py data/Data/Icons
"""
import os
import sys

INK = "#31363b"
PAPER = "#fcfcfc"
GREY = "#7f8c8d"
BLUE = "#2980b9"
GREEN = "#27ae60"
ORANGE = "#f67400"
RED = "#da4453"
PURPLE = "#8e44ad"
YELLOW = "#f1c40f"

# Strokes of the letters on a 4 x 6 grid (x right, y down), each a list of polylines.
GLYPHS = {
    "0": [[(0, 0), (4, 0), (4, 6), (0, 6), (0, 0)]],
    "1": [[(1, 1), (2, 0), (2, 6)], [(1, 6), (3, 6)]],
    "2": [[(0, 0), (4, 0), (4, 3), (0, 3), (0, 6), (4, 6)]],
    "3": [[(0, 0), (4, 0), (4, 6), (0, 6)], [(1, 3), (4, 3)]],
    "4": [[(0, 0), (0, 3), (4, 3)], [(3, 0), (3, 6)]],
    "5": [[(4, 0), (0, 0), (0, 3), (4, 3), (4, 6), (0, 6)]],
    "6": [[(4, 0), (0, 0), (0, 6), (4, 6), (4, 3), (0, 3)]],
    "7": [[(0, 0), (4, 0), (2, 6)]],
    "8": [[(0, 0), (4, 0), (4, 6), (0, 6), (0, 0)], [(0, 3), (4, 3)]],
    "9": [[(4, 3), (0, 3), (0, 0), (4, 0), (4, 6), (0, 6)]],
    "J": [[(1, 0), (4, 0)], [(3, 0), (3, 6), (0, 6), (0, 4)]],
    "S": [[(4, 0), (0, 0), (0, 3), (4, 3), (4, 6), (0, 6)]],
    "P": [[(0, 6), (0, 0), (4, 0), (4, 3), (0, 3)]],
    "H": [[(0, 0), (0, 6)], [(4, 0), (4, 6)], [(0, 3), (4, 3)]],
    "f": [[(4, 0), (2, 0), (1, 1), (1, 6)], [(0, 2), (3, 2)]],
    "x": [[(0, 2), (4, 6)], [(4, 2), (0, 6)]],
    "i": [[(2, 2), (2, 6)], [(2, 0), (2, 0.6)]],
    "?": [[(0, 1), (1, 0), (3, 0), (4, 1), (4, 2), (2, 3), (2, 4)], [(2, 5.4), (2, 6)]],
    "$": [[(4, 1), (0, 1), (0, 3), (4, 3), (4, 5), (0, 5)], [(2, 0), (2, 6)]],
    "W": [[(0, 0), (1, 6), (2, 3), (3, 6), (4, 0)]],
    "Q": [[(0, 0), (4, 0), (4, 6), (0, 6), (0, 0)], [(2.5, 4.5), (4.5, 6.5)]],
}


def text(chars, x, y, size=6.0, colour=INK, width=1.2):
    """The letters from (x, y), size the height; a letter is 2/3 as wide plus a gap."""
    scale = size / 6.0
    parts = []
    for n, c in enumerate(chars):
        ox = x + n * (4 + 1.6) * scale
        for line in GLYPHS[c]:
            points = " ".join(f"{ox + px * scale:.2f},{y + py * scale:.2f}" for px, py in line)
            parts.append(f'<polyline points="{points}" fill="none" stroke="{colour}" stroke-width="{width}" '
                         'stroke-linecap="round" stroke-linejoin="round"/>')
    return "".join(parts)


def rect(x, y, w, h, fill=PAPER, stroke=INK, rx=0, extra=""):
    return (f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{rx}" fill="{fill}" stroke="{stroke}" '
            f'stroke-width="1"{extra}/>')


def line(points, colour=INK, width=1.0, extra=""):
    pts = " ".join(f"{x},{y}" for x, y in points)
    return (f'<polyline points="{pts}" fill="none" stroke="{colour}" stroke-width="{width}" '
            f'stroke-linecap="round" stroke-linejoin="round"{extra}/>')


def circle(cx, cy, r, fill=PAPER, stroke=INK):
    stroke_part = f' stroke="{stroke}" stroke-width="1"' if stroke else ""
    return f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{fill}"{stroke_part}/>'


def path(d, fill="none", stroke=INK, width=1.0):
    stroke_part = f' stroke="{stroke}" stroke-width="{width}" stroke-linejoin="round" stroke-linecap="round"' \
        if stroke else ""
    return f'<path d="{d}" fill="{fill}"{stroke_part}/>'


def page(fill=PAPER):
    return path("M3.5 1.5h6l3 3v10h-9z", fill=fill) + path("M9.5 1.5v3h3")


def text_lines(x0=5, x1=11, ys=(6.5, 8.5, 10.5, 12.5), colour=GREY):
    return "".join(line([(x0, y), (x1, y)], colour) for y in ys)


def play(x, y, colour=GREEN):
    return path(f"M{x} {y}l5 3l-5 3z", fill=colour, stroke=None)


def database(x=2.5, top=2.5, w=9, h=11, fill="#bdc3c7"):
    cx = x + w / 2
    ry = 1.8
    body = (f"M{x} {top + ry}v{h - 2 * ry}a{w / 2} {ry} 0 0 0 {w} 0v{-(h - 2 * ry)}")
    return (path(body, fill=fill) + f'<ellipse cx="{cx}" cy="{top + ry}" rx="{w / 2}" ry="{ry}" fill="{fill}" '
            f'stroke="{INK}" stroke-width="1"/>')


def grid(highlight=None, header=True):
    """A 3 x 3 table; highlight is "row" or "cell"."""
    parts = [rect(1.5, 2.5, 13, 11)]
    if header:
        parts.append(f'<rect x="2" y="3" width="12" height="3" fill="{BLUE}"/>')
    if highlight == "row":
        parts.append(f'<rect x="2" y="6.5" width="12" height="3.5" fill="{ORANGE}"/>')
    if highlight == "cell":
        parts.append(f'<rect x="6" y="6.5" width="4" height="3.5" fill="{ORANGE}"/>')
    parts += [line([(1.5, 6.5), (14.5, 6.5)]), line([(1.5, 10), (14.5, 10)]),
              line([(5.83, 2.5), (5.83, 13.5)]), line([(10.17, 2.5), (10.17, 13.5)])]
    return "".join(parts)


def loop_arrow(colour=BLUE):
    return path("M12.5 8a4.5 4.5 0 1 1 -1.3 -3.2", stroke=colour, width=1.4) + \
        path("M12.8 2.6v2.8h-2.8", stroke=colour, width=1.4)


def diamond(x, y, fill=YELLOW):
    return path(f"M{x} {y - 3.5}l3.5 3.5l-3.5 3.5l-3.5 -3.5z", fill=fill)


def clipboard(n):
    label = str(n) if n < 10 else "10"
    size = 6 if n < 10 else 5
    width = (4 + 1.6) * size / 6 * len(label) - 1.6 * size / 6
    return (rect(2.5, 2.5, 11, 12, fill="#f5d6a0", rx=1) + rect(5.5, 1.5, 5, 2.5, fill="#bdc3c7", rx=0.5)
            + text(label, 8 - width / 2, 6.5, size=size, colour=INK, width=1.3))


ICONS = {
    # the tabs' marks: saved, and changed since it was saved
    "vornik-saved": page() + text_lines(),
    "vornik-modified": page() + text_lines(x1=9) + circle(11.5, 11.5, 3.5, fill=ORANGE, stroke=PAPER),
    # tree pictures
    "vornik-tag": line([(6, 4), (2, 8), (6, 12)], BLUE, 1.6) + line([(10, 4), (14, 8), (10, 12)], BLUE, 1.6),
    "vornik-property": rect(1.5, 5.5, 5, 5, fill=GREEN, stroke=GREEN) + circle(8.5, 6, 0.9, INK, None)
    + circle(8.5, 10, 0.9, INK, None) + line([(11, 8), (15, 8)], GREY, 1.4),
    "vornik-variable": text("$", 5.5, 2.5, size=11, colour=PURPLE, width=1.6),
    "vornik-function": text("f", 1.5, 2.5, size=11, colour=BLUE, width=1.5)
    + path("M11 3q-2 5 0 10", stroke=INK, width=1.2) + path("M13.5 3q2 5 0 10", stroke=INK, width=1.2),
    "vornik-library": rect(1.5, 3.5, 3, 10, fill=BLUE) + rect(5.5, 2.5, 3, 11, fill=GREEN)
    + path("M9.8 4.4l2.9-0.8l2.6 9.6l-2.9 0.8z", fill=ORANGE),
    "vornik-plugin": path("M3.5 5.5h3a1.5 1.5 0 1 1 3 0h3v3a1.5 1.5 0 1 1 0 3v3h-9z", fill=GREEN),
    "vornik-database": database(),
    "vornik-database-on": database() + circle(12, 12, 3.2, fill=GREEN, stroke=PAPER),
    "vornik-server-on": rect(3.5, 1.5, 9, 13, fill="#bdc3c7", rx=1) + line([(5.5, 4.5), (10.5, 4.5)])
    + line([(5.5, 7), (10.5, 7)]) + circle(12, 12, 3.2, fill=GREEN, stroke=PAPER),
    # text and layout
    "vornik-line-break": line([(13, 3), (13, 9), (4, 9)], INK, 1.4) + line([(7, 6), (4, 9), (7, 12)], INK, 1.4),
    "vornik-nbsp": line([(3, 8), (3, 12), (13, 12), (13, 8)], BLUE, 1.6),
    "vornik-paragraph": path("M9 3H6.5a3 3 0 0 0 0 6H9", fill=INK, stroke=INK, width=1.2)
    + line([(9, 3), (9, 14)], INK, 1.4) + line([(12, 3), (12, 14)], INK, 1.4) + line([(8, 3), (13.5, 3)], INK, 1.4),
    "vornik-list": "".join(circle(3, y, 1.4, fill=BLUE, stroke=None) + line([(6, y), (14, y)], INK, 1.2)
                           for y in (3.5, 8, 12.5)),
    "vornik-list-numbered": "".join(text(d, 1.5, y - 1.8, size=3.6, colour=BLUE, width=1.0)
                                    + line([(6, y), (14, y)], INK, 1.2)
                                    for d, y in (("1", 3), ("2", 8), ("3", 13))),
    "vornik-horizontal-line": line([(2, 3.5), (10, 3.5)], GREY) + line([(1.5, 8), (14.5, 8)], INK, 2)
    + line([(2, 12.5), (12, 12.5)], GREY),
    "vornik-comment": path("M1.5 3.5h13v8h-7l-3.5 3v-3h-2.5z", fill="#ecf0f1")
    + "".join(circle(x, 7.5, 0.9, GREY, None) for x in (5, 8, 11)),
    "vornik-palette": path("M8 1.5c4 0 6.5 2.5 6.5 5.5c0 2-1.5 3-3 3c-1.5 0-2 1-1.5 2c0.8 1.5 -0.5 2.5 -2 2.5"
                           "c-3.6 0-6.5-2.9-6.5-6.5s2.9-6.5 6.5-6.5z", fill="#f5d6a0")
    + circle(5, 6, 1.3, RED, None) + circle(8.5, 4.5, 1.3, GREEN, None) + circle(11.5, 6.5, 1.3, BLUE, None)
    + circle(5, 10, 1.3, YELLOW, None),
    # forms
    "vornik-form": rect(1.5, 1.5, 13, 13, fill="#ecf0f1") + rect(3.5, 3.5, 9, 2.5) + rect(3.5, 7.5, 9, 2.5)
    + rect(8.5, 11.5, 4, 1.5, fill=BLUE, stroke=BLUE),
    "vornik-text-field": rect(1.5, 4.5, 13, 7) + line([(4, 6.5), (4, 9.5)], INK, 1.2),
    "vornik-password-field": rect(1.5, 4.5, 13, 7) + "".join(circle(x, 8, 1.2, INK, None) for x in (4.5, 8, 11.5)),
    "vornik-hidden-field": rect(1.5, 4.5, 13, 7, fill="none", stroke=GREY, extra=' stroke-dasharray="2 1.5"'),
    "vornik-checkbox": rect(2.5, 2.5, 11, 11) + line([(4.5, 8), (7, 10.5), (11.5, 5)], GREEN, 1.8),
    "vornik-radio": circle(8, 8, 5.5) + circle(8, 8, 2.5, fill=BLUE, stroke=None),
    "vornik-memo": rect(1.5, 1.5, 13, 13) + text_lines(3.5, 10, (4.5, 7, 9.5, 12)) + line([(12, 2), (12, 14)], GREY)
    + f'<rect x="12.5" y="3" width="1.5" height="4" fill="{GREY}"/>',
    "vornik-select": rect(1.5, 4.5, 13, 7) + line([(10.5, 4.5), (10.5, 11.5)]) + path("M11.5 7h2l-1 1.5z", fill=INK),
    "vornik-file-field": rect(1.5, 4.5, 9, 7) + rect(11.5, 4.5, 3, 7, fill="#ecf0f1")
    + "".join(circle(13, y, 0.6, INK, None) for y in (6.5, 8, 9.5)),
    "vornik-submit": rect(1.5, 4.5, 13, 7, fill="#ecf0f1", rx=2) + line([(5, 8), (7, 10), (11, 6)], GREEN, 1.8),
    "vornik-reset": rect(1.5, 4.5, 13, 7, fill="#ecf0f1", rx=2) + line([(6, 6), (10, 10)], RED, 1.6)
    + line([(10, 6), (6, 10)], RED, 1.6),
    # tables and frames
    "vornik-table": grid(),
    "vornik-table-row": grid("row"),
    "vornik-table-cell": grid("cell"),
    "vornik-frameset": rect(1.5, 2.5, 13, 11) + f'<rect x="2" y="3" width="4" height="10" fill="{BLUE}"/>'
    + line([(6.5, 2.5), (6.5, 13.5)]) + line([(6.5, 6.5), (14.5, 6.5)]),
    "vornik-frame": rect(1.5, 2.5, 13, 11) + f'<rect x="7" y="7" width="7" height="6" fill="{ORANGE}"/>'
    + line([(6.5, 2.5), (6.5, 13.5)]) + line([(6.5, 6.5), (14.5, 6.5)]),
    "vornik-iframe": page() + rect(5.5, 6.5, 5, 5, fill=BLUE, stroke=INK),
    "vornik-css": path("M6 2.5q-2 0 -2 2v2q0 1.5 -1.5 1.5q1.5 0 1.5 1.5v2q0 2 2 2", stroke=BLUE, width=1.4)
    + path("M10 2.5q2 0 2 2v2q0 1.5 1.5 1.5q-1.5 0 -1.5 1.5v2q0 2 -2 2", stroke=BLUE, width=1.4),
    "vornik-image-map": rect(1.5, 2.5, 13, 11, fill="#d6eaf8") + path("M2 13l4-5l3 3l2-2l3.5 4z", fill=GREEN,
                                                                      stroke=None)
    + rect(8.5, 3.5, 5, 4, fill="none", stroke=RED, extra=' stroke-dasharray="1.5 1"'),
    # scripts
    "vornik-javascript": page() + f'<rect x="4" y="7" width="8" height="7" fill="{YELLOW}"/>'
    + text("JS", 4.6, 8.3, size=4.4, colour=INK, width=1.0),
    "vornik-noscript": page() + f'<rect x="4" y="7" width="8" height="7" fill="{YELLOW}"/>'
    + text("JS", 4.6, 8.3, size=4.4, colour=INK, width=1.0) + line([(2, 14), (14, 3)], RED, 1.8),
    "vornik-prompt": rect(1.5, 2.5, 13, 11, fill="#ecf0f1") + f'<rect x="2" y="3" width="12" height="2.5" '
    f'fill="{BLUE}"/>' + rect(3.5, 7.5, 9, 3) + line([(5, 8.5), (5, 9.5)]),
    "vornik-if": diamond(8, 6) + line([(8, 9.5), (8, 14)], INK, 1.2) + line([(6, 12), (8, 14), (10, 12)], INK, 1.2),
    "vornik-if-else": diamond(8, 5) + line([(4.5, 5), (2.5, 5), (2.5, 13)], GREEN, 1.2)
    + line([(11.5, 5), (13.5, 5), (13.5, 13)], RED, 1.2) + line([(1, 11.5), (2.5, 13), (4, 11.5)], GREEN, 1.2)
    + line([(12, 11.5), (13.5, 13), (15, 11.5)], RED, 1.2),
    "vornik-for": loop_arrow() + text("i", 5.5, 5, size=6, colour=INK, width=1.3),
    "vornik-while": loop_arrow() + text("?", 5.8, 5, size=6, colour=INK, width=1.2),
    "vornik-php": page() + f'<ellipse cx="8" cy="10.5" rx="5" ry="3" fill="{PURPLE}"/>'
    + text("PHP", 4.4, 9.2, size=2.7, colour=PAPER, width=0.8),
    "vornik-php-run": f'<ellipse cx="7" cy="8" rx="6.5" ry="4.5" fill="{PURPLE}"/>'
    + text("PHP", 2.2, 6, size=4, colour=PAPER, width=1.0) + play(10, 10),
    "vornik-pascal": page() + text("P", 5, 6, size=7, colour=BLUE, width=1.5) + play(9.5, 9),
    "vornik-db-connect": database(1.5, 1.5, 8, 10) + line([(10, 9), (13, 9), (13, 13)], GREEN, 1.4)
    + rect(11, 12.5, 4, 2.5, fill=GREEN, stroke=GREEN),
    "vornik-sql-select": database(1.5, 1.5, 8, 10) + circle(11.5, 10.5, 2.6, fill="#d6eaf8")
    + line([(13.4, 12.4), (15, 14)], INK, 1.6),
    "vornik-sql-run": database(1.5, 1.5, 8, 10) + play(10, 8.5, ORANGE),
    "vornik-sql-row": grid("row", header=False) + line([(12, 8.2), (15.5, 8.2)], GREEN, 1.4),
    "vornik-wml-card": rect(3.5, 0.5, 9, 15, fill="#bdc3c7", rx=1.5) + rect(5, 2.5, 6, 8.5, fill=PAPER)
    + text("W", 5.7, 4.3, size=5, colour=BLUE, width=1.1) + circle(8, 13.2, 1, INK, None),
    "vornik-filter": path("M1.5 2.5h13l-5 6v5l-3 1.5v-6.5z", fill="#d6eaf8"),
    "vornik-wizard": line([(2, 14), (10, 6)], INK, 1.8) + path("M11.5 1l0.9 2.1l2.1 0.9l-2.1 0.9l-0.9 2.1"
                                                              "l-0.9-2.1l-2.1-0.9l2.1-0.9z", fill=YELLOW, stroke=ORANGE),
    "vornik-page-setup": page() + rect(5.5, 6.5, 5, 6, fill="none", stroke=BLUE, extra=' stroke-dasharray="1.5 1"')
    + line([(1, 15), (1, 3)], ORANGE, 1.2) + line([(1, 15), (13, 15)], ORANGE, 1.2),
    "vornik-heading": text("H", 2, 3, size=10, colour=BLUE, width=1.8) + text("1", 10.5, 8, size=6, colour=INK,
                                                                           width=1.3),
    # text operations
    "vornik-remove-duplicates": line([(2, 4), (10, 4)], INK, 1.2) + line([(2, 7), (10, 7)], INK, 1.2)
    + line([(2, 12), (10, 12)], INK, 1.2) + line([(11, 7), (15, 7)], RED, 2),
    "vornik-remove-empty": line([(2, 3), (12, 3)], INK, 1.2) + line([(2, 13), (12, 13)], INK, 1.2)
    + line([(6, 6), (10, 10)], RED, 1.6) + line([(10, 6), (6, 10)], RED, 1.6),
}
for slot in range(1, 11):
    ICONS[f"vornik-slot-{slot}"] = clipboard(slot)


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else "data/Data/Icons"
    os.makedirs(folder, exist_ok=True)
    for name, body in sorted(ICONS.items()):
        with open(os.path.join(folder, name + ".svg"), "w", encoding="ascii") as out:
            out.write('<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 16 16">'
                      + body + "</svg>\n")
    print(f"{len(ICONS)} icons written to {folder}")


if __name__ == "__main__":
    main()
