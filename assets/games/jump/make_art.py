#!/usr/bin/env python3
"""Writes the Jump scene's pictures (run from anywhere; files land next to this script).

Platforms are 208 x 68 (shown 1.04 x 0.34 units), pick-ups about 100 px a unit, in the flat
outlined style of assets/STYLE.md.
"""
import math
import os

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


def st(width=8):
    return (f'stroke="{INK}" stroke-width="{width}" stroke-linejoin="round" '
            f'stroke-linecap="round"')


def hl(d, width=7, opacity=0.6):
    return (f'<path d="{d}" fill="none" stroke="#FFFFFF" stroke-width="{width}" '
            f'stroke-linecap="round" opacity="{opacity}"/>\n')


# ---- platforms: a slab with a darker rim below and a light top
def slab(name, top, rim, extra=""):
    b = f'<rect x="8" y="16" width="192" height="46" rx="22" fill="{INK}"/>\n'
    b += f'<rect x="8" y="8" width="192" height="46" rx="22" fill="{rim}" {st(7)}/>\n'
    b += f'<rect x="14" y="12" width="180" height="22" rx="11" fill="{top}"/>\n'
    b += extra
    b += hl("M30 20 L90 20", 6, 0.65)
    svg(name, 208, 68, b)


def grass():
    # grass tufts on top of the ordinary platform
    d = ""
    for x in range(30, 190, 26):
        d += f'<path d="M{x} 12 q6 -10 12 0" fill="#A8E06B" {st(5)}/>\n'
    return d


slab("plat_obicna.svg", "#A8E06B", "#8AD13B", grass())
slab("plat_levodesno.svg", "#BFE9FF", "#4DA3FF",
     f'<path d="M40 40 l-14 -7 l14 -7 M168 40 l14 -7 l-14 -7" fill="none" {st(6)}/>\n')
slab("plat_levodesno2.svg", "#3DCCC0", "#2EC4B6",
     f'<path d="M40 40 l-14 -7 l14 -7 M168 40 l14 -7 l-14 -7 M60 40 l-14 -7 l14 -7 '
     f'M148 40 l14 -7 l-14 -7" fill="none" {st(6)}/>\n')
slab("plat_goredole.svg", "#E4CCFF", "#A66CFF",
     f'<path d="M96 38 l8 -12 l8 12" fill="none" {st(6)}/>\n')
slab("plat_prekidac.svg", "#FFD23F", "#FF9F1C",
     f'<circle cx="104" cy="32" r="11" fill="#FFFFFF" {st(6)}/>\n'
     f'<circle cx="104" cy="32" r="4" fill="{INK}"/>\n')
slab("plat_pomeranje.svg", "#FFE066", "#FFB703",
     "".join(f'<circle cx="{x}" cy="34" r="5" fill="{INK}"/>\n' for x in (84, 104, 124)))
slab("plat_pojavljivanje.svg", "#BFE9FF", "#2EC4B6",
     f'<path d="M98 24 l6 14 l6 -14" fill="none" stroke="#FFFFFF" stroke-width="6" '
     f'stroke-linecap="round"/>\n')
slab("plat_nestaje.svg", "#FFF3D6", "#FFE4BD",
     f'<path d="M60 30 h20 M100 30 h20 M140 30 h20" fill="none" {st(5)}/>\n')


def fake():
    b = f'<rect x="8" y="16" width="192" height="46" rx="22" fill="{INK}"/>\n'
    b += f'<rect x="8" y="8" width="192" height="46" rx="22" fill="#B8743F" {st(7)}/>\n'
    b += f'<rect x="14" y="12" width="180" height="20" rx="10" fill="#C98A52"/>\n'
    b += f'<path d="M96 8 L108 24 L96 34 L110 54" fill="none" {st(6)}/>\n'
    b += f'<path d="M46 22 l10 8 M150 20 l-8 10" fill="none" {st(5)}/>\n'
    svg("plat_lazna.svg", 208, 68, b)


fake()


def cloud_platform():
    p = ("M20 50 Q4 50 8 34 Q12 18 34 22 Q44 4 70 12 Q90 0 112 12 Q136 2 150 18 "
         "Q176 12 186 30 Q204 38 192 52 Q186 60 170 58 L36 58 Q22 58 20 50 Z")
    b = f'<path d="{p}" fill="#FFFFFF" {st(7)} transform="translate(0 4)"/>\n'
    b += '<path d="M40 44 Q100 54 170 44" fill="none" stroke="#D6ECFF" stroke-width="8" stroke-linecap="round"/>\n'
    svg("plat_kadskocis.svg", 208, 68, b)


