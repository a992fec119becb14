// The site as an app to install: Chromium finds nothing missing in its
// manifests (one a language, linked by the language the program chose),
// the icons are what the manifest says (the maskable one filled to the
// edge, its picture inside the safe circle), and the service worker keeps
// every file of the site folder, each as the build made it.
import assert from 'node:assert/strict';
import { siteDigest } from '../../../app/zeitel-web/pwa/offline-site.mjs';
import { useBrowser } from '../web-test.mjs';
import { SITE, cachedFiles, expectedCache, installReport, openZeitel, untilKept } from './app-page.mjs';

const web = useBrowser({ root: SITE });
const FACES = ['fonts/NotoSansCJKjp-Zeitel.woff2', 'fonts/NotoSansCJKjp-Zeitel-help.woff2'];

for (const [query, lang, description] of [
  ['?lang=ja', 'ja', 'キーボードだけで時間の量を計算する電卓'],
  ['?lang=en', 'en', 'A keyboard-driven calculator for time quantities'],
]) {
  web.test(`Chromium would install the ${lang} page, from the manifest in its language`, async ({ session, url }) => {
    const { installabilityErrors, manifest } = await installReport(session, url(`index.html${query}`));
    assert.deepEqual(installabilityErrors, []);
    assert.equal(manifest.url, url(`zeitel.${lang}.webmanifest`));
    assert.deepEqual(manifest.errors, []);
    const data = JSON.parse(manifest.data);
    assert.equal(data.lang, lang);
    assert.equal(data.name, 'Zeitel');
    assert.equal(data.description, description);
    assert.equal(data.display, 'standalone');
    assert.equal(new URL(data.start_url, manifest.url).href, url(''));
    assert.equal(new URL(data.scope, manifest.url).href, url(''));
    assert.match(data.theme_color, /^#[0-9a-f]{6}$/);
  });
}

web.test('the icons are the sizes the manifest gives, the maskable one filled to its edge', async ({ page, url }) => {
  await page.goto(url('zeitel.en.webmanifest'));
  const { icons } = JSON.parse(await page.textContent('body'));
  assert.ok(icons.some((i) => i.sizes === '192x192') && icons.some((i) => i.sizes === '512x512'));
  assert.ok(icons.some((i) => i.purpose === 'maskable' && i.sizes === '512x512'));
  for (const icon of icons.filter((i) => i.type === 'image/png')) {
    // Width, height, the alpha of a corner, and of the ring between the
    // safe circle (40% of the width about the middle) and the edge.
    const drawn = await page.evaluate(async (src) => {
      const bitmap = await createImageBitmap(await (await fetch(src)).blob());
      const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
      const context = canvas.getContext('2d');
      context.drawImage(bitmap, 0, 0);
      const { data } = context.getImageData(0, 0, bitmap.width, bitmap.height);
      const alpha = (x, y) => data[(y * bitmap.width + x) * 4 + 3];
      const rgb = (x, y) => [0, 1, 2].map((c) => data[(y * bitmap.width + x) * 4 + c]);
      const middle = bitmap.width / 2;
      let outsideDiffers = false;
      for (let y = 0; y < bitmap.height; y += 2) {
        for (let x = 0; x < bitmap.width; x += 2) {
          const r = Math.hypot(x - middle, y - middle);
          if (r > 0.4 * bitmap.width + 2 && rgb(x, y).join() !== rgb(0, 0).join()) outsideDiffers = true;
        }
      }
      return { width: bitmap.width, height: bitmap.height, corner: alpha(0, 0), outsideDiffers };
    }, icon.src);
    const [width, height] = icon.sizes.split('x').map(Number);
    assert.deepEqual([drawn.width, drawn.height], [width, height], icon.src);
    if (icon.purpose === 'maskable') {
      assert.equal(drawn.corner, 255, `${icon.src} is not filled to its corners`);
      assert.equal(drawn.outsideDiffers, false, `${icon.src} draws outside the safe circle`);
    } else {
      assert.equal(drawn.corner, 0, `${icon.src}: the picture stands on a clear ground`);
    }
  }
});

web.test('the worker keeps every file of the site as the build made it', async ({ page, url }) => {
  await openZeitel(page, url('index.html'));
  await untilKept(page);
  const { version, files } = siteDigest(SITE);
  // This machine has a Japanese face: the site's own are never loaded, so
  // not kept either.
  const kept = { ...files };
  for (const face of FACES) {
    assert.ok(face in kept, `${face} is not in the site`);
    delete kept[face];
  }
  assert.ok(['index.html', 'zeitel.js', 'zeitel.wasm', 'zeitel.html', 'fonts/OFL.txt', 'zeitel.ja.webmanifest']
    .every((file) => file in kept), JSON.stringify(Object.keys(kept)));
  const cached = await cachedFiles(page);
  assert.deepEqual(Object.keys(cached), [`zeitel ${url('')} ${version}`]);
  assert.deepEqual(cached[`zeitel ${url('')} ${version}`], expectedCache(url(''), kept));
});
