#!/usr/bin/env python3
"""Writes the pet's rig (rig.txt) and its animations (macka.anim) from the part pictures.

Every part picture is drawn in one shared frame (SVG pixels, y down, the ground point between
the feet at 0,0; 100 pixels are one world unit), so a part's place follows from its viewBox.
Each clip keys every property that any clip of the pet animates (values it does not name keep
the rest pose), so a state always starts from a clean pose whatever played before it.

Run from anywhere: python3 assets/pet/make_pet.py
"""
import os
import re

HERE = os.path.dirname(os.path.abspath(__file__))

# part, parent, picture, pivot (shared frame px), sorting order
PARTS = [
    ("Rep", ".", "tail", (92, -66), 2),
    ("NogaL", ".", "foot_l", (-52, -16), 6),
    ("NogaR", ".", "foot_r", (52, -16), 6),
    ("Telo", ".", "body", (0, -14), 8),
    ("RukaL", "Telo", "arm_l", (-92, -170), 12),
    ("RukaR", "Telo", "arm_r", (92, -170), 12),
    ("Glava", "Telo", "head", (0, -180), 14),
    ("UhoL", "Telo/Glava", "ear_l", (-82, -345), 13),
    ("UhoR", "Telo/Glava", "ear_r", (82, -345), 13),
    ("OkoL", "Telo/Glava", "eye_open", (-45, -292), 16),
    ("OkoR", "Telo/Glava", "eye_open", (45, -292), 16),
    ("Usta", "Telo/Glava", "mouth_closed", (0, -216), 16),
]
# Effects carried by the pet: name, parent, picture (under assets/), centre (shared frame px),
# world size, sorting order. They start hidden; the clips show them.
EFFECTS = [
    ("Zvezde", "Telo/Glava", "room/stars", (0, -400), (2.2, 0.8), 20),
    ("UdaracL", "Telo/Glava", "room/pow", (-110, -250), (0.9, 0.9), 21),
    ("UdaracD", "Telo/Glava", "room/pow", (110, -250), (0.9, 0.9), 21),
    ("UdaracS", "Telo/Glava", "room/pow", (0, -300), (1.0, 1.0), 21),
    ("Mehur", "Telo/Glava", "room/bubble", (46, -196), (0.7, 0.7), 21),
    ("Srca", "Telo/Glava", "room/hearts", (0, -420), (1.6, 1.23), 20),
    ("Note", "Telo/Glava", "room/notes", (190, -380), (1.3, 1.08), 20),
    ("Talasi", "Telo/Glava", "room/waves", (-170, -300), (0.5, 0.67), 20),
    ("Cad", "Telo/Glava", "room/soot", (0, -290), (2.4, 1.71), 17),
    ("MlekoFlasa", "Telo/RukaR", "room/milk", (130, -120), (0.5, 0.89), 13),
    ("Oblak", ".", "room/cloud", (0, -560), (2.6, 1.47), 22),
    ("MunjaUdar", ".", "room/munja", (10, -440), (0.9, 2.0), 21),
    ("Prdez", ".", "room/prdez", (185, -40), (1.1, 0.88), 19),
]


def viewbox(pic):
    s = open(os.path.join(HERE, pic + ".svg")).read()
    m = re.search(r'viewBox="([-\d.]+) ([-\d.]+) ([-\d.]+) ([-\d.]+)"', s)
    return [float(v) for v in m.groups()]


def world(px):
    return (px[0] / 100.0, -px[1] / 100.0)


pivots = {".": (0.0, 0.0)}
for name, parent, pic, pv, order in PARTS:
    full = name if parent == "." else parent + "/" + name
    pivots[full] = world(pv)
    pivots[name] = world(pv)


def local_of(parent, w):
    p = pivots["." if parent == "." else parent]
    return (w[0] - p[0], w[1] - p[1])


def write_rig():
    lines = [
        "# The pet's parts: one line each, drawn back to front by order.",
        "# part parent picture x y width height pivotX pivotY order",
        "#   x y: the part's pivot relative to its parent's pivot (world units, y up);",
        "#   width height: world size of the picture; pivotX pivotY: the pivot inside the",
        "#   picture (0,0 bottom left, 1,1 top right); parent '.' is the pet itself.",
    ]
    for name, parent, pic, pv, order in PARTS:
        vx, vy, vw, vh = viewbox(pic)
        lx, ly = local_of(parent, world(pv))
        # Eyes and mouths are drawn round their own origin (so they swap in place).
        at = (0, 0) if pic.startswith(("eye_", "mouth_")) else pv
        px = (at[0] - vx) / vw
        py = 1 - (at[1] - vy) / vh
        lines.append("%s %s pet/%s %.3f %.3f %.3f %.3f %.3f %.3f %d" %
                     (name, parent, pic, lx, ly, vw / 100, vh / 100, px, py, order))
    lines.append("# Effects (hidden until a clip shows them): same columns, pivot at the centre.")
    for name, parent, pic, c, size, order in EFFECTS:
        lx, ly = local_of(parent, world(c))
        lines.append("%s %s %s %.3f %.3f %.3f %.3f 0.5 0.5 %d" %
                     (name, parent, pic, lx, ly, size[0], size[1], order))
    open(os.path.join(HERE, "rig.txt"), "w").write("\n".join(lines) + "\n")


