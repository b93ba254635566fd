// Plays the web version in Debian's Chromium as a phone would: 390x844 CSS pixels at a pixel
// ratio of 3, touch input, tilt, a shake, the back gesture, a microphone that hears a WAV file.
//
//   node web_test.mjs SITE      SITE: the built site (out/web)
//
// The page is served by a plain static server of this test's own (no special headers). The
// game runs a script that only logs where the objects the test touches are drawn ("where Name
// X Y") and dumps the scene; the test touches there through the DevTools protocol and reads the
// game's log from the browser's console. It waits for log lines, never a fixed time. Chromium is
// the one on PATH, or $VURBLE_CHROMIUM. Exit 0 when every check passed, 1 otherwise, 77 when
// there is no Chromium or no playwright-core to drive it.
import {spawnSync} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';

import {findChromium, serveSite, startChromium} from './browser.mjs';

// The hidden-tab part speaks to Chromium through Node's own WebSocket, behind a flag before
// Node 22: without it, the test runs itself again with the flag.
if (typeof WebSocket === 'undefined' && !process.execArgv.includes('--experimental-websocket')) {
  const again = spawnSync(process.execPath, ['--experimental-websocket', '--disable-warning=ExperimentalWarning',
                                             ...process.execArgv, ...process.argv.slice(1)], {stdio: 'inherit'});
  process.exit(again.status ?? 1);
}

const SITE = path.resolve(process.argv[2] || 'out/web');
const VIEW = {width: 390, height: 844, dpr: 3};
const ASPECT = 16 / 9;
const INK = [0x2b, 0x21, 0x40];  // the page around the game

let chromiumModule;
try {
  chromiumModule = (await import('playwright-core')).chromium;
} catch (e) {
  console.log('playwright-core is not installed (npm install in tests/web)');
  process.exit(77);
}

const CHROMIUM = findChromium();
if (!CHROMIUM) {
  console.log('no chromium on PATH (apt-get install chromium, or set VURBLE_CHROMIUM)');
  process.exit(77);
}
if (!fs.existsSync(path.join(SITE, 'index.html'))) {
  console.log(`${SITE} holds no web build: scripts/web builds it`);
  process.exit(1);
}

const work = fs.mkdtempSync(path.join(os.tmpdir(), 'vurble-web-'));
const errors = [];
function check(ok, what) {
  console.log((ok ? 'ok   ' : 'FAIL ') + what);
  if (!ok) errors.push(what);
}
class Failed extends Error {}

// ---------------------------------------------------------------- fixtures
// The voice the fake microphone hears, again and again: a second of a pitched, wavering vowel,
// then two seconds of silence.
function voiceWav(file) {
  const rate = 48000, voice = 1.2, quiet = 2.0;
  const n = Math.round(rate * (voice + quiet));
  const data = Buffer.alloc(n * 2);
  for (let i = 0; i < n; ++i) {
    const t = i / rate;
    let v = 0;
    if (t < voice) {
      const f0 = 170 + 25 * Math.sin(2 * Math.PI * 3 * t);
      const env = Math.min(1, t / 0.05, (voice - t) / 0.05);
      for (let h = 1; h <= 6; ++h) v += Math.sin(2 * Math.PI * f0 * h * t) / h;
      v *= 0.35 * env;
    }
    data.writeInt16LE(Math.round(Math.max(-1, Math.min(1, v)) * 32000), i * 2);
  }
  const head = Buffer.alloc(44);
  head.write('RIFF', 0);
  head.writeUInt32LE(36 + data.length, 4);
  head.write('WAVEfmt ', 8);
  head.writeUInt32LE(16, 16);
  head.writeUInt16LE(1, 20);
  head.writeUInt16LE(1, 22);
  head.writeUInt32LE(rate, 24);
  head.writeUInt32LE(rate * 2, 28);
  head.writeUInt16LE(2, 32);
  head.writeUInt16LE(16, 34);
  head.write('data', 36);
  head.writeUInt32LE(data.length, 40);
  fs.writeFileSync(file, Buffer.concat([head, data]));
}

