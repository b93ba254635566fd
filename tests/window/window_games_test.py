#!/usr/bin/env python3
"""Plays each mini-game in a real window under Xvfb with real X input, as a player would.

    window_games_test.py GAME GAME_NAME [SIZE]    GAME_NAME: flappy, fooddrop, mastermind,
                                                  jump, tictactoe, watchout or spikes;
                                                  SIZE 489x870

A short headless run first takes a fresh store through the age gate, the title and the
tutorial, so the window run starts as a returning player's would: the title, the room, the
games list. There the driver drags the list until the game's card shows, clicks it, plays a few
inputs that matter for that game, checks through the log, the dumps and the store that each did
what it should, pauses with the on-screen pause button and with Escape and resumes with a click
(Jump and Mastermind also when the window is minimised or loses the focus), and takes
screenshots of the window (kept in the work folder printed at the end when a check fails, or in
$VURBLE_WINDOW_SHOTS). Jump and Flappy also end a run and restart it under the mini-games
interstitial, which holds the new run until it is closed; Flappy resumes after its countdown.
Exit 0 on success, 1 on a failed check, 77 when Xvfb, xdotool, openbox, xprop, xmessage or
ImageMagick is missing.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import window_test as wt  # noqa: E402
from window_test import Driver, Failed, GAME_W, WAIT, run  # noqa: E402

# card in the games list, scene index and name, and the objects the driver acts on
GAMES = {
    "flappy": ("6Flappy", 3, "Flappy", ["Ptica", "Resume", "PauzaDugme", "Restart"]),
    "fooddrop": ("3Food", 4, "FoodDrop", ["Kubin", "Resume", "PauzaDugme"]),
    "mastermind": ("5Mastermind", 5, "Mastermind",
                   ["PlayDugme", "TutorialNextDugme", "BojaDugme0", "BojaDugme3", "DugmeOK",
                    "Postavljena0", "Resume", "DugmePauza"]),
    "jump": ("2Jump", 6, "Jump", ["kobeGlavni", "Resume", "PauzaDugme", "Restart"]),
    "tictactoe": ("0iksOks", 7, "TicTacToe",
                  [f"Polje{i}" for i in range(9)]),
    "watchout": ("4WatchOut", 8, "WatchOut", ["Resume", "Kontrola", "PauzaDugme"]),
    "spikes": ("1Spikes", 9, "Spikes", ["Riba", "Resume", "PauzaDugme", "Restart"]),
}
# What the store keeps of the visit (Jump, Flappy and Spikes play a second run after a restart).
STORE = {"flappy": ("brojFlappy", "2"), "fooddrop": ("brojFood", "1"),
         "mastermind": ("MasterPrvi", ".+"), "jump": ("brojJump", "2"),
         "tictactoe": ("brojTicTac", "1"), "watchout": ("tutWatch", ".+"),
         "spikes": ("brojSpikes", "2")}
# The lines the game logs while a full-screen advert holds a mini-game, and when it lets it go.
HELD = r"PauzaZaReklamu, an advert covers the game: it waits"
FREED = r"PauzaZaReklamu, the advert closed: the game goes on"
LIST = ["ContinueDugme", "AdCloseDugme", "DugmeDressUp"]
CARDS = ["6Flappy", "3Food", "5Mastermind", "2Jump", "0iksOks", "4WatchOut", "1Spikes"]
RUN_SECONDS = 600  # the game quits by itself long after the driver is done, even a slow one


# Objects followed closely: where each is drawn twenty times a second.
FAST = ["Ptica", "Riba"]


def games_script(names):
    """`where` of every name five times a second (the fast ones twenty), a dump four times a
    second."""
    lines = []
    for i in range(8, RUN_SECONDS * 20):  # twentieths of a second
        t = i / 20
        if i % 4 == 0:
            lines += [f"{t:.2f} where @{n}" for n in names]
        else:
            lines += [f"{t:.2f} where @{n}" for n in names if n in FAST]
        if i % 5 == 1:
            lines.append(f"{t:.2f} dump")
    lines.append(f"{RUN_SECONDS} quit")
    return "\n".join(lines) + "\n"


# The first launch, headless (age three steps down, confirm, the title, skip the tutorial, close
# the room's explanation): the window run then starts where a returning player's does.
FIRST_LAUNCH = """0.5 tap @AgeDownDugme
0.8 tap @AgeDownDugme
1.1 tap @AgeDownDugme
1.5 tap @AgeConfirmDugme
4.0 tap @ContinueDugme
5.5 tap @AdCloseDugme
6.5 tap @SkipDugme
8.0 tap @ObjashnjenjeEkran
9.0 quit
"""


class GamesDriver(Driver):
    def __init__(self, game, size, work, name):
        super().__init__(game, size, work)
        self.name = name
        self.card, self.scene, self.scene_name, names = GAMES[name]
        self.names = LIST + CARDS + names
        self.shots = []

    # ---- reading
    def where_now(self, name, after, timeout=WAIT):
        """The first position of `name` logged after `after`, or None when it is not on screen."""
        m = self.wait_for(rf"^\s*[\d.]+ (?:INFO where {re.escape(name)} ([\d.-]+) ([\d.-]+)|"
                          rf"DEBUG where {re.escape(name)}: not on screen)$", timeout, after)
        if m.group(1) is None:
            return None
        return float(m.group(1)), float(m.group(2))

    def fresh(self, name, timeout=WAIT):
        """The position of `name` drawn after this moment (waits while it is off screen)."""
        x, y, _ = self.where(name, self.mark(), timeout)
        return x, y

    def parse(self, text):
        out = []
        for line in text.splitlines():
            m = re.match(r"^\s*[\d.]+ INFO (\s*)(\S+)(.*)$", line)
            if m:
                out.append((len(m.group(1)) // 2, m.group(2), m.group(3)))
        return out

    def dump(self, after=None):
        """The scene's next dump (after `after`, or now) as a list of (depth, name, rest) lines."""
        text, _ = self.dump_after(self.mark() if after is None else after, self.scene)
        return self.parse(text)

    def until(self, ok, game_seconds=3.0, after=None):
        """Reads the dumps from `after` (now) until one satisfies `ok` (given the parsed dump) or
        the game's clock has run `game_seconds` on; returns the last one read."""
        return self.parse(self.dump_until(self.scene, lambda t: ok(self.parse(t)), game_seconds,
                                          after))

    def children(self, dump, parent):
        """The names of the active children of `parent` in a dump."""
        out, depth = [], None
        for dep, n, _ in dump:
            if depth is not None:
                if dep <= depth:
                    break
                if dep == depth + 1:
                    out.append(n)
            elif n == parent:
                depth = dep
        return out

    def shown(self, dump, name):
        return any(n == name for _, n, _ in dump)

    def rest(self, dump, name):
        """What a dump says of `name` after its name (its behaviours, body, sprite...)."""
        return next((r for _, n, r in dump if n == name), "")

    def screenshot(self, what):
        self.showing()
        path = os.path.join(os.environ.get("VURBLE_WINDOW_SHOTS", self.work),
                            f"{self.name}_{self.size}_{len(self.shots)}_{what}.png")
        run("import", "-window", self.wid, path, check=False)
        # A picture of the game, not a blank or one-colour window.
        spread = run("convert", path, "-format", "%[fx:standard_deviation]", "info:",
                     check=False) if os.path.exists(path) else ""
        ok = re.fullmatch(r"[\d.e-]+", spread) is not None and float(spread) > 0.03
        self.check(ok, f"screenshot {os.path.basename(path)} (colour spread {spread or 'none'})")
        self.shots.append(path)

    # ---- input
    def click_until(self, name, pattern, tries=3, wait=2.0):
        """Clicks `name` where it is drawn now until the log shows `pattern`, clicking again only
        once the game's clock has run `wait` seconds past a click without it: on a loaded machine
        a frame can outlast a short tap, and a player taps again."""
        for attempt in range(tries):
            x, y = self.fresh(name)
            at = self.mark()
            self.click(x, y)
            try:
                return self.wait_for(pattern, WAIT, at, game_seconds=wait)
            except Failed:
                if attempt == tries - 1:
                    raise

    def click_until_dump(self, name, ok, tries=3, wait=1.5):
        """Clicks `name` until a dump satisfies `ok`; returns that dump. After each click the
        dumps are read until the game's clock has run `wait` seconds on before the next one: a
        click that shows later than that was lost (a frame longer than a tap), and a second click
        sooner would be a tap of its own."""
        for attempt in range(tries):
            x, y = self.fresh(name)
            d = self.until(ok, wait, after=self.click(x, y))
            if ok(d) or attempt == tries - 1:
                return d
        return d

    def key_until(self, name, ok, tries=2, wait=1.5):
        """Presses a key until a dump satisfies `ok` (the game's clock running `wait` seconds
        after each press); returns the last dump."""
        for attempt in range(tries):
            d = self.until(ok, wait, after=self.key(name))
            if ok(d):
                return d
        return d

    # ---- from the title to the game
    def open_game(self):
        at = self.mark()
        m = self.click_until("ContinueDugme", r'scene 2 "Soba" loaded')
        # Continue may have brought a house advert over the room: closed with a click.
        self.game_wait(0.5, m.end())
        if "house advert up" in self.log()[at:]:
            self.click_until("AdCloseDugme", r"INFO house advert closed")
            # taps just after an advert are still the advert's
            self.game_wait(0.6, self.wait_for(r"INFO house advert closed", WAIT, at).end())
        self.click_until("DugmeDressUp", r"^\s*[\d.]+ INFO where 6Flappy ")
        self.at_rest("6Flappy")  # the list has slid in
        # Drag the list up until the card is well inside the screen, then click it.
        for attempt in range(8):
            pos = self.at_rest(self.card, may_hide=True)
            if pos is None or pos[1] > 1050:
                self.drag(1000, 700)
                continue
            at = self.mark()
            self.click(*pos)
            try:
                self.wait_for(rf'scene {self.scene} "{self.scene_name}" loaded', WAIT, at,
                              game_seconds=2)
                break
            except Failed:
                if attempt == 7:
                    raise
        else:
            raise Failed(f"the card {self.card} never came into reach")
        self.check(True, f"a click on the card {self.card} opened {self.scene_name}")
        self.game_wait(0.8)  # the game's own start (a countdown, a hint) has begun

    # ---- Escape pauses, Resume goes on
    def pause_resume(self):
        d = self.key_until("Escape", lambda d: self.shown(d, "PauzaMeni"))
        self.check(self.shown(d, "PauzaMeni"), "escape opened the pause screen")
        self.screenshot("pause")
        d = self.click_until_dump("Resume", lambda d: not self.shown(d, "PauzaMeni"))
        self.check(not self.shown(d, "PauzaMeni"), "a click on Resume closed the pause screen")

    def pause_button(self, button="PauzaDugme"):
        """The on-screen pause button pauses (the pause screen shows); a click on Resume closes
        the pause screen again."""
        d = self.click_until_dump(button, lambda d: self.shown(d, "PauzaMeni"))
        self.check(self.shown(d, "PauzaMeni"), f"a click on the pause button {button} opened "
                   "the pause screen")
        self.screenshot("pause_button")
        d = self.click_until_dump("Resume", lambda d: not self.shown(d, "PauzaMeni"))
        self.check(not self.shown(d, "PauzaMeni"), "a click on Resume closed the pause screen")
        return d

    def positions(self, name, seconds):
        """The positions `name` was drawn at over the next `seconds` of the game's clock (at least
        one)."""
        at = self.mark()
        end = self.game_wait(seconds, at)
        out = [(float(m.group(1)), float(m.group(2))) for m in re.finditer(
            rf"^\s*[\d.]+ INFO where {re.escape(name)} ([\d.-]+) ([\d.-]+)$", self.log()[at:end],
            re.M)]
        return out or [self.fresh(name)]

    def restart_under_advert(self, mover):
        """Restart on the end screen asks for the mini-games interstitial, and the new run loads
        under it: the game logs that it waits, `mover` is drawn at one place while the advert is
        up, and once the advert's close button is clicked the game logs that it goes on."""
        self.at_rest("Restart")  # the end screen has come in
        at = self.mark()
        self.click_until("Restart", rf'scene {self.scene} "{self.scene_name}" loaded')
        self.wait_for(r"house advert up", WAIT, at)
        self.wait_for(HELD, WAIT, at)
        self.check(True, "Restart reloaded the game under the interstitial, which holds it")
        self.game_wait(0.5)
        self.screenshot("restart_advert")
        held = self.positions(mover, 1.5)
        d = self.dump()
        self.check(self.shown(d, "HouseAdvert"), "the advert is still up")
        self.check(max(p[1] for p in held) - min(p[1] for p in held) < 2 and
                   max(p[0] for p in held) - min(p[0] for p in held) < 2,
                   f"{mover} stood still under the advert ({len(held)} positions, "
                   f"y {min(p[1] for p in held):.0f}..{max(p[1] for p in held):.0f})")
        at = self.mark()
        self.click_until("AdCloseDugme", FREED)
        self.check(True, "a click on the advert's close button let the game go on")
        # taps just after an advert are still the advert's
        self.game_wait(0.6, self.wait_for(FREED, WAIT, at).end())

    def away_pause(self, how):
        """The window is minimised, or another window takes the focus: a live run pauses (the
        app went to the background), stays paused when the window comes back, and a click on
        Resume goes on."""
        at = self.mark()
        if how == "minimize":
            run("xdotool", "windowminimize", "--sync", self.wid, check=False)
        else:
            if not getattr(self, "other", None):
                self.other_proc = subprocess.Popen(["xmessage", "-geometry", "+0+0", "other"],
                                                   stdout=subprocess.DEVNULL,
                                                   stderr=subprocess.DEVNULL)
                self.other = run("xdotool", "search", "--sync", "--name", "^xmessage$").split()[0]
            run("xdotool", "windowactivate", "--sync", self.other, check=False)
        d = self.until(lambda d: self.shown(d, "PauzaMeni"), after=at)
        self.check(self.shown(d, "PauzaMeni"), f"the run paused when the window lost the focus "
                   f"({how})")
        run("xdotool", "windowactivate", "--sync", self.wid, check=False)
        d = self.dump(self.game_wait(0.3))
        self.check(self.shown(d, "PauzaMeni"), "the run stayed paused when the window came back")
        d = self.click_until_dump("Resume", lambda d: not self.shown(d, "PauzaMeni"))
        self.check(not self.shown(d, "PauzaMeni"), "a click on Resume closed the pause screen")

    def finish(self):
        self.proc.terminate()
        self.proc.wait(timeout=WAIT)
        self.check(self.proc.returncode == 0, f"the game quit cleanly (exit {self.proc.returncode})")
        return run(self.game, "--data-dir", os.path.join(self.work, "data"), "--print-store")

    # ---- the games
    def play(self):
        self.open_game()
        getattr(self, "play_" + self.name)()
        store = self.finish()
        # What the store keeps of the visit: the play counter, or that the first visit's
        # explanation has been seen.
        key, value = STORE[self.name]
        m = re.search(rf"^{key}\t\w+\t(.*)$", store, re.M)
        self.check(m is not None and re.fullmatch(value, m.group(1)) is not None,
                   f"the store holds {key} ({m.group(1) if m else 'missing'})")

    def play_fooddrop(self):
        # Any tap starts the countdown; then the game runs.
        for attempt in range(2):
            at = self.click(GAME_W / 2, 640)
            try:
                self.wait_for(r"^\s*[\d.]+ INFO\s+KontrolaGame\b", WAIT, at, game_seconds=8)
                break
            except Failed:
                if attempt == 1:
                    raise
        self.check(True, "a tap on the instruction started the game after the countdown")
        # Drag the pet from one side to the other, holding the finger low on the screen.
        x0, _ = self.at_rest("Kubin")
        self.press(x0, 1120)
        for gx in range(int(x0), 120, -30):
            self.move(gx, 1120)
            time.sleep(0.02)  # a finger's pace
        self.move(120, 1120)
        x1, _ = self.at_rest("Kubin")
        self.screenshot("drag")
        for gx in range(120, 600, 30):
            self.move(gx, 1120)
            time.sleep(0.02)
        self.move(600, 1120)
        x2, _ = self.at_rest("Kubin")
        self.check(x1 < x0 - 100 and x2 > x1 + 250,
                   f"the drag moved the pet left and right (x {x0:.0f} -> {x1:.0f} -> {x2:.0f})")
        # A wide window shows bars beside the picture: the finger going on into a bar holds the
        # pet at the picture's edge, in sight.
        if self.to_window(0, 0)[0] > 100:
            for gx in range(600, 1000, 30):
                self.move(gx, 1120)
                time.sleep(0.02)
            x3 = (self.at_rest("Kubin", may_hide=True) or (None,))[0]
            self.check(x3 is not None and GAME_W - 5 <= x3 <= GAME_W + 5,
                       f"dragged into the bar beside the picture the pet stays at its edge "
                       f"(x {x3 if x3 is None else round(x3)})")
            self.screenshot("edge")
        self.release()
        fruit = lambda d: self.children(d, "OkVocke2") + self.children(d, "PokvareneVockeHolder2")
        d = self.until(lambda d: len(fruit(d)) > 0, 5)
        self.check(len(fruit(d)) > 0, f"fruit falls ({len(fruit(d))} in the air)")
        self.pause_button()
        self.pause_resume()

    def play_mastermind(self):
        # The menu's Play, and on the first visit the three pages of the tutorial (Next), lead
        # to the board: a click on the button the page shows, and the next once the page changed.
        page = lambda d: tuple(n for n in ("PlayDugme", "Tutorijal", "TutorialNextDugme", "Master")
                               if self.shown(d, n))
        d = self.dump()
        for _ in range(10):
            if self.shown(d, "Master") and not self.shown(d, "Tutorijal"):
                break
            now = page(d)
            if self.shown(d, "TutorialNextDugme"):
                d = self.click_until_dump("TutorialNextDugme", lambda d: page(d) != now, tries=1)
            elif self.shown(d, "PlayDugme"):
                d = self.click_until_dump("PlayDugme", lambda d: page(d) != now, tries=1)
            else:
                d = self.dump()
        self.check(self.shown(d, "Master"), "Play (and the tutorial's pages) opened the board")
        if self.shown(d, "Objashnjenje"):
            at = self.click(GAME_W / 2, 300)
            self.until(lambda d: not self.shown(d, "Objashnjenje"), after=at)
        d = self.click_until_dump("BojaDugme3", lambda d: self.shown(d, "Postavljena0"))
        self.check(self.shown(d, "Postavljena0"), "a click on a colour placed a ball")
        self.screenshot("ball")
        d = self.click_until_dump("Postavljena0", lambda d: not self.shown(d, "Postavljena0"))
        self.check(not self.shown(d, "Postavljena0"), "a click on the placed ball took it back")
        for k, c in enumerate((0, 3, 0, 3)):
            d = self.click_until_dump(f"BojaDugme{c}", lambda d: self.shown(d, f"Postavljena{k}"))
        self.check(self.shown(d, "DugmeOK") and self.shown(d, "Postavljena3"),
                   "four balls placed, OK shows")
        d = self.click_until_dump("DugmeOK", lambda d: self.shown(d, "Linija1_0"))
        self.check(self.shown(d, "Linija1_0") and not self.shown(d, "Postavljena0"),
                   "OK confirmed the first line")
        self.screenshot("line")
        self.pause_button("DugmePauza")
        self.pause_resume()
        self.away_pause("another window")

    def until_shown(self, name, seconds):
        """Reads the dumps until one shows `name` (or the game's clock has run `seconds` on);
        returns that dump."""
        return self.until(lambda d: self.shown(d, name), seconds)

    def play_jump(self):
        # The first run ever: its hint waits for a tap, and the run with it.
        d = self.dump()
        self.check(self.shown(d, "UputstvoNagib"), "the first run shows its hint")
        still = self.positions("kobeGlavni", 1.0)
        self.check(max(p[1] for p in still) - min(p[1] for p in still) < 2,
                   f"the run waits for the hint: the jumper hangs still ({len(still)} positions)")
        self.screenshot("hint")
        d = self.pause_button()
        self.check(self.shown(d, "UputstvoNagib"), "Resume came back to the waiting hint")
        # A tap takes the hint away, and Left held from the run's first frame (held down before
        # the tap, while the run waits) takes the jumper off the hint's platforms: it falls out
        # of the view and the run ends.
        self.key("Left", up=False)
        try:
            self.click(GAME_W / 2, 1000)
            d = self.until_shown("KrajIgrice", 25)
        finally:
            self.key("Left", down=False)
        self.check(self.shown(d, "KrajIgrice") and not self.shown(d, "UputstvoNagib"),
                   "the tap took the hint away, the run went on, and Left held made the jumper "
                   "fall out of the view: the end screen")
        self.screenshot("end")
        # Restart under the mini-games interstitial: the new run waits for the advert.
        self.restart_under_advert("kobeGlavni")
        going = self.positions("kobeGlavni", 1.0)
        self.check(max(p[1] for p in going) - min(p[1] for p in going) > 10,
                   "after the advert the run started: the jumper bounces on the platform under it")
        self.pause_button()
        self.pause_resume()
        # A short hold to each side in turn (0.3 s of the game's clock each), so that the jumper
        # comes back over the platform it bounces on before it falls past it; the positions it
        # was drawn at meanwhile are read from the log afterwards.
        x0, _ = self.fresh("kobeGlavni")
        at = self.mark()
        self.game_wait(0.3, self.key("Right", up=False))
        self.key("Right", down=False)
        self.game_wait(0.3, self.key("Left", up=False))
        self.where("kobeGlavni", self.key("Left", down=False))
        xs = [float(m.group(1)) for m in re.finditer(
            r"^\s*[\d.]+ INFO where kobeGlavni ([\d.-]+) ([\d.-]+)$", self.log()[at:], re.M)]
        top = max(xs, default=x0)
        after = xs[xs.index(top):] if xs else []
        # The jumper wraps at the screen's edges: a move across one counts too.
        self.check(top > x0 + 20 or (xs and min(xs) < x0 - GAME_W / 2),
                   f"the jumper moved right while Right was held (x {x0:.0f} -> {top:.0f})")
        self.check(min(after, default=top) < top - 20,
                   f"the jumper moved left while Left was held (x {top:.0f} -> "
                   f"{min(after, default=top):.0f})")
        x1, _ = self.fresh("kobeGlavni")
        self.game_wait(0.2)
        x2, _ = self.fresh("kobeGlavni")
        self.check(abs(x2 - x1) < 30, f"the jumper kept its x after the arrows' release "
                   f"(x {x1:.0f} -> {x2:.0f})")
        self.screenshot("arrows")
        self.away_pause("minimize")

    def kick_when_low(self, low=450):
        """Waits until the flyer has come down to `low` (pixels from the top), then kicks it up,
        as a player keeps it flying, whatever this machine's pace."""
        until = self.clock() + 3
        while self.clock() < until:
            pos = self.where_now("Ptica", self.mark())
            if pos is None or pos[1] >= low:
                break
        self.click(GAME_W / 2, 900)

    def play_flappy(self):
        # Ready: the flyer hangs still; the pause button pauses and does not start the run.
        d = self.pause_button()
        self.check("body: kinematic" in self.rest(d, "Ptica"),
                   "the pause button did not start the run")
        # A click starts the run, a few more keep the flyer up; Escape pauses it, and after
        # Resume the flight goes on once the countdown is over.
        self.click(GAME_W / 2, 900)
        for i in range(3):
            self.kick_when_low()
        # The pause button stays where it is: read now, so that it is clicked at once later.
        button = self.fresh("PauzaDugme")
        at = self.mark()
        self.pause_resume()
        self.wait_for(r"Flappy, the countdown is over: the game goes on", WAIT, at)
        # A kick at once (the flyer falls from the moment the countdown ends, and on a loaded
        # machine the next position comes late), and the pause button pauses the flight.
        self.click(GAME_W / 2, 900)
        d = self.until(lambda d: self.shown(d, "PauzaMeni"), 1.5, after=self.click(*button))
        if not self.shown(d, "PauzaMeni"):
            d = self.click_until_dump("PauzaDugme", lambda d: self.shown(d, "PauzaMeni"))
        self.check(self.shown(d, "PauzaMeni"), "the pause button paused the flight")
        self.screenshot("pause_button")
        # Resume: a short countdown over the still game, then the flight goes on.
        at = self.mark()
        self.click_until("Resume", r"Flappy, the game goes on after a countdown")
        self.screenshot("countdown")
        still = self.positions("Ptica", 0.8)
        d = self.dump()
        self.check(self.shown(d, "OdbrojavanjeNastavka") or "countdown is over" in self.log()[at:],
                   "Resume showed the countdown")
        after = self.wait_for(r"Flappy, the countdown is over: the game goes on", WAIT, at).end()
        self.check(max(p[1] for p in still) - min(p[1] for p in still) < 2,
                   f"the flyer hung still during the countdown ({len(still)} positions)")
        # The flyer falls: drawn lower, or already out of sight below.
        moved, until = False, self.clock(after) + 3
        while not moved and self.clock() <= until:
            pos = self.where_now("Ptica", after)
            moved = pos is None or abs(pos[1] - still[-1][1]) > 5
            after = self.mark()
        self.check(moved, "after the countdown the flight went on (the flyer falls)")
        # With no more taps the flyer falls and the run ends.
        d = self.until_shown("KrajIgrice", 12)
        self.check(self.shown(d, "KrajIgrice"), "without taps the flyer fell: the end screen")
        self.restart_under_advert("Ptica")
        d = self.click_until_dump("Ptica", lambda d: "body: dynamic" in self.rest(d, "Ptica"))
        self.check("body: dynamic" in self.rest(d, "Ptica"),
                   "after the advert a click started the new run")
        self.screenshot("second_run")

    def play_tictactoe(self):
        d = self.click_until_dump("Polje4", lambda d: self.shown(d, "X4"))
        self.check(self.shown(d, "X4"), "a click on the middle cell put an X there")
        # The bot thinks, then answers with one O (and no more while it is the player's turn).
        marks = lambda d: [n for _, n, _ in d if re.fullmatch(r"O\d", n)]
        self.until(lambda d: marks(d), 5)
        o = marks(self.dump(self.game_wait(0.5)))
        self.check(len(o) == 1, f"the bot answered with one O ({', '.join(o) or 'none'})")
        self.screenshot("marks")
        free = [i for i in range(9) if i != 4 and f"O{i}" not in o]
        d = self.click_until_dump(f"Polje{free[0]}", lambda d: self.shown(d, f"X{free[0]}"))
        self.check(self.shown(d, f"X{free[0]}"), f"a click on cell {free[0]} put a second X there")
        # The board has no pause screen: Escape leaves to the room.
        for attempt in range(2):
            at = self.key("Escape")
            try:
                self.wait_for(r'scene 2 "Soba" loaded', WAIT, at, game_seconds=2)
                break
            except Failed:
                if attempt == 1:
                    raise
        self.check(True, "escape left the board for the room")

    def play_watchout(self):
        # The explanation's four pages go on at each click: one click a page, and the next
        # click only once a dump shows the page it led to.
        pages = ["PanelSredina", "PanelDesno", "PanelLevo", "PanelTap"]
        page = lambda d: next((p for p in pages if self.shown(d, p)), None)
        d = self.dump()
        for _ in range(8):
            now = page(d)
            if now in (None, "PanelTap"):
                break
            d = self.until(lambda d: page(d) != now, after=self.click(GAME_W / 2, 700))
        self.check(self.shown(d, "PanelTap"), "clicks led through the explanation to its last page")
        # On the tap prompt the pause button and Escape pause, and neither starts the run.
        d = self.pause_button()
        self.check(self.shown(d, "PanelTap") and not self.shown(d, "Kontrola"),
                   "the pause button on the tap prompt started no run")
        d = self.key_until("Escape", lambda d: self.shown(d, "PauzaMeni"))
        self.check(self.shown(d, "PauzaMeni") and not self.shown(d, "Kontrola"),
                   "escape on the tap prompt paused and started no run")
        d = self.click_until_dump("Resume", lambda d: not self.shown(d, "PauzaMeni"))
        self.check(self.shown(d, "PanelTap"), "Resume came back to the tap prompt")
        # The last click starts the game, and the figures meet 0.7 s later: so Escape follows
        # the last click as soon as the game has taken it, and the jump the click on Resume.
        self.click(GAME_W / 2, 700)
        d = self.until(lambda d: self.shown(d, "PauzaMeni"), after=self.key("Escape"))
        self.check(self.shown(d, "Kontrola"), "the last click started the game")
        self.check(self.shown(d, "PauzaMeni"), "escape opened the pause screen")
        self.screenshot("pause")
        # The small figure (the pet) jumps over the big one: a click on its half of the screen.
        mali = grupa = None
        for dep, n, _ in d:
            if dep == 0:
                grupa = n
            if n == "Mali":
                mali = grupa
        self.check(mali in ("Levo", "Desno"), f"the small figure runs in group {mali}")
        at = self.click_then(self.fresh("Resume"), (180 if mali == "Levo" else 540, 900))
        jumped = lambda t: (re.search(r"^\s*[\d.]+ INFO\s+PauzaMeni\b", t, re.M) is None and
                            "animation: Skok playing" in t)
        self.check(jumped(self.dump_until(self.scene, jumped, 1.0, at)),
                   "Resume closed the pause screen and a click on the small figure's half made it "
                   "jump")
        self.screenshot("jump")

    def click_then(self, first, second, gap=0.15):
        """Two clicks (game coordinates) in one xdotool run, `gap` seconds apart, as closely as a
        player's finger, however loaded the machine: the window hands each press and release to
        a frame of its own. Returns once the game has taken the second release."""
        (x1, y1), (x2, y2) = self.to_window(*first), self.to_window(*second)
        at = self.mark()
        run("xdotool", "mousemove", "--window", self.wid, str(x1), str(y1), "sleep", "0.03",
            "mousedown", "1", "sleep", "0.05", "mouseup", "1", "sleep", str(gap), "mousemove",
            "--window", self.wid, str(x2), str(y2), "sleep", "0.03", "mousedown", "1", "sleep",
            "0.05", "mouseup", "1")
        return self.handed("pointer up", self.handed("pointer up", at))

    def kicked(self, what, after):
        """Checks that one of the dumps over the next second of the game's clock shows the
        character rising with the game on: only a kick (vertical speed 5 up, with its sound; the
        start's is 1) or the bounce of a death makes it rise."""
        seen, rose = [], []

        def rising(text):
            m = re.search(r"^\s*[\d.]+ INFO Riba \[KontrolaRibe\] body: dynamic "
                          r"v=\(([-\d.]+), ([-\d.]+)\)", text, re.M)
            over = re.search(r"^\s*[\d.]+ INFO\s+KrajIgrice\b", text, re.M) is not None
            paused = re.search(r"^\s*[\d.]+ INFO\s+PauzaMeni\b", text, re.M) is not None
            if not m:
                return False
            seen.append(m.group(2) + (" (over)" if over else "") + (" (paused)" if paused else ""))
            if (float(m.group(2)) > 1.05 or "sound: spikes/tap" in text) and not over and not paused:
                rose.append(m.group(2))
            return bool(rose)

        text = self.dump_until(self.scene, rising, 1.0, after)
        self.check(bool(rose), f"{what} (vertical speed " + ", ".join(seen) + ")")
        return self.parse(text)

    def play_spikes(self):
        # A tap starts the run and the pause button (clear of the spikes) pauses it at once: the
        # live run stands still on the pause screen until Resume.
        at = self.click_then((GAME_W / 2, 1000), self.fresh("PauzaDugme"))
        d = self.until(lambda d: self.shown(d, "PauzaMeni"), after=at)
        self.check(self.shown(d, "PauzaMeni") and "body: dynamic" in self.rest(d, "Riba"),
                   "a tap started the run and the pause button paused it")
        self.screenshot("pause_button")
        # The pause screen's Restart: the game again from its waiting start.
        at = self.mark()
        m = self.click_until("Restart", rf'scene {self.scene} "{self.scene_name}" loaded')
        d = self.until(lambda d: self.shown(d, "Objashnjenje"), after=m.end())
        self.check(self.shown(d, "Objashnjenje") and "body: kinematic" in self.rest(d, "Riba"),
                   "Restart on the pause screen began the game again, waiting for a tap")
        self.check("house advert up" not in self.log()[at:], "the pause screen's Restart showed "
                   "no advert")
        # The character sinks to the spikes below within a second unless kicked: the player
        # taps to start and taps again at once, as on a phone.
        x0, y0 = self.fresh("Riba")
        start = self.mark()
        d = self.kicked("the first taps started the game and kicked the character up",
                        self.click_then((GAME_W / 2, 1000), (GAME_W / 2, 1000)))
        self.check(not self.shown(d, "Objashnjenje"), "the first tap hid the explanation")
        # Another kick and Escape as soon as the game has taken it: the pause holds it high.
        self.click(GAME_W / 2, 1000)
        d = self.until(lambda d: self.shown(d, "PauzaMeni"), after=self.key("Escape"))
        self.check(self.shown(d, "PauzaMeni") and not self.shown(d, "KrajIgrice"),
                   "escape opened the pause screen")
        # It swam sideways meanwhile (to a wall and back, maybe).
        xs = [float(m.group(1)) for m in re.finditer(
            r"^\s*[\d.]+ INFO where Riba ([\d.-]+) ", self.log()[start:], re.M)]
        far = max(xs, key=lambda x: abs(x - x0), default=x0)
        self.check(abs(far - x0) > 20, f"the character swam sideways (x {x0:.0f} -> {far:.0f})")
        self.screenshot("pause")
        # Resume, then a kick at once.
        self.kicked("Resume closed the pause screen and a tap kicked the character again",
                    self.click_then(self.fresh("Resume"), (GAME_W / 2, 1000)))
        self.screenshot("kick")


