#!/usr/bin/env python3
"""Writes the pictures of the settings, contact, how-to and rating screens (assets/settings/).
Flat shapes, a bold dark outline and a dark drop shadow, bright colours."""
import os
import sys

ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")
sys.path.insert(0, ASSETS)
from artkit import INK, star_points, stroke, svg_writer  # noqa: E402

OUT = os.path.join(ASSETS, "settings")
SW = 9  # outline width
svg = svg_writer(OUT, ".svg")


def O(extra=""):
    return stroke(SW) + extra


def pill(name, fill, light, w=440, h=150):
    r = h // 2
    svg(name, w + 16, h + 28,
        f'<rect x="8" y="20" width="{w}" height="{h}" rx="{r}" fill="{INK}"/>\n'
        f'<rect x="8" y="8" width="{w}" height="{h}" rx="{r}" fill="{fill}" {O()}/>\n'
        f'<rect x="22" y="16" width="{w-28}" height="{h-40}" rx="{r-20}" fill="{light}"/>\n'
        f'<path d="M{r} 36 L{w//2} 36" stroke="#FFFFFF" stroke-width="12" stroke-linecap="round" opacity="0.5"/>\n')


def round_btn(name, fill, light, inner):
    svg(name, 200, 200,
        f'<circle cx="100" cy="106" r="88" fill="{INK}"/>\n'
        f'<circle cx="100" cy="96" r="86" fill="{fill}" {O()}/>\n'
        f'<circle cx="100" cy="90" r="70" fill="{light}"/>\n{inner}')


def icon(paths_dark, paths_white):
    return (f'<g stroke="{INK}" stroke-width="26" stroke-linecap="round" stroke-linejoin="round" fill="none">{paths_dark}</g>\n'
            f'<g stroke="#FFFFFF" stroke-width="11" stroke-linecap="round" stroke-linejoin="round" fill="none">{paths_white}</g>\n')


def both(p):
    return icon(p, p)


