// The listeners (--js-library): what a person does to the page, queued for
// the program, and decided at once, synchronously, what the browser may
// still do with it.
//
// The one rule on a keydown (ZeitelKeys.rule): the program sees a key only
// after its listener has returned, too late to say whether the browser may
// act on it. So:
// - a key an input method takes (keyCode 229, or while composing) is the
//   input method's: what it commits comes as text (beforeinput, and a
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
mergeInto(LibraryManager.library, {
  $ZeitelKeys: {
    isClipboardKey: function (e) {
      var key = e.key.length === 1 ? e.key.toLowerCase() : e.key;
      if (e.ctrlKey && !e.altKey) return key === 'c' || key === 'x' || key === 'v' ||
        (key === 'Insert' && !e.shiftKey);
      return !e.ctrlKey && !e.altKey && e.shiftKey && (key === 'Insert' || key === 'Delete');
    },

    rule: function (e) {
      if (e.isComposing || e.keyCode === 229) return 'input-method';
      if (e.metaKey) return 'browser';
      if (e.key === 'F5' || e.key === 'F11' || e.key === 'F12') return 'browser';
      if (e.ctrlKey && !e.altKey && (e.key === 'r' || e.key === 'R')) return 'browser';
      if (ZeitelKeys.isClipboardKey(e)) return 'clipboard';
      return 'window';
    },
  },

  $ZeitelInput__deps: ['$ZeitelProtocol', '$ZeitelQueue', '$ZeitelDialogs', '$ZeitelKeys', '$ZeitelMenu',
    '$ZeitelBoxes'],
  $ZeitelInput__postset: 'ZeitelInput.install();',
  $ZeitelInput: {
    menuKeyAt: null, // when the Menu key or Shift+F10 went down last

    keyRecord: function (d, index, e) {
      return {
        kind: ZeitelProtocol.Kind.Key, dialog: d.handle, index: index, key: e.key, code: e.code,
        location: e.location, shift: e.shiftKey, ctrl: e.ctrlKey, alt: e.altKey,
      };
    },

    onKeyDown: function (d, index, e) {
      var rule = ZeitelKeys.rule(e);
      if (rule === 'input-method' || rule === 'browser') return;
      if (e.key === 'ContextMenu' || (e.key === 'F10' && e.shiftKey)) ZeitelInput.menuKeyAt = performance.now();
      var record = ZeitelInput.keyRecord(d, index, e);
      if (rule === 'clipboard') {
        ZeitelQueue.hold(record);
        return;
      }
      e.preventDefault();
      ZeitelQueue.enqueue(record);
    },

    // The listeners of a dialog's element.
    listen: function (d) {
      var Kind = ZeitelProtocol.Kind;
      var Control = ZeitelProtocol.Control;
      var enqueue = ZeitelQueue.enqueue;
      var indexIn = function (target) { return ZeitelDialogs.indexOf(d, target); };
      var e = d.element;
      e.tabIndex = -1;
      e.addEventListener('keydown', function (event) {
        if (ZeitelMenu.open) return;
        event.stopPropagation();
        ZeitelInput.onKeyDown(d, indexIn(event.target), event);
      });
      e.addEventListener('keyup', function (event) {
        if (!ZeitelMenu.open && ZeitelKeys.rule(event) === 'window') event.preventDefault();
      });
      e.addEventListener('cancel', function (event) { event.preventDefault(); });
      e.addEventListener('mousedown', function (event) {
        // A click leaves the focus where it is, except in an edit, which
        // takes it (and the selection the mouse makes).
        var c = d.controls[indexIn(event.target)];
        if (!c || c.kind !== Control.Edit || event.button !== 0) event.preventDefault();
      });
      e.addEventListener('click', function (event) {
        var target = event.target;
        if (target === d.closeButton) {
          enqueue({ kind: Kind.SysCommand, dialog: d.handle, first: ZeitelMenu.SC_CLOSE });
          return;
        }
        var opener = d.captionIcon && target.closest('.@PAGE@-caption-menu');
        if (opener) {
          var r = opener.getBoundingClientRect();
          enqueue({ kind: Kind.SystemMenu, dialog: d.handle, first: Math.round(r.left), second: Math.round(r.bottom) });
          return;
        }
        var index = indexIn(target);
        var c = d.controls[index];
        if (!c || (c.kind !== Control.Button && c.kind !== Control.Check)) return;
        if (target !== c.element) {
          // A check box's label: the browser would move the focus to the
          // box and click it; the dialog manager clicks it instead (tick
          // -1), and the focus stays where it is.
          event.preventDefault();
          enqueue({ kind: Kind.Click, dialog: d.handle, index: index, first: -1 });
          return;
        }
        // A check box has ticked itself already (the tick: how it stands
        // now); the dialog manager only reports its command.
        enqueue({ kind: Kind.Click, dialog: d.handle, index: index,
          first: c.kind === Control.Check ? (c.element.checked ? 1 : 0) : -1 });
      });
      e.addEventListener('contextmenu', function (event) {
        var c = d.controls[indexIn(event.target)];
        // A long press in an edit keeps the phone's own text menu (paste).
        if (c && c.kind === Control.Edit && event.pointerType === 'touch') return;
        event.preventDefault();
        var keyAt = ZeitelInput.menuKeyAt;
        if (keyAt !== null && performance.now() - keyAt < 1000) return; // the key opened it
        enqueue({ kind: Kind.SystemMenu, dialog: d.handle, first: Math.round(event.clientX),
          second: Math.round(event.clientY) });
      });
      e.addEventListener('focusin', function (event) {
        var index = indexIn(event.target);
        if (index < 0 || index === d.focus || !d.controls[index] || event.target !== d.controls[index].element) return;
        d.focus = index;
        enqueue({ kind: Kind.Focus, dialog: d.handle, index: index });
      });
      e.addEventListener('pointerdown', function () { d.pointer = true; });
      var pointerUp = function (event) {
        d.pointer = false;
        ZeitelInput.noteSelection(d, indexIn(event.target));
      };
      e.addEventListener('mouseup', pointerUp);
      e.addEventListener('touchend', pointerUp);
      e.addEventListener('select', function (event) { ZeitelInput.noteSelection(d, indexIn(event.target)); }, true);
      e.addEventListener('selectionchange', function (event) {
        if (!d.pointer) ZeitelInput.noteSelection(d, indexIn(event.target));
      }, true);
      e.addEventListener('beforeinput', function (event) { ZeitelInput.beforeInput(d, indexIn(event.target), event); });
      e.addEventListener('compositionstart', function (event) {
        var m = d.edits[indexIn(event.target)];
        if (m) m.composing = true;
      });
      e.addEventListener('compositionend', function (event) {
        var index = indexIn(event.target);
        var m = d.edits[index];
        if (!m) return;
        m.composing = false;
        enqueue({ kind: Kind.Text, dialog: d.handle, index: index, text: event.data || '' });
      });
      e.addEventListener('input', function (event) {
        var index = indexIn(event.target);
        var m = d.edits[index];
        if (m && !m.composing && !event.isComposing) enqueue({ kind: Kind.Resync, dialog: d.handle, index: index });
      });
    },

    // A mouse (or finger) selection in an edit that differs from the model's.
    noteSelection: function (d, index) {
      var m = d.edits[index];
      var input = d.controls[index] && d.controls[index].element;
      if (!m || m.composing || document.activeElement !== input) return;
      var s = ZeitelDialogs.selectionOf(input);
      if (input.value === m.value && s[0] === m.anchor && s[1] === m.caret) return;
      ZeitelQueue.enqueue({ kind: ZeitelProtocol.Kind.Select, dialog: d.handle, index: index, first: s[0], second: s[1] });
    },

    // Text without a key: what an input method, a phone's keyboard or
    // dictation inserts, and their deletions. What can be turned back into
    // the model's way is; the rest is refused.
    beforeInput: function (d, index, event) {
      var Kind = ZeitelProtocol.Kind;
      var m = d.edits[index];
      if (!m || event.isComposing || event.inputType === 'insertCompositionText') return;
      var keys = { deleteContentBackward: 'Backspace', deleteContentForward: 'Delete',
        insertLineBreak: 'Enter', insertParagraph: 'Enter' };
      event.preventDefault();
      var type = event.inputType;
      if (type === 'insertText' || type === 'insertReplacementText') {
        var text = event.data;
        if (text === null && event.dataTransfer) text = event.dataTransfer.getData('text/plain');
        if (text) ZeitelQueue.enqueue({ kind: Kind.Text, dialog: d.handle, index: index, text: text });
      } else if (keys[type]) {
        ZeitelQueue.enqueue({ kind: Kind.Key, dialog: d.handle, index: index, key: keys[type], code: keys[type] });
      } else if (type === 'historyUndo' || type === 'historyRedo') {
        ZeitelQueue.enqueue({ kind: Kind.Key, dialog: d.handle, index: index, key: 'z', code: 'KeyZ', ctrl: true });
      }
    },

    // The clipboard: a clipboard key's event, or one the browser's own menu
    // (a phone's) started. Copy and cut take the selection the element
    // shows, which is the model's; a paste brings its text to the key.
    onClipboard: function (event) {
      var d = ZeitelDialogs.of(event.target);
      var index = d ? ZeitelDialogs.indexOf(d, event.target) : -1;
      var m = d && d.edits[index];
      if (!m) {
        ZeitelQueue.release();
        return;
      }
      event.preventDefault();
      var input = d.controls[index].element;
      var selected = input.value.substring(input.selectionStart, input.selectionEnd);
      var key = { copy: 'c', cut: 'x', paste: 'v' }[event.type];
      if (event.type !== 'paste' && selected && !(event.type === 'cut' && input.readOnly)) {
        event.clipboardData.setData('text/plain', selected);
      }
      var record = ZeitelQueue.takeHeld();
      if (!record) {
        if (event.type === 'copy') return; // the model has nothing to do
        record = { kind: ZeitelProtocol.Kind.Key, dialog: d.handle, index: index, key: key,
          code: 'Key' + key.toUpperCase(), ctrl: true };
      }
      if (event.type === 'paste') record.clip = event.clipboardData ? event.clipboardData.getData('text/plain') : '';
      ZeitelQueue.push(record);
    },

    // Keys that reach no dialog (the focus on the page itself): the top
    // dialog's, with no control.
    onPageKey: function (event) {
      if (ZeitelMenu.open || ZeitelBoxes.box || event.defaultPrevented) return;
      var top = ZeitelDialogs.top();
      if (!top || top.element.contains(event.target)) return;
      if (event.target !== document.body && event.target !== document.documentElement) return;
      ZeitelInput.onKeyDown(top, -1, event);
    },

    // A press on the page around the window keeps the focus in the window,
    // as the desktop keeps it in the window in front; and when the browser
    // gives the page the focus back, the window gets it.
    onPagePress: function (event) {
      var target = event.target;
      if (target === document.documentElement || target === document.body || target === ZeitelDialogs.root()) {
        if (ZeitelDialogs.top()) event.preventDefault();
      }
    },

    onPageFocus: function () {
      var top = ZeitelDialogs.top();
      if (top && !ZeitelMenu.open && !ZeitelBoxes.box &&
          (document.activeElement === document.body || !document.activeElement)) {
        ZeitelDialogs.refocus(top.handle);
      }
    },

    install: function () {
      if (typeof document === 'undefined') return;
      document.addEventListener('mousedown', ZeitelInput.onPagePress);
      window.addEventListener('focus', ZeitelInput.onPageFocus);
      document.addEventListener('copy', ZeitelInput.onClipboard);
      document.addEventListener('cut', ZeitelInput.onClipboard);
      document.addEventListener('paste', ZeitelInput.onClipboard);
      document.addEventListener('keydown', ZeitelInput.onPageKey);
      window.addEventListener('resize', ZeitelDialogs.fitAll);
    },
  },
});
