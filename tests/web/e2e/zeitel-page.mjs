// What the end-to-end tests know about Zeitel's page (framework/web/README.md,
// "The page as tests see it"): where the site is, when the program is ready
// and idle, the keys a person presses on a US keyboard, and every control
// read back from the page and from the accessibility tree.
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import path from 'node:path';
import { promisify } from 'node:util';
import { hasJapanese, missingCharacters } from '../faces.mjs';

// The site the web build assembles (ZEITEL_SITE for another one).
export const SITE = process.env.ZEITEL_SITE
  || path.join(process.env.ZEITEL_WEB_BUILD || path.join('build', 'wasm'), 'web');

// The build's version (CMakeLists.txt), as the About box gives it.
export const VERSION = process.env.ZEITEL_VERSION;

// The program has finished with everything that reached it: a box waiting
// for its answer counts as idle.
export async function untilIdle(page) {
  await page.waitForSelector('html[data-zeitel-idle]', { state: 'attached' });
}

// Opens the page (query: '?lang=en', say) and waits for the window.
export async function openZeitel(page, url, query = '') {
  await page.goto(url(`index.html${query}`));
  await page.waitForSelector('html[data-zeitel="ready"][data-zeitel-idle]', { state: 'attached' });
}

// The key a character is typed with on a US keyboard, Shift held where
// the keyboard needs it (Playwright names keys by their code).
const SHIFTED = { ':': 'Semicolon', '+': 'Equal', '*': 'Digit8' };
const PLAIN = { '.': 'Period', '-': 'Minus', '/': 'Slash', ' ': 'Space' };

export function keyOfCharacter(ch) {
  if (/^[0-9]$/.test(ch)) return `Digit${ch}`;
  if (/^[a-z]$/.test(ch)) return `Key${ch.toUpperCase()}`;
  if (/^[A-Z]$/.test(ch)) return `Shift+Key${ch}`;
  if (SHIFTED[ch]) return `Shift+${SHIFTED[ch]}`;
  if (PLAIN[ch]) return PLAIN[ch];
  return null; // not on the keyboard: an input method's
}

// Presses one key (Playwright's name) and waits until the program is idle.
export async function press(page, key) {
  await page.keyboard.press(key);
  await untilIdle(page);
}

// Types text key by key, each character with its own key.
export async function typeKeys(page, text) {
  for (const ch of text) {
    const key = keyOfCharacter(ch);
    if (!key) throw new Error(`no key types ${JSON.stringify(ch)}`);
    await press(page, key);
  }
}

// zeitel-calc.js (this build's zeitel-calc, ZEITEL_CALC_JS) and its trace
// of a script: one object a step, the first before any key.
const CALC = process.env.ZEITEL_CALC_JS
  || path.join(process.env.ZEITEL_WEB_BUILD || path.join('build', 'wasm'), 'app', 'zeitel-calc', 'zeitel-calc.js');

export async function calcTrace(script, language) {
  const { stdout } = await promisify(execFile)(process.execPath, [CALC, '--lang', language, '--trace', script],
    { encoding: 'utf8' });
  return stdout.trim().split('\n').map((line) => JSON.parse(line));
}

// The script notation's keys: a character, '{{', or a name in braces.
export function scriptKeys(script) {
  const keys = [];
  for (let i = 0; i < script.length;) {
    if (script.startsWith('{{', i)) {
      keys.push('{{');
      i += 2;
    } else if (script[i] === '{') {
      const end = script.indexOf('}', i);
      keys.push(script.slice(i, end + 1));
      i = end + 1;
    } else {
      const ch = String.fromCodePoint(script.codePointAt(i));
      keys.push(ch);
      i += ch.length;
    }
  }
  return keys;
}

// The notation's key names as Playwright names the keys.
const NAMED = {
  Enter: 'Enter', Esc: 'Escape', Tab: 'Tab', BS: 'Backspace', Del: 'Delete', Ins: 'Insert',
  Left: 'ArrowLeft', Right: 'ArrowRight', Up: 'ArrowUp', Down: 'ArrowDown', Home: 'Home', End: 'End',
  Space: 'Space', Shift: 'Shift', Ctrl: 'Control', F1: 'F1',
};
export const CLICKED = {
  Abs: '#IDC_ABS', Day: '#IDC_DAY', Hour: '#IDC_HOUR', Min: '#IDC_MIN', Sec: '#IDC_SEC', Sign: '#IDC_SIGN_BUTTON',
};

