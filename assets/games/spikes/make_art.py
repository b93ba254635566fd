#!/usr/bin/env python3
"""Writes the Spikes scene's pictures (run from anywhere; files land next to this script).

The spikes, the walls and the rows are drawn white and light grey with ink outlines: the scene
tints them with the spikes' palette, so the ink stays dark and the shades keep their depth.
"""
import math
import os
import random

INK = "#2B2140"
SHADE = "#C9CCD6"
HERE = os.path.dirname(os.path.abspath(__file__))


def svg(name, w, h, body, defs=""):
    with open(os.path.join(HERE, name), "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
                f'viewBox="0 0 {w} {h}">\n')
        if defs:
            f.write(f"<defs>{defs}</defs>\n")
        f.write(body)
        f.write("</svg>\n")


def stroke(width=8):
    return (f'stroke="{INK}" stroke-width="{width}" stroke-linejoin="round" '
            f'stroke-linecap="round"')


def spike_path(x0, y0, x1, y1, tipx, tipy):
    return f"M{x0} {y0} L{tipx} {tipy} L{x1} {y1} Z"


# ---- a wall spike, pointing right (+x): base on the left, 56 x 66
def spike():
    body = f'<path d="{spike_path(4, 4, 4, 62, 54, 33)}" fill="#FFFFFF" {stroke(6)}/>\n'
    # the lower half in shade gives it a ridge
    body += f'<path d="M7 33 L50 33 L7 58 Z" fill="{SHADE}"/>\n'
    body += f'<path d="{spike_path(4, 4, 4, 62, 54, 33)}" fill="none" {stroke(6)}/>\n'
    body += '<path d="M12 14 L30 24" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round" opacity="0.8"/>\n'
    svg("spike.svg", 58, 66, body)


# ---- a side wall, 90 x 1040; the room side is the picture's right edge (flipped for the right wall)
def wall():
    body = '<rect x="-10" y="-10" width="88" height="1060" fill="#FFFFFF"/>\n'
    body += f'<rect x="-10" y="-10" width="40" height="1060" fill="{SHADE}"/>\n'
    for i in range(9):
        y = 60 + i * 115
        body += f'<circle cx="70" cy="{y}" r="7" fill="{SHADE}" {stroke(5)}/>\n'
        body += f'<circle cx="68" cy="{y - 2}" r="3" fill="#FFFFFF"/>\n'
    body += f'<path d="M78 -10 L78 1050" fill="none" {stroke(8)}/>\n'
    body += '<path d="M66 20 L66 1020" stroke="#FFFFFF" stroke-width="6" stroke-linecap="round" opacity="0.7"/>\n'
    svg("wall.svg", 90, 1040, body)


# ---- the top row: a band with spikes hanging down, tips on the bottom edge; 510 x 130
def row():
    w, band = 510, 64
    n = 10
    step = w / n
    body = f'<rect x="-10" y="-10" width="{w + 20}" height="{band + 10}" fill="#FFFFFF"/>\n'
    body += f'<rect x="-10" y="-10" width="{w + 20}" height="{band - 14}" fill="{SHADE}"/>\n'
    spikes = ""
    for i in range(n):
        x0 = i * step + 3
        x1 = (i + 1) * step - 3
        tip = (x0 + x1) / 2
        spikes += f'<path d="M{x0:.1f} {band} L{tip:.1f} 124 L{x1:.1f} {band} Z" fill="#FFFFFF" {stroke(6)}/>\n'
        spikes += f'<path d="M{tip:.1f} {band + 3} L{tip:.1f} 118 L{x1 - 4:.1f} {band + 3} Z" fill="{SHADE}"/>\n'
    body += spikes
    body += f'<path d="M-10 {band} L{w + 10} {band}" fill="none" {stroke(8)}/>\n'
    body += f'<path d="M12 {band - 9} L{w - 12} {band - 9}" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round" opacity="0.8"/>\n'
    svg("row.svg", w, 130, body)


# ---- a trail bubble, 40 x 40
def bubble():
    body = f'<circle cx="20" cy="20" r="15" fill="#FFFFFF" fill-opacity="0.35" {stroke(4)}/>\n'
    body += '<path d="M12 16 Q14 10 20 9" fill="none" stroke="#FFFFFF" stroke-width="4" stroke-linecap="round"/>\n'
    svg("bubble.svg", 40, 40, body)


