// Nothing leaves the device, under the Content-Security-Policy the site
// asks its server to send (SITE/_headers, as `make web-run` sends it): a
// whole session of use, the help page included, asks for nothing but the
// site's own files, breaks no rule of the policy, and leaves nothing in
// the browser but the service worker's copy of the site. The policy is in
// force (no eval, no inline script, nothing from elsewhere), sent by the
// server and in the page alone, and the one allowance beyond the site's
// own files, 'wasm-unsafe-eval', is needed.
import assert from 'node:assert/strict';
import path from 'node:path';
import { siteFiles, WORKER } from '../../../app/zeitel-web/pwa/offline-site.mjs';
import { headersForEveryPath, headersForOnePath } from '../../../scripts/web-server.mjs';
import { useBrowser } from '../web-test.mjs';
import { SITE, openZeitel, press, quitZeitel, untilKept } from './app-page.mjs';

// What `make web-run` sends (web-server.mjs --headers SITE/_headers).
const SENT = headersForEveryPath(path.join(SITE, '_headers'));
const SENT_FOR_PATH = headersForOnePath(path.join(SITE, '_headers'));
const POLICY = SENT['Content-Security-Policy'];
const web = useBrowser({ root: SITE, headers: SENT, pathHeaders: SENT_FOR_PATH });

// Every page of the context notes each breach of its policy.
async function noteBreaches(page) {
  await page.context().addInitScript(() => {
    window.zeitelBreaches = [];
    document.addEventListener('securitypolicyviolation', (e) => {
      window.zeitelBreaches.push(`${e.effectiveDirective} ${e.blockedURI}`);
    });
  });
}
const breaches = (page) => page.evaluate(() => window.zeitelBreaches);

web.test('a whole session asks only for the site\'s own files and keeps nothing of it', async ({ page, session, url }) => {
  await noteBreaches(page);
  await openZeitel(page, url('index.html?lang=ja'));
  await untilKept(page);
  await page.keyboard.type('1:30+45');
  await press(page, 'Enter');
  await page.click('label[for="IDC_DAY"]');
  await press(page, 'm');
  await page.click('#IDD_102', { button: 'right' });
  await page.click('#zeitel-system-menu [data-command="16"]');
  await page.waitForSelector('dialog#IDD_100[open]');
  const [help] = await Promise.all([page.context().waitForEvent('page'), page.keyboard.press('F1')]);
  await help.waitForLoadState();
  assert.deepEqual(await breaches(help), []);
  await help.close();
  await press(page, 'Enter');
  await quitZeitel(page);
  await page.keyboard.press('Enter');
  await openZeitel(page, url('index.html?lang=en'));
  await untilKept(page);
  assert.deepEqual(await breaches(page), []);

  // Every request: a GET of a file of the site (the folder being its
  // index.html), with no query but the language the test asked for (none
  // carries what was typed), never the Japanese face, which this machine
  // has.
  const files = new Set([...siteFiles(SITE), WORKER, '']);
  const requests = session.requests(page);
  const foreign = requests.filter((r) => r.method !== 'GET' || !r.url.startsWith(url(''))
    || !files.has(new URL(r.url).pathname.slice(1))
    || !['', '?lang=ja', '?lang=en'].includes(new URL(r.url).search));
  assert.deepEqual(foreign, []);
  assert.deepEqual(requests.filter((r) => r.url.endsWith('.woff2')), []);
  assert.ok(requests.some((r) => r.url === url('zeitel.wasm')));
  // The service worker's own requests are among them: only it fetches the
  // large icon, when it keeps the site.
  assert.ok(requests.some((r) => r.url === url('zeitel-512.png')), JSON.stringify(requests));

  // Nothing stored: no cookie, no web storage, no database; the caches
  // hold the site's files and which page is of which build.
  assert.deepEqual(await page.context().cookies(), []);
  const stored = await page.evaluate(async () => ({
    cookie: document.cookie,
    local: localStorage.length,
    session: sessionStorage.length,
    databases: (await indexedDB.databases()).length,
    caches: await Promise.all((await caches.keys()).map(async (name) => [name,
      (await (await caches.open(name)).keys()).map((r) => r.url)])),
  }));
  assert.deepEqual({ ...stored, caches: undefined }, { cookie: '', local: 0, session: 0, databases: 0, caches: undefined });
  const site = new Set([...files].map((f) => url(f)));
  for (const [name, addresses] of stored.caches) {
    if (name.endsWith(' pages')) {
      assert.ok(addresses.every((a) => /\?zeitel-page=[^&]+$/.test(a)), JSON.stringify(addresses));
    } else {
      assert.ok(addresses.every((a) => site.has(a)), JSON.stringify(addresses));
    }
  }
  const cdp = await page.context().newCDPSession(page);
  const { usageBreakdown } = await cdp.send('Storage.getUsageAndQuota', { origin: new URL(url('')).origin });
  const used = usageBreakdown.filter((u) => u.usage > 0).map((u) => u.storageType).sort();
  assert.deepEqual(used.filter((type) => !['cache_storage', 'service_workers'].includes(type)), [], JSON.stringify(used));
});