def path_of(name):
    for n, parent, *_ in PARTS + EFFECTS:
        if n == name:
            return n if parent == "." else parent + "/" + n
    return name  # "." or a full path


REST = {}  # (path, property) -> rest value
for name, parent, pic, pv, order in PARTS:
    p = path_of(name)
    lx, ly = local_of(parent, world(pv))
    REST[(p, "rotation")] = 0
    REST[(p, "position.x")] = round(lx, 3)
    REST[(p, "position.y")] = round(ly, 3)
    REST[(p, "scale.x")] = 1
    REST[(p, "scale.y")] = 1
for eye in ("OkoL", "OkoR"):
    REST[(path_of(eye), "sprite")] = "pet/eye_open"
REST[(path_of("Usta"), "sprite")] = "pet/mouth_closed"
for name, parent, pic, c, size, order in EFFECTS:
    p = path_of(name)
    lx, ly = local_of(parent, world(c))
    REST[(p, "active")] = 0
    REST[(p, "scale.x")] = 1
    REST[(p, "scale.y")] = 1
    REST[(p, "position.y")] = round(ly, 3)
    REST[(p, "alpha")] = 1
REST[(".", "position.x")] = 0
REST[(".", "position.y")] = 0
REST[(".", "scale.x")] = 1
REST[(".", "scale.y")] = 1
REST[(".", "rotation")] = 0
REST[("Grebanje", "active")] = 0  # the scratch marks on the glass: only while scratching

G = "Telo/Glava"
H = path_of


def osc(t0, t1, a, b, n, end=None):
    """Keys alternating a/b from t0 to t1 over n half-periods, ending on `end` (default a)."""
    keys = []
    for i in range(n + 1):
        t = t0 + (t1 - t0) * i / n
        keys.append((round(t, 3), a if i % 2 == 0 else b))
    if end is not None:
        keys[-1] = (keys[-1][0], end)
    return keys


CLIPS = []  # (name, length, wrap, {(path, prop): [(t, v)...]}, [events])


def clip(name, length, wrap="once", **_):
    c = {"name": name, "length": length, "wrap": wrap, "curves": {}}
    CLIPS.append(c)
    return c


def key(c, part, prop, keys, ease="smooth"):
    c["curves"][(H(part) if part != "." else ".", prop)] = (ease, keys)


def rest(part, prop):
    return REST[(H(part) if part != "." else ".", prop)]


def rel(part, prop, keys):
    """Keys as offsets from the rest value."""
    r = rest(part, prop)
    return [(t, round(r + v, 3)) for t, v in keys]


def face(c, eyes=None, mouth=None, eyeL=None, eyeR=None):
    if eyes:
        key(c, "OkoL", "sprite", eyes if isinstance(eyes, list) else [(0, eyes)], "step")
        key(c, "OkoR", "sprite", eyes if isinstance(eyes, list) else [(0, eyes)], "step")
    if eyeL:
        key(c, "OkoL", "sprite", eyeL, "step")
    if eyeR:
        key(c, "OkoR", "sprite", eyeR, "step")
    if mouth:
        key(c, "Usta", "sprite", mouth if isinstance(mouth, list) else [(0, mouth)], "step")


def show(c, part, t_on, t_off=None, length=None):
    keys = [(0, 0)] if t_on > 0 else []
    keys.append((t_on, 1))
    if t_off is not None:
        keys.append((t_off, 0))
    key(c, part, "active", keys, "step")


E_OPEN, E_BLINK, E_HAPPY = "pet/eye_open", "pet/eye_blink", "pet/eye_happy"
E_SQL, E_SQR, E_SLEEPY = "pet/eye_squeeze_l", "pet/eye_squeeze_r", "pet/eye_sleepy"
E_DIZZY, E_WIDE = "pet/eye_dizzy", "pet/eye_wide"
M_CLOSED, M_OPEN, M_LAUGH = "pet/mouth_closed", "pet/mouth_open", "pet/mouth_laugh"
M_O, M_OUCH, M_FLAT = "pet/mouth_o", "pet/mouth_ouch", "pet/mouth_flat"

