// Japanese on a device without a Japanese face: a Chromium whose fontconfig
// hides every face with kana or kanji draws each Japanese text of the
// program in the site's own face (fonts/, a subset of Noto Sans CJK JP),
// and every other character in a face of the system's that has it, which
// face that is depending on the machine's fonts: none is missing. The help
// page too, whose other characters are in a second file of the face that
// the window never loads. The face is kept for use offline. Screenshots: build/artifacts/web-pwa-japanese-*.png.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after } from 'node:test';
import { JAPANESE_PROBES, hasJapanese, missingCharacters } from '../faces.mjs';
import { useBrowser } from '../web-test.mjs';
import { SITE, openZeitel, press, quitZeitel, untilKept, untilReady } from './app-page.mjs';

const FACE = 'fonts/NotoSansCJKjp-Zeitel.woff2';
const HELP_FACE = 'fonts/NotoSansCJKjp-Zeitel-help.woff2';

// The system's fonts as they are (the environment's fontconfig, where it
// names one), but for every file with one of the probes in it.
function fontsWithoutJapanese() {
  const system = process.env.FONTCONFIG_FILE || '/etc/fonts/fonts.conf';
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'zeitel-fonts-'));
  after(() => fs.rmSync(folder, { recursive: true, force: true }));
  const files = new Set();
  for (const probe of JAPANESE_PROBES) {
    const listed = execFileSync('fc-list', ['--format', '%{file}\n', `:charset=${probe.toString(16)}`],
      { encoding: 'utf8', env: { ...process.env, FONTCONFIG_FILE: system } });
    for (const file of listed.split('\n').filter(Boolean)) files.add(file);
  }
  const escape = (s) => s.replace(/&/g, '&amp;').replace(/</g, '&lt;');
  const config = path.join(folder, 'fonts.conf');
  fs.writeFileSync(config, [
    '<?xml version="1.0"?>',
    '<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">',
    '<fontconfig>',
    `  <include ignore_missing="no">${escape(system)}</include>`,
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

// The elements' text is drawn, every character beyond ASCII in the
// site's face, every other in a face of the system's, and none in a face
// that lacks it (which would draw that face's missing-glyph box). The
// system's faces are whichever this machine prefers, but none of them is
// a Japanese one. Where a page's white space collapses (`collapsed`), only
// the characters beyond ASCII are counted.
async function drawnWhole(session, page, selector, { collapsed = false } = {}) {
  await page.evaluate(() => document.fonts.ready);
  const text = (await page.$$eval(selector, (all) => all.map((e) => e.textContent).join(''))).replace(/\n/g, '');
  const fonts = await session.platformFonts(page, selector);
  const site = fonts.filter((f) => f.isCustomFont);
  const system = fonts.filter((f) => !f.isCustomFont);
  const beyondAscii = [...text].filter((c) => c.codePointAt(0) > 0x7f).length;
  const glyphs = (list) => list.reduce((sum, f) => sum + f.glyphCount, 0);
  const shown = `${selector} ${JSON.stringify(text.slice(0, 400))}: ${JSON.stringify(fonts)}`;
  assert.ok(beyondAscii > 0, `${shown} has no Japanese to look at`);
  assert.deepEqual(site.map((f) => f.postScriptName), ['NotoSansCJKjp-Regular'], shown);
  assert.equal(glyphs(site), beyondAscii, shown);
  if (!collapsed) assert.equal(glyphs(system), [...text].length - beyondAscii, shown);
  const ascii = (c) => c.codePointAt(0) <= 0x7f;
  assert.deepEqual(missingCharacters(text, system, ascii), [], `no face drawn has these: ${shown}`);
  assert.deepEqual(system.filter(hasJapanese), [], `a Japanese face of the system's drew: ${shown}`);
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
  assert.deepEqual(session.requests(page).filter((r) => r.url === url(HELP_FACE)), []);
});

// F1: the help page in a tab of its own, loaded.
async function openHelp(page) {
  const [help] = await Promise.all([page.context().waitForEvent('page'), page.keyboard.press('F1')]);
  await help.waitForLoadState();
  return help;
}

// The help page's blocks that hold text: Chromium counts an element's
// glyphs with its inline elements', so none of them is inside another.
const HELP_BLOCKS = 'h1, h2, h3, p, li, th, td';

web.test('the help page is drawn whole in the site\'s face, both its files', async ({ page, session, url }) => {
  await openZeitel(page, url('index.html?lang=ja'));
  const help = await openHelp(page);
  // The blocks hold all of the page's text.
  const beyondAscii = (text) => [...text].filter((c) => c.codePointAt(0) > 0x7f).length;
  const [inBlocks, inBody] = await help.evaluate((selector) => [
    [...document.querySelectorAll(selector)].map((e) => e.textContent).join(''),
    document.body.textContent], HELP_BLOCKS);
  assert.equal(beyondAscii(inBlocks), beyondAscii(inBody));
  await drawnWhole(session, help, HELP_BLOCKS, { collapsed: true });
  await session.screenshot(help, 'pwa-japanese-help');
  // The window's and the help page's requests.
  const fonts = new Set(session.requests(help).filter((r) => r.type === 'font').map((r) => r.url));
  assert.deepEqual([...fonts].sort(), [url(HELP_FACE), url(FACE)].sort());
});

web.test('the face is kept for use with no network, the help page\'s too', async ({ page, session }) => {
  const server = await session.serve(SITE);
  await openZeitel(page, `${server.url}index.html?lang=ja`);
  await untilKept(page);
  await drawnWhole(session, await openHelp(page), HELP_BLOCKS, { collapsed: true });
  await page.context().setOffline(true);
  await server.close();
  await page.reload();
  await untilReady(page);
  await press(page, 'Escape');
  await drawnWhole(session, page, '#zeitel-message-box-text');
  await press(page, 'Escape');
  await drawnWhole(session, await openHelp(page), HELP_BLOCKS, { collapsed: true });
});
