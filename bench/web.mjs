// The page program in headless Chromium, beside a floor page served by the
// same server: size, start-up, the cost of a key, and memory.
//
//   node bench/web.mjs BUILD_DIR OUT_DIR   (start-up rounds: ZEITEL_BENCH_RUNS, default 15;
//                                          ZEITEL_WEB_BENCH_ONLY=size, startup or keys: that part alone)
//
// The site comes from ZEITEL_WEB_BUILD (the web preset's build folder), by
// default the wasm folder beside BUILD_DIR (build/wasm beside build/bench);
// it is copied into a folder of the run's own, next to the floor page, and
// served from there on 127.0.0.1 by scripts/web-server.mjs (the page with
// the headers of the site's _headers, the floor without). Chromium is the
// system's, driven by playwright-core (tests/web/browser.mjs), and it and
// the server are ended when the run ends.
//
// The floor page is the real page's window as the program draws it (its
// elements, copied from a first run, with the same style sheets), static,
// and a script that marks itself ready at once and whose key handler
// copies its input line to the result line (floor.js below).
//
// - Size: every file a first visit fetches, the service worker's copies
//   for offline use included, and the Japanese face whether or not this
//   machine needs it; raw and gzip -9. The program's code is its html, js,
//   wasm and css; the rest is the face, the icons, the manifests, the help.
//   WebPageGzip: the same with no service worker, what the page itself
//   loads before it works.
// - Start-up: from navigation to the first frame after the page says it
//   is ready and idle, timed as that frame begins (in its animation frame
//   callbacks); in a fresh browser context (a first visit), then again in
//   the same one (the site in the service worker's cache). In the same
//   runs, the first frame that shows the whole window (the focus in its
//   input line); in runs of their own, a key pressed as that frame begins
//   and the first frame with its answer.
// - Per key: real key events (the DevTools protocol's, as a keyboard gives
//   them), one at a time, each from its keydown event's time stamp to the
//   moment the page is idle again, the input line and the result line
//   updated (a mutation observer on the idle marker); medians.
// - Text without a key: a beforeinput insertText of 8,000 and of 80,000
//   digits (dictation, a keyboard's suggestion) into an empty input line,
//   from the event to the page idle again, on a fresh page each time; in
//   ms, and per character in µs beyond what one character costs (the line
//   takes 32,767; the rest is still typed, and refused by the line's limit).
// - Memory: JavaScript heap (after a full collection) plus WebAssembly
//   memory after 100,000 keys, beside the floor's; and the page's at
//   100,000 keys beside its own at 10,000.
// Every measurement alternates the page and the floor.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import { headersForEveryPath, headersForOnePath } from '../scripts/web-server.mjs';
import { openBrowser } from '../tests/web/browser.mjs';

const MIB = 1024 * 1024;

// Digits, ':', the four operators, Enter and its repeat, the sign and Abs.
// commands, Backspace and the arrows; Space at the end clears the
// calculator, so every round starts from the same state (as bench/KeysBench).
const ROUND = ['1', ':', '3', '0', '+', '4', '5', '*', '2', 'Enter', 'Enter', 's', '3', '-', '1',
  '.', '5', ':', ':', '/', '4', 'Enter', 'a', '1', '2', ':', '5', 'Backspace', 'ArrowLeft',
  'ArrowRight', 'Home', 'End', 'a', '7', '.', '5', ' '];

// The DevTools protocol's key events of a US keyboard for those keys.
const SHIFTED = { ':': ['Semicolon', 186], '+': ['Equal', 187], '*': ['Digit8', 56] };
const PLAIN = { '-': ['Minus', 189], '.': ['Period', 190], '/': ['Slash', 191], ' ': ['Space', 32] };
const NAMED = { Enter: 13, Backspace: 8, ArrowLeft: 37, ArrowRight: 39, Home: 36, End: 35 };

