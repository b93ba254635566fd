"""What the art scripts share: the outline ink, the outline stroke, writing an SVG file and a
star's points.

A script next to its pictures imports it after putting this folder on its path, e.g. from
assets/games/jump/make_art.py:

    sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
    from artkit import INK, stroke, svg_writer
"""
import math
import os

INK = "#2B2140"  # every outline, text ink and drop shadow (assets/STYLE.md)


def stroke(width=8):
    """The ink outline's attributes: round joins and caps."""
    return (f'stroke="{INK}" stroke-width="{width}" stroke-linejoin="round" '
            f'stroke-linecap="round"')


def write_svg(path, w, h, body, defs=""):
    """Writes one w x h picture: the body drawn in a viewBox of the same size, defs first."""
    with open(path, "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
                f'viewBox="0 0 {w} {h}">\n')
        if defs:
            f.write(f"<defs>{defs}</defs>\n")
        f.write(body)
        f.write("</svg>\n")


def svg_writer(folder, suffix=""):
    """svg(name, w, h, body, defs="") writing folder/name + suffix."""
    def svg(name, w, h, body, defs=""):
        write_svg(os.path.join(folder, name + suffix), w, h, body, defs)
    return svg


def star_points(cx, cy, r1, r2, n=5):
    """The points attribute of an n-pointed star round (cx, cy): tips at r1, the first one up,
    notches at r2."""
    pts = []
    for i in range(2 * n):
        a = -math.pi / 2 + i * math.pi / n
        r = r1 if i % 2 == 0 else r2
        pts.append(f"{cx + r * math.cos(a):.1f},{cy + r * math.sin(a):.1f}")
    return " ".join(pts)
