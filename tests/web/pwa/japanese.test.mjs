// Japanese on a device without a Japanese face: a Chromium whose fontconfig
// hides every face with kana or kanji draws each Japanese text of the
// program in the site's own face (fonts/, a subset of Noto Sans CJK JP),
// and every other character in a Latin face: none is missing. The face is
// kept for use offline. Screenshots: build/artifacts/web-pwa-japanese-*.png.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after } from 'node:test';
import { useBrowser } from '../web-test.mjs';
import { SITE, openZeitel, press, quitZeitel, untilKept, untilReady } from './app-page.mjs';

const FACE = 'fonts/NotoSansCJKjp-Zeitel.woff2';

// The system's fonts as they are, but for every file with あ, 一 or ： in it.
function fontsWithoutJapanese() {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'zeitel-fonts-'));
  after(() => fs.rmSync(folder, { recursive: true, force: true }));
  const files = new Set();
  for (const probe of ['3042', '4e00', 'ff1a']) {
    const listed = execFileSync('fc-list', ['--format', '%{file}\n', `:charset=${probe}`], { encoding: 'utf8' });
    for (const file of listed.split('\n').filter(Boolean)) files.add(file);
  }
  const escape = (s) => s.replace(/&/g, '&amp;').replace(/</g, '&lt;');
  const config = path.join(folder, 'fonts.conf');
  fs.writeFileSync(config, [
    '<?xml version="1.0"?>',
    '<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">',
    '<fontconfig>',
    '  <include ignore_missing="no">/etc/fonts/fonts.conf</include>',
    '  <selectfont><rejectfont>',
    ...[...files].map((file) => `    <glob>${escape(file)}</glob>`),
    '  </rejectfont></selectfont>',
    '</fontconfig>',
    '',
  ].join('\n'));
  return config;
}

// Chromium inherits the test's environment.
process.env.FONTCONFIG_FILE = fontsWithoutJapanese();
const web = useBrowser({ root: SITE });

// The elements' text is drawn, every character beyond ASCII in the site's
// face, every other in a face of the system's, and none in a face that
// lacks it (which would draw that face's missing-glyph box). Returns the
// faces.
async function drawnWhole(session, page, selector) {
  await page.evaluate(() => document.fonts.ready);
  const text = (await page.$$eval(selector, (all) => all.map((e) => e.textContent).join(''))).replace(/\n/g, '');
  const fonts = await session.platformFonts(page, selector);
  const site = fonts.filter((f) => f.isCustomFont);
  const system = fonts.filter((f) => !f.isCustomFont);
  const beyondAscii = [...text].filter((c) => c.codePointAt(0) > 0x7f).length;
  const glyphs = (list) => list.reduce((sum, f) => sum + f.glyphCount, 0);
  const shown = `${selector} ${JSON.stringify(text)}: ${JSON.stringify(fonts)}`;
  assert.ok(beyondAscii > 0, `${shown} has no Japanese to look at`);
  assert.deepEqual(site.map((f) => f.postScriptName), ['NotoSansCJKjp-Regular'], shown);
  assert.equal(glyphs(site), beyondAscii, shown);
  assert.equal(glyphs(system), [...text].length - beyondAscii, shown);
  assert.ok(system.every((f) => /^DejaVu /.test(f.familyName)), shown);
}

web.test('this Chromium sees no Japanese face of its own', () => {
  const japanese = execFileSync('fc-list', [':lang=ja', 'file'], { encoding: 'utf8' });
  assert.equal(japanese.trim(), '');
});

web.test('every Japanese text of the program is drawn whole in the site\'s face', async ({ page, session, url, screenshot }) => {
  await openZeitel(page, url('index.html?lang=ja'));
  await drawnWhole(session, page, '#IDD_102 .zeitel-static');

  await press(page, 'Escape');
  for (const part of ['#zeitel-message-box-text', '#zeitel-message-box .zeitel-caption-text',
    '#zeitel-message-box button[data-answer="2"]']) {
    await drawnWhole(session, page, part);
  }
  await screenshot('pwa-japanese-exit');
  await press(page, 'Escape');

  await page.click('#IDD_102 .zeitel-caption-menu');
  await page.waitForSelector('#zeitel-system-menu [role="menuitem"]');
  await drawnWhole(session, page, '#zeitel-system-menu [role="menuitem"]');
  await screenshot('pwa-japanese-menu');
  await page.click('#zeitel-system-menu [data-command="16"]');
  await page.waitForSelector('dialog#IDD_100[open]');
  for (const part of ['#IDD_100 .zeitel-caption-text', '#IDD_100 .zeitel-static', '#IDD_100 #IDOK']) {
    await drawnWhole(session, page, part);
  }
  await screenshot('pwa-japanese-about');
  await press(page, 'Enter');

  await quitZeitel(page);
  await drawnWhole(session, page, '#zeitel-ended-text');
  await drawnWhole(session, page, '#zeitel-restart');
  await screenshot('pwa-japanese-ended');

  const face = session.requests(page).filter((r) => r.url === url(FACE));
  assert.equal(face.filter((r) => r.type === 'font').length, 1, JSON.stringify(face));
});

web.test('the face is kept for use with no network', async ({ page, session }) => {
  const server = await session.serve(SITE);
  await openZeitel(page, `${server.url}index.html?lang=ja`);
  await untilKept(page);
  await page.context().setOffline(true);
  await server.close();
  await page.reload();
  await untilReady(page);
  await press(page, 'Escape');
  await drawnWhole(session, page, '#zeitel-message-box-text');
});
