#!/usr/bin/env node
// A small static file server for the web build and its tests: one folder,
// on 127.0.0.1 only, on a free port unless told one.
//
//   web-server.mjs [--port N] [--header 'Name: value']... [--headers FILE]
//                  [--log FILE] [--quiet] FOLDER
//
// --headers FILE sends the headers a _headers file (the form Netlify and
// Cloudflare Pages read, as the web build writes it) gives every path
// ("/*") and those it gives one path ("/index.html"), as `make web-run`
// does with the site's own.
//
// prints the folder's address (http://127.0.0.1:PORT/) alone on the first
// line of its output, then one line a request on the error stream (not with
// --quiet); --log FILE appends each request as a JSON line. Ctrl+C or
// SIGTERM stop it. Tests import startWebServer() instead and read
// server.requests.
//
// What it serves: files of FOLDER with the types browsers insist on
// (application/wasm for WebAssembly's streaming compile, text/javascript,
// application/manifest+json, font/woff2, ...), a folder's index.html for
// the folder, nothing else. It never lists a folder, and it refuses every
// path that leads outside FOLDER: ".." segments, encoded or not, and
// symbolic links that point elsewhere. Each response says no-cache (a
// browser revalidates, so a rebuilt site is seen at once) and carries the
// extra headers it was given (a Content-Security-Policy, say).
import fs from 'node:fs';
import fsp from 'node:fs/promises';
import http from 'node:http';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

export const HOST = '127.0.0.1';

const TYPES = new Map(Object.entries({
  '.html': 'text/html; charset=utf-8',
  '.htm': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.json': 'application/json',
  '.map': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.wasm': 'application/wasm',
  '.txt': 'text/plain; charset=utf-8',
  '.xml': 'application/xml',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
  '.jpg': 'image/jpeg',
  '.jpeg': 'image/jpeg',
  '.gif': 'image/gif',
  '.webp': 'image/webp',
  '.ico': 'image/x-icon',
  '.woff2': 'font/woff2',
  '.woff': 'font/woff',
  '.ttf': 'font/ttf',
  '.otf': 'font/otf',
  '.pdf': 'application/pdf',
  '.zip': 'application/zip',
}));

export function contentType(file) {
  return TYPES.get(path.extname(file).toLowerCase()) ?? 'application/octet-stream';
}

class Refusal extends Error {
  constructor(status, reason) {
    super(reason);
    this.status = status;
  }
}

function inside(root, candidate) {
  return candidate === root || candidate.startsWith(root + path.sep);
}

