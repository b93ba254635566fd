#!/usr/bin/env python3
"""Writes ruka.anim: the tutorial hand's clips (one looping clip per gesture and a resting pose)
and its state machine. The fingertip is the hand's position; places follow the pet's placement
in the room (room/PetRig.h: kMestoMacke, kVelicinaMacke)."""
import os

MESTO_Y, VELICINA = -3.0, 0.9
W = lambda p: (VELICINA * p[0], MESTO_Y + VELICINA * p[1])  # pet units -> world


def swipe(name, a, b):
    return f"""clip {name} 2.0 loop
  . position.x smooth 0={a[0]:.2f} 0.5={a[0]:.2f} 1.2={b[0]:.2f} 2.0={b[0]:.2f}
  . position.y smooth 0={a[1]:.2f} 0.5={a[1]:.2f} 1.2={b[1]:.2f} 2.0={b[1]:.2f}
  RukaSlika alpha smooth 0=0 0.25=1 1.3=1 1.6=0 2.0=0
  RukaSlika scale.x smooth 0=1.15 0.4=1.15 0.5=0.92 1.2=0.92 1.35=1.15 2.0=1.15
  RukaSlika scale.y smooth 0=1.15 0.4=1.15 0.5=0.92 1.2=0.92 1.35=1.15 2.0=1.15
  Krug active 0=0 0.5=1 1.25=0
  Krug scale.x smooth 0=0.5 0.5=0.6 0.8=1 1.25=1
  Krug scale.y smooth 0=0.5 0.5=0.6 0.8=1 1.25=1
end
"""


def tap(name, p):
    return f"""clip {name} 1.6 loop
  . position.x step 0={p[0]:.2f}
  . position.y smooth 0={p[1]-0.5:.2f} 0.35={p[1]:.2f} 1.6={p[1]:.2f}
  RukaSlika alpha smooth 0=0 0.25=1 1.1=1 1.4=0 1.6=0
  RukaSlika scale.x smooth 0=1.15 0.45=1.15 0.55=0.85 0.7=1.15 1.6=1.15
  RukaSlika scale.y smooth 0=1.15 0.45=1.15 0.55=0.85 0.7=1.15 1.6=1.15
  Krug active 0=0 0.55=1 1.0=0
  Krug scale.x smooth 0=0.4 0.55=0.4 1.0=1.2
  Krug scale.y smooth 0=0.4 0.55=0.4 1.0=1.2
end
"""


CLIPS = [  # by the tutorial's hand trigger index 0..8
    ("SwipeGore", swipe, ((-2.0, -2.6), (-2.0, 1.0))),
    ("SwipeDole", swipe, ((-2.0, 1.0), (-2.0, -2.6))),
    ("SwipeLevo", swipe, ((2.1, 2.4), (-1.9, 2.4))),
    ("SwipeDesno", swipe, ((-1.9, 2.4), (2.1, 2.4))),
    ("Samar", swipe, (W((0.95, 2.5)), W((-0.1, 2.5)))),
    ("TapRep", tap, (W((1.85, 2.0)),)),
    ("SamarLevo", swipe, (W((-0.95, 2.5)), W((0.1, 2.5)))),
    ("TapStomak", tap, (W((0, 0.85)),)),
    ("TapNoge", tap, (W((0.52, 0.14)),)),
]

out = ["# The tutorial's demonstrating hand. Written by make_ruka.py: edit that, not this.", ""]
for name, f, args in CLIPS:
    out.append(f(name, *args))
out.append("""clip Odmor 0.4 once
  . position.x step 0=1.9
  . position.y step 0=-4.0
  RukaSlika alpha smooth 0=0 0.4=0
  RukaSlika scale.x step 0=1.15
  RukaSlika scale.y step 0=1.15
  Krug active 0=0
  Krug scale.x step 0=1
  Krug scale.y step 0=1
end
""")
out.append("controller Ruka")
names = [c[0] for c in CLIPS] + ["Odmor"]
for n in names:
    out.append(f"  param trigger {n}")
out.append("  state Odmor clip Odmor")
for n in names[:-1]:
    out.append(f"  state {n} clip {n} loop")
out.append("  default Odmor")
for n in names:
    out.append(f"  transition any > {n} trigger {n} self")
out.append("end")
open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "ruka.anim"), "w").write(
    "\n".join(out) + "\n")
