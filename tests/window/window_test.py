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
WAIT = 60  # seconds of this machine's time to wait for anything the game should do
STAMP = re.compile(r"^\s*(\d+\.\d+) ", re.M)  # the game's clock on each of its log lines
KEYS = {"Escape": "back", "F11": "f11"}  # xdotool's names for keys the game logs otherwise

# The game's own script: it logs, again and again, where the objects the driver acts on are drawn
# ("where Name X Y", or nothing while one is not on screen), and dumps the scene four times a
# second. The driver acts on the newest position it has read after its last step, and waits for
# what it needs in the log (a position, a dump, the window handing an input to the game, the
# game's own clock), never for a time of this machine's, so the play does not depend on how fast
# this machine is. The game quits by itself long after the driver is done, even a slow one.
RUN_SECONDS = 600
NAMES = ["AgeDownDugme", "AgeConfirmDugme", "ContinueDugme", "AdCloseDugme", "SkipDugme",
         "ObjashnjenjeEkran", "DugmeMleko", "DugmeDressUp", "3Food", "6Flappy", "Restart", "Ptica"]


def game_script():
    lines = []
    t = 0.5
    while t < RUN_SECONDS:
        for n in NAMES:
            lines.append(f"{t:.2f} where @{n}")
        if t >= 2:
            lines.append(f"{t + 0.05:.2f} dump")
        t = round(t + 0.25, 2)
    lines.append(f"{RUN_SECONDS} quit")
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
        self.log_text, self.log_bytes = "", 0

    # ---- the log
    def log(self):
        """The game's log so far, whole lines only (a line still being written could read as a
        shorter number): later reads only add what the game wrote since."""
        try:
            with open(self.log_path, "rb") as f:
                f.seek(self.log_bytes)
                more = f.read()
        except FileNotFoundError:
            return self.log_text
        cut = more.rfind(b"\n") + 1
        self.log_bytes += cut
        self.log_text += more[:cut].decode("utf-8", errors="replace")
        return self.log_text

    def wait_for(self, pattern, timeout=WAIT, after=0, game_seconds=None):
        """Waits for a log line matching pattern, starting at character `after`; returns the match.
        With `game_seconds`, gives up as well once the game's own clock has run that long past
        its time at `after` (what the game did not do in that time it will not do)."""
        end = time.time() + timeout
        rx = re.compile(pattern, re.M)
        until = None if game_seconds is None else self.clock(after) + game_seconds
        while time.time() < end:
            m = rx.search(self.log(), after)
            if m:
                return m
            if self.proc.poll() is not None:
                break
            if until is not None and self.clock() > until:
                break
            time.sleep(0.05)
        raise Failed(f"never logged: {pattern}")

    def clock(self, at=None):
        """The game's clock (seconds, the stamp of its log lines) at the log's character `at`:
        the stamp of the last line before it (the log's end by default)."""
        text = self.log()
        at = len(text) if at is None else min(at, len(text))
        for m in reversed(list(STAMP.finditer(text, max(0, at - 20000), at))):
            return float(m.group(1))
        return 0.0

    def game_wait(self, seconds, after=None):
        """Waits until the game's own clock has run `seconds` past its time at `after` (now by
        default): a wait on the game, which a loaded machine slows down with it. Returns the
        log's end then."""
        after = self.mark() if after is None else after
        until = self.clock(after) + seconds
        end = time.time() + WAIT + 20 * seconds
        while time.time() < end:
            if self.clock() >= until:
                return self.mark()
            if self.proc.poll() is not None:
                break
            time.sleep(0.02)
        raise Failed(f"the game's clock did not reach {until:.2f}")

    def next_frame(self):
        """Waits until a frame that began after this moment has logged: whatever was asked of
        the game before has been drawn."""
        return self.game_wait(0.001)

    def showing(self):
        """Waits until the window shows the game as it is now: a frame begun after this moment
        has been drawn, and none is held for pictures still being made (the window keeps the
        frame before meanwhile, a scene just loaded for one)."""
        while True:
            at = self.next_frame()
            text = self.log()
            held = text.rfind("DEBUG window: frame held")
            if held < 0 or text.rfind("DEBUG window: frame shown") > held:
                return at
            self.wait_for(r"DEBUG window: frame shown", WAIT, held)

    def where(self, name, after=0, timeout=WAIT):
        m = self.wait_for(rf"^\s*[\d.]+ INFO where {re.escape(name)} ([\d.-]+) ([\d.-]+)$", timeout,
                          after)
        return float(m.group(1)), float(m.group(2)), m.end()

    def at_rest(self, name, timeout=WAIT, may_hide=False):
        """The position of `name` once two of its positions logged one after the other agree (a
        list, a figure that has stopped moving). With `may_hide`, None when it was off screen both
        times; without, off screen is waited out."""
        rx = re.compile(rf"^\s*[\d.]+ (?:INFO where {re.escape(name)} ([\d.-]+) ([\d.-]+)|"
                        rf"DEBUG where {re.escape(name)}: not on screen)$", re.M)
        at, last, end = self.mark(), "none yet", time.time() + timeout
        while time.time() < end:
            for m in rx.finditer(self.log(), at):
                p = None if m.group(1) is None else (float(m.group(1)), float(m.group(2)))
                at = m.end()
                if p is None and not may_hide:
                    last = "none yet"
                    continue
                if last != "none yet" and (p is None and last is None or (
                        p is not None and last is not None and abs(p[0] - last[0]) < 1 and
                        abs(p[1] - last[1]) < 1)):
                    return p
                last = p
            if self.proc.poll() is not None:
                break
            time.sleep(0.05)
        raise Failed(f"{name} never came to rest" + ("" if may_hide else " on screen"))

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

    def handed(self, what, at):
        """Waits until the game has taken the input `what` ("pointer up", "key down back", ...)
        sent after `at`: the window logs each press, release and key as it hands it to a frame.
        Returns the log's end after that line."""
        return self.wait_for(rf"^\s*[\d.]+ DEBUG window: {what}\b", WAIT, at).end()

    def click(self, gx, gy):
        """A quick click (about 50 ms), in one xdotool run; returns once the game has taken its
        release (the log's end then)."""
        x, y = self.to_window(gx, gy)
        at = self.mark()
        run("xdotool", "mousemove", "--window", self.wid, str(x), str(y), "sleep", "0.03",
            "mousedown", "1", "sleep", "0.05", "mouseup", "1")
        return self.handed("pointer up", at)

    def press(self, gx, gy):
        x, y = self.to_window(gx, gy)
        at = self.mark()
        run("xdotool", "mousemove", "--window", self.wid, str(x), str(y), "sleep", "0.03",
            "mousedown", "1")
        return self.handed("pointer down", at)

    def release(self):
        at = self.mark()
        run("xdotool", "mouseup", "1")
        return self.handed("pointer up", at)

    def drag(self, from_y, to_y):
        """A drag down the middle of the screen: the finger rests at its end (the game has seen it
        still for a while) before it lifts, so the list does not fly on."""
        self.press(self.gw / 2, from_y)
        step = 40 if to_y > from_y else -40
        for gy in range(from_y, to_y, step):
            time.sleep(0.02)  # a finger's pace
            self.move(self.gw / 2, gy)
        self.move(self.gw / 2, to_y)
        self.game_wait(0.4)
        self.release()

    def hold_as_advert_closes(self, after):
        """The house advert is up (logged after `after`): the mouse goes down on its close button
        and stays down until the advert has closed by itself, then comes up. That press was meant
        for the advert: returns the log's end once the release has had time to act."""
        x, y, _ = self.where("AdCloseDugme", after)
        self.press(x, y)
        try:
            m = self.wait_for(r"INFO house advert closed", WAIT, after)
        finally:
            self.game_wait(0.1)
            at = self.release()
        return self.game_wait(0.3, at)

    def screenshot(self, what):
        """A picture of the window, in the work folder (or $VURBLE_WINDOW_SHOTS), once a frame
        begun after the last input has been drawn and shows."""
        self.showing()
        path = os.path.join(os.environ.get("VURBLE_WINDOW_SHOTS", self.work),
                            f"window_{self.size}_{what}.png")
        run("import", "-window", self.wid, path, check=False)
        return path

    def key(self, name, down=True, up=True):
        """Presses (and releases) a key in the game's window; returns once the game has taken it."""
        run("xdotool", "windowactivate", "--sync", self.wid, check=False)
        at = self.mark()
        game = KEYS.get(name, name.lower())
        if down:
            run("xdotool", "keydown", name)
            at = self.handed(f"key down {game}", at)
        if up:
            run("xdotool", "keyup", name)
            at = self.handed(f"key up {game}", at)
        return at

    def dump_after(self, at, scene):
        """The first dump of the scene after `at`, once it is whole: its lines up to its end."""
        m = self.wait_for(rf"^\s*[\d.]+ INFO dump scene {scene}$", WAIT, at)
        end = self.wait_for(r"^\s*[\d.]+ DEBUG dump end$", WAIT, m.end())
        return self.log()[m.end():end.start()], m.end()

    def dump_until(self, scene, ok, game_seconds=3.0, after=None):
        """Reads the scene's dumps from `after` (now) until one satisfies `ok` or the game's clock
        has run `game_seconds` on; returns the last one read."""
        at = self.mark() if after is None else after
        until = self.clock(at) + game_seconds
        while True:
            text, at = self.dump_after(at, scene)
            if ok(text) or self.clock(at) > until:
                return text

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
        self.wait_for(r'scene 0 "Pocetna" loaded')  # the game runs its frames
        if self.size == "full":
            self.key("F11")
            end = time.time() + WAIT
            while self.geometry()[0] <= 1000 and time.time() < end:
                time.sleep(0.05)
        elif self.wide:
            # The window as the game opened it: inside the display and centred on it.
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
        # Frames begun after the window took its size have seen it.
        self.game_wait(0.1)
        print(f"window {self.geometry()[0]}x{self.geometry()[1]}", flush=True)

    def pet(self, dump):
        """The pet's animator state and last trigger in a dump of the room."""
        m = re.search(r"^\s*[\d.]+ INFO\s+Macka \[KontrolaMacke\] animator: (\S+) trigger: (\S*)",
                      dump, re.M)
        return (m.group(1), m.group(2)) if m else ("(no pet)", "(no pet)")

    def play(self):
        # The age wheel: three steps down, a player's pace apart, then confirm.
        x, y, _ = self.where("AgeDownDugme")
        for _ in range(3):
            self.game_wait(0.3, self.click(x, y))
        at = self.mark()
        x, y, at = self.where("AgeConfirmDugme", at)
        self.click(x, y)
        m = self.wait_for(r"GDPR_TAG UserAgeChoosen---> (\d+)", WAIT, at)
        self.check(int(m.group(1)) >= 3, f"the age wheel took three clicks (age {m.group(1)})")

        # Continue on the title (bottom of the screen: far from the window's corner), once the
        # interstitial has had the time to load.
        x, y, _ = self.where("ContinueDugme", m.end())
        self.game_wait(1.5, self.wait_for(r"AdsManager, LoadAd : Interstitial", WAIT, m.end()).end())
        at = self.mark()
        self.click(x, y)
        m = self.wait_for(r'scene 1 "Tutorijal" loaded', WAIT, at)
        self.check(True, "continue opened the tutorial")
        # The first launch's house advert, if it came with the tutorial: a press held on its
        # close button as it closes by itself must not reach the tutorial's Skip under it. Then
        # skip the tutorial.
        if re.search(r"INFO house advert up", self.log()[at:m.end()]):
            self.hold_as_advert_closes(at)
            self.check(not re.search(r'scene 2 "Soba" loaded', self.log()[m.end():]),
                       "the press held through the advert's closing did not skip the tutorial")
            # taps just after an advert are still the advert's
            self.game_wait(0.6, self.wait_for(r"INFO house advert closed", WAIT, at).end())
        for attempt in range(3):
            x, y, at = self.where("SkipDugme", self.mark())
            self.click(x, y)
            try:
                m = self.wait_for(r'scene 2 "Soba" loaded', WAIT, at, game_seconds=2)
                break
            except Failed:
                if attempt == 2:
                    raise
        self.check(True, "skip opened the room")
        # The first session's explanation: any release closes it.
        x, y, at = self.where("ObjashnjenjeEkran", m.end())
        gone = lambda d: not re.search(r"^\s*[\d.]+ INFO\s+ObjashnjenjeEkran\b", d, re.M)
        if self.wide:
            self.check_wide_veil(at)
        else:
            d = self.dump_until(2, gone, after=self.click(x, y))
            self.check(gone(d), "the release closed the explanation")
        # Space shakes the device: the pet drinks its milk, and after the reaction is idle again.
        idle = "Idle"
        self.where("DugmeMleko", self.mark())
        at = self.key("space")
        d = self.dump_until(2, lambda d: self.pet(d)[1] == "Mleko", after=at)
        self.check(self.pet(d)[1] == "Mleko", f"space shook the device (pet's trigger {self.pet(d)[1]})")
        d = self.dump_until(2, lambda d: self.pet(d)[0] == idle, game_seconds=10)
        self.check(self.pet(d)[0] == idle, f"the reaction ended (the pet's state {self.pet(d)[0]})")

        # The games list: drag it up and back down, then tap Flappy where it is drawn.
        for attempt in range(3):
            x, y, at = self.where("DugmeDressUp", self.mark())
            self.click(x, y)
            try:
                self.wait_for(r"^\s*[\d.]+ INFO where 3Food ", WAIT, at, game_seconds=2)
                break
            except Failed:
                if attempt == 2:
                    raise
        _, y0 = self.at_rest("3Food")
        self.drag(round(self.gh * 0.86), round(self.gh * 0.625))
        _, y1 = self.at_rest("3Food")
        self.check(y1 < y0 - 100, f"the drag scrolled the list up (a card from y {y0:.0f} to {y1:.0f})")
        self.drag(round(self.gh * 0.39), round(self.gh * 0.94))
        # A card opens on a tap shorter than 0.15 s of the game's clock: on a loaded machine a
        # frame can outlast that, so a player (and this driver) taps again.
        for attempt in range(6):
            x, y = self.at_rest("6Flappy")
            at = self.mark()
            self.click(x, y)
            try:
                m = self.wait_for(r'scene 3 "Flappy" loaded', WAIT, at, game_seconds=2)
                break
            except Failed:
                if attempt == 5:
                    raise
        self.check(True, "a click on a card after the drags opened Flappy")
        if not self.wide:
            self.restart_through_an_advert(m.end())
        # Escape is the back key: Flappy's pause screen opens.
        self.where("Ptica", self.mark())
        at = self.key("Escape")
        dump = self.dump_until(3, lambda d: re.search(r"^\s*[\d.]+ INFO\s+PauzaMeni\b", d, re.M),
                               after=at)
        self.check(re.search(r"^\s*[\d.]+ INFO\s+PauzaMeni\b", dump, re.M) is not None,
                   "escape opened the pause screen")
        # Closing the window ends the game cleanly (SDL turns the signal into a quit).
        self.proc.terminate()
        self.proc.wait(timeout=WAIT)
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
        at = self.click(x, y)
        gone = lambda d: not re.search(r"^\s*[\d.]+ INFO\s+ObjashnjenjeEkran\b", d, re.M)
        dump = self.dump_until(2, gone, after=at)
        self.check(gone(dump), "the tap closed the explanation")
        dump, _ = self.dump_after(self.game_wait(0.5), 2)
        self.check(self.pet(dump)[1] not in ("Mleko", "(no pet)"),
                   "the tap on the milk button beside the picture went no further than the veil")
        self.game_wait(2.0)  # the veil has faded: the pet is idle, nothing over the room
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
        self.where("Ptica", at)
        self.click(self.gw / 2, self.gh / 2)  # the run starts; the flyer falls
        for attempt in range(3):
            x, y = self.at_rest("Restart")
            at = self.mark()
            self.click(x, y)
            try:
                m = self.wait_for(r"INFO house advert up", WAIT, at, game_seconds=2)
                break
            except Failed:
                if attempt == 2:
                    raise
        at = self.hold_as_advert_closes(m.end())
        dump, _ = self.dump_after(self.game_wait(0.3, at), 3)
        self.check(re.search(r"^\s*[\d.]+ INFO\s+PauzaMeni\b", dump, re.M) is None,
                   "the press held through the advert's closing did not pause the game")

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
    end = time.time() + WAIT
    while time.time() < end:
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
        guard = threading.Timer(3 * WAIT, lambda: getattr(d, "wid", None) or xvfb.kill())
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