// The request target as the segments of a path below the root, or a
// Refusal. Only origin-form targets ("/a/b?q") are served.
function requestSegments(target) {
  if (typeof target !== 'string' || !target.startsWith('/') || target.startsWith('//')) {
    throw new Refusal(400, 'bad request target');
  }
  const raw = target.split(/[?#]/, 1)[0];
  let decoded;
  try {
    decoded = decodeURIComponent(raw);
  } catch {
    throw new Refusal(400, 'bad percent-encoding');
  }
  if (decoded.includes('\0') || decoded.includes('\\')) throw new Refusal(400, 'bad path');
  const segments = decoded.split('/').filter((s) => s !== '' && s !== '.');
  if (segments.includes('..')) throw new Refusal(403, 'path leaves the folder');
  return { raw, segments };
}

// The file to send for a request below realRoot (itself a real path), or a
// Refusal; { redirect } for a folder asked for without its slash.
async function resolveFile(realRoot, target) {
  const { raw, segments } = requestSegments(target);
  const asked = path.join(realRoot, ...segments);
  if (!inside(realRoot, asked)) throw new Refusal(403, 'path leaves the folder');
  let real;
  try {
    real = await fsp.realpath(asked);
  } catch {
    throw new Refusal(404, 'not found');
  }
  if (!inside(realRoot, real)) throw new Refusal(403, 'link leads outside the folder');
  let stat = await fsp.stat(real);
  if (stat.isDirectory()) {
    if (!raw.endsWith('/')) {
      // Relative to the asked path itself, so it can never name another host.
      const query = target.slice(raw.length);
      return { redirect: `${encodeURIComponent(segments.at(-1) ?? '')}/${query}` };
    }
    const index = path.join(real, 'index.html');
    try {
      real = await fsp.realpath(index);
      stat = await fsp.stat(real);
    } catch {
      throw new Refusal(404, 'not found');
    }
    if (!inside(realRoot, real)) throw new Refusal(403, 'link leads outside the folder');
  }
  if (!stat.isFile()) throw new Refusal(404, 'not found');
  return { file: real, stat };
}

function entityTag(stat) {
  return `W/"${stat.size.toString(16)}-${Math.floor(stat.mtimeMs).toString(16)}"`;
}

// Starts serving `root`. Options: port (0, a free one), headers (an object
// of extra response headers), pathHeaders (more of them for one path each:
// { '/index.html': { Link: ... } }, matched by the request's path without
// its query), onRequest(entry) called after each response.
// Resolves to { url, port, root, requests, close() }; requests holds every
// request so far as { method, path, status, bytes, type }.
export async function startWebServer(root, { port = 0, headers = {}, pathHeaders = {}, onRequest } = {}) {
  const realRoot = await fsp.realpath(root);
  if (!(await fsp.stat(realRoot)).isDirectory()) throw new Error(`${root} is not a folder`);
  const requests = [];
  const extra = Object.entries(headers);

  const server = http.createServer(async (req, res) => {
    const entry = { method: req.method, path: req.url, status: 0, bytes: 0, type: '' };
    const finish = (status, head, body) => {
      for (const [name, value] of extra) res.setHeader(name, value);
      const requestPath = pathOf(req.url);
      const own = Object.hasOwn(pathHeaders, requestPath) ? pathHeaders[requestPath] : {};
      for (const [name, value] of Object.entries(own)) res.setHeader(name, value);
      res.writeHead(status, { 'Cache-Control': 'no-cache', 'X-Content-Type-Options': 'nosniff', ...head });
      entry.status = status;
      entry.type = head['Content-Type'] ?? '';
      if (body !== undefined && req.method !== 'HEAD') {
        entry.bytes = typeof body === 'string' ? Buffer.byteLength(body) : head['Content-Length'];
      }
      requests.push(entry);
      onRequest?.(entry);
      if (body === undefined || req.method === 'HEAD') {
        res.end();
      } else if (typeof body === 'string') {
        res.end(body);
      } else {
        body.on('error', () => res.destroy());
        body.pipe(res);
      }
    };
    const refuse = (status, reason, head = {}) =>
      finish(status, { 'Content-Type': 'text/plain; charset=utf-8', ...head }, `${status} ${reason}\n`);

    if (req.method !== 'GET' && req.method !== 'HEAD') {
      refuse(405, 'method not allowed', { Allow: 'GET, HEAD' });
      return;
    }
    try {
      const found = await resolveFile(realRoot, req.url);
      if (found.redirect) {
        refuse(301, 'moved', { Location: found.redirect });
        return;
      }
      const tag = entityTag(found.stat);
      const head = {
        'Content-Type': contentType(found.file),
        ETag: tag,
        'Last-Modified': found.stat.mtime.toUTCString(),
      };
      if (req.headers['if-none-match'] === tag) {
        finish(304, head);
        return;
      }
      head['Content-Length'] = found.stat.size;
      finish(200, head, req.method === 'HEAD' ? undefined : fs.createReadStream(found.file));
    } catch (error) {
      if (error instanceof Refusal) refuse(error.status, error.message);
      else refuse(500, 'internal error');
    }
  });

  await new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, HOST, resolve);
  });
  const actualPort = server.address().port;
  let closed;
  return {
    url: `http://${HOST}:${actualPort}/`,
    port: actualPort,
    root: realRoot,
    requests,
    close() {
      closed ??= new Promise((resolve) => {
        server.close(() => resolve());
        server.closeAllConnections();
      });
      return closed;
    },
  };
}

