// The end-to-end tests' convention on node's test runner: one browser
// session for a whole test file (one Chromium start), a fresh page for each
// test, and the page's console held to account after it. See README.md.
//
//   import { useBrowser } from '../web-test.mjs';
//   const web = useBrowser({ root: 'build/web' });
//   web.test('the title', async ({ page, url, screenshot }) => {
//     await page.goto(url('index.html'));
//     assert.equal(await page.title(), 'Zeitel');
//     await screenshot('start');             // build/artifacts/web-start.png
//   });
//
// A test fails when its body throws and also when its pages logged an
// error or a warning it did not expect (expectMessage, or the test option
// expectMessages); a failed test leaves a screenshot of its page as
// web-FILE-TEST-failed.png.
import { after, before, test as nodeTest } from 'node:test';
import path from 'node:path';
import { openBrowser } from './browser.mjs';

function caller() {
  // The test file that called useBrowser, for the names of its screenshots.
  const line = new Error().stack.split('\n').find((l) => l.includes('file://') && !l.includes('web-test.mjs'));
  const match = line && /file:\/\/([^:)]+)/.exec(line);
  return match ? path.basename(match[1]).replace(/\.test\.mjs$|\.mjs$/, '') : 'test';
}

// Registers the session's start and end with the test file's hooks.
// Options are openBrowser's (root, headers, timeout, args).
export function useBrowser(options = {}) {
  const file = caller();
  let session = null;
  before(async () => {
    session = await openBrowser(options);
  });
  after(async () => {
    await session?.close();
  });

  const need = () => {
    if (!session) throw new Error('the browser session is not open (use it inside a test)');
    return session;
  };

  // test(name, [{ context, expectMessages, timeout, skip, only }], body):
  // body({ page, session, url, screenshot, expectMessage, t }).
  function test(name, optionsOrBody, maybeBody) {
    const [testOptions, body] = typeof optionsOrBody === 'function' ? [{}, optionsOrBody] : [optionsOrBody, maybeBody];
    const { context = {}, expectMessages = [], ...nodeOptions } = testOptions;
    nodeTest(name, nodeOptions, async (t) => {
      const s = need();
      const page = await s.newPage(context);
      for (const pattern of expectMessages) s.expectMessage(page, pattern);
      try {
        await body({
          page,
          session: s,
          url: (relative) => s.url(relative),
          screenshot: (shot, shotOptions) => s.screenshot(page, shot, shotOptions),
          expectMessage: (pattern) => s.expectMessage(page, pattern),
          t,
        });
        await s.settle(page);
        s.check(page);
      } catch (error) {
        const shot = await s.screenshot(page, `${file}-${name}-failed`).catch(() => null);
        const problems = error.pageProblems ? [] : s.problems(page);
        if (shot) process.stderr.write(`the page when it failed: ${shot}\n`);
        if (problems.length > 0) process.stderr.write(`the page reported meanwhile:\n  ${problems.join('\n  ')}\n`);
        throw error;
      } finally {
        await s.closePage(page).catch(() => {});
      }
    });
  }

  return {
    test,
    get session() {
      return need();
    },
    url: (relative) => need().url(relative),
  };
}
