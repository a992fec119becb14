// What the tests of the site as an app share (app/zeitel-web/pwa/README.md):
// the site and copies of it to change, the page ready and kept for use
// offline, the window's first sum, what the service worker keeps, and
// Chromium's own report on installing the page.
import crypto from 'node:crypto';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

export const SITE = process.env.ZEITEL_SITE
  || path.join(process.env.ZEITEL_WEB_BUILD || path.join('build', 'wasm'), 'web');

// A copy of the site in a temporary folder, removed when the test ends.
export function copySite(t, site = SITE) {
  const copy = fs.mkdtempSync(path.join(os.tmpdir(), 'zeitel-site-'));
  fs.cpSync(site, copy, { recursive: true });
  t.after(() => fs.rmSync(copy, { recursive: true, force: true }));
  return copy;
}

export async function untilReady(page) {
  await page.waitForSelector('html[data-zeitel="ready"][data-zeitel-idle]', { state: 'attached' });
}

export async function openZeitel(page, address) {
  await page.goto(address);
  await untilReady(page);
}

// Presses each key and waits until the program has finished with it.
export async function press(page, ...keys) {
  for (const key of keys) {
    await page.keyboard.press(key);
    await page.waitForSelector('html[data-zeitel-idle]', { state: 'attached' });
  }
}

// Esc and OK on the exit question: the exit view.
export async function quitZeitel(page) {
  await press(page, 'Escape');
  await page.keyboard.press('Enter');
  await page.waitForSelector('html[data-zeitel="ended"]', { state: 'attached' });
}

// The page has everything it needs with no network in the worker's cache.
export async function untilKept(page) {
  await page.waitForSelector('html[data-zeitel-offline="ready"]', { state: 'attached' });
}

// 5 + 3 Enter: the input line and the result line after it.
export async function firstSum(page) {
  await page.keyboard.type('5+3');
  await press(page, 'Enter');
  return page.evaluate(() => [document.getElementById('IDC_INPUT').value,
    document.getElementById('IDC_RESULT').value]);
}

// Every build's cache of the origin: { name: { address: integrity of its
// body } } (not the worker's notes of which page is of which build).
export async function cachedFiles(page) {
  return page.evaluate(async () => {
    const all = {};
    for (const name of (await caches.keys()).filter((n) => !n.endsWith(' pages'))) {
      const cache = await caches.open(name);
      all[name] = {};
      for (const request of await cache.keys()) {
        const body = await (await cache.match(request)).arrayBuffer();
        const digest = new Uint8Array(await crypto.subtle.digest('SHA-256', body));
        all[name][request.url] = `sha256-${btoa(String.fromCharCode(...digest))}`;
      }
    }
    return all;
  });
}

// What a cache of the build `files` ({ file: integrity }) served at
// `base` should hold: those files, index.html under the folder's address.
export function expectedCache(base, files) {
  const expected = {};
  for (const [file, digest] of Object.entries(files)) {
    expected[file === 'index.html' ? base : new URL(file, base).href] = digest;
  }
  return expected;
}

export function digestOf(file) {
  return `sha256-${crypto.createHash('sha256').update(fs.readFileSync(file)).digest('base64')}`;
}

// The versions of the build whose worker controls the page and of the
// build the page is of: { worker, page }.
export async function builds(page) {
  return page.evaluate(() => new Promise((resolve) => {
    const channel = new MessageChannel();
    channel.port1.onmessage = (event) => resolve({ worker: event.data.version, page: event.data.build });
    navigator.serviceWorker.controller.postMessage({ used: [] }, [channel.port2]);
  }));
}

// Has the browser look for a new worker and waits until that one has
// taken over or failed to install: the registration's state then.
export async function lookForUpdate(page) {
  return page.evaluate(async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    await registration.update();
    for (;;) {
      const worker = registration.installing || registration.waiting
        || (registration.active?.state === 'activating' ? registration.active : null);
      if (!worker) break;
      await new Promise((resolve) => worker.addEventListener('statechange', resolve, { once: true }));
    }
    return { waiting: registration.waiting?.state ?? null, active: registration.active?.state ?? null };
  });
}

// Chromium's report on installing the page at `address`, through the
// DevTools protocol: { installabilityErrors, manifest: { url, errors,
// data } }. Chromium offers to install only from a profile of its own, never
// from the incognito contexts Playwright makes, so this opens a tab of the
// browser's default profile, which Playwright leaves alone, and talks to it
// through the browser's session (Target.sendMessageToTarget).
export async function installReport(session, address) {
  const browser = await session.browser.newBrowserCDPSession();
  const { targetId } = await browser.send('Target.createTarget', { url: 'about:blank' });
  try {
    const { sessionId } = await browser.send('Target.attachToTarget', { targetId, flatten: false });
    let next = 0;
    const waiting = new Map();
    browser.on('Target.receivedMessageFromTarget', (event) => {
      if (event.sessionId !== sessionId) return;
      const message = JSON.parse(event.message);
      const reply = waiting.get(message.id);
      if (!reply) return;
      waiting.delete(message.id);
      if (message.error) reply.reject(new Error(`${message.error.message}`));
      else reply.resolve(message.result);
    });
    const send = (method, params = {}) => new Promise((resolve, reject) => {
      const id = ++next;
      waiting.set(id, { resolve, reject });
      browser.send('Target.sendMessageToTarget', { sessionId, message: JSON.stringify({ id, method, params }) })
        .catch(reject);
    });
    await send('Page.navigate', { url: address });
    // The program is ready and has linked the manifest of its language.
    // Asked again until it is: on a busy machine the first questions can
    // reach the blank page before the navigation has replaced it, or a
    // document that is going away.
    const ready = `location.href === ${JSON.stringify(address)}
      && document.documentElement.dataset.zeitel === 'ready'`;
    for (;;) {
      const answer = await send('Runtime.evaluate', { expression: ready, returnByValue: true }).catch(() => null);
      if (answer?.result?.value === true) break;
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
    // Chromium fetches the manifest of the link in its own time.
    const linked = await send('Runtime.evaluate', {
      expression: 'document.querySelector(\'link[rel="manifest"]\').href', returnByValue: true,
    });
    let manifest = await send('Page.getAppManifest');
    while (manifest.url !== linked.result.value) {
      await new Promise((resolve) => setTimeout(resolve, 50));
      manifest = await send('Page.getAppManifest');
    }
    const { installabilityErrors } = await send('Page.getInstallabilityErrors');
    return { installabilityErrors, manifest };
  } finally {
    await browser.send('Target.closeTarget', { targetId }).catch(() => {});
    await browser.detach().catch(() => {});
  }
}