cloud_platform()

# arrows around a tap-moved platform
svg("strelice.svg", 340, 84,
    f'<path d="M40 42 L70 18 L70 32 L88 32 L88 52 L70 52 L70 66 Z" fill="#FFFFFF" {st(6)}/>\n'
    f'<path d="M300 42 L270 18 L270 32 L252 32 L252 52 L270 52 L270 66 Z" fill="#FFFFFF" {st(6)}/>\n')


# ---- sky and background
def sky():
    defs = ('<linearGradient id="g" x1="0%" y1="0%" x2="0%" y2="100%">'
            '<stop offset="0%" stop-color="#4DA3FF"/><stop offset="60%" stop-color="#9AD4FF"/>'
            '<stop offset="100%" stop-color="#D6ECFF"/></linearGradient>')
    svg("sky.svg", 600, 1040, '<rect width="600" height="1040" fill="url(#g)"/>\n', defs)


sky()


def cloud():
    path = ("M0 40 Q0 10 30 12 Q40 -10 70 0 Q100 -8 110 20 Q140 20 138 44 Q136 62 110 62 "
            "L24 62 Q0 62 0 40 Z")
    b = (f'<g transform="translate(12 16) scale(1.45)"><path d="{path}" fill="#FFFFFF" '
         f'{st(5)} opacity="0.92"/>'
         f'<path d="M14 46 Q40 56 70 52" fill="none" stroke="#D6ECFF" stroke-width="6" '
         f'stroke-linecap="round"/></g>\n')
    svg("cloud.svg", 220, 110, b)


cloud()

svg("far_balloon.svg", 70, 105,
    '<g opacity="0.75">'
    f'<ellipse cx="35" cy="34" rx="26" ry="30" fill="#FF9EC4" {st(5)}/>'
    f'<path d="M35 64 L31 72 L39 72 Z" fill="#FF7EB0" {st(4)}/>'
    f'<path d="M35 72 Q28 84 36 92 Q42 98 35 102" fill="none" {st(4)}/>'
    + hl("M20 26 Q24 14 34 12", 6, 0.7) + '</g>\n')


def star(cx, cy, r1, r2, n=5):
    pts = []
    for i in range(2 * n):
        a = -math.pi / 2 + i * math.pi / n
        r = r1 if i % 2 == 0 else r2
        pts.append(f"{cx + r * math.cos(a):.1f},{cy + r * math.sin(a):.1f}")
    return " ".join(pts)


svg("far_star.svg", 60, 60,
    f'<polygon points="{star(30, 31, 26, 11)}" fill="#FFE066" {st(4)} opacity="0.8"/>\n')

# ---- pick-ups
svg("feder.svg", 84, 72,
    f'<rect x="10" y="52" width="64" height="14" rx="6" fill="#C98A52" {st(5)}/>\n'
    f'<path d="M22 52 L62 44 L22 36 L62 28 L22 20" fill="none" stroke="{INK}" stroke-width="10" '
    f'stroke-linecap="round" stroke-linejoin="round"/>\n'
    f'<path d="M22 52 L62 44 L22 36 L62 28 L22 20" fill="none" stroke="#BFE9FF" stroke-width="5" '
    f'stroke-linecap="round" stroke-linejoin="round"/>\n'
    f'<rect x="12" y="6" width="60" height="14" rx="6" fill="#FF5E5B" {st(5)}/>\n')
svg("trampolina.svg", 160, 72,
    f'<path d="M24 40 L16 66 M136 40 L144 66" fill="none" {st(8)}/>\n'
    f'<path d="M10 30 Q80 50 150 30 L150 40 Q80 60 10 40 Z" fill="#FF7EB0" {st(6)}/>\n'
    f'<rect x="4" y="22" width="24" height="18" rx="8" fill="#2EC4B6" {st(5)}/>\n'
    f'<rect x="132" y="22" width="24" height="18" rx="8" fill="#2EC4B6" {st(5)}/>\n')
svg("elisa.svg", 124, 76,
    f'<path d="M26 66 Q28 36 62 34 Q96 36 98 66 Z" fill="#FF5E5B" {st(6)}/>\n'
    f'<path d="M36 66 Q38 46 62 44" fill="none" stroke="#FFD23F" stroke-width="8" stroke-linecap="round"/>\n'
    f'<rect x="58" y="16" width="8" height="20" fill="{INK}"/>\n'
    f'<ellipse cx="36" cy="16" rx="30" ry="8" fill="#FFD23F" {st(5)}/>\n'
    f'<ellipse cx="88" cy="16" rx="30" ry="8" fill="#2EC4B6" {st(5)}/>\n'
    f'<circle cx="62" cy="16" r="7" fill="#FFFFFF" {st(4)}/>\n')


