#!/usr/bin/env python3
"""Writes the Tic-tac-toe scene's pictures (run from anywhere; files land next to this script)."""
import os

INK = "#2B2140"
HERE = os.path.dirname(os.path.abspath(__file__))
RED, RED_D = "#FF5E5B", "#D1312E"
BLUE, BLUE_D = "#4DA3FF", "#2E7FD6"


def svg(name, w, h, body, defs=""):
    with open(os.path.join(HERE, name), "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
                f'viewBox="0 0 {w} {h}">\n')
        if defs:
            f.write(f"<defs>{defs}</defs>\n")
        f.write(body)
        f.write("</svg>\n")


def st(width=8):
    return (f'stroke="{INK}" stroke-width="{width}" stroke-linejoin="round" '
            f'stroke-linecap="round"')


def panel(x, y, w, h, r, fill="#FFF3D6", inner="#FFFFFF", shadow=10, width=8):
    return (f'<rect x="{x}" y="{y + shadow}" width="{w}" height="{h}" rx="{r}" fill="{INK}"/>\n'
            f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}" fill="{fill}" {st(width)}/>\n'
            f'<rect x="{x + 16}" y="{y + 16}" width="{w - 32}" height="{h - 32}" rx="{max(r - 14, 6)}" '
            f'fill="{inner}" opacity="0.55"/>\n')


def x_mark(cx, cy, s, width=1.0):
    a = s / 2
    d = f"M{cx - a} {cy - a} L{cx + a} {cy + a} M{cx + a} {cy - a} L{cx - a} {cy + a}"
    return (f'<path d="{d}" stroke="{INK}" stroke-width="{s * 0.42 * width}" stroke-linecap="round"/>\n'
            f'<path d="{d}" stroke="{RED}" stroke-width="{s * 0.26 * width}" stroke-linecap="round"/>\n'
            f'<path d="M{cx - a + s * 0.08} {cy - a + s * 0.02} L{cx - a + s * 0.3} {cy - a + s * 0.24}" '
            f'stroke="#FFFFFF" stroke-width="{s * 0.07}" stroke-linecap="round" opacity="0.6"/>\n')


def o_mark(cx, cy, s, width=1.0):
    r = s / 2
    return (f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="none" stroke="{INK}" '
            f'stroke-width="{s * 0.42 * width}"/>\n'
            f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="none" stroke="{BLUE}" '
            f'stroke-width="{s * 0.26 * width}"/>\n'
            f'<path d="M{cx - r * 0.78} {cy - r * 0.45} A{r * 0.9} {r * 0.9} 0 0 1 {cx - r * 0.2} {cy - r * 0.88}" '
            f'fill="none" stroke="#FFFFFF" stroke-width="{s * 0.07}" stroke-linecap="round" opacity="0.6"/>\n')


# ---- background: the whole view (6 x 10.4 units): a soft sky with dotted X and O confetti
def background():
    defs = ('<linearGradient id="g" x1="0%" y1="0%" x2="0%" y2="100%">'
            '<stop offset="0%" stop-color="#BFE9FF"/><stop offset="100%" stop-color="#E6F6FF"/>'
            '</linearGradient>')
    body = '<rect width="600" height="1040" fill="url(#g)"/>\n'
    import random
    rnd = random.Random(7)
    for i in range(26):
        x, y = rnd.uniform(20, 580), rnd.uniform(20, 1020)
        s = rnd.uniform(18, 30)
        if i % 2:
            a = s / 2
            body += (f'<path d="M{x - a:.0f} {y - a:.0f} L{x + a:.0f} {y + a:.0f} M{x + a:.0f} '
                     f'{y - a:.0f} L{x - a:.0f} {y + a:.0f}" stroke="#FFFFFF" stroke-width="7" '
                     f'stroke-linecap="round" opacity="0.7"/>\n')
        else:
            body += (f'<circle cx="{x:.0f}" cy="{y:.0f}" r="{s / 2:.0f}" fill="none" stroke="#FFFFFF" '
                     f'stroke-width="7" opacity="0.7"/>\n')
    # soft grass hills at the bottom
    body += ('<path d="M0 930 Q150 880 300 920 Q450 960 600 900 L600 1040 L0 1040 Z" '
             f'fill="#A8E06B" {st(9)}/>\n')
    body += '<path d="M0 965 Q160 930 320 960 Q470 990 600 950 L600 1040 L0 1040 Z" fill="#8AD13B"/>\n'
    svg("bg.svg", 600, 1040, body, defs)