def main():
    os.makedirs(OUT, exist_ok=True)
    # Panel: cream card with a teal header and a soft inner field.
    svg("panel", 560, 900,
        f'<rect x="10" y="44" width="540" height="846" rx="60" fill="{INK}"/>\n'
        f'<rect x="10" y="30" width="540" height="846" rx="60" fill="#FFF3D6" {O()}/>\n'
        f'<rect x="38" y="150" width="484" height="700" rx="40" fill="#FFFFFF" opacity="0.6"/>\n'
        f'<rect x="60" y="0" width="440" height="120" rx="26" fill="#2EC4B6" {O()}/>\n'
        f'<path d="M92 28 L360 28" stroke="#FFFFFF" stroke-width="10" stroke-linecap="round" opacity="0.45"/>\n')
    # Small dialog for the rating prompt.
    svg("panel_small", 560, 600,
        f'<rect x="10" y="44" width="540" height="546" rx="60" fill="{INK}"/>\n'
        f'<rect x="10" y="30" width="540" height="546" rx="60" fill="#FFF3D6" {O()}/>\n'
        f'<rect x="38" y="150" width="484" height="400" rx="40" fill="#FFFFFF" opacity="0.6"/>\n'
        f'<rect x="60" y="0" width="440" height="120" rx="26" fill="#FF8FB1" {O()}/>\n'
        f'<path d="M92 28 L360 28" stroke="#FFFFFF" stroke-width="10" stroke-linecap="round" opacity="0.45"/>\n')
    # Band of the panel colour that hides scrolled content at the window's edges.
    svg("cover", 100, 100, '<rect x="0" y="0" width="100" height="100" fill="#FFF3D6"/>\n')
    svg("dim", 100, 100, '<rect x="0" y="0" width="100" height="100" fill="#1A1230" opacity="0.6"/>\n')
    svg("row", 480, 120,
        f'<rect x="6" y="6" width="468" height="108" rx="34" fill="#FFE2A8" stroke="#E8B867" stroke-width="6"/>\n')
    # Buttons.
    pill("pill_blue", "#2468D6", "#4DA3FF")
    pill("pill_green", "#1E9E55", "#41CF7A")
    pill("pill_orange", "#E86A10", "#FF9A3C")
    pill("pill_pink", "#D63C78", "#FF6FA5")
    pill("pill_purple", "#6D3FC8", "#9B6CFF")
    pill("pill_red", "#C8283C", "#F2545B")
    round_btn("close", "#C8283C", "#F2545B", both('<path d="M68 58 L132 122 M132 58 L68 122"/>'))
    # Slider: track, knob, on/off marks.
    svg("slider_track", 260, 110,
        f'<rect x="8" y="20" width="244" height="82" rx="41" fill="{INK}"/>\n'
        f'<rect x="8" y="10" width="244" height="82" rx="41" fill="#D9CBB0" {O()}/>\n'
        f'<rect x="30" y="34" width="200" height="24" rx="12" fill="#BFAF92"/>\n')
    svg("slider_knob", 120, 120,
        f'<circle cx="60" cy="66" r="48" fill="{INK}"/>\n'
        f'<circle cx="60" cy="58" r="48" fill="#FFFFFF" {O()}/>\n'
        f'<circle cx="50" cy="46" r="14" fill="#FFFFFF" opacity="0.9"/>\n'
        f'<circle cx="60" cy="58" r="30" fill="#EDE3F7"/>\n')
    svg("mark_on", 120, 120,
        f'<circle cx="60" cy="64" r="50" fill="{INK}"/>\n'
        f'<circle cx="60" cy="58" r="50" fill="#41CF7A" {O()}/>\n'
        f'<path d="M36 60 L54 78 L86 40" stroke="{INK}" stroke-width="22" fill="none" stroke-linecap="round" stroke-linejoin="round"/>\n'
        f'<path d="M36 60 L54 78 L86 40" stroke="#FFFFFF" stroke-width="10" fill="none" stroke-linecap="round" stroke-linejoin="round"/>\n')
    svg("mark_off", 120, 120,
        f'<circle cx="60" cy="64" r="50" fill="{INK}"/>\n'
        f'<circle cx="60" cy="58" r="50" fill="#F2545B" {O()}/>\n'
        f'<path d="M40 38 L80 78 M80 38 L40 78" stroke="{INK}" stroke-width="22" stroke-linecap="round"/>\n'
        f'<path d="M40 38 L80 78 M80 38 L40 78" stroke="#FFFFFF" stroke-width="10" stroke-linecap="round"/>\n')
    # Icons on round buttons.
    round_btn("btn_mail", "#2468D6", "#4DA3FF",
              both('<rect x="52" y="62" width="96" height="62" rx="8"/><path d="M54 66 L100 100 L146 66"/>'))
    round_btn("btn_rate", "#E8A010", "#FFC83C",
              f'<path d="M100 38 L117 74 L156 78 L127 104 L135 143 L100 123 L65 143 L73 104 L44 78 L83 74 Z" fill="#FFFFFF" {O()}/>\n')
    round_btn("btn_share", "#1E9E55", "#41CF7A",
              both('<path d="M70 92 L130 60 M70 92 L130 124"/>') +
              f'<circle cx="70" cy="92" r="17" fill="#FFFFFF" {O()}/><circle cx="132" cy="60" r="17" fill="#FFFFFF" {O()}/><circle cx="132" cy="124" r="17" fill="#FFFFFF" {O()}/>\n')
    round_btn("btn_thumb", "#3B5BDB", "#6C8CFF",
              f'<path d="M60 96 L80 96 L80 144 L60 144 Z M84 96 L104 54 Q118 50 118 68 L114 90 L144 90 Q156 92 152 106 L144 136 Q140 144 130 144 L84 144 Z" fill="#FFFFFF" {O()}/>\n')
    round_btn("btn_bird", "#1C9BD6", "#5CC8FF",
              f'<path d="M50 110 Q60 60 110 70 Q124 52 146 60 L134 72 Q140 120 92 132 Q66 138 46 124 Q70 124 80 112 Q60 114 50 110 Z" fill="#FFFFFF" {O()}/>\n'
              f'<circle cx="122" cy="74" r="5" fill="{INK}"/>\n')
    # Row icons of the settings list.
    def chip(name, fill, inner):
        svg(name, 120, 120, f'<circle cx="60" cy="64" r="50" fill="{INK}"/>\n'
            f'<circle cx="60" cy="58" r="50" fill="{fill}" {O()}/>\n{inner}')
    chip("ic_child", "#FF6FA5", f'<circle cx="60" cy="46" r="18" fill="#FFFFFF" {O()}/>'
         f'<path d="M32 92 Q60 58 88 92 Z" fill="#FFFFFF" {O()}/>\n')
    chip("ic_slap", "#FF9A3C", f'<path d="M38 90 L38 56 Q38 48 45 48 Q52 48 52 56 L52 40 Q52 32 59 32 Q66 32 66 40 L66 44 Q66 36 73 36 Q80 36 80 44 L80 64 Q86 56 92 62 L78 92 Q72 100 60 100 L48 100 Q38 100 38 90 Z" fill="#FFFFFF" {O()}/>\n')
    chip("ic_account", "#9B6CFF", f'<circle cx="60" cy="44" r="16" fill="#FFFFFF" {O()}/>'
         f'<path d="M30 92 Q34 66 60 66 Q86 66 90 92 Z" fill="#FFFFFF" {O()}/>\n')
    chip("ic_globe", "#2EC4B6", f'<circle cx="60" cy="58" r="30" fill="#FFFFFF" {O()}/>'
         f'<path d="M30 58 L90 58 M60 28 Q40 58 60 88 Q80 58 60 28" fill="none" stroke="{INK}" stroke-width="7"/>\n')
    # Faces of the rating prompt.
    def face(name, fill, mouth):
        svg(name, 200, 200,
            f'<circle cx="100" cy="108" r="86" fill="{INK}"/>\n'
            f'<circle cx="100" cy="98" r="86" fill="{fill}" {O()}/>\n'
            f'<ellipse cx="70" cy="80" rx="11" ry="15" fill="{INK}"/><ellipse cx="130" cy="80" rx="11" ry="15" fill="{INK}"/>\n'
            f'<circle cx="74" cy="75" r="4" fill="#FFFFFF"/><circle cx="134" cy="75" r="4" fill="#FFFFFF"/>\n'
            f'<path d="{mouth}" fill="none" stroke="{INK}" stroke-width="12" stroke-linecap="round"/>\n')
    face("face_sad", "#7FB3FF", "M64 140 Q100 108 136 140")
    face("face_normal", "#FFD23F", "M66 128 L134 128")
    face("face_happy", "#41CF7A", "M60 118 Q100 162 140 118")
    svg("stars", 520, 120, "".join(
        f'<path transform="translate({10 + i*102},6)" d="M50 6 L63 36 L96 39 L71 61 L78 94 L50 77 L22 94 L29 61 L4 39 L37 36 Z" fill="#FFC83C" {O()}/>\n'
        for i in range(5)))
    # Apps of the maker in the download panel.
    svg("app_drums", 200, 200,
        f'<rect x="12" y="22" width="176" height="170" rx="40" fill="{INK}"/>\n'
        f'<rect x="12" y="10" width="176" height="170" rx="40" fill="#FF6FA5" {O()}/>\n'
        f'<ellipse cx="100" cy="86" rx="58" ry="22" fill="#FFFFFF" {O()}/>\n'
        f'<path d="M42 86 L42 130 Q100 162 158 130 L158 86" fill="#FFD23F" {O()}/>\n'
        f'<path d="M60 40 L96 78 M140 40 L104 78" stroke="{INK}" stroke-width="12" stroke-linecap="round"/>\n')
    svg("app_stickers", 200, 200,
        f'<rect x="12" y="22" width="176" height="170" rx="40" fill="{INK}"/>\n'
        f'<rect x="12" y="10" width="176" height="170" rx="40" fill="#2EC4B6" {O()}/>\n'
        f'<path d="M100 34 L118 74 L162 78 L128 106 L138 148 L100 126 L62 148 L72 106 L38 78 L82 74 Z" fill="#FFD23F" {O()}/>\n'
        f'<circle cx="150" cy="150" r="20" fill="#FF6FA5" {O()}/>\n')
    flags()
    howto_frame()


