// The soak's events: a seeded stream of what a person does to the page
// (keys, clicks, pastes, text without a key, mouse selections), each aimed
// at what the page shows when its turn comes, and the part of it that runs
// inside the page.
//
// An event is { via, kind, r: [numbers in 0..1), text? }: `via` says
// whether it goes through the DevTools protocol as real input ('cdp') or
// as DOM events dispatched in the page ('page'), which the page's
// listeners handle as they handle real ones (they never look at
// isTrusted). The page decides from `r` what the event is, from what is up
// then: so a message box that comes up is answered by the next event (a
// click on one of its buttons or its close box, Enter or Esc), a system
// menu is chosen from or closed, the exit view's button starts the
// calculator again.

// A small seeded generator (mulberry32): the same seed, the same stream.
export function seededRandom(seed) {
  let a = seed >>> 0;
  return () => {
    a = (a + 0x6D2B79F5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

// What pastes and inserted text carry: mostly what the input line takes,
// some of what it refuses (letters, Japanese, an emoji, a line break).
const TEXT_PARTS = ['0', '1', '2', '3', '4', '5', '6', '7', '8', '9', ':', ':', '.', '+', '-', '*', '/',
  ' ', 'm', 'r', 'c', 'x', '時', '分', '⌚', '\n', '１', '：'];

function randomText(random, length) {
  let text = '';
  while (text.length < length) text += TEXT_PARTS[Math.floor(random() * TEXT_PARTS.length)];
  return text;
}

// `count` events from `seed`; `realShare` of them as real input.
export function soakEvents(seed, count, realShare) {
  const random = seededRandom(seed);
  const events = [];
  for (let i = 0; i < count; ++i) {
    const via = random() < realShare ? 'cdp' : 'page';
    const pick = random();
    const kind = pick < 0.72 ? 'key' : pick < 0.86 ? 'click' : pick < 0.93 ? 'paste' : pick < 0.97 ? 'text' : 'select';
    const event = { via, kind, r: [random(), random(), random(), random()] };
    if (kind === 'paste') {
      // Now and then a long one; the longest are another test's.
      event.text = randomText(random, random() < 0.05 ? 200 + Math.floor(random() * 1800) : 1 + Math.floor(random() * 24));
    } else if (kind === 'text') {
      // Typed character by character, as an input method's commit is.
      event.text = randomText(random, 1 + Math.floor(random() * 8));
    }
    events.push(event);
  }
  return events;
}

// Installed in the page (page.evaluate): window.zeitelSoak.load(events),
// then run(from) plays them from index `from` as DOM events and returns
// when all are played ({ done }) or at the first real one, with what to do
// ({ at, real: { key | point | paste | text } }), which the caller gives
// through the protocol before it calls run again with at + 1. Each event
// waits until the program is idle again; one that never gets there in
// `patience` ms fails the soak with what it was.
export function installSoakRunner(patience) {
  const html = document.documentElement;
  const stats = { events: 0, real: 0, keys: 0, clicks: 0, pastes: 0, texts: 0, selects: 0,
    question: 0, exclamation: 0, about: 0, menus: 0, restarts: 0, answers: 0 };

  // [key, code, shift, location]: the US layout's keys the window knows and
  // many it ignores. Keys the browser keeps (F5, F11, F12, Ctrl+R, Meta)
  // go only as DOM events, which the browser does not act on; F1 (help in
  // a new tab) is left out.
  const KEYS = [];
  for (let d = 0; d <= 9; ++d) KEYS.push([String(d), `Digit${d}`, false, 0], [String(d), `Numpad${d}`, false, 3]);
  KEYS.push([':', 'Semicolon', true, 0], [':', 'Semicolon', true, 0], ['.', 'Period', false, 0],
    ['+', 'Equal', true, 0], ['-', 'Minus', false, 0], ['*', 'Digit8', true, 0], ['/', 'Slash', false, 0],
    ['+', 'NumpadAdd', false, 3], ['-', 'NumpadSubtract', false, 3], ['*', 'NumpadMultiply', false, 3],
    ['/', 'NumpadDivide', false, 3], ['.', 'NumpadDecimal', false, 3], ['Enter', 'NumpadEnter', false, 3],
    [' ', 'Space', false, 0], ['Enter', 'Enter', false, 0], ['Enter', 'Enter', false, 0],
    ['Escape', 'Escape', false, 0], ['Backspace', 'Backspace', false, 0], ['Backspace', 'Backspace', false, 0],
    ['Delete', 'Delete', false, 0], ['Tab', 'Tab', false, 0], ['ArrowLeft', 'ArrowLeft', false, 0],
    ['ArrowRight', 'ArrowRight', false, 0], ['ArrowUp', 'ArrowUp', false, 0], ['ArrowDown', 'ArrowDown', false, 0],
    ['Home', 'Home', false, 0], ['End', 'End', false, 0], ['Insert', 'Insert', false, 0],
    ['F10', 'F10', false, 0], ['ContextMenu', 'ContextMenu', false, 0], ['F2', 'F2', false, 0],
    ['F5', 'F5', false, 0], ['F11', 'F11', false, 0], ['F12', 'F12', false, 0]);
  for (const letter of 'abcdefghijklmnopqrstuvwxyzmmrrcc') KEYS.push([letter, `Key${letter.toUpperCase()}`, false, 0]);
  const BROWSER_KEYS = new Set(['F5', 'F11', 'F12']);

  const pickOf = (list, r) => list[Math.min(list.length - 1, Math.floor(r * list.length))];
  const byId = (id) => document.getElementById(id);

  function state() {
    if (byId('zeitel-message-box')) return 'box';
    if (byId('zeitel-system-menu')) return 'menu';
    if (html.dataset.zeitel === 'ended') return 'ended';
    const about = byId('IDD_100');
    if (about && about.open) return 'about';
    return 'main';
  }

  // A key from r: [key, code, shift, ctrl, alt, meta, location].
  function keyOf(r, real) {
    let [key, code, shift, location] = pickOf(KEYS, r[1]);
    let ctrl = false;
    let alt = false;
    let meta = false;
    const m = r[2];
    if (m < 0.08) {
      ctrl = true;
      if (key.length !== 1 || !/[a-z]/.test(key)) [key, code] = pickOf([['z', 'KeyZ'], ['a', 'KeyA'],
        ['c', 'KeyC'], ['x', 'KeyX'], ['v', 'KeyV'], ['Insert', 'Insert'], ['r', 'KeyR']], r[3]);
    } else if (m < 0.13) {
      alt = true;
      if (r[3] < 0.3) [key, code] = [' ', 'Space'];
      else if (r[3] < 0.9) [key, code] = pickOf([['a', 'KeyA'], ['d', 'KeyD'], ['h', 'KeyH'], ['m', 'KeyM'],
        ['s', 'KeyS'], ['u', 'KeyU']], (r[3] - 0.3) / 0.6);
    } else if (m < 0.24) {
      shift = true;
      if (/^[a-z]$/.test(key)) key = key.toUpperCase();
    } else if (m < 0.25) {
      meta = true;
    }
    if (real && (meta || BROWSER_KEYS.has(key) || (ctrl && (key === 'r' || key === 'R')))) {
      // Real keys the browser keeps would reload or leave the page.
      meta = false;
      if (BROWSER_KEYS.has(key)) [key, code] = ['F2', 'F2'];
      if (ctrl && key === 'r') ctrl = false;
    }
    return { key, code, shift, ctrl, alt, meta, location };
  }

  // What a click hits: an element a person could click now.
  function clickTarget(r) {
    const now = state();
    let list;
    if (now === 'box') {
      const box = byId('zeitel-message-box');
      const buttons = [...box.querySelectorAll('button[data-answer]')];
      // The exit question's OK ends the calculator: less often than Cancel.
      list = buttons.length > 1 && r < 0.8 ? [buttons[1], box.querySelector('.zeitel-caption-close')] : [...buttons];
      r = (r * 10) % 1;
    } else if (now === 'menu') {
      list = [...byId('zeitel-system-menu').querySelectorAll('[role="menuitem"]'), byId('IDC_RESULT')];
    } else if (now === 'ended') {
      list = [byId('zeitel-restart')];
    } else if (now === 'about') {
      list = [byId('IDOK'), byId('IDD_100').querySelector('.zeitel-caption-close'), byId('IDOK')];
    } else {
      list = ['IDC_ABS', 'IDC_DAY', 'IDC_HOUR', 'IDC_MIN', 'IDC_SEC', 'IDC_SIGN_BUTTON', 'IDC_SIGN_BUTTON']
        .map(byId);
      list.push(...[...document.querySelectorAll('#IDD_102 label')], byId('IDC_INPUT'), byId('IDC_RESULT'));
      if (r > 0.97) list = [document.querySelector('#IDD_102 .zeitel-caption-close'),
        document.querySelector('#IDD_102 .zeitel-caption-menu')];
      r = (r * 7) % 1;
    }
    return pickOf(list, r);
  }

  // A message box that is up is answered by whatever comes next.
  function answerKind(r) {
    return r < 0.6 ? 'click' : 'key';
  }

  function answerKey(r) {
    const box = byId('zeitel-message-box');
    const question = box.querySelectorAll('button[data-answer]').length > 1;
    // Enter on the exit question's OK ends the calculator.
    if (question && r < 0.8) return { key: 'Escape', code: 'Escape' };
    return { key: 'Enter', code: 'Enter' };
  }

  function focused() {
    const active = document.activeElement;
    return active && active !== document.documentElement ? active : document.body;
  }

  function dispatchKey(k, clip) {
    const target = focused();
    const init = { key: k.key, code: k.code, location: k.location || 0, shiftKey: !!k.shift,
      ctrlKey: !!k.ctrl, altKey: !!k.alt, metaKey: !!k.meta, bubbles: true, cancelable: true, composed: true };
    const passed = target.dispatchEvent(new KeyboardEvent('keydown', init));
    // What the browser goes on to do with the clipboard's keys.
    const lower = k.key.toLowerCase();
    const clipboard = k.ctrl && !k.alt ? { v: 'paste', x: 'cut', c: 'copy', insert: 'copy' }[lower]
      : k.shift && !k.ctrl && !k.alt ? { insert: 'paste', delete: 'cut' }[lower] : undefined;
    if (passed && clipboard) {
      const data = new DataTransfer();
      if (clipboard === 'paste') data.setData('text/plain', clip ?? '');
      target.dispatchEvent(new ClipboardEvent(clipboard, { clipboardData: data, bubbles: true, cancelable: true }));
    }
    target.dispatchEvent(new KeyboardEvent('keyup', init));
  }

  function dispatchClick(target) {
    const init = { bubbles: true, cancelable: true, composed: true, button: 0 };
    target.dispatchEvent(new PointerEvent('pointerdown', init));
    if (target.dispatchEvent(new MouseEvent('mousedown', init)) && target.tagName === 'INPUT') target.focus();
    target.dispatchEvent(new PointerEvent('pointerup', init));
    target.dispatchEvent(new MouseEvent('mouseup', init));
    target.click();
  }

  function dispatchSelect(r) {
    const input = byId('IDC_INPUT');
    const init = { bubbles: true, cancelable: true, composed: true, button: 0 };
    input.dispatchEvent(new PointerEvent('pointerdown', init));
    if (input.dispatchEvent(new MouseEvent('mousedown', init))) input.focus();
    const length = input.value.length;
    const [a, b] = [Math.floor(r[1] * (length + 1)), Math.floor(r[2] * (length + 1))];
    input.setSelectionRange(Math.min(a, b), Math.max(a, b), b < a ? 'backward' : 'forward');
    input.dispatchEvent(new PointerEvent('pointerup', init));
    input.dispatchEvent(new MouseEvent('mouseup', init));
  }

  function idle(what) {
    if (html.hasAttribute('data-zeitel-idle')) return Promise.resolve();
    return new Promise((resolve, reject) => {
      const timer = setTimeout(() => {
        observer.disconnect();
        reject(new Error(`the page did not come back to idle within ${patience} ms after ${what}`));
      }, patience);
      const observer = new MutationObserver(() => {
        if (!html.hasAttribute('data-zeitel-idle')) return;
        observer.disconnect();
        clearTimeout(timer);
        resolve();
      });
      observer.observe(html, { attributes: true, attributeFilter: ['data-zeitel-idle'] });
    });
  }

  function point(element) {
    const rect = element.getBoundingClientRect();
    return { x: rect.left + rect.width / 2, y: rect.top + rect.height / 2 };
  }

  // Turns one event into what it does now: a real one's protocol action,
  // or it is done here.
  function play(event) {
    const now = state();
    const real = event.via === 'cdp';
    let kind = event.kind;
    if (now === 'box') kind = answerKind(event.r[0]);
    else if (now === 'ended') kind = 'click';
    else if (now !== 'main' && kind !== 'key') kind = now === 'menu' && event.r[0] < 0.5 ? 'key' : 'click';
    if (now === 'box') stats.answers++;
    if (now === 'ended') stats.restarts++;
    stats[`${kind}s`]++;
    if (kind === 'key') {
      const key = now === 'box' ? answerKey(event.r[1]) : keyOf(event.r, real);
      if (real) return { key };
      dispatchKey(key, event.text);
    } else if (kind === 'click') {
      const target = clickTarget(event.r[1]);
      if (real) return { point: point(target) };
      dispatchClick(target);
    } else if (kind === 'paste') {
      if (real) return { paste: event.text };
      dispatchKey({ key: 'v', code: 'KeyV', ctrl: true }, event.text);
    } else if (kind === 'text') {
      if (real) return { text: event.text };
      focused().dispatchEvent(new InputEvent('beforeinput', { inputType: 'insertText', data: event.text,
        bubbles: true, cancelable: true, composed: true }));
    } else {
      if (real) return { key: { key: 'End', code: 'End', shift: true } };
      dispatchSelect(event.r);
    }
    return null;
  }

  // What came up after an event, counted once each time it comes.
  let last = 'main';
  function note() {
    const now = state();
    if (now !== last) {
      if (now === 'box') stats[byId('zeitel-message-box').querySelector('.zeitel-box-icon').dataset.icon]++;
      else if (now === 'about') stats.about++;
      else if (now === 'menu') stats.menus++;
    }
    last = now;
    const input = byId('IDC_INPUT');
    if (input && input.value.length > 32767) throw new Error(`the input line holds ${input.value.length} characters`);
  }

  let events = [];
  function load(list) {
    events = list;
  }

  async function run(from) {
    for (let i = from; i < events.length; ++i) {
      await idle(`event ${i - 1}`);
      note();
      stats.events++;
      const real = play(events[i]);
      if (real) {
        stats.real++;
        return { at: i, real };
      }
      await idle(`event ${i}: ${JSON.stringify(events[i])}`);
    }
    note();
    return { done: true };
  }

  // Back to the main window with nothing up, for a measurement: each box
  // answered (Cancel where there is one), the menu and the About box
  // closed, the calculator started again if it has ended.
  async function tidy() {
    for (let step = 0; step < 10; ++step) {
      await idle('tidying up');
      const now = state();
      if (now === 'main') return;
      if (now === 'box') {
        const box = byId('zeitel-message-box');
        dispatchClick(box.querySelector('button[data-answer="2"]') || box.querySelector('button[data-answer]'));
      } else if (now === 'menu') {
        dispatchKey({ key: 'Escape', code: 'Escape' });
      } else if (now === 'about') {
        dispatchClick(byId('IDOK'));
      } else {
        dispatchClick(byId('zeitel-restart'));
      }
    }
    throw new Error(`the page stays in ${state()}`);
  }

  window.zeitelSoak = { load, run, tidy, stats };
}
