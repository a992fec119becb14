// The static file server (scripts/web-server.mjs): what it serves, with
// which types and headers, what it refuses, its request log, and its
// command line.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { startWebServer } from '../../../scripts/web-server.mjs';

const SERVER = fileURLToPath(new URL('../../../scripts/web-server.mjs', import.meta.url));

// A site, and beside it a secret that no request may reach.
let top;
let site;
function makeSite() {
  top = fs.mkdtempSync(path.join(os.tmpdir(), 'zeitel-server-test-'));
  site = path.join(top, 'site');
  const files = {
    'index.html': '<!doctype html><title>home</title>',
    'zeitel.js': 'console.log(1)',
    'zeitel.wasm': '\0asm\x01\0\0\0',
    'manifest.webmanifest': '{}',
    'fonts/NotoSansJP.woff2': 'wOF2',
    'style.CSS': 'body{}',
    'data.bin': 'x',
    'help/index.html': '<title>help</title>',
    'empty/.keep': '',
    'ファイル.txt': 'ja',
  };
  for (const [name, content] of Object.entries(files)) {
    fs.mkdirSync(path.dirname(path.join(site, name)), { recursive: true });
    fs.writeFileSync(path.join(site, name), content);
  }
  fs.writeFileSync(path.join(top, 'secret.txt'), 'secret');
  fs.symlinkSync(path.join(top, 'secret.txt'), path.join(site, 'outside-link'));
  fs.symlinkSync(top, path.join(site, 'outside-folder'));
  fs.symlinkSync('zeitel.js', path.join(site, 'inside-link.js'));
}

// One request with the target exactly as given (no normalisation).
function request(port, target, { method = 'GET', headers = {} } = {}) {
  return new Promise((resolve, reject) => {
    const req = http.request({ host: '127.0.0.1', port, path: target, method, headers }, (res) => {
      const chunks = [];
      res.on('data', (c) => chunks.push(c));
      res.on('end', () => resolve({ status: res.statusCode, headers: res.headers, body: Buffer.concat(chunks).toString() }));
    });
    req.on('error', reject);
    req.end();
  });
}

let server;
before(async () => {
  makeSite();
  server = await startWebServer(site, { headers: { 'Content-Security-Policy': "default-src 'self'" } });
});
after(async () => {
  await server?.close();
  fs.rmSync(top, { recursive: true, force: true });
});

test('serves on 127.0.0.1 on a port of its own and names its address', () => {
  assert.match(server.url, /^http:\/\/127\.0\.0\.1:\d+\/$/);
  assert.notEqual(server.port, 0);
});

test('each file with the type a browser insists on', async () => {
  const cases = [
    ['/', 'text/html; charset=utf-8', '<!doctype html><title>home</title>'],
    ['/index.html', 'text/html; charset=utf-8'],
    ['/zeitel.js', 'text/javascript; charset=utf-8'],
    ['/zeitel.wasm', 'application/wasm'],
    ['/manifest.webmanifest', 'application/manifest+json'],
    ['/fonts/NotoSansJP.woff2', 'font/woff2'],
    ['/style.CSS', 'text/css; charset=utf-8'],
    ['/data.bin', 'application/octet-stream'],
    ['/help/', 'text/html; charset=utf-8', '<title>help</title>'],
    ['/help/index.html?topic=keys', 'text/html; charset=utf-8'],
    ['/%E3%83%95%E3%82%A1%E3%82%A4%E3%83%AB.txt', 'text/plain; charset=utf-8', 'ja'],
    ['/inside-link.js', 'text/javascript; charset=utf-8', 'console.log(1)'],
  ];
  for (const [target, type, body] of cases) {
    const res = await request(server.port, target);
    assert.equal(res.status, 200, target);
    assert.equal(res.headers['content-type'], type, target);
    assert.equal(res.headers['x-content-type-options'], 'nosniff', target);
    assert.equal(res.headers['cache-control'], 'no-cache', target);
    if (body !== undefined) assert.equal(res.body, body, target);
  }
});

test('refuses every way out of the folder, lists no folder', async () => {
  const cases = [
    ['/../secret.txt', 403],
    ['/help/../../secret.txt', 403],
    ['/%2e%2e/secret.txt', 403],
    ['/%2E%2E%2Fsecret.txt', 403],
    ['/help/..%2f..%2fsecret.txt', 403],
    ['/..\\secret.txt', 400],
    ['/%5c..%5csecret.txt', 400],
    ['/zeitel.js%00.html', 400],
    ['/%zz', 400],
    ['//etc/passwd', 400],
    ['http://example.org/secret.txt', 400],
    ['/outside-link', 403],
    ['/outside-folder/secret.txt', 403],
    ['/empty/', 404],
    ['/missing.js', 404],
  ];
  for (const [target, status] of cases) {
    const res = await request(server.port, target);
    assert.equal(res.status, status, target);
    assert.doesNotMatch(res.body, /secret|\.keep/, target);
  }
});

