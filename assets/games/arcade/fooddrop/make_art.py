#!/usr/bin/env python3
"""Writes the Food drop scene's pictures and its clips (fooddrop.anim): fruit, rotten fruit,
the orchard backdrop, the grass along the bottom and the miss badge. Run from anywhere; the
files land next to this script."""
import math
import os
import random

INK = "#2B2140"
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


def shine(d, width=8, opacity=0.6):
    return (f'<path d="{d}" fill="none" stroke="#FFFFFF" stroke-width="{width}" '
            f'stroke-linecap="round" opacity="{opacity}"/>\n')


def leaf(x, y, angle, fill="#8AD13B"):
    return (f'<g transform="translate({x} {y}) rotate({angle})">'
            f'<path d="M0 0 Q18 -22 44 -8 Q22 14 0 0 Z" fill="{fill}" {stroke(6)}/>'
            f'<path d="M6 -2 Q22 -8 36 -8" fill="none" stroke="#5FB44A" stroke-width="4" '
            f'stroke-linecap="round"/></g>\n')


# ---- good fruit: 100 x 100 each (0.7 units in the scene)
def apple(name="apple.svg", body_fill="#FF5E5B", dark="#D1312E", rotten=False):
    b = f'<path d="M50 96 Q10 96 10 56 Q10 26 34 26 Q44 26 50 32 Q56 26 66 26 Q90 26 90 56 Q90 96 50 96 Z" fill="{body_fill}" {stroke(7)}/>\n'
    b += f'<path d="M70 86 Q84 74 84 56" fill="none" stroke="{dark}" stroke-width="8" stroke-linecap="round"/>\n'
    b += f'<path d="M50 30 Q50 16 58 8" fill="none" {stroke(7)}/>\n'
    if rotten:
        b += spots([(34, 60, 9), (62, 70, 7), (44, 80, 5), (68, 48, 5)])
    else:
        b += leaf(54, 16, -10)
        b += shine("M24 50 Q26 38 36 36", 8)
    svg(name, 100, 100, b)


def pear(name="pear.svg", body_fill="#B5E35B", dark="#8AB83A", rotten=False):
    b = (f'<path d="M50 14 Q64 14 64 36 Q64 46 74 56 Q88 72 78 86 Q68 98 50 98 Q32 98 22 86 '
         f'Q12 72 26 56 Q36 46 36 36 Q36 14 50 14 Z" fill="{body_fill}" {stroke(7)}/>\n')
    b += f'<path d="M66 88 Q80 80 78 66" fill="none" stroke="{dark}" stroke-width="8" stroke-linecap="round"/>\n'
    b += f'<path d="M50 16 Q48 8 52 2" fill="none" {stroke(6)}/>\n'
    if rotten:
        b += spots([(38, 72, 9), (62, 62, 6), (50, 42, 5), (56, 84, 6)])
    else:
        b += leaf(52, 8, -20)
        b += shine("M30 66 Q30 56 38 52", 7)
    svg(name, 100, 100, b)


def orange():
    b = f'<circle cx="50" cy="56" r="40" fill="#FF9F1C" {stroke(7)}/>\n'
    b += '<path d="M72 86 Q90 72 88 52" fill="none" stroke="#E0780A" stroke-width="8" stroke-linecap="round"/>\n'
    for (x, y) in [(36, 50), (58, 40), (62, 68), (42, 74), (70, 54)]:
        b += f'<circle cx="{x}" cy="{y}" r="2.5" fill="#E0780A"/>\n'
    b += leaf(50, 18, -30)
    b += shine("M24 50 Q26 36 40 30", 8)
    svg("orange.svg", 100, 100, b)


def banana(name="banana.svg", fill="#FFE066", dark="#FFB703", rotten=False):
    b = (f'<path d="M16 28 Q14 74 52 88 Q80 96 92 76 Q94 70 86 72 Q62 78 44 58 Q30 42 30 26 '
         f'Q30 18 22 18 Q16 18 16 28 Z" fill="{fill}" {stroke(7)}/>\n')
    b += f'<path d="M26 44 Q36 70 64 80" fill="none" stroke="{dark}" stroke-width="7" stroke-linecap="round"/>\n'
    b += f'<path d="M18 20 L20 10 L28 12 L26 20" fill="#6B4A2B" {stroke(5)}/>\n'
    if rotten:
        b += spots([(30, 40, 6), (46, 66, 8), (70, 80, 6), (22, 28, 4)])
    else:
        b += shine("M22 34 Q24 54 34 64", 6)
    svg(name, 100, 100, b)