# ---- the board in three themes: 480 x 480 (shown 4.6 units wide)
def board(name, fill, rim, inner, grid, grid_hi):
    body = (f'<rect x="10" y="22" width="460" height="450" rx="48" fill="{INK}"/>\n'
            f'<rect x="10" y="10" width="460" height="450" rx="48" fill="{rim}" {st(9)}/>\n'
            f'<rect x="34" y="34" width="412" height="402" rx="30" fill="{fill}" {st(6)}/>\n'
            f'<rect x="46" y="46" width="388" height="120" rx="22" fill="{inner}" opacity="0.35"/>\n')
    for p in (171, 309):  # cell edges at 34 + 412/3, 34 + 2 * 412/3 (about)
        body += (f'<path d="M{p} 58 L{p} 412" stroke="{INK}" stroke-width="16" stroke-linecap="round"/>\n'
                 f'<path d="M{p} 58 L{p} 412" stroke="{grid}" stroke-width="8" stroke-linecap="round"/>\n'
                 f'<path d="M58 {p - 2} L422 {p - 2}" stroke="{INK}" stroke-width="16" stroke-linecap="round"/>\n'
                 f'<path d="M58 {p - 2} L422 {p - 2}" stroke="{grid}" stroke-width="8" stroke-linecap="round"/>\n')
    body += (f'<path d="M44 60 Q46 46 62 44 L160 44" fill="none" stroke="{grid_hi}" stroke-width="8" '
             f'stroke-linecap="round" opacity="0.6"/>\n')
    svg(name, 480, 480, body)


# ---- marks and lines
def marks():
    svg("x.svg", 200, 200, x_mark(100, 100, 120))
    svg("o.svg", 200, 200, o_mark(100, 100, 118))
    svg("x_small.svg", 100, 100, x_mark(50, 50, 56))
    svg("o_small.svg", 100, 100, o_mark(50, 50, 54))
    # a winning stroke: 500 x 60, drawn over three cells
    body = (f'<path d="M30 30 L470 30" stroke="{INK}" stroke-width="40" stroke-linecap="round"/>\n'
            '<path d="M30 30 L470 30" stroke="#FFD23F" stroke-width="24" stroke-linecap="round"/>\n'
            '<path d="M40 25 L200 25" stroke="#FFFFFF" stroke-width="7" stroke-linecap="round" opacity="0.7"/>\n')
    svg("line.svg", 500, 60, body)
    # the draw sign of the score board: two bars
    body = (f'<circle cx="50" cy="52" r="40" fill="{INK}"/>'
            f'<circle cx="50" cy="48" r="40" fill="#FFE066" {st(6)}/>\n'
            f'<path d="M30 38 L70 38 M30 60 L70 60" stroke="{INK}" stroke-width="10" stroke-linecap="round"/>\n')
    svg("draw.svg", 100, 100, body)


# ---- bars, plates, panels
def ui():
    # top bar: 540 x 130 (shown 5.3 x 1.28)
    svg("bar.svg", 540, 130, panel(8, 8, 524, 106, 40, fill="#FFF3D6"))
    # the difficulty marker: a yellow pill 100 x 70, stretched sideways by the board
    body = (f'<rect x="6" y="12" width="88" height="52" rx="26" fill="{INK}"/>\n'
            f'<rect x="6" y="6" width="88" height="52" rx="26" fill="#FFD23F" {st(6)}/>\n')
    svg("marker.svg", 100, 70, body)
    # the plate under a difficulty word: 122 x 70
    body = '<rect x="5" y="5" width="112" height="60" rx="30" fill="#FFE4BD" opacity="0.9"/>\n'
    svg("slot.svg", 122, 70, body)
    # a score plate: 170 x 90
    svg("plate.svg", 170, 90, panel(6, 6, 158, 70, 30, fill="#FFFFFF", inner="#FFF3D6", shadow=8,
                                   width=6))
    # the turn ring behind the sign of the player to move: 130 x 130
    body = (f'<circle cx="65" cy="65" r="56" fill="#FFE066" {st(6)}/>\n'
            '<circle cx="65" cy="65" r="44" fill="#FFF3A0"/>\n')
    svg("turn.svg", 130, 130, body)
    # the result banner under the board: 540 x 230, with stars at its ends
    body = panel(10, 10, 520, 200, 48)
    for cx, cy, r in ((38, 30, 22), (506, 40, 18)):
        import math
        pts = []
        for i in range(10):
            a = -math.pi / 2 + i * math.pi / 5
            rr = r if i % 2 == 0 else r * 0.45
            pts.append(f"{cx + rr * math.cos(a):.1f} {cy + rr * math.sin(a):.1f}")
        body += f'<path d="M{" L".join(pts)} Z" fill="#FFD23F" {st(6)}/>\n'
    svg("result.svg", 540, 230, body)
    # the statistics panel: 540 x 920
    body = panel(10, 10, 520, 890, 48)
    svg("stats.svg", 540, 920, body)
    # a stats row plate: 480 x 80
    body = f'<rect x="4" y="4" width="472" height="72" rx="24" fill="#FFFFFF" opacity="0.8" {st(5)}/>\n'
    svg("row.svg", 480, 80, body)
    # the themes panel: 540 x 600
    svg("themes.svg", 540, 470, panel(10, 10, 520, 440, 48))
    # the tick on the chosen theme: 100 x 100
    body = (f'<circle cx="50" cy="54" r="42" fill="{INK}"/><circle cx="50" cy="50" r="42" '
            f'fill="#8AD13B" {st(6)}/>\n'
            f'<path d="M30 50 L45 65 L72 36" fill="none" {st(12)}/>\n'
            '<path d="M30 50 L45 65 L72 36" fill="none" stroke="#FFFFFF" stroke-width="5" '
            'stroke-linecap="round" stroke-linejoin="round"/>\n')
    svg("tick.svg", 100, 100, body)