# ---- idle: breathing, a slow look around, tail sway and a blink
c = clip("Idle", 3.2, "loop")
key(c, "Telo", "scale.y", [(0, 1), (0.8, 1.025), (1.6, 1), (2.4, 1.025), (3.2, 1)])
key(c, "Telo", "scale.x", [(0, 1), (0.8, 0.99), (1.6, 1), (2.4, 0.99), (3.2, 1)])
key(c, "Glava", "rotation", [(0, 0), (0.8, 3), (1.6, 0), (2.4, -3), (3.2, 0)])
key(c, "Rep", "rotation", [(0, 0), (0.8, 9), (1.6, 0), (2.4, 9), (3.2, 0)])
key(c, "UhoL", "rotation", [(0, 0), (1.0, 4), (1.3, -2), (1.6, 0)])
key(c, "UhoR", "rotation", [(0, 0), (2.2, 0), (2.5, -5), (2.8, 2), (3.2, 0)])
key(c, "RukaL", "rotation", [(0, 0), (1.6, -3), (3.2, 0)])
key(c, "RukaR", "rotation", [(0, 0), (1.6, 3), (3.2, 0)])
face(c, eyes=[(0, E_OPEN), (2.7, E_BLINK), (2.85, E_OPEN)])

# ---- laughing (tickled), loops until the finger lifts
c = clip("Smeh", 0.6, "loop")
face(c, eyes=E_HAPPY, mouth=M_LAUGH)
key(c, "Telo", "rotation", osc(0, 0.6, -4, 4, 4, -4), "linear")
key(c, "Telo", "scale.y", osc(0, 0.6, 1.0, 0.95, 4))
key(c, "RukaL", "rotation", osc(0, 0.6, -40, -55, 4))
key(c, "RukaR", "rotation", osc(0, 0.6, 40, 55, 4))
key(c, "Rep", "rotation", osc(0, 0.6, -10, 20, 4))
key(c, "Glava", "rotation", osc(0, 0.6, 3, -3, 4))
show(c, "Srca", 0.0)
key(c, "Srca", "scale.x", osc(0, 0.6, 0.9, 1.05, 2))
key(c, "Srca", "scale.y", osc(0, 0.6, 0.9, 1.05, 2))

c = clip("PrestaniSmeh", 0.8)
face(c, eyes=[(0, E_HAPPY), (0.5, E_OPEN)], mouth=[(0, M_LAUGH), (0.3, M_OPEN), (0.55, M_CLOSED)])
key(c, "Telo", "rotation", [(0, -3), (0.2, 2), (0.45, -1), (0.8, 0)])
key(c, "RukaL", "rotation", [(0, -40), (0.5, 0)])
key(c, "RukaR", "rotation", [(0, 40), (0.5, 0)])

# ---- tail tap: the tail jumps, a little green puff, an embarrassed grin
c = clip("Rep", 1.3)
key(c, "Rep", "rotation", [(0, 0), (0.1, 28), (0.3, -6), (0.5, 14), (0.8, 0)])
key(c, "Rep", "scale.y", [(0, 1), (0.1, 1.12), (0.3, 1)])
face(c, eyes=[(0, E_WIDE), (0.35, E_HAPPY)], mouth=[(0, M_O), (0.35, M_LAUGH), (1.0, M_CLOSED)])
key(c, "Telo", "position.y", rel("Telo", "position.y", [(0, 0), (0.1, 0.18), (0.3, 0)]))
key(c, "Glava", "rotation", [(0, 0), (0.35, -6), (1.0, -6), (1.3, 0)])
show(c, "Prdez", 0.18, 1.25)
key(c, "Prdez", "scale.x", [(0, 0.3), (0.18, 0.3), (0.5, 1.1), (1.25, 1.4)])
key(c, "Prdez", "scale.y", [(0, 0.3), (0.18, 0.3), (0.5, 1.1), (1.25, 1.4)])
key(c, "Prdez", "alpha", [(0, 1), (0.8, 1), (1.25, 0)])
key(c, "Prdez", "position.y", rel("Prdez", "position.y", [(0, 0), (0.18, 0), (1.25, 0.5)]))


# ---- petted (a slap while slaps are off): a happy, quick wag of the tail, hearts and a grin
c = clip("Mazenje", 1.6)
key(c, "Rep", "rotation", [(0, 0)] + osc(0.1, 1.4, -14, 26, 10, -14) + [(1.6, 0)])
key(c, "Rep", "scale.y", [(0, 1), (0.15, 1.08), (1.3, 1.08), (1.6, 1)])
key(c, "Telo", "rotation", [(0, 0)] + osc(0.1, 1.4, -2, 2, 10, 0) + [(1.6, 0)], "linear")
key(c, "Glava", "rotation", [(0, 0), (0.25, 7), (1.3, 7), (1.6, 0)])
key(c, "UhoL", "rotation", [(0, 0), (0.25, -8), (1.3, -8), (1.6, 0)])
key(c, "UhoR", "rotation", [(0, 0), (0.25, 8), (1.3, 8), (1.6, 0)])
face(c, eyes=[(0, E_HAPPY), (1.45, E_OPEN)], mouth=[(0, M_LAUGH), (1.5, M_CLOSED)])
show(c, "Srca", 0.1, 1.45)
key(c, "Srca", "scale.x", [(0, 0.6), (0.1, 0.6), (0.35, 1.0)] + osc(0.35, 1.35, 1.0, 0.9, 4))
key(c, "Srca", "scale.y", [(0, 0.6), (0.1, 0.6), (0.35, 1.0)] + osc(0.35, 1.35, 1.0, 0.9, 4))