def rocket(name, w, h):
    b = (f'<path d="M42 8 Q70 34 66 96 L18 96 Q14 34 42 8 Z" fill="#FFFFFF" {st(6)}/>\n'
         f'<path d="M42 8 Q56 20 62 36 L22 36 Q28 20 42 8 Z" fill="#FF5E5B" {st(6)}/>\n'
         f'<circle cx="42" cy="58" r="11" fill="#4DA3FF" {st(5)}/>\n'
         f'<path d="M18 70 L4 102 L20 96 Z M66 70 L80 102 L64 96 Z" fill="#FF5E5B" {st(5)}/>\n'
         f'<rect x="26" y="96" width="32" height="12" rx="4" fill="#A66CFF" {st(5)}/>\n')
    b += hl("M30 46 Q30 32 38 24", 5)
    svg(name, w, h, f'<g transform="scale({w / 84:.3f} {h / 112:.3f})">{b}</g>\n')


rocket("raketa.svg", 84, 148)
rocket("raketa_ledja.svg", 84, 150)
svg("plamen.svg", 60, 100,
    f'<path d="M30 96 Q4 60 14 30 Q20 12 30 4 Q40 12 46 30 Q56 60 30 96 Z" fill="#FF9F1C" {st(5)}'
    f' transform="rotate(180 30 50)"/>\n'
    f'<path d="M30 70 Q18 50 24 34 Q28 24 30 20 Q32 24 36 34 Q42 50 30 70 Z" fill="#FFE066"'
    f' transform="rotate(180 30 50)"/>\n')
svg("dupli.svg", 100, 100,
    f'<circle cx="50" cy="54" r="42" fill="{INK}"/>\n'
    f'<circle cx="50" cy="48" r="42" fill="#FFD23F" {st(7)}/>\n'
    f'<circle cx="50" cy="48" r="32" fill="#FFE066"/>\n'
    f'<path d="M28 36 L44 58 M44 36 L28 58" fill="none" {st(7)}/>\n'
    f'<path d="M54 40 Q56 32 64 32 Q73 32 73 40 Q73 46 56 60 L74 60" fill="none" {st(7)}/>\n'
    + hl("M22 32 Q28 16 44 12", 6))
svg("dupli_eff.svg", 120, 84,
    f'<rect x="8" y="14" width="104" height="62" rx="28" fill="{INK}"/>\n'
    f'<rect x="8" y="8" width="104" height="62" rx="28" fill="#FF9F1C" {st(6)}/>\n'
    f'<path d="M30 24 L50 54 M50 24 L30 54" fill="none" stroke="#FFFFFF" stroke-width="9" stroke-linecap="round"/>\n'
    f'<path d="M60 30 Q62 22 72 22 Q82 22 82 31 Q82 38 62 54 L86 54" fill="none" stroke="#FFFFFF" '
    f'stroke-width="9" stroke-linecap="round" stroke-linejoin="round"/>\n')
shield = "M50 6 L88 20 Q90 70 50 96 Q10 70 12 20 Z"
svg("stit.svg", 100, 104,
    f'<path d="{shield}" fill="{INK}" transform="translate(0 6)"/>\n'
    f'<path d="{shield}" fill="#4DA3FF" {st(7)}/>\n'
    f'<path d="M50 18 L76 28 Q76 64 50 82 Z" fill="#BFE9FF"/>\n'
    f'<polygon points="{star(50, 48, 16, 7)}" fill="#FFD23F" {st(4)}/>\n')
svg("stit_mehur.svg", 160, 160,
    '<circle cx="80" cy="80" r="72" fill="#BFE9FF" fill-opacity="0.35" stroke="#4DA3FF" '
    'stroke-width="7" stroke-opacity="0.9"/>\n'
    + hl("M34 60 Q44 30 76 22", 9, 0.8) + hl("M118 120 Q128 110 132 96", 6, 0.6))
svg("magnet.svg", 100, 100,
    f'<path d="M20 14 L42 14 L42 54 Q42 66 50 66 Q58 66 58 54 L58 14 L80 14 L80 54 Q80 90 50 90 '
    f'Q20 90 20 54 Z" fill="#FF5E5B" {st(7)}/>\n'
    f'<rect x="20" y="14" width="22" height="16" fill="#FFFFFF" {st(6)}/>\n'
    f'<rect x="58" y="14" width="22" height="16" fill="#FFFFFF" {st(6)}/>\n')
