#!/usr/bin/env python3
"""Writes the Flappy scene's pictures (run from anywhere; files land next to this script).

Tiles that scroll (far.svg, ground.svg, ceiling.svg) repeat every 600 px: every periodic
shape is drawn for whole periods and outlines never run along a tile's side edges.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", ".."))
from artkit import INK, stroke, svg_writer  # noqa: E402

svg = svg_writer(HERE)


def cloud(x, y, s, opacity=1.0, width=6):
    path = ("M0 40 Q0 10 30 12 Q40 -10 70 0 Q100 -8 110 20 Q140 20 138 44 Q136 62 110 62 "
            "L24 62 Q0 62 0 40 Z")
    return (f'<g transform="translate({x} {y}) scale({s})" opacity="{opacity}">'
            f'<path d="{path}" fill="#FFFFFF" {stroke(width / s)}/>'
            f'<path d="M14 46 Q40 56 70 52" fill="none" stroke="#D6ECFF" '
            f'stroke-width="{8 / s}" stroke-linecap="round"/></g>\n')


# ---- sky: camera backdrop, 10 x 10.4 units (the camera sees the middle 5.6 x 10)
def sky():
    defs = ('<linearGradient id="g" x1="0%" y1="0%" x2="0%" y2="100%">'
            '<stop offset="0%" stop-color="#3E9BF0"/><stop offset="70%" stop-color="#9AD4FF"/>'
            '<stop offset="100%" stop-color="#D4F0FF"/></linearGradient>'
            '<radialGradient id="sun" cx="50%" cy="50%" r="50%">'
            '<stop offset="0%" stop-color="#FFF6B0" stop-opacity="0.9"/>'
            '<stop offset="55%" stop-color="#FFF6B0" stop-opacity="0.35"/>'
            '<stop offset="100%" stop-color="#FFF6B0" stop-opacity="0"/></radialGradient>')
    body = '<rect width="1000" height="1040" fill="url(#g)"/>\n'
    body += '<circle cx="330" cy="250" r="170" fill="url(#sun)"/>\n'
    rays = ""
    import math
    for i in range(12):
        a = i * math.pi / 6
        x1, y1 = 330 + 80 * math.cos(a), 250 + 80 * math.sin(a)
        x2, y2 = 330 + 104 * math.cos(a), 250 + 104 * math.sin(a)
        rays += f"M{x1:.1f} {y1:.1f} L{x2:.1f} {y2:.1f} "
    body += f'<path d="{rays}" fill="none" stroke="#FFD23F" stroke-width="10" stroke-linecap="round"/>\n'
    body += f'<circle cx="330" cy="250" r="60" fill="#FFD23F" {stroke(8)}/>\n'
    body += '<path d="M296 226 Q310 204 336 200" fill="none" stroke="#FFFFFF" stroke-width="9" stroke-linecap="round" opacity="0.7"/>\n'
    svg("sky.svg", 1000, 1040, body, defs)


# ---- far layer: 6 x 9.6 units; clouds above, two rows of hills and round trees below
def far():
    W, H = 600, 960
    body = cloud(60, 90, 1.0, 0.95)
    body += cloud(360, 250, 0.75, 0.9)
    body += cloud(170, 400, 0.55, 0.8)
    # back hills: two bumps of 300 px
    top = "M0 600 " + " ".join(f"Q{300 * k + 150} 440 {300 * k + 300} 600" for k in range(2))
    body += f'<path d="{top} L600 {H} L0 {H} Z" fill="#B8E68F"/>\n'
    body += f'<path d="{top}" fill="none" {stroke(6)}/>\n'
    # front hills: three bumps of 200 px
    top2 = "M0 700 " + " ".join(f"Q{200 * k + 100} 590 {200 * k + 200} 700" for k in range(3))
    body += f'<path d="{top2} L600 {H} L0 {H} Z" fill="#7FCB5E"/>\n'
    # round trees standing on the front hills, drawn before the outline so the hill line stays
    for (x, y, r) in [(90, 664, 30), (310, 676, 24), (500, 660, 32)]:
        body += f'<rect x="{x - 6}" y="{y}" width="12" height="34" fill="#B0703C" {stroke(5)}/>\n'
        body += f'<circle cx="{x}" cy="{y - r + 8}" r="{r}" fill="#4FB548" {stroke(6)}/>\n'
        body += (f'<path d="M{x - r * 0.5:.0f} {y - r * 1.1 + 8:.0f} Q{x - r * 0.2:.0f} '
                 f'{y - r * 1.45 + 8:.0f} {x + r * 0.15:.0f} {y - r * 1.4 + 8:.0f}" fill="none" '
                 f'stroke="#9BE08A" stroke-width="6" stroke-linecap="round"/>\n')
    body += f'<path d="{top2}" fill="none" {stroke(6)}/>\n'
    svg("far.svg", W, H, body)


# ---- ground: 6 x 1.4 units; grass line at y = 14
def ground():
    W, H = 600, 140
    body = f'<rect x="0" y="14" width="{W}" height="{H - 14}" fill="#E8A95B"/>\n'
    # diagonal dirt stripes, period 60
    stripes = "".join(
        f"M{60 * k} 56 L{60 * k + 26} 56 L{60 * k - 34} 140 L{60 * k - 60} 140 Z "
        for k in range(0, 12))
    body += f'<path d="{stripes}" fill="#D89148"/>\n'
    for (x, y) in [(40, 100), (160, 84), (250, 118), (380, 92), (470, 122), (555, 80)]:
        body += f'<ellipse cx="{x}" cy="{y}" rx="9" ry="6" fill="#C67B3A"/>\n'
    # grass band with scalloped lower edge, period 50
    scal = "M0 40 " + " ".join(f"Q{50 * k + 25} 62 {50 * k + 50} 40" for k in range(12))
    band = "M0 14 L600 14 L600 40 " + " ".join(
        f"Q{600 - 50 * k - 25} 62 {600 - 50 * k - 50} 40" for k in range(12)) + " Z"
    body += f'<path d="{band}" fill="#8AD13B"/>\n'
    body += f'<path d="{scal}" fill="none" {stroke(6)}/>\n'
    body += '<path d="' + " ".join(f"M{50 * k + 12} 24 L{50 * k + 30} 24" for k in range(12)) + \
            '" fill="none" stroke="#C5F27A" stroke-width="7" stroke-linecap="round"/>\n'
    # grass tufts along the top, period 50
    tufts = "M0 14 " + " ".join(
        f"L{50 * k + 14} 14 L{50 * k + 19} 4 L{50 * k + 25} 14 L{50 * k + 31} 6 L{50 * k + 36} 14 "
        f"L{50 * k + 50} 14" for k in range(12))
    body += f'<path d="{tufts} L600 20 L0 20 Z" fill="#8AD13B"/>\n'
    body += f'<path d="{tufts}" fill="none" {stroke(7)}/>\n'
    svg("ground.svg", W, H, body)


# ---- ceiling: 6 x 0.6 units; a fringe of cloud, scallops down to the bottom edge
def ceiling():
    W, H = 600, 60
    edge = "M600 30 " + " ".join(
        f"Q{600 - 50 * k - 25} 66 {600 - 50 * k - 50} 30" for k in range(12))
    body = f'<path d="M0 0 L600 0 {edge} Z" fill="#FFFFFF"/>\n'
    inner = "M600 22 " + " ".join(
        f"Q{600 - 50 * k - 25} 50 {600 - 50 * k - 50} 22" for k in range(12))
    body += f'<path d="{inner}" fill="none" stroke="#D6ECFF" stroke-width="7" stroke-linecap="round"/>\n'
    body += f'<path d="{edge}" fill="none" {stroke(6)}/>\n'
    svg("ceiling.svg", W, H, body)


# ---- poles: 1.3 x 9 units; the body is 1 unit wide, the cap at the gap end
def pole(name, cap_at_bottom):
    W, H = 130, 900
    cap_h = 44
    if cap_at_bottom:
        body_y0, body_y1, cap_y = -20, H - cap_h, H - cap_h - 4
    else:
        body_y0, body_y1, cap_y = cap_h, H + 20, 4
    b = (f'<rect x="15" y="{body_y0}" width="100" height="{body_y1 - body_y0}" fill="#8AD13B" '
         f'{stroke(8)}/>\n')
    b += (f'<rect x="30" y="{body_y0}" width="16" height="{body_y1 - body_y0}" fill="#C5F27A" '
          f'opacity="0.85"/>\n')
    b += (f'<rect x="88" y="{body_y0}" width="14" height="{body_y1 - body_y0}" fill="#5FB44A" '
          f'opacity="0.8"/>\n')
    # bands along the body, every 150 px from the cap
    for i in range(1, 6):
        y = (cap_y - 150 * i) if cap_at_bottom else (cap_y + cap_h + 150 * i)
        b += f'<path d="M19 {y} L111 {y}" stroke="#5FB44A" stroke-width="8"/>\n'
    b += (f'<rect x="5" y="{cap_y}" width="120" height="{cap_h}" rx="10" fill="#8AD13B" '
          f'{stroke(8)}/>\n')
    b += (f'<path d="M20 {cap_y + 12} L62 {cap_y + 12}" stroke="#FFFFFF" stroke-width="8" '
          f'stroke-linecap="round" opacity="0.55"/>\n')
    svg(name, W, H, b)


# ---- wing: 1.7 x 1.3 units, tip to the left, joint at (156, 91)
def wing():
    W, H = 170, 130
    outline = ("M156 91 C130 60 80 22 16 14 C6 13 4 24 14 30 C40 44 52 50 58 56 "
               "C34 58 22 64 24 74 C26 82 40 82 62 80 C46 88 42 98 48 104 C56 112 80 106 104 100 "
               "C124 98 146 100 156 91 Z")
    b = f'<path d="{outline}" fill="#FFFFFF" {stroke(8)}/>\n'
    b += (f'<path d="M144 88 C120 66 90 44 58 36 M120 94 C100 82 80 74 62 70" fill="none" '
          f'stroke="#FFD6A5" stroke-width="7" stroke-linecap="round"/>\n')
    svg("wing.svg", W, H, b)


# ---- score badge behind the live score: 1.9 x 1.2 units
def badge():
    W, H = 190, 120
    b = f'<rect x="14" y="20" width="162" height="92" rx="38" fill="{INK}"/>\n'
    b += f'<rect x="14" y="12" width="162" height="92" rx="38" fill="#FF9F1C" {stroke(8)}/>\n'
    b += ('<path d="M40 32 L110 32" stroke="#FFFFFF" stroke-width="9" stroke-linecap="round" '
          'opacity="0.5"/>\n')
    svg("score_badge.svg", W, H, b)


if __name__ == "__main__":
    sky()
    far()
    ground()
    ceiling()
    pole("pole_top.svg", True)
    pole("pole_bottom.svg", False)
    wing()
    badge()
