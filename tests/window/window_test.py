#!/usr/bin/env python3
"""Plays the real game in a window under Xvfb with real X input, as a player would.

    window_test.py GAME SIZE [--replay]    SIZE: 489x870, 720x1280, 1280x720, full or wide

The game runs a script that only logs where objects are drawn ("where Name X Y") and dumps the
scene; this driver clicks, drags and presses keys with xdotool at those places in the window,
then checks the log and the store for what should have happened. A press held on an advert's
close button while the advert closes by itself must press nothing beneath it (the tutorial's Skip,
Flappy's pause button). "wide" plays a 1280x720 game (--screen) on a 1280x1024 display: the
window the game opens fits the display and is centred, and the veil behind the first session's
explanation dims the whole window, the sides beyond the picture too, and takes the tap on the milk
button there. With --replay the session is
recorded (--record, with no --seed nor --date: the recording keeps the ones it ran on) and then
played back headless (--replay): the replay must end in the same final dump and the same store.
Exit 0 on success, 1 on a failed check (each printed), 77 when Xvfb, xdotool or openbox is
missing.
"""
import os
import re
import select
import shutil
import subprocess
import sys
import tempfile
import threading
import time

GAME_W, GAME_H = 720, 1280

# The game's own script: it logs, again and again, where the objects the driver acts on are drawn
# ("where Name X Y", or nothing while one is not on screen), and dumps the scene now and then.
# The driver acts on the newest position it has read after its last step, so the play does not
# depend on how fast this machine is.
NAMES = ["AgeDownDugme", "AgeConfirmDugme", "ContinueDugme", "AdCloseDugme", "SkipDugme",
         "ObjashnjenjeEkran", "DugmeMleko", "DugmeDressUp", "3Food", "6Flappy", "Restart"]


def game_script():
    lines = []
    t = 0.5
    while t < 60:
        for n in NAMES:
            lines.append(f"{t:.2f} where @{n}")
        if t >= 8 and abs(t * 2 - round(t * 2)) < 1e-6:
            lines.append(f"{t + 0.05:.2f} dump")
        t = round(t + 0.25, 2)
    lines.append("60 quit")
    return "\n".join(lines) + "\n"


class Failed(Exception):
    pass


def run(*args, check=True):
    return subprocess.run(args, check=check, capture_output=True, text=True).stdout.strip()


