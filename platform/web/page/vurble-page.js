// Vurble's web page: lays the canvas out, loads the game with a progress bar, keeps the data
// folder in IndexedDB, and hands the game what a phone's browser gives: tilt, shakes, the back
// gesture, the tab being hidden, the microphone after the first touch.
'use strict';
(function () {
  const GAME_W = 9, GAME_H = 16;  // the game's aspect, letterboxed into the window
  const DATA_DIR = '/data';       // the game's data folder, kept in IndexedDB
  const LOCK = 'vurble-data';     // held by the tab that plays; another tab waits for it
  const page = {};
  let Module = null;
  let started = false;

  const $ = (id) => document.getElementById(id);
  const log = (line) => console.log(line);

  // ---------------------------------------------------------------- layout
  function layout() {
    const vw = window.innerWidth, vh = window.innerHeight;
    const w = Math.min(vw, vh * GAME_W / GAME_H), h = w * GAME_H / GAME_W;
    const s = document.documentElement.style;
    s.setProperty('--game-left', Math.round((vw - w) / 2) + 'px');
    s.setProperty('--game-top', Math.round((vh - h) / 2) + 'px');
    s.setProperty('--game-width', Math.round(w) + 'px');
    s.setProperty('--game-height', Math.round(h) + 'px');
    return {w, h};
  }
  window.addEventListener('resize', layout);

  // Nothing of the page moves under the finger: no scrolling, zooming or selecting.
  for (const type of ['touchmove', 'gesturestart', 'gesturechange', 'dblclick', 'selectstart',
                      'contextmenu']) {
    document.addEventListener(type, (e) => e.preventDefault(), {passive: false});
  }

  function status(text, fraction) {
    $('status').textContent = text;
    if (fraction !== undefined) $('fill').style.width = Math.round(fraction * 100) + '%';
  }
  function message(text, button, action) {
    $('message-text').textContent = text;
    const b = $('message-button');
    b.textContent = button || '';
    b.style.display = button ? '' : 'none';
    b.onclick = action || null;
    $('message').style.display = 'flex';
  }

  // ---------------------------------------------------------------- saving
  // Every write into the data folder marks it; it goes back to IndexedDB at the end of the frame
  // that made it (or within 100 ms when no frame follows), and when the tab is hidden or closed.
  let dirty = false, syncing = false, again = false, timer = 0;
  let saves = 0;
  function flush(reason) {
    if (timer) clearTimeout(timer);
    timer = 0;
    if (!Module || !Module.FS || (!dirty && !again)) return;
    if (syncing) {
      again = true;
      return;
    }
    dirty = false;
    again = false;
    syncing = true;
    const n = ++saves;
    log('web: saving #' + n + ' (' + reason + ')');
    Module.FS.syncfs(false, (err) => {
      syncing = false;
      if (err) log('web: the data could not be saved (#' + n + '): ' + err);
      else log('web: data saved #' + n);
      if (again || dirty) flush(reason);
    });
  }
  function markDirty() {
    dirty = true;
    if (!timer) timer = setTimeout(() => flush('timer'), 100);
  }
  let frames = 0;
  page.frameEnd = () => {
    ++frames;
    if (dirty) flush('frame');
  };
  // Frames drawn so far (the benchmark reads them).
  window.vurbleFrames = () => frames;

  // ---------------------------------------------------------------- the game's calls
  page.event = (name) => {
    if (name === 'started' && !started) {
      started = true;
      $('loading').style.display = 'none';
      log('web: the game is running (' + page.variant + ', ' + page.screen + ')');
    } else if (name === 'quit') {
      flush('quit');
      message('Vurble has closed.', 'Play again', () => location.reload());
    }
  };
  page.notify = (title, text) => {
    if (!('Notification' in window) || Notification.permission !== 'granted') {
      log('web: notification not shown (' +
          (('Notification' in window) ? Notification.permission : 'unsupported') + '): ' + title +
          ' - ' + text);
      return 1;
    }
    try {
      new Notification(title, {body: text, icon: 'icon-192.png'});
      log('web: notification shown: ' + title);
    } catch (e) {
      // Android's Chrome shows notifications only through the service worker.
      navigator.serviceWorker.ready.then((r) => r.showNotification(title, {body: text}))
          .catch((err) => log('web: notification not shown: ' + err));
    }
    return 1;
  };
  page.offerFile = (path, name, text) => {
    let bytes;
    try {
      bytes = Module.FS.readFile(path);
    } catch (e) {
      log('web: nothing to share at ' + path);
      return;
    }
    const file = new File([bytes], name, {type: 'image/png'});
    if (navigator.canShare && navigator.canShare({files: [file]})) {
      navigator.share({files: [file], text}).then(() => log('web: shared ' + name))
          .catch((err) => log('web: share cancelled: ' + err));
      return;
    }
    const a = document.createElement('a');
    a.href = URL.createObjectURL(file);
    a.download = name;
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(a.href), 10000);
    log('web: ' + name + ' offered as a download');
  };

  // ---------------------------------------------------------------- device input
  const call = (name, ...args) => {
    if (started && Module && Module['_' + name]) Module['_' + name](...args);
  };
  // Tilt: the acceleration across the screen, in g, as the games read it.
  let lastTilt = 0;
  window.addEventListener('deviceorientation', (e) => {
    if (e.gamma === null || e.gamma === undefined) return;
    const t = Math.max(-1, Math.min(1, Math.sin(e.gamma * Math.PI / 180)));
    if (Math.abs(t - lastTilt) < 0.01) return;
    lastTilt = t;
    call('vurble_web_tilt', t);
  });
  // A shake: the device thrown harder than 1.6 g beyond gravity, at most one every 0.5 s.
  let lastShake = 0;
  window.addEventListener('devicemotion', (e) => {
    const a = e.acceleration && e.acceleration.x !== null ? e.acceleration : null;
    const g = e.accelerationIncludingGravity;
    let m;
    if (a) m = Math.hypot(a.x || 0, a.y || 0, a.z || 0) / 9.81;
    else if (g && g.x !== null) m = Math.abs(Math.hypot(g.x || 0, g.y || 0, g.z || 0) / 9.81 - 1);
    else return;
    const now = performance.now();
    if (m > 1.6 && now - lastShake > 500) {
      lastShake = now;
      call('vurble_web_shake');
    }
  });
  // The system back gesture or button: a history entry of our own that the game consumes. It is
  // added at a touch (a browser skips entries a page adds without one), again after each back.
  function armBack() {
    if (!history.state || !history.state.vurble) history.pushState({vurble: 1}, '');
  }
  window.addEventListener('popstate', () => {
    if (started) call('vurble_web_back');
  });
  // Hidden tab: the game goes to the background, its sound stops, its data is saved.
  function audioContexts() {
    const out = [];
    const sdl = Module && Module.SDL2;
    if (sdl && sdl.audioContext) out.push(sdl.audioContext);
    if (sdl && sdl.capture && sdl.capture.audioContext) out.push(sdl.capture.audioContext);
    return out;
  }
  document.addEventListener('visibilitychange', () => {
    const visible = document.visibilityState === 'visible';
    if (!visible) flush('hidden');
    for (const c of audioContexts()) (visible ? c.resume() : c.suspend()).catch(() => {});
    call('vurble_web_visible', visible ? 1 : 0);
  });
  window.addEventListener('pagehide', () => flush('pagehide'));

  // The first touch: sound, the motion sensors' permission where a browser asks for one, and
  // the microphone. No microphone, or a refusal, is the same as playing without one.
  let touched = false;
  function firstTouch() {
    if (started) armBack();
    if (touched) return;
    touched = true;
    for (const c of audioContexts()) c.resume().catch(() => {});
    for (const E of [window.DeviceOrientationEvent, window.DeviceMotionEvent]) {
      if (E && typeof E.requestPermission === 'function') {
        E.requestPermission().then((r) => log('web: motion sensors ' + r))
            .catch((err) => log('web: motion sensors refused: ' + err));
      }
    }
    if (!navigator.mediaDevices || !navigator.mediaDevices.getUserMedia) {
      log('web: no microphone in this browser');
      call('vurble_web_microphone', 0);
      return;
    }
    navigator.mediaDevices.getUserMedia({audio: true}).then((stream) => {
      for (const t of stream.getTracks()) t.stop();  // the game opens its own when it listens
      log('web: microphone allowed');
      call('vurble_web_microphone', 1);
    }).catch((err) => {
      log('web: no microphone (' + err.name + ')');
      call('vurble_web_microphone', 0);
    });
  }
  // The events that count as the player's own (a browser allows sound, the microphone and
  // history entries only from those).
  for (const type of ['pointerup', 'touchend', 'keydown']) {
    window.addEventListener(type, firstTouch, {capture: true, passive: true});
  }

  // ---------------------------------------------------------------- one tab plays
  // The tab that plays holds a lock on the data; a new tab asks for it, and the one that has it
  // saves its data, stops and hands it over, so no tab writes over another one's newer data.
  function takeData() {
    if (!navigator.locks || !window.BroadcastChannel) return Promise.resolve();
    const channel = new BroadcastChannel('vurble-tabs');
    channel.onmessage = (e) => {
      if (e.data !== 'take' || !page.release) return;
      log('web: another tab took the game over; this one stops');
      call('vurble_web_visible', 0);
      if (Module && Module.pauseMainLoop) Module.pauseMainLoop();
      for (const c of audioContexts()) c.suspend().catch(() => {});
      started = false;
      const release = page.release;
      page.release = null;
      const done = () => (syncing || dirty) ? setTimeout(done, 20) : release();
      flush('handover');
      done();
      message('Vurble is open in another tab.', 'Play here', () => location.reload());
    };
    return new Promise((granted) => {
      navigator.locks.request(LOCK, {ifAvailable: true}, (lock) => {
        if (!lock) return null;
        granted();
        return new Promise((release) => { page.release = release; });
      }).then(() => {
        if (page.release !== undefined) return;
        // Held elsewhere: ask for it and wait.
        status('Waiting for the other tab…');
        channel.postMessage('take');
        navigator.locks.request(LOCK, () => {
          granted();
          return new Promise((release) => { page.release = release; });
        });
      });
    });
  }

  // Without graphics hardware (WebGL drawn by the processor) a 2D canvas shows the game's frames
  // faster than WebGL does.
  function softwareGl() {
    try {
      const gl = document.createElement('canvas').getContext('webgl');
      if (!gl) return true;
      const info = gl.getExtension('WEBGL_debug_renderer_info');
      const name = info ? String(gl.getParameter(info.UNMASKED_RENDERER_WEBGL)) : '';
      return /swiftshader|llvmpipe|softpipe|software/i.test(name);
    } catch (e) {
      return true;
    }
  }

  // ---------------------------------------------------------------- loading
  async function fetchWithProgress(url, size, progress) {
    const res = await fetch(url);
    if (!res.ok) throw new Error(url + ': ' + res.status);
    if (!res.body || !res.body.getReader) {
      const b = await res.arrayBuffer();
      progress(b.byteLength);
      return b;
    }
    const reader = res.body.getReader();
    const parts = [];
    let got = 0;
    for (;;) {
      const {done, value} = await reader.read();
      if (done) break;
      parts.push(value);
      got += value.length;
      progress(value.length);
    }
    const out = new Uint8Array(got);
    let at = 0;
    for (const p of parts) {
      out.set(p, at);
      at += p.length;
    }
    return out.buffer;
  }

  async function start() {
    const size = layout();
    status('Loading…', 0);
    if ('serviceWorker' in navigator && location.protocol !== 'file:') {
      navigator.serviceWorker.register('sw.js').catch((err) => log('web: no offline copy: ' + err));
    }
    const files = await (await fetch('files.json', {cache: 'no-cache'})).json();
    // Threads need a cross-origin isolated page (the service worker makes it one).
    const isolated = self.crossOriginIsolated === true && typeof SharedArrayBuffer !== 'undefined';
    const params = new URLSearchParams(location.search);
    let variant = isolated && files.variants.includes('mt') ? 'mt' : 'st';
    if (params.get('threads') === '0') variant = 'st';
    page.variant = variant;

    await takeData();

    const dpr = window.devicePixelRatio || 1;
    const screenW = Math.max(90, Math.round(size.w * dpr)), screenH = Math.round(screenW * GAME_H / GAME_W);
    page.screen = screenW + 'x' + screenH;
    const lang = (navigator.language || 'en').slice(0, 2).toLowerCase();
    const args = ['--data-dir', DATA_DIR, '--screen', page.screen, '--device-language', lang];
    // Development and test aids (a script of timed commands, more flags) only on a page served
    // from this machine: a link can never make a player's game act on its own.
    let scriptText = null;
    if (['127.0.0.1', 'localhost', '[::1]'].includes(location.hostname)) {
      for (const extra of params.getAll('arg')) args.push(extra);
      const script = params.get('script');
      if (script && new URL(script, location.href).origin === location.origin) {
        scriptText = await (await fetch(script, {cache: 'no-store'})).text();
        args.push('--script', '/tmp/vurble.script');
      }
    }

    const wasmUrl = variant + '/vurble.wasm', dataUrl = 'vurble.data';
    const total = (files.sizes[wasmUrl] || 0) + (files.sizes[dataUrl] || 0);
    let loaded = 0;
    const progress = (n) => {
      loaded += n;
      status('Loading… ' + Math.min(100, Math.round(100 * loaded / Math.max(1, total))) + ' %',
             Math.min(1, loaded / Math.max(1, total)));
    };
    let wasm, data;
    try {
      [wasm, data] = await Promise.all([fetchWithProgress(wasmUrl, 0, progress),
                                        fetchWithProgress(dataUrl, 0, progress)]);
    } catch (err) {
      status('');
      message('Vurble could not be loaded (' + err.message + '). Check the connection.',
              'Try again', () => location.reload());
      return;
    }
    status('Starting…', 1);

    Module = window.Module = {
      vurblePage: page,
      canvas: $('canvas'),
      arguments: args,
      wasmBinary: wasm,
      getPreloadedPackage: (name) => (name.endsWith('vurble.data') ? data : null),
      locateFile: (path) => (path.endsWith('.data') ? dataUrl : variant + '/' + path),
      mainScriptUrlOrBlob: new URL(variant + '/vurble.js', location.href).href,
      print: log,
      printErr: log,
      preRun: [() => {
        const FS = Module.FS;
        // A browser tells no user name: the games service's player is "Player".
        Module.ENV.USER = 'Player';
        if (softwareGl()) {
          Module.ENV.SDL_RENDER_DRIVER = 'software';
          log('web: no graphics hardware; frames go through a 2D canvas');
        }
        if (scriptText !== null) FS.writeFile('/tmp/vurble.script', scriptText);
        FS.mkdir(DATA_DIR);
        FS.mount(Module.IDBFS, {}, DATA_DIR);
        // Whatever changes a file of the data folder marks it for saving.
        const inData = (p) => typeof p === 'string' && p.startsWith(DATA_DIR + '/');
        const watch = (name, pathOf) => {
          const original = FS[name];
          FS[name] = function () {
            const result = original.apply(this, arguments);
            if (inData(pathOf(arguments))) markDirty();
            return result;
          };
        };
        watch('write', (a) => a[0] && a[0].path);
        watch('ftruncate', (a) => { const s = FS.getStream(a[0]); return s && s.path; });
        watch('truncate', (a) => a[0]);
        watch('unlink', (a) => a[0]);
        watch('rename', (a) => a[0]);
        watch('rmdir', (a) => a[0]);
        Module.addRunDependency('vurble-data');
        FS.syncfs(true, (err) => {
          if (err) log('web: the saved data could not be read: ' + err);
          Module.removeRunDependency('vurble-data');
        });
      }],
      onRuntimeInitialized: () => {
        Module.callMain(args);
      },
      onAbort: (what) => {
        message('Vurble stopped: ' + what, 'Start again', () => location.reload());
      },
    };
    const script = document.createElement('script');
    script.src = variant + '/vurble.js';
    script.onerror = () => message('Vurble could not be loaded.', 'Try again', () => location.reload());
    document.body.appendChild(script);
  }

  window.addEventListener('load', () => {
    start().catch((err) => {
      log('web: ' + err);
      message('Vurble could not start: ' + err.message, 'Try again', () => location.reload());
    });
  });
})();