def foot(name, part, sign):
    c = clip(name, 1.1)
    key(c, part, "position.y", rel(part, "position.y",
                                   [(0, 0), (0.12, 0.32), (0.3, 0.28), (0.45, 0.34), (0.6, 0.28),
                                    (0.75, 0.3), (0.95, 0)]))
    key(c, part, "rotation", [(0, 0), (0.12, 18 * sign), (0.3, 8 * sign), (0.45, 20 * sign),
                              (0.6, 8 * sign), (0.95, 0)])
    key(c, "Telo", "rotation", [(0, 0), (0.15, -6 * sign), (0.8, -4 * sign), (1.1, 0)])
    key(c, "RukaL" if sign > 0 else "RukaR", "rotation", [(0, 0), (0.2, -30 * sign), (0.9, -20 * sign), (1.1, 0)])
    face(c, eyes=[(0, E_SQL if sign > 0 else E_SQR), (0.9, E_HAPPY)],
         eyeR=[(0, E_SQR), (0.9, E_HAPPY)] if sign > 0 else None,
         eyeL=[(0, E_SQL), (0.9, E_HAPPY)] if sign < 0 else None,
         mouth=[(0, M_LAUGH), (1.0, M_CLOSED)])


foot("NogaDesna", "NogaR", -1)
foot("NogaLeva", "NogaL", 1)


def slap(name, sign, fx):
    """sign +1: the head is knocked towards the left (hit from the right)."""
    c = clip(name, 1.2)
    key(c, "Glava", "rotation", [(0, 0), (0.08, 24 * sign), (0.3, -8 * sign), (0.5, 5 * sign),
                                 (0.7, -2 * sign), (0.9, 0)])
    key(c, "Telo", "rotation", [(0, 0), (0.1, 7 * sign), (0.35, -3 * sign), (0.6, 0)])
    key(c, "Glava", "position.x", rel("Glava", "position.x", [(0, 0), (0.08, -0.12 * sign), (0.4, 0)]))
    key(c, "UhoL", "rotation", [(0, 0), (0.1, -20 * sign), (0.35, 12 * sign), (0.6, 0)])
    key(c, "UhoR", "rotation", [(0, 0), (0.1, -20 * sign), (0.35, 12 * sign), (0.6, 0)])
    face(c, eyeL=[(0, E_SQL), (0.45, E_DIZZY)], eyeR=[(0, E_SQR), (0.45, E_DIZZY)],
         mouth=[(0, M_OUCH)])
    show(c, fx, 0.02, 0.3)
    key(c, fx, "scale.x", [(0, 0.4), (0.1, 1.15), (0.3, 0.8)])
    key(c, fx, "scale.y", [(0, 0.4), (0.1, 1.15), (0.3, 0.8)])
    show(c, "Zvezde", 0.3, 1.15)
    key(c, "Zvezde", "scale.x", [(0, 0.6), (0.3, 0.6), (0.45, 1.0), (0.75, 0.85), (1.0, 1.0)])
    return c


slap("SamarDesno", 1, "UdaracD")
slap("SamarLevo", -1, "UdaracL")
c = clip("SamarPravo", 1.2)
key(c, "Glava", "scale.y", [(0, 1), (0.07, 0.78), (0.2, 1.08), (0.35, 0.96), (0.5, 1)])
key(c, "Glava", "scale.x", [(0, 1), (0.07, 1.14), (0.2, 0.95), (0.35, 1.03), (0.5, 1)])
key(c, "Telo", "scale.y", [(0, 1), (0.07, 0.9), (0.25, 1.04), (0.45, 1)])
key(c, "Glava", "rotation", [(0.5, 0), (0.7, 4), (0.9, -4), (1.1, 0)])
face(c, eyes=[(0, E_BLINK), (0.3, E_DIZZY)], mouth=[(0, M_OUCH), (0.5, M_O)])
show(c, "UdaracS", 0.02, 0.25)
key(c, "UdaracS", "scale.x", [(0, 0.4), (0.1, 1.2), (0.25, 0.8)])
key(c, "UdaracS", "scale.y", [(0, 0.4), (0.1, 1.2), (0.25, 0.8)])
show(c, "Zvezde", 0.25, 1.15)

