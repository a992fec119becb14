// After one visit, Zeitel opens and computes with no network, its help
// too; a second build of the site replaces the first on the next visit
// (a reload included), and no cache and no page ever holds files of both:
// a build half copied onto the server is refused, a page open keeps the
// build it started with, and a build's cache goes with its last page.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { workerSettings, writeServiceWorker } from '../../../app/zeitel-web/pwa/offline-site.mjs';
import { useBrowser } from '../web-test.mjs';
import {
  SITE, builds, cachedFiles, copySite, expectedCache, firstSum, lookForUpdate, openZeitel, untilKept, untilReady,
} from './app-page.mjs';

const web = useBrowser({ root: SITE });

web.test('after one visit the window opens and computes with no network', async ({ page, session }) => {
  const server = await session.serve(SITE);
  await openZeitel(page, `${server.url}index.html?lang=en`);
  await untilKept(page);
  await page.context().setOffline(true);
  await server.close();

  const answered = [];
  page.on('response', (response) => answered.push([response.url(), response.fromServiceWorker()]));
  await page.reload();
  await untilReady(page);
  assert.deepEqual(await firstSum(page), ['0:8', '0d  0h  0m  8s']);
  assert.ok(answered.length >= 5, JSON.stringify(answered));
  assert.deepEqual(answered.filter(([, fromWorker]) => !fromWorker), []);

  // The help page too, at its topic.
  const [help] = await Promise.all([page.context().waitForEvent('page'), page.keyboard.press('F1')]);
  await help.waitForLoadState();
  assert.equal(new URL(help.url()).hash, '#topic-0x20066');
  assert.match(await help.title(), /Zeitel/);
});

// The page's style sheet as the worker that controls it serves it, and
// which build the page's own document and style sheet are of.
const styleSheet = (page) => page.evaluate(() => fetch('index.css').then((r) => r.text()));
const drawnBuild = (page) => page.evaluate(() => ({
  document: new XMLSerializer().serializeToString(document).includes('the second build') ? 2 : 1,
  styles: getComputedStyle(document.documentElement).getPropertyValue('--zeitel-build').trim() === '2' ? 2 : 1,
}));

web.test('a second build replaces the first on the next visit, never mixed with it', async ({ page, session, t }) => {
  const site = copySite(t);
  const server = await session.serve(site);
  const address = `${server.url}index.html`;
  const cacheOf = (version) => `zeitel ${server.url} ${version}`;
  const first = workerSettings(site);
  // The first visit comes from the server; from the second on, the worker
  // serves the page.
  await openZeitel(page, address);
  await untilKept(page);
  await page.reload();
  await untilReady(page);
  await untilKept(page);
  assert.deepEqual(await builds(page), { worker: first.version, page: first.version });
  assert.deepEqual(await cachedFiles(page), { [cacheOf(first.version)]: expectedCache(server.url, first.kept) });

  // The second build's worker is on the server before its page and style
  // sheet: it must not install, and the first build stays as it was.
  const sheet = path.join(site, 'index.css');
  const html = path.join(site, 'index.html');
  const [firstSheet, firstHtml] = [fs.readFileSync(sheet, 'utf8'), fs.readFileSync(html, 'utf8')];
  const secondSheet = `${firstSheet}\n/* the second build */\nhtml { --zeitel-build: 2; }\n`;
  const secondHtml = `${firstHtml}<!-- the second build -->\n`;
  fs.writeFileSync(sheet, secondSheet);
  fs.writeFileSync(html, secondHtml);
  const secondVersion = writeServiceWorker(site, { onUse: first.onUse });
  const second = workerSettings(site);
  fs.writeFileSync(sheet, firstSheet);
  fs.writeFileSync(html, firstHtml);
  assert.deepEqual(await lookForUpdate(page), { waiting: null, active: 'activated' });
  assert.deepEqual(await builds(page), { worker: first.version, page: first.version });
  assert.deepEqual(Object.keys(await cachedFiles(page)), [cacheOf(first.version)]);

  // The whole second build takes over at once; the page open goes on with
  // the first build's files.
  fs.writeFileSync(sheet, secondSheet);
  fs.writeFileSync(html, secondHtml);
  assert.deepEqual(await lookForUpdate(page), { waiting: null, active: 'activated' });
  assert.deepEqual(await builds(page), { worker: secondVersion, page: first.version });
  assert.equal(await styleSheet(page), firstSheet);
  assert.deepEqual(await cachedFiles(page), {
    [cacheOf(first.version)]: expectedCache(server.url, first.kept),
    [cacheOf(secondVersion)]: expectedCache(server.url, second.kept),
  });

  // The next visit, in another tab, is the second build, whole, while the
  // first tab stays as it is.
  const next = await page.context().newPage();
  await openZeitel(next, address);
  await untilKept(next);
  assert.deepEqual(await drawnBuild(next), { document: 2, styles: 2 });
  assert.deepEqual(await builds(next), { worker: secondVersion, page: secondVersion });
  assert.equal(await styleSheet(page), firstSheet);
  assert.deepEqual(await drawnBuild(page), { document: 1, styles: 1 });

  // A reload is a visit too, whole; once no page of the first build is
  // open, its cache goes.
  await page.reload();
  await untilReady(page);
  await untilKept(page);
  assert.deepEqual(await drawnBuild(page), { document: 2, styles: 2 });
  assert.deepEqual(await builds(page), { worker: secondVersion, page: secondVersion });
  assert.deepEqual(await cachedFiles(page), { [cacheOf(secondVersion)]: expectedCache(server.url, second.kept) });
  assert.deepEqual(await firstSum(page), ['0:8', '0d  0h  0m  8s']);
  await next.close();
});
