// A process with an open browser session that ends badly, for
// session.test.mjs:
//   session-child.mjs signal    waits to be sent a signal
//   session-child.mjs timeout   hangs past its session's time limit
//   session-child.mjs throw     dies of an uncaught error
//   session-child.mjs wait      waits (to be killed outright)
// It prints "ready" once Chromium has loaded a page.
import { openBrowser } from '../browser.mjs';

const mode = process.argv[2];
const session = await openBrowser({ timeout: mode === 'timeout' ? 1000 : 0 });
const page = await session.newPage();
await page.setContent('<title>child</title>');
process.stdout.write('ready\n');
if (mode === 'throw') {
  setTimeout(() => { throw new Error('an error nobody catches'); }, 10);
}
setInterval(() => {}, 1000);