# ---- scratch: up against the glass, both paws scratching
c = clip("Grebe", 2.6)
key(c, ".", "scale.x", [(0, 1), (0.3, 1.1), (2.2, 1.1), (2.6, 1)])
key(c, ".", "scale.y", [(0, 1), (0.3, 1.1), (2.2, 1.1), (2.6, 1)])
key(c, "RukaL", "rotation", [(0, 0), (0.3, -125)] + [(round(0.45 + 0.15 * i, 2), -125 if i % 2 else -92) for i in range(11)] + [(2.6, 0)])
key(c, "RukaR", "rotation", [(0, 0), (0.3, 125)] + [(round(0.45 + 0.15 * i, 2), 92 if i % 2 else 125) for i in range(11)] + [(2.6, 0)])
key(c, "Telo", "rotation", osc(0.3, 2.0, -2, 2, 8, 0), "linear")
face(c, eyeL=[(0, E_SQL), (1.6, E_WIDE), (2.4, E_OPEN)], eyeR=[(0, E_SQR), (1.6, E_WIDE), (2.4, E_OPEN)],
     mouth=[(0, M_OPEN), (1.6, M_O), (2.4, M_CLOSED)])
key(c, "Grebanje", "active", [(0, 1)], "step")

# ---- lightning: a cloud, a bolt, a frizzled pet
c = clip("Munja", 1.6)
show(c, "Oblak", 0.0, 1.3)
key(c, "Oblak", "alpha", [(0, 0), (0.15, 1), (1.0, 1), (1.3, 0)])
key(c, "MunjaUdar", "active", [(0, 0), (0.3, 1), (0.38, 0), (0.44, 1), (0.7, 0)], "step")
show(c, "Cad", 0.4, 1.55)
key(c, "Telo", "rotation", [(0, 0)] + osc(0.35, 0.95, -3, 3, 10, 0), "linear")
key(c, "Telo", "scale.x", [(0, 1), (0.35, 1), (0.4, 1.06), (1.0, 1.06), (1.3, 1)])
key(c, "UhoL", "rotation", [(0, 0), (0.4, -25), (1.2, -25), (1.5, 0)])
key(c, "UhoR", "rotation", [(0, 0), (0.4, 25), (1.2, 25), (1.5, 0)])
key(c, "Rep", "scale.y", [(0, 1), (0.4, 1.15), (1.2, 1.15), (1.5, 1)])
face(c, eyes=[(0, E_WIDE), (0.4, E_DIZZY)], mouth=[(0, M_O), (0.4, M_OUCH), (1.3, M_O)])

# ---- milk (also what a good shake earns): drink from the bottle, happy after
c = clip("Mleko", 2.0)
show(c, "MlekoFlasa", 0.0, 1.75)
key(c, "RukaR", "rotation", [(0, 0), (0.3, 118), (1.5, 118), (1.8, 0)])
key(c, "Glava", "rotation", [(0, 0), (0.35, 12), (1.5, 12), (1.8, 0)])
key(c, "MlekoFlasa", "scale.x", [(0, 0.4), (0.25, 1)])
key(c, "MlekoFlasa", "scale.y", [(0, 0.4), (0.25, 1)])
key(c, "Telo", "scale.y", [(0, 1)] + osc(0.4, 1.5, 1.0, 1.03, 6))
face(c, eyes=[(0, E_OPEN), (0.35, E_BLINK), (1.6, E_HAPPY)], mouth=[(0, M_OPEN), (0.35, M_O), (1.6, M_LAUGH), (1.95, M_CLOSED)])

# ---- applause: the paws swing in front of the chest and meet, clap after clap, with hops
c = clip("Aplauz", 4.0)
claps, reach = [], []
for i in range(14):
    t = round(0.2 + i * 0.25, 3)
    together = i % 2 == 1
    claps.append((t, 84 if together else 48))  # apart, then together in front of the chest
    reach.append((t, 0.26 if together else 0.08))  # the shoulders come forward to meet
key(c, "RukaL", "rotation", [(0, 0)] + claps + [(3.8, 0)])
key(c, "RukaR", "rotation", [(0, 0)] + [(t, -v) for t, v in claps] + [(3.8, 0)])
key(c, "RukaL", "position.x", rel("RukaL", "position.x", [(0, 0)] + reach + [(3.8, 0)]))
key(c, "RukaR", "position.x", rel("RukaR", "position.x", [(0, 0)] + [(t, -v) for t, v in reach] + [(3.8, 0)]))
hops = [(0, 0)] + [(round(0.25 + 0.5 * i, 2), 0.22 if i % 2 == 0 else 0) for i in range(7)] + [(3.8, 0)]
key(c, ".", "position.y", hops)
face(c, eyes=E_HAPPY, mouth=[(0, M_LAUGH), (3.8, M_CLOSED)])
key(c, "Rep", "rotation", [(0, 0)] + osc(0.2, 3.6, -10, 20, 12, 0))