def flag(name, inner):
    # 240x176 card with slightly rounded corners; the inner art stays inside the card.
    svg("flag_" + name, 240, 176,
        f'<rect x="8" y="18" width="224" height="150" rx="10" fill="{INK}"/>\n'
        f'{inner}\n'
        f'<rect x="8" y="8" width="224" height="150" rx="10" fill="none" {O()}/>\n'
        f'<path d="M30 26 L120 26" stroke="#FFFFFF" stroke-width="8" stroke-linecap="round" opacity="0.35"/>\n')


def hbands(colors, weights=None):
    weights = weights or [1] * len(colors)
    total = sum(weights)
    y, out = 8.0, ""
    for c, w in zip(colors, weights):
        h = 150 * w / total
        out += f'<rect x="8" y="{y:.1f}" width="224" height="{min(h + 0.6, 158 - y):.1f}" fill="{c}"/>'
        y += h
    return out


def vbands(colors, weights=None):
    weights = weights or [1] * len(colors)
    total = sum(weights)
    x, out = 8.0, ""
    for c, w in zip(colors, weights):
        wd = 224 * w / total
        out += f'<rect x="{x:.1f}" y="8" width="{min(wd + 0.6, 232 - x):.1f}" height="150" fill="{c}"/>'
        x += wd
    return out


