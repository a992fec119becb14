// The main window in the page, driven as a person drives it: real key
// events, clicks on the controls and their labels, text that comes without
// a key (an input method, a phone's keyboard), the clipboard; every control
// read back from the page and from the accessibility tree.
import assert from 'node:assert/strict';
import { existsSync } from 'node:fs';
import { join } from 'node:path';
import { useBrowser } from '../web-test.mjs';
import {
  AT_START, SITE, accessibilityTree, accessibleNode, assertAccessibleAsShown, assertJapaneseFaces, controlsOf,
  openZeitel, press, readControls, typeKeys, untilIdle,
} from './zeitel-page.mjs';

const web = useBrowser({ root: SITE });

web.test('on load the window is ready for the first key, each control with its role and name',
  { context: { locale: 'ja-JP' } }, async ({ page, session, url, screenshot }) => {
    await openZeitel(page, url);
    assert.equal(await page.title(), 'Zeitel');
    assert.equal(await page.getAttribute('html', 'lang'), 'ja');
    assert.deepEqual(await page.$$eval('link[rel="icon"]', (links) => links.map((l) => l.getAttribute('href'))),
      ['zeitel.svg', 'favicon.ico']);
    const shown = await readControls(page);
    assert.deepEqual(controlsOf(shown), AT_START);
    assert.equal(shown.focus, 'IDC_INPUT');

    const tree = await accessibilityTree(page);
    accessibleNode(tree, 'dialog', 'Zeitel');
    assert.equal(accessibleNode(tree, 'textbox', 'Input').properties.focused, true);
    for (const [name, readonly] of [['Input', false], ['Result', true], ['Memory', true], ['Operator', true], ['Sign', true]]) {
      assert.equal(accessibleNode(tree, 'textbox', name).properties.readonly, readonly, name);
    }
    for (const [name, keys] of [['Abs.', 'Alt+A'], ['Day', 'Alt+D'], ['Hour', 'Alt+H'], ['Min.', 'Alt+M'], ['Sec.', 'Alt+S']]) {
      assert.equal(accessibleNode(tree, 'checkbox', name).properties.keyshortcuts, keys, name);
    }
    accessibleNode(tree, 'button', 'Toggle sign');
    const live = tree.filter((n) => n.role === 'status');
    assert.deepEqual(live.map((n) => n.properties.live), ['polite']);
    await assertAccessibleAsShown(page);

    // The label's full-width colon, the only Japanese of the window.
    await assertJapaneseFaces(session, page, '.zeitel-static');
    // The site's own files and nothing else, from nowhere else (the service
    // worker keeps the whole site, so every file of it may be asked for).
    const origin = new URL(url('')).origin;
    const asked = new Set(session.requests(page).map((r) => r.url.replace(origin, '')));
    const ofTheSite = (u) => u === '/' || (/^\/[\w./-]+$/.test(u) && !u.includes('..') && existsSync(join(SITE, u)));
    assert.deepEqual([...asked].filter((u) => !ofTheSite(u)), []);
    assert.ok(['/index.html', '/zeitel.js', '/zeitel.wasm'].every((u) => asked.has(u)), [...asked].join(' '));
    // Both icons are there (the browser fetches the one it likes).
    const served = async (file) => (await page.request.get(url(file))).headers()['content-type'];
    assert.deepEqual([await served('zeitel.svg'), await served('favicon.ico')], ['image/svg+xml', 'image/x-icon']);
    await screenshot('start');
  });

