// A browser session for tests: the static file server (scripts/web-server.mjs)
// on a folder, and headless Chromium driven by playwright-core, with every
// console message and page error of every page collected, so that a test
// fails on any error or warning it did not expect. See README.md here.
//
//   const session = await openBrowser({ root: 'build/web' });
//   const page = await session.newPage();
//   await page.goto(session.url('index.html'));
//   await session.screenshot(page, 'start');   // build/artifacts/web-start.png
//   session.check(page);                       // throws on unexpected messages
//   await session.close();
//
// Chromium is the system's (ZEITEL_CHROMIUM, or chromium on PATH); nothing
// is downloaded. It runs with a new empty profile, which Playwright makes
// and removes, and with the sandbox on, except as root, where Chromium
// cannot start sandboxed. Every process the session starts carries
// ZEITEL_WEB_SESSION=<its id> in its environment; close() ends them, and
// so do a signal, the session's time limit and the end of the process, so
// that nothing outlives the test. The CTest fixture web_nothing_left checks
// that (tests/web/nothing-left.mjs).
import crypto from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { startWebServer } from '../../scripts/web-server.mjs';
import { killProcesses, processesWith } from './processes.mjs';

const HERE = path.dirname(fileURLToPath(import.meta.url));
export const SOURCE_DIR = path.resolve(HERE, '..', '..');

// Without the networking flags Chromium tries to reach its vendor's hosts
// at start and on a timer, and a closed network refuses it noisily.
export const CHROMIUM_FLAGS = [
  '--disable-gpu',
  '--disable-quic',
  '--no-first-run',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
];

// The message types that fail a test unless it expects them.
const FAILING_TYPES = new Set(['error', 'warning', 'assert']);

export function isRoot() {
  return process.getuid?.() === 0;
}

// The Chromium to drive: ZEITEL_CHROMIUM (a path or a name on PATH), else
// the first of chromium, chromium-browser on PATH.
export function findChromium(env = process.env) {
  const executable = (file) => {
    try {
      fs.accessSync(file, fs.constants.X_OK);
      return fs.statSync(file).isFile();
    } catch {
      return false;
    }
  };
  const onPath = (name) => {
    if (name.includes('/')) return executable(name) ? path.resolve(name) : null;
    for (const dir of (env.PATH ?? '').split(':')) {
      const candidate = path.join(dir || '.', name);
      if (executable(candidate)) return candidate;
    }
    return null;
  };
  if (env.ZEITEL_CHROMIUM) {
    const found = onPath(env.ZEITEL_CHROMIUM);
    if (!found) throw new Error(`ZEITEL_CHROMIUM=${env.ZEITEL_CHROMIUM} is not an executable program`);
    return found;
  }
  for (const name of ['chromium', 'chromium-browser']) {
    const found = onPath(name);
    if (found) return found;
  }
  throw new Error('no Chromium found: install it (scripts/bootstrap does) or set ZEITEL_CHROMIUM');
}

export function artifactsDir(env = process.env) {
  return env.ZEITEL_ARTIFACTS || path.join(SOURCE_DIR, 'build', 'artifacts');
}

function slug(text) {
  return String(text).replace(/[^A-Za-z0-9._-]+/g, '-').replace(/^-+|-+$/g, '') || 'page';
}

function matches(pattern, text) {
  return pattern instanceof RegExp ? pattern.test(text) : text.includes(pattern);
}

// Sessions still open, ended by force when the process ends or is told to.
const open = new Set();
let handlersInstalled = false;

function killAllOpen() {
  for (const session of open) session.kill();
}

function installHandlers() {
  if (handlersInstalled) return;
  handlersInstalled = true;
  process.on('exit', killAllOpen);
  for (const [signal, number] of [['SIGINT', 2], ['SIGTERM', 15], ['SIGHUP', 1]]) {
    process.on(signal, () => {
      process.stderr.write(`browser session: ${signal}: stopping Chromium and the server\n`);
      killAllOpen();
      process.exit(128 + number);
    });
  }
}

// What one browser context's pages said: console messages and uncaught
// errors, and the messages the test said it expects.
class PageWatch {
  constructor(context) {
    this.messages = [];
    this.expected = [];
    this.requests = [];
    context.on('page', (page) => this.watch(page));
    // Every request, to any address, the server's log sees only its own.
    context.on('request', (request) => {
      this.requests.push({ method: request.method(), url: request.url(), type: request.resourceType() });
    });
  }