// The game's script: where the objects this test touches are drawn, four times a second; a dump
// once a second.
const NAMES = ['AgeDownDugme', 'AgeConfirmDugme', 'ContinueDugme', 'AdCloseDugme', 'SkipDugme',
               'ObjashnjenjeEkran', 'DugmeMleko', 'Stomak', 'DugmeDressUp', '2Jump', '3Food',
               'kobeGlavni', 'Resume'];
function gameScript() {
  const lines = [];
  for (let t = 0.5; t < 240; t = Math.round((t + 0.25) * 100) / 100) {
    for (const n of NAMES) lines.push(`${t.toFixed(2)} where @${n}`);
    if (t >= 2 && Math.abs(t - Math.round(t)) < 1e-6) lines.push(`${(t + 0.05).toFixed(2)} dump`);
  }
  return lines.join('\n') + '\n';
}

// ---------------------------------------------------------------- a plain static server
const {server, origin: ORIGIN} = await serveSite(SITE, {'/__test/play.script': gameScript()});

// ---------------------------------------------------------------- the browser
const wav = path.join(work, 'voice.wav');
voiceWav(wav);
const profile = path.join(work, 'profile');
let proc = null, browser = null, page = null, cdp = null;
let logLines = [];  // the console, in order

async function launch() {
  let ws;
  ({proc, ws} = await startChromium(CHROMIUM, profile,
                                    ['--use-fake-ui-for-media-stream',
                                     '--use-fake-device-for-media-stream',
                                     `--use-file-for-fake-audio-capture=${wav}`],
                                    (t) => new Failed(t)));
  browser = await chromiumModule.connectOverCDP(ws);
}

// A page of the persistent profile, emulating the phone before anything loads.
async function phonePage() {
  const context = browser.contexts()[0];
  const p = await context.newPage();
  const s = await context.newCDPSession(p);
  await s.send('Emulation.setDeviceMetricsOverride',
               {width: VIEW.width, height: VIEW.height, deviceScaleFactor: VIEW.dpr, mobile: true});
  await s.send('Emulation.setTouchEmulationEnabled', {enabled: true, maxTouchPoints: 5});
  const lines = [];
  const keep = (line) => {
    lines.push(line);
    fs.appendFileSync(path.join(work, 'console.log'), line + '\n');
  };
  p.on('console', (m) => keep(m.text()));
  p.on('pageerror', (e) => keep('pageerror: ' + e.message));
  logLines = lines;
  return {p, s};
}

async function open(query = '') {
  ({p: page, s: cdp} = await phonePage());
  await page.goto(`${ORIGIN}/?script=/__test/play.script${query}`);
}

// ---------------------------------------------------------------- the log
const mark = () => logLines.length;
async function waitFor(rx, timeout = 30, after = 0) {
  const end = Date.now() + timeout * 1000;
  for (;;) {
    for (let i = after; i < logLines.length; ++i) {
      const m = logLines[i].match(rx);
      if (m) {
        m.index = i + 1;
        return m;
      }
    }
    if (Date.now() > end) throw new Failed(`never logged: ${rx}`);
    await new Promise((r) => setTimeout(r, 50));
  }
}
async function where(name, after = 0, timeout = 30) {
  const m = await waitFor(new RegExp(`INFO where ${name} ([\\d.-]+) ([\\d.-]+)$`), timeout, after);
  return {x: parseFloat(m[1]), y: parseFloat(m[2]), at: m.index, time: parseFloat(m.input)};
}
// A press in the moment after an advert closed is taken as meant for the advert: the game time
// from which presses are the game's again.
function pressesCountFrom() {
  let t = 0;
  for (const l of logLines) {
    const m = l.match(/^([\d.]+) INFO house advert closed/);
    if (m) t = parseFloat(m[1]) + 0.5;
  }
  return t;
}
// The first whole dump of the scene after `after` (its lines up to the next dump's start).
async function dumpAfter(after, scene) {
  const m = await waitFor(new RegExp(`INFO dump scene ${scene}$`), 20, after);
  const next = await waitFor(/INFO dump scene \d+$/, 20, m.index);
  return {lines: logLines.slice(m.index, next.index - 1), at: m.index};
}

