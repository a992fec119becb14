// Tests written the e2e way (web-test.mjs), some of which must fail, for
// convention.test.mjs to run and read.
import { useBrowser } from '../web-test.mjs';

const web = useBrowser();

web.test('a clean page passes', async ({ page }) => {
  await page.setContent('<title>clean</title>');
});

web.test('an unexpected console error fails', async ({ page }) => {
  await page.evaluate(() => console.error('unexpected in a test'));
});

web.test('a message logged just after the body fails too', async ({ page }) => {
  await page.evaluate(() => { setTimeout(() => console.error('late in a test'), 0); });
});

web.test('an expected warning passes', { expectMessages: ['expected in a test'] }, async ({ page }) => {
  await page.evaluate(() => console.warn('expected in a test'));
});

web.test('a body that throws fails and leaves a screenshot', async ({ page }) => {
  await page.setContent('<p>the page as it was</p>');
  throw new Error('the body failed');
});
