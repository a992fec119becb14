// What the system's fontconfig says of the faces Chromium drew with
// (session.platformFonts), so that a test can ask what matters on any
// machine, whichever Latin or Japanese faces it has: that no character is
// missing, and which faces have Japanese at all.
import { execFileSync } from 'node:child_process';

// あ, 一 and ：, which every face with kana or kanji has.
export const JAPANESE_PROBES = [0x3042, 0x4e00, 0xff1a];

const known = new Map();

// Whether the system's face of that PostScript name has a code point, as
// fontconfig lists its characters (hexadecimal ranges, "20-7e a0 ..."); a
// face fontconfig does not know has none.
export function faceHas(postScriptName) {
  if (!known.has(postScriptName)) {
    const listed = execFileSync('fc-list', ['--format', '%{charset}\n', `:postscriptname=${postScriptName}`],
      { encoding: 'utf8' });
    known.set(postScriptName, listed.split(/\s+/).filter(Boolean).map((range) => {
      const [first, last = first] = range.split('-').map((n) => parseInt(n, 16));
      return [first, last];
    }));
  }
  const ranges = known.get(postScriptName);
  return (codePoint) => ranges.some(([first, last]) => first <= codePoint && codePoint <= last);
}

export function hasJapanese(font) {
  const has = faceHas(font.postScriptName);
  return JAPANESE_PROBES.some((probe) => has(probe));
}

// The characters of text (but white space) that none of the system's faces
// in fonts has: Chromium drew them as a face's missing-glyph box. Only the
// characters for which `wanted` holds are looked at.
export function missingCharacters(text, fonts, wanted = () => true) {
  const has = fonts.filter((f) => !f.isCustomFont).map((f) => faceHas(f.postScriptName));
  return [...new Set(text)].filter((c) => c.trim() !== '' && wanted(c))
    .filter((c) => !has.some((faceHasIt) => faceHasIt(c.codePointAt(0))));
}