test('a folder without its slash moves to it, never to another host', async () => {
  for (const [target, location] of [['/help', 'help/'], ['/help?topic=keys', 'help/?topic=keys']]) {
    const res = await request(server.port, target);
    assert.equal(res.status, 301, target);
    assert.equal(res.headers.location, location, target);
  }
});

test('HEAD, revalidation and other methods', async () => {
  const head = await request(server.port, '/zeitel.wasm', { method: 'HEAD' });
  assert.equal(head.status, 200);
  assert.equal(head.headers['content-length'], '8');
  assert.equal(head.body, '');

  const tag = head.headers.etag;
  assert.ok(tag);
  const again = await request(server.port, '/zeitel.wasm', { headers: { 'If-None-Match': tag } });
  assert.equal(again.status, 304);
  assert.equal(again.body, '');

  const post = await request(server.port, '/index.html', { method: 'POST' });
  assert.equal(post.status, 405);
  assert.equal(post.headers.allow, 'GET, HEAD');
});

test('the extra headers go with every response, refusals included', async () => {
  for (const target of ['/', '/zeitel.wasm', '/missing', '/../secret.txt']) {
    const res = await request(server.port, target);
    assert.equal(res.headers['content-security-policy'], "default-src 'self'", target);
  }
});

test('the request log holds every request with its answer', async () => {
  const first = server.requests.length;
  await request(server.port, '/zeitel.js');
  await request(server.port, '/missing.js');
  await request(server.port, '/zeitel.js', { method: 'HEAD' });
  assert.deepEqual(server.requests.slice(first), [
    { method: 'GET', path: '/zeitel.js', status: 200, bytes: 14, type: 'text/javascript; charset=utf-8' },
    { method: 'GET', path: '/missing.js', status: 404, bytes: 14, type: 'text/plain; charset=utf-8' },
    { method: 'HEAD', path: '/zeitel.js', status: 200, bytes: 0, type: 'text/javascript; charset=utf-8' },
  ]);
});

test('the command line prints the address, serves with its headers, logs, and stops on SIGTERM', async () => {
  const log = path.join(top, 'requests.jsonl');
  // A _headers file as the web build writes it: the "/*" block goes with
  // every response, a path's own block with that path's alone.
  const headersFile = path.join(top, '_headers');
  fs.writeFileSync(headersFile, ['# the site\'s headers', '/*', "  Content-Security-Policy: default-src 'self'",
    '  Referrer-Policy: no-referrer', '/zeitel.js', '  X-Only-Script: yes', ''].join('\n'));
  const child = spawn(process.execPath, [SERVER, '--header', 'X-Test: yes', '--headers', headersFile,
    '--log', log, '--quiet', site], { stdio: ['ignore', 'pipe', 'pipe'] });
  try {
    const url = await new Promise((resolve, reject) => {
      child.stdout.once('data', (data) => resolve(String(data).split('\n')[0]));
      child.once('exit', (code) => reject(new Error(`the server ended with ${code}`)));
    });
    assert.match(url, /^http:\/\/127\.0\.0\.1:\d+\/$/);
    const res = await request(Number(new URL(url).port), '/zeitel.wasm');
    assert.equal(res.status, 200);
    assert.equal(res.headers['x-test'], 'yes');
    assert.equal(res.headers['content-security-policy'], "default-src 'self'");
    assert.equal(res.headers['referrer-policy'], 'no-referrer');
    assert.equal(res.headers['x-only-script'], undefined);
    const script = await request(Number(new URL(url).port), '/zeitel.js?v=1');
    assert.equal(script.headers['x-only-script'], 'yes');
    assert.equal(script.headers['referrer-policy'], 'no-referrer');
  } finally {
    child.kill('SIGTERM');
  }
  const code = await new Promise((resolve) => child.once('exit', resolve));
  assert.equal(code, 0);
  const logged = fs.readFileSync(log, 'utf8').trim().split('\n').map((line) => JSON.parse(line));
  assert.deepEqual(logged.map((e) => `${e.method} ${e.path} ${e.status}`), ['GET /zeitel.wasm 200', 'GET /zeitel.js?v=1 200']);
});

test('the command line refuses what it cannot serve', async () => {
  const run = (args) => new Promise((resolve) => {
    const child = spawn(process.execPath, [SERVER, ...args], { stdio: ['ignore', 'pipe', 'pipe'] });
    let err = '';
    child.stderr.on('data', (d) => { err += d; });
    child.once('exit', (code) => resolve({ code, err }));
  });
  assert.deepEqual((await run([path.join(top, 'no-such-folder')])).code, 1);
  assert.deepEqual((await run(['--header', 'no colon', site])).code, 2);
  assert.deepEqual((await run(['--headers', path.join(top, 'no-such-file'), site])).code, 2);
  assert.deepEqual((await run([])).code, 2);
});
