#!/usr/bin/env node
// The CTest fixture around this build's browser tests (tests/web/Browser.cmake):
//
//   browser-fixture.mjs --setup        before the first: Chromium and
//                                      playwright-core are there; ends what
//                                      an interrupted earlier run left
//   browser-fixture.mjs --check-left [--grace SECONDS]
//                                      after the last: no process of this
//                                      build's browser tests is still
//                                      running after SECONDS (5) to end
//                                      (those left are ended, and the
//                                      check fails)
//
// "This build's" processes are those whose environment holds
// ZEITEL_WEB_TESTS=<the build folder>, which CTest gives every browser test
// and which Chromium inherits, so that another worktree's tests running at
// the same time are never counted or touched.
import { killProcesses, processesWith, waitUntilGone } from './processes.mjs';

const MARKER = 'ZEITEL_WEB_TESTS';

function describe(list) {
  return list.map(({ pid, command }) => `  ${pid} ${command.slice(0, 200)}`).join('\n');
}

async function setup(build) {
  const stale = processesWith(MARKER, build);
  if (stale.length > 0) {
    process.stdout.write(`an earlier run left these running; ending them:\n${describe(stale)}\n`);
    killProcesses(stale);
  }
  let browser;
  try {
    browser = await import('./browser.mjs');
  } catch (error) {
    process.stderr.write(`playwright-core is not installed in tests/web (scripts/bootstrap runs npm ci there): ${error.message}\n`);
    return 1;
  }
  let chromium;
  try {
    chromium = browser.findChromium();
  } catch (error) {
    process.stderr.write(`${error.message}\n`);
    return 1;
  }
  const session = await browser.openBrowser();
  try {
    process.stdout.write(`Chromium ${session.browser.version()} (${chromium}), ` +
      `sandbox ${browser.isRoot() ? 'off (root)' : 'on'}\n`);
  } finally {
    await session.close();
  }
  return 0;
}

async function checkLeft(build, graceMs) {
  const left = await waitUntilGone(MARKER, build, graceMs);
  if (left.length === 0) {
    process.stdout.write(`no process of the browser tests of ${build} is left\n`);
    return 0;
  }
  process.stderr.write(`processes of the browser tests of ${build} left running (now ended):\n${describe(left)}\n`);
  killProcesses(left);
  return 1;
}

const [mode, ...rest] = process.argv.slice(2);
const build = process.env[MARKER];
const grace = rest[0] === '--grace' ? Number(rest[1]) : 5;
if (!build || (mode !== '--setup' && mode !== '--check-left') || !(grace >= 0)) {
  process.stderr.write(`usage: ${MARKER}=BUILD browser-fixture.mjs --setup|--check-left [--grace SECONDS]\n`);
  process.exit(2);
}
process.exitCode = mode === '--setup' ? await setup(build) : await checkLeft(build, grace * 1000);