# ---- hiccup: a jolt and a bubble
c = clip("Stucanje", 1.3)
key(c, "Telo", "position.y", rel("Telo", "position.y", [(0, 0), (0.08, 0.22), (0.22, 0), (0.3, 0.05), (0.4, 0)]))
key(c, "Telo", "scale.y", [(0, 1), (0.08, 1.08), (0.22, 0.94), (0.4, 1)])
key(c, "UhoL", "rotation", [(0, 0), (0.08, -15), (0.3, 5), (0.5, 0)])
key(c, "UhoR", "rotation", [(0, 0), (0.08, 15), (0.3, -5), (0.5, 0)])
face(c, eyes=[(0, E_WIDE), (0.7, E_OPEN)], mouth=[(0, M_O), (0.7, M_FLAT), (1.2, M_CLOSED)])
show(c, "Mehur", 0.1, 1.2)
key(c, "Mehur", "position.y", rel("Mehur", "position.y", [(0, 0), (0.1, 0), (1.2, 1.6)]))
key(c, "Mehur", "scale.x", [(0, 0.3), (0.1, 0.3), (0.4, 1), (1.0, 1.2), (1.2, 1.5)])
key(c, "Mehur", "scale.y", [(0, 0.3), (0.1, 0.3), (0.4, 1), (1.0, 1.2), (1.2, 1.5)])
key(c, "Mehur", "alpha", [(0, 1), (1.0, 1), (1.2, 0)])

# ---- trumpet: eyes closed, swaying to the tune, notes floating up
c = clip("Truba", 2.0)
face(c, eyes=[(0, E_BLINK), (1.85, E_OPEN)], mouth=M_O)
key(c, "Glava", "rotation", [(0, 0)] + osc(0.1, 1.9, 6, -2, 6, 0))
key(c, "Telo", "rotation", [(0, 0)] + osc(0.1, 1.9, -3, 3, 6, 0))
key(c, "RukaR", "rotation", [(0, 0), (0.15, 95), (1.85, 95), (2.0, 0)])
key(c, "RukaL", "rotation", [(0, 0), (0.15, -70), (1.85, -70), (2.0, 0)])
show(c, "Note", 0.2, 1.95)
key(c, "Note", "position.y", rel("Note", "position.y", [(0, 0), (0.2, -0.3), (1.0, 0.3), (1.05, -0.3), (1.95, 0.3)]), "linear")
key(c, "Note", "alpha", [(0, 1), (0.2, 0), (0.4, 1), (0.85, 1), (1.0, 0), (1.2, 1), (1.75, 1), (1.95, 0)], "linear")

# ---- swipe left/right: a spin on the spot
c = clip("SvajpStrana", 1.0)
key(c, ".", "scale.x", [(0, 1), (0.25, -1), (0.5, 1), (0.75, -1), (1.0, 1)], "linear")
key(c, ".", "position.y", [(0, 0), (0.2, 0.35), (0.5, 0.45), (0.8, 0.2), (1.0, 0)])
face(c, eyes=[(0, E_HAPPY), (0.9, E_OPEN)], mouth=[(0, M_OPEN), (0.9, M_CLOSED)])
key(c, "RukaL", "rotation", [(0, 0), (0.2, -60), (0.8, -60), (1.0, 0)])
key(c, "RukaR", "rotation", [(0, 0), (0.2, 60), (0.8, 60), (1.0, 0)])

# ---- swipe up: a big jump
c = clip("SvajpGore", 1.1)
key(c, ".", "position.y", [(0, 0), (0.15, -0.1), (0.45, 1.6), (0.75, 0), (0.85, -0.05), (1.0, 0)])
key(c, ".", "scale.y", [(0, 1), (0.15, 0.82), (0.3, 1.12), (0.6, 1.0), (0.76, 0.85), (0.95, 1)])
key(c, ".", "scale.x", [(0, 1), (0.15, 1.12), (0.3, 0.92), (0.6, 1.0), (0.76, 1.1), (0.95, 1)])
key(c, "RukaL", "rotation", [(0, 0), (0.3, -120), (0.7, -60), (1.0, 0)])
key(c, "RukaR", "rotation", [(0, 0), (0.3, 120), (0.7, 60), (1.0, 0)])
key(c, "NogaL", "position.y", rel("NogaL", "position.y", [(0, 0), (0.3, -0.1), (0.7, 0)]))
key(c, "NogaR", "position.y", rel("NogaR", "position.y", [(0, 0), (0.3, -0.1), (0.7, 0)]))
face(c, eyes=[(0, E_BLINK), (0.25, E_HAPPY), (1.0, E_OPEN)], mouth=[(0, M_LAUGH), (1.0, M_CLOSED)])