class Driver:
    def __init__(self, game, size, work, replay=False):
        self.game, self.size, self.work, self.replay = game, size, work, replay
        self.wide = size == "wide"
        # The game's own screen (--screen): the window letterboxes it.
        self.gw, self.gh = (1280, 720) if self.wide else (GAME_W, GAME_H)
        self.recording = os.path.join(work, "session.replay")
        self.log_path = os.path.join(work, "game.log")
        self.errors = []

    # ---- the log
    def log(self):
        try:
            with open(self.log_path, encoding="utf-8", errors="replace") as f:
                return f.read()
        except FileNotFoundError:
            return ""

    def wait_for(self, pattern, timeout=20, after=0):
        """Waits for a log line matching pattern, starting at character `after`; returns the match."""
        end = time.time() + timeout
        rx = re.compile(pattern, re.M)
        while time.time() < end:
            m = rx.search(self.log(), after)
            if m:
                return m
            if self.proc.poll() is not None:
                break
            time.sleep(0.05)
        raise Failed(f"never logged: {pattern}")

    def where(self, name, after=0, timeout=20):
        m = self.wait_for(rf"^\s*[\d.]+ INFO where {re.escape(name)} ([\d.-]+) ([\d.-]+)$", timeout,
                          after)
        return float(m.group(1)), float(m.group(2)), m.end()

    def mark(self):
        """The log's end now: later reads see only what happens after this moment."""
        return len(self.log())

    def check(self, ok, what):
        print(("ok   " if ok else "FAIL ") + what, flush=True)
        if not ok:
            self.errors.append(what)

    # ---- the window
    def geometry(self):
        out = run("xdotool", "getwindowgeometry", self.wid)
        w, h = map(int, re.search(r"Geometry: (\d+)x(\d+)", out).groups())
        return w, h

    def position(self):
        out = run("xdotool", "getwindowgeometry", self.wid)
        x, y = map(int, re.search(r"Position: (-?\d+),(-?\d+)", out).groups())
        return x, y

    def to_window(self, gx, gy):
        w, h = self.geometry()
        scale = min(w / self.gw, h / self.gh)
        ox, oy = (w - self.gw * scale) / 2, (h - self.gh * scale) / 2
        return int(round(ox + gx * scale)), int(round(oy + gy * scale))

    def move(self, gx, gy):
        x, y = self.to_window(gx, gy)
        run("xdotool", "mousemove", "--window", self.wid, str(x), str(y))

    def click(self, gx, gy):
        """A quick click (about 50 ms), in one xdotool run so that the machine's load cannot
        stretch it."""
        x, y = self.to_window(gx, gy)
        run("xdotool", "mousemove", "--window", self.wid, str(x), str(y), "sleep", "0.03",
            "mousedown", "1", "sleep", "0.05", "mouseup", "1")
        time.sleep(0.05)

    def drag(self, from_y, to_y):
        self.move(self.gw / 2, from_y)
        run("xdotool", "mousedown", "1")
        step = 40 if to_y > from_y else -40
        for gy in range(from_y, to_y, step):
            time.sleep(0.02)
            self.move(self.gw / 2, gy)
        self.move(self.gw / 2, to_y)
        time.sleep(0.4)
        run("xdotool", "mouseup", "1")
        time.sleep(0.1)

    def hold_as_advert_closes(self, after):
        """The house advert is up (logged after `after`): the mouse goes down on its close button
        and stays down until the advert has closed by itself, then comes up. That press was meant
        for the advert: returns the log's end once the release has had time to act."""
        x, y, _ = self.where("AdCloseDugme", after)
        self.move(x, y)
        run("xdotool", "mousedown", "1")
        try:
            m = self.wait_for(r"INFO house advert closed", 8, after)
        finally:
            time.sleep(0.1)
            run("xdotool", "mouseup", "1")
        time.sleep(0.3)
        return m.end()

    def screenshot(self, what):
        """A picture of the window, in the work folder (or $VURBLE_WINDOW_SHOTS)."""
        path = os.path.join(os.environ.get("VURBLE_WINDOW_SHOTS", self.work),
                            f"window_{self.size}_{what}.png")
        run("import", "-window", self.wid, path, check=False)
        return path

    def key(self, name, hold=0.0):
        run("xdotool", "windowactivate", "--sync", self.wid, check=False)
        run("xdotool", "keydown", name, "sleep", str(max(hold, 0.05)), "keyup", name)

    def dump_after(self, at, scene):
        """The first dump of the scene after `at`: its lines up to the next dump."""
        m = self.wait_for(rf"^\s*[\d.]+ INFO dump scene {scene}$", 5, at)
        rest = self.log()[m.end():]
        nxt = re.search(r"^\s*[\d.]+ INFO dump scene", rest, re.M)
        return rest[: nxt.start()] if nxt else rest, m.end()

    # ---- the play
    def start(self):
        script = os.path.join(self.work, "where.script")
        with open(script, "w") as f:
            f.write(game_script())
        env = dict(os.environ)
        args = [self.game, "--data-dir", os.path.join(self.work, "data"), "--script", script,
                "--log", self.log_path, "--device-language", "en"]
        if self.wide:
            args += ["--screen", "1280x720"]
        if self.replay:
            args += ["--record", self.recording]
        else:
            args += ["--seed", "1", "--date", "2026-06-01"]
        self.proc = subprocess.Popen(args, env=env, stdout=subprocess.DEVNULL,
                                     stderr=subprocess.DEVNULL)
        self.wid = run("xdotool", "search", "--sync", "--onlyvisible", "--name", "^Vurble$").split()[0]
        if self.size == "full":
            time.sleep(0.3)
            self.key("F11")
            for _ in range(40):
                if self.geometry()[0] > 1000:
                    break
                time.sleep(0.05)
        elif self.wide:
            # The window as the game opened it: inside the display and centred on it.
            time.sleep(0.5)
            w, h = self.geometry()
            x, y = self.position()
            print(f"opened at {x},{y} size {w}x{h} on a {WIDE_DISPLAY[0]}x{WIDE_DISPLAY[1]} display",
                  flush=True)
            self.check(0 <= x and x + w <= WIDE_DISPLAY[0] and 0 <= y and y + h <= WIDE_DISPLAY[1],
                       f"the window fits the display ({w}x{h} at {x},{y})")
            self.check(abs(x + w / 2 - WIDE_DISPLAY[0] / 2) <= 20,
                       f"the window is centred (its middle at x {x + w / 2:.0f})")
            self.check(abs(w / h - 1280 / 720) < 0.02, f"the window keeps the game's shape ({w}x{h})")
        else:
            w, h = map(int, self.size.split("x"))
            run("xdotool", "windowsize", "--sync", self.wid, str(w), str(h), check=False)
        time.sleep(0.5)
        print(f"window {self.geometry()[0]}x{self.geometry()[1]}", flush=True)

    def play(self):
        # The age wheel: three steps down, then confirm.
        x, y, _ = self.where("AgeDownDugme")
        for _ in range(3):
            self.click(x, y)
            time.sleep(0.4)
        at = self.mark()
        x, y, at = self.where("AgeConfirmDugme", at)
        self.click(x, y)
        m = self.wait_for(r"GDPR_TAG UserAgeChoosen---> (\d+)", 5, at)
        self.check(int(m.group(1)) >= 3, f"the age wheel took three clicks (age {m.group(1)})")

        # Continue on the title (bottom of the screen: far from the window's corner).
        x, y, at = self.where("ContinueDugme", m.end())
        time.sleep(1.5)  # the interstitial loads meanwhile
        self.click(x, y)
        m = self.wait_for(r'scene 1 "Tutorijal" loaded', 5, at)
        self.check(True, "continue opened the tutorial")
        # The first launch's house advert, if it came: a press held on its close button as it
        # closes by itself must not reach the tutorial's Skip under it. Then skip the tutorial.
        try:
            self.where("AdCloseDugme", m.end(), timeout=3)
            advert = True
        except Failed:
            advert = False
        if advert:
            self.hold_as_advert_closes(m.end())
            self.check(not re.search(r'scene 2 "Soba" loaded', self.log()[m.end():]),
                       "the press held through the advert's closing did not skip the tutorial")
            time.sleep(0.5)  # taps just after an advert are still the advert's
        x, y, at = self.where("SkipDugme", self.mark())
        self.click(x, y)
        m = self.wait_for(r'scene 2 "Soba" loaded', 5, at)
        self.check(True, "skip opened the room")
        # The first session's explanation: any release closes it.
        x, y, at = self.where("ObjashnjenjeEkran", m.end())
        if self.wide:
            self.check_wide_veil(at)
        else:
            self.click(x, y)
        time.sleep(0.5)
        # Space shakes the device: the pet drinks its milk.
        self.where("DugmeMleko", self.mark())
        self.key("space")
        dump, at = self.dump_after(self.mark(), 2)
        m = re.search(r"^\s*[\d.]+ INFO\s+Macka \[KontrolaMacke\] animator: \S+ trigger: (\S*)", dump, re.M)
        trigger = m.group(1) if m else "(no pet)"
        self.check(trigger == "Mleko", f"space shook the device (pet's trigger {trigger})")
        time.sleep(3)  # the reaction ends

        # The games list: drag it up and back down, then tap Flappy where it is drawn.
        x, y, at = self.where("DugmeDressUp", self.mark())
        self.click(x, y)
        _, y0, at = self.where("3Food", self.mark())
        self.drag(round(self.gh * 0.86), round(self.gh * 0.625))
        time.sleep(0.3)
        _, y1, at = self.where("3Food", self.mark())
        self.check(y1 < y0 - 100, f"the drag scrolled the list up (a card from y {y0:.0f} to {y1:.0f})")
        self.drag(round(self.gh * 0.39), round(self.gh * 0.94))
        time.sleep(0.3)
        # A card opens on a tap shorter than 0.15 s of the game's clock: on a loaded machine a
        # frame can outlast that, so a player (and this driver) taps again.
        for attempt in range(6):
            x, y, at = self.where("6Flappy", self.mark())
            self.click(x, y)
            try:
                m = self.wait_for(r'scene 3 "Flappy" loaded', 3, at)
                break
            except Failed:
                if attempt == 5:
                    raise
        self.check(True, "a click on a card after the drags opened Flappy")
        if not self.wide:
            self.restart_through_an_advert(m.end())
        # Escape is the back key: Flappy's pause screen opens.
        time.sleep(0.5)
        self.key("Escape")
        time.sleep(0.2)
        dump, _ = self.dump_after(self.mark(), 3)
        self.check(re.search(r"^\s*[\d.]+ INFO\s+PauzaMeni\b", dump, re.M) is not None,
                   "escape opened the pause screen")
        # Closing the window ends the game cleanly (SDL turns the signal into a quit).
        self.proc.terminate()
        self.proc.wait(timeout=15)
        self.check(self.proc.returncode == 0, f"the game quit cleanly (exit {self.proc.returncode})")
        store = run(self.game, "--data-dir", os.path.join(self.work, "data"), "--print-store")
        self.check(re.search(r"^userAgePrefsKey\tint\t\d+$", store, re.M) is not None,
                   "the store holds the age")
        if self.replay:
            self.check_replay(store)

    def check_wide_veil(self, at):
        """The explanation's veil dims the whole window, the sides beyond the game's picture too,
        and the tap on the milk button out there only closes the explanation."""
        shot = self.screenshot("wide_explanation")
        x, y, _ = self.where("DugmeMleko", at)
        self.click(x, y)
        time.sleep(0.4)
        dump, _ = self.dump_after(self.mark(), 2)
        m = re.search(r"^\s*[\d.]+ INFO\s+Macka \[KontrolaMacke\] animator: \S+ trigger: (\S*)",
                      dump, re.M)
        self.check(m is not None and m.group(1) != "Mleko",
                   "the tap on the milk button beside the picture went no further than the veil")
        self.check(re.search(r"^\s*[\d.]+ INFO\s+ObjashnjenjeEkran\b", dump, re.M) is None,
                   "the tap closed the explanation")
        time.sleep(2.5)  # the pet is idle, nothing over the room
        plain = self.screenshot("wide_room")
        for name, (gx, gy) in (("left edge", (30, 360)), ("right edge", (1250, 360)),
                               ("milk button", (x, y))):
            wx, wy = self.to_window(gx, gy)
            dark, light = brightness(shot, wx, wy), brightness(plain, wx, wy)
            self.check(dark is not None and light is not None and dark < light * 0.8,
                       f"the veil dims the {name} ({dark} under the veil, {light} without)")

    def restart_through_an_advert(self, at):
        """A Flappy run ends; Restart shows the mini-games advert, whose close button lies over
        the pause button: a press held there as the advert closes by itself must not pause."""
        time.sleep(0.3)
        self.click(self.gw / 2, self.gh / 2)  # the run starts; the flyer falls
        x, y, at = self.where("Restart", at, timeout=20)
        time.sleep(0.5)
        self.click(x, y)
        m = self.wait_for(r"INFO house advert up", 5, at)
        at = self.hold_as_advert_closes(m.end())
        dump, _ = self.dump_after(at, 3)
        self.check(re.search(r"^\s*[\d.]+ INFO\s+PauzaMeni\b", dump, re.M) is None,
                   "the press held through the advert's closing did not pause the game")
        time.sleep(0.3)

    @staticmethod
    def final_dump(text):
        """The lines of the final dump, without their time stamps."""
        m = re.search(r"^\s*[\d.]+ INFO\s+final dump at frame \d+$", text, re.M)
        if not m:
            return None
        lines = text[m.start():].splitlines()
        return [re.sub(r"^\s*[\d.]+ ", "", l) for l in lines if re.match(r"^\s*[\d.]+ INFO", l)]

    def check_replay(self, store):
        """Plays the recording back headless: the same final dump, the same store."""
        with open(self.recording, encoding="utf-8") as f:
            text = f.read()
        print(f"recording: {len(text.splitlines())} lines, {len(text)} bytes, "
              f"{len(re.findall(r'^f', text, re.M))} input events", flush=True)
        if os.environ.get("VURBLE_KEEP_RECORDING"):
            shutil.copy(self.recording, os.environ["VURBLE_KEEP_RECORDING"])
        self.check(re.search(r"^seed \d+$", text, re.M) is not None and
                   re.search(r"^clock \d+$", text, re.M) is not None and
                   re.search(r"^dt ", text, re.M) is not None and
                   re.search(r"^f\d+ (down|up|move) ", text, re.M) is not None and
                   re.search(r"^f\d+ keydown space$", text, re.M) is not None and
                   re.search(r"^end \d+$", text, re.M) is not None,
                   "the recording holds the seed, the clock, the frame lengths, clicks, keys, its end")
        played = os.path.join(self.work, "replay.log")
        data = os.path.join(self.work, "replay-data")
        rc = subprocess.run([self.game, "--headless", "--replay", self.recording, "--data-dir",
                             data, "--log", played], capture_output=True, text=True,
                            timeout=120).returncode
        self.check(rc == 0, f"the replay ran (exit {rc})")
        with open(played, encoding="utf-8", errors="replace") as f:
            replayed = f.read()
        self.check("replay diverged" not in replayed, "the replay went the recorded way")
        want, got = self.final_dump(self.log()), self.final_dump(replayed)
        self.check(want is not None and len(want) > 10, "the window session logged its final dump")
        if want != got:
            import difflib
            print("\n".join(list(difflib.unified_diff(want or [], got or [], "window", "replay",
                                                       lineterm=""))[:60]))
        self.check(want == got, "the replay ends in the window session's final dump")
        replay_store = run(self.game, "--data-dir", data, "--print-store")
        self.check(replay_store == store, "the replay leaves the window session's store")


