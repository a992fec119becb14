#!/usr/bin/env node
// What makes the site an app: its manifests, one a language, and its
// service worker, which lists every file of the site folder with its
// digest, so that nothing is forgotten and a cache never holds files of
// two builds (README.md here).
//
//   offline-site.mjs manifests SITE
//       writes SITE/zeitel.ja.webmanifest and SITE/zeitel.en.webmanifest
//   offline-site.mjs worker [--on-use FILE]... SITE
//       writes SITE/service-worker.js from this folder's service-worker.js:
//       the build's version (a digest of every file's path and digest) and
//       the files, those kept only once a page has used them (--on-use,
//       the Japanese face) marked as such
//
// A test that makes a second build of a site calls writeServiceWorker().
import crypto from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const HERE = path.dirname(fileURLToPath(import.meta.url));
export const WORKER = 'service-worker.js';
const TEMPLATE = path.join(HERE, WORKER);

// The program's name is Zeitel in both of its languages (its captions say
// so): what differs is the description and the manifest's language. The
// page links the manifest of the language the program chose.
const LANGUAGES = {
  ja: { description: 'キーボードだけで時間の量を計算する電卓' },
  en: { description: 'A keyboard-driven calculator for time quantities' },
};
export const THEME_COLOUR = '#d6dbe2';

export function manifest(lang) {
  return {
    id: './',
    lang,
    dir: 'ltr',
    name: 'Zeitel',
    short_name: 'Zeitel',
    description: LANGUAGES[lang].description,
    start_url: './',
    scope: './',
    display: 'standalone',
    theme_color: THEME_COLOUR,
    background_color: THEME_COLOUR,
    categories: ['utilities', 'productivity'],
    icons: [
      { src: 'zeitel-192.png', sizes: '192x192', type: 'image/png', purpose: 'any' },
      { src: 'zeitel-512.png', sizes: '512x512', type: 'image/png', purpose: 'any' },
      { src: 'zeitel-maskable-512.png', sizes: '512x512', type: 'image/png', purpose: 'maskable' },
      { src: 'zeitel.svg', sizes: 'any', type: 'image/svg+xml', purpose: 'any' },
    ],
  };
}

export function manifestFile(lang) {
  return `zeitel.${lang}.webmanifest`;
}

// Writes a file only when its contents change, so that a build that
// changes nothing leaves the site as it was.
function update(file, text) {
  try {
    if (fs.readFileSync(file, 'utf8') === text) return;
  } catch {
    // not there yet
  }
  fs.writeFileSync(file, text);
}

export function writeManifests(site) {
  for (const lang of Object.keys(LANGUAGES)) {
    update(path.join(site, manifestFile(lang)), `${JSON.stringify(manifest(lang), null, 2)}\n`);
  }
}

// Not pages' files: the worker itself, and the host's configuration
// (packaging/web/site-headers.mjs), which the hosts that read it never
// serve.
const NOT_KEPT = new Set([WORKER, '_headers']);

// Every file below `site` but those and hidden ones, as paths with '/',
// sorted.
export function siteFiles(site) {
  const found = [];
  const walk = (dir, prefix) => {
    for (const entry of fs.readdirSync(dir, { withFileTypes: true })) {
      if (entry.name.startsWith('.')) continue;
      const relative = prefix + entry.name;
      if (entry.isDirectory()) walk(path.join(dir, entry.name), `${relative}/`);
      else if (entry.isFile() && !NOT_KEPT.has(relative)) found.push(relative);
    }
  };
  walk(site, '');
  return found.sort();
}

// The digest a fetch's `integrity` checks.
export function integrity(file) {
  return `sha256-${crypto.createHash('sha256').update(fs.readFileSync(file)).digest('base64')}`;
}

// { version, files: { path: integrity } } of the site as it is now.
export function siteDigest(site) {
  const files = {};
  const whole = crypto.createHash('sha256');
  for (const file of siteFiles(site)) {
    files[file] = integrity(path.join(site, file));
    whole.update(`${file}\0${files[file]}\n`);
  }
  return { version: whole.digest('hex').slice(0, 20), files };
}

export function writeServiceWorker(site, { onUse = [] } = {}) {
  const { version, files } = siteDigest(site);
  for (const file of onUse) {
    if (!(file in files)) throw new Error(`${file}, to be kept on use, is not in ${site}`);
  }
  const head = [
    `// Written by app/zeitel-web/pwa/offline-site.mjs from the site folder: the`,
    `// build's version, every file of the site with its digest, and those kept`,
    `// only once a page has used them.`,
    `const VERSION = ${JSON.stringify(version)};`,
    `const FILES = ${JSON.stringify(files, null, 2)};`,
    `const ON_USE = ${JSON.stringify(onUse)};`,
    '',
  ].join('\n');
  // The worker's notes are for readers of its source here: the site serves
  // it without its whole-line comments, since every first visit loads it.
  const body = fs.readFileSync(TEMPLATE, 'utf8').split('\n').filter((line) => !/^\s*\/\//.test(line));
  update(path.join(site, WORKER), head + body.join('\n'));
  return version;
}

// What the worker of `site` was written with: { version, files, onUse,
// kept }, kept being what it fetches on installing (all but onUse).
export function workerSettings(site) {
  const text = fs.readFileSync(path.join(site, WORKER), 'utf8');
  const value = (pattern) => JSON.parse(pattern.exec(text)[1]);
  const version = value(/^const VERSION = (.*);$/m);
  const files = value(/^const FILES = (\{[\s\S]*?\n\});$/m);
  const onUse = value(/^const ON_USE = (.*);$/m);
  const kept = Object.fromEntries(Object.entries(files).filter(([file]) => !onUse.includes(file)));
  return { version, files, onUse, kept };
}

function usage(message) {
  process.stderr.write(`offline-site: ${message}\n`);
  process.stderr.write('usage: offline-site.mjs manifests SITE | worker [--on-use FILE]... SITE\n');
  process.exit(2);
}

function main(argv) {
  const [command, ...rest] = argv;
  const onUse = [];
  const sites = [];
  for (let i = 0; i < rest.length; ++i) {
    if (rest[i] === '--on-use' && i + 1 < rest.length) onUse.push(rest[++i]);
    else if (rest[i].startsWith('-')) usage(`unexpected ${rest[i]}`);
    else sites.push(rest[i]);
  }
  if (sites.length !== 1) usage('one site folder, please');
  if (command === 'manifests') writeManifests(sites[0]);
  else if (command === 'worker') writeServiceWorker(sites[0], { onUse });
  else usage(`no command ${command}`);
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  try {
    main(process.argv.slice(2));
  } catch (error) {
    process.stderr.write(`offline-site: ${error.message}\n`);
    process.exit(1);
  }
}