# ---- the wink, with a hula-hoop sway that goes on until the pet is told to rest
c = clip("Namigne", 1.2, "loop")
face(c, eyeL=[(0, E_OPEN)], eyeR=[(0, E_HAPPY)], mouth=M_LAUGH)
key(c, ".", "position.x", [(0, 0), (0.3, 0.12), (0.6, 0), (0.9, -0.12), (1.2, 0)])
key(c, "Telo", "rotation", [(0, 0), (0.3, -5), (0.6, 0), (0.9, 5), (1.2, 0)])
key(c, "Glava", "rotation", [(0, 0), (0.3, 6), (0.6, 0), (0.9, -6), (1.2, 0)])
key(c, "RukaL", "rotation", [(0, -120), (0.6, -110), (1.2, -120)])
key(c, "RukaR", "rotation", [(0, 120), (0.6, 110), (1.2, 120)])
show(c, "Srca", 0.0)
key(c, "Srca", "scale.x", osc(0, 1.2, 0.9, 1.05, 2))
key(c, "Srca", "scale.y", osc(0, 1.2, 0.9, 1.05, 2))

# ---- listening: head tilted, a paw at the ear, sound waves
c = clip("Slusa", 1.2, "loop")
key(c, "Glava", "rotation", [(0, 10), (0.6, 12), (1.2, 10)])
key(c, "RukaL", "rotation", [(0, -110), (0.6, -102), (1.2, -110)])
key(c, "UhoL", "rotation", [(0, 8), (0.3, 14), (0.6, 8), (1.2, 8)])
face(c, eyes=[(0, E_OPEN), (0.9, E_BLINK), (1.0, E_OPEN)], mouth=M_FLAT)
show(c, "Talasi", 0.0)
key(c, "Talasi", "scale.x", [(0, 0.7), (0.6, 1.1), (1.2, 0.7)])
key(c, "Talasi", "scale.y", [(0, 0.7), (0.6, 1.1), (1.2, 0.7)])
key(c, "Talasi", "alpha", [(0, 0.4), (0.6, 1), (1.2, 0.4)])

# ---- talking: the mouth opening follows PricanjeFloat (0 closed .. 0.8 wide)
for nm, open_y in (("PricaZatvoreno", 0.2), ("PricaOtvoreno", 1.15)):
    c = clip(nm, 0.8, "loop")
    face(c, mouth=M_OPEN)
    key(c, "Usta", "scale.y", [(0, open_y), (0.8, open_y)], "linear")
    key(c, "Usta", "scale.x", [(0, 0.85 + open_y * 0.15), (0.8, 0.85 + open_y * 0.15)], "linear")
    key(c, "Glava", "rotation", [(0, 0), (0.4, 3 * open_y), (0.8, 0)])
    key(c, "Telo", "scale.y", [(0, 1), (0.4, 1 + 0.02 * open_y), (0.8, 1)])
    face(c, eyes=[(0, E_OPEN), (0.6, E_OPEN)])

# ---- bored and sleepy: a long yawn, drooping head, the sleep letters
c = clip("Spava", 1.7)
face(c, eyes=[(0, E_SLEEPY), (0.3, E_BLINK), (1.2, E_SLEEPY)], mouth=[(0, M_FLAT), (0.25, M_OPEN), (1.0, M_FLAT)])
key(c, "Usta", "scale.y", [(0, 1), (0.25, 1), (0.55, 1.5), (0.9, 1.3), (1.0, 1)])
key(c, "Glava", "rotation", [(0, 0), (0.5, -4), (1.2, -10), (1.7, -8)])
key(c, "Glava", "position.y", rel("Glava", "position.y", [(0, 0), (1.2, -0.1), (1.7, -0.08)]))
key(c, "RukaL", "rotation", [(0, 0), (0.3, -115), (0.9, -115), (1.2, 0)])
key(c, "RukaR", "rotation", [(0, 0), (0.3, 115), (0.9, 115), (1.2, 0)])
key(c, "UhoL", "rotation", [(0, 0), (1.2, 18)])
key(c, "UhoR", "rotation", [(0, 0), (1.2, -18)])
key(c, "Spavanje", "active", [(0, 0), (0.3, 1), (1.65, 0)], "step")

# ---- stretch clips of the clip player on the pet's holder (not part of the state machine)
STRETCH = []


def stretch(name, length, sx, sy, px=None, py=None):
    STRETCH.append((name, length, sx, sy, px, py))


stretch("ScaleUp", 1.5, [(0, 1), (0.35, 0.78), (0.8, 0.85), (1.1, 1.06), (1.3, 0.97), (1.5, 1)],
        [(0, 1), (0.35, 1.45), (0.8, 1.38), (1.1, 0.9), (1.3, 1.03), (1.5, 1)])
