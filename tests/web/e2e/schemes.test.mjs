// The page follows the device's colours: a dark window where the device
// prefers dark (caption, controls, the system menu, the About box, message
// boxes, the exit view, the help page), and the system's own colours under
// forced colours (Windows high contrast) with every control still drawn.
// Every text is read against what lies behind it, from computed styles:
// at least 4.5:1 in each scheme. Screenshots: build/artifacts/web-dark-*.png.
import assert from 'node:assert/strict';
import { useBrowser } from '../web-test.mjs';
import { SITE, openZeitel, press, typeKeys, untilIdle } from './zeitel-page.mjs';

const web = useBrowser({ root: SITE });

// In the page: each element's text colour and the colour behind it (its own
// background and its ancestors', laid over one another down to the page's),
// their contrast ratio as WCAG 2 computes it, and the background's
// luminance. Elements without text or not shown are left out.
function readColours(selector) {
  const parse = (text) => {
    const m = /rgba?\(([\d.]+),? ([\d.]+),? ([\d.]+)(?:,? (?:\/ )?([\d.]+))?\)/.exec(text);
    if (!m) throw new Error(`a colour not in rgb(): ${text}`);
    return { r: Number(m[1]), g: Number(m[2]), b: Number(m[3]), a: m[4] === undefined ? 1 : Number(m[4]) };
  };
  const over = (top, below) => ({
    r: top.r * top.a + below.r * (1 - top.a),
    g: top.g * top.a + below.g * (1 - top.a),
    b: top.b * top.a + below.b * (1 - top.a),
    a: 1,
  });
  const behind = (element) => {
    const layers = [];
    for (let e = element; e; e = e.parentElement) {
      const colour = parse(getComputedStyle(e).backgroundColor);
      if (colour.a > 0) layers.push(colour);
      if (colour.a >= 1) break;
    }
    // The canvas: the page's own colour where nothing else lies.
    let colour = parse(getComputedStyle(document.documentElement).backgroundColor);
    if (colour.a < 1) colour = over(colour, { r: 255, g: 255, b: 255, a: 1 });
    for (const layer of layers.reverse()) colour = over(layer, colour);
    return colour;
  };
  const luminance = ({ r, g, b }) => {
    const linear = (c) => {
      const s = c / 255;
      return s <= 0.04045 ? s / 12.92 : ((s + 0.055) / 1.055) ** 2.4;
    };
    return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
  };
  const textOf = (e) => (e instanceof HTMLInputElement ? e.value : e.textContent).trim();
  return [...document.querySelectorAll(selector)]
    .filter((e) => textOf(e) !== '' && e.getClientRects().length > 0)
    .map((e) => {
      const back = behind(e);
      const text = over(parse(getComputedStyle(e).color), back);
      const [light, dark] = [luminance(text), luminance(back)].sort((x, y) => y - x);
      return {
        what: `${e.tagName.toLowerCase()}${e.id ? `#${e.id}` : ''}.${e.className} "${textOf(e).slice(0, 20)}"`,
        contrast: (light + 0.05) / (dark + 0.05),
        background: luminance(back),
      };
    });
}

// Every text of selectors at 4.5:1 or more; dark: on dark backgrounds.
async function assertReadable(page, selectors, { dark = false } = {}) {
  for (const selector of selectors) {
    const colours = await page.evaluate(readColours, selector);
    assert.ok(colours.length > 0, `no text shown in ${selector}`);
    for (const c of colours) {
      assert.ok(c.contrast >= 4.5, `${c.what}: contrast ${c.contrast.toFixed(2)}:1`);
      if (dark) assert.ok(c.background < 0.1, `${c.what}: a light background (${c.background.toFixed(3)}) in the dark scheme`);
    }
  }
}

const WINDOW = ['#IDD_102 .zeitel-caption-text', '#IDD_102 .zeitel-static', '#IDD_102 .zeitel-check label',
  '#IDD_102 .zeitel-edit', '#IDC_SIGN_BUTTON'];