WIDE_DISPLAY = (1280, 1024)


def brightness(png, x, y, r=6):
    """Mean brightness (0..255) of a small square of a PNG around (x, y), or None."""
    try:
        out = run("convert", png, "-crop", f"{2 * r}x{2 * r}+{max(0, x - r)}+{max(0, y - r)}",
                  "-colorspace", "Gray", "-format", "%[fx:255*mean]", "info:")
        return round(float(out), 1)
    except (subprocess.SubprocessError, ValueError):
        return None


def start_display(size="1920x1440"):
    """A display of our own, large enough for every window size: Xvfb picks a free number itself
    and tells it when it is ready, so tests running side by side never share one. Sets DISPLAY
    and returns the Xvfb process, or None when it did not start."""
    r, w = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(w), "-screen", "0", f"{size}x24",
                             "-nolisten", "tcp"], pass_fds=(w,),
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(w)
    number = b""
    while select.select([r], [], [], 10)[0]:
        chunk = os.read(r, 16)
        if not chunk:
            break
        number += chunk
        if b"\n" in number:
            break
    os.close(r)
    if not number.strip().isdigit():
        xvfb.kill()
        return None
    os.environ["DISPLAY"] = ":" + number.decode().strip()
    return xvfb


def start_window_manager():
    """A window manager, as on a desktop: full screen and focus go through it. A window mapped
    before it runs is never managed (nor shown), so this waits until it has announced itself on
    the root window."""
    wm = subprocess.Popen(["openbox"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    for _ in range(100):
        if "window id" in run("xprop", "-root", "_NET_SUPPORTING_WM_CHECK", check=False):
            break
        time.sleep(0.05)
    time.sleep(0.2)
    return wm


def play_on_display(d, xvfb, before=None):
    """Starts the window manager (after `before`, if given), then the game, and plays it with
    the driver; a failure is recorded as a failed check. Ends the game, anything else the driver
    started (`other_proc`), the window manager and the display."""
    wm = None
    try:
        if before:
            before()
        wm = start_window_manager()
        # Should the window never show, ending the display ends the wait for it.
        guard = threading.Timer(30, lambda: getattr(d, "wid", None) or xvfb.kill())
        guard.start()
        try:
            d.start()
        finally:
            guard.cancel()
        d.play()
    except Failed as e:
        d.check(False, str(e))
    except subprocess.SubprocessError as e:
        d.check(False, f"{e}")
    finally:
        if getattr(d, "proc", None) and d.proc.poll() is None:
            d.proc.kill()
        if getattr(d, "other_proc", None):
            d.other_proc.kill()
        if wm:
            wm.kill()
        xvfb.terminate()
        try:
            xvfb.wait(timeout=5)
        except subprocess.TimeoutExpired:
            xvfb.kill()


def main():
    if len(sys.argv) not in (3, 4) or (len(sys.argv) == 4 and sys.argv[3] != "--replay"):
        print(__doc__)
        return 2
    game, size = sys.argv[1], sys.argv[2]
    replay = len(sys.argv) == 4
    if not all(shutil.which(t) for t in ("Xvfb", "xdotool", "openbox", "xprop", "import",
                                          "convert")):
        print("Xvfb, xdotool, openbox, xprop or ImageMagick is missing")
        return 77
    work = tempfile.mkdtemp(prefix="vurble-window-")
    xvfb = start_display("%dx%d" % WIDE_DISPLAY if size == "wide" else "1920x1440")
    if not xvfb:
        print("Xvfb did not start")
        return 1
    os.environ.setdefault("SDL_AUDIODRIVER", "dummy")
    d = Driver(game, size, work, replay)
    play_on_display(d, xvfb)
    if d.errors:
        print("---- the game's log ----")
        print("\n".join(l for l in d.log().splitlines() if "INFO     " not in l)[-6000:])
        return 1
    shutil.rmtree(work, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