def star(cx, cy, r, fill):
    return f'<polygon points="{star_points(cx, cy, r, r * 0.42)}" fill="{fill}"/>'


def flags():
    RED, WHITE, BLUE = "#E63946", "#FFFFFF", "#1D4ED8"
    flag("Engleski",
         f'<rect x="8" y="8" width="224" height="150" fill="#1E3A8A"/>'
         f'<path d="M8 8 L34 8 L232 134 L232 158 L206 158 L8 32 Z M232 8 L232 32 L34 158 L8 158 L8 134 L206 8 Z" fill="#FFFFFF"/>'
         f'<path d="M8 8 L18 8 L232 150 L232 158 L222 158 L8 16 Z M232 8 L232 16 L18 158 L8 158 L8 150 L222 8 Z" fill="{RED}"/>'
         f'<rect x="97" y="8" width="46" height="150" fill="#FFFFFF"/><rect x="8" y="60" width="224" height="46" fill="#FFFFFF"/>'
         f'<rect x="107" y="8" width="26" height="150" fill="{RED}"/><rect x="8" y="70" width="224" height="26" fill="{RED}"/>')
    flag("Francuski", vbands([BLUE, WHITE, RED]))
    flag("Spanski", hbands([RED, "#FFC400", RED], [1, 2, 1]))
    flag("Ruski", hbands([WHITE, BLUE, RED]))
    flag("Nemacki", hbands(["#222222", "#DD0000", "#FFCE00"]))
    flag("Portugalski", vbands(["#046A38", "#DA291C"], [2, 3]) +
         f'<circle cx="97" cy="83" r="30" fill="#FFE000" stroke="{INK}" stroke-width="5"/>'
         f'<path d="M84 70 L110 70 L110 92 Q97 104 84 92 Z" fill="#FFFFFF" stroke="{RED}" stroke-width="5"/>')
    flag("Arapski", f'<rect x="8" y="8" width="224" height="150" fill="#169B62"/>'
         f'<circle cx="120" cy="83" r="40" fill="#FFFFFF"/><circle cx="136" cy="76" r="36" fill="#169B62"/>'
         + star(150, 83, 16, "#FFFFFF"))
    flag("Holandski", hbands(["#C8102E", WHITE, "#003DA5"]))
    flag("Srpski", hbands(["#C6363C", "#0C4076", WHITE]) +
         f'<path d="M60 44 L100 44 L100 92 Q80 112 60 92 Z" fill="{RED}" stroke="#FFD23F" stroke-width="6"/>'
         f'<path d="M80 52 L80 96 M66 68 L94 68" stroke="#FFFFFF" stroke-width="7"/>')
    chk = "".join(f'<rect x="{100 + (i % 4) * 10}" y="{56 + (i // 4) * 10}" width="10" height="10" fill="{RED if (i + i // 4) % 2 == 0 else WHITE}"/>'
                  for i in range(16))
    flag("Hrvatski", hbands([RED, WHITE, "#171796"]) +
         f'<path d="M98 54 L142 54 L142 98 Q120 118 98 98 Z" fill="#FFFFFF" stroke="#171796" stroke-width="5"/>' +
         chk.replace('y="96"', 'y="96"'))
    stripes = hbands([RED, WHITE] * 7, [1] * 14)
    flag("Malezijski", stripes + f'<rect x="8" y="8" width="112" height="83" fill="#010066"/>'
         f'<circle cx="58" cy="50" r="26" fill="#FFCC00"/><circle cx="66" cy="50" r="22" fill="#010066"/>'
         + star(96, 50, 16, "#FFCC00"))
    flag("Turski", f'<rect x="8" y="8" width="224" height="150" fill="#E30A17"/>'
         f'<circle cx="100" cy="83" r="40" fill="#FFFFFF"/><circle cx="112" cy="83" r="32" fill="#E30A17"/>'
         + star(156, 83, 20, "#FFFFFF"))
    flag("Italijanski", vbands(["#009246", WHITE, "#CE2B37"]))
    flag("Indonezanski", hbands(["#CE1126", WHITE]))
    flag("Vietnamski", f'<rect x="8" y="8" width="224" height="150" fill="#DA251D"/>' + star(120, 86, 44, "#FFFF00"))
    gb = "#0D5EAF"
    flag("Grcki", hbands([gb, WHITE] * 4 + [gb], [1] * 9) +
         f'<rect x="8" y="8" width="92" height="84" fill="{gb}"/>'
         f'<rect x="46" y="8" width="16" height="84" fill="#FFFFFF"/><rect x="8" y="42" width="92" height="16" fill="#FFFFFF"/>')
    flag("Danski", f'<rect x="8" y="8" width="224" height="150" fill="#C8102E"/>'
         f'<rect x="77" y="8" width="26" height="150" fill="#FFFFFF"/><rect x="8" y="70" width="224" height="26" fill="#FFFFFF"/>')
    flag("Tajlandski", hbands([RED, WHITE, "#2D2A4A", WHITE, RED], [1, 1, 2, 1, 1]))
    flag("Poljski", hbands([WHITE, "#DC143C"]))