def first_launch(game, work):
    script = os.path.join(work, "first.script")
    with open(script, "w") as f:
        f.write(FIRST_LAUNCH)
    subprocess.run([game, "--headless", "--data-dir", os.path.join(work, "data"), "--script", script,
                    "--log", os.path.join(work, "first.log"), "--seed", "1", "--date", "2026-06-01",
                    "--device-language", "en"], check=True, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL, timeout=60)
    with open(os.path.join(work, "first.log"), encoding="utf-8", errors="replace") as f:
        if 'scene 2 "Soba" loaded' not in f.read():
            raise Failed("the headless first launch never reached the room")


def main():
    if len(sys.argv) not in (3, 4) or sys.argv[2] not in GAMES:
        print(__doc__)
        return 2
    game, name = sys.argv[1], sys.argv[2]
    size = sys.argv[3] if len(sys.argv) == 4 else "489x870"
    if not all(shutil.which(t) for t in ("Xvfb", "xdotool", "openbox", "import", "convert",
                                          "xprop", "xmessage")):
        print("Xvfb, xdotool, openbox, ImageMagick, xprop or xmessage is missing")
        return 77
    work = tempfile.mkdtemp(prefix=f"vurble-window-{name}-")
    xvfb = wt.start_display()
    if not xvfb:
        print("Xvfb did not start")
        return 1
    os.environ.setdefault("SDL_AUDIODRIVER", "dummy")
    d = GamesDriver(game, size, work, name)
    wt.game_script = lambda: games_script(d.names)  # Driver.start writes this script
    wt.play_on_display(d, xvfb, before=lambda: first_launch(game, work))
    if d.errors:
        print("---- the game's log ----")
        print("\n".join(l for l in d.log().splitlines()
                        if " INFO " not in l and " where " not in l)[-6000:])
        print(f"work folder (screenshots, log): {work}")
        return 1
    if not os.environ.get("VURBLE_WINDOW_KEEP"):
        shutil.rmtree(work, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
