#!/usr/bin/env python3
"""Writes the Mastermind scene's pictures (run from anywhere; files land next to this script).

World layout the board is drawn for (100 SVG pixels = 1 unit): line i (0..7) has its balls at
y = -6.225 + 1.98 i, x = -1.72, -0.14, 1.43, 3.0, and its four peg slots at x -3.24 / -2.47,
y = -6.6 + 1.98 i (+0.75 for the upper row). The board picture spans x -4.1..4.4, y -7.4..8.6.
"""
import math
import os

INK = "#2B2140"
HERE = os.path.dirname(os.path.abspath(__file__))

# Ball colours with a symbol each, so the colours can also be told apart by shape.
BALLS = [
    ("#FF5E5B", "#D1312E", "circle"),    # 0 red, a ring
    ("#FFD23F", "#FFB703", "star"),      # 1 yellow, a star
    ("#8AD13B", "#5FA11F", "triangle"),  # 2 green, a triangle
    ("#4DA3FF", "#2F7FD6", "square"),    # 3 blue, a square
    ("#A66CFF", "#7E45D9", "diamond"),   # 4 purple, a diamond
    ("#FF9F1C", "#E07B00", "plus"),      # 5 orange, a plus
]

BX0, BY1 = -4.1, 8.6  # board picture: left edge and top edge in world units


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


def symbol(kind, cx, cy, r, width=6):
    """A white symbol of radius r, outlined in ink."""
    st = stroke(width)
    if kind == "circle":
        return (f'<circle cx="{cx}" cy="{cy}" r="{r * 0.62:.1f}" fill="none" stroke="{INK}" '
                f'stroke-width="{r * 0.5 + width:.1f}"/>'
                f'<circle cx="{cx}" cy="{cy}" r="{r * 0.62:.1f}" fill="none" stroke="#FFFFFF" '
                f'stroke-width="{r * 0.5:.1f}"/>')
    if kind == "star":
        pts = []
        for i in range(10):
            a = -math.pi / 2 + i * math.pi / 5
            rr = r if i % 2 == 0 else r * 0.45
            pts.append(f"{cx + rr * math.cos(a):.1f},{cy + rr * math.sin(a):.1f}")
        return f'<polygon points="{" ".join(pts)}" fill="#FFFFFF" {st}/>'
    if kind == "triangle":
        pts = []
        for i in range(3):
            a = -math.pi / 2 + i * 2 * math.pi / 3
            pts.append(f"{cx + r * math.cos(a):.1f},{cy + 0.12 * r + r * math.sin(a):.1f}")
        return f'<polygon points="{" ".join(pts)}" fill="#FFFFFF" {st}/>'
    if kind == "square":
        s = r * 1.35
        return (f'<rect x="{cx - s / 2:.1f}" y="{cy - s / 2:.1f}" width="{s:.1f}" '
                f'height="{s:.1f}" rx="{s * 0.12:.1f}" fill="#FFFFFF" {st}/>')
    if kind == "diamond":
        return (f'<polygon points="{cx},{cy - r:.1f} {cx + r * 0.78:.1f},{cy} {cx},{cy + r:.1f} '
                f'{cx - r * 0.78:.1f},{cy}" fill="#FFFFFF" {st}/>')
    if kind == "plus":
        a, b = r * 0.34, r
        d = (f"M{cx - a:.1f} {cy - b:.1f} H{cx + a:.1f} V{cy - a:.1f} H{cx + b:.1f} "
             f"V{cy + a:.1f} H{cx + a:.1f} V{cy + b:.1f} H{cx - a:.1f} V{cy + a:.1f} "
             f"H{cx - b:.1f} V{cy - a:.1f} H{cx - a:.1f} Z")
        return f'<path d="{d}" fill="#FFFFFF" {st}/>'
    raise ValueError(kind)


def ball_body(i, cx, cy, r):
    fill, dark, kind = BALLS[i]
    b = f'<circle cx="{cx}" cy="{cy + 5}" r="{r}" fill="{INK}"/>'
    b += f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{dark}" {stroke(7)}/>'
    b += f'<circle cx="{cx - r * 0.06:.1f}" cy="{cy - r * 0.08:.1f}" r="{r * 0.84:.1f}" fill="{fill}"/>'
    b += (f'<path d="M{cx - r * 0.62:.1f} {cy - r * 0.22:.1f} Q{cx - r * 0.55:.1f} '
          f'{cy - r * 0.62:.1f} {cx - r * 0.15:.1f} {cy - r * 0.7:.1f}" fill="none" '
          f'stroke="#FFFFFF" stroke-width="{r * 0.16:.1f}" stroke-linecap="round" opacity="0.6"/>')
    b += symbol(kind, cx + r * 0.04, cy + r * 0.06, r * 0.42, 5)
    return b