function playwrightKey(name) {
  const parts = name.split('+');
  const last = parts.pop();
  const key = NAMED[last] ?? (/^[A-Z]$/.test(last) ? `Key${last}` : null);
  if (!key || parts.some((m) => m !== 'Shift' && m !== 'Ctrl')) throw new Error(`no key for {${name}}`);
  return [...parts.map((m) => (m === 'Ctrl' ? 'Control' : m)), key].join('+');
}

// One key of a script (the notation's: a character, a {name}, {click:...},
// {clip:...}) as a person gives it to the page; {answer:...} is no key.
export async function playKey(page, key) {
  const braced = /^\{(\w+):(.*)\}$/.exec(key) ?? /^\{([\w+]+)\}$/.exec(key);
  if (!braced) {
    // One key that gives the character, and nothing else: a Shift held
    // for it would be a key of its own ({Shift}), which the window hears
    // (Caps Lock gives a capital, the keypad '*' and '+', a Japanese
    // keyboard ':', all without Shift). A character no key types comes as
    // an input method's text.
    const ch = key === '{{' ? '{' : key;
    if (!keyOfCharacter(ch)) await page.keyboard.insertText(ch);
    else await page.keyboard.press(ch === ' ' ? 'Space' : ch);
  } else if (braced[1] === 'click') {
    await page.click(CLICKED[braced[2]]);
  } else if (braced[1] === 'clip') {
    await page.evaluate((text) => navigator.clipboard.writeText(text), braced[2]);
  } else if (braced[1] !== 'answer') {
    // {answer:...} is no key: the caller answers the box it is for.
    await page.keyboard.press(playwrightKey(braced[1]));
  }
}

// The main window's controls as readControls and zeitel-calc's trace name
// them, and how they stand when the window starts.
export const CONTROLS = ['input', 'selection', 'result', 'sign', 'signButton', 'operator', 'memory',
  'abs', 'day', 'hour', 'min', 'sec'];
export const AT_START = {
  input: '', selection: [0, 0], result: '0d  0h  0m  0s', sign: '', signButton: '', operator: '', memory: '',
  abs: 0, day: 0, hour: 0, min: 1, sec: 1,
};

export function controlsOf(state) {
  return Object.fromEntries(CONTROLS.map((name) => [name, state[name]]));
}

// Chromium drew the Japanese characters of the elements in the Japanese
// face the page names (Noto Sans CJK JP of fonts-noto-cjk, or its mono
// twin), no face of the system's but that one drew any kana or kanji, and
// none of the elements' characters is missing, whichever other faces the
// machine has.
export async function assertJapaneseFaces(session, page, selector) {
  const text = await page.$$eval(selector, (elements) => elements.map((e) => e.textContent).join(''));
  const japanese = [...text].filter((ch) => ch.codePointAt(0) > 0x2000).length;
  assert.ok(japanese > 0, `no Japanese text in ${selector}`);
  const fonts = await session.platformFonts(page, selector);
  const shown = `${selector}: ${japanese} Japanese characters, drawn with ${JSON.stringify(fonts)}`;
  const named = (f) => /^Noto Sans (Mono )?CJK JP$/.test(f.familyName);
  const drawn = fonts.filter(named).reduce((sum, f) => sum + f.glyphCount, 0);
  assert.ok(drawn >= japanese, shown);
  assert.deepEqual(fonts.filter((f) => !named(f) && !f.isCustomFont && hasJapanese(f)), [], shown);
  assert.deepEqual(missingCharacters(text, fonts), [], shown);
}