svg("magnet_eff.svg", 200, 200,
    '<circle cx="100" cy="100" r="90" fill="none" stroke="#FF5E5B" stroke-width="6" '
    'stroke-dasharray="18 16" stroke-linecap="round" opacity="0.8"/>\n'
    '<circle cx="100" cy="100" r="70" fill="none" stroke="#FF9EC4" stroke-width="5" '
    'stroke-dasharray="12 14" stroke-linecap="round" opacity="0.7"/>\n')
svg("koska.svg", 112, 60,
    f'<path d="M26 20 Q10 4 8 20 Q0 32 14 36 Q8 54 26 44 L86 44 Q104 54 98 36 Q112 32 104 20 '
    f'Q102 4 86 20 Z" fill="#FFF3D6" {st(6)}/>\n' + hl("M30 26 L80 26", 5))


def monster():
    b = f'<ellipse cx="60" cy="94" rx="38" ry="6" fill="{INK}" opacity="0.25"/>\n'
    b += (f'<path d="M14 78 Q8 30 34 18 Q60 4 86 18 Q112 30 106 78 L96 70 L86 82 L74 70 L60 84 '
          f'L46 70 L34 82 L24 70 Z" fill="#A66CFF" {st(7)}/>\n')
    b += f'<path d="M30 14 L22 0 L42 10 M90 14 L98 0 L78 10" fill="#E4CCFF" {st(6)}/>\n'
    b += f'<circle cx="44" cy="40" r="13" fill="#FFFFFF" {st(5)}/>\n'
    b += f'<circle cx="76" cy="40" r="13" fill="#FFFFFF" {st(5)}/>\n'
    b += f'<circle cx="47" cy="42" r="5" fill="{INK}"/><circle cx="73" cy="42" r="5" fill="{INK}"/>\n'
    b += f'<path d="M34 24 L54 32 M86 24 L66 32" fill="none" {st(6)}/>\n'
    b += f'<path d="M42 60 Q60 50 78 60 L72 64 L66 58 L60 64 L54 58 L48 64 Z" fill="#FFFFFF" {st(5)}/>\n'
    b += hl("M24 50 Q24 32 36 24", 6, 0.5)
    svg("monster.svg", 120, 104, b)


monster()
svg("hover.svg", 120, 50,
    '<ellipse cx="60" cy="25" rx="54" ry="18" fill="#FFE066" fill-opacity="0.55" '
    'stroke="#FFD23F" stroke-width="6"/>\n')

# ---- overlay and hints
svg("badge.svg", 230, 90,
    f'<rect x="8" y="16" width="214" height="68" rx="34" fill="{INK}"/>\n'
    f'<rect x="8" y="8" width="214" height="68" rx="34" fill="#FF9F1C" {st(7)}/>\n'
    + hl("M36 24 L120 24", 7, 0.5))
svg("badge_small.svg", 190, 78,
    f'<rect x="8" y="14" width="174" height="58" rx="29" fill="{INK}"/>\n'
    f'<rect x="8" y="8" width="174" height="58" rx="29" fill="#2EC4B6" {st(7)}/>\n'
    + hl("M34 22 L100 22", 6, 0.5))
svg("icon_star.svg", 70, 70,
    f'<polygon points="{star(35, 37, 30, 13)}" fill="#FFD23F" {st(5)}/>\n')
svg("icon_up.svg", 52, 60,
    f'<path d="M26 6 L48 30 L34 30 L34 54 L18 54 L18 30 L4 30 Z" fill="#FFFFFF" {st(5)}/>\n')
svg("hint_panel.svg", 420, 260,
    f'<rect x="8" y="18" width="404" height="234" rx="48" fill="{INK}"/>\n'
    f'<rect x="8" y="8" width="404" height="234" rx="48" fill="#FFF3D6" {st(8)}/>\n'
    f'<rect x="26" y="24" width="368" height="200" rx="36" fill="#FFFFFF" opacity="0.6"/>\n')
svg("tilt.svg", 190, 130,
    f'<g transform="translate(95 66)"><rect x="-26" y="-48" width="52" height="96" rx="12" '
    f'fill="#4DA3FF" {st(6)}/><rect x="-18" y="-36" width="36" height="66" rx="4" fill="#BFE9FF"/>'
    f'<circle cx="0" cy="40" r="4" fill="{INK}"/></g>\n'
    f'<path d="M40 40 Q20 66 40 92 M150 40 Q170 66 150 92" fill="none" {st(7)}/>\n'
    f'<path d="M30 86 L40 94 L46 82 M160 86 L150 94 L144 82" fill="none" {st(6)}/>\n')
print("Jump pictures written to", HERE)