def balls():
    for i in range(len(BALLS)):
        svg(f"ball_{i}.svg", 140, 146, ball_body(i, 70, 68, 62))


def pegs():
    body = f'<circle cx="25" cy="27" r="19" fill="{INK}" opacity="0.35"/>'
    body += f'<circle cx="25" cy="24" r="19" fill="{INK}" stroke="{INK}" stroke-width="5"/>'
    body += '<circle cx="19" cy="18" r="6" fill="#FFFFFF" opacity="0.55"/>'
    svg("peg_black.svg", 50, 50, body)
    body = f'<circle cx="25" cy="27" r="19" fill="{INK}" opacity="0.35"/>'
    body += f'<circle cx="25" cy="24" r="19" fill="#FFFFFF" stroke="{INK}" stroke-width="5"/>'
    body += '<circle cx="30" cy="30" r="9" fill="#D6ECFF"/>'
    svg("peg_white.svg", 50, 50, body)


def px(x):
    return (x - BX0) * 100


def py(y):
    return (BY1 - y) * 100


def board():
    w, h = 850, 1600
    body = f'<rect x="10" y="22" width="{w - 20}" height="{h - 30}" rx="60" fill="{INK}"/>'
    body += f'<rect x="10" y="10" width="{w - 20}" height="{h - 30}" rx="60" fill="#C98A52" {stroke(10)}/>'
    body += f'<rect x="34" y="34" width="{w - 68}" height="{h - 78}" rx="44" fill="#F6B77A"/>'
    # wood grain
    for k in range(9):
        y = 90 + k * 170
        body += (f'<path d="M60 {y} Q{w / 2} {y + 24} {w - 60} {y - 6}" fill="none" '
                 f'stroke="#E9A566" stroke-width="8" stroke-linecap="round"/>')
    for i in range(8):
        yc = -6.225 + 1.98 * i
        # the line's groove
        gx0, gx1 = px(-2.55), px(3.83)
        body += (f'<rect x="{gx0:.1f}" y="{py(yc) - 76:.1f}" width="{gx1 - gx0:.1f}" height="152" '
                 f'rx="76" fill="#B8743F" opacity="0.55"/>')
        for x in (-1.72, -0.14, 1.43, 3.0):
            body += (f'<circle cx="{px(x):.1f}" cy="{py(yc):.1f}" r="52" fill="{INK}" '
                     f'opacity="0.28"/>')
            body += (f'<circle cx="{px(x):.1f}" cy="{py(yc) + 6:.1f}" r="44" fill="#FFE4BD" '
                     f'opacity="0.35"/>')
        # the peg plate
        body += (f'<rect x="{px(-3.24) - 34:.1f}" y="{py(-6.6 + 1.98 * i + 0.75) - 34:.1f}" '
                 f'width="{77 + 68}" height="{75 + 68}" rx="30" fill="#B8743F" opacity="0.55"/>')
        for dx in (0, 0.77):
            for dy in (0, 0.75):
                body += (f'<circle cx="{px(-3.24 + dx):.1f}" cy="{py(-6.6 + 1.98 * i + dy):.1f}" '
                         f'r="14" fill="{INK}" opacity="0.45"/>')
    body += (f'<path d="M60 70 Q60 40 100 40 L300 40" fill="none" stroke="#FFFFFF" '
             f'stroke-width="12" stroke-linecap="round" opacity="0.5"/>')
    svg("board.svg", w, h, body)


def tray():
    # Under the code, x -2.55..3.85, y 8.75..10.45 (640 x 170).
    w, h = 660, 190
    body = f'<rect x="10" y="22" width="{w - 20}" height="{h - 32}" rx="60" fill="{INK}"/>'
    body += f'<rect x="10" y="10" width="{w - 20}" height="{h - 32}" rx="60" fill="#C98A52" {stroke(9)}/>'
    body += f'<rect x="32" y="30" width="{w - 64}" height="{h - 72}" rx="44" fill="#8C5A2E" opacity="0.6"/>'
    svg("tray.svg", w, h, body)


