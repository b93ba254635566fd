// What the page's test and the frame-rate bench share: the built site on a plain static server
// (no special headers, as any static host sends) and Debian's Chromium, found and started
// headless with its DevTools on.
import {spawn} from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';

const TYPES = {'.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
               '.json': 'application/json', '.svg': 'image/svg+xml', '.png': 'image/png',
               '.webmanifest': 'application/manifest+json', '.data': 'application/octet-stream',
               '.script': 'text/plain', '.wav': 'audio/wav'};

// Serves the folder `site` on 127.0.0.1 at a free port; `texts` maps paths to texts served in
// their place (the scripts a run plays; it may change while the server runs). Resolves to the
// server and its origin.
export async function serveSite(site, texts) {
  const server = http.createServer((req, res) => {
    const url = new URL(req.url, 'http://x');
    if (texts[url.pathname] !== undefined) {
      res.writeHead(200, {'Content-Type': 'text/plain'});
      res.end(texts[url.pathname]);
      return;
    }
    let p = path.normalize(decodeURIComponent(url.pathname)).replace(/^(\.\.[/\\])+/, '');
    if (p.endsWith('/')) p += 'index.html';
    const file = path.join(site, p);
    if (!file.startsWith(site) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      res.writeHead(404);
      res.end();
      return;
    }
    res.writeHead(200, {'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream'});
    fs.createReadStream(file).pipe(res);
  });
  await new Promise((r) => server.listen(0, '127.0.0.1', r));
  return {server, origin: `http://127.0.0.1:${server.address().port}`};
}

// $VURBLE_CHROMIUM, else chromium (or another name of it) on PATH; null when there is none.
export function findChromium() {
  const names = [process.env.VURBLE_CHROMIUM, 'chromium', 'chromium-browser', 'google-chrome'];
  for (const n of names) {
    if (!n) continue;
    if (n.includes('/') && fs.existsSync(n)) return n;
    for (const dir of (process.env.PATH || '').split(':')) {
      const p = path.join(dir, n);
      if (dir && fs.existsSync(p)) return p;
    }
  }
  return null;
}

// Starts Chromium headless on the profile folder with the extra flags; resolves to the process
// and its DevTools address once it listens, and rejects with `fail(text)` when it does not
// start within a minute or ends first.
export function startChromium(exe, profile, extra, fail = (t) => new Error(t)) {
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
                '--disable-background-networking', '--disable-component-update', '--disable-sync',
                `--user-data-dir=${profile}`, '--remote-debugging-port=0', ...extra, 'about:blank'];
  if (process.getuid && process.getuid() === 0) args.unshift('--no-sandbox');
  const proc = spawn(exe, args, {stdio: ['ignore', 'ignore', 'pipe']});
  return new Promise((resolve, reject) => {
    let err = '';
    const timer = setTimeout(() => reject(fail('chromium did not start: ' + err.slice(-500))), 60000);
    proc.stderr.on('data', (d) => {
      err += d;
      const m = err.match(/DevTools listening on (ws:\/\/\S+)/);
      if (m) {
        clearTimeout(timer);
        resolve({proc, ws: m[1]});
      }
    });
    proc.on('exit', () => {
      clearTimeout(timer);
      reject(fail('chromium ended: ' + err.slice(-500)));
    });
  });
}
