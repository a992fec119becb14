// The browser session (tests/web/browser.mjs): what a page says on its
// console fails a test unless expected, screenshots land in the artifacts
// folder, and no Chromium outlives its session however the process ends.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { artifactsDir, openBrowser } from '../browser.mjs';
import { processesWith, waitUntilGone } from '../processes.mjs';

const HERE = path.dirname(fileURLToPath(import.meta.url));
const CHILD = path.join(HERE, 'session-child.mjs');
const FIXTURE = path.join(HERE, '..', 'browser-fixture.mjs');

// Waits (up to 10 s) until the page's late error has arrived.
async function untilThrown(page) {
  const deadline = Date.now() + 10_000;
  while (!session.messages(page).some((m) => m.type === 'pageerror') && Date.now() < deadline) {
    await new Promise((resolve) => setTimeout(resolve, 20));
  }
}

let session;
before(async () => {
  session = await openBrowser({ root: path.join(HERE, 'pages') });
});
after(async () => {
  await session?.close();
});

test('errors, warnings and uncaught errors are problems; logs are not', async () => {
  const page = await session.newPage();
  await page.goto(session.url('console.html'));
  await untilThrown(page);
  await session.settle(page);
  const problems = session.problems(page);
  assert.equal(problems.length, 3, problems.join('\n'));
  assert.match(problems[0], /^warning: a warning of the page/);
  assert.match(problems[1], /^error: an error of the page/);
  assert.match(problems[2], /^pageerror: Error: thrown late by a timer/);
  assert.throws(() => session.check(page), /the page reported problems/);
  assert.ok(session.messages(page).some((m) => m.type === 'log' && m.text === 'a plain log line'));
  await session.closePage(page);
});

test('expected messages are no problem, and one that never came is', async () => {
  const page = await session.newPage();
  session.expectMessage(page, 'a warning of the page');
  session.expectMessage(page, /^an error/);
  session.expectMessage(page, 'thrown late');
  session.expectMessage(page, 'a message nobody logs');
  await page.goto(session.url('console.html'));
  await untilThrown(page);
  await session.settle(page);
  assert.deepEqual(session.problems(page), ['expected message never came: a message nobody logs']);
  await session.closePage(page);
});

test('a missing file the page asks for is a problem', async () => {
  const page = await session.newPage();
  await page.goto(session.url('console.html'));
  await page.evaluate(() => new Promise((resolve) => {
    const img = document.createElement('img');
    img.onerror = resolve;
    img.src = 'missing.png';
    document.body.append(img);
  }));
  await session.settle(page);
  assert.ok(session.problems(page).some((p) => /^error: .*404/.test(p)), session.problems(page).join('\n'));
  await session.closePage(page);
});

test('screenshots go to the artifacts folder as web-NAME.png', async () => {
  const page = await session.newPage({ viewport: { width: 320, height: 200 } });
  await page.setContent('<p>x</p>');
  const file = await session.screenshot(page, 'harness session/check');
  assert.equal(file, path.join(artifactsDir(), 'web-harness-session-check.png'));
  const png = fs.readFileSync(file);
  assert.equal(png.subarray(1, 4).toString(), 'PNG');
  assert.equal(png.readUInt32BE(16), 320);
  fs.rmSync(file);
  await session.closePage(page);
});

// A child process with a session, ended as `mode` says; then no process of
// it may be left. Each child gets a marker of its own, and a temporary
// folder of its own, removed after, for what a killed one leaves there.
let childTemp;
before(() => {
  childTemp = fs.mkdtempSync(path.join(os.tmpdir(), 'zeitel-session-test-'));
});
after(() => {
  fs.rmSync(childTemp, { recursive: true, force: true });
});

async function endChild(mode, end) {
  const marker = `${process.env.ZEITEL_WEB_TESTS ?? 'manual'}-child-${mode}-${process.pid}`;
  const child = spawn(process.execPath, [CHILD, mode], {
    env: { ...process.env, ZEITEL_WEB_TESTS: marker, ZEITEL_WEB_TIMEOUT: '', TMPDIR: childTemp },
    stdio: ['ignore', 'pipe', 'pipe'],
  });
  let err = '';
  child.stderr.on('data', (d) => { err += d; });
  const exited = new Promise((resolve) => child.once('exit', (code, signal) => resolve({ code, signal })));
  await new Promise((resolve, reject) => {
    child.stdout.on('data', (d) => { if (String(d).includes('ready')) resolve(); });
    exited.then(({ code }) => reject(new Error(`the child ended early (${code}): ${err}`)));
  });
  const browsers = processesWith('ZEITEL_WEB_TESTS', marker);
  assert.ok(browsers.length >= 2, `Chromium should be running: ${JSON.stringify(browsers)}`);
  const profiles = new Set(browsers.flatMap(({ command }) => command.match(/--user-data-dir=\S+/g) ?? [])
    .map((flag) => flag.slice('--user-data-dir='.length)));
  end(child);
  const status = await exited;
  return { status, err, marker, profiles };
}

// SIGKILL leaves no handler to run: Chromium then ends by itself, as the
// pipe it is driven through closes.
for (const [mode, signal, expected] of [
  ['signal', 'SIGTERM', { code: 143, signal: null }],
  ['signal', 'SIGINT', { code: 130, signal: null }],
  ['timeout', null, { code: 124, signal: null }],
  ['throw', null, { code: 1, signal: null }],
  ['wait', 'SIGKILL', { code: null, signal: 'SIGKILL' }],
]) {
  test(`Chromium ends with its session: ${mode} ${signal ?? ''}`, async () => {
    const { status, err, marker, profiles } = await endChild(mode, (child) => { if (signal) child.kill(signal); });
    assert.deepEqual(status, expected, err);
    assert.deepEqual(await waitUntilGone('ZEITEL_WEB_TESTS', marker, 5000), []);
    if (mode === 'timeout') assert.match(err, /still running after 1 s/);
    // Playwright removes the profile, unless nothing of the process is left
    // to do it.
    assert.equal(profiles.size, 1);
    for (const profile of profiles) {
      assert.ok(profile.startsWith(childTemp), profile);
      assert.equal(fs.existsSync(profile), signal === 'SIGKILL', profile);
    }
  });
}

test('what a test left running, the fixture finds and ends', async () => {
  const marker = `${process.env.ZEITEL_WEB_TESTS ?? 'manual'}-left-${process.pid}`;
  const env = { ...process.env, ZEITEL_WEB_TESTS: marker };
  const left = spawn('sleep', ['60'], { env, stdio: 'ignore', detached: true });
  left.unref();
  const check = spawn(process.execPath, [FIXTURE, '--check-left', '--grace', '0.5'], { env, stdio: ['ignore', 'pipe', 'pipe'] });
  let err = '';
  check.stderr.on('data', (d) => { err += d; });
  const code = await new Promise((resolve) => check.once('exit', resolve));
  assert.equal(code, 1, err);
  assert.match(err, new RegExp(`left running \\(now ended\\):\\n  ${left.pid} sleep 60`));
  assert.deepEqual(await waitUntilGone('ZEITEL_WEB_TESTS', marker, 2000), []);
});