// ---------------------------------------------------------------- touch
async function gameBox() {
  return page.evaluate(() => {
    const r = document.getElementById('canvas').getBoundingClientRect();
    return {left: r.left, top: r.top, width: r.width, height: r.height,
            pixels: document.getElementById('canvas').width};
  });
}
async function toPage(gx, gy) {
  const b = await gameBox();
  const s = b.width / b.pixels;
  return {x: b.left + gx * s, y: b.top + gy * s};
}
const pause = (ms) => new Promise((r) => setTimeout(r, ms));
async function touch(type, points) {
  await cdp.send('Input.dispatchTouchEvent', {type, touchPoints: points});
}
async function tap(gx, gy) {
  const p = await toPage(gx, gy);
  // A finger's tap: down and up a moment apart, whatever the page is busy with (both are sent
  // at once; the page may handle them frames apart, and the game judges the tap by their own
  // moments).
  await Promise.all([touch('touchStart', [{x: p.x, y: p.y, id: 1}]), touch('touchEnd', [])]);
  await pause(40);
}
// Two fingers: the first down on `a`, a second one down on `b` while the first is held, the
// first lifted, then the second. The game's finger is the first one: its quick tap counts, and
// the second finger's touch is no press of its own.
async function twoFingerTap(a, b) {
  const pa = await toPage(a.x, a.y), pb = await toPage(b.x, b.y);
  // DevTools lifts the first point of the list when a move leaves one out.
  await Promise.all([
    touch('touchStart', [{x: pa.x, y: pa.y, id: 1}]),
    touch('touchStart', [{x: pa.x, y: pa.y, id: 1}, {x: pb.x, y: pb.y, id: 2}]),
    touch('touchMove', [{x: pb.x, y: pb.y, id: 2}]),
    touch('touchEnd', []),
  ]);
  await pause(40);
}
async function drag(gx, fromY, toY) {
  let p = await toPage(gx, fromY);
  await touch('touchStart', [{x: p.x, y: p.y, id: 1}]);
  const steps = 12;
  for (let i = 1; i <= steps; ++i) {
    p = await toPage(gx, fromY + (toY - fromY) * i / steps);
    await touch('touchMove', [{x: p.x, y: p.y, id: 1}]);
    await pause(25);
  }
  await pause(300);
  await touch('touchEnd', []);
  await pause(100);
}
// Taps an object where it was last drawn and waits for what the tap leads to; returns the
// match.
async function tapThen(name, rx, timeout = 10) {
  let w = await where(name, mark());
  for (const from = pressesCountFrom(); w.time < from;) w = await where(name, w.at);
  await tap(w.x, w.y);
  return waitFor(rx, timeout, w.at);
}

// ---------------------------------------------------------------- sensors
async function tilt(gammaDegrees) {
  await cdp.send('DeviceOrientation.setDeviceOrientationOverride', {alpha: 0, beta: 60, gamma: gammaDegrees});
}
async function shake() {
  // The device thrown sideways for a moment: a motion event of 3 g beyond gravity.
  await page.evaluate(() => {
    const ev = new DeviceMotionEvent('devicemotion', {
      acceleration: {x: 29.4, y: 0, z: 0},
      accelerationIncludingGravity: {x: 29.4, y: 9.81, z: 0}, interval: 16});
    window.dispatchEvent(ev);
  });
}

