// Zeitel's service worker: after one visit the site opens and works with
// no network. The build writes VERSION, FILES and ON_USE above this line
// (offline-site.mjs).
//
// Each build's files live in a cache of their own, named after the build's
// version, and every file is fetched against the digest the build wrote, so
// a cache never holds files of two builds: when the server's files are not
// those of this worker (a site half copied), installing fails and the
// build that runs stays. Every file but ON_USE is fetched on installing;
// ON_USE (the Japanese face, which a device with a Japanese face of its
// own never loads) is kept once a page has used it, and then by every later
// build too.
//
// Updates: a new build's worker installs in the background while the page
// runs on the old one, and waits; once no page of the old build is open,
// it takes over, deletes the old build's cache, and the next visit is the
// new build, whole. A page in use never changes under its user.
/* global VERSION, FILES, ON_USE */
'use strict';

const SCOPE = self.registration.scope;
// Caches of other builds of this site, and of nothing else on the origin.
const PREFIX = `zeitel ${SCOPE} `;
const CACHE = PREFIX + VERSION;

// The site file an address asks for, or null: the folder is its
// index.html, the query and the fragment do not count.
function fileOf(address) {
  const url = new URL(address);
  url.search = '';
  url.hash = '';
  if (!url.href.startsWith(SCOPE)) return null;
  let file;
  try {
    file = decodeURIComponent(url.href.slice(SCOPE.length)) || 'index.html';
  } catch {
    return null;
  }
  return Object.prototype.hasOwnProperty.call(FILES, file) ? file : null;
}

// The cache's key for a file: its address, the folder's for index.html
// (hosts that send the folder for it may redirect index.html there).
function keyOf(file) {
  return file === 'index.html' ? SCOPE : new URL(file, SCOPE).href;
}

// The file from the server, checked against this build's digest, as a
// response of its own (a redirected one cannot answer a navigation).
async function fetchChecked(file) {
  const response = await fetch(keyOf(file), { cache: 'no-cache', integrity: FILES[file] });
  if (!response.ok) throw new Error(`${file}: ${response.status}`);
  if (!response.redirected) return response;
  return new Response(await response.blob(), { status: 200, headers: response.headers });
}

async function keep(cache, file) {
  await cache.put(keyOf(file), await fetchChecked(file));
}

// The files kept on use that an earlier build of this site kept: this
// device needs them.
async function usedBefore() {
  const used = [];
  for (const name of await caches.keys()) {
    if (!name.startsWith(PREFIX) || name === CACHE) continue;
    const cache = await caches.open(name);
    for (const file of ON_USE) {
      if (!used.includes(file) && (await cache.match(keyOf(file)))) used.push(file);
    }
  }
  return used;
}

async function install() {
  const cache = await caches.open(CACHE);
  try {
    const files = Object.keys(FILES).filter((file) => !ON_USE.includes(file));
    files.push(...(await usedBefore()));
    await Promise.all(files.map((file) => keep(cache, file)));
  } catch (error) {
    await caches.delete(CACHE);
    throw error;
  }
}

async function removeOtherBuilds() {
  for (const name of await caches.keys()) {
    if (name.startsWith(PREFIX) && name !== CACHE) await caches.delete(name);
  }
}

// From this build's cache; a file kept on use is fetched and kept the first
// time; anything else the cache lacks comes from the network as usual.
async function answer(file, request) {
  const cache = await caches.open(CACHE);
  const kept = await cache.match(keyOf(file));
  if (kept) return kept;
  if (ON_USE.includes(file)) {
    try {
      const response = await fetchChecked(file);
      await cache.put(keyOf(file), response.clone());
      return response;
    } catch {
      // the network as it is
    }
  }
  return fetch(request);
}

// A page tells which files it used ({ used: [address, ...] }): those kept
// on use are kept now. The reply on the message's port says when.
async function keepUsed(addresses) {
  const cache = await caches.open(CACHE);
  for (const address of addresses) {
    const file = typeof address === 'string' ? fileOf(address) : null;
    if (file && ON_USE.includes(file) && !(await cache.match(keyOf(file)))) await keep(cache, file);
  }
}

self.addEventListener('install', (event) => {
  event.waitUntil(install());
});

self.addEventListener('activate', (event) => {
  event.waitUntil(removeOtherBuilds());
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  const file = fileOf(event.request.url);
  if (file) event.respondWith(answer(file, event.request));
});

self.addEventListener('message', (event) => {
  const used = event.data && Array.isArray(event.data.used) ? event.data.used : [];
  const port = event.ports[0];
  event.waitUntil(keepUsed(used).then(
    () => port?.postMessage({ version: VERSION, kept: true }),
    () => port?.postMessage({ version: VERSION, kept: false }),
  ));
});