  watch(page) {
    const where = () => page.url();
    page.on('console', (message) => {
      const location = message.location();
      this.messages.push({
        type: message.type(),
        text: message.text(),
        url: location?.url || where(),
        line: location?.lineNumber,
      });
    });
    page.on('pageerror', (error) => {
      this.messages.push({ type: 'pageerror', text: error.stack || String(error), url: where() });
    });
    page.on('crash', () => {
      this.messages.push({ type: 'crash', text: 'the page crashed', url: where() });
    });
  }

  isExpected(message) {
    return this.expected.some((e) => matches(e.pattern, message.text));
  }

  // Every problem: unexpected messages, and expected ones that never came.
  problems() {
    const found = this.messages
      .filter((m) => (FAILING_TYPES.has(m.type) || m.type === 'pageerror' || m.type === 'crash'))
      .filter((m) => !this.isExpected(m))
      .map((m) => `${m.type}: ${m.text}${m.url ? ` (${m.url}${m.line !== undefined ? `:${m.line}` : ''})` : ''}`);
    for (const e of this.expected) {
      if (!this.messages.some((m) => matches(e.pattern, m.text))) {
        found.push(`expected message never came: ${e.pattern}`);
      }
    }
    return found;
  }
}

export class BrowserSession {
  constructor({ id, browser, servers, timer }) {
    this.id = id;
    this.browser = browser;
    this.servers = servers;
    this.server = servers[0] ?? null;
    this.timer = timer;
    this.watches = new Map(); // context -> PageWatch
    this.closed = null;
  }

  // The address of `relative` on the session's server.
  url(relative = '') {
    if (!this.server) throw new Error('this session serves no folder');
    return new URL(relative, this.server.url).href;
  }

  // Another folder on a server of its own, stopped with the session.
  async serve(root, options = {}) {
    const server = await startWebServer(root, options);
    this.servers.push(server);
    this.server ??= server;
    return server;
  }

  // A page in a fresh browser context (no cookies, storage or cache of
  // another page). contextOptions go to browser.newContext (viewport,
  // locale, deviceScaleFactor, isMobile, hasTouch, ...).
  async newPage(contextOptions = {}) {
    const context = await this.browser.newContext({ viewport: { width: 1024, height: 768 }, ...contextOptions });
    this.watches.set(context, new PageWatch(context));
    return context.newPage();
  }

  watchOf(page) {
    const watch = this.watches.get(page.context());
    if (!watch) throw new Error('not a page of this session');
    return watch;
  }

  // The page's context will log a message matching `pattern` (a RegExp, or
  // a string it contains): such messages do not fail check(), and check()
  // fails if none came.
  expectMessage(page, pattern) {
    this.watchOf(page).expected.push({ pattern });
  }

  // Every console message and page error of the page's context so far:
  // [{ type, text, url, line }], type as Playwright names it ('log',
  // 'warning', 'error', ...) or 'pageerror' or 'crash'.
  messages(page) {
    return [...this.watchOf(page).messages];
  }

  // Every request the page's context made, to any address, as Chromium
  // sent it: [{ method, url, type }] (type: 'document', 'script', ...).
  requests(page) {
    return [...this.watchOf(page).requests];
  }

  problems(page) {
    return this.watchOf(page).problems();
  }

  // Waits until what the context's pages logged so far has arrived here:
  // a frame and a task on each page, so that a message from a timer or a
  // promise that ran just now is not missed.
  async settle(page) {
    await Promise.all(page.context().pages().map((p) => p.evaluate(
      () => new Promise((resolve) => {
        requestAnimationFrame(() => setTimeout(resolve, 0));
        setTimeout(resolve, 200); // a page in the background gets no frames
      }),
    ).catch(() => {})));
  }

  // Throws, listing them, if the page's context logged an error or a
  // warning it did not expect, threw an uncaught error, crashed, or never
  // logged an expected message.
  check(page) {
    const problems = this.problems(page);
    if (problems.length > 0) {
      const error = new Error(`the page reported problems:\n  ${problems.join('\n  ')}`);
      error.pageProblems = problems;
      throw error;
    }
  }

  // Saves the page as build/artifacts/web-NAME.png (ZEITEL_ARTIFACTS
  // elsewhere) and returns the path.
  async screenshot(page, name, options = {}) {
    const dir = artifactsDir();
    fs.mkdirSync(dir, { recursive: true });
    const file = path.join(dir, `web-${slug(name)}.png`);
    await page.screenshot({ path: file, ...options });
    return file;
  }

