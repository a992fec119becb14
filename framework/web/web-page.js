// The browser side of the web backend (linked into the program with
// --pre-js; web-imports.js makes its functions the program's imports).
//
// The program runs as one modal loop on one wait point: it takes the next
// event from the queue here, and when the queue is empty it waits, through
// ASYNCIFY, until a listener queues one. JavaScript never calls into the
// program otherwise: the listeners below only queue what happened, and
// decide at once, synchronously, what the browser may still do with it.
//
// The one rule on a keydown (KeyRule): the program sees a key only after
// its listener has returned, too late to say whether the browser may act
// on it. So:
// - a key an input method takes (keyCode 229, or while composing) is the
//   input method's: what it commits comes as text (beforeInput, and a
//   composition's end);
// - a key with Meta (Cmd, the Windows key), F5 or Ctrl+R (reload), F11
//   (full screen) and F12 (developer tools) are the browser's: the window
//   never sees them;
// - the clipboard's keys (Ctrl+C, Ctrl+X, Ctrl+V, Ctrl+Insert,
//   Shift+Insert, Shift+Delete) go on to the browser's copy, cut or paste
//   event, whose clipboard data is usable only inside that event: the key
//   waits for it and reaches the window with the pasted text;
// - every other key is the window's alone (preventDefault), whether or not
//   the window does anything with it.
var ZeitelWeb = (function () {
  'use strict';

  // The events the program takes, by kind (WebEvent::Kind).
  var Kind = {
    Key: 1, Text: 2, Click: 3, Focus: 4, Select: 5, SysCommand: 6, SystemMenu: 7, Answer: 8,
    Restart: 9, Resync: 10,
  };
  // How the program asks for a control (WebDom.h, ControlKind).
  var Control = { Static: 0, Icon: 1, Frame: 2, Button: 3, Check: 4, Edit: 5 };
  var SC_CLOSE = 0xF060;
  var IDOK = 1;
  var IDCANCEL = 2;

  var queue = [];
  var waiting = null; // resolves the one wait in flight
  var held = null;    // a clipboard key waiting for its clipboard event
  var current = null; // the event the program took last
  var dialogs = [];   // by handle
  var box = null;     // the message box that is up
  var menu = null;    // the system menu that is up
  var menuKeyAt = -Infinity;
  var boxes = 0;

  function root() {
    return document.getElementById('zeitel') || document.body;
  }

  function setIdle(idle) {
    var html = document.documentElement;
    if (idle) html.setAttribute('data-zeitel-idle', '');
    else html.removeAttribute('data-zeitel-idle');
  }

  // --- the queue and the wait point ---

  function release() {
    if (!held) return;
    var record = held;
    held = null;
    clearTimeout(record.timer);
    delete record.timer;
    push(record);
  }

  function push(record) {
    queue.push(record);
    setIdle(false);
    if (waiting) {
      var wake = waiting;
      waiting = null;
      wake();
    }
  }

  function enqueue(record) {
    release();
    push(record);
  }

  function whenQueued() {
    if (queue.length > 0) return Promise.resolve(0);
    setIdle(true);
    return new Promise(function (resolve) {
      waiting = function () { resolve(0); };
    });
  }

  // Writes the next event into the program's fields (WebEvent::Fields);
  // its kind, 0 for none.
  function take(fields) {
    var record = queue.shift();
    if (!record) return 0;
    current = record;
    var f = fields >> 2;
    HEAP32[f] = record.kind;
    HEAP32[f + 1] = record.dialog === undefined ? -1 : record.dialog;
    HEAP32[f + 2] = record.index === undefined ? -1 : record.index;
    HEAP32[f + 3] = record.a || 0;
    HEAP32[f + 4] = record.b || 0;
    HEAP32[f + 5] = (record.shift ? 1 : 0) | (record.ctrl ? 2 : 0) | (record.alt ? 4 : 0) |
      (record.clip !== undefined ? 8 : 0);
    HEAP32[f + 6] = record.location || 0;
    HEAP32[f + 7] = lengthBytesUTF8(record.key || '');
    HEAP32[f + 8] = lengthBytesUTF8(record.code || '');
    HEAP32[f + 9] = lengthBytesUTF8(record.text || '');
    HEAP32[f + 10] = lengthBytesUTF8(record.clip || '');
    return record.kind;
  }

  // One of the current event's strings: 0 key, 1 code, 2 text, 3 clipboard.
  function eventString(which, buffer, size) {
    var names = ['key', 'code', 'text', 'clip'];
    var value = (current && current[names[which]]) || '';
    stringToUTF8(value, buffer, size);
  }

  // --- dialogs and controls ---

  function dialogOf(element) {
    for (var i = 0; i < dialogs.length; ++i) {
      var d = dialogs[i];
      if (d && d.element.contains(element)) return d;
    }
    return null;
  }

  function indexOf(d, element) {
    var node = element;
    while (node && node !== d.element) {
      if (node.dataset && node.dataset.index !== undefined) return Number(node.dataset.index);
      node = node.parentNode;
    }
    return -1;
  }

  // A text with its mnemonic ('&' before a letter, "&&" for '&') as nodes,
  // the letter underlined; the letter, or '' for none.
  function putText(element, text, prefix) {
    element.textContent = '';
    var letter = '';
    var run = '';
    for (var i = 0; i < text.length; ++i) {
      var ch = text[i];
      if (prefix && ch === '&' && i + 1 < text.length) {
        ch = text[++i];
        if (ch !== '&' && !letter) {
          if (run) element.appendChild(document.createTextNode(run));
          run = '';
          var u = document.createElement('u');
          u.textContent = ch;
          element.appendChild(u);
          letter = ch;
          continue;
        }
      }
      run += ch;
    }
    if (run) element.appendChild(document.createTextNode(run));
    return letter;
  }

  function plain(text) {
    return text.replace(/&(.)/g, '$1');
  }

  // A caption bar: the title (its element id given) and the close box,
  // with the system menu's button in front for a window that has one.
  // { bar, close, icon }.
  function captionBar(titleId, title, closeName, withMenu) {
    var bar = document.createElement('div');
    bar.className = 'zeitel-caption';
    var icon = null;
    if (withMenu) {
      var menuButton = document.createElement('button');
      menuButton.type = 'button';
      menuButton.className = 'zeitel-caption-menu';
      menuButton.tabIndex = -1;
      menuButton.setAttribute('aria-haspopup', 'menu');
      menuButton.setAttribute('aria-label', title);
      icon = document.createElement('canvas');
      icon.className = 'zeitel-caption-icon';
      icon.width = icon.height = 16;
      menuButton.appendChild(icon);
      bar.appendChild(menuButton);
    }
    var text = document.createElement('span');
    text.className = 'zeitel-caption-text';
    text.id = titleId;
    text.textContent = title;
    bar.appendChild(text);
    var close = document.createElement('button');
    close.type = 'button';
    close.className = 'zeitel-caption-close';
    close.tabIndex = -1;
    close.textContent = '\u00d7';
    close.setAttribute('aria-label', closeName);
    bar.appendChild(close);
    return { bar: bar, close: close, icon: icon };
  }

  // The site's Japanese face (zeitel-fonts.css), for a device that has none
  // of the faces a template's font names: last before the generic family.
  function withSiteFace(families) {
    var generic = families.lastIndexOf(',');
    if (generic < 0) return families + ', "Zeitel Japanese"';
    return families.slice(0, generic) + ', "Zeitel Japanese"' + families.slice(generic);
  }

  // A dialog's element: the main window (modal 0) in the page, a modal one
  // as a <dialog>. Its handle.
  function createDialog(modal, elementId, title, font, fontSize, width, height, closeText) {
    var d = {
      modal: !!modal, controls: [], edits: {}, focus: -1, menuItems: [], live: null,
      element: document.createElement(modal ? 'dialog' : 'div'),
    };
    d.handle = dialogs.length;
    dialogs.push(d);
    var e = d.element;
    e.id = elementId;
    e.className = 'zeitel-dialog';
    if (!modal) e.setAttribute('role', 'dialog');
    var caption = captionBar(elementId + '-caption', title, plain(closeText), !modal);
    e.appendChild(caption.bar);
    e.setAttribute('aria-labelledby', elementId + '-caption');
    d.closeButton = caption.close;
    d.captionIcon = caption.icon;
    var client = document.createElement('div');
    client.className = 'zeitel-client';
    client.style.width = width + 'px';
    client.style.height = height + 'px';
    client.style.fontFamily = withSiteFace(font);
    client.style.fontSize = fontSize + 'px';
    e.appendChild(client);
    d.client = client;
    listen(d);
    return d.handle;
  }

  function place(element, x, y, w, h) {
    element.style.left = x + 'px';
    element.style.top = y + 'px';
    element.style.width = w + 'px';
    element.style.height = h + 'px';
  }

  // Control index of dialog handle; kind (Control), id and its symbol
  // ('' for none), text, where (pixels), the name assistive technology
  // reads ('' for the text's own), and flags: 1 tab stop, 2 read-only,
  // 4 bordered, 8 transparent, 16 no mnemonic, 32 announced; align 0 left,
  // 1 centre, 2 right.
  function addControl(handle, index, kind, id, symbol, text, x, y, w, h, name, flags, align) {
    var d = dialogs[handle];
    var outer;
    var control;
    var tabStop = (flags & 1) !== 0;
    if (kind === Control.Edit) {
      control = outer = document.createElement('input');
      control.type = 'text';
      control.className = 'zeitel-edit';
      control.autocomplete = 'off';
      control.spellcheck = false;
      control.setAttribute('autocorrect', 'off');
      control.setAttribute('autocapitalize', 'off');
      control.readOnly = (flags & 2) !== 0;
      if (!control.readOnly) {
        // A phone's whole keyboard: the numeric and decimal ones lack ':'
        // (and the letters of the window's commands).
        control.inputMode = 'text';
        control.setAttribute('enterkeyhint', 'enter');
      }
      if (flags & 4) control.classList.add('zeitel-border');
      if (flags & 8) control.classList.add('zeitel-transparent');
      control.style.textAlign = ['left', 'center', 'right'][align] || 'left';
      d.edits[index] = { value: '', anchor: 0, caret: 0, composing: false };
      if (flags & 32) d.live = announcer();
    } else if (kind === Control.Check) {
      outer = document.createElement('span');
      outer.className = 'zeitel-check';
      control = document.createElement('input');
      control.type = 'checkbox';
      var label = document.createElement('label');
      outer.appendChild(control);
      outer.appendChild(label);
    } else if (kind === Control.Button) {
      control = outer = document.createElement('button');
      control.type = 'button';
      control.className = 'zeitel-button';
    } else if (kind === Control.Icon) {
      control = outer = document.createElement('canvas');
      control.className = 'zeitel-icon';
      control.setAttribute('role', 'img');
    } else if (kind === Control.Frame) {
      control = outer = document.createElement('div');
      control.className = 'zeitel-frame';
      control.setAttribute('aria-hidden', 'true');
    } else {
      control = outer = document.createElement('span');
      control.className = 'zeitel-static';
      control.style.textAlign = ['left', 'center', 'right'][align] || 'left';
    }
    if (symbol) control.id = symbol;
    if (kind === Control.Check && !symbol) control.id = d.element.id + '-' + index;
    outer.dataset.index = String(index);
    outer.dataset.controlId = String(id);
    if (kind === Control.Edit || kind === Control.Check || kind === Control.Button) {
      control.tabIndex = tabStop ? 0 : -1;
    }
    place(outer, x, y, w, h);
    d.client.appendChild(outer);
    d.controls[index] = { kind: kind, outer: outer, element: control, prefix: (flags & 16) === 0,
      announced: (flags & 32) !== 0 };
    setText(handle, index, text);
    if (name) control.setAttribute('aria-label', name);
    return index;
  }

  function announcer() {
    var live = document.getElementById('zeitel-live');
    if (!live) {
      live = document.createElement('div');
      live.id = 'zeitel-live';
      live.setAttribute('role', 'status');
      live.setAttribute('aria-live', 'polite');
      live.className = 'zeitel-offscreen';
      document.body.appendChild(live);
    }
    return live;
  }

  function setText(handle, index, text) {
    var d = dialogs[handle];
    var c = d.controls[index];
    if (c.kind === Control.Edit) return;
    if (c.kind === Control.Check) {
      var label = c.outer.lastChild;
      label.htmlFor = c.element.id;
      var letter = putText(label, text, c.prefix);
      if (letter) c.element.setAttribute('aria-keyshortcuts', 'Alt+' + letter.toUpperCase());
      else c.element.removeAttribute('aria-keyshortcuts');
    } else if (c.kind === Control.Frame) {
      c.element.textContent = '';
      if (text) {
        var legend = document.createElement('span');
        legend.className = 'zeitel-frame-text';
        putText(legend, text, true);
        c.element.appendChild(legend);
      }
    } else if (c.kind === Control.Static || c.kind === Control.Button) {
      putText(c.element, text, c.prefix);
    }
  }

  // UTF-16 positions of code point positions, and back.
  function utf16At(text, codePoints) {
    var i = 0;
    for (var n = 0; n < codePoints && i < text.length; ++n) {
      var unit = text.charCodeAt(i);
      i += unit >= 0xD800 && unit < 0xDC00 && i + 1 < text.length ? 2 : 1;
    }
    return i;
  }

  function codePointsAt(text, utf16) {
    var n = 0;
    for (var i = 0; i < utf16 && i < text.length; ++n) {
      var unit = text.charCodeAt(i);
      i += unit >= 0xD800 && unit < 0xDC00 && i + 1 < text.length ? 2 : 1;
    }
    return n;
  }

  // Puts what the edit's model holds into its element.
  function showEdit(handle, index, text, anchor, caret) {
    var d = dialogs[handle];
    var m = d.edits[index];
    m.value = text;
    m.anchor = anchor;
    m.caret = caret;
    if (!m.composing) mirror(d, index);
    if (d.controls[index].announced && d.live.textContent !== text) d.live.textContent = text;
  }

  function mirror(d, index) {
    var m = d.edits[index];
    var input = d.controls[index].element;
    if (input.value !== m.value) input.value = m.value;
    var value = input.value;
    var anchor = utf16At(value, m.anchor);
    var caret = utf16At(value, m.caret);
    input.setSelectionRange(Math.min(anchor, caret), Math.max(anchor, caret),
      caret < anchor ? 'backward' : 'forward');
  }

  // The selection of an edit element as the model counts it (code points),
  // anchor first.
  function selectionOf(input) {
    var value = input.value;
    var start = codePointsAt(value, input.selectionStart);
    var end = codePointsAt(value, input.selectionEnd);
    return input.selectionDirection === 'backward' ? [end, start] : [start, end];
  }

  function setCheck(handle, index, checked) {
    dialogs[handle].controls[index].element.checked = !!checked;
  }

  function focus(handle, index) {
    var d = dialogs[handle];
    d.focus = index;
    var c = d.controls[index];
    if (c && document.activeElement !== c.element) c.element.focus({ preventScroll: true });
  }

  function refocus(handle) {
    var d = dialogs[handle];
    if (d && d.focus >= 0) {
      var element = d.controls[d.focus].element;
      if (document.activeElement !== element) element.focus({ preventScroll: true });
    } else if (d) {
      d.element.focus({ preventScroll: true });
    }
  }

  // An icon picture (RGBA, size x size) drawn into a canvas: the control's,
  // or with index -1 the caption's.
  function drawIcon(handle, index, size, pixels, description) {
    var d = dialogs[handle];
    var canvas = index < 0 ? d.captionIcon : d.controls[index].element;
    if (!canvas) return;
    canvas.width = size;
    canvas.height = size;
    if (index >= 0) {
      canvas.style.width = size + 'px';
      canvas.style.height = size + 'px';
      if (description) canvas.setAttribute('aria-label', description);
    }
    var image = new ImageData(new Uint8ClampedArray(HEAPU8.slice(pixels, pixels + size * size * 4).buffer),
      size, size);
    canvas.getContext('2d').putImageData(image, 0, 0);
  }

  function show(handle) {
    var d = dialogs[handle];
    if (!d.element.isConnected) root().appendChild(d.element);
    if (d.modal && !d.element.open) d.element.showModal();
    fit(d);
  }

  function destroy(handle) {
    var d = dialogs[handle];
    if (!d) return;
    if (menu && menu.dialog === d) closeMenu(false);
    if (d.modal && d.element.open) d.element.close();
    d.element.remove();
    dialogs[handle] = null;
  }

  // --- the listeners ---

  function isClipboardKey(e) {
    var key = e.key.length === 1 ? e.key.toLowerCase() : e.key;
    if (e.ctrlKey && !e.altKey) return key === 'c' || key === 'x' || key === 'v' ||
      (key === 'Insert' && !e.shiftKey);
    return !e.ctrlKey && !e.altKey && e.shiftKey && (key === 'Insert' || key === 'Delete');
  }

  function KeyRule(e) {
    if (e.isComposing || e.keyCode === 229) return 'input-method';
    if (e.metaKey) return 'browser';
    if (e.key === 'F5' || e.key === 'F11' || e.key === 'F12') return 'browser';
    if (e.ctrlKey && !e.altKey && (e.key === 'r' || e.key === 'R')) return 'browser';
    if (isClipboardKey(e)) return 'clipboard';
    return 'window';
  }

  function keyRecord(d, index, e) {
    return {
      kind: Kind.Key, dialog: d.handle, index: index, key: e.key, code: e.code,
      location: e.location, shift: e.shiftKey, ctrl: e.ctrlKey, alt: e.altKey,
    };
  }

  function onKeyDown(d, index, e) {
    var rule = KeyRule(e);
    if (rule === 'input-method' || rule === 'browser') return;
    if (e.key === 'ContextMenu' || (e.key === 'F10' && e.shiftKey)) menuKeyAt = performance.now();
    var record = keyRecord(d, index, e);
    if (rule === 'clipboard') {
      release();
      held = record;
      setIdle(false);
      // A clipboard key the browser answers with no event still arrives.
      record.timer = setTimeout(release, 0);
      return;
    }
    e.preventDefault();
    enqueue(record);
  }

  function listen(d) {
    var e = d.element;
    e.tabIndex = -1;
    e.addEventListener('keydown', function (event) {
      if (menu) return;
      event.stopPropagation();
      onKeyDown(d, indexOf(d, event.target), event);
    });
    e.addEventListener('keyup', function (event) {
      if (!menu && KeyRule(event) === 'window') event.preventDefault();
    });
    e.addEventListener('cancel', function (event) { event.preventDefault(); });
    e.addEventListener('mousedown', function (event) {
      // A click leaves the focus where it is, except in an edit, which takes
      // it (and the selection the mouse makes).
      var index = indexOf(d, event.target);
      var c = d.controls[index];
      if (!c || c.kind !== Control.Edit || event.button !== 0) event.preventDefault();
    });
    e.addEventListener('click', function (event) {
      var target = event.target;
      if (target === d.closeButton) {
        enqueue({ kind: Kind.SysCommand, dialog: d.handle, a: SC_CLOSE });
        return;
      }
      if (d.captionIcon && target.closest('.zeitel-caption-menu')) {
        var r = target.closest('.zeitel-caption-menu').getBoundingClientRect();
        enqueue({ kind: Kind.SystemMenu, dialog: d.handle, a: Math.round(r.left), b: Math.round(r.bottom) });
        return;
      }
      var index = indexOf(d, target);
      var c = d.controls[index];
      if (!c || (c.kind !== Control.Button && c.kind !== Control.Check)) return;
      if (target !== c.element) {
        // A check box's label: the browser would move the focus to the box
        // and click it; the dialog manager clicks it instead (b -1), and
        // the focus stays where it is.
        event.preventDefault();
        enqueue({ kind: Kind.Click, dialog: d.handle, index: index, b: -1 });
        return;
      }
      // A check box has ticked itself already (b: how it stands now); the
      // dialog manager only reports its command.
      enqueue({ kind: Kind.Click, dialog: d.handle, index: index,
        b: c.kind === Control.Check ? (c.element.checked ? 1 : 0) : -1 });
    });
    e.addEventListener('contextmenu', function (event) {
      var index = indexOf(d, event.target);
      var c = d.controls[index];
      // A long press in an edit keeps the phone's own text menu (paste).
      if (c && c.kind === Control.Edit && event.pointerType === 'touch') return;
      event.preventDefault();
      if (performance.now() - menuKeyAt < 1000) return; // the key opened it
      enqueue({ kind: Kind.SystemMenu, dialog: d.handle, a: Math.round(event.clientX), b: Math.round(event.clientY) });
    });
    e.addEventListener('focusin', function (event) {
      var index = indexOf(d, event.target);
      if (index < 0 || index === d.focus || !d.controls[index] || event.target !== d.controls[index].element) return;
      d.focus = index;
      enqueue({ kind: Kind.Focus, dialog: d.handle, index: index });
    });
    e.addEventListener('pointerdown', function () { d.pointer = true; });
    var pointerUp = function (event) {
      d.pointer = false;
      noteSelection(d, indexOf(d, event.target));
    };
    e.addEventListener('mouseup', pointerUp);
    e.addEventListener('touchend', pointerUp);
    e.addEventListener('select', function (event) { noteSelection(d, indexOf(d, event.target)); }, true);
    e.addEventListener('selectionchange', function (event) {
      if (!d.pointer) noteSelection(d, indexOf(d, event.target));
    }, true);
    e.addEventListener('beforeinput', function (event) { beforeInput(d, indexOf(d, event.target), event); });
    e.addEventListener('compositionstart', function (event) {
      var m = d.edits[indexOf(d, event.target)];
      if (m) m.composing = true;
    });
    e.addEventListener('compositionend', function (event) {
      var index = indexOf(d, event.target);
      var m = d.edits[index];
      if (!m) return;
      m.composing = false;
      enqueue({ kind: Kind.Text, dialog: d.handle, index: index, text: event.data || '' });
    });
    e.addEventListener('input', function (event) {
      var index = indexOf(d, event.target);
      var m = d.edits[index];
      if (m && !m.composing && !event.isComposing) enqueue({ kind: Kind.Resync, dialog: d.handle, index: index });
    });
  }

  // A mouse (or finger) selection in an edit that differs from the model's.
  function noteSelection(d, index) {
    var m = d.edits[index];
    var input = d.controls[index] && d.controls[index].element;
    if (!m || m.composing || document.activeElement !== input) return;
    var s = selectionOf(input);
    if (input.value === m.value && s[0] === m.anchor && s[1] === m.caret) return;
    enqueue({ kind: Kind.Select, dialog: d.handle, index: index, a: s[0], b: s[1] });
  }

  // Text without a key: what an input method, a phone's keyboard or
  // dictation inserts, and their deletions. What can be turned back into
  // the model's way is; the rest is refused.
  function beforeInput(d, index, event) {
    var m = d.edits[index];
    if (!m || event.isComposing || event.inputType === 'insertCompositionText') return;
    var keys = { deleteContentBackward: 'Backspace', deleteContentForward: 'Delete',
      insertLineBreak: 'Enter', insertParagraph: 'Enter' };
    event.preventDefault();
    var type = event.inputType;
    if (type === 'insertText' || type === 'insertReplacementText') {
      var text = event.data;
      if (text === null && event.dataTransfer) text = event.dataTransfer.getData('text/plain');
      if (text) enqueue({ kind: Kind.Text, dialog: d.handle, index: index, text: text });
    } else if (keys[type]) {
      enqueue({ kind: Kind.Key, dialog: d.handle, index: index, key: keys[type], code: keys[type] });
    } else if (type === 'historyUndo' || type === 'historyRedo') {
      enqueue({ kind: Kind.Key, dialog: d.handle, index: index, key: 'z', code: 'KeyZ', ctrl: true });
    }
  }

  // The clipboard: a clipboard key's event, or one the browser's own menu
  // (a phone's) started. Copy and cut take the selection the element
  // shows, which is the model's; a paste brings its text to the key.
  function onClipboard(event) {
    var d = dialogOf(event.target);
    var index = d ? indexOf(d, event.target) : -1;
    var m = d && d.edits[index];
    if (!m) {
      release();
      return;
    }
    event.preventDefault();
    var input = d.controls[index].element;
    var selected = input.value.substring(input.selectionStart, input.selectionEnd);
    var key = { copy: 'c', cut: 'x', paste: 'v' }[event.type];
    if (event.type !== 'paste' && selected && !(event.type === 'cut' && input.readOnly)) {
      event.clipboardData.setData('text/plain', selected);
    }
    var record = held;
    held = null;
    if (record) clearTimeout(record.timer);
    if (!record) {
      if (event.type === 'copy') return; // the model has nothing to do
      record = { kind: Kind.Key, dialog: d.handle, index: index, key: key, code: 'Key' + key.toUpperCase(), ctrl: true };
    }
    delete record.timer;
    if (event.type === 'paste') record.clip = event.clipboardData ? event.clipboardData.getData('text/plain') : '';
    push(record);
  }

  // Keys that reach no dialog (the focus on the page itself): the top
  // dialog's, with no control.
  function onPageKey(event) {
    if (menu || box || event.defaultPrevented) return;
    var top = topDialog();
    if (!top || top.element.contains(event.target)) return;
    if (event.target !== document.body && event.target !== document.documentElement) return;
    onKeyDown(top, -1, event);
  }

  function topDialog() {
    for (var i = dialogs.length - 1; i >= 0; --i) if (dialogs[i] && dialogs[i].element.isConnected) return dialogs[i];
    return null;
  }

  // --- the system menu ---

  function menuItem(handle, separator, command, text) {
    dialogs[handle].menuItems.push({ separator: !!separator, command: command, text: text });
  }

  function openMenu(handle, x, y) {
    closeMenu(false);
    var d = dialogs[handle];
    var list = document.createElement('div');
    list.id = 'zeitel-system-menu';
    list.className = 'zeitel-menu';
    list.setAttribute('role', 'menu');
    list.setAttribute('aria-label', d.element.querySelector('.zeitel-caption-text').textContent);
    var items = [];
    d.menuItems.forEach(function (item) {
      var entry = document.createElement('div');
      if (item.separator) {
        entry.setAttribute('role', 'separator');
        entry.className = 'zeitel-menu-separator';
      } else {
        entry.setAttribute('role', 'menuitem');
        entry.tabIndex = -1;
        entry.dataset.command = String(item.command);
        entry.dataset.mnemonic = putText(entry, item.text, true).toUpperCase();
        items.push(entry);
      }
      list.appendChild(entry);
    });
    // Inside the dialog, so that a modal one's menu is not inert.
    d.element.appendChild(list);
    if (x < 0 || y < 0) {
      // Opened by a key: below the caption's left end, as the system menu.
      var at = d.element.querySelector('.zeitel-caption').getBoundingClientRect();
      x = at.left;
      y = at.bottom;
    }
    var frame = d.element.getBoundingClientRect();
    var zoom = Number(d.element.style.zoom) || 1;
    list.style.left = Math.max(0, (x - frame.left) / zoom) + 'px';
    list.style.top = Math.max(0, (y - frame.top) / zoom) + 'px';
    d.menuItems = [];
    menu = { dialog: d, element: list, items: items };
    var opener = d.element.querySelector('.zeitel-caption-menu');
    if (opener) opener.setAttribute('aria-expanded', 'true');
    list.addEventListener('keydown', onMenuKey);
    list.addEventListener('mousedown', function (event) { event.preventDefault(); });
    list.addEventListener('click', function (event) {
      var entry = event.target.closest('[role="menuitem"]');
      if (entry) choose(entry);
    });
    document.addEventListener('mousedown', outsideMenu, true);
    if (items.length > 0) items[0].focus();
  }

  function outsideMenu(event) {
    if (menu && !menu.element.contains(event.target)) {
      event.preventDefault();
      closeMenu(true);
    }
  }

  function closeMenu(giveFocusBack) {
    if (!menu) return;
    var d = menu.dialog;
    document.removeEventListener('mousedown', outsideMenu, true);
    var opener = d.element.querySelector('.zeitel-caption-menu');
    if (opener) opener.setAttribute('aria-expanded', 'false');
    menu.element.remove();
    menu = null;
    if (giveFocusBack) refocus(d.handle);
  }

  function choose(entry) {
    var d = menu.dialog;
    closeMenu(true);
    enqueue({ kind: Kind.SysCommand, dialog: d.handle, a: Number(entry.dataset.command) });
  }

  function onMenuKey(event) {
    event.preventDefault();
    event.stopPropagation();
    var items = menu.items;
    var at = items.indexOf(document.activeElement);
    var move = { ArrowDown: at + 1, ArrowUp: at - 1, Home: 0, End: items.length - 1 }[event.key];
    if (move !== undefined) {
      items[(move + items.length) % items.length].focus();
    } else if (event.key === 'Enter' || event.key === ' ') {
      if (at >= 0) choose(items[at]);
    } else if (event.key === 'Escape' || event.key === 'Tab' || event.key === 'Alt') {
      closeMenu(true);
    } else if (event.key.length === 1) {
      var letter = event.key.toUpperCase();
      var found = items.filter(function (item) { return item.dataset.mnemonic === letter; });
      if (found.length > 0) choose(found[0]);
    }
  }

  // --- message boxes ---

  var boxIcons = {
    question: ['circle', '#1c5fb4', '?'], exclamation: ['triangle', '#e5a50a', '!'],
    information: ['circle', '#1c5fb4', 'i'], stop: ['circle', '#c01c28', '\u00d7'],
  };

  function boxIcon(kind) {
    var ns = 'http://www.w3.org/2000/svg';
    var svg = document.createElementNS(ns, 'svg');
    svg.setAttribute('class', 'zeitel-box-icon');
    svg.setAttribute('viewBox', '0 0 32 32');
    svg.setAttribute('aria-hidden', 'true');
    svg.dataset.icon = kind;
    var look = boxIcons[kind];
    var shape = document.createElementNS(ns, look[0] === 'circle' ? 'circle' : 'polygon');
    if (look[0] === 'circle') {
      shape.setAttribute('cx', '16');
      shape.setAttribute('cy', '16');
      shape.setAttribute('r', '15');
    } else {
      shape.setAttribute('points', '16,1 31,30 1,30');
    }
    shape.setAttribute('fill', look[1]);
    svg.appendChild(shape);
    var mark = document.createElementNS(ns, 'text');
    mark.setAttribute('x', '16');
    mark.setAttribute('y', look[0] === 'circle' ? '23' : '27');
    mark.setAttribute('text-anchor', 'middle');
    mark.setAttribute('fill', kind === 'exclamation' ? '#000' : '#fff');
    mark.textContent = look[2];
    svg.appendChild(mark);
    return svg;
  }

  // A modal message box; icon '' for none. Its handle (a negative number,
  // as the events it sends say).
  function openBox(title, text, icon, withCancel, okText, cancelText) {
    var element = document.createElement('dialog');
    element.id = 'zeitel-message-box';
    element.className = 'zeitel-box';
    element.setAttribute('role', 'alertdialog');
    element.setAttribute('aria-labelledby', 'zeitel-message-box-caption');
    element.setAttribute('aria-describedby', 'zeitel-message-box-text');
    var caption = captionBar('zeitel-message-box-caption', title, withCancel ? cancelText : okText, false);
    var close = caption.close;
    element.appendChild(caption.bar);
    var body = document.createElement('div');
    body.className = 'zeitel-box-body';
    if (icon) body.appendChild(boxIcon(icon));
    var p = document.createElement('p');
    p.id = 'zeitel-message-box-text';
    p.textContent = text;
    body.appendChild(p);
    element.appendChild(body);
    var buttons = document.createElement('div');
    buttons.className = 'zeitel-box-buttons';
    var answers = withCancel ? [IDOK, IDCANCEL] : [IDOK];
    answers.forEach(function (answer) {
      var b = document.createElement('button');
      b.type = 'button';
      b.dataset.answer = String(answer);
      b.textContent = answer === IDOK ? okText : cancelText;
      if (answer === IDOK) b.autofocus = true;
      buttons.appendChild(b);
    });
    element.appendChild(buttons);
    var handle = -2 - boxes++;
    box = { element: element, handle: handle, escape: withCancel ? IDCANCEL : IDOK };
    var answerWith = function (answer) {
      enqueue({ kind: Kind.Answer, dialog: handle, a: answer });
    };
    element.addEventListener('click', function (event) {
      if (event.target === close) answerWith(box.escape);
      var b = event.target.closest('button[data-answer]');
      if (b) answerWith(Number(b.dataset.answer));
    });
    element.addEventListener('mousedown', function (event) {
      if (!event.target.closest('button[data-answer]')) event.preventDefault();
    });
    element.addEventListener('cancel', function (event) { event.preventDefault(); });
    element.addEventListener('keydown', function (event) {
      event.stopPropagation();
      var all = Array.prototype.slice.call(buttons.children);
      var at = all.indexOf(document.activeElement);
      if (event.key === 'Enter') {
        event.preventDefault();
        answerWith(Number((all[at] || all[0]).dataset.answer));
      } else if (event.key === 'Escape') {
        event.preventDefault();
        answerWith(box.escape);
      } else if (event.key === 'ArrowLeft' || event.key === 'ArrowRight') {
        event.preventDefault();
        var step = event.key === 'ArrowLeft' ? -1 : 1;
        all[((at < 0 ? 0 : at) + step + all.length) % all.length].focus();
      } else if (event.key !== 'Tab' && event.key !== ' ' && !event.metaKey) {
        event.preventDefault();
      }
    });
    root().appendChild(element);
    element.showModal();
    return handle;
  }

  // A scripted answer: the click a person would give.
  function pressBox(handle, answer) {
    if (!box || box.handle !== handle) return;
    var b = box.element.querySelector('button[data-answer="' + answer + '"]') ||
      box.element.querySelector('button[data-answer]');
    b.click();
  }

  function closeBox(handle) {
    if (!box || box.handle !== handle) return;
    box.element.close();
    box.element.remove();
    box = null;
  }

  // --- the page ---

  // The window scales down to a narrow screen: CSS zoom lays the text out
  // again at the smaller size, so it stays sharp.
  function fit(d) {
    var width = d.element.offsetWidth / (Number(d.element.style.zoom) || 1);
    var room = document.documentElement.clientWidth - 16;
    var zoom = width > room && width > 0 ? room / width : 1;
    d.element.style.zoom = zoom === 1 ? '' : String(zoom);
  }

  function fitAll() {
    dialogs.forEach(function (d) { if (d && d.element.isConnected) fit(d); });
  }

  function setState(state) {
    document.documentElement.dataset.zeitel = state;
  }

  function setLanguage(code) {
    document.documentElement.lang = code;
  }

  // The languages the browser prefers, comma-separated, and the ?lang= of
  // the address after a '|'.
  function languages() {
    var list = (navigator.languages && navigator.languages.length > 0)
      ? navigator.languages : [navigator.language || ''];
    var asked = new URLSearchParams(location.search).get('lang') || '';
    return list.join(',') + '|' + asked;
  }

  var measureContext = null;
  // A font's dialog-unit metrics: the width of the 52 Latin letters drawn
  // in one run and the height of a line (ascent and descent), in CSS
  // pixels, rounded.
  function measure(font, letters) {
    if (!measureContext) measureContext = document.createElement('canvas').getContext('2d');
    measureContext.font = font;
    var m = measureContext.measureText(letters);
    return [Math.round(m.width), Math.round(m.fontBoundingBoxAscent + m.fontBoundingBoxDescent)];
  }

  function openHelp(url) {
    var opened = window.open(url, '_blank');
    return opened ? 1 : 0;
  }

  function showEnded(text, buttonText) {
    var view = document.getElementById('zeitel-ended');
    if (!view) {
      view = document.createElement('div');
      view.id = 'zeitel-ended';
      view.className = 'zeitel-ended';
      var p = document.createElement('p');
      p.id = 'zeitel-ended-text';
      view.appendChild(p);
      var button = document.createElement('button');
      button.type = 'button';
      button.id = 'zeitel-restart';
      // Read with the text, since the focus goes straight to it.
      button.setAttribute('aria-describedby', 'zeitel-ended-text');
      button.addEventListener('click', function () {
        if (view.hidden) return;
        enqueue({ kind: Kind.Restart });
      });
      view.appendChild(button);
      root().appendChild(view);
    }
    view.querySelector('#zeitel-ended-text').textContent = text;
    view.querySelector('#zeitel-restart').textContent = buttonText;
    view.hidden = false;
    setState('ended');
    view.querySelector('#zeitel-restart').focus();
  }

  function hideEnded() {
    var view = document.getElementById('zeitel-ended');
    if (view) view.hidden = true;
  }

  // --- scripted input: the events a person's actions dispatch ---

  function targetOf(d, index) {
    var c = d.controls[index];
    return c ? c.element : d.element;
  }

  function dispatchKey(handle, index, key, code, location, shift, ctrl, alt, clip) {
    var d = dialogs[handle];
    var target = targetOf(d, index);
    var init = { key: key, code: code, location: location, shiftKey: !!shift, ctrlKey: !!ctrl,
      altKey: !!alt, bubbles: true, cancelable: true, composed: true };
    var down = new KeyboardEvent('keydown', init);
    var taken = !target.dispatchEvent(down);
    if (!taken && held) {
      // What the browser goes on to do with a clipboard key.
      var lower = key.length === 1 ? key.toLowerCase() : key;
      var type = lower === 'v' || (lower === 'Insert' && shift) ? 'paste'
        : lower === 'x' || lower === 'Delete' ? 'cut' : 'copy';
      var data = new DataTransfer();
      if (type === 'paste') data.setData('text/plain', clip);
      target.dispatchEvent(new ClipboardEvent(type, { clipboardData: data, bubbles: true, cancelable: true }));
    }
    target.dispatchEvent(new KeyboardEvent('keyup', init));
  }

  function dispatchText(handle, index, text) {
    var target = targetOf(dialogs[handle], index);
    target.dispatchEvent(new InputEvent('beforeinput', { inputType: 'insertText', data: text,
      bubbles: true, cancelable: true, composed: true }));
  }

  function dispatchClick(handle, index) {
    var target = targetOf(dialogs[handle], index);
    var init = { bubbles: true, cancelable: true, composed: true, button: 0 };
    target.dispatchEvent(new PointerEvent('pointerdown', init));
    target.dispatchEvent(new MouseEvent('mousedown', init));
    target.dispatchEvent(new PointerEvent('pointerup', init));
    target.dispatchEvent(new MouseEvent('mouseup', init));
    target.click();
  }

  // A selection made with the mouse: the press puts the focus there, the
  // release ends the selection.
  function dispatchSelect(handle, index, start, end) {
    var d = dialogs[handle];
    var input = targetOf(d, index);
    var init = { bubbles: true, cancelable: true, composed: true, button: 0 };
    input.dispatchEvent(new PointerEvent('pointerdown', init));
    if (input.dispatchEvent(new MouseEvent('mousedown', init))) input.focus({ preventScroll: true });
    var value = input.value;
    var length = codePointsAt(value, value.length);
    var from = utf16At(value, start < 0 ? length : start);
    var to = utf16At(value, end < 0 ? length : end);
    input.setSelectionRange(Math.min(from, to), Math.max(from, to), to < from ? 'backward' : 'forward');
    input.dispatchEvent(new PointerEvent('pointerup', init));
    input.dispatchEvent(new MouseEvent('mouseup', init));
  }

  // What an element shows, for the driver: an edit's value, a check box's
  // tick; selection as code points, start first.
  function readValue(handle, index, buffer, size) {
    var c = dialogs[handle].controls[index];
    var value = c.kind === Control.Edit ? c.element.value : c.element.textContent;
    if (size > 0) stringToUTF8(value, buffer, size);
    return lengthBytesUTF8(value);
  }

  function readSelection(handle, index, out) {
    var input = dialogs[handle].controls[index].element;
    var value = input.value;
    HEAP32[out >> 2] = codePointsAt(value, input.selectionStart);
    HEAP32[(out >> 2) + 1] = codePointsAt(value, input.selectionEnd);
  }

  function readChecked(handle, index) {
    return dialogs[handle].controls[index].element.checked ? 1 : 0;
  }

  // A press on the page around the window keeps the focus in the window,
  // as the desktop keeps it in the window in front; and when the browser
  // gives the page the focus back, the window gets it.
  function onPagePress(event) {
    var target = event.target;
    if (target === document.documentElement || target === document.body || target === root()) {
      if (topDialog()) event.preventDefault();
    }
  }

  function onPageFocus() {
    var top = topDialog();
    if (top && !menu && !box && (document.activeElement === document.body || !document.activeElement)) {
      refocus(top.handle);
    }
  }

  if (typeof document !== 'undefined') {
    document.addEventListener('mousedown', onPagePress);
    window.addEventListener('focus', onPageFocus);
    document.addEventListener('copy', onClipboard);
    document.addEventListener('cut', onClipboard);
    document.addEventListener('paste', onClipboard);
    document.addEventListener('keydown', onPageKey);
    window.addEventListener('resize', fitAll);
  }

  return {
    whenQueued: whenQueued, take: take, eventString: eventString,
    createDialog: createDialog, addControl: addControl, setText: setText, showEdit: showEdit,
    setCheck: setCheck, focus: focus, refocus: refocus, drawIcon: drawIcon,
    show: show, destroy: destroy, menuItem: menuItem, openMenu: openMenu,
    openBox: openBox, pressBox: pressBox, closeBox: closeBox,
    setState: setState, setLanguage: setLanguage, languages: languages, measure: measure,
    openHelp: openHelp, showEnded: showEnded, hideEnded: hideEnded,
    dispatchKey: dispatchKey, dispatchText: dispatchText, dispatchClick: dispatchClick,
    dispatchSelect: dispatchSelect, readValue: readValue, readSelection: readSelection,
    readChecked: readChecked,
  };
})();
