// The window's boxes and dialogs in the page, each answered as a person
// answers it: the exit question (Cancel, and OK to the "ended" view and a
// new start), the arithmetic error, the system menu from a right click and
// from the keyboard, the About box, and F1 opening the help in a new tab at
// the topic of the dialog in front.
import assert from 'node:assert/strict';
import { useBrowser } from '../web-test.mjs';
import {
  AT_START, SITE, VERSION, accessibilityTree, accessibleNode, assertJapaneseFaces, controlsOf, openZeitel, press,
  readControls, typeKeys, untilIdle,
} from './zeitel-page.mjs';

const web = useBrowser({ root: SITE });
const japanese = { context: { locale: 'ja-JP' } };

const EXIT_QUESTION = {
  caption: 'Zeitel - 終了の確認', text: 'Zeitel を終了しますか？', icon: 'question',
  buttons: [['1', 'OK'], ['2', 'キャンセル']],
};
const FLOAT_ERROR = {
  caption: 'Zeitel - 浮動小数点演算エラー', text: '浮動小数点演算エラーが発生しました。', icon: 'exclamation',
  buttons: [['1', 'OK']],
};
// A few steps that leave something in most parts of the window: '1:302'
// with its '2' selected, 'M', Day ticked.
async function busyWindow(page) {
  await typeKeys(page, '1:30m2');
  await page.click('#IDC_DAY');
  await untilIdle(page);
  await press(page, 'Shift+ArrowLeft');
  return readControls(page);
}

web.test('Esc asks before the end: a modal question with its buttons; Cancel leaves the window as it was',
  japanese, async ({ page, session, url, screenshot }) => {
    await openZeitel(page, url);
    const before = await busyWindow(page);
    await press(page, 'Escape');
    let shown = await readControls(page);
    assert.deepEqual(shown.box, EXIT_QUESTION);
    assert.equal(shown.focus, 'answer 1', 'OK has the focus');
    const tree = await accessibilityTree(page);
    const box = accessibleNode(tree, 'alertdialog', EXIT_QUESTION.caption);
    assert.equal(box.properties.modal, true);
    await assertJapaneseFaces(session, page, '#zeitel-message-box-text');
    await screenshot('exit-question');

    // The window behind takes no key; Left and Right move between buttons.
    await press(page, 'Digit7');
    await press(page, 'ArrowRight');
    assert.equal((await readControls(page)).focus, 'answer 2');
    await press(page, 'ArrowLeft');
    assert.equal((await readControls(page)).focus, 'answer 1');
    await page.click('#zeitel-message-box button[data-answer="2"]');
    await untilIdle(page);
    // The box's close box answers Cancel too.
    await press(page, 'Escape');
    await page.click('#zeitel-message-box .zeitel-caption-close');
    await untilIdle(page);
    shown = await readControls(page);
    assert.equal(shown.box, null);
    assert.equal(shown.state, 'ready');
    assert.equal(shown.focus, 'IDC_INPUT');
    const { selection, ...rest } = controlsOf(before); // the selection: a test of its own below
    assert.deepEqual({ ...controlsOf(shown), selection }, { ...rest, selection });
  });

// Whichever way the box is answered, the input line shows the selection
// the window keeps, where the next key goes.
for (const [way, answer] of [
  ['by Esc', (page) => press(page, 'Escape')],
  ['by a click on its Cancel button', (page) => page.click('#zeitel-message-box button[data-answer="2"]')],
]) {
  web.test(`the exit question answered ${way} gives the input line back its selection`, async ({ page, url }) => {
    await openZeitel(page, url);
    const before = await busyWindow(page);
    await press(page, 'Escape');
    await answer(page);
    await untilIdle(page);
    assert.deepEqual((await readControls(page)).selection, before.selection);
    await typeKeys(page, '5');
    const after = await readControls(page);
    const [start, end] = before.selection;
    assert.deepEqual([after.input, after.selection],
      [`${before.input.slice(0, start)}5${before.input.slice(end)}`, [start + 1, start + 1]], 'the key replaced the selection');
  });
}

