// The page program as it comes up, in brief (the end-to-end tests of the
// page are their own files): the site loads with its title, icon and
// language, the input line has the focus and takes real keys, and Esc with
// OK on the exit question ends the calculator in the exit view, whose button
// starts a fresh one; nothing on the console, nothing from elsewhere.
import assert from 'node:assert/strict';
import path from 'node:path';
import { useBrowser } from '../web-test.mjs';

const web = useBrowser({ root: path.join(process.env.ZEITEL_WEB_BUILD, 'web') });

const idle = (page) => page.waitForSelector('html[data-zeitel-idle]', { state: 'attached' });
const value = (page, id) => page.$eval(`#${id}`, (e) => e.value);

web.test('the page starts, calculates, ends and starts again', async ({ page, session, url, screenshot }) => {
  await page.goto(url('index.html?lang=ja'));
  await page.waitForSelector('html[data-zeitel="ready"][data-zeitel-idle]', { state: 'attached' });
  assert.equal(await page.title(), 'Zeitel');
  assert.deepEqual(await page.$$eval('link[rel="icon"]', (l) => l.map((e) => e.getAttribute('href'))), ['zeitel.svg', 'favicon.ico']);
  assert.equal(await page.$eval('html', (e) => e.lang), 'ja');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'IDC_INPUT');

  await page.keyboard.type('1:30+45');
  await page.keyboard.press('Enter');
  await idle(page);
  assert.equal(await value(page, 'IDC_INPUT'), '2:15');
  assert.equal(await value(page, 'IDC_RESULT'), '0d  0h  2m  15s');
  await screenshot('page-smoke');

  await page.keyboard.press('Escape');
  await idle(page);
  assert.equal(await page.textContent('#zeitel-message-box-text'), 'Zeitel を終了しますか？');
  await page.keyboard.press('Enter');
  await page.waitForSelector('html[data-zeitel="ended"]', { state: 'attached' });
  assert.equal(await page.textContent('#zeitel-ended-text'), 'Zeitel を終了しました。');
  assert.equal(await page.$('#IDD_102'), null);
  assert.equal(await page.evaluate(() => document.activeElement.id), 'zeitel-restart');

  await page.keyboard.press('Enter');
  await page.waitForSelector('html[data-zeitel="ready"][data-zeitel-idle]', { state: 'attached' });
  assert.equal(await value(page, 'IDC_INPUT'), '');
  assert.equal(await value(page, 'IDC_RESULT'), '0d  0h  0m  0s');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'IDC_INPUT');
  assert.equal(await page.isHidden('#zeitel-ended'), true);

  const origin = new URL(url('')).origin;
  const elsewhere = session.requests(page).filter((r) => !r.url.startsWith(`${origin}/`));
  assert.deepEqual(elsewhere, []);
});

// A server that gives the program's WebAssembly another type than
// application/wasm: the browser will not compile it as it loads, and the
// page compiles it from its bytes instead.
web.test('the program starts where the server gives its code the wrong type', async ({ page, url }) => {
  await page.route('**/zeitel.wasm', async (route) => {
    const response = await route.fetch();
    await route.fulfill({ response, headers: { ...response.headers(), 'content-type': 'application/octet-stream' } });
  });
  await page.goto(url('index.html?lang=ja'));
  await page.waitForSelector('html[data-zeitel="ready"][data-zeitel-idle]', { state: 'attached' });
  await page.keyboard.type('90');
  await idle(page);
  assert.equal(await value(page, 'IDC_RESULT'), '0d  0h  1m  30s');
});

web.test('an English browser gets English', { context: { locale: 'en-GB' } }, async ({ page, url }) => {
  await page.goto(url('index.html'));
  await page.waitForSelector('html[data-zeitel="ready"][data-zeitel-idle]', { state: 'attached' });
  assert.equal(await page.$eval('html', (e) => e.lang), 'en');
  await page.keyboard.press('Escape');
  await idle(page);
  assert.equal(await page.textContent('#zeitel-message-box-text'), 'Quit Zeitel?');
  await page.keyboard.press('Escape');
  await idle(page);
  assert.equal(await page.$('#zeitel-message-box'), null);
  assert.equal(await page.evaluate(() => document.activeElement.id), 'IDC_INPUT');
});

web.test('on a phone the window fits the width and takes taps', {
  context: { viewport: { width: 390, height: 844 }, isMobile: true, hasTouch: true, deviceScaleFactor: 3 },
}, async ({ page, url, screenshot }) => {
  await page.goto(url('index.html?lang=ja'));
  await page.waitForSelector('html[data-zeitel="ready"][data-zeitel-idle]', { state: 'attached' });
  const box = await page.$eval('#IDD_102', (e) => e.getBoundingClientRect().toJSON());
  assert.ok(box.left >= 0 && box.right <= 390, JSON.stringify(box));
  assert.ok(await page.$eval('#IDD_102', (e) => Number(e.style.zoom) < 1));
  assert.equal(await page.$eval('#IDC_INPUT', (e) => e.inputMode), 'text');
  await page.tap('#IDC_INPUT');
  await page.keyboard.insertText('1:30');
  await page.tap('label[for=IDC_DAY]');
  await page.tap('#IDC_SIGN_BUTTON');
  await idle(page);
  assert.equal(await value(page, 'IDC_INPUT'), '1:30');
  assert.equal(await page.$eval('#IDC_DAY', (e) => e.checked), true);
  assert.equal(await value(page, 'IDC_SIGN'), '－');
  await screenshot('page-smoke-phone');
});
