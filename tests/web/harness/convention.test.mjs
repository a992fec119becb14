// The e2e convention (web-test.mjs): one session a file, a fresh page a
// test, and a test failed by its console as well as by its body, with a
// screenshot left when it fails.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';

const CHILD = fileURLToPath(new URL('./convention-child.mjs', import.meta.url));

test('each test passes or fails as its page and body say', async () => {
  const artifacts = fs.mkdtempSync(path.join(os.tmpdir(), 'zeitel-convention-'));
  try {
    const child = spawn(process.execPath, ['--test-reporter=tap', CHILD], {
      env: { ...process.env, ZEITEL_ARTIFACTS: artifacts },
      stdio: ['ignore', 'pipe', 'pipe'],
    });
    let out = '';
    child.stdout.on('data', (d) => { out += d; });
    child.stderr.on('data', (d) => { out += d; });
    const code = await new Promise((resolve) => child.once('exit', resolve));
    assert.equal(code, 1, out);
    const results = Object.fromEntries([...out.matchAll(/^(ok|not ok) \d+ - (.+)$/gm)].map((m) => [m[2], m[1]]));
    assert.deepEqual(results, {
      'a clean page passes': 'ok',
      'an unexpected console error fails': 'not ok',
      'a message logged just after the body fails too': 'not ok',
      'an expected warning passes': 'ok',
      'a body that throws fails and leaves a screenshot': 'not ok',
    }, out);
    assert.match(out, /error: unexpected in a test/);
    assert.match(out, /error: late in a test/);
    assert.ok(fs.existsSync(path.join(artifacts,
      'web-convention-child-a-body-that-throws-fails-and-leaves-a-screenshot-failed.png')), fs.readdirSync(artifacts).join());
  } finally {
    fs.rmSync(artifacts, { recursive: true, force: true });
  }
});
