// The plumbing end to end: a static page through the test server in
// headless Chromium, its title, its files with the right types, Japanese
// text drawn whole in a Japanese face of the system's, and a screenshot.
import assert from 'node:assert/strict';
import { fileURLToPath } from 'node:url';
import { hasJapanese, missingCharacters } from '../faces.mjs';
import { useBrowser } from '../web-test.mjs';

const web = useBrowser({ root: fileURLToPath(new URL('./pages/smoke/', import.meta.url)) });

web.test('a static page loads through the server and draws Japanese in a Japanese face',
  async ({ page, session, url, screenshot }) => {
    await page.goto(url(''));
    assert.equal(await page.title(), 'Zeitel smoke page');
    await page.waitForFunction(() => document.body.dataset.ready === 'yes');
    assert.equal(await page.textContent('#status'), 'WebAssembly を読み込みました');

    // Whichever Japanese face the machine prefers for sans-serif.
    const text = '一時間三十分と四十五分で二時間十五分です。';
    const fonts = await session.platformFonts(page, '#japanese');
    assert.ok(fonts.length > 0 && fonts.every((f) => !f.isCustomFont && hasJapanese(f)), JSON.stringify(fonts));
    assert.equal(fonts.reduce((sum, f) => sum + f.glyphCount, 0), text.length);
    assert.deepEqual(missingCharacters(text, fonts), [], JSON.stringify(fonts));

    await screenshot('smoke');
    const served = session.server.requests.map((r) => `${r.path} ${r.status} ${r.type}`);
    for (const file of [
      '/ 200 text/html; charset=utf-8',
      '/smoke.css 200 text/css; charset=utf-8',
      '/smoke.js 200 text/javascript; charset=utf-8',
      '/empty.wasm 200 application/wasm',
    ]) {
      assert.ok(served.includes(file), `${file} not among ${JSON.stringify(served)}`);
    }
    assert.ok(served.every((line) => / (200|304) /.test(line)), JSON.stringify(served));
    // The page asked for nothing anywhere else.
    const origin = new URL(url('')).origin;
    const elsewhere = session.requests(page).filter((r) => !r.url.startsWith(`${origin}/`) && !r.url.startsWith('data:'));
    assert.deepEqual(elsewhere, []);
    assert.ok(session.requests(page).some((r) => r.url === url('empty.wasm') && r.type === 'fetch'));
  });