web.test('a sum typed key by key, Shift held for ":" and "+", ends on its result', async ({ page, url, screenshot }) => {
  await openZeitel(page, url);
  await typeKeys(page, '0:15+3:40+');
  let shown = await readControls(page);
  assert.deepEqual([shown.input, shown.selection, shown.operator], ['3:55', [0, 4], '＋']);
  await typeKeys(page, '22:45');
  await press(page, 'Enter');
  shown = await readControls(page);
  assert.deepEqual(controlsOf(shown), { ...AT_START, input: '26:40', selection: [0, 5], result: '0d  0h  26m  40s' });
  assert.equal(shown.focus, 'IDC_INPUT');
  await assertAccessibleAsShown(page);
  await screenshot('result');

  // A negative result: the magnitude, and the sign in both its places.
  await typeKeys(page, '3-5');
  await press(page, 'Enter');
  shown = await readControls(page);
  assert.deepEqual([shown.input, shown.sign, shown.signButton, shown.result], ['0:2', '－', '－', '0d  0h  0m  2s']);
  await assertAccessibleAsShown(page);

  // Shift and Ctrl pressed alone, and the Shift that '+' needs, are no
  // keystrokes of the input line: the negative result stays the accumulator.
  await press(page, 'Shift');
  await press(page, 'Control');
  await typeKeys(page, '+1');
  await press(page, 'Enter');
  shown = await readControls(page);
  assert.deepEqual([shown.input, shown.sign, shown.signButton], ['0:1', '－', '－']);
});

web.test('clicks on the check boxes, their labels and the sign button leave the focus and the selection',
  async ({ page, url }) => {
    await openZeitel(page, url);
    await typeKeys(page, '5400');
    await press(page, 'Shift+Home');
    const steps = [
      [() => page.click('#IDC_HOUR'), { hour: 1, result: '0d  1h  30m  0s' }],
      [() => page.click('label[for="IDC_MIN"]'), { min: 0, result: '0d  1h  0m  1800s' }],
      [() => page.click('#IDC_SIGN_BUTTON'), { sign: '－', signButton: '－' }],
      [() => page.click('label[for="IDC_ABS"]'), { abs: 1, result: '1 / 1 / 1 (Sun.)  -  1 : 30 : 0' }],
      [() => page.click('#IDC_ABS'), { abs: 0, result: '0d  1h  0m  1800s' }],
      [() => page.click('#IDC_SIGN_BUTTON'), { sign: '', signButton: '' }],
    ];
    let expected = { ...AT_START, input: '5400', selection: [0, 4], result: '0d  0h  90m  0s' };
    for (const [n, [click, change]] of steps.entries()) {
      await click();
      await untilIdle(page);
      expected = { ...expected, ...change };
      const shown = await readControls(page);
      assert.deepEqual(controlsOf(shown), expected, `click ${n + 1}`);
      assert.equal(shown.focus, 'IDC_INPUT', `click ${n + 1}`);
    }
    await assertAccessibleAsShown(page);
    // The keyboard reaches the boxes too: a mnemonic, and 'a' typed.
    await press(page, 'Alt+KeyD');
    await press(page, 'Alt+KeyI');
    await typeKeys(page, 'a');
    const shown = await readControls(page);
    assert.deepEqual([shown.day, shown.abs, shown.focus], [1, 1, 'IDC_INPUT']);
  });

web.test('text without a key event goes through the same checks as typed text', async ({ page, url }) => {
  await openZeitel(page, url);
  const cdp = await page.context().newCDPSession(page);
  const state = async () => {
    const shown = await readControls(page);
    return [shown.input, shown.selection, shown.result];
  };
  await page.keyboard.insertText('12');
  await untilIdle(page);
  assert.deepEqual(await state(), ['12', [2, 2], '0d  0h  0m  12s']);
  await page.keyboard.insertText('x');
  await untilIdle(page);
  assert.deepEqual(await state(), ['12', [2, 2], '0d  0h  0m  12s'], 'a letter is refused');

  // An input method: the composition shows in the element and reaches the
  // window only when committed; full-width digits are refused as typed.
  await cdp.send('Input.imeSetComposition', { text: '３', selectionStart: 1, selectionEnd: 1 });
  assert.equal(await page.inputValue('#IDC_INPUT'), '12３');
  await cdp.send('Input.insertText', { text: '３' });
  await untilIdle(page);
  assert.deepEqual(await state(), ['12', [2, 2], '0d  0h  0m  12s'], 'a committed full-width digit is refused');
  await cdp.send('Input.imeSetComposition', { text: ':3', selectionStart: 2, selectionEnd: 2 });
  await cdp.send('Input.insertText', { text: ':3' });
  await untilIdle(page);
  assert.deepEqual(await state(), ['12:3', [4, 4], '0d  0h  12m  3s']);

  // A phone's keyboard: a keydown with keyCode 229 that is the keyboard's,
  // then the text.
  for (const type of ['rawKeyDown', 'keyUp']) {
    await cdp.send('Input.dispatchKeyEvent', { type, key: 'Unidentified', code: '', windowsVirtualKeyCode: 229 });
  }
  await cdp.send('Input.insertText', { text: '0' });
  await untilIdle(page);
  assert.deepEqual(await state(), ['12:30', [5, 5], '0d  0h  12m  30s']);
  await cdp.detach();
});

