#!/usr/bin/env python3
"""Writes the Watch out scene's pictures and clips (watchout.anim): the two skies, the road and
hills that take the scene's colour (drawn in white and greys, tinted in the scene), the big
friendly creature and the score badge. Run from anywhere; files land next to this script."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", ".."))
from artkit import INK, star_points, stroke, svg_writer  # noqa: E402

svg = svg_writer(HERE)


def cloud(x, y, s, fill="#FFFFFF"):
    path = ("M0 40 Q0 10 30 12 Q40 -10 70 0 Q100 -8 110 20 Q140 20 138 44 Q136 62 110 62 "
            "L24 62 Q0 62 0 40 Z")
    return (f'<g transform="translate({x} {y}) scale({s})"><path d="{path}" fill="{fill}" '
            f'{stroke(6 / s)}/></g>\n')


# ---- the two skies: 6 x 10.4 units
def skies():
    W, H = 600, 1040
    defs = ('<linearGradient id="g" x1="0%" y1="0%" x2="0%" y2="100%">'
            '<stop offset="0%" stop-color="#4DA3FF"/><stop offset="80%" stop-color="#BFE9FF"/>'
            '<stop offset="100%" stop-color="#E4F6FF"/></linearGradient>')
    b = f'<rect width="{W}" height="{H}" fill="url(#g)"/>\n'
    # The sun stands low enough to leave the pause button's corner (top right) free.
    b += f'<circle cx="460" cy="340" r="62" fill="#FFD23F" {stroke(8)}/>\n'
    b += '<path d="M426 316 Q440 294 466 290" fill="none" stroke="#FFFFFF" stroke-width="9" stroke-linecap="round" opacity="0.7"/>\n'
    b += cloud(40, 120, 0.9) + cloud(270, 300, 0.7) + cloud(90, 430, 0.55)
    svg("sky_day.svg", W, H, b, defs)

    defs = ('<linearGradient id="g" x1="0%" y1="0%" x2="0%" y2="100%">'
            '<stop offset="0%" stop-color="#3B2A6E"/><stop offset="70%" stop-color="#A66CFF"/>'
            '<stop offset="100%" stop-color="#FF9EC4"/></linearGradient>')
    b = f'<rect width="{W}" height="{H}" fill="url(#g)"/>\n'
    # The moon, like the sun, below the pause button's corner.
    b += f'<path d="M470 280 A70 70 0 1 0 520 400 A56 56 0 1 1 470 280 Z" fill="#FFE066" {stroke(8)}/>\n'
    for (x, y, r) in [(80, 90, 9), (200, 200, 6), (320, 110, 8), (140, 330, 7), (560, 380, 6),
                      (260, 420, 5), (400, 190, 5), (40, 250, 5)]:
        b += f'<polygon points="{star_points(x, y, r * 2, r)}" fill="#FFFFFF" {stroke(4)}/>\n'
    b += cloud(60, 520, 0.6, "#E4CCFF")
    svg("sky_night.svg", W, H, b, defs)


# ---- recoloured parts, white / grey: road top (Belo), road body (Sivo), hills (Belo2, Sivo2)
def road():
    W, H = 620, 60
    b = f'<rect x="-10" y="4" width="{W + 20}" height="{H}" fill="#FFFFFF" {stroke(8)}/>\n'
    b += f'<path d="M0 20 L{W} 20" stroke="#E6E6E6" stroke-width="8"/>\n'
    svg("road_top.svg", W, H, b)
    W, H = 620, 360
    b = f'<rect x="-10" y="0" width="{W + 20}" height="{H + 10}" fill="#C8C8C8"/>\n'
    for k in range(7):
        b += f'<rect x="{k * 100 + 20}" y="120" width="60" height="16" rx="8" fill="#FFFFFF" opacity="0.8"/>\n'
    for (x, y) in [(60, 60), (250, 230), (470, 80), (560, 280), (150, 300)]:
        b += f'<circle cx="{x}" cy="{y}" r="10" fill="#A8A8A8"/>\n'
    svg("road_body.svg", W, H, b)


def hills():
    W, H = 620, 300
    top = "M-10 170 Q110 40 250 150 Q380 60 520 140 Q580 110 630 130"
    b = f'<path d="{top} L630 {H + 10} L-10 {H + 10} Z" fill="#FFFFFF"/>\n<path d="{top}" fill="none" {stroke(7)}/>\n'
    svg("hills_near.svg", W, H, b)
    top = "M-10 130 Q70 20 180 100 Q300 0 420 90 Q520 30 630 80"
    b = f'<path d="{top} L630 {H + 10} L-10 {H + 10} Z" fill="#D2D2D2"/>\n<path d="{top}" fill="none" {stroke(7)}/>\n'
    for (x, y) in [(140, 150), (330, 120), (500, 140)]:
        b += f'<rect x="{x - 6}" y="{y}" width="12" height="40" fill="#9A9A9A" {stroke(5)}/>\n'
        b += f'<circle cx="{x}" cy="{y - 14}" r="28" fill="#B4B4B4" {stroke(6)}/>\n'
    svg("hills_far.svg", W, H, b)


# ---- the big friendly creature, facing right: 170 x 160 (1.6 units wide in the scene)
def veliki():
    W, H = 170, 160
    b = f'<ellipse cx="85" cy="152" rx="62" ry="8" fill="{INK}" opacity="0.25"/>\n'
    # horns
    b += f'<path d="M44 40 L34 6 L64 30 Z" fill="#FFE4BD" {stroke(6)}/>\n'
    b += f'<path d="M118 30 L140 4 L134 44 Z" fill="#FFE4BD" {stroke(6)}/>\n'
    # feet
    b += f'<ellipse cx="56" cy="146" rx="24" ry="12" fill="#D1312E" {stroke(6)}/>\n'
    b += f'<ellipse cx="116" cy="146" rx="24" ry="12" fill="#D1312E" {stroke(6)}/>\n'
    # body
    b += f'<path d="M85 22 Q160 22 160 92 Q160 144 85 144 Q10 144 10 92 Q10 22 85 22 Z" fill="#FF5E5B" {stroke(8)}/>\n'
    b += '<path d="M36 122 Q85 140 134 122 Q120 134 85 136 Q50 134 36 122 Z" fill="#D1312E" opacity="0.8"/>\n'
    b += '<ellipse cx="94" cy="104" rx="40" ry="28" fill="#FF9EC4" opacity="0.9"/>\n'
    b += '<path d="M34 64 Q40 42 62 36" fill="none" stroke="#FFFFFF" stroke-width="9" stroke-linecap="round" opacity="0.6"/>\n'
    # eyes, looking right
    for (x, r) in [(92, 18), (132, 15)]:
        b += f'<circle cx="{x}" cy="66" r="{r}" fill="#FFFFFF" {stroke(6)}/>\n'
        b += f'<circle cx="{x + 5}" cy="68" r="{r * 0.5:.1f}" fill="{INK}"/>\n'
        b += f'<circle cx="{x + 8}" cy="63" r="3" fill="#FFFFFF"/>\n'
    # grin with two teeth
    b += f'<path d="M88 94 Q118 118 148 92 Q120 100 88 94 Z" fill="{INK}" {stroke(5)}/>\n'
    b += '<path d="M102 98 L106 108 L112 99 Z M128 99 L133 108 L137 97 Z" fill="#FFFFFF"/>\n'
    # arm
    b += f'<path d="M30 96 Q8 100 14 120" fill="none" {stroke(8)}/>\n'
    svg("veliki.svg", W, H, b)


def badge():
    b = f'<rect x="6" y="16" width="178" height="98" rx="49" fill="{INK}"/>\n'
    b += f'<rect x="6" y="6" width="178" height="98" rx="49" fill="#A66CFF" {stroke(8)}/>\n'
    b += '<rect x="18" y="16" width="154" height="70" rx="35" fill="#C39BFF" opacity="0.7"/>\n'
    b += '<path d="M34 34 Q44 22 62 20" fill="none" stroke="#FFFFFF" stroke-width="8" stroke-linecap="round" opacity="0.6"/>\n'
    svg("score_badge.svg", 190, 120, b)


def arrow():
    # A fat arrow pointing right, for the explanation.
    b = (f'<path d="M10 40 L80 40 L80 12 L140 60 L80 108 L80 80 L10 80 Z" fill="#FFD23F" '
         f'{stroke(8)}/>\n')
    b += '<path d="M22 52 L74 52" stroke="#FFFFFF" stroke-width="8" stroke-linecap="round" opacity="0.6"/>\n'
    svg("arrow.svg", 150, 120, b)


def anim():
    T = 0.62
    lines = ["# Watch out: the jump of a figure (its child \"Skakac\" rises and lands; the event at",
             "# the end tells the game that the turn is over), the hit burst and the hints' pulse.",
             "", f"clip Skok {T} once"]
    ys, sc = [], []
    for i in range(13):
        u = i / 12
        ys.append(f"{T * u:.3f}={2.6 * 4 * u * (1 - u):.3f}")
    lines.append("  Skakac position.y " + " ".join(ys))
    lines.append(f"  Skakac scale.y 0=0.8 0.08=1.08 {T - 0.08:.2f}=1 {T - 0.03:.2f}=0.85 {T}=1")
    lines.append(f"  Skakac scale.x 0=1.15 0.08=0.94 {T - 0.08:.2f}=1 {T - 0.03:.2f}=1.1 {T}=1")
    lines.append(f"  event {T} Hop")
    lines.append("end")
    lines += ["", "clip udarac 0.5 once", "  scale smooth 0=0.2 0.12=1.2 0.3=1 0.5=1.05",
              "  rotation 0=-20 0.5=10", "end", "",
              "clip zvezde 1.2 loop", "  rotation 0=0 1.2=360", "end", "",
              "clip puls 0.9 loop", "  scale smooth 0=1 0.45=0.88 0.9=1", "end", "",
              "clip strelica 0.8 loop", "  position.x smooth 0=0 0.4=0.25 0.8=0", "end", ""]
    open(os.path.join(HERE, "watchout.anim"), "w").write("\n".join(lines))


skies()
road()
hills()
veliki()
badge()
arrow()
anim()