// ---------------------------------------------------------------- pictures
// The screenshot, decoded: {w, h, px (RGBA)}.
function decodePng(buf) {
  let at = 8, w = 0, h = 0, type = 0;
  const idat = [];
  while (at < buf.length) {
    const len = buf.readUInt32BE(at), kind = buf.toString('ascii', at + 4, at + 8);
    const body = buf.subarray(at + 8, at + 8 + len);
    if (kind === 'IHDR') {
      w = body.readUInt32BE(0);
      h = body.readUInt32BE(4);
      type = body[9];
    } else if (kind === 'IDAT') {
      idat.push(body);
    }
    at += 12 + len;
  }
  const bpp = type === 6 ? 4 : 3;
  const raw = zlib.inflateSync(Buffer.concat(idat));
  const px = Buffer.alloc(w * h * 4);
  const stride = w * bpp;
  let prev = Buffer.alloc(stride);
  for (let y = 0; y < h; ++y) {
    const f = raw[y * (stride + 1)];
    const line = Buffer.from(raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1)));
    for (let i = 0; i < stride; ++i) {
      const a = i >= bpp ? line[i - bpp] : 0, b = prev[i], c = i >= bpp ? prev[i - bpp] : 0;
      let add = 0;
      if (f === 1) add = a;
      else if (f === 2) add = b;
      else if (f === 3) add = (a + b) >> 1;
      else if (f === 4) {
        const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
        add = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      line[i] = (line[i] + add) & 255;
    }
    for (let x = 0; x < w; ++x) {
      px[(y * w + x) * 4] = line[x * bpp];
      px[(y * w + x) * 4 + 1] = line[x * bpp + 1];
      px[(y * w + x) * 4 + 2] = line[x * bpp + 2];
      px[(y * w + x) * 4 + 3] = bpp === 4 ? line[x * bpp + 3] : 255;
    }
    prev = line;
  }
  return {w, h, px};
}

// Looks at a screenshot as a player would: the game's picture fills the width in the middle
// of the screen, in its aspect, with the page's ink above and below it (the letterbox), and the
// picture itself is a picture (many colours), not a flat or missing one.
async function lookAt(name, what) {
  const dir = process.env.VURBLE_WEB_SHOTS || work;
  fs.mkdirSync(dir, {recursive: true});
  const file = path.join(dir, name + '.png');
  // The DevTools protocol's own capture: the phone's device pixels.
  const shot = Buffer.from((await cdp.send('Page.captureScreenshot', {format: 'png'})).data, 'base64');
  fs.writeFileSync(file, shot);
  const img = decodePng(shot);
  const isInk = (x, y) => {
    const i = (y * img.w + x) * 4;
    return Math.abs(img.px[i] - INK[0]) < 6 && Math.abs(img.px[i + 1] - INK[1]) < 6 &&
           Math.abs(img.px[i + 2] - INK[2]) < 6;
  };
  const rowInk = (y) => {
    let n = 0;
    for (let x = 0; x < img.w; x += 7) n += isInk(x, y) ? 1 : 0;
    return n / Math.ceil(img.w / 7);
  };
  check(img.w === VIEW.width * VIEW.dpr && img.h === VIEW.height * VIEW.dpr,
        `${what}: the screenshot has the phone's pixels (${img.w}x${img.h})`);
  const gameH = Math.round(img.w * ASPECT), top = Math.round((img.h - gameH) / 2);
  const barsInk = [5, top - 6, img.h - top + 6, img.h - 5].every((y) => rowInk(y) > 0.98);
  check(barsInk, `${what}: the letterbox is above and below the game (${top} pixels each)`);
  let edges = 0;
  for (const y of [top + 6, img.h - top - 6]) edges += rowInk(y) < 0.9 ? 1 : 0;
  check(edges === 2, `${what}: the game's picture starts and ends where the letterbox ends`);
  const colours = new Set();
  for (let y = top; y < img.h - top; y += 11)
    for (let x = 0; x < img.w; x += 11) {
      const i = (y * img.w + x) * 4;
      colours.add((img.px[i] >> 3) << 10 | (img.px[i + 1] >> 3) << 5 | (img.px[i + 2] >> 3));
    }
  check(colours.size > 40, `${what}: the game's picture is a picture (${colours.size} colours)`);
  return img;
}