def strawberry():
    b = (f'<path d="M50 96 Q20 80 14 50 Q12 30 32 28 Q42 26 50 32 Q58 26 68 28 Q88 30 86 50 '
         f'Q80 80 50 96 Z" fill="#FF5E5B" {stroke(7)}/>\n')
    for (x, y) in [(32, 46), (50, 44), (68, 46), (40, 62), (60, 62), (50, 78), (26, 58), (74, 58)]:
        b += f'<ellipse cx="{x}" cy="{y}" rx="3" ry="4" fill="#FFE066"/>\n'
    b += (f'<path d="M30 30 L40 20 L46 30 L50 16 L54 30 L60 20 L70 30 Q50 40 30 30 Z" '
          f'fill="#8AD13B" {stroke(6)}/>\n')
    b += shine("M22 48 Q24 40 30 38", 7)
    svg("strawberry.svg", 100, 100, b)


def spots(list_):
    s = ""
    for (x, y, r) in list_:
        s += f'<circle cx="{x}" cy="{y}" r="{r}" fill="#5B4524" opacity="0.85"/>\n'
    return s


def fly(x, y):
    return (f'<g transform="translate({x} {y})">'
            f'<ellipse cx="-7" cy="-7" rx="7" ry="5" fill="#FFFFFF" opacity="0.85" {stroke(3)}/>'
            f'<ellipse cx="7" cy="-7" rx="7" ry="5" fill="#FFFFFF" opacity="0.85" {stroke(3)}/>'
            f'<circle cx="0" cy="0" r="6" fill="{INK}"/></g>\n')


def rotten_fruit():
    # Visibly rotten: brownish olive skin, dark spots, a fly, a stink wave.
    apple("rotten_apple.svg", "#9C8A3E", "#6E5F26", rotten=True)
    pear("rotten_pear.svg", "#8E8A42", "#66622A", rotten=True)
    banana("rotten_banana.svg", "#A88A3A", "#6E5A26", rotten=True)
    for name in ["rotten_apple.svg", "rotten_pear.svg", "rotten_banana.svg"]:
        p = os.path.join(HERE, name)
        s = open(p).read()
        extra = fly(82, 16) + ('<path d="M14 20 Q8 12 14 6 Q20 0 14 -6" fill="none" '
                               'stroke="#7FA03A" stroke-width="5" stroke-linecap="round" '
                               'opacity="0.9" transform="translate(0 14)"/>\n')
        s = s.replace("</svg>", extra + "</svg>")
        open(p, "w").write(s)


# ---- orchard backdrop: 6 x 10.4 units
def backdrop():
    W, H = 600, 1040
    defs = ('<linearGradient id="g" x1="0%" y1="0%" x2="0%" y2="100%">'
            '<stop offset="0%" stop-color="#6FC0FF"/><stop offset="75%" stop-color="#BFE9FF"/>'
            '<stop offset="100%" stop-color="#E4F6FF"/></linearGradient>')
    b = f'<rect width="{W}" height="{H}" fill="url(#g)"/>\n'

    def cloud(x, y, s):
        path = ("M0 40 Q0 10 30 12 Q40 -10 70 0 Q100 -8 110 20 Q140 20 138 44 Q136 62 110 62 "
                "L24 62 Q0 62 0 40 Z")
        return (f'<g transform="translate({x} {y}) scale({s})"><path d="{path}" fill="#FFFFFF" '
                f'{stroke(6 / s)}/></g>\n')
    b += cloud(40, 150, 0.9) + cloud(380, 260, 0.7) + cloud(200, 420, 0.5)
    # hills
    top = "M0 760 Q150 640 300 740 Q450 640 600 750"
    b += f'<path d="{top} L600 {H} L0 {H} Z" fill="#B8E68F"/>\n<path d="{top}" fill="none" {stroke(6)}/>\n'
    # two fruit trees on the sides
    for (x, flip) in [(60, 1), (540, -1)]:
        b += f'<path d="M{x - 18} {H} L{x - 12} 760 Q{x} 740 {x + 12} 760 L{x + 18} {H} Z" fill="#B8743F" {stroke(7)}/>\n'
        b += f'<circle cx="{x}" cy="690" r="110" fill="#4FB548" {stroke(8)}/>\n'
        b += f'<circle cx="{x + flip * 40}" cy="660" r="60" fill="#6ACB5A"/>\n'
        for (dx, dy) in [(-50, -30), (30, 10), (-10, 50), (60, -60)]:
            b += f'<circle cx="{x + flip * dx}" cy="{690 + dy}" r="12" fill="#FF5E5B" {stroke(5)}/>\n'
    top2 = "M0 860 Q200 800 400 850 Q520 880 600 840"
    b += f'<path d="{top2} L600 {H} L0 {H} Z" fill="#8AD13B"/>\n<path d="{top2}" fill="none" {stroke(6)}/>\n'
    svg("backdrop.svg", W, H, b, defs)