  // The fonts Chromium really drew the text of the elements matching
  // `selector` with (their own text and that of the inline elements in
  // them, not of the blocks in them: DevTools' CSS.getPlatformFontsForNode),
  // one entry a face:
  // [{ familyName, postScriptName, isCustomFont, glyphCount }].
  async platformFonts(page, selector) {
    const cdp = await page.context().newCDPSession(page);
    try {
      await cdp.send('DOM.enable');
      await cdp.send('CSS.enable');
      const { root } = await cdp.send('DOM.getDocument');
      const { nodeIds } = await cdp.send('DOM.querySelectorAll', { nodeId: root.nodeId, selector });
      if (nodeIds.length === 0) throw new Error(`no element matches ${selector}`);
      const byFace = new Map();
      for (const nodeId of nodeIds) {
        const { fonts } = await cdp.send('CSS.getPlatformFontsForNode', { nodeId });
        for (const font of fonts) {
          const seen = byFace.get(font.postScriptName);
          if (seen) seen.glyphCount += font.glyphCount;
          else byFace.set(font.postScriptName, { ...font });
        }
      }
      return [...byFace.values()];
    } finally {
      await cdp.detach().catch(() => {});
    }
  }

  // Closes a page's context (its pages with it).
  async closePage(page) {
    const context = page.context();
    this.watches.delete(context);
    await context.close();
  }

  // Ends Chromium and stops the servers. Safe to call more than once.
  close() {
    this.closed ??= (async () => {
      clearTimeout(this.timer);
      try {
        // A Chromium that does not answer within 10 s is ended below.
        let wait;
        await Promise.race([
          this.browser.close(),
          new Promise((resolve) => { wait = setTimeout(resolve, 10_000); }),
        ]);
        clearTimeout(wait);
      } finally {
        await Promise.all(this.servers.map((s) => s.close()));
        this.kill();
        open.delete(this);
      }
    })();
    return this.closed;
  }

  // At once and synchronously: every process of the session.
  kill() {
    killProcesses(processesWith('ZEITEL_WEB_SESSION', this.id));
  }
}

// Starts a session. Options:
//   root      a folder to serve (the session's server); none: no server
//   headers   extra response headers of that server
//   pathHeaders  more of them for one path each ({ '/index.html': {...} })
//   timeout   ms after which the whole session is ended by force and the
//             process exits with 124 (default ZEITEL_WEB_TIMEOUT seconds,
//             which the CTest functions set a little below the test's own
//             limit; none if unset)
//   args      more Chromium flags
export async function openBrowser({ root, headers, pathHeaders, timeout, args = [] } = {}) {
  installHandlers();
  const id = `${process.pid}-${crypto.randomBytes(6).toString('hex')}`;
  const servers = [];
  if (root) servers.push(await startWebServer(root, { headers, pathHeaders }));
  let browser;
  try {
    browser = await chromium.launch({
      executablePath: findChromium(),
      headless: true,
      chromiumSandbox: !isRoot(),
      args: [...CHROMIUM_FLAGS, ...args],
      env: { ...process.env, ZEITEL_WEB_SESSION: id },
      handleSIGINT: false,
      handleSIGTERM: false,
      handleSIGHUP: false,
      timeout: 60_000,
    });
  } catch (error) {
    await Promise.all(servers.map((s) => s.close()));
    killProcesses(processesWith('ZEITEL_WEB_SESSION', id));
    throw error;
  }
  const limit = timeout ?? (process.env.ZEITEL_WEB_TIMEOUT ? Number(process.env.ZEITEL_WEB_TIMEOUT) * 1000 : 0);
  const session = new BrowserSession({ id, browser, servers, timer: null });
  if (limit > 0) {
    session.timer = setTimeout(() => overTime(session, limit), limit);
    session.timer.unref();
  }
  open.add(session);
  return session;
}

// The session ran out of time: a screenshot of each open page for the
// post-mortem, then everything ends.
async function overTime(session, limit) {
  process.stderr.write(`browser session: still running after ${limit / 1000} s: stopping Chromium and the server\n`);
  const shots = [];
  for (const context of session.browser.contexts()) {
    for (const page of context.pages()) {
      shots.push(session.screenshot(page, `timeout-${shots.length + 1}`, { timeout: 3000 })
        .then((file) => process.stderr.write(`browser session: the page as it was: ${file}\n`))
        .catch(() => {}));
    }
  }
  await Promise.race([Promise.all(shots), new Promise((resolve) => setTimeout(resolve, 4000))]);
  killAllOpen();
  process.exit(124);
}