function keyEvents(key) {
  let code; let vk; let shift = false; let text;
  if (NAMED[key] !== undefined) {
    [code, vk] = [key, NAMED[key]];
    text = key === 'Enter' ? '\r' : undefined;
  } else if (SHIFTED[key]) {
    [code, vk] = SHIFTED[key];
    shift = true;
    text = key;
  } else if (PLAIN[key]) {
    [code, vk] = PLAIN[key];
    text = key;
  } else if (/^[0-9]$/.test(key)) {
    [code, vk] = [`Digit${key}`, key.charCodeAt(0)];
    text = key;
  } else {
    [code, vk] = [`Key${key.toUpperCase()}`, key.toUpperCase().charCodeAt(0)];
    text = key;
  }
  const common = { key, code, windowsVirtualKeyCode: vk, nativeVirtualKeyCode: vk, modifiers: shift ? 8 : 0 };
  const down = text ? { type: 'keyDown', text, unmodifiedText: text, ...common } : { type: 'rawKeyDown', ...common };
  const events = [down, { type: 'keyUp', ...common }];
  if (shift) {
    const shiftKey = { key: 'Shift', code: 'ShiftLeft', windowsVirtualKeyCode: 16, nativeVirtualKeyCode: 16 };
    events.unshift({ type: 'rawKeyDown', modifiers: 8, ...shiftKey });
    events.push({ type: 'keyUp', modifiers: 0, ...shiftKey });
  }
  return events;
}

const ROUND_EVENTS = ROUND.map(keyEvents);

// Before any script of the page: the first frame after the page says it
// is ready and idle; for each key, the time from its keydown event's time
// stamp to the idle marker coming back (while per-key times are wanted);
// the WebAssembly memories the page instantiates.
// The whole window shown (its last control, the result line, in the page
// and visible, the focus in the input line: a key would type there) and
// the first frame after; with firstKey, the bench presses a key as that
// frame begins (zeitelBenchShown), and the first frame after its answer
// (the input line showing it, the page idle) is reported
// (zeitelBenchAnswered).
function watchPage(firstKey) {
  const bench = { keys: [], memories: [], timing: true };
  window.zeitelBench = bench;
  // The frame that comes next, timed as it begins (its animation frame
  // callbacks run before it is painted); then(at) runs in a task after it.
  // Timed from a task after it instead, the page's own tasks queued behind
  // the frame (the program's scripts, once its window is drawn) would be
  // counted as the frame's.
  const frame = (then) => requestAnimationFrame(() => {
    const at = performance.now();
    setTimeout(() => then(at), 0);
  });
  let pending = null;
  window.addEventListener('keydown', (event) => { if (bench.timing) pending = event.timeStamp; }, true);
  const shown = () => {
    const last = document.getElementById('IDC_RESULT');
    const input = document.getElementById('IDC_INPUT');
    if (bench.shown !== undefined || !last || !last.checkVisibility() || document.activeElement !== input) return;
    bench.shown = performance.now();
    // The key goes from the frame's own callback, as the window is drawn:
    // from a task after the frame it would wait for whatever the page had
    // queued behind it (the program's start), which a keyboard does not.
    requestAnimationFrame(() => {
      bench.shownDrawn = performance.now();
      if (firstKey) window.zeitelBenchShown?.();
    });
  };
  new MutationObserver(shown).observe(document, { childList: true, attributes: true, subtree: true });
  window.addEventListener('focusin', shown, true);
  new MutationObserver(() => {
    const html = document.documentElement;
    const idle = html.hasAttribute('data-zeitel-idle');
    if (idle && pending !== null) {
      bench.keys.push(performance.now() - pending);
      pending = null;
    }
    if (bench.ready === undefined && idle && html.dataset.zeitel === 'ready') {
      bench.ready = performance.now();
      frame((at) => {
        bench.drawn = at;
        window.zeitelBenchDrawn?.();
      });
    }
    const input = document.getElementById('IDC_INPUT');
    if (firstKey && bench.answered === undefined && idle && input && input.value !== '') {
      bench.answered = performance.now();
      frame((at) => {
        bench.answerDrawn = at;
        window.zeitelBenchAnswered?.();
      });
    }
  }).observe(document, { attributes: true, subtree: true, attributeFilter: ['data-zeitel', 'data-zeitel-idle'] });
  const keep = (result) => {
    const instance = result.instance ?? result;
    for (const value of Object.values(instance.exports ?? {})) {
      if (value instanceof WebAssembly.Memory) bench.memories.push(value);
    }
    return result;
  };
  for (const name of ['instantiate', 'instantiateStreaming']) {
    const original = WebAssembly[name];
    if (original) WebAssembly[name] = (...args) => original.apply(WebAssembly, args).then(keep);
  }
}

