// The page's language: ?lang=ja|en in the address, else the browser's
// languages with the desktop's rule (English only where the first is
// English); the window, its menu and its boxes all in it.
import assert from 'node:assert/strict';
import { useBrowser } from '../web-test.mjs';
import { SITE, openZeitel, press, readControls, untilIdle } from './zeitel-page.mjs';

const web = useBrowser({ root: SITE });

const TEXTS = {
  ja: { close: '閉じる(C)', about: 'バージョン情報 (A)...', question: 'Zeitel を終了しますか？', cancel: 'キャンセル' },
  en: { close: 'Close', about: 'Version information (A)...', question: 'Quit Zeitel?', cancel: 'Cancel' },
};

// [the browser's languages, the address's query, the language expected]
const CASES = [
  ['ja-JP', '', 'ja'],
  ['en-US', '', 'en'],
  ['en-GB', '', 'en'],
  ['de-DE', '', 'ja'],
  ['de-DE,en-US', '', 'ja'],
  ['en-GB,ja', '', 'en'],
  ['ja-JP', '?lang=en', 'en'],
  ['en-US', '?lang=ja', 'ja'],
  ['en-US', '?lang=fr', 'en'],
];

for (const [languages, query, expected] of CASES) {
  web.test(`languages ${languages}, address index.html${query}: ${expected}`,
    { context: { locale: languages.split(',')[0] } }, async ({ page, url }) => {
      if (languages.includes(',')) {
        // A list, as a browser set to several languages sends it.
        const cdp = await page.context().newCDPSession(page);
        const userAgent = await page.evaluate(() => navigator.userAgent);
        await cdp.send('Emulation.setUserAgentOverride', { userAgent, acceptLanguage: languages });
      }
      await openZeitel(page, url, query);
      assert.deepEqual(await page.evaluate(() => navigator.languages), languages.split(','));
      assert.equal(await page.getAttribute('html', 'lang'), expected);
      const texts = TEXTS[expected];
      assert.equal(await page.getAttribute('#IDD_102 .zeitel-caption-close', 'aria-label'), texts.close);

      await press(page, 'ContextMenu');
      const items = await page.$$eval('#zeitel-system-menu [role="menuitem"]', (e) => e.map((i) => i.textContent));
      assert.deepEqual(items, [texts.close, texts.about]);
      await press(page, 'Escape');
      await press(page, 'Escape');
      const { box } = await readControls(page);
      assert.equal(box.text, texts.question);
      assert.deepEqual(box.buttons, [['1', 'OK'], ['2', texts.cancel]]);
      await press(page, 'Escape');
    });
}

web.test('the About box in English', { context: { locale: 'en-US' } }, async ({ page, url, screenshot }) => {
  await openZeitel(page, url);
  await page.keyboard.type('1:30');
  await untilIdle(page);
  await page.click('#IDC_RESULT', { button: 'right' });
  await untilIdle(page);
  await page.click('#zeitel-system-menu [data-command="16"]');
  await untilIdle(page);
  assert.equal(await page.textContent('#IDD_100 .zeitel-caption-text'), 'Zeitel - Version information');
  assert.equal(await page.textContent('#IDOK'), 'Confirm');
  const text = await page.textContent('#IDD_100 .zeitel-client');
  assert.ok(text.includes('Help is shown with the [F1] key.'), text);
  await screenshot('english');
  await press(page, 'Enter');
});
