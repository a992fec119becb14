// Zeitel on a phone: a 390 × 844 screen at three device pixels a CSS pixel,
// touch only. Each dialog scales to the width and is laid out again (CSS
// zoom, not a scaled picture), every control answers a tap, a long press
// opens the system menu except in the input line, and the input line asks
// for a keyboard that has digits, '.' and ':'.
import assert from 'node:assert/strict';
import { useBrowser } from '../web-test.mjs';
import { SITE, assertJapaneseFaces, openZeitel, readControls, untilIdle } from './zeitel-page.mjs';

const web = useBrowser({ root: SITE });
const PHONE = {
  viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true, locale: 'ja-JP',
};

// Where each dialog of the page lies. On the phone each is scaled by CSS
// zoom to the width less 8 pixels a side (give or take a pixel), every
// control inside it, and nothing scrolls sideways.
const layout = (page) => page.evaluate(() => [...document.querySelectorAll('.zeitel-dialog')].map((dialog) => {
  const frame = dialog.getBoundingClientRect();
  const inside = [...dialog.querySelectorAll('[data-index]')].every((e) => {
    const r = e.getBoundingClientRect();
    return r.left >= frame.left && r.right <= frame.right && r.top >= frame.top && r.bottom <= frame.bottom;
  });
  const margins = [frame.left, innerWidth - frame.right].map(Math.round);
  return {
    id: dialog.id, fitsWidth: margins.every((m) => Math.abs(m - 8) <= 1) || margins, inside,
    scaled: Number(dialog.style.zoom || 1) < 1, scrolls: document.documentElement.scrollWidth > innerWidth,
  };
}));
const fitted = (id) => ({ id, fitsWidth: true, inside: true, scaled: true, scrolls: false });

web.test('the window fills the phone\'s width and every control answers a tap', { context: PHONE },
  async ({ page, session, url, screenshot }) => {
    await openZeitel(page, url);
    assert.deepEqual(await layout(page), [fitted('IDD_102')]);
    assert.equal(await page.evaluate(() => devicePixelRatio), 3);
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

web.test('the exit question and the About box fit the phone\'s width too', { context: PHONE },
  async ({ page, url, screenshot }) => {
    await openZeitel(page, url);
    await page.tap('#IDD_102 .zeitel-caption-close');
    await untilIdle(page);
    const box = await page.$eval('#zeitel-message-box', (e) => {
      const r = e.getBoundingClientRect();
      return { inView: r.left >= 0 && r.right <= innerWidth, clipped: e.scrollWidth > e.clientWidth };
    });
    assert.deepEqual(box, { inView: true, clipped: false });
    await page.tap('#zeitel-message-box button[data-answer="2"]');
    await untilIdle(page);

    await page.tap('#IDD_102 .zeitel-caption-menu');
    await untilIdle(page);
    await page.tap('#zeitel-system-menu [data-command="16"]');
    await untilIdle(page);
    await screenshot('phone-about');
    assert.deepEqual(await layout(page), [fitted('IDD_102'), fitted('IDD_100')]);
    await page.tap('#IDOK');
    await untilIdle(page);
  });

web.test('the input line asks for a keyboard with digits, "." and ":" and an Enter key', { context: PHONE },
  async ({ page, url }) => {
    await openZeitel(page, url);
    const input = await page.$eval('#IDC_INPUT', (e) => ({
      inputMode: e.inputMode, enterKeyHint: e.enterKeyHint, autocomplete: e.autocomplete,
      autocapitalize: e.getAttribute('autocapitalize'), spellcheck: e.spellcheck,
    }));
    // The whole keyboard: the 'numeric', 'decimal' and 'tel' ones have no ':'.
    assert.deepEqual(input, {
      inputMode: 'text', enterKeyHint: 'enter', autocomplete: 'off', autocapitalize: 'off', spellcheck: false,
    });
    // The read-only lines open no keyboard at all.
    assert.deepEqual(await page.$$eval('#IDD_102 input[type="text"]:not(#IDC_INPUT)', (all) => all.map((e) => e.readOnly)),
      [true, true, true, true]);
  });

// Chromium on a phone sends a long press as a contextmenu event of a touch
// pointer; headless Chromium makes none from a touch gesture, so the test
// sends the event itself.
web.test('a long press opens the system menu, except in the input line, which keeps the phone\'s text menu',
  { context: PHONE }, async ({ page, url }) => {
    await openZeitel(page, url);
    const longPress = (selector) => page.$eval(selector, (element) => {
      const r = element.getBoundingClientRect();
      return !element.dispatchEvent(new PointerEvent('contextmenu', {
        pointerType: 'touch', bubbles: true, cancelable: true, composed: true,
        clientX: r.left + r.width / 2, clientY: r.top + r.height / 2,
      }));
    });
    assert.equal(await longPress('#IDC_INPUT'), false, 'the phone\'s own menu is not kept from the input line');
    await untilIdle(page);
    assert.equal(await page.locator('#zeitel-system-menu').count(), 0);
    assert.equal(await longPress('#IDD_102 .zeitel-static'), true);
    await untilIdle(page);
    assert.deepEqual(await page.$$eval('#zeitel-system-menu [role="menuitem"]', (e) => e.map((i) => i.dataset.command)),
      ['61536', '16']);
    await page.tap('#zeitel-system-menu [data-command="16"]');
    await untilIdle(page);
    await page.tap('#IDOK');
    await untilIdle(page);
    assert.equal((await readControls(page)).focus, 'IDC_INPUT');
  });