// Sent by the server as `make web-run` sends it, and the page's own alone,
// for a host that sends no header.
for (const [how, headers, pathHeaders] of [['sent by the server', SENT, SENT_FOR_PATH], ['in the page alone', {}, {}]]) {
  web.test(`the policy ${how} is in force: no eval, no inline script, nothing from elsewhere`, {
    expectMessages: ['Executing inline script violates', "Connecting to 'http://localhost:9/' violates",
      'Refused to connect'],
  }, async ({ page, session }) => {
    const server = await session.serve(SITE, { headers, pathHeaders });
    await noteBreaches(page);
    await openZeitel(page, `${server.url}index.html`);
    const sent = (await page.request.get(`${server.url}index.html`)).headers()['content-security-policy'];
    assert.equal(sent, headers['Content-Security-Policy']);
    assert.deepEqual(await tryWhatThePolicyForbids(page), { eval: 'EvalError', inline: 'no', elsewhere: 'TypeError' });
    assert.deepEqual([...new Set((await breaches(page)).map((b) => b.split(' ')[0]))].sort(),
      ['connect-src', 'script-src', 'script-src-elem']);
  });
}

// The page's answer names what the page asks for as it is read, so that
// the browser asks at once; each file goes once (a preload that did not
// match the page's own request would be fetched twice). No service worker
// here, which would fetch the site again to keep it.
web.test('the page comes with what it asks for as preloads, each fetched once', {
  context: { serviceWorkers: 'block' },
  expectMessages: ['Service Worker registration blocked'],
}, async ({ page, session }) => {
  const server = await session.serve(SITE, { headers: SENT, pathHeaders: SENT_FOR_PATH });
  await openZeitel(page, `${server.url}index.html?lang=ja`);
  const link = (await page.request.get(`${server.url}index.html`)).headers().link ?? '';
  const preloaded = [...link.matchAll(/<([^>]+)>/g)].map((m) => `/${m[1]}`);
  for (const file of ['/zeitel-window.css', '/zeitel-start.js', '/zeitel.js', '/zeitel.wasm']) {
    assert.ok(preloaded.includes(file), `${file} in ${link}`);
  }
  const asked = (file) => server.requests.filter((r) => r.path === file).length;
  assert.deepEqual(preloaded.map((file) => [file, asked(file)]), preloaded.map((file) => [file, 1]));
});

// Eval, an inline script and a connection elsewhere, from the page: what
// came of each. They run later, from a timer: what DevTools evaluates
// itself is exempt from the page's policy.
function tryWhatThePolicyForbids(page) {
  return page.evaluate(() => new Promise((resolve) => {
    setTimeout(async () => {
      const outcome = {};
      try {
        outcome.eval = String(eval('1 + 1'));
      } catch (error) {
        outcome.eval = error.name;
      }
      window.zeitelInline = 'no';
      const script = document.createElement('script');
      script.textContent = "window.zeitelInline = 'ran'";
      document.head.append(script);
      outcome.inline = window.zeitelInline;
      try {
        await fetch('http://localhost:9/');
        outcome.elsewhere = 'fetched';
      } catch (error) {
        outcome.elsewhere = error.name;
      }
      resolve(outcome);
    }, 0);
  }));
}

web.test('without \'wasm-unsafe-eval\' the program cannot start: the policy allows what it needs', {
  expectMessages: ['Content Security policy', 'zeitel.wasm: CompileError'],
}, async ({ page, session }) => {
  const strict = await session.serve(SITE, {
    headers: { 'Content-Security-Policy': POLICY.replace(" 'wasm-unsafe-eval'", '') },
  });
  assert.notEqual(strict.url, session.url(''));
  await noteBreaches(page);
  await page.goto(`${strict.url}index.html`);
  await page.waitForSelector('#zeitel-fault:not([hidden])');
  assert.equal(await page.$('#IDD_102'), null, 'the window shown while the program loaded goes with it');
  assert.deepEqual([...new Set(await breaches(page))], ['script-src wasm-eval']);
});