// The floor's script: ready at once; each key copies the input line, as the
// key left it, to the result line.
const FLOOR_SCRIPT = `'use strict';
const html = document.documentElement;
const input = document.getElementById('IDC_INPUT');
const result = document.getElementById('IDC_RESULT');
document.addEventListener('keydown', (event) => {
  html.removeAttribute('data-zeitel-idle');
  event.preventDefault();
  if (event.key === ' ' || event.key === 'Escape') input.value = '';
  else if (event.key === 'Backspace') input.value = input.value.slice(0, -1);
  else if (event.key.length === 1) input.value += event.key;
  result.value = input.value;
  html.setAttribute('data-zeitel-idle', '');
});
input.focus();
html.dataset.zeitel = 'ready';
html.setAttribute('data-zeitel-idle', '');
`;

function floorPage(lang, windowHtml) {
  return `<!doctype html>
<html lang="${lang}" data-zeitel="loading">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Zeitel</title>
<link rel="stylesheet" href="zeitel-window.css">
<link rel="stylesheet" href="index.css">
<link rel="stylesheet" href="zeitel-fonts.css">
<script src="floor.js" defer></script>
</head>
<body>
<main id="zeitel">${windowHtml}</main>
</body>
</html>
`;
}

function log(message) {
  process.stderr.write(`bench: ${message}\n`);
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

// One row in Google Benchmark's shape, as bench/benchlib.py writes them.
function figure(name, value, unit, samples) {
  const row = {
    name, run_name: name, run_type: 'iteration',
    repetitions: samples?.length ?? 1, iterations: samples?.length ?? 1,
    real_time: value, cpu_time: value, time_unit: unit,
  };
  if (samples) row.samples = samples;
  return row;
}

const PAGE = 'index.html?lang=ja';
const FLOOR = 'floor.html';

// Until the page's service worker has kept the site (the floor has none).
function workerActive(page) {
  return page.waitForFunction(async () => Boolean((await navigator.serviceWorker.getRegistration())?.active),
    null, { timeout: 60_000, polling: 50 });
}

class Bench {
  constructor(session) {
    this.session = session;
  }

  // A page in a fresh context (a first visit), watched from its start.
  // The page reports its first frame through a binding: waiting with
  // waitForFunction would have Playwright evaluate its own large script in
  // the page while it starts, a cost the page would be charged with.
  async open(address, contextOptions = {}) {
    const page = await this.session.newPage(contextOptions);
    await page.addInitScript(watchPage);
    const waiters = [];
    await page.exposeFunction('zeitelBenchDrawn', () => waiters.splice(0).forEach((resolve) => resolve()));
    const drawn = async (navigate) => {
      const reported = new Promise((resolve) => waiters.push(resolve));
      await navigate();
      let timer;
      const late = new Promise((_, reject) => {
        timer = setTimeout(() => reject(new Error(`${address}: no first frame within 60 s`)), 60_000);
      });
      await Promise.race([reported, late]).finally(() => clearTimeout(timer));
    };
    const cdp = await page.context().newCDPSession(page);
    await drawn(() => page.goto(this.session.url(address)));
    return { page, cdp, drawn };
  }

  async close({ page }) {
    this.session.check(page);
    await this.session.closePage(page);
  }

  // Navigation to the first frame after ready, and to the first that shows
  // the whole window, in ms: a first visit, then a visit again in the same
  // context (the site in the service worker's cache, the browser's
  // compiled code kept).
  async startup(address) {
    const opened = await this.open(address);
    const read = () => opened.page.evaluate(() => [window.zeitelBench.drawn, window.zeitelBench.shownDrawn]);
    const first = await read();
    if (address === PAGE) await workerActive(opened.page);
    await opened.drawn(() => opened.page.reload());
    const again = await read();
    await this.close(opened);
    return { first: first[0], again: again[0], windowFirst: first[1], windowAgain: again[1] };
  }

  // Navigation to the first frame that shows the answer to a key pressed
  // (through the DevTools protocol, as a keyboard does) the moment the
  // window shows: a first visit, then a visit again.
  async firstAnswer(address) {
    const page = await this.session.newPage();
    await page.addInitScript(watchPage, true);
    const cdp = await page.context().newCDPSession(page);
    const waiters = [];
    await page.exposeFunction('zeitelBenchShown', async () => {
      for (const event of keyEvents('1')) await cdp.send('Input.dispatchKeyEvent', event);
    });
    await page.exposeFunction('zeitelBenchAnswered', () => waiters.splice(0).forEach((resolve) => resolve()));
    const answered = async (navigate) => {
      const reported = new Promise((resolve) => waiters.push(resolve));
      await navigate();
      let timer;
      const late = new Promise((_, reject) => {
        timer = setTimeout(() => reject(new Error(`${address}: no answer to a first key within 60 s`)), 60_000);
      });
      await Promise.race([reported, late]).finally(() => clearTimeout(timer));
      return page.evaluate(() => window.zeitelBench.answerDrawn);
    };
    const first = await answered(() => page.goto(this.session.url(address)));
    if (address === PAGE) await workerActive(page);
    const again = await answered(() => page.reload());
    this.session.check(page);
    await this.session.closePage(page);
    return { first, again };
  }

  // The cost of each key in the page, in µs: keys pressed one at a time
  // (each event answered before the next is sent), each measured from its
  // keydown event's time stamp to the page's idle marker coming back.
  async perKey({ page, cdp }, rounds) {
    for (let r = 0; r < rounds; r += 1) {
      for (const event of ROUND_EVENTS.flat()) await cdp.send('Input.dispatchKeyEvent', event);
    }
    await page.waitForSelector('html[data-zeitel-idle]', { state: 'attached' });
    return page.evaluate(() => window.zeitelBench.keys.splice(0).map((ms) => ms * 1000));
  }

  // Presses keys as a keyboard does, through the DevTools protocol, a
  // round's events at a time; then waits until the page is idle.
  async keys({ page, cdp }, rounds) {
    for (let r = 0; r < rounds; r += 1) {
      await Promise.all(ROUND_EVENTS.flat().map((event) => cdp.send('Input.dispatchKeyEvent', event)));
    }
    await page.waitForSelector('html[data-zeitel-idle]', { state: 'attached' });
  }

  // JavaScript heap after a full collection plus WebAssembly memory, MiB.
  async memory({ page, cdp }) {
    await cdp.send('HeapProfiler.collectGarbage');
    const { usedSize } = await cdp.send('Runtime.getHeapUsage');
    const wasm = await page.evaluate(() => window.zeitelBench.memories.reduce((sum, m) => sum + m.buffer.byteLength, 0));
    return (usedSize + wasm) / MIB;
  }
}

// From a beforeinput insertText of count digits on the input line to the
// page idle again, in ms: the program answers after the event returns, so
// the idle marker is watched from before it.
async function textWithoutKey(bench, count) {
  const opened = await bench.open(PAGE);
  const ms = await opened.page.evaluate((n) => new Promise((resolve) => {
    const html = document.documentElement;
    const input = document.getElementById('IDC_INPUT');
    const data = '1234567890'.repeat(Math.ceil(n / 10)).slice(0, n);
    let busy = false;
    let start = 0;
    const watch = new MutationObserver(() => {
      const idle = html.hasAttribute('data-zeitel-idle');
      if (!idle) busy = true;
      else if (busy) {
        watch.disconnect();
        resolve(performance.now() - start);
      }
    });
    watch.observe(html, { attributes: true, attributeFilter: ['data-zeitel-idle'] });
    input.focus();
    start = performance.now();
    input.dispatchEvent(new InputEvent('beforeinput', { inputType: 'insertText', data, bubbles: true, cancelable: true }));
  }), count);
  const kept = await opened.page.$eval('#IDC_INPUT', (e) => e.value.length);
  await bench.close(opened);
  return { ms, kept };
}

// Each length on fresh pages, alternating with one character: what one
// character costs is the page's answer to any event (a frame, the idle
// marker), which the cost per character (of the medians) leaves out.
async function texts(bench) {
  const rows = [];
  const perChars = [];
  for (const count of [8000, 80000]) {
    const samples = [];
    const ones = [];
    let kept = 0;
    for (let i = 0; i < 11; i += 1) {
      ones.push((await textWithoutKey(bench, 1)).ms);
      let ms;
      ({ ms, kept } = await textWithoutKey(bench, count));
      samples.push(ms);
    }
    const perChar = (Math.max(0, median(samples) - median(ones)) * 1000) / (count - 1);
    log(`text without a key, ${count} characters: ${samples.map((t) => t.toFixed(1)).join(' ')} ms `
      + `(one: ${ones.map((t) => t.toFixed(1)).join(' ')}); the line keeps ${kept}`);
    rows.push(figure(`WebTextWithoutKey/chars:${count}`, median(samples), 'ms', samples));
    perChars.push(perChar);
  }
  // The long text's cost per character has the short one's for its floor:
  // linear time keeps the two alike.
  rows.push(figure('WebTextWithoutKeyPerChar/chars:8000', perChars[0], 'us'));
  rows.push(figure('WebTextWithoutKeyPerChar/chars:80000', perChars[1], 'us'));
  rows.push(figure('WebTextWithoutKeyPerChar_Floor/chars:80000', perChars[0], 'us'));
  return rows;
}

// The floor page beside the site, made from the window the program drew.
async function writeFloor(bench, site) {
  const opened = await bench.open(PAGE);
  const { lang, windowHtml } = await opened.page.evaluate(() => ({
    lang: document.documentElement.lang,
    windowHtml: document.getElementById('IDD_102').outerHTML,
  }));
  await bench.close(opened);
  fs.writeFileSync(path.join(site, FLOOR), floorPage(lang, windowHtml));
  fs.writeFileSync(path.join(site, 'floor.js'), FLOOR_SCRIPT);
}

const CODE = new Set(['.html', '.js', '.wasm', '.css']);
const WINDOW_FACE = '/fonts/NotoSansCJKjp-Zeitel.woff2';

// The files a first visit fetches (with the service worker's copies for
// offline use, or with no worker: what the page itself needs), and the
// window's Japanese face, whether or not this machine needs it. The help
// page's face is not among them: only the help page loads it, and the
// worker keeps it only once it has been used.
async function fetched(bench, site, withWorker) {
  const server = bench.session.server;
  server.requests.length = 0;
  const opened = await bench.open(PAGE, withWorker ? {} : { serviceWorkers: 'block' });
  if (!withWorker) bench.session.expectMessage(opened.page, 'Service Worker registration blocked');
  if (withWorker) await workerActive(opened.page);
  await opened.page.waitForTimeout(1000);
  await bench.close(opened);
  const files = new Set(server.requests.filter((r) => r.status === 200)
    .map((r) => decodeURIComponent(new URL(r.path, 'http://host').pathname).replace(/^\/$/, '/index.html')));
  files.add(WINDOW_FACE);
  return [...files].sort();
}

async function sizes(bench, site) {
  const gzipped = (file) => zlib.gzipSync(fs.readFileSync(path.join(site, file)), { level: 9 }).length;
  const totals = { codeRaw: 0, codeGzip: 0, allRaw: 0, allGzip: 0 };
  const rows = [];
  for (const file of await fetched(bench, site, true)) {
    const raw = fs.statSync(path.join(site, file)).size;
    const gzip = gzipped(file);
    // The help page is a document, not the program's code.
    const code = CODE.has(path.extname(file)) && file !== '/zeitel.html';
    log(`  ${file}: ${raw} bytes, gzip ${gzip}${code ? ' (code)' : ''}`);
    totals.allRaw += raw;
    totals.allGzip += gzip;
    if (code) {
      totals.codeRaw += raw;
      totals.codeGzip += gzip;
    }
    if (file === '/zeitel.wasm' || file === '/zeitel.js') rows.push(figure(`WebFileGzip${file}`, gzip, 'bytes'));
  }
  const pageAlone = (await fetched(bench, site, false)).reduce((sum, file) => sum + gzipped(file), 0);
  return [
    figure('WebCodeGzip/first_visit', totals.codeGzip, 'bytes'),
    figure('WebCodeRaw/first_visit', totals.codeRaw, 'bytes'),
    figure('WebAllGzip/first_visit', totals.allGzip, 'bytes'),
    figure('WebAllRaw/first_visit', totals.allRaw, 'bytes'),
    figure('WebPageGzip/first_visit', pageAlone, 'bytes'),
    ...rows,
  ];
}

async function startups(bench, runs) {
  const times = {};
  for (const which of ['page', 'floor']) {
    times[which] = { first: [], again: [], windowFirst: [], windowAgain: [], answerFirst: [], answerAgain: [] };
  }
  for (let i = 0; i < runs; i += 1) {
    const order = i % 2 === 0 ? ['page', 'floor'] : ['floor', 'page'];
    for (const which of order) {
      const address = which === 'page' ? PAGE : FLOOR;
      for (const [key, value] of Object.entries(await bench.startup(address))) times[which][key].push(value);
      const answer = await bench.firstAnswer(address);
      times[which].answerFirst.push(answer.first);
      times[which].answerAgain.push(answer.again);
    }
  }
  const rows = (name, first, again) => [[first, 'first_visit'], [again, 'visit_again']].flatMap(([key, args]) => [
    figure(`${name}/${args}`, median(times.page[key]), 'ms', times.page[key]),
    figure(`${name}_Floor/${args}`, median(times.floor[key]), 'ms', times.floor[key]),
  ]);
  return [
    ...rows('WebStartup', 'first', 'again'),
    ...rows('WebWindowShown', 'windowFirst', 'windowAgain'),
    ...rows('WebFirstAnswer', 'answerFirst', 'answerAgain'),
  ];
}

// Per key, then memory, on one page of each kind, alternating: rounds of
// keys one by one for the cost of a key, then blocks of 10,000 keys.
async function keysAndMemory(bench) {
  const pages = { page: await bench.open(PAGE), floor: await bench.open(FLOOR) };
  const perKey = { page: [], floor: [] };
  for (let block = 0; block < 12; block += 1) {
    for (const which of block % 2 ? ['floor', 'page'] : ['page', 'floor']) {
      const times = await bench.perKey(pages[which], 3);
      if (block >= 2) perKey[which].push(...times); // the first blocks warm up
    }
  }
  for (const which of ['page', 'floor']) await pages[which].page.evaluate(() => { window.zeitelBench.timing = false; });
  const roundsPerBlock = Math.ceil(10_000 / ROUND.length);
  const memory = { page: [], floor: [] };
  for (let block = 0; block < 10; block += 1) {
    for (const which of block % 2 ? ['floor', 'page'] : ['page', 'floor']) {
      await bench.keys(pages[which], roundsPerBlock);
      memory[which].push(await bench.memory(pages[which]));
    }
  }
  const keys = 10 * roundsPerBlock * ROUND.length;
  for (const which of ['page', 'floor']) {
    const shown = await pages[which].page.$eval('#IDC_RESULT', (e) => e.value);
    log(`${which}: after ${keys} keys, memory ${memory[which].map((m) => m.toFixed(2)).join(' ')} MiB; result line "${shown}"`);
    await bench.close(pages[which]);
  }
  const last = (list) => list[list.length - 1];
  return [
    figure('WebKey/one_key', median(perKey.page), 'us', perKey.page),
    figure('WebKey_Floor/one_key', median(perKey.floor), 'us', perKey.floor),
    figure(`WebMemory/keys:${keys}`, last(memory.page), 'MiB', memory.page),
    figure(`WebMemory_Floor/keys:${keys}`, last(memory.floor), 'MiB', memory.floor),
    figure(`WebMemoryFlat/keys:${keys}`, last(memory.page), 'MiB'),
    figure(`WebMemoryFlat_Floor/keys:${keys}`, memory.page[0], 'MiB'),
  ];
}

async function main([buildDir, outDir]) {
  if (!buildDir || !outDir) {
    log('usage: web.mjs BUILD_DIR OUT_DIR');
    return 2;
  }
  const webBuild = process.env.ZEITEL_WEB_BUILD || path.join(path.dirname(path.resolve(buildDir)), 'wasm');
  const built = path.join(webBuild, 'web');
  if (!fs.existsSync(path.join(built, 'zeitel.wasm'))) {
    log(`${built}/zeitel.wasm is not built (the web preset); the browser figures are left out`);
    return 0;
  }
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'zeitel-web-bench-'));
  const site = path.join(work, 'site');
  fs.cpSync(built, site, { recursive: true });
  const runs = Number(process.env.ZEITEL_BENCH_RUNS || 15);
  // Served cross-origin isolated (both pages alike), so that the page's
  // clock is precise to microseconds rather than a tenth of a millisecond.
  const isolated = { 'Cross-Origin-Opener-Policy': 'same-origin', 'Cross-Origin-Embedder-Policy': 'require-corp' };
  // The page with the headers its site asks a server to send (_headers:
  // its policy, and what it asks for as preloads), as `make web-run` and
  // the hosts that read the file send them; the floor with none of them.
  const file = path.join(site, '_headers');
  const page = { ...headersForEveryPath(file), ...headersForOnePath(file)['/index.html'] };
  const session = await openBrowser({ root: site, headers: isolated, pathHeaders: { '/index.html': page },
    timeout: 20 * 60_000 });
  try {
    const browser = session.browser.version();
    log(`Chromium ${browser}, site ${built}`);
    const bench = new Bench(session);
    await writeFloor(bench, site);
    const only = process.env.ZEITEL_WEB_BENCH_ONLY;
    const wanted = (part) => !only || only === part;
    const rows = [
      ...(wanted('size') ? await sizes(bench, site) : []),
      ...(wanted('startup') ? await startups(bench, runs) : []),
      ...(wanted('keys') ? await keysAndMemory(bench) : []),
      ...(wanted('text') ? await texts(bench) : []),
    ];
    fs.mkdirSync(outDir, { recursive: true });
    fs.writeFileSync(path.join(outDir, 'web.json'),
      JSON.stringify({ context: { browser: `Chromium ${browser}` }, benchmarks: rows }, null, 1));
    return 0;
  } finally {
    await session.close();
    fs.rmSync(work, { recursive: true, force: true });
  }
}

process.exitCode = await main(process.argv.slice(2));