function usage(message) {
  if (message) process.stderr.write(`web-server: ${message}\n`);
  process.stderr.write("usage: web-server.mjs [--port N] [--header 'Name: value']... [--headers FILE] "
    + '[--log FILE] [--quiet] FOLDER\n');
  process.exit(2);
}

const HEADER = /^([!#$%&'*+.^_`|~0-9A-Za-z-]+):\s*(.*)$/;

function pathOf(url) {
  return String(url).split(/[?#]/)[0];
}

// The blocks of a _headers file: a Map from each path pattern ("/*",
// "/index.html") to its headers, the indented lines below it. Throws when
// it cannot be read or a line is no header.
export function headersByPath(file) {
  const blocks = new Map();
  let block = null;
  for (const line of fs.readFileSync(file, 'utf8').split('\n')) {
    if (line.startsWith('#') || line.trim() === '') continue;
    if (!/^\s/.test(line)) {
      const pattern = line.trim();
      if (!blocks.has(pattern)) blocks.set(pattern, {});
      block = blocks.get(pattern);
      continue;
    }
    const match = HEADER.exec(line.trim());
    if (!match) throw new Error(`${file}: a header is 'Name: value', not ${JSON.stringify(line.trim())}`);
    if (block) block[match[1]] = match[2];
  }
  return blocks;
}

// The headers a _headers file gives every path: its "/*" block.
export function headersForEveryPath(file) {
  return headersByPath(file).get('/*') ?? {};
}

// Those it gives one path each (a block with no wildcard or placeholder).
export function headersForOnePath(file) {
  return Object.fromEntries([...headersByPath(file)].filter(([pattern]) => !/[*:]/.test(pattern)));
}

function parseArguments(argv) {
  const options = { port: 0, headers: {}, pathHeaders: {}, log: null, quiet: false, root: null };
  for (let i = 0; i < argv.length; ++i) {
    const arg = argv[i];
    const value = () => (i + 1 < argv.length ? argv[++i] : usage(`${arg} needs a value`));
    if (arg === '--port') {
      options.port = Number(value());
      if (!Number.isInteger(options.port) || options.port < 0 || options.port > 65535) usage('bad port');
    } else if (arg === '--header') {
      const match = HEADER.exec(value());
      if (!match) usage("a header is 'Name: value'");
      options.headers[match[1]] = match[2];
    } else if (arg === '--headers') {
      const file = value();
      try {
        Object.assign(options.headers, headersForEveryPath(file));
        Object.assign(options.pathHeaders, headersForOnePath(file));
      } catch (error) {
        usage(error.code ? `cannot read ${file}` : error.message);
      }
    } else if (arg === '--log') {
      options.log = value();
    } else if (arg === '--quiet') {
      options.quiet = true;
    } else if (arg === '--help' || arg === '-h') {
      usage();
    } else if (arg.startsWith('-') || options.root !== null) {
      usage(`unexpected argument ${arg}`);
    } else {
      options.root = arg;
    }
  }
  if (options.root === null) usage('no folder given');
  return options;
}

async function main(argv) {
  const options = parseArguments(argv);
  const log = options.log ? fs.createWriteStream(options.log, { flags: 'a' }) : null;
  let server;
  try {
    server = await startWebServer(options.root, {
      port: options.port,
      headers: options.headers,
      pathHeaders: options.pathHeaders,
      onRequest(entry) {
        if (!options.quiet) process.stderr.write(`${entry.method} ${entry.path} ${entry.status}\n`);
        log?.write(`${JSON.stringify(entry)}\n`);
      },
    });
  } catch (error) {
    process.stderr.write(`web-server: cannot serve ${options.root}: ${error.message}\n`);
    process.exit(1);
  }
  process.stdout.write(`${server.url}\n`);
  const stop = async () => {
    await server.close();
    log?.end();
    process.exit(0);
  };
  process.on('SIGINT', stop);
  process.on('SIGTERM', stop);
  process.on('SIGHUP', stop);
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  await main(process.argv.slice(2));
}