web.test('the clipboard: real Ctrl+V, Shift+Insert, Ctrl+C and Ctrl+X, and a paste from the browser\'s own menu',
  { context: { permissions: ['clipboard-read', 'clipboard-write'] } }, async ({ page, url }) => {
    await openZeitel(page, url);
    const clipboard = {
      write: (text) => page.evaluate((t) => navigator.clipboard.writeText(t), text),
      read: () => page.evaluate(() => navigator.clipboard.readText()),
    };
    const state = async () => {
      const shown = await readControls(page);
      return [shown.input, shown.selection];
    };
    await clipboard.write('12:30');
    await press(page, 'Control+KeyV');
    assert.deepEqual(await state(), ['12:30', [5, 5]]);
    await press(page, 'Shift+Home');
    await clipboard.write('abc');
    await press(page, 'Control+KeyV');
    assert.deepEqual(await state(), ['12:30', [0, 5]], 'a text that is no time is refused, the selection kept');
    await clipboard.write('1:');
    await press(page, 'Shift+Insert');
    assert.deepEqual(await state(), ['1:', [2, 2]]);

    await typeKeys(page, '45');
    await press(page, 'Shift+ArrowLeft');
    await press(page, 'Shift+ArrowLeft');
    await press(page, 'Control+KeyC');
    assert.equal(await clipboard.read(), '45');
    assert.deepEqual(await state(), ['1:45', [2, 4]]);
    await press(page, 'Control+KeyX');
    assert.equal(await clipboard.read(), '45');
    assert.deepEqual(await state(), ['1:', [2, 2]]);

    // A phone's text menu pastes with no key: the event alone.
    await page.evaluate(() => {
      const data = new DataTransfer();
      data.setData('text/plain', '30');
      document.getElementById('IDC_INPUT').dispatchEvent(new ClipboardEvent('paste',
        { clipboardData: data, bubbles: true, cancelable: true }));
    });
    await untilIdle(page);
    assert.deepEqual(await state(), ['1:30', [4, 4]]);
    assert.equal((await readControls(page)).result, '0d  0h  1m  30s');
  });

web.test('a selection made with the mouse in the input line is the window\'s: the next key replaces it',
  async ({ page, url }) => {
    await openZeitel(page, url);
    await typeKeys(page, '1:30');
    // From the line's right end to just after the ':' (the text stands at
    // the right; the font's own widths say where '30' begins).
    const { y, right, from } = await page.$eval('#IDC_INPUT', (input) => {
      const style = getComputedStyle(input);
      const context = document.createElement('canvas').getContext('2d');
      context.font = style.font;
      const width = (text) => context.measureText(text).width;
      const box = input.getBoundingClientRect();
      const end = box.right - parseFloat(style.borderRightWidth) - parseFloat(style.paddingRight);
      return { y: box.top + box.height / 2, right: end - 1, from: end - width('30') - width(':') / 4 };
    });
    await page.mouse.move(right, y);
    await page.mouse.down();
    await page.mouse.move(from, y, { steps: 4 });
    await page.mouse.up();
    await untilIdle(page);
    let shown = await readControls(page);
    assert.deepEqual([shown.input, shown.selection, shown.focus], ['1:30', [2, 4], 'IDC_INPUT']);
    await typeKeys(page, '45');
    shown = await readControls(page);
    assert.deepEqual([shown.input, shown.selection, shown.result], ['1:45', [4, 4], '0d  0h  1m  45s']);
  });