stretch("ScaleDown", 1.5, [(0, 1), (0.35, 1.35), (0.8, 1.3), (1.1, 0.92), (1.3, 1.03), (1.5, 1)],
        [(0, 1), (0.35, 0.55), (0.8, 0.6), (1.1, 1.1), (1.3, 0.97), (1.5, 1)])
stretch("ScaleLeft", 1.0, [(0, 1), (0.3, 1.4), (0.6, 0.92), (0.8, 1.04), (1.0, 1)],
        [(0, 1), (0.3, 0.82), (0.6, 1.05), (0.8, 0.98), (1.0, 1)],
        px=[(0, 0), (0.3, -0.55), (0.6, 0.08), (0.8, 0), (1.0, 0)])
stretch("ScaleRight", 1.0, [(0, 1), (0.3, 1.4), (0.6, 0.92), (0.8, 1.04), (1.0, 1)],
        [(0, 1), (0.3, 0.82), (0.6, 1.05), (0.8, 0.98), (1.0, 1)],
        px=[(0, 0), (0.3, 0.55), (0.6, -0.08), (0.8, 0), (1.0, 0)])

# Reaction slots of the pet controller: trigger, state (the clip's length is the slot's length).
SLOTS = {4: "Smeh", 5: "PrestaniSmeh", 6: "Rep", 7: "NogaDesna", 8: "NogaLeva", 10: "SamarDesno",
         11: "SamarLevo", 12: "SamarPravo", 13: "Mazenje", 14: "Grebe", 15: "Munja", 16: "Mleko",
         17: "Aplauz",
         18: "Stucanje", 19: "Truba", 20: "SvajpStrana", 23: "SvajpGore", 24: "Idle"}
OTHER_TRIGGERS = {"Namigne": "Namigne", "PocniSlushanje": "Slusa", "Pricanje": "Prica", "Spava": "Spava"}


def fmt(v):
    if isinstance(v, str):
        return v
    s = ("%.3f" % v).rstrip("0").rstrip(".")
    return s if s not in ("-0", "") else "0"


def write_anim():
    all_keys = set()
    for c in CLIPS:
        all_keys |= set(c["curves"].keys())
    out = ["# The pet's clips and state machine. Written by make_pet.py: edit that, not this.", ""]
    for c in CLIPS:
        out.append("clip %s %s %s" % (c["name"], fmt(c["length"]), c["wrap"]))
        for k in sorted(all_keys):
            if k in c["curves"]:
                ease, keys = c["curves"][k]
            elif k in REST:
                ease, keys = ("step", [(0, REST[k])])
            else:
                continue  # objects only some clips touch (the sleep letters, the scratch marks)
            path, prop = k
            if prop in ("sprite", "active"):
                ease = ""
            words = [path, prop] + ([ease] if ease else []) + ["%s=%s" % (fmt(t), fmt(v)) for t, v in keys]
            out.append("  " + " ".join(words))
        out.append("end")
        out.append("")
    for name, length, sx, sy, px, py in STRETCH:
        out.append("clip %s %s once" % (name, fmt(length)))
        out.append("  . scale.x smooth " + " ".join("%s=%s" % (fmt(t), fmt(v)) for t, v in sx))
        out.append("  . scale.y smooth " + " ".join("%s=%s" % (fmt(t), fmt(v)) for t, v in sy))
        out.append("  . position.x smooth " + " ".join("%s=%s" % (fmt(t), fmt(v)) for t, v in (px or [(0, 0), (length, 0)])))
        out.append("end")
        out.append("")
    out.append("controller Macka")
    trig = sorted(set(SLOTS.values()) | set(OTHER_TRIGGERS))
    for t in trig:
        out.append("  param trigger %s" % t)
    out.append("  param float PricanjeFloat 0")
    for c in CLIPS:
        if c["name"] in ("PricaZatvoreno", "PricaOtvoreno"):
            continue
        loop = " loop" if c["wrap"] == "loop" else ""
        out.append("  state %s clip %s%s" % (c["name"], c["name"], loop))
    out.append("  state Prica blend PricanjeFloat 0=PricaZatvoreno 0.8=PricaOtvoreno loop")
    out.append("  default Idle")
    for t in sorted(set(SLOTS.values())):
        out.append("  transition any > %s trigger %s self" % (t, t))
    for t, s in OTHER_TRIGGERS.items():
        out.append("  transition any > %s trigger %s self" % (s, t))
    # A reaction that plays once settles back to idle by itself when it ends (the room's
    # controller also asks for idle then; the tutorial never does).
    for c in CLIPS:
        if c["wrap"] != "loop":
            out.append("  transition %s > Idle exit 1" % c["name"])
    out.append("end")
    open(os.path.join(HERE, "macka.anim"), "w").write("\n".join(out) + "\n")


if __name__ == "__main__":
    write_rig()
    write_anim()