def howto_frame():
    """Full-screen frame of the how-to screen: everything but the window the scrolling content
    shows through is covered (even-odd holes), so the content never shows outside it."""
    W, H = 563, 1000

    def px(x, y):
        return (281.5 + x * 100, 500 - y * 100)

    def rr(x0, y0, x1, y1, r):
        return (f"M{x0+r:.1f} {y0:.1f} H{x1-r:.1f} Q{x1:.1f} {y0:.1f} {x1:.1f} {y0+r:.1f} "
                f"V{y1-r:.1f} Q{x1:.1f} {y1:.1f} {x1-r:.1f} {y1:.1f} H{x0+r:.1f} "
                f"Q{x0:.1f} {y1:.1f} {x0:.1f} {y1-r:.1f} V{y0+r:.1f} Q{x0:.1f} {y0:.1f} {x0+r:.1f} {y0:.1f} Z")
    wx0, wy0 = px(-2.45, 3.25)
    wx1, wy1 = px(2.45, -2.95)
    pl, pt = px(-2.7, 4.65)
    pr, pb = px(2.7, -4.65)
    hole = rr(wx0, wy0, wx1, wy1, 30)
    dots = "".join(f'<circle cx="{x}" cy="{y}" r="7" fill="#5C4A8E"/>'
                   for y in range(20, 1000, 60) for x in range((y // 60 % 2) * 30 + 10, 563, 60)
                   if not (wx0 - 10 < x < wx1 + 10 and wy0 - 10 < y < wy1 + 10))
    body = (f'<path d="M0 0 H{W} V{H} H0 Z {hole}" fill="#4B3A78" fill-rule="evenodd"/>\n{dots}\n'
            f'<path d="{rr(pl, pt + 14, pr, pb + 14, 56)} {hole}" fill="{INK}" fill-rule="evenodd"/>\n'
            f'<path d="{rr(pl, pt, pr, pb, 56)} {hole}" fill="#FFF3D6" fill-rule="evenodd" '
            f'stroke="{INK}" stroke-width="9" stroke-linejoin="round"/>\n'
            f'<path d="{hole}" fill="none" stroke="#E8B867" stroke-width="6"/>\n'
            f'<rect x="{pl + 50:.1f}" y="{pt - 12:.1f}" width="{pr - pl - 100:.1f}" height="120" rx="26" '
            f'fill="#FF9A3C" {O()}/>\n'
            f'<path d="M{pl + 82:.1f} {pt + 16:.1f} L{pl + 330:.1f} {pt + 16:.1f}" stroke="#FFFFFF" '
            f'stroke-width="10" stroke-linecap="round" opacity="0.45"/>\n')
    svg("howto_frame", W, H, body)
    svg("window", 100, 100, '<rect x="0" y="0" width="100" height="100" fill="#FFFBEF"/>\n')
    svg("bullet", 80, 80,
        f'<circle cx="40" cy="44" r="30" fill="{INK}"/>\n'
        f'<circle cx="40" cy="38" r="30" fill="#FFC83C" stroke="{INK}" stroke-width="7"/>\n'
        f'<circle cx="32" cy="30" r="8" fill="#FFFFFF" opacity="0.8"/>\n')


if __name__ == "__main__":
    main()