def cover():
    # The lid over the code: a plank with two screws and a keyhole.
    w, h = 680, 200
    body = f'<rect x="10" y="24" width="{w - 20}" height="{h - 34}" rx="56" fill="{INK}"/>'
    body += f'<rect x="10" y="10" width="{w - 20}" height="{h - 34}" rx="56" fill="#A66CFF" {stroke(9)}/>'
    body += f'<rect x="34" y="32" width="{w - 68}" height="{h - 80}" rx="40" fill="#B98AFF"/>'
    for x in (70, w - 70):
        body += f'<circle cx="{x}" cy="{h / 2 - 8}" r="16" fill="#E4CCFF" {stroke(6)}/>'
        body += f'<path d="M{x - 8} {h / 2 - 8} H{x + 8}" {stroke(5)}/>'
    body += (f'<path d="M60 44 Q70 30 120 30 L260 30" fill="none" stroke="#FFFFFF" '
             f'stroke-width="10" stroke-linecap="round" opacity="0.55"/>')
    svg("cover.svg", w, h, body)


def shelf():
    # Behind the six colour buttons, 11.6 x 2.3 units.
    w, h = 1160, 230
    body = f'<rect x="10" y="24" width="{w - 20}" height="{h - 34}" rx="70" fill="{INK}"/>'
    body += f'<rect x="10" y="10" width="{w - 20}" height="{h - 34}" rx="70" fill="#FFF3D6" {stroke(9)}/>'
    body += f'<rect x="36" y="36" width="{w - 72}" height="{h - 86}" rx="50" fill="#FFE4BD"/>'
    svg("shelf.svg", w, h, body)


def background():
    # 13 x 23 units behind everything: a calm sky blue with big soft balls.
    w, h = 1300, 2300
    body = f'<rect width="{w}" height="{h}" fill="#BFE9FF"/>'
    body += f'<rect y="{h * 0.55}" width="{w}" height="{h * 0.45}" fill="#D6ECFF"/>'
    spots = [(120, 300, 90, "#FFFFFF"), (1180, 520, 120, "#FFFFFF"), (200, 1500, 110, "#FFFFFF"),
             (1150, 1800, 90, "#FFFFFF"), (650, 2150, 140, "#FFFFFF"), (90, 2050, 70, "#FFFFFF"),
             (1220, 1150, 70, "#FFFFFF"), (80, 900, 60, "#FFFFFF")]
    for x, y, r, c in spots:
        body += f'<circle cx="{x}" cy="{y}" r="{r}" fill="{c}" opacity="0.45"/>'
    svg("bg.svg", w, h, body)


def check_icon():
    body = (f'<path d="M52 104 L86 138 L150 66" fill="none" stroke="{INK}" stroke-width="40" '
            f'stroke-linecap="round" stroke-linejoin="round"/>'
            f'<path d="M52 104 L86 138 L150 66" fill="none" stroke="#FFFFFF" stroke-width="22" '
            f'stroke-linecap="round" stroke-linejoin="round"/>')
    svg("icon_check.svg", 200, 200, body)


def logo():
    # The menu's picture: a small board with a guessed line and its pegs, 640 x 300.
    w, h = 640, 300
    body = f'<rect x="10" y="26" width="{w - 20}" height="{h - 36}" rx="60" fill="{INK}"/>'
    body += f'<rect x="10" y="10" width="{w - 20}" height="{h - 36}" rx="60" fill="#C98A52" {stroke(10)}/>'
    body += f'<rect x="34" y="34" width="{w - 68}" height="{h - 84}" rx="44" fill="#F6B77A"/>'
    for k, c in enumerate((0, 3, 1, 2)):
        body += ball_body(c, 215 + k * 110, 132, 48)
    for k, (dx, dy) in enumerate(((0, 0), (48, 0), (0, 48), (48, 48))):
        fill = INK if k < 2 else "#FFFFFF"
        body += f'<circle cx="{76 + dx}" cy="{110 + dy}" r="17" fill="{fill}" {stroke(5)}/>'
    svg("logo.svg", w, h, body)


def hand():
    # A pointing hand for the hint over the colour buttons.
    body = (f'<path d="M60 150 L60 60 Q60 40 78 40 Q96 40 96 60 L96 104 Q106 92 120 98 '
            f'Q134 90 144 104 Q158 98 166 114 L166 168 Q166 206 128 206 L98 206 Q76 206 64 186 '
            f'L36 142 Q28 126 42 120 Q54 116 60 130 Z" fill="#FFC98A" {stroke(8)}/>'
            f'<path d="M120 100 V132 M144 106 V134" fill="none" {stroke(6)}/>')
    svg("hand.svg", 200, 220, body)


if __name__ == "__main__":
    balls()
    pegs()
    board()
    tray()
    cover()
    shelf()
    background()
    check_icon()
    logo()
    hand()