# ---- the candy: a round sweet in a twisted wrapper, 144 x 100
def candy():
    body = f'<path d="M40 50 L8 22 Q2 50 8 78 Z" fill="#FFD23F" {stroke(7)}/>\n'
    body += f'<path d="M104 50 L136 22 Q142 50 136 78 Z" fill="#FFD23F" {stroke(7)}/>\n'
    body += f'<circle cx="72" cy="50" r="36" fill="#FF5E5B" {stroke(8)}/>\n'
    body += ('<path d="M50 30 Q72 50 56 80 M72 15 Q96 40 80 84 M92 24 Q106 46 100 70" fill="none" '
             'stroke="#FFFFFF" stroke-width="8" stroke-linecap="round" opacity="0.9"/>\n')
    body += f'<circle cx="72" cy="50" r="36" fill="none" {stroke(8)}/>\n'
    body += '<path d="M48 34 Q54 24 64 22" fill="none" stroke="#FFFFFF" stroke-width="7" stroke-linecap="round" opacity="0.7"/>\n'
    svg("candy.svg", 144, 100, body)


# ---- the pet's fins (side and top) and its tail fin, in its pink
def fins():
    body = (f'<path d="M10 50 C30 14 80 4 112 20 C92 34 88 52 104 78 C70 88 30 80 10 50 Z" '
            f'fill="#FF9EC4" {stroke(7)}/>\n')
    body += '<path d="M28 50 C50 40 70 36 92 34 M30 58 C52 58 70 62 90 68" fill="none" stroke="#FF7EB0" stroke-width="6" stroke-linecap="round"/>\n'
    svg("fin.svg", 120, 90, body)
    body = (f'<path d="M112 64 C88 40 40 10 12 8 C22 40 22 88 12 120 C40 118 88 88 112 64 Z" '
            f'fill="#FF9EC4" {stroke(8)}/>\n')
    body += '<path d="M90 62 C70 50 48 38 30 32 M90 68 C70 80 48 92 30 98" fill="none" stroke="#FF7EB0" stroke-width="7" stroke-linecap="round"/>\n'
    svg("tail_fin.svg", 120, 130, body)


# ---- the live score's disc, 290 x 290
def score_disc():
    body = '<circle cx="145" cy="145" r="138" fill="#FFFFFF" fill-opacity="0.38"/>\n'
    body += '<circle cx="145" cy="145" r="120" fill="none" stroke="#FFFFFF" stroke-width="8" opacity="0.6"/>\n'
    svg("score_disc.svg", 290, 290, body)


# ---- the backdrop: soft bubbles and two wave lines, white on the camera's colour, 580 x 1040
def backdrop():
    rnd = random.Random(9)
    body = ""
    for y in (260, 820):
        d = f"M-20 {y}"
        for i in range(8):
            x = -20 + i * 80
            d += f" Q{x + 40} {y - 22} {x + 80} {y}"
        body += f'<path d="{d}" fill="none" stroke="#FFFFFF" stroke-width="10" stroke-linecap="round" opacity="0.22"/>\n'
    for _ in range(26):
        x, y = rnd.uniform(30, 550), rnd.uniform(30, 1010)
        r = rnd.uniform(8, 30)
        body += f'<circle cx="{x:.0f}" cy="{y:.0f}" r="{r:.0f}" fill="#FFFFFF" fill-opacity="0.12" stroke="#FFFFFF" stroke-width="5" stroke-opacity="0.35"/>\n'
        body += (f'<path d="M{x - r * 0.5:.0f} {y - r * 0.2:.0f} Q{x - r * 0.4:.0f} {y - r * 0.6:.0f} '
                 f'{x:.0f} {y - r * 0.65:.0f}" fill="none" stroke="#FFFFFF" stroke-width="4" stroke-linecap="round" opacity="0.5"/>\n')
    svg("backdrop.svg", 580, 1040, body)


if __name__ == "__main__":
    spike()
    wall()
    row()
    bubble()
    candy()
    fins()
    score_disc()
    backdrop()
