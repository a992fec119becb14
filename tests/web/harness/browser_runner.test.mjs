// The GoogleTest runner in a page (browser-gtest.mjs) on its probe program
// (BrowserRunnerProbe.cpp): the arguments reach the program, its output
// streams back, and its exit status, an abort, a console warning or a
// missing page all decide the result as they should.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import path from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';

const RUNNER = fileURLToPath(new URL('../browser-gtest.mjs', import.meta.url));
const PAGE = process.env.ZEITEL_PROBE_PAGE;

function run(page, ...args) {
  return new Promise((resolve) => {
    const started = Date.now();
    const child = spawn(process.execPath, [RUNNER, page, ...args], { stdio: ['ignore', 'pipe', 'pipe'] });
    let out = '';
    let err = '';
    child.stdout.on('data', (d) => { out += d; });
    child.stderr.on('data', (d) => { err += d; });
    child.once('exit', (code) => resolve({ code, out, err, seconds: (Date.now() - started) / 1000 }));
  });
}

const disabled = (name) => ['--gtest_also_run_disabled_tests', `--gtest_filter=BrowserRunner.DISABLED_${name}`];

test('the program gets its arguments and its output comes back in order', { skip: !PAGE }, async () => {
  const { code, out } = await run(PAGE, '--gtest_filter=BrowserRunner.RunsInAPage');
  assert.equal(code, 0, out);
  assert.match(out, /Note: Google Test filter = BrowserRunner\.RunsInAPage\n\[=+\] Running 1 test from 1 test suite\./);
  assert.match(out, /\[ {7}OK \] BrowserRunner\.RunsInAPage[^]*\[ {2}PASSED {2}\] 1 test\.\n/);
});

test('a failing test fails the run with its message', { skip: !PAGE }, async () => {
  const { code, out } = await run(PAGE, ...disabled('FailsOnPurpose'));
  assert.equal(code, 1);
  assert.match(out, /a failure the runner must report/);
  assert.match(out, /\[ {2}FAILED {2}\] BrowserRunner\.DISABLED_FailsOnPurpose/);
});

test('a warning on the console fails a run whose tests passed', { skip: !PAGE }, async () => {
  const { code, out, err } = await run(PAGE, ...disabled('WarnsOnPurpose'));
  assert.match(out, /\[ {2}PASSED {2}\] 1 test\./);
  assert.equal(code, 1);
  assert.match(err, /problems:\n {2}warning: a warning the runner must report/);
});

test('an abort fails the run at once', { skip: !PAGE }, async () => {
  const { code, err, seconds } = await run(PAGE, ...disabled('AbortsOnPurpose'));
  assert.equal(code, 1);
  assert.match(err, /browser-gtest: the program aborted/);
  assert.ok(seconds < 30, `took ${seconds} s`);
});

test('a page whose program is missing fails at once', { skip: !PAGE }, async () => {
  const { code, err, seconds } = await run(path.join(path.dirname(PAGE), 'no-such-page.html'));
  assert.equal(code, 1);
  assert.match(err, /no-such-page\.html\S*: HTTP 404/);
  assert.ok(seconds < 30, `took ${seconds} s`);
});
