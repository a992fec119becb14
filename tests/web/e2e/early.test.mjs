// The window the page holds from the start (index.html, shown by
// zeitel-start.js before the page is first drawn) and what a person does
// to it before the program runs. The test holds zeitel.js back, so that
// the program cannot be ready while it types: keys, clicks, text without
// a key and pastes are kept, reach the input line only through the
// window's checks once it is, in order, and end as zeitel-calc ends the
// same script; the window the program takes over is the one shown, laid
// out where it was, and the one the program would make itself.
import assert from 'node:assert/strict';
import { useBrowser } from '../web-test.mjs';
import {
  AT_START, SITE, calcTrace, controlsOf, playKey, readControls, scriptKeys, untilIdle,
} from './zeitel-page.mjs';

const web = useBrowser({ root: SITE });

// Opens the page with the program held back until release() is called;
// resolves once the window is shown with the focus in its input line.
async function openHeld(page, url, query) {
  let release;
  const released = new Promise((resolve) => { release = resolve; });
  await page.route('**/zeitel.js', async (route) => {
    await released;
    await route.continue();
  });
  await page.goto(url(`index.html${query}`), { waitUntil: 'commit' });
  await page.waitForFunction(() => document.activeElement?.id === 'IDC_INPUT');
  return async () => {
    release();
    await page.waitForSelector('html[data-zeitel="ready"]', { state: 'attached' });
    await untilIdle(page);
  };
}

// The window as tests compare it: every element in order with its
// attributes (but the start state's value and checked, which the program
// gives as properties), the controls' texts, values and ticks, and where
// each is drawn.
function windowShape(page) {
  return page.evaluate(() => {
    const dialog = document.getElementById('IDD_102');
    const elements = [dialog, ...dialog.querySelectorAll('*')];
    return elements.map((e) => {
      const attributes = [...e.attributes].filter((a) => !['style', 'value', 'checked'].includes(a.name))
        .map((a) => `${a.name}=${a.value}`).sort();
      const r = e.getBoundingClientRect();
      return {
        tag: e.localName, attributes, value: e.value ?? null, checked: e.checked ?? null,
        text: e.children.length === 0 ? e.textContent : null,
        rect: [r.left, r.top, r.width, r.height].map((n) => Math.round(n * 100) / 100),
      };
    });
  });
}

for (const language of ['ja', 'en']) {
  web.test(`${language}: the program takes over the window shown, where it is, as it would make it`,
    async ({ page, session, url }) => {
      const release = await openHeld(page, url, `?lang=${language}`);
      const shown = await windowShape(page);
      assert.equal(await page.evaluate(() => document.documentElement.lang), language);
      assert.deepEqual(controlsOf(await readControls(page)), AT_START, 'the window shows how it starts');
      // The caption icon's picture, and a blank one of its size.
      const icon = () => page.evaluate(() => {
        const canvas = document.querySelector('#IDD_102 .zeitel-caption-icon');
        const blank = document.createElement('canvas');
        [blank.width, blank.height] = [canvas.width, canvas.height];
        return [canvas.toDataURL(), blank.toDataURL()];
      });
      const [iconShown, blank] = await icon();
      assert.notEqual(iconShown, blank, 'the caption shows its icon from the start');
      // Every node of the window, texts included, in order.
      await page.evaluate(() => {
        window.windowNodes = () => {
          const walk = document.createTreeWalker(document.getElementById('IDD_102'));
          const nodes = [walk.currentNode];
          while (walk.nextNode()) nodes.push(walk.currentNode);
          return nodes;
        };
        window.keptNodes = window.windowNodes();
      });
      await release();
      assert.ok(await page.evaluate(() => document.activeElement === document.getElementById('IDC_INPUT')
        && window.windowNodes().every((node, i) => node === window.keptNodes[i])),
      'the same nodes, the input line with the focus: the program rewrote none');
      assert.equal((await icon())[0], iconShown, 'the icon the program draws is the one shown');
      const adopted = await windowShape(page);
      const prebuilt = (s) => s.map((e) => ({ ...e, attributes: e.attributes.filter((a) => !/^data-zeitel-/.test(a)) }));
      assert.deepEqual(adopted, prebuilt(shown), 'nothing moved or changed when the program took it over');

      // The page without the window in it: the program makes its own.
      const own = await session.newPage();
      await own.route('**/index.html*', async (route) => {
        const response = await route.fetch();
        const body = (await response.text()).replace(/<template data-zeitel-window[^]*?<\/template>/g, '');
        await route.fulfill({ response, body });
      });
      await own.goto(url(`index.html?lang=${language}`));
      await own.waitForSelector('html[data-zeitel="ready"][data-zeitel-idle]', { state: 'attached' });
      assert.deepEqual(await windowShape(own), adopted, 'the window held is the one the program makes');
      await session.closePage(own);
    });
}