const MENU = ['#zeitel-system-menu [role="menuitem"]'];
const ABOUT = ['#IDD_100 .zeitel-caption-text', '#IDD_100 .zeitel-static', '#IDOK'];
const BOX = ['#zeitel-message-box .zeitel-caption-text', '#zeitel-message-box-text', '#zeitel-message-box button[data-answer]'];
const ENDED = ['#zeitel-ended-text', '#zeitel-restart'];
const HELP = ['p', 'h1', 'h2', 'nav a', 'th', 'td', 'kbd'];

// The window with text in every line, then the system menu, the About box,
// the exit question, the exit view; each read and shot.
async function walkThrough(page, url, screenshot, name, options) {
  await openZeitel(page, url, '?lang=ja');
  await typeKeys(page, '1:30sm');
  await assertReadable(page, WINDOW, options);
  await screenshot(`${name}-window`);

  await press(page, 'Shift+F10');
  await page.waitForSelector('#zeitel-system-menu');
  await assertReadable(page, MENU, options);
  await screenshot(`${name}-menu`);
  await press(page, 'Escape');

  await page.evaluate(() => document.activeElement.blur());
  await page.click('.zeitel-caption-menu');
  await page.click('[role="menuitem"][data-command="16"]');
  await page.waitForSelector('dialog#IDD_100[open]');
  await untilIdle(page);
  await assertReadable(page, ABOUT, options);
  await screenshot(`${name}-about`);
  await press(page, 'Escape');

  await press(page, 'Escape');
  await page.waitForSelector('#zeitel-message-box');
  await assertReadable(page, BOX, options);
  await screenshot(`${name}-box`);
  await page.keyboard.press('Enter');
  await page.waitForSelector('html[data-zeitel="ended"]', { state: 'attached' });
  await assertReadable(page, ENDED, options);
  await screenshot(`${name}-ended`);

  await page.goto(url('zeitel.html'));
  await assertReadable(page, HELP, options);
  await screenshot(`${name}-help`);
}

web.test('the light scheme reads at 4.5:1 throughout', { context: { colorScheme: 'light' } },
  async ({ page, url, screenshot }) => {
    await walkThrough(page, url, screenshot, 'dark-light-scheme', {});
  });

web.test('the dark scheme is dark throughout and reads at 4.5:1', { context: { colorScheme: 'dark' } },
  async ({ page, url, screenshot }) => {
    await walkThrough(page, url, screenshot, 'dark', { dark: true });
  });

web.test('forced colours leave the colours to the system and every control drawn', {
  context: { colorScheme: 'dark', forcedColors: 'active' },
}, async ({ page, url, screenshot }) => {
  await openZeitel(page, url, '?lang=en');
  await typeKeys(page, '2:45s');
  // The system's colours: the window's own palette is gone.
  const { face, canvas } = await page.evaluate(() => ({
    face: getComputedStyle(document.getElementById('IDD_102')).backgroundColor,
    canvas: getComputedStyle(document.documentElement).backgroundColor,
  }));
  assert.notEqual(face, 'rgb(43, 45, 49)', 'the dark palette under forced colours');
  assert.equal(face, canvas, 'the window not on the system\'s canvas colour');
  await assertReadable(page, WINDOW);
  // Every control a line or a mark of its own against the system's canvas:
  // edits and the button by their borders, the check boxes drawn by the
  // system, the frame by its line.
  const unseen = await page.evaluate(() => [...document.querySelectorAll('#IDD_102 [data-index]')]
    .filter((e) => !e.classList.contains('zeitel-static') && !e.classList.contains('zeitel-icon'))
    .map((e) => {
      const shown = e.matches('.zeitel-check') ? e.querySelector('input') : e;
      const style = getComputedStyle(shown);
      const drawn = e.matches('.zeitel-check')
        ? shown.getBoundingClientRect().width >= 12
        : Number.parseFloat(style.borderTopWidth) >= 1 && style.borderTopColor !== style.backgroundColor
          && style.borderTopStyle !== 'none';
      return drawn ? null : `${e.tagName.toLowerCase()}#${e.id || e.dataset.index}`;
    })
    .filter(Boolean));
  assert.deepEqual(unseen, []);
  await screenshot('dark-high-contrast-window');
  await press(page, 'Escape');
  await page.waitForSelector('#zeitel-message-box');
  await assertReadable(page, BOX);
  await screenshot('dark-high-contrast-box');
});