// Every control of the main window as the page shows it, the selection of
// the input line in code points (start, end) as the program counts; the
// state of the page, the element with the focus, the box that is up.
export async function readControls(page) {
  return page.evaluate(() => {
    const byId = (id) => document.getElementById(id);
    const codePoints = (text, units) => [...text.slice(0, units)].length;
    const box = document.querySelector('dialog#zeitel-message-box');
    const focused = document.activeElement;
    const found = {
      state: document.documentElement.dataset.zeitel,
      focus: focused?.id || (focused?.dataset?.answer ? `answer ${focused.dataset.answer}` : focused?.tagName ?? null),
      box: box && box.open ? {
        caption: box.querySelector('.zeitel-caption-text').textContent,
        text: byId('zeitel-message-box-text').textContent,
        icon: box.querySelector('.zeitel-box-icon')?.dataset.icon ?? '',
        buttons: [...box.querySelectorAll('button[data-answer]')].map((b) => [b.dataset.answer, b.textContent]),
      } : null,
    };
    const input = byId('IDC_INPUT');
    if (!input) return found;
    return {
      ...found,
      input: input.value,
      selection: [codePoints(input.value, input.selectionStart), codePoints(input.value, input.selectionEnd)],
      result: byId('IDC_RESULT').value,
      sign: byId('IDC_SIGN').value,
      signButton: byId('IDC_SIGN_BUTTON').textContent,
      operator: byId('IDC_OPERATOR').value,
      memory: byId('IDC_MEMORY').value,
      abs: byId('IDC_ABS').checked ? 1 : 0,
      day: byId('IDC_DAY').checked ? 1 : 0,
      hour: byId('IDC_HOUR').checked ? 1 : 0,
      min: byId('IDC_MIN').checked ? 1 : 0,
      sec: byId('IDC_SEC').checked ? 1 : 0,
      live: byId('zeitel-live')?.textContent ?? null,
    };
  });
}

// The accessibility tree as Chromium gives it to assistive technology
// (DevTools' Accessibility.getFullAXTree), the nodes that are not ignored:
// [{ id, role, name, value, properties: { name: value }, children }].
export async function accessibilityTree(page) {
  const cdp = await page.context().newCDPSession(page);
  try {
    const { nodes } = await cdp.send('Accessibility.getFullAXTree');
    return nodes.filter((n) => !n.ignored).map((n) => ({
      id: n.nodeId,
      role: n.role?.value ?? '',
      name: n.name?.value ?? '',
      value: n.value?.value ?? '',
      properties: Object.fromEntries((n.properties ?? []).map((p) => [p.name, p.value?.value])),
      children: n.childIds ?? [],
    }));
  } finally {
    await cdp.detach().catch(() => {});
  }
}

// The one node of that role and name (fails on none or several).
export function accessibleNode(tree, role, name) {
  const found = tree.filter((n) => n.role === role && n.name === name);
  if (found.length !== 1) {
    const seen = tree.filter((n) => n.role === role).map((n) => JSON.stringify(n.name));
    throw new Error(`${found.length} ${role} nodes named ${JSON.stringify(name)} (${role} nodes: ${seen.join(', ')})`);
  }
  return found[0];
}

// The text a node reads out: its static texts, in order.
export function accessibleText(tree, node) {
  const byId = new Map(tree.map((n) => [n.id, n]));
  const texts = [];
  const walk = (n) => {
    if (n.role === 'StaticText') texts.push(n.name);
    else n.children.map((id) => byId.get(id)).filter(Boolean).forEach(walk);
  };
  walk(node);
  return texts.join('');
}

// The main window's controls as the accessibility tree reads them, in the
// shape of readControls: the values of the text boxes, the check boxes'
// checks, and the text of the live region.
export async function readAccessibleControls(page) {
  const tree = await accessibilityTree(page);
  const text = (name) => accessibleNode(tree, 'textbox', name).value;
  const check = (name) => (accessibleNode(tree, 'checkbox', name).properties.checked === 'true' ? 1 : 0);
  const [live] = tree.filter((n) => n.role === 'status');
  return {
    input: text('Input'),
    result: text('Result'),
    sign: text('Sign'),
    operator: text('Operator'),
    memory: text('Memory'),
    abs: check('Abs.'),
    day: check('Day'),
    hour: check('Hour'),
    min: check('Min.'),
    sec: check('Sec.'),
    live: live ? accessibleText(tree, live) : null,
  };
}

// What assistive technology reads is what the page shows: the text boxes'
// values, the ticks, and the live region saying the result line.
export async function assertAccessibleAsShown(page) {
  const shown = await readControls(page);
  const read = await readAccessibleControls(page);
  const expected = Object.fromEntries(Object.keys(read).map((key) => [key, shown[key]]));
  assert.deepEqual(read, { ...expected, live: shown.result }, 'the accessibility tree');
  assert.equal(shown.live, shown.result, 'the live region holds the result line');
}
