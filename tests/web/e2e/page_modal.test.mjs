// The page program's waits, every kind it has, in the program as built for
// the site: its link instruments only the functions a wait can unwind
// through (app/zeitel-web/CMakeLists.txt), so each loop that waits, and each
// handler between it and the main window's loop, must come back with the
// window still working: the About box (from the system menu, by key and by
// mouse, with help opened from inside it), the exit question answered
// Cancel (by key, and from the close box), a message box of the
// calculator's own, and the clipboard's keys.
import assert from 'node:assert/strict';
import path from 'node:path';
import { useBrowser } from '../web-test.mjs';

const web = useBrowser({ root: path.join(process.env.ZEITEL_WEB_BUILD, 'web') });

const idle = (page) => page.waitForSelector('html[data-zeitel-idle]', { state: 'attached' });
const value = (page, id) => page.$eval(`#${id}`, (e) => e.value);

async function start(page, url) {
  await page.goto(url('index.html?lang=en'));
  await page.waitForSelector('html[data-zeitel="ready"][data-zeitel-idle]', { state: 'attached' });
}

async function press(page, key) {
  await page.keyboard.press(key);
  await idle(page);
}

// The window still calculates, and its input line has the focus.
async function calculates(page) {
  await press(page, 'Space');
  await page.keyboard.type('1:30+45');
  await press(page, 'Enter');
  assert.equal(await value(page, 'IDC_INPUT'), '2:15');
  assert.equal(await value(page, 'IDC_RESULT'), '0d  0h  2m  15s');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'IDC_INPUT');
}

const aboutOpen = (page) => page.$eval('dialog#IDD_100', (d) => d.open).catch(() => false);

web.test('the About box, opened by key and by mouse, closes back into a working window',
  async ({ page, url }) => {
    await start(page, url);
    await press(page, 'Alt+Space');
    await press(page, 'a');
    assert.equal(await aboutOpen(page), true);
    await press(page, 'Escape');
    assert.equal(await aboutOpen(page), false);
    await calculates(page);

    await page.click('#IDD_102 .zeitel-caption-menu');
    await idle(page);
    await page.click('#zeitel-system-menu [data-command="16"]');
    await idle(page);
    assert.equal(await aboutOpen(page), true);
    // Help from inside the box: a new tab at the box's topic.
    const [help] = await Promise.all([page.context().waitForEvent('page'), press(page, 'F1')]);
    assert.match(help.url(), /zeitel\.html#topic-0x20064$/);
    await help.close();
    await page.click('#IDD_100 #IDOK');
    await idle(page);
    assert.equal(await aboutOpen(page), false);
    await calculates(page);
  });

web.test('the exit question answered Cancel, by key and from the close box, keeps the window',
  async ({ page, url }) => {
    await start(page, url);
    await page.keyboard.type('12:5');
    await press(page, 'Escape');
    assert.equal(await page.textContent('#zeitel-message-box-text'), 'Quit Zeitel?');
    await press(page, 'Escape');
    assert.equal(await page.isVisible('#zeitel-message-box'), false);
    assert.equal(await value(page, 'IDC_INPUT'), '12:5');

    await page.click('#IDD_102 .zeitel-caption-close');
    await idle(page);
    assert.equal(await page.textContent('#zeitel-message-box-text'), 'Quit Zeitel?');
    await page.click('#zeitel-message-box button[data-answer="2"]');
    await idle(page);
    assert.equal(await page.isVisible('#zeitel-message-box'), false);
    assert.equal(await page.$eval('html', (e) => e.dataset.zeitel), 'ready');
    await calculates(page);
  });

web.test('a message box of the calculator, and the clipboard keys, come back to the window',
  async ({ page, url }) => {
    await start(page, url);
    // A division by zero is reported in a box, answered with Enter.
    await page.keyboard.type('5/0');
    await press(page, 'Enter');
    assert.equal(await page.isVisible('#zeitel-message-box'), true);
    await press(page, 'Enter');
    assert.equal(await page.isVisible('#zeitel-message-box'), false);
    await calculates(page);

    await press(page, 'Space');
    await page.keyboard.type('1:30');
    await press(page, 'Shift+Home');
    await press(page, 'Control+c');
    await press(page, 'Space');
    assert.equal(await value(page, 'IDC_INPUT'), '');
    await press(page, 'Control+v');
    assert.equal(await value(page, 'IDC_INPUT'), '1:30');
    await page.keyboard.type('+45');
    await press(page, 'Enter');
    assert.equal(await value(page, 'IDC_RESULT'), '0d  0h  2m  15s');
  });
