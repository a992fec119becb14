//# allFunctionsCalledOnLoad
// (The line above, which the site keeps, asks Chromium to compile every
// function of this script as it arrives, off the page's thread: each of
// them is wanted while the page starts, or soon after.)
//
// The page's start (a deferred script that holds the page's first frame
// back, blocking="render": it runs once the page has been read, before the
// page is first drawn, and the program's own scripts after it): shows the
// window the build wrote into the page (a <template
// data-@PAGE@-window="ja|en">, the program's own language first) in the
// page's language, laid out as the program lays it
// out, with the focus where the program puts it; and keeps what a person
// does to it until the program is ready, which then gets it all, in
// order, as the same DOM events on the same controls. Meanwhile nothing
// reaches the window unchecked: the browser does with a key, a click or
// text only what the program's listeners would let it do.
//
// The program adopts the window (web-dialogs.js) and lays it out again,
// with the same measure and the same rules as below, which the browser
// tests hold to each other (tests/web/e2e/early.test.mjs).
(function () {
  'use strict';
  var html = document.documentElement;
  var templates = document.querySelectorAll('template[data-@PAGE@-window]');
  // Once the window has been drawn (a frame's callbacks run just before it
  // is painted), the page may start what would hold the frame back.
  requestAnimationFrame(function () {
    setTimeout(function () { html.setAttribute('data-@PAGE@-drawn', ''); }, 0);
  });
  if (templates.length === 0) return;

  // As the page program picks (resources/LanguageChoice): the address's
  // ?lang= where it names a language the page has, else the first of the
  // browser's languages by its primary tag, else the program's own.
  function chosen() {
    var byLanguage = {};
    templates.forEach(function (t) { byLanguage['=' + t.getAttribute('data-@PAGE@-window')] = t; });
    var asked = new URLSearchParams(location.search).get('lang') || '';
    if (byLanguage['=' + asked]) return byLanguage['=' + asked];
    var list = navigator.languages && navigator.languages.length > 0 ? navigator.languages : [navigator.language || ''];
    var primary = String(list[0]).split(/[-_]/)[0].toLowerCase();
    return byLanguage['=' + primary] || templates[0];
  }

  var template = chosen();
  var root = document.getElementById('@PAGE@') || document.body;
  root.appendChild(document.importNode(template.content, true));
  var dialog = root.lastElementChild;
  html.lang = template.getAttribute('data-@PAGE@-window');

  // a * b / c rounded half away from zero (DialogUnits::MulDiv).
  function mulDiv(a, b, c) {
    var q = (a * b) / c;
    return q < 0 ? -Math.round(-q) : Math.round(q);
  }

  // A data attribute the build wrote for this script, taken away.
  function takeData(element, name) {
    var value = element.getAttribute('data-@PAGE@-' + name);
    element.removeAttribute('data-@PAGE@-' + name);
    return value;
  }

  function numbers(element) {
    return takeData(element, 'place').split(' ').map(Number);
  }

  // The site's own face last before the generic family, as the program
  // gives the dialog font (ZeitelDialogs.withSiteFace).
  function withSiteFace(families) {
    var at = families.lastIndexOf(',');
    var generic = families.slice(at + 1).trim();
    return families.slice(0, at + 1) + ' var(--site-face, ' + generic + '), ' + generic;
  }

  // The base units as DialogUnits::FromMetrics takes them from the font:
  // the 52 Latin letters' width in one run, and a line's height.
  function baseUnits(font) {
    var context = document.createElement('canvas').getContext('2d');
    context.font = font;
    var m = context.measureText('ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz');
    var width = Math.round(m.width);
    return { x: Math.floor((Math.floor(width / 26) + 1) / 2), y: Math.round(m.fontBoundingBoxAscent + m.fontBoundingBoxDescent) };
  }

  function place(element, units) {
    var r = numbers(element);
    var x = mulDiv(r[0], units.x, 4);
    var y = mulDiv(r[1], units.y, 8);
    var w = mulDiv(r[2], units.x, 4);
    var h = mulDiv(r[3], units.y, 8);
    if (element.classList.contains('@PAGE@-frame')) {
      // The frame's top line runs through the middle of its text's line.
      y += Math.floor(units.y / 2);
      h -= Math.floor(units.y / 2);
    }
    var align = takeData(element, 'align');
    if (align) element.style.textAlign = align;
    element.style.left = x + 'px';
    element.style.top = y + 'px';
    element.style.width = w + 'px';
    element.style.height = h + 'px';
  }

  function layOut() {
    var units = baseUnits(takeData(dialog, 'font'));
    var client = dialog.querySelector('.@PAGE@-client');
    var size = numbers(dialog);
    client.style.width = mulDiv(size[0], units.x, 4) + 'px';
    client.style.height = mulDiv(size[1], units.y, 8) + 'px';
    client.style.fontFamily = withSiteFace(takeData(dialog, 'families'));
    client.style.fontSize = Number(takeData(dialog, 'size')) + 'px';
    client.querySelectorAll('[data-@PAGE@-place]').forEach(function (e) { place(e, units); });
    // Scaled down to a narrow screen, as ZeitelDialogs.fit does; where the
    // screen is wide enough by far (the window's frame and caption are a
    // few pixels wider than its client area), without laying the page out
    // before it is drawn.
    var room = innerWidth - 16;
    if (mulDiv(size[0], units.x, 4) + 64 < room) return;
    var width = dialog.offsetWidth;
    room = html.clientWidth - 16;
    if (width > room && width > 0) dialog.style.zoom = String(room / width);
  }

  function focusable(outer) {
    return outer && (outer.matches('input, button') ? outer : outer.querySelector('input, button'));
  }

  // The caption's small icon, as the program draws it.
  function drawIcon(canvas) {
    var bytes = atob(takeData(canvas, 'icon'));
    var pixels = new Uint8ClampedArray(bytes.length);
    for (var i = 0; i < bytes.length; ++i) pixels[i] = bytes.charCodeAt(i);
    var size = Math.round(Math.sqrt(pixels.length / 4));
    canvas.getContext('2d').putImageData(new ImageData(pixels, size, size), 0, 0);
  }

  layOut();
  var icon = dialog.querySelector('[data-@PAGE@-icon]');
  if (icon) drawIcon(icon);
  var focus = focusable(dialog.querySelector('[data-index="' + takeData(dialog, 'focus') + '"]'));
  if (focus) focus.focus({ preventScroll: true });

  // What a person does, kept as where it happened (a control by its index
  // and part, found again in the window the program has) and what the
  // event said.
  function where(target) {
    if (!(target instanceof Element) || !dialog.contains(target)) return { part: 'page' };
    if (target.closest('.@PAGE@-caption-close')) return { part: 'close' };
    if (target.closest('.@PAGE@-caption-menu')) return { part: 'menu' };
    var outer = target.closest('[data-index]');
    if (!outer) return { part: 'dialog' };
    var part = target.closest('label') ? 'label' : target.closest('input, button') ? 'control' : 'outer';
    return { index: outer.getAttribute('data-index'), part: part };
  }

  function found(at) {
    if (at.part === 'page') return document.body;
    var shown = document.getElementById(dialog.id);
    if (!shown) return null;
    if (at.part === 'close') return shown.querySelector('.@PAGE@-caption-close');
    if (at.part === 'menu') return shown.querySelector('.@PAGE@-caption-menu');
    if (at.part === 'dialog') return shown;
    var outer = shown.querySelector('[data-index="' + at.index + '"]');
    if (!outer || at.part === 'outer') return outer;
    return at.part === 'label' ? outer.querySelector('label') : focusable(outer);
  }

  function isEdit(target) {
    return target instanceof Element && dialog.contains(target) && target.classList.contains('@PAGE@-edit');
  }

  // The keydown rule of the program's listeners (ZeitelKeys.rule).
  function keyRule(e) {
    if (e.isComposing || e.keyCode === 229) return 'input-method';
    if (e.metaKey) return 'browser';
    if (e.key === 'F5' || e.key === 'F11' || e.key === 'F12') return 'browser';
    if (e.ctrlKey && !e.altKey && (e.key === 'r' || e.key === 'R')) return 'browser';
    var key = e.key.length === 1 ? e.key.toLowerCase() : e.key;
    if (e.ctrlKey && !e.altKey && (key === 'c' || key === 'x' || key === 'v' || (key === 'Insert' && !e.shiftKey))) {
      return 'clipboard';
    }
    if (!e.ctrlKey && !e.altKey && e.shiftKey && (key === 'Insert' || key === 'Delete')) return 'clipboard';
    return 'window';
  }

  var kept = [];
  function keep(type, e, init) {
    kept.push({ type: type, at: where(e.target), init: init || {} });
  }

  var listeners = {
    keydown: function (e) {
      var rule = keyRule(e);
      if (rule === 'input-method' || rule === 'browser') return;
      if (rule === 'window') e.preventDefault();
      keep('keydown', e, { key: e.key, code: e.code, location: e.location, repeat: e.repeat,
        shiftKey: e.shiftKey, ctrlKey: e.ctrlKey, altKey: e.altKey });
    },
    keyup: function (e) {
      if (keyRule(e) === 'window') e.preventDefault();
    },
    mousedown: function (e) {
      // A press leaves the focus where it is, except in an edit; one on
      // the page around the window keeps it in the window.
      var t = e.target;
      var inWindow = t instanceof Element && dialog.contains(t);
      if (inWindow ? !isEdit(t) || e.button !== 0 : t === html || t === document.body || t === root) {
        e.preventDefault();
      }
    },
    click: function (e) {
      var at = where(e.target);
      var outer = at.index !== undefined ? e.target.closest('[data-index]') : null;
      var check = outer && at.part !== 'outer' && outer.classList.contains('@PAGE@-check');
      var button = outer && outer.classList.contains('@PAGE@-button');
      // A check box ticks (and its label ticks it) once the program has
      // the click.
      if (check) e.preventDefault();
      if (check || button || at.part === 'close' || at.part === 'menu') keep('click', e);
    },
    contextmenu: function (e) {
      if (isEdit(e.target) && e.pointerType === 'touch') return;
      e.preventDefault();
      keep('contextmenu', e, { clientX: e.clientX, clientY: e.clientY });
    },
    beforeinput: function (e) {
      if (!isEdit(e.target) || e.isComposing || e.inputType === 'insertCompositionText') return;
      e.preventDefault();
      var data = e.data;
      if (data === null && e.dataTransfer) data = e.dataTransfer.getData('text/plain');
      keep('beforeinput', e, { inputType: e.inputType, data: data });
    },
    compositionstart: function (e) { keep('compositionstart', e, { data: e.data }); },
    compositionend: function (e) { keep('compositionend', e, { data: e.data }); },
    input: function (e) { if (isEdit(e.target) && !e.isComposing) keep('input', e); },
    // A copy takes what the element shows, which is what the program
    // starts with; a cut or a paste waits for it.
    copy: function (e) { keep('copy', e); },
    cut: function (e) {
      e.preventDefault();
      keep('cut', e);
    },
    paste: function (e) {
      e.preventDefault();
      keep('paste', e, { text: e.clipboardData ? e.clipboardData.getData('text/plain') : '' });
    },
    focusin: function (e) { keep('focusin', e); },
  };

  function listen(on) {
    Object.keys(listeners).forEach(function (type) {
      if (on) document.addEventListener(type, listeners[type], true);
      else document.removeEventListener(type, listeners[type], true);
    });
  }

  function event(record) {
    var init = record.init;
    var common = { bubbles: true, cancelable: true, composed: true };
    var type = record.type;
    if (type === 'keydown') return new KeyboardEvent(type, Object.assign(common, init));
    if (type === 'contextmenu') return new MouseEvent(type, Object.assign(common, init));
    if (type === 'beforeinput' || type === 'input') return new InputEvent(type, Object.assign(common, init));
    if (type === 'compositionstart' || type === 'compositionend') {
      return new CompositionEvent(type, Object.assign(common, init));
    }
    var data = new DataTransfer();
    if (type === 'paste') data.setData('text/plain', init.text);
    return new ClipboardEvent(type, Object.assign(common, { clipboardData: data }));
  }

  // Everything kept, in order, to the program's listeners, at once.
  function play() {
    kept.splice(0).forEach(function (record) {
      var target = found(record.at);
      if (!target) return;
      if (record.type === 'click') target.click();
      else if (record.type === 'focusin') target.focus({ preventScroll: true });
      else target.dispatchEvent(event(record));
    });
  }

  listen(true);
  new MutationObserver(function (changes, observer) {
    var state = html.getAttribute('data-@PAGE@');
    if (state !== 'ready' && state !== 'ended') return;
    observer.disconnect();
    listen(false);
    if (state === 'ready') play();
  }).observe(html, { attributes: true, attributeFilter: ['data-@PAGE@'] });
})();