// ---------------------------------------------------------------- the play
const started = /web: the game is running \((st|mt), (\d+)x(\d+)\)/;

async function firstVisit() {
  await open();
  const s = await waitFor(started, 120);
  check(s[1] === 'st', `a first visit runs the build without threads (${s[1]})`);
  check(+s[2] === VIEW.width * VIEW.dpr && +s[3] === Math.round(VIEW.width * VIEW.dpr * ASPECT),
        `the game draws at the phone's pixel ratio (${s[2]}x${s[3]})`);
  await waitFor(/GDPR_TAG PresentNeutralAgeScreenIfNeeded age still not defined/, 30);
  const age = await where('AgeDownDugme');
  await lookAt('age', 'the age screen');
  for (let i = 0; i < 3; ++i) {
    await tap(age.x, age.y);
    await pause(150);
  }
  // The confirm button takes a tap once the wheel has settled on a year (grey until then).
  await waitFor(/AgeConfirmDugme \[ServiceButton\] sprite: services\/age_confirm\.svg/, 30, mark());
  const m = await tapThen('AgeConfirmDugme', /GDPR_TAG UserAgeChoosen---> (\d+)/);
  check(+m[1] >= 3, `the age wheel took three touches (age ${m[1]})`);
  await savedAfter(/GDPR_TAG UserAgeChoosen/, m.index - 1);
  check(true, 'the age was saved to IndexedDB');

  // The title, the first launch's advert (when it comes), the tutorial skipped: the room.
  await tapThen('ContinueDugme', /scene 1 "Tutorijal" loaded/);
  try {
    const ad = await where('AdCloseDugme', mark(), 4);
    await tap(ad.x, ad.y);
  } catch (e) {
    if (!(e instanceof Failed)) throw e;
  }
  const room = await tapThen('SkipDugme', /scene 2 "Soba" loaded/);
  check(true, 'touches led through the title and the tutorial into the room');
  const ex = await where('ObjashnjenjeEkran', room.index);
  await tap(ex.x, ex.y);
  await where('DugmeMleko', mark());
  await lookAt('room', 'the room');

  // A shake: the pet drinks its milk (a shake during another reaction is not taken: the next
  // one is).
  const before = mark();
  let trigger = '(none)';
  for (let i = 0; i < 4 && trigger !== 'Mleko'; ++i) {
    const at = mark();
    await shake();
    const d = await dumpAfter(at, 2);
    const t = d.lines.map((l) => l.match(/Macka \[KontrolaMacke\] animator: \S+ trigger: (\S*)/))
                  .find((x) => x);
    trigger = t ? t[1] || '(none)' : '(no pet)';
  }
  check(trigger === 'Mleko', `a shake of the phone made the pet drink (trigger ${trigger})`);

  // The microphone hears the voice: the pet listens, records and plays it back.
  // It listens when a reaction has ended; should a cycle not come, a touch on the pet gives it
  // another reaction to end.
  await waitFor(/web: microphone allowed/, 30);
  let heard = null;
  for (let i = 0; i < 3 && !heard; ++i) {
    try {
      heard = await waitFor(/MicControlC, replay of ([\d.]+) s/, 40, before);
    } catch (e) {
      if (!(e instanceof Failed) || i === 2) throw e;
      const pet = await where('Stomak', mark());
      await tap(pet.x, pet.y);
    }
  }
  check(parseFloat(heard[1]) > 0.3, `the pet repeated what the microphone heard (${heard[1]} s)`);

  const saved = await openJump();
  return saved;
}

