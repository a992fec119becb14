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
// A page keeps the build that served it: the worker notes which build's
// cache served each page (a small cache of its own maps the page's client
// id to the build), and answers every request of that page from that
// cache, whichever worker runs by then. So a new build's worker, once
// installed in the background, takes over at once: the next visit or
// reload is the new build, whole, while a page still open goes on with the
// files it started with. A build's cache is deleted once no open page
// uses it.
/* global VERSION, FILES, ON_USE */
'use strict';

const SCOPE = self.registration.scope;
// Caches of this site's builds, and of nothing else on the origin.
const PREFIX = `zeitel ${SCOPE} `;
const CACHE = PREFIX + VERSION;
// Which build each open page belongs to.
const PAGES = `${PREFIX}pages`;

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
    if (!name.startsWith(PREFIX) || name === CACHE || name === PAGES) continue;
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
  await self.skipWaiting();
}

function pageKey(id) {
  return `${SCOPE}?zeitel-page=${encodeURIComponent(id)}`;
}

// The pages this worker has looked up or noted, so that the requests of a
// page that loads do not each ask the cache again.
const known = new Map();

// A page this build's cache served.
async function notePage(id) {
  if (!id) return;
  known.set(id, CACHE);
  await (await caches.open(PAGES)).put(pageKey(id), new Response(CACHE));
}

// The cache name of the build the page with that client id belongs to:
// this build's for a page it served, for one that no worker noted (the
// first visit, loaded from the server) and for the browser's own requests.
async function buildOfPage(id) {
  if (!id) return CACHE;
  if (!known.has(id)) {
    const noted = await (await caches.open(PAGES)).match(pageKey(id));
    known.set(id, noted ? await noted.text() : CACHE);
  }
  const name = known.get(id);
  return name !== CACHE && (await caches.has(name)) ? name : CACHE;
}

// Deletes the caches of builds that no open page uses, and the notes of
// pages gone. Never while a newer build installs or waits: its cache is
// none of this one's business.
async function removeUnusedBuilds() {
  if (self.registration.installing || self.registration.waiting) return;
  const open = new Set((await self.clients.matchAll({ includeUncontrolled: true })).map((c) => c.id));
  const pages = await caches.open(PAGES);
  const used = new Set([CACHE, PAGES]);
  for (const request of await pages.keys()) {
    const id = new URL(request.url).searchParams.get('zeitel-page');
    if (open.has(id)) {
      used.add(await (await pages.match(request)).text());
    } else {
      known.delete(id);
      await pages.delete(request);
    }
  }
  for (const name of await caches.keys()) {
    if (name.startsWith(PREFIX) && !used.has(name)) await caches.delete(name);
  }
}

// From the cache of the page's build. A file kept on use that this build
// lacks is fetched and kept the first time; one that a page of an earlier
// build lacks comes from the server as it is, and is kept nowhere, since
// this build cannot check it. Anything else a cache lacks comes from the
// network as usual.
async function answer(file, request, build) {
  const cache = await caches.open(build);
  const kept = await cache.match(keyOf(file));
  if (kept) return kept;
  if (build === CACHE && ON_USE.includes(file)) {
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

// A navigation: this build serves the page, and notes it. The note is
// written while the page loads rather than before: the page's own requests
// find it in `known` meanwhile, and the worker lives until it is written.
function answerPage(file, event) {
  event.waitUntil(notePage(event.resultingClientId));
  return answer(file, event.request, CACHE);
}

// A page tells which files it used ({ used: [address, ...] }): those kept
// on use are kept now, if the page is of this build. The reply on the
// message's port says when, and which build the page is of.
async function keepUsed(addresses, build) {
  if (build !== CACHE) return;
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
  event.waitUntil(removeUnusedBuilds());
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  const file = fileOf(event.request.url);
  if (!file) return;
  if (event.request.mode === 'navigate') {
    event.respondWith(answerPage(file, event));
  } else {
    event.respondWith(buildOfPage(event.clientId).then((build) => answer(file, event.request, build)));
  }
});

self.addEventListener('message', (event) => {
  const used = event.data && Array.isArray(event.data.used) ? event.data.used : [];
  const port = event.ports[0];
  event.waitUntil((async () => {
    const build = await buildOfPage(event.source?.id);
    let kept = true;
    try {
      await keepUsed(used, build);
      await removeUnusedBuilds();
    } catch {
      kept = false;
    }
    port?.postMessage({ version: VERSION, build: build.slice(PREFIX.length), kept });
  })());
});