// The page's language picked before the program runs is the program's:
// [the browser's language, the address's query, the language].
for (const [locale, query, expected] of [['en-US', '', 'en'], ['de-DE', '', 'ja'], ['en-GB', '?lang=ja', 'ja'],
  ['ja-JP', '?lang=en', 'en'], ['en-US', '?lang=EN', 'en']]) {
  web.test(`${locale} ${query || '(no query)'}: the window shown is in ${expected}, and the program keeps it`,
    { context: { locale } }, async ({ page, url }) => {
      const release = await openHeld(page, url, query);
      assert.equal(await page.evaluate(() => document.documentElement.lang), expected);
      await page.evaluate(() => { window.keptInput = document.getElementById('IDC_INPUT'); });
      await release();
      assert.equal(await page.evaluate(() => document.documentElement.lang), expected);
      assert.ok(await page.evaluate(() => window.keptInput === document.getElementById('IDC_INPUT')));
    });
}

// A page that holds the window in Japanese only: an English program
// makes its own in place of the one shown, and what was typed into that
// one reaches the program's all the same.
web.test('en: a window held in another language is replaced, and what was typed in it is kept',
  async ({ page, url }) => {
    await page.route('**/index.html*', async (route) => {
      const response = await route.fetch();
      const body = (await response.text()).replace(/<template data-zeitel-window="en"[^]*?<\/template>/, '');
      await route.fulfill({ response, body });
    });
    const lines = await calcTrace('1:30+45{Enter}', 'en');
    const release = await openHeld(page, url, '?lang=en');
    assert.equal(await page.evaluate(() => document.documentElement.lang), 'ja');
    for (const key of scriptKeys('1:30+45{Enter}')) await playKey(page, key);
    await page.evaluate(() => { window.keptInput = document.getElementById('IDC_INPUT'); });
    await release();
    assert.equal(await page.evaluate(() => document.documentElement.lang), 'en');
    assert.ok(await page.evaluate(() => window.keptInput !== document.getElementById('IDC_INPUT')));
    assert.deepEqual(controlsOf(await readControls(page)), controlsOf(lines.at(-1)));
    assert.equal(await page.locator('.zeitel-dialog').count(), 1);
  });

// Scripts typed the moment the input line exists, with the program not
// yet fetched: [script, language].
const SCRIPTS = [
  ['1:30+45{Enter}', 'ja'], // Shift for ':' and '+', Enter
  ['1.5::*2{Enter}{Enter}/3{Enter}', 'en'], // a repeat
  ['{click:Day}{click:Sign}12:5{BS}7{Left}{Left}9', 'ja'], // clicks, then editing keys
  ['{clip:2:00}{Ctrl+V}+1{Enter}', 'en'], // a paste
  ['12あ3{Shift+Home}x:4', 'ja'], // text without a key, refused characters
  ['3-5{Enter}{Shift}+1{Enter}m', 'en'], // a modifier alone, a command letter
];

for (const [script, language] of SCRIPTS) {
  web.test(`${language}: ${script} typed before the program runs ends as zeitel-calc ends it`,
    { context: { permissions: ['clipboard-read', 'clipboard-write'] } }, async ({ page, url }) => {
      const lines = await calcTrace(script, language);
      const release = await openHeld(page, url, `?lang=${language}`);
      await page.evaluate(() => navigator.clipboard.writeText(''));
      const keys = scriptKeys(script);
      for (const key of keys) await playKey(page, key);
      const early = await readControls(page);
      assert.equal(early.input, '', 'nothing typed reached the input line before the program had it');
      assert.equal(early.state, 'loading');
      await release();
      const boxes = lines.flatMap((line) => line.messages);
      for (const message of boxes) {
        await page.click(`#zeitel-message-box button[data-answer="${message.answer === 'Cancel' ? 2 : 1}"]`);
        await untilIdle(page);
      }
      const shown = await readControls(page);
      assert.equal(shown.box, null);
      assert.deepEqual(controlsOf(shown), controlsOf(lines.at(-1)), `${script}: as zeitel-calc --trace ends`);
    });
}
