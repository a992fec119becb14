#!/usr/bin/env node
// Runs a GoogleTest program of the web build in headless Chromium:
//
//   browser-gtest.mjs PAGE.html [PROGRAM-ARGUMENT...]
//
// PAGE.html is the page zeitel_browser_gtest writes beside the program
// (tests/web/Browser.cmake); its folder is served on 127.0.0.1. The
// program's standard output and error stream here as they come, and its
// exit status is this command's. An abort, an uncaught error, a crash, or
// an error or warning on the page's console besides the program's own
// streams fails the run (exit status 1 if the program itself passed).
import path from 'node:path';
import { openBrowser } from './browser.mjs';

async function run(pagePath, programArguments) {
  const session = await openBrowser({ root: path.dirname(path.resolve(pagePath)) });
  try {
    const page = await session.newPage();
    let finish;
    const finished = new Promise((resolve) => { finish = resolve; });
    await page.exposeFunction('__zeitelProgram', (kind, text) => {
      if (kind === 'stdout') process.stdout.write(`${text}\n`);
      else if (kind === 'stderr') process.stderr.write(`${text}\n`);
      else if (kind === 'exit') finish({ status: Number(text) });
      else if (kind === 'abort') finish({ status: 1, failure: `the program aborted${text ? ` (${text})` : ''}` });
    });
    // What would leave the program waiting for ever ends the run at once.
    page.on('crash', () => finish({ status: 1, failure: 'the page crashed' }));
    page.on('pageerror', (error) => finish({ status: 1, failure: `uncaught ${error.message}` }));
    page.on('requestfailed', (request) => finish({ status: 1, failure: `${request.url()}: ${request.failure()?.errorText}` }));
    page.on('response', (response) => {
      if (response.status() >= 400) finish({ status: 1, failure: `${response.url()}: HTTP ${response.status()}` });
    });
    const address = new URL(session.url(path.basename(pagePath)));
    address.searchParams.set('args', JSON.stringify(programArguments));
    await page.goto(address.href);
    const result = await finished;
    await session.settle(page);
    const problems = session.problems(page);
    if (result.failure) process.stderr.write(`browser-gtest: ${result.failure}\n`);
    if (problems.length > 0) {
      process.stderr.write(`browser-gtest: the page reported problems:\n  ${problems.join('\n  ')}\n`);
      return result.status === 0 ? 1 : result.status;
    }
    return result.status;
  } finally {
    await session.close();
  }
}

const [pagePath, ...programArguments] = process.argv.slice(2);
if (!pagePath) {
  process.stderr.write('usage: browser-gtest.mjs PAGE.html [PROGRAM-ARGUMENT...]\n');
  process.exit(2);
}
try {
  process.exitCode = await run(pagePath, programArguments);
} catch (error) {
  process.stderr.write(`browser-gtest: ${error.stack || error}\n`);
  process.exitCode = 1;
}
