// Frame rate of the web version in Chromium as a mid-tier phone: 390x844 CSS pixels at a pixel
// ratio of 3 (the game draws 1170x2080), the processor slowed 4x (DevTools' "mid-tier mobile",
// Emulation.setCPUThrottlingRate), for the room and each game. Run by hand, not a test:
//
//   scripts/web && node bench/web_fps.mjs [out/web] [--seconds 6] [--rate 4] [--only A,B]
//
// Each scene is reached at full speed by the game's own script (timed taps on objects by
// name), then measured for the given seconds with the processor slowed. Both builds are
// measured: st (no threads) and, once the service worker has made the page cross-origin
// isolated, mt (threads). Needs playwright-core (npm ci in tests/web) and chromium on PATH
// (or $VURBLE_CHROMIUM). Prints one line a scene and build, frames a second.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {createRequire} from 'node:module';

import {findChromium, serveSite, startChromium} from '../tests/web/browser.mjs';

const here = path.dirname(new URL(import.meta.url).pathname);
const require = createRequire(path.join(here, '..', 'tests', 'web', 'package.json'));
const {chromium} = require('playwright-core');

const argv = process.argv.slice(2);
const opt = (name, def) => {
  const i = argv.indexOf(name);
  return i >= 0 ? argv.splice(i, 2)[1] : def;
};
const SECONDS = +opt('--seconds', 6), RATE = +opt('--rate', 4);
// --only Room,Games list,Jump: those scenes alone.
const ONLY = opt('--only', '').split(',').filter(Boolean);
const SITE = path.resolve(argv[0] || path.join(here, '..', 'out', 'web'));

// The scenes: how the game's script reaches each from the title (a second start: the age and
// the tutorial are behind it), and the log line that says it is there.
const CARDS = [['Flappy', '6Flappy', 3], ['Food drop', '3Food', 4], ['Mastermind', '5Mastermind', 5],
               ['Jump', '2Jump', 6], ['Tic-tac-toe', '0iksOks', 7], ['Watch out', '4WatchOut', 8],
               ['Spikes', '1Spikes', 9]];
const FIRST = `0.5 tap @AgeDownDugme
0.9 tap @AgeDownDugme
1.3 tap @AgeDownDugme
2.0 tap @AgeConfirmDugme
5.5 tap @ContinueDugme
7.5 tap @AdCloseDugme
8.5 tap @SkipDugme
11.0 tap 585 1040
`;
function toScene(card) {
  // The title's button and the advert's close are tapped twice (the first start's loading and
  // the advert may take longer); a tap on an object that has gone is only logged. A script's tap
  // lasts no time, so one tap on the card opens it however slow the frames are.
  const lines = ['2.0 tap @ContinueDugme', '3.0 tap @ContinueDugme', '4.0 tap @AdCloseDugme',
                 '5.0 tap @AdCloseDugme', '6.0 tap @DugmeDressUp'];
  let at = 8.0;
  // The lower cards come into reach when the list is dragged up.
  if (['0iksOks', '4WatchOut', '1Spikes'].includes(card)) {
    lines.push('7.5 down 585 1800');
    for (let i = 1; i <= 20; ++i) lines.push(`${(7.5 + i * 0.05).toFixed(2)} move 585 ${1800 - i * 60}`);
    lines.push('9.0 up 585 600');
    at = 10.0;
  }
  lines.push(`${at.toFixed(2)} tap @${card}`);
  return lines.join('\n') + '\n';
}

const files = {};
const {server, origin: ORIGIN} = await serveSite(SITE, files);

const exe = findChromium();
if (!exe) {
  console.log('no chromium on PATH');
  process.exit(1);
}
const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'vurble-bench-'));
const {proc, ws} = await startChromium(
    exe, profile, ['--use-fake-ui-for-media-stream', '--use-fake-device-for-media-stream']);
const browser = await chromium.connectOverCDP(ws);
const context = browser.contexts()[0];

// The room with the games list open, standing still; the script logs where a card is once it
// is there.
function toList() {
  const lines = ['2.0 tap @ContinueDugme', '3.0 tap @ContinueDugme', '4.0 tap @AdCloseDugme',
                 '5.0 tap @AdCloseDugme', '6.0 tap @DugmeDressUp'];
  for (let t = 7; t < 12; t += 0.5) lines.push(`${t.toFixed(1)} where @3Food`);
  return lines.join('\n') + '\n';
}

async function measure(name, script, sceneLine, query) {
  if (ONLY.length && !ONLY.includes(name)) return null;
  files['/__bench/s.script'] = script;
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send('Emulation.setDeviceMetricsOverride', {width: 390, height: 844, deviceScaleFactor: 3, mobile: true});
  await cdp.send('Emulation.setTouchEmulationEnabled', {enabled: true, maxTouchPoints: 5});
  const lines = [];
  page.on('console', (m) => lines.push(m.text()));
  await page.goto(`${ORIGIN}/?script=/__bench/s.script${query}`);
  const until = async (rx, seconds) => {
    const end = Date.now() + seconds * 1000;
    while (Date.now() < end) {
      const hit = lines.find((l) => rx.test(l));
      if (hit) return hit;
      await new Promise((r) => setTimeout(r, 50));
    }
    return null;
  };
  const run = await until(/web: the game is running \((\w+)/, 120);
  const variant = run ? run.match(/\((\w+)/)[1] : '?';
  if (!(await until(sceneLine, 60))) {
    console.log(`${name.padEnd(12)} ${variant}  not reached; the log's last lines:`);
    console.log(lines.filter((l) => !/ where |INFO  /.test(l)).slice(-15).join('\n'));
    await page.close();
    return null;
  }
  await new Promise((r) => setTimeout(r, 1500));  // the scene's pictures are drawn once
  await cdp.send('Emulation.setCPUThrottlingRate', {rate: RATE});
  const f0 = await page.evaluate(() => window.vurbleFrames());
  const t0 = Date.now();
  await new Promise((r) => setTimeout(r, SECONDS * 1000));
  const f1 = await page.evaluate(() => window.vurbleFrames());
  const fps = (f1 - f0) * 1000 / (Date.now() - t0);
  await cdp.send('Emulation.setCPUThrottlingRate', {rate: 1});
  console.log(`${name.padEnd(12)} ${variant}  ${fps.toFixed(1).padStart(5)} frames/s  (${RATE}x slower processor, 1170x2080)`);
  await page.close();
  return fps;
}

console.log(`web_fps: ${SITE}, Chromium ${exe}, ${SECONDS} s a scene`);
await measure('Room', FIRST, /scene 2 "Soba" loaded/, '&threads=0');
for (const query of ['&threads=0', '']) {
  if (query === '') await measure('Room', '2.0 tap @ContinueDugme\n4.0 tap @AdCloseDugme\n', /scene 2 "Soba" loaded/, query);
  await measure('Games list', toList(), /INFO where 3Food /, query);
  for (const [name, card, scene] of CARDS)
    await measure(name, toScene(card), new RegExp(`scene ${scene} "`), query);
}
await browser.close();
proc.kill('SIGKILL');
if (proc.exitCode === null && proc.signalCode === null) await new Promise((r) => proc.once('exit', r));
server.close();
// A killed browser's helper processes may still be writing into the profile for a moment.
fs.rmSync(profile, {recursive: true, force: true, maxRetries: 20, retryDelay: 250});
