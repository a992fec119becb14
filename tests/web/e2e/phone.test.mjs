// Zeitel on a phone: a 390 × 844 screen at three device pixels a CSS pixel,
// touch only. The window scales to the width and is laid out again (not a
// scaled picture), every control answers a tap, and the input line asks
// for a keyboard that has digits, '.' and ':'.
import assert from 'node:assert/strict';
import { useBrowser } from '../web-test.mjs';
import { SITE, assertJapaneseFaces, openZeitel, readControls, untilIdle } from './zeitel-page.mjs';

const web = useBrowser({ root: SITE });
const PHONE = {
  viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true, locale: 'ja-JP',
};

web.test('the window fills the phone\'s width and every control answers a tap', { context: PHONE },
  async ({ page, session, url, screenshot }) => {
    await openZeitel(page, url);
    const layout = await page.evaluate(() => {
      const frame = document.getElementById('IDD_102').getBoundingClientRect();
      const inside = [...document.querySelectorAll('#IDD_102 [data-index]')].every((e) => {
        const r = e.getBoundingClientRect();
        return r.left >= frame.left && r.right <= frame.right && r.top >= frame.top && r.bottom <= frame.bottom;
      });
      return {
        left: frame.left, right: frame.right, inside, pixelRatio: devicePixelRatio,
        scrolls: document.documentElement.scrollWidth > innerWidth,
        transform: getComputedStyle(document.getElementById('IDD_102')).transform,
      };
    });
    assert.ok(layout.left >= 0 && layout.right <= 390 && layout.right - layout.left >= 350, JSON.stringify(layout));
    assert.deepEqual([layout.inside, layout.scrolls, layout.transform, layout.pixelRatio], [true, false, 'none', 3]);
    await assertJapaneseFaces(session, page, '.zeitel-static');

    // The input line: text as a phone's keyboard gives it, no key events.
    await page.tap('#IDC_INPUT');
    await page.keyboard.insertText('5400');
    await untilIdle(page);
    const taps = [
      ['#IDC_HOUR', { hour: 1, result: '0d  1h  30m  0s' }],
      ['label[for="IDC_MIN"]', { min: 0, result: '0d  1h  0m  1800s' }],
      ['#IDC_SIGN_BUTTON', { sign: '－', signButton: '－' }],
      ['label[for="IDC_HOUR"]', { hour: 0, result: '0d  0h  0m  5400s' }],
      ['#IDC_SEC', { sec: 0, result: '0d  0h  0m  0s' }],
      ['label[for="IDC_DAY"]', { day: 1, result: '0.0625d  0h  0m  0s' }],
      ['#IDC_ABS', { abs: 1, result: '1 / 1 / 1 (Sun.)  -  1 : 30 : 0' }],
    ];
    let expected = { input: '5400', result: '0d  0h  90m  0s', abs: 0, day: 0, hour: 0, min: 1, sec: 1, sign: '' };
    for (const [target, change] of taps) {
      await page.tap(target);
      await untilIdle(page);
      expected = { ...expected, ...change };
      const shown = await readControls(page);
      assert.deepEqual(Object.fromEntries(Object.keys(expected).map((k) => [k, shown[k]])), expected, target);
      assert.equal(shown.focus, 'IDC_INPUT', `${target} leaves the focus in the input line`);
    }
    await screenshot('phone');

    // The caption's menu button, the About item, the About box's button;
    // the close box, and Cancel on its question.
    for (const target of ['#IDD_102 .zeitel-caption-menu', '#zeitel-system-menu [data-command="16"]', '#IDOK',
      '#IDD_102 .zeitel-caption-close', '#zeitel-message-box button[data-answer="2"]']) {
      await page.tap(target);
      await untilIdle(page);
    }
    const shown = await readControls(page);
    assert.deepEqual([shown.state, shown.box, shown.input, shown.abs], ['ready', null, '5400', 1]);
    assert.equal(await page.locator('#IDD_100[open]').count(), 0);
  });

web.test('the input line asks for a keyboard with digits, "." and ":" and an Enter key', { context: PHONE },
  async ({ page, url }) => {
    await openZeitel(page, url);
    const input = await page.$eval('#IDC_INPUT', (e) => ({
      inputMode: e.inputMode, enterKeyHint: e.enterKeyHint, autocomplete: e.autocomplete,
      autocapitalize: e.getAttribute('autocapitalize'), spellcheck: e.spellcheck,
    }));
    // 'numeric', 'decimal' and 'tel' keyboards have no ':'.
    assert.ok(['', 'text'].includes(input.inputMode), JSON.stringify(input));
    assert.deepEqual(input, {
      inputMode: input.inputMode, enterKeyHint: 'enter', autocomplete: 'off', autocapitalize: 'off', spellcheck: false,
    });
    // The read-only lines open no keyboard at all.
    assert.deepEqual(await page.$$eval('#IDD_102 input[type="text"]:not(#IDC_INPUT)', (all) => all.map((e) => e.readOnly)),
      [true, true, true, true]);
  });
