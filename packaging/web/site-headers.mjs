#!/usr/bin/env node
// The response headers a server should send with the site, written as
// SITE/_headers (the file Netlify and Cloudflare Pages read; README.md
// "Serving it" says the same for any other server).
//
//   site-headers.mjs SITE
//
// The Content-Security-Policy is the page's own (the <meta http-equiv> of
// index.html), which allows the site's own scripts and WebAssembly and
// nothing inline, with what only a header can say (frame-ancestors), and
// with the digest of each inline style block of the site's other pages
// (the help page's), so that those are allowed and nothing else is. The
// page comes with what it asks for as preloads (pagePreloads). The
// service worker is fetched anew on each visit (no-cache), so that a new
// build is found.
import crypto from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

export const HEADERS_FILE = '_headers';

export function pagePolicy(html) {
  const meta = /<meta\s+http-equiv="Content-Security-Policy"\s+content="([^"]*)"/i.exec(html);
  if (!meta) throw new Error('index.html has no Content-Security-Policy');
  return meta[1].replaceAll('&#39;', "'").replaceAll('&quot;', '"').replaceAll('&amp;', '&');
}

function inlineStyleDigests(html) {
  return [...html.matchAll(/<style(?:\s[^>]*)?>([\s\S]*?)<\/style>/gi)].map((m) =>
    `'sha256-${crypto.createHash('sha256').update(m[1], 'utf8').digest('base64')}'`);
}

// The policy for every file of the site.
export function sitePolicy(site) {
  const directives = pagePolicy(fs.readFileSync(path.join(site, 'index.html'), 'utf8'))
    .split(';').map((d) => d.trim()).filter(Boolean);
  const digests = [];
  for (const name of fs.readdirSync(site).filter((n) => n.endsWith('.html')).sort()) {
    digests.push(...inlineStyleDigests(fs.readFileSync(path.join(site, name), 'utf8')));
  }
  const styles = directives.findIndex((d) => d.split(/\s+/)[0] === 'style-src');
  if (digests.length > 0) {
    if (styles < 0) throw new Error('the policy has no style-src for the inline styles');
    directives[styles] += ` ${[...new Set(digests)].join(' ')}`;
  }
  directives.push("frame-ancestors 'none'");
  return directives.join('; ');
}

// What the page asks for as it is read (its style sheets, scripts and
// preloads, in its order), as one Link header of preloads: the browser
// asks for them as soon as the page's answer comes, before it reads the
// page. The policy in the page holds the browser's look-ahead for such
// requests back until the page has been read that far (about 4 ms on a
// first visit); where the server sends this header, that costs nothing.
export function pagePreloads(html) {
  const links = new Map();
  const page = html.replace(/<!--[\s\S]*?-->/g, '');
  for (const tag of page.matchAll(/<(link|script)\s([^>]*)>/gi)) {
    const attributes = new Map([...tag[2].matchAll(/([a-z-]+)(?:="([^"]*)")?/gi)]
      .map((a) => [a[1].toLowerCase(), a[2] ?? '']));
    const rel = attributes.get('rel');
    const href = tag[1].toLowerCase() === 'script' ? attributes.get('src') : attributes.get('href');
    if (!href || links.has(href)) continue;
    if (tag[1].toLowerCase() === 'script') links.set(href, 'as=script');
    else if (rel === 'stylesheet') links.set(href, 'as=style');
    else if (rel === 'preload') {
      const type = attributes.has('type') ? `; type="${attributes.get('type')}"` : '';
      links.set(href, `as=${attributes.get('as')}${type}${attributes.has('crossorigin') ? '; crossorigin' : ''}`);
    }
  }
  return [...links].map(([href, how]) => `<${href}>; rel=preload; ${how}`).join(', ');
}

// [[path pattern, [[name, value], ...]], ...]
export function siteHeaders(site) {
  const preloads = pagePreloads(fs.readFileSync(path.join(site, 'index.html'), 'utf8'));
  return [
    ['/*', [
      ['Content-Security-Policy', sitePolicy(site)],
      ['X-Content-Type-Options', 'nosniff'],
      ['Referrer-Policy', 'no-referrer'],
    ]],
    ['/', [['Link', preloads]]],
    ['/index.html', [['Link', preloads]]],
    ['/service-worker.js', [['Cache-Control', 'no-cache']]],
  ];
}

export function writeHeaders(site) {
  const lines = [
    '# The response headers for this site, in the form Netlify and Cloudflare',
    "# Pages read; any other server should send the same (README.md, \"Serving it\").",
  ];
  for (const [pattern, headers] of siteHeaders(site)) {
    lines.push(pattern, ...headers.map(([name, value]) => `  ${name}: ${value}`));
  }
  const text = `${lines.join('\n')}\n`;
  const file = path.join(site, HEADERS_FILE);
  if (!fs.existsSync(file) || fs.readFileSync(file, 'utf8') !== text) fs.writeFileSync(file, text);
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  if (process.argv.length !== 3) {
    process.stderr.write('usage: site-headers.mjs SITE\n');
    process.exit(2);
  }
  try {
    writeHeaders(process.argv[2]);
  } catch (error) {
    process.stderr.write(`site-headers: ${error.message}\n`);
    process.exit(1);
  }
}
