// The page under what users do at the edges: a paste of 100,000
// characters, each way a paste arrives, is cut to the 32,767 the input line
// holds and the window goes on answering; a reload with a message box, the
// About box, the system menu or the exit view up starts a fresh window that
// calculates; and while a box or the menu is up the browser keeps its own
// keys (reload) and Tab stays among the box's buttons.
import assert from 'node:assert/strict';
import { useBrowser } from '../web-test.mjs';
import { SITE, firstSum, openZeitel, untilReady } from '../pwa/app-page.mjs';

const web = useBrowser({ root: SITE });

const LIMIT = 32767;
// An event the window has not finished with in this time has hung it.
const RESPONSIVE_MS = 10_000;
const idle = (page) => page.waitForSelector('html[data-zeitel-idle]', { state: 'attached', timeout: RESPONSIVE_MS });
const value = (page, id) => page.$eval(`#${id}`, (e) => e.value);

// Reads as 7 seconds in its first 32,767 characters and as a number too
// big for any time in all 100,000.
const LONG = `${'0'.repeat(LIMIT - 1)}7${'9'.repeat(100_000 - LIMIT)}`;

const PASTES = {
  'Ctrl+V': (page) => page.keyboard.press('Control+KeyV'),
  'Shift+Insert': (page) => page.keyboard.press('Shift+Insert'),
  // A phone's own menu: the paste event with no key.
  'the browser\'s paste with no key': (page) => page.$eval('#IDC_INPUT', (input, text) => {
    const data = new DataTransfer();
    data.setData('text/plain', text);
    input.dispatchEvent(new ClipboardEvent('paste', { clipboardData: data, bubbles: true, cancelable: true }));
  }, LONG),
};

for (const [way, paste] of Object.entries(PASTES)) {
  web.test(`a paste of 100,000 characters by ${way} is cut to the input line's ${LIMIT}`, {
    context: { permissions: ['clipboard-read', 'clipboard-write'] },
  }, async ({ page, url }) => {
    await openZeitel(page, url('index.html?lang=en'));
    await page.evaluate((text) => navigator.clipboard.writeText(text), LONG);
    await paste(page);
    await idle(page);
    assert.equal(await value(page, 'IDC_INPUT'), LONG.slice(0, LIMIT));
    assert.deepEqual(await page.$eval('#IDC_INPUT', (e) => [e.selectionStart, e.selectionEnd]), [LIMIT, LIMIT]);
    // A full line takes no more, and the next keys are handled.
    await page.keyboard.press('5');
    await idle(page);
    assert.equal((await value(page, 'IDC_INPUT')).length, LIMIT);
    await page.keyboard.press('Enter');
    await idle(page);
    assert.equal(await value(page, 'IDC_RESULT'), '0d  0h  0m  7s');
    await page.keyboard.type('+3');
    await page.keyboard.press('Enter');
    await idle(page);
    assert.deepEqual([await value(page, 'IDC_INPUT'), await value(page, 'IDC_RESULT')], ['0:10', '0d  0h  0m  10s']);
  });
}

// What is up when the page reloads, and how it got there.
const UP = {
  'the exit question': async (page) => {
    await page.keyboard.press('Escape');
    await page.waitForSelector('#zeitel-message-box .zeitel-box-icon[data-icon="question"]');
  },
  'the arithmetic error box': async (page) => {
    await page.keyboard.type('6/0');
    await page.keyboard.press('Enter');
    await page.waitForSelector('#zeitel-message-box .zeitel-box-icon[data-icon="exclamation"]');
  },
  'the About box': async (page) => {
    await page.keyboard.press('Alt+Space');
    await page.click('#zeitel-system-menu [data-command="16"]');
    await page.waitForSelector('dialog#IDD_100[open]');
  },
  'the system menu': async (page) => {
    await page.keyboard.press('Alt+Space');
    await page.waitForSelector('#zeitel-system-menu');
  },
  'the exit view': async (page) => {
    await page.keyboard.press('Escape');
    await page.waitForSelector('#zeitel-message-box');
    await page.keyboard.press('Enter');
    await page.waitForSelector('html[data-zeitel="ended"]', { state: 'attached' });
  },
};

for (const [what, bringUp] of Object.entries(UP)) {
  web.test(`a reload with ${what} up starts a fresh window`, async ({ page, url }) => {
    await openZeitel(page, url('index.html?lang=en'));
    await page.keyboard.type('1:30');
    await bringUp(page);
    await idle(page);
    await page.reload();
    await untilReady(page);
    for (const selector of ['#zeitel-message-box', 'dialog#IDD_100', '#zeitel-system-menu']) {
      assert.equal(await page.$(selector), null, selector);
    }
    assert.equal(await page.evaluate(() => document.activeElement.id), 'IDC_INPUT');
    assert.equal(await value(page, 'IDC_INPUT'), '');
    assert.deepEqual(await firstSum(page), ['0:8', '0d  0h  0m  8s']);
  });
}

// Whether the page kept each of these keys (their modifiers aside) from
// the browser, pressed as real keys (read after the page's listeners,
// which stop the event on its way up).
async function keptFromBrowser(page, keys) {
  await page.evaluate(() => {
    window.zeitelKeys = [];
    window.addEventListener('keydown', (event) => {
      if (!['Control', 'Meta', 'Alt', 'Shift'].includes(event.key)) window.zeitelKeys.push(event);
    }, true);
  });
  for (const key of keys) await page.keyboard.press(key);
  return page.evaluate(() => window.zeitelKeys.map((e) => e.defaultPrevented));
}

for (const what of ['the exit question', 'the system menu']) {
  web.test(`with ${what} up, reload and the browser's other keys stay the browser's`, async ({ page, url }) => {
    await openZeitel(page, url('index.html?lang=en'));
    await UP[what](page);
    await idle(page);
    assert.deepEqual(await keptFromBrowser(page, ['F5', 'Control+KeyR', 'F12', 'Meta+KeyA']), [false, false, false, false]);
    assert.notEqual(await page.$(what === 'the system menu' ? '#zeitel-system-menu' : '#zeitel-message-box'), null);
  });
}

web.test('Tab in a message box stays among its buttons', async ({ page, url }) => {
  await openZeitel(page, url('index.html?lang=en'));
  const focused = () => page.evaluate(() => document.activeElement.dataset.answer ?? document.activeElement.tagName);
  // The error box's one button keeps the focus, and Enter answers it.
  await UP['the arithmetic error box'](page);
  await page.keyboard.press('Tab');
  assert.equal(await focused(), '1');
  await page.keyboard.press('Enter');
  await idle(page);
  assert.equal(await page.$('#zeitel-message-box'), null);
  // The exit question: Tab to Cancel and round to OK, Shift+Tab back.
  await UP['the exit question'](page);
  const seen = [];
  for (const key of ['Tab', 'Tab', 'Shift+Tab']) {
    await page.keyboard.press(key);
    seen.push(await focused());
  }
  assert.deepEqual(seen, ['2', '1', '2']);
  await page.keyboard.press('Enter');
  await idle(page);
  assert.equal(await page.$('#zeitel-message-box'), null);
  assert.equal(await page.evaluate(() => document.documentElement.dataset.zeitel), 'ready');
});
