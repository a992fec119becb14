// A soak of the page program: ZEITEL_SOAK_EVENTS random events (10,000
// unless told; `make soak` plays 100,000) from a seed (ZEITEL_SOAK_SEED,
// 20 unless told) through the real page: keys, clicks on the check boxes,
// their labels and the sign button, pastes, text without a key and mouse
// selections; every message box, system menu and About box that comes up
// is answered or closed by the next event, and the exit view's button
// starts the calculator again (soak-runner.mjs).
//
// Most events are DOM events dispatched in the page, which its listeners
// handle as real ones (they never look at isTrusted), so that a soak of
// 100,000 fits in a minute; one in REAL_SHARE goes through the DevTools
// protocol as real input (keys, mouse clicks at the element, the
// clipboard's Ctrl+V, inserted text), which costs milliseconds each. After
// each event the soak waits until the program is idle again.
//
// It fails on any console error or warning and any uncaught exception (the
// harness's watch of the page), on an event the program does not finish
// with, and on memory that grows: every tenth of the events the page is
// brought back to its main window with nothing up, garbage collected, and
// V8's heap, the DOM's nodes and listeners and the WebAssembly memory are
// measured; from the first tenth on they stay within a small margin. At the
// end the window still calculates.
import assert from 'node:assert/strict';
import { useBrowser } from '../web-test.mjs';
import { SITE, firstSum, openZeitel } from '../pwa/app-page.mjs';
import { installSoakRunner, soakEvents } from './soak-runner.mjs';

const COUNT = Number(process.env.ZEITEL_SOAK_EVENTS || 10_000);
const SEED = Number(process.env.ZEITEL_SOAK_SEED || 20);
const REAL_SHARE = 0.05;
// An event the program has not finished with in this time has hung it.
const PATIENCE_MS = 10_000;
// What may grow after the first tenth: V8's heap after a collection moves
// by some hundreds of kilobytes as its code and caches settle (100,000
// events: +250 KiB); the DOM may still hold the last message box it took
// down (21 nodes, 4 listeners). The WebAssembly memory never shrinks, so
// any growth would show.
const HEAP_MARGIN = 1024 * 1024;
const NODE_MARGIN = 50;
const LISTENER_MARGIN = 10;

const web = useBrowser({ root: SITE });

// The page's memory with nothing up. The DOM's nodes of a box taken down
// go with a later collection than the JavaScript that held them, so this
// collects until the counts stop falling (at most five times).
async function measure(page, cdp) {
  await page.evaluate(() => window.zeitelSoak.tidy());
  let least = null;
  for (let pass = 0; pass < 5; ++pass) {
    await cdp.send('HeapProfiler.collectGarbage');
    await page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 0)));
    const heap = (await cdp.send('Runtime.getHeapUsage')).usedSize;
    const { nodes, jsEventListeners: listeners } = await cdp.send('Memory.getDOMCounters');
    if (least && nodes >= least.nodes && listeners >= least.listeners) break;
    least = { heap: Math.min(heap, least?.heap ?? heap), nodes, listeners };
  }
  const wasm = await page.evaluate(() => wasmMemory.buffer.byteLength);
  return { ...least, wasm };
}

// A real event, through the protocol.
async function give(page, real) {
  if (real.key) {
    const k = real.key;
    const combo = [k.ctrl && 'Control', k.alt && 'Alt', k.shift && 'Shift', k.code].filter(Boolean).join('+');
    await page.keyboard.press(combo);
  } else if (real.point) {
    await page.mouse.click(real.point.x, real.point.y);
  } else if (real.paste !== undefined) {
    await page.evaluate((text) => navigator.clipboard.writeText(text), real.paste);
    await page.keyboard.press('Control+KeyV');
  } else {
    await page.keyboard.insertText(real.text);
  }
}

web.test(`a soak of ${COUNT} random events leaves the page working, quiet and no bigger`, {
  context: { permissions: ['clipboard-read', 'clipboard-write'] },
}, async ({ page, t }) => {
  await openZeitel(page, web.url('index.html?lang=ja'));
  await page.evaluate(installSoakRunner, PATIENCE_MS);
  const cdp = await page.context().newCDPSession(page);
  const events = soakEvents(SEED, COUNT, REAL_SHARE);
  const every = Math.max(1, Math.floor(COUNT / 10));
  const samples = [];
  const started = Date.now();
  for (let from = 0; from < COUNT; from += every) {
    await page.evaluate((list) => window.zeitelSoak.load(list), events.slice(from, from + every));
    for (let at = 0; ;) {
      const step = await page.evaluate((i) => window.zeitelSoak.run(i), at);
      if (step.done) break;
      await give(page, step.real);
      at = step.at + 1;
    }
    samples.push({ after: Math.min(COUNT, from + every), ...await measure(page, cdp) });
  }
  const seconds = (Date.now() - started) / 1000;
  const stats = await page.evaluate(() => window.zeitelSoak.stats);
  t.diagnostic(`seed ${SEED}: ${COUNT} events in ${seconds.toFixed(1)} s: ${JSON.stringify(stats)}`);
  for (const s of samples) {
    t.diagnostic(`after ${s.after}: heap ${(s.heap / 1024).toFixed(0)} KiB, ${s.nodes} nodes, `
      + `${s.listeners} listeners, WebAssembly ${(s.wasm / 1048576).toFixed(1)} MiB`);
  }

  // The stream reached what it should have.
  for (const what of ['question', 'exclamation', 'about', 'menus', 'restarts', 'real']) {
    assert.ok(stats[what] > 0, `the soak never got to ${what}: ${JSON.stringify(stats)}`);
  }
  const [first, ...rest] = samples;
  for (const s of rest) {
    assert.ok(s.heap <= first.heap + HEAP_MARGIN, `the JavaScript heap grew: ${JSON.stringify(samples)}`);
    assert.ok(s.nodes <= first.nodes + NODE_MARGIN, `the DOM grew: ${JSON.stringify(samples)}`);
    assert.ok(s.listeners <= first.listeners + LISTENER_MARGIN, `listeners piled up: ${JSON.stringify(samples)}`);
    assert.equal(s.wasm, first.wasm, `the WebAssembly memory grew: ${JSON.stringify(samples)}`);
  }

  // The soaked window still calculates: its options as they are at the
  // start (minutes and seconds), then a sum.
  const start = { IDC_ABS: false, IDC_DAY: false, IDC_HOUR: false, IDC_MIN: true, IDC_SEC: true };
  for (const [id, ticked] of Object.entries(start)) {
    if (await page.$eval(`#${id}`, (e) => e.checked) !== ticked) await page.click(`#${id}`);
  }
  if (await page.$eval('#IDC_SIGN', (e) => e.value) !== '') await page.click('#IDC_SIGN_BUTTON');
  await page.evaluate(() => document.getElementById('IDC_INPUT').focus());
  await page.keyboard.press('Space');
  assert.deepEqual(await firstSum(page), ['0:8', '0d  0h  0m  8s']);
});