# ---- button icons (200 x 200, drawn over the shared round bases)
def icons():
    # OK: a big tick
    body = (f'<path d="M52 104 L86 138 L150 66" fill="none" {st(34)}/>\n'
            '<path d="M52 104 L86 138 L150 66" fill="none" stroke="#FFFFFF" stroke-width="18" '
            'stroke-linecap="round" stroke-linejoin="round"/>\n')
    svg("icon_ok.svg", 200, 200, body)

    def figure(cx, cy, s, fill):
        return (f'<circle cx="{cx}" cy="{cy - 26 * s}" r="{20 * s}" fill="{fill}" {st(6)}/>\n'
                f'<path d="M{cx - 32 * s} {cy + 40 * s} Q{cx - 32 * s} {cy} {cx} {cy} Q{cx + 32 * s} '
                f'{cy} {cx + 32 * s} {cy + 40 * s} Z" fill="{fill}" {st(6)}/>\n')
    svg("icon_1p.svg", 200, 200, figure(100, 100, 1.3, "#FFF3D6"))
    svg("icon_2p.svg", 200, 200, figure(130, 96, 1.0, "#FFE066") + figure(72, 108, 1.0, "#FFF3D6"))
    # statistics: three bars
    body = ""
    for x, h, c in ((46, 56, "#FFF3D6"), (86, 92, "#FFD23F"), (126, 72, "#FF9EC4")):
        body += f'<rect x="{x}" y="{150 - h}" width="30" height="{h}" rx="6" fill="{c}" {st(6)}/>\n'
    body += f'<path d="M38 154 L164 154" {st(8)}/>\n'
    svg("icon_stats.svg", 200, 200, body)
    # themes: a painter's palette
    body = (f'<path d="M100 40 C150 40 172 76 166 108 C160 136 128 126 122 144 C116 162 132 170 112 '
            f'172 C62 176 34 140 36 106 C38 68 64 40 100 40 Z" fill="#FFF3D6" {st(7)}/>\n')
    for cx, cy, c in ((70, 92, RED), (96, 66, "#FFD23F"), (130, 72, "#8AD13B"), (146, 102, BLUE)):
        body += f'<circle cx="{cx}" cy="{cy}" r="12" fill="{c}" {st(5)}/>\n'
    body += f'<circle cx="78" cy="132" r="14" fill="#FFFFFF" {st(5)}/>\n'
    svg("icon_themes.svg", 200, 200, body)


if __name__ == "__main__":
    background()
    board("board_paper.svg", "#FFF3D6", "#FFB703", "#FFFFFF", "#FFD23F", "#FFFFFF")
    board("board_chalk.svg", "#3F7D5C", "#C98A52", "#A8E06B", "#FFFFFF", "#FFFFFF")
    board("board_candy.svg", "#FFE4F0", "#FF7EB0", "#FFFFFF", "#A66CFF", "#FFFFFF")
    marks()
    ui()
    icons()