// The games list by touch, dragged until Jump's card is in reach, and Jump opened; returns the
// saving of the data after it opened (Jump counts a play in the store as it starts).
async function openJump(twoFingers = false) {
  await tapThen('DugmeDressUp', /INFO where 3Food /);
  let card;
  for (let i = 0; i < 4; ++i) {
    try {
      card = await where('2Jump', mark(), 3);
      if (card.y > 150 && card.y < 1900) break;
    } catch (e) {
      if (!(e instanceof Failed)) throw e;
    }
    await drag(585, 1700, 900);
  }
  if (twoFingers) {
    // The other finger on another card (or beside the list when that card is out of view).
    const card2 = await where('2Jump', mark());
    let other = {x: 200, y: card2.y > 1000 ? card2.y - 500 : card2.y + 500};
    try {
      const food = await where('3Food', card2.at - 1, 1);
      if (food.y > 150 && food.y < 1900 && Math.abs(food.y - card2.y) > 150) other = food;
    } catch (e) {
      if (!(e instanceof Failed)) throw e;
    }
    await twoFingerTap(card2, other);
    const jump = await waitFor(/scene \d+ "\w+" loaded/, 10, card2.at);
    check(/scene 6 "Jump"/.test(jump[0]),
          `a quick tap on a card with a second finger down elsewhere opened that card (${jump[0]})`);
  } else {
    await tapThen('2Jump', /scene 6 "Jump" loaded/);
    check(true, 'a touch on a card of the games list opened Jump');
  }
  return savedAfter(/brojPaljenjajump \d+/, 0);
}