web.test('OK on the exit question ends the calculator; Start Zeitel starts a new one with nothing kept',
  japanese, async ({ page, url, screenshot }) => {
    await openZeitel(page, url);
    const ways = [
      ['Esc, then Enter on OK', async () => {
        await press(page, 'Escape');
        await press(page, 'Enter');
      }],
      ['the close box, then the OK button', async () => {
        await page.click('#IDD_102 .zeitel-caption-close');
        await untilIdle(page);
        await page.click('#zeitel-message-box button[data-answer="1"]');
      }],
      ['Close in the system menu, then the OK button', async () => {
        await page.click('#IDC_RESULT', { button: 'right' });
        await untilIdle(page);
        await page.click('#zeitel-system-menu [data-command="61536"]');
        await untilIdle(page);
        assert.deepEqual((await readControls(page)).box, EXIT_QUESTION);
        await page.click('#zeitel-message-box button[data-answer="1"]');
      }],
    ];
    for (const [n, [how, end]] of ways.entries()) {
      await busyWindow(page);
      await end();
      await untilIdle(page);
      const ended = await readControls(page);
      assert.deepEqual([ended.state, ended.box, ended.focus], ['ended', null, 'zeitel-restart'], how);
      assert.equal(await page.locator('#IDD_102').count(), 0, `${how}: the window has gone`);
      assert.equal(await page.textContent('#zeitel-ended-text'), 'Zeitel を終了しました。');
      accessibleNode(await accessibilityTree(page), 'button', 'Zeitel を起動する');
      if (n === 0) await screenshot('ended');

      // By the keyboard and by a click: a new calculator, as it starts.
      if (n % 2) await page.click('#zeitel-restart');
      else await page.keyboard.press('Enter');
      await page.waitForSelector('html[data-zeitel="ready"][data-zeitel-idle]', { state: 'attached' });
      const again = await readControls(page);
      assert.deepEqual(controlsOf(again), AT_START, `${how}: the new start`);
      assert.equal(again.focus, 'IDC_INPUT');
      assert.ok(await page.isHidden('#zeitel-ended'));
    }
  });

web.test('a division by zero shows the arithmetic error, answered with OK, Esc or its close box', japanese, async ({ page, url }) => {
  await openZeitel(page, url);
  for (const answer of [
    () => page.click('#zeitel-message-box button[data-answer="1"]'),
    () => page.keyboard.press('Escape'),
    () => page.click('#zeitel-message-box .zeitel-caption-close'),
  ]) {
    await typeKeys(page, '1/0');
    await press(page, 'Enter');
    const shown = await readControls(page);
    assert.deepEqual(shown.box, FLOAT_ERROR);
    accessibleNode(await accessibilityTree(page), 'alertdialog', FLOAT_ERROR.caption);
    await answer();
    await untilIdle(page);
    const after = await readControls(page);
    assert.deepEqual([after.box, after.input, after.result, after.operator, after.focus],
      [null, '', '0d  0h  0m  0s', '', 'IDC_INPUT']);
  }
  await typeKeys(page, '45');
  assert.equal((await readControls(page)).result, '0d  0h  0m  45s', 'the calculator goes on');
});

