// The page against the headless backend, step by step: seeded random key
// scripts, from the generators of tests/ui/compare_calc.py (which brings
// arithmetic errors) and tests/ui/calc_snapshot.py (which brings the
// editing and dialog keys), played as real key events and clicks in the
// page and through zeitel-calc.js --trace; after every step every control
// of the page is compared with the trace, and the boxes the trace showed
// are read and answered with their buttons as the trace answered them.
//
//   ZEITEL_E2E_SEED=7 ZEITEL_E2E_SCRIPTS=4 node --test tests/web/e2e/differential.test.mjs
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import path from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { useBrowser } from '../web-test.mjs';
import {
  CLICKED, SITE, assertAccessibleAsShown, calcTrace, controlsOf, openZeitel, playKey, readControls, scriptKeys,
  untilIdle,
} from './zeitel-page.mjs';

const SOURCE = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..', '..');
const PYTHON = process.env.ZEITEL_PYTHON || 'python3';
const SEED = Number(process.env.ZEITEL_E2E_SEED || 1901);
// Scripts from each generator.
const SCRIPTS = Number(process.env.ZEITEL_E2E_SCRIPTS || 16);

// compare_calc's COUNT scripts of SEED, and calc_snapshot's 40-key
// scripts of the seeds SEED to SEED+COUNT-1: [{ name, script }].
function randomScripts(seed, count) {
  const program = [
    'import json, sys',
    'import calc_snapshot, compare_calc',
    'seed, count = map(int, sys.argv[1:])',
    'for n, script in enumerate(compare_calc.random_scripts(count, seed)):',
    '    print(json.dumps({"name": "compare_calc seed %d #%d" % (seed, n), "script": script}))',
    'for s in range(seed, seed + count):',
    '    print(json.dumps({"name": "calc_snapshot seed %d" % s, "script": calc_snapshot.random_script(s, 40)}))',
  ].join('\n');
  const out = execFileSync(PYTHON, ['-c', program, String(seed), String(count)],
    { cwd: path.join(SOURCE, 'tests', 'ui'), encoding: 'utf8' });
  return out.trim().split('\n').map((line) => JSON.parse(line));
}

// What this test does not play: F1 opens the help in a tab of its own
// (dialogs.test.mjs follows it there), and {select:S,E} is a mouse
// selection at character positions, which no real pointer can hit exactly.
const NOT_PLAYED = /^\{(F1|select:.*)\}$/;

function playable(script) {
  return scriptKeys(script).filter((key) => !NOT_PLAYED.test(key)).join('');
}

// One key of a script as a person gives it to the page, and then the
// program idle again.
async function play(page, key) {
  await playKey(page, key);
  await untilIdle(page);
}

const ICONS = { 0x10: 'stop', 0x20: 'question', 0x30: 'exclamation', 0x40: 'information' };

// The box the trace says this step showed, as readControls reads a box.
function expectedBox(message, language) {
  const buttons = [['1', 'OK']];
  if ((message.type & 0x0F) === 1) buttons.push(['2', language === 'ja' ? 'キャンセル' : 'Cancel']);
  return { caption: message.caption, text: message.text, icon: ICONS[message.type & 0xF0] ?? '', buttons };
}

// Compares one step, answering its boxes on the way; false once the
// window has closed.
async function step(page, line, language, where) {
  for (const [n, message] of line.messages.entries()) {
    const shown = await readControls(page);
    assert.deepEqual(shown.box, expectedBox(message, language), `${where}: box ${n + 1} of the step`);
    await page.click(`#zeitel-message-box button[data-answer="${message.answer === 'Cancel' ? 2 : 1}"]`);
    await untilIdle(page);
  }
  const shown = await readControls(page);
  assert.equal(shown.box, null, `${where}: a box the trace does not show`);
  if (line.closed !== null) {
    assert.equal(shown.state, 'ended', `${where}: the window closed (${line.closed}) but the page shows it`);
    return false;
  }
  assert.equal(shown.state, 'ready', where);
  assert.deepEqual(controlsOf(shown), controlsOf(line), `${where}: the page's controls differ from the trace`);
  return true;
}

const web = useBrowser({ root: SITE });
const cases = await Promise.all(randomScripts(SEED, SCRIPTS).map(async ({ name, script }, n) => {
  const language = n % 2 ? 'en' : 'ja';
  const played = playable(script);
  return { name, language, played, lines: await calcTrace(played, language) };
}));

for (const { name, language, played, lines } of cases) {
  const context = { permissions: ['clipboard-read', 'clipboard-write'] };
  web.test(`${name} (${language}) key by key as zeitel-calc --trace`, { context }, async ({ page, url }) => {
    const tabs = [];
    page.context().on('page', (tab) => tabs.push(tab.url()));
    await openZeitel(page, url, `?lang=${language}`);
    await page.evaluate(() => navigator.clipboard.writeText('')); // as zeitel-calc's starts
    const keys = [];
    let open = true;
    for (const [i, line] of lines.entries()) {
      if (line.key !== null) {
        keys.push(line.key);
        await play(page, line.key);
      }
      const where = `${name}, step ${i} ${JSON.stringify(line.key)} after ${JSON.stringify(keys.join(''))}` +
        ` (zeitel-calc --lang ${language} --trace ${JSON.stringify(played)})`;
      open = await step(page, line, language, where);
      if (!open) break;
    }
    assert.deepEqual(tabs, [], 'no key of these opens a tab');
    if (open) await assertAccessibleAsShown(page);
  });
}

// The scripts of the default seed give the page every kind of step at
// least once; another seed may not, and this says what it missed.
test('the scripts play every key, click and box that the page must match', () => {
  const steps = cases.flatMap((c) => c.lines);
  const keys = new Set(steps.map((line) => line.key));
  const wanted = [...'0123456789.:+-*/ smrcaSM', '{Enter}', '{Space}', '{BS}', '{Del}', '{Left}', '{Right}',
    '{Home}', '{End}', '{Shift+Left}', '{Shift+Right}', '{Shift+Home}', '{Shift+End}', '{Ctrl+Z}', '{Tab}',
    '{Ctrl+C}', '{Ctrl+X}', '{Ctrl+V}', '{Esc}', ...Object.keys(CLICKED).map((c) => `{click:${c}}`)];
  assert.deepEqual(wanted.filter((key) => !keys.has(key)), [], 'keys no script plays');
  const answered = new Set(steps.flatMap((line) => line.messages.map((m) => `${m.type} ${m.answer}`)));
  const boxes = ['48 OK', '33 OK', '33 Cancel']; // the arithmetic error, the exit question either way
  assert.deepEqual(boxes.filter((box) => !answered.has(box)), [], 'boxes no script answers so');
});