// The first save of the data that starts after the log line (a store write that says so).
async function savedAfter(rx, after) {
  const w = await waitFor(rx, 10, after);
  const s = await waitFor(/web: saving #(\d+)/, 10, w.index);
  return waitFor(new RegExp(`web: data saved #${s[1]}$`), 10, s.index);
}

async function playJump() {
  // The back gesture is the back key: Jump pauses (first, while the jumper surely bounces on
  // the starting platforms); a touch on Resume goes on.
  const b = mark();
  await page.goBack({waitUntil: 'commit'}).catch(() => {});
  const resume = await where('Resume', b, 10);
  check(page.url().includes('/?script='), 'the back gesture stayed on the page');
  check(true, 'the back gesture paused Jump');
  await tap(resume.x, resume.y);

  // Tilt steers the jumper (briefly each way, so that it keeps over its platforms).
  const x0 = (await where('kobeGlavni', mark())).x;
  await tilt(25);
  let xs = [];
  let at = mark();
  // Each way only until the jumper has moved: held longer it leaves its platforms and falls.
  for (let i = 0; i < 3; ++i) {
    const w = await where('kobeGlavni', at);
    xs.push(w.x);
    at = w.at;
    if (w.x > x0 + 20 || w.x < x0 - 585) break;
  }
  const right = Math.max(...xs);
  // The jumper wraps at the screen's edges: a move across one counts too.
  check(right > x0 + 20 || Math.min(...xs) < x0 - 585, `tilting the phone right moved the jumper right (x ${x0.toFixed(0)} -> ${right.toFixed(0)})`);
  await tilt(-25);
  xs = [];
  at = mark();
  for (let i = 0; i < 3; ++i) {
    const w = await where('kobeGlavni', at);
    xs.push(w.x);
    at = w.at;
    if (w.x < right - 20) break;
  }
  check(Math.min(...xs) < right - 20, `tilting it left moved the jumper back (x ${right.toFixed(0)} -> ${Math.min(...xs).toFixed(0)})`);
  await tilt(0);
  await lookAt('jump', 'Jump');
}

// Closes the browser at once, as a killed app or a dead phone would.
async function killBrowser() {
  proc.kill('SIGKILL');
  await new Promise((r) => proc.once('exit', r));
  browser = null;
}

async function storeAfterKill() {
  await launch();
  ({p: page, s: cdp} = await phonePage());
  await page.goto(`${ORIGIN}/?arg=--print-store`);
  const m = await waitFor(/^brojJump\tint\t(\d+)$/, 120);
  check(m[1] === '1', `the play counter Jump stored just before the browser was killed is kept (${m[1]})`);
  const age = await waitFor(/^userAgePrefsKey\tint\t(\d+)$/, 10);
  check(+age[1] > 0, `the age is kept (${age[1]})`);
  await page.close();
}

async function secondVisit() {
  await open();
  const s = await waitFor(started, 120);
  const files = JSON.parse(fs.readFileSync(path.join(SITE, 'files.json')));
  const isolated = await page.evaluate(() => self.crossOriginIsolated);
  check(isolated, 'the service worker made the page cross-origin isolated');
  if (files.variants.includes('mt'))
    check(s[1] === 'mt', `an isolated page runs the build with threads (${s[1]})`);
  const title = await where('ContinueDugme', 0, 30);
  check(!logLines.slice(0, title.at).some((l) => /age still not defined/.test(l)),
        'after a reload the age screen is skipped: the title shows');
  await lookAt('title', 'the title after a reload');
  await tapThen('ContinueDugme', /scene 2 "Soba" loaded/);
  try {
    const ad = await where('AdCloseDugme', mark(), 4);
    await tap(ad.x, ad.y);
  } catch (e) {
    if (!(e instanceof Failed)) throw e;
  }
  await where('DugmeMleko', mark());
  await openJump(true);
  await playJump();

  // A second tab takes the game over; the first one saves, stops and says so.
  const first = {p: page, lines: logLines};
  ({p: page, s: cdp} = await phonePage());
  await page.goto(`${ORIGIN}/?script=/__test/play.script`);
  await waitFor(started, 120);
  check(first.lines.some((l) => /another tab took the game over/.test(l)),
        'the first tab stopped when a second one opened');
  const shown = await first.p.evaluate(() => getComputedStyle(document.getElementById('message')).display);
  check(shown !== 'none', 'the first tab tells that the game is open in another tab');
  await first.p.close();

  // Offline: the service worker's copy starts the game.
  await cdp.send('Network.enable');
  await cdp.send('Network.emulateNetworkConditions',
                 {offline: true, latency: 0, downloadThroughput: -1, uploadThroughput: -1});
  logLines.length = 0;
  await page.reload();
  await waitFor(started, 120);
  check(true, 'the game starts offline from the service worker\'s copy');
}

// ---------------------------------------------------------------- a hidden tab
// The tab hidden and shown again: a second tab brought to the front hides the game's, whose
// frames stop and whose game goes to the background; back in front it goes on. This runs in a
// browser of its own driven through the DevTools protocol alone: the driver above keeps every
// page it drives visible (its focus emulation), and a page that is never hidden shows nothing.
async function rawBrowser() {
  let url;
  ({proc, ws: url} = await startChromium(CHROMIUM, profile, [], (t) => new Failed(t)));
  const ws = new WebSocket(url);
  await new Promise((resolve, reject) => {
    ws.onopen = resolve;
    ws.onerror = () => reject(new Failed('no DevTools connection'));
  });
  let id = 0;
  const pending = new Map(), listeners = [];
  ws.onmessage = (m) => {
    const d = JSON.parse(m.data);
    if (d.id && pending.has(d.id)) {
      const {resolve, reject} = pending.get(d.id);
      pending.delete(d.id);
      if (d.error) reject(new Failed(`DevTools: ${d.error.message}`));
      else resolve(d.result);
    } else if (d.method) {
      for (const l of listeners) l(d);
    }
  };
  const send = (method, params = {}, sessionId = undefined) => new Promise((resolve, reject) => {
    pending.set(++id, {resolve, reject});
    ws.send(JSON.stringify({id, method, params, sessionId}));
  });
  return {ws, send, listeners};
}

async function hiddenTab() {
  const raw = await rawBrowser();
  const {send} = raw;
  const tab = async (url) => {
    const {targetId} = await send('Target.createTarget', {url: 'about:blank', newWindow: false});
    const {sessionId} = await send('Target.attachToTarget', {targetId, flatten: true});
    return {targetId, sessionId};
  };
  const game = await tab();
  const lines = [];
  raw.listeners.push((d) => {
    if (d.sessionId !== game.sessionId || d.method !== 'Runtime.consoleAPICalled') return;
    lines.push(d.params.args.map((a) => (a.value !== undefined ? String(a.value) : a.description || '')).join(' '));
  });
  logLines = lines;
  await send('Runtime.enable', {}, game.sessionId);
  await send('Emulation.setDeviceMetricsOverride',
             {width: VIEW.width, height: VIEW.height, deviceScaleFactor: VIEW.dpr, mobile: true}, game.sessionId);
  await send('Page.navigate', {url: `${ORIGIN}/?script=/__test/play.script`}, game.sessionId);
  await waitFor(started, 120);
  const shownAt = (await where('ContinueDugme', 0, 30)).at;
  const value = async (session, expression) =>
    (await send('Runtime.evaluate', {expression, awaitPromise: true, returnByValue: true}, session)).result.value;
  check(await value(game.sessionId, 'document.visibilityState') === 'visible', 'the game\'s tab is visible');

  // Another tab in front: the game's is hidden.
  const other = await tab();
  await send('Target.activateTarget', {targetId: other.targetId});
  const hidden = await waitFor(/web: the tab is hidden; the game pauses/, 20, shownAt);
  check(await value(game.sessionId, 'document.visibilityState') === 'hidden', 'a tab in front hides the game\'s');
  const f0 = await value(game.sessionId, 'window.vurbleFrames()');
  // Thirty frames of the tab in front pass.
  await value(other.sessionId, `new Promise((r) => { let n = 0; const f = () => (++n < 30 ? requestAnimationFrame(f) : r(n)); requestAnimationFrame(f); })`);
  const f1 = await value(game.sessionId, 'window.vurbleFrames()');
  check(f1 === f0, `the hidden game draws no frame while another tab runs thirty (${f1 - f0})`);
  check(!lines.slice(hidden.index).some((l) => / where /.test(l)), 'the hidden game\'s script stands still');

  // The game's tab in front again: it goes on.
  await send('Target.activateTarget', {targetId: game.targetId});
  const shown = await waitFor(/web: the tab is shown; the game goes on/, 20, hidden.index);
  await where('ContinueDugme', shown.index, 20);
  check(true, 'the game goes on when its tab is shown again');
  const f2 = await value(game.sessionId, 'window.vurbleFrames()');
  check(f2 > f1, `the shown game draws frames again (${f1} -> ${f2})`);
  raw.ws.close();
  await killBrowser();
}

const startedAt = Date.now();
let code = 0;
try {
  await launch();
  await firstVisit();
  await killBrowser();
  await storeAfterKill();
  await secondVisit();
  await killBrowser();
  await hiddenTab();
} catch (e) {
  check(false, e instanceof Failed ? e.message : (e.stack || String(e)));
} finally {
  if (errors.length) {
    console.log('---- the page\'s log (last lines) ----');
    console.log(logLines.filter((l) => !/INFO where |DEBUG where /.test(l)).slice(-80).join('\n'));
    code = 1;
  }
  try {
    if (browser) await browser.close();
  } catch (e) {}
  if (proc && proc.exitCode === null) proc.kill('SIGKILL');
  server.close();
  console.log(`web test: ${((Date.now() - startedAt) / 1000).toFixed(1)} s, ${errors.length} failed checks` +
              (errors.length ? `; screenshots in ${work}` : ''));
  if (!errors.length && !process.env.VURBLE_WEB_SHOTS) {
    // A killed browser's helper processes may still be writing into the profile for a moment.
    try {
      fs.rmSync(work, {recursive: true, force: true, maxRetries: 20, retryDelay: 250});
    } catch (e) {
      console.log(`web test: could not remove ${work} (${e.code}); left behind`);
    }
  }
  process.exit(code);
}