# ---- grass strip along the bottom: 6 x 1.2 units, grass line at y = 16
def ground():
    W, H = 600, 120
    b = f'<rect x="0" y="16" width="{W}" height="{H}" fill="#7CC24A"/>\n'
    tufts = "M-10 16 " + " ".join(
        f"L{50 * k + 14} 16 L{50 * k + 19} 4 L{50 * k + 25} 16 L{50 * k + 31} 6 L{50 * k + 36} 16 "
        f"L{50 * k + 50} 16" for k in range(12)) + " L610 16"
    b += f'<path d="{tufts} L610 24 L-10 24 Z" fill="#7CC24A"/>\n<path d="{tufts}" fill="none" {stroke(7)}/>\n'
    for (x, y, c) in [(60, 60, "#FFFFFF"), (200, 84, "#FFD23F"), (330, 56, "#FF9EC4"),
                      (470, 88, "#FFFFFF"), (560, 50, "#FFD23F")]:
        for a in range(5):
            ang = a * 2 * math.pi / 5
            b += f'<circle cx="{x + 7 * math.cos(ang):.1f}" cy="{y + 7 * math.sin(ang):.1f}" r="5" fill="{c}" {stroke(3)}/>\n'
        b += f'<circle cx="{x}" cy="{y}" r="4" fill="#FF9F1C"/>\n'
    svg("ground.svg", W, H, b)


# ---- the miss badge: 260 x 110 with a fruit-shaped mark at its left
def badge():
    b = f'<rect x="6" y="14" width="248" height="90" rx="45" fill="{INK}"/>\n'
    b += f'<rect x="6" y="6" width="248" height="90" rx="45" fill="#FFF3D6" {stroke(7)}/>\n'
    b += '<rect x="16" y="14" width="228" height="72" rx="36" fill="#FFFFFF" opacity="0.6"/>\n'
    b += (f'<g transform="translate(14 8) scale(0.82)"><path d="M50 96 Q10 96 10 56 Q10 26 34 26 '
          f'Q44 26 50 32 Q56 26 66 26 Q90 26 90 56 Q90 96 50 96 Z" fill="#FF5E5B" {stroke(8)}/>'
          f'<path d="M30 52 L70 82 M70 52 L30 82" stroke="#FFFFFF" stroke-width="10" '
          f'stroke-linecap="round"/></g>\n')
    svg("miss_badge.svg", 260, 110, b)


# ---- clips: five falling paths for each of fifteen path sets, and the countdown's pulse
def anim():
    rnd = random.Random(4)
    lines = ["# Food drop: falling paths (sets of five; each fruit takes one set as VockaNaDole0..4),",
             "# written by make_art.py. A path starts above the screen and ends below the ground.",
             ""]
    lanes = [-2.3, -1.15, 0.0, 1.15, 2.3]
    for s in range(15):
        order = lanes[:]
        rnd.shuffle(order)
        for k in range(5):
            x0 = order[k] + rnd.uniform(-0.3, 0.3)
            x1 = max(-2.4, min(2.4, x0 + rnd.uniform(-0.9, 0.9)))
            T = rnd.uniform(2.3, 2.9)
            spin = rnd.choice([-1, 1]) * rnd.uniform(90, 300)
            keys_y, keys_x = [], []
            for i in range(7):
                u = i / 6
                t = T * u
                y = 6.0 - 12.6 * (0.4 * u + 0.6 * u * u)
                keys_y.append(f"{t:.3f}={y:.3f}")
                keys_x.append(f"{t:.3f}={x0 + (x1 - x0) * u:.3f}")
            lines.append(f"clip pad{s}_{k} {T:.3f} once")
            lines.append("  position.x " + " ".join(keys_x))
            lines.append("  position.y " + " ".join(keys_y))
            lines.append(f"  rotation 0=0 {T:.3f}={spin:.1f}")
            lines.append("end")
    lines += ["", "# The countdown number pops in and settles.",
              "clip ScaleCount 1.1 once", "  scale smooth 0=0.3 0.18=1.25 0.36=1 0.9=1 1.1=0.85",
              "  alpha 0=0 0.1=1 0.9=1 1.1=0.2", "end", "",
              "# The tap hint of the instruction panel.", "clip puls 0.9 loop",
              "  scale smooth 0=1 0.45=0.88 0.9=1", "end", ""]
    open(os.path.join(HERE, "fooddrop.anim"), "w").write("\n".join(lines))


apple()
pear()
orange()
banana()
strawberry()
rotten_fruit()
backdrop()
ground()
badge()
anim()