web.test('the system menu from a right click and from the keyboard; its About item opens the About box',
  japanese, async ({ page, session, url, screenshot }) => {
    await openZeitel(page, url);
    const before = await busyWindow(page);
    const items = () => page.$$eval('#zeitel-system-menu [role="menuitem"], #zeitel-system-menu [role="separator"]',
      (entries) => entries.map((e) => [e.getAttribute('role'), e.dataset.command ?? '', e.textContent]));
    const focused = () => page.evaluate(() => document.activeElement.textContent);

    await page.click('#IDC_RESULT', { button: 'right' });
    await untilIdle(page);
    assert.deepEqual(await items(), [
      ['menuitem', '61536', '閉じる(C)'], ['separator', '', ''], ['menuitem', '16', 'バージョン情報 (A)...'],
    ]);
    const expanded = () => page.getAttribute('#IDD_102 .zeitel-caption-menu', 'aria-expanded');
    assert.equal(await expanded(), 'true');
    const tree = await accessibilityTree(page);
    accessibleNode(tree, 'menu', 'Zeitel');
    accessibleNode(tree, 'menuitem', 'バージョン情報 (A)...');
    assert.equal(await focused(), '閉じる(C)');
    await press(page, 'Escape');
    assert.equal(await page.locator('#zeitel-system-menu').count(), 0);
    assert.equal((await readControls(page)).focus, 'IDC_INPUT');
    assert.equal(await expanded(), 'false');
    // A click elsewhere closes it too, and chooses nothing.
    await page.click('#IDC_RESULT', { button: 'right' });
    await untilIdle(page);
    await page.mouse.click(5, 700);
    await untilIdle(page);
    const after = await readControls(page);
    assert.deepEqual([await page.locator('#zeitel-system-menu').count(), after.box, after.focus], [0, null, 'IDC_INPUT']);

    // Each way of opening the menu and choosing About, each way of closing
    // the About box; the window as it was after each.
    const openers = [
      ['the context-menu key, Down, Enter', ['ContextMenu', 'ArrowDown', 'Enter']],
      ['Shift+F10, the mnemonic', ['Shift+F10', 'KeyA']],
      ['Alt+Space, End, Space', ['Alt+Space', 'End', 'Space']],
    ];
    const closers = [
      ['Enter', () => page.keyboard.press('Enter')],
      ['Esc', () => page.keyboard.press('Escape')],
      ['its button', () => page.click('#IDOK')],
      ['its close box', () => page.click('#IDD_100 .zeitel-caption-close')],
    ];
    for (const [n, [how, close]] of closers.entries()) {
      if (n < openers.length) {
        for (const key of openers[n][1]) await press(page, key);
      } else {
        await page.click('#IDD_102 .zeitel-caption-menu');
        await untilIdle(page);
        await page.click('#zeitel-system-menu [data-command="16"]');
        await untilIdle(page);
      }
      const opened = n < openers.length ? openers[n][0] : 'the caption\'s menu button';
      assert.ok(await page.$eval('#IDD_100', (d) => d.open && d.matches(':modal')), opened);
      if (n === 0) {
        const about = await accessibilityTree(page);
        assert.equal(accessibleNode(about, 'dialog', 'Zeitel - バージョン情報').properties.modal, true);
        accessibleNode(about, 'image', 'Zeitel');
        accessibleNode(about, 'button', '確認');
        const text = await page.textContent('#IDD_100 .zeitel-client');
        assert.ok(VERSION, 'ZEITEL_VERSION names the build\'s version');
        for (const line of [`Zeitel  Version ${VERSION}`, '使用許諾条件は付属のドキュメントをお読みください。',
          'ヘルプは [F1] キーを押すと表示されます。']) {
          assert.ok(text.includes(line), `${line} in ${text}`);
        }
        assert.equal(await page.evaluate(() => document.activeElement.id), 'IDOK');
        await assertJapaneseFaces(session, page, '#IDD_100 .zeitel-static');
        await screenshot('about');
      }
      await close();
      await untilIdle(page);
      assert.equal(await page.locator('#IDD_100[open]').count(), 0, `closed with ${how}`);
      const shown = await readControls(page);
      assert.equal(shown.focus, 'IDC_INPUT', `closed with ${how}`);
      assert.deepEqual(controlsOf(shown), controlsOf(before), `opened with ${opened}, closed with ${how}`);
    }
  });

web.test('F1 opens the help in a new tab at the topic of the dialog in front', japanese, async ({ page, url }) => {
  await openZeitel(page, url);
  const help = async (key, topic) => {
    const [tab] = await Promise.all([page.context().waitForEvent('page'), page.keyboard.press(key)]);
    await tab.waitForLoadState();
    assert.ok(tab.url().endsWith(`/zeitel.html#${topic}`), tab.url());
    assert.equal(await tab.locator(`[id="${topic}"]`).count(), 1, `${topic} in the help page`);
    await tab.close();
    await untilIdle(page);
  };
  await help('F1', 'topic-0x20066');
  assert.equal((await readControls(page)).focus, 'IDC_INPUT');

  await page.click('#IDC_RESULT', { button: 'right' });
  await untilIdle(page);
  await page.click('#zeitel-system-menu [data-command="16"]');
  await untilIdle(page);
  await help('F1', 'topic-0x20064');
  assert.ok(await page.$eval('#IDD_100', (d) => d.open), 'the About box stays');
  await press(page, 'Escape');
  assert.equal((await readControls(page)).focus, 'IDC_INPUT');
});

web.test('where the browser refuses the help tab, a box says so', japanese, async ({ page, url }) => {
  await page.addInitScript(() => { window.open = () => null; }); // a popup blocker
  await openZeitel(page, url);
  await press(page, 'F1');
  assert.deepEqual((await readControls(page)).box, {
    caption: 'zeitel', text: 'ﾍﾙﾌﾟの起動に失敗しました。', icon: 'exclamation', buttons: [['1', 'OK']],
  });
  await press(page, 'Enter');
  const shown = await readControls(page);
  assert.deepEqual([shown.box, shown.focus], [null, 'IDC_INPUT']);
});
