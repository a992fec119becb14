// Dialogs and their controls as elements of the page (--js-library): made
// from what the program asks for (a dialog, then each control at its place
// in CSS pixels), shown, filled, focused and taken away again.
var zeitelWebRuntime = ['$UTF8ToString', '$stringToUTF8', '$lengthBytesUTF8']
  .filter(function (name) { return name in LibraryManager.library; });

mergeInto(LibraryManager.library, {
  // Texts with a mnemonic, and positions in them: the DOM counts UTF-16
  // units, the program characters (code points).
  $ZeitelText: {
    // A text with its mnemonic as nodes, the letter underlined; the
    // letter, or '' for none. As the dialog manager reads it
    // (DialogManager::MnemonicKey): "&&" is a '&', the first other '&'
    // marks, and only a letter or digit is a mnemonic.
    put: function (element, text, prefix) {
      var parts = ZeitelText.parts(text, prefix);
      // What the element shows already is left as it is, every text of a
      // window the page held: the browser lays nothing out again for it.
      if (ZeitelText.shows(element, parts.nodes)) return parts.letter;
      element.textContent = '';
      parts.nodes.forEach(function (node) {
        if (typeof node === 'string') {
          element.appendChild(document.createTextNode(node));
        } else {
          var u = document.createElement('u');
          u.textContent = node.underlined;
          element.appendChild(u);
        }
      });
      return parts.letter;
    },

    // What put writes: runs of text and the underlined letter ({ underlined }).
    parts: function (text, prefix) {
      var nodes = [];
      var letter = '';
      var marked = false;
      var run = '';
      for (var i = 0; i < text.length; ++i) {
        var ch = text[i];
        if (prefix && ch === '&' && i + 1 < text.length) {
          ch = text[++i];
          if (ch !== '&' && !marked) {
            marked = true;
            if (/[A-Za-z0-9]/.test(ch)) {
              if (run) nodes.push(run);
              run = '';
              nodes.push({ underlined: ch });
              letter = ch;
              continue;
            }
          }
        }
        run += ch;
      }
      if (run) nodes.push(run);
      return { nodes: nodes, letter: letter };
    },

    shows: function (element, nodes) {
      var children = element.childNodes;
      if (children.length !== nodes.length) return false;
      for (var i = 0; i < nodes.length; ++i) {
        var child = children[i];
        var node = nodes[i];
        var same = typeof node === 'string'
          ? child.nodeType === Node.TEXT_NODE && child.data === node
          : child.localName === 'u' && child.childNodes.length === 1 && child.textContent === node.underlined;
        if (!same) return false;
      }
      return true;
    },

    plain: function (text) {
      return text.replace(/&(.)/g, '$1');
    },

    // The units of the character at i: two for a high surrogate followed
    // by a low one, one for anything else (a lone half counts alone).
    unitsAt: function (text, i) {
      var unit = text.charCodeAt(i);
      var next = i + 1 < text.length ? text.charCodeAt(i + 1) : 0;
      return unit >= 0xD800 && unit < 0xDC00 && next >= 0xDC00 && next < 0xE000 ? 2 : 1;
    },

    // The UTF-16 position of a code point position, and back.
    utf16At: function (text, codePoints) {
      var i = 0;
      for (var n = 0; n < codePoints && i < text.length; ++n) i += ZeitelText.unitsAt(text, i);
      return i;
    },

    codePointsAt: function (text, utf16) {
      var n = 0;
      for (var i = 0; i < utf16 && i < text.length; ++n) i += ZeitelText.unitsAt(text, i);
      return n;
    },
  },

  $ZeitelDialogs__deps: ['$ZeitelProtocol', '$ZeitelText'],
  $ZeitelDialogs: {
    all: [], // by handle

    root: function () {
      return document.getElementById('@PAGE@') || document.body;
    },

    of: function (element) {
      var all = ZeitelDialogs.all;
      for (var i = 0; i < all.length; ++i) {
        if (all[i] && all[i].element.contains(element)) return all[i];
      }
      return null;
    },

    indexOf: function (d, element) {
      for (var node = element; node && node !== d.element; node = node.parentNode) {
        if (node.dataset && node.dataset.index !== undefined) return Number(node.dataset.index);
      }
      return -1;
    },

    top: function () {
      var all = ZeitelDialogs.all;
      for (var i = all.length - 1; i >= 0; --i) if (all[i] && all[i].element.isConnected) return all[i];
      return null;
    },

    // The child of parent with that tag and class (the first one), made
    // and appended where there is none: a new dialog's element gets each
    // part in turn, a window the page already holds keeps its own.
    child: function (parent, tag, className) {
      for (var n = parent.firstElementChild; n; n = n.nextElementSibling) {
        if (n.localName === tag && (!className || n.classList.contains(className))) return n;
      }
      var made = document.createElement(tag);
      if (className) made.className = className;
      parent.appendChild(made);
      return made;
    },

    // The caption bar of dialog element e: the title (its element id
    // given) and the close box, with the system menu's button in front for
    // a window that has one. { close, icon }.
    captionBar: function (e, titleId, title, closeName, withMenu) {
      var child = ZeitelDialogs.child;
      var bar = child(e, 'div', '@PAGE@-caption');
      var icon = null;
      if (withMenu) {
        var menuButton = child(bar, 'button', '@PAGE@-caption-menu');
        menuButton.type = 'button';
        menuButton.tabIndex = -1;
        menuButton.setAttribute('aria-haspopup', 'menu');
        menuButton.setAttribute('aria-label', title);
        icon = child(menuButton, 'canvas', '@PAGE@-caption-icon');
        icon.width = icon.height = 16;
      }
      var text = child(bar, 'span', '@PAGE@-caption-text');
      text.id = titleId;
      if (text.textContent !== title) text.textContent = title;
      var close = child(bar, 'button', '@PAGE@-caption-close');
      close.type = 'button';
      close.tabIndex = -1;
      if (close.textContent !== '\u00d7') close.textContent = '\u00d7';
      close.setAttribute('aria-label', closeName);
      return { close: close, icon: icon };
    },

    // The main window the page holds already (the site writes it into the
    // page, and the page's start script shows it), in the page's language:
    // adopted, so that the focus and what was typed meanwhile stay with it.
    // One in another language goes.
    prebuilt: function (modal, elementId) {
      var e = modal ? null : document.getElementById(elementId);
      var name = 'data-@PAGE@-prebuilt';
      if (!e || !e.hasAttribute(name)) return null;
      if (e.getAttribute(name) !== document.documentElement.lang) {
        e.remove();
        return null;
      }
      e.removeAttribute(name);
      return e;
    },

    // The site's own face, for a device that has none of the faces a
    // template's font names: the family the page's --site-face names (the
    // site's style sheet says which, if it brings one), last before the
    // generic family. As the property itself, so that nothing of the
    // page's styles is worked out before the window is.
    withSiteFace: function (families) {
      var at = families.lastIndexOf(',');
      var generic = families.slice(at + 1).trim();
      return families.slice(0, at + 1) + ' var(--site-face, ' + generic + '), ' + generic;
    },

    // A dialog's element: the main window (modal 0) in the page, a modal
    // one as a <dialog>. The dialog.
    create: function (modal, elementId, title, font, fontSize, width, height, closeText) {
      var adopted = ZeitelDialogs.prebuilt(modal, elementId);
      var d = {
        modal: !!modal, controls: [], edits: {}, focus: -1, menuItems: [], live: null, adopted: !!adopted,
        element: adopted || document.createElement(modal ? 'dialog' : 'div'),
      };
      d.handle = ZeitelDialogs.all.length;
      ZeitelDialogs.all.push(d);
      var e = d.element;
      e.id = elementId;
      e.className = '@PAGE@-dialog';
      if (!modal) e.setAttribute('role', 'dialog');
      var caption = ZeitelDialogs.captionBar(e, elementId + '-caption', title, ZeitelText.plain(closeText), !modal);
      e.setAttribute('aria-labelledby', elementId + '-caption');
      d.closeButton = caption.close;
      d.captionIcon = caption.icon;
      var client = ZeitelDialogs.child(e, 'div', '@PAGE@-client');
      client.style.width = width + 'px';
      client.style.height = height + 'px';
      client.style.fontFamily = ZeitelDialogs.withSiteFace(font);
      client.style.fontSize = fontSize + 'px';
      d.client = client;
      return d;
    },

    // A control's positioned element: the adopted window's own, else new.
    outer: function (d, index, tag) {
      var held = d.adopted ? d.client.querySelector('[data-index="' + index + '"]') : null;
      return held && held.localName === tag ? held : document.createElement(tag);
    },

    // Control index of dialog handle; kind (ZeitelProtocol.Control), id and
    // its symbol ('' for none), text, where (pixels), the name assistive
    // technology reads ('' for the text's own), the flags
    // (ZeitelProtocol.ControlFlag); align 0 left, 1 centre, 2 right.
    addControl: function (handle, index, kind, id, symbol, text, x, y, w, h, name, flags, align) {
      var Control = ZeitelProtocol.Control;
      var Flag = ZeitelProtocol.ControlFlag;
      var d = ZeitelDialogs.all[handle];
      var outer;
      var control;
      var alignment = ['left', 'center', 'right'][align] || 'left';
      if (kind === Control.Edit) {
        control = outer = ZeitelDialogs.outer(d, index, 'input');
        control.type = 'text';
        control.className = '@PAGE@-edit' + (flags & Flag.Border ? ' @PAGE@-border' : '')
          + (flags & Flag.Transparent ? ' @PAGE@-transparent' : '');
        control.autocomplete = 'off';
        control.spellcheck = false;
        control.setAttribute('autocorrect', 'off');
        control.setAttribute('autocapitalize', 'off');
        control.readOnly = (flags & Flag.ReadOnly) !== 0;
        if (!control.readOnly) {
          // A phone's whole keyboard: the numeric and decimal ones lack ':'
          // (and the letters of the window's commands).
          control.inputMode = 'text';
          control.setAttribute('enterkeyhint', 'enter');
        }
        control.style.textAlign = alignment;
        d.edits[index] = { value: '', anchor: 0, caret: 0, composing: false };
        if (flags & Flag.Announced) d.live = ZeitelDialogs.announcer();
      } else if (kind === Control.Check) {
        outer = ZeitelDialogs.outer(d, index, 'span');
        outer.className = '@PAGE@-check';
        control = ZeitelDialogs.child(outer, 'input');
        control.type = 'checkbox';
        ZeitelDialogs.child(outer, 'label');
      } else if (kind === Control.Button) {
        control = outer = ZeitelDialogs.outer(d, index, 'button');
        control.type = 'button';
        control.className = '@PAGE@-button';
      } else if (kind === Control.Icon) {
        control = outer = ZeitelDialogs.outer(d, index, 'canvas');
        control.className = '@PAGE@-icon';
        control.setAttribute('role', 'img');
      } else if (kind === Control.Frame) {
        control = outer = ZeitelDialogs.outer(d, index, 'div');
        control.className = '@PAGE@-frame';
        control.setAttribute('aria-hidden', 'true');
      } else {
        control = outer = ZeitelDialogs.outer(d, index, 'span');
        control.className = '@PAGE@-static';
        control.style.textAlign = alignment;
      }
      if (symbol) control.id = symbol;
      if (kind === Control.Check && !symbol) control.id = d.element.id + '-' + index;
      outer.dataset.index = String(index);
      outer.dataset.controlId = String(id);
      if (kind === Control.Edit || kind === Control.Check || kind === Control.Button) {
        control.tabIndex = (flags & Flag.TabStop) !== 0 ? 0 : -1;
      }
      outer.style.left = x + 'px';
      outer.style.top = y + 'px';
      outer.style.width = w + 'px';
      outer.style.height = h + 'px';
      if (outer.parentNode !== d.client) d.client.appendChild(outer);
      d.controls[index] = { kind: kind, outer: outer, element: control,
        prefix: (flags & Flag.NoPrefix) === 0, announced: (flags & Flag.Announced) !== 0 };
      ZeitelDialogs.setText(handle, index, text);
      if (name) control.setAttribute('aria-label', name);
    },

    announcer: function () {
      var live = document.getElementById('@PAGE@-live');
      if (!live) {
        live = document.createElement('div');
        live.id = '@PAGE@-live';
        live.setAttribute('role', 'status');
        live.setAttribute('aria-live', 'polite');
        live.className = '@PAGE@-offscreen';
        document.body.appendChild(live);
      }
      return live;
    },

    setText: function (handle, index, text) {
      var Control = ZeitelProtocol.Control;
      var c = ZeitelDialogs.all[handle].controls[index];
      if (c.kind === Control.Check) {
        var label = c.outer.lastChild;
        label.htmlFor = c.element.id;
        var letter = ZeitelText.put(label, text, c.prefix);
        if (letter) c.element.setAttribute('aria-keyshortcuts', 'Alt+' + letter.toUpperCase());
        else c.element.removeAttribute('aria-keyshortcuts');
      } else if (c.kind === Control.Frame) {
        if (text) ZeitelText.put(ZeitelDialogs.child(c.element, 'span', '@PAGE@-frame-text'), text, true);
        else c.element.textContent = '';
      } else if (c.kind === Control.Static || c.kind === Control.Button) {
        ZeitelText.put(c.element, text, c.prefix);
      }
    },

    // What the edit's model holds, into its element (unless an input
    // method is composing there).
    mirror: function (d, index) {
      var m = d.edits[index];
      var input = d.controls[index].element;
      if (input.value !== m.value) input.value = m.value;
      var value = input.value;
      var anchor = ZeitelText.utf16At(value, m.anchor);
      var caret = ZeitelText.utf16At(value, m.caret);
      input.setSelectionRange(Math.min(anchor, caret), Math.max(anchor, caret),
        caret < anchor ? 'backward' : 'forward');
    },

    // The selection of an edit element as the model counts it, anchor first.
    selectionOf: function (input) {
      var value = input.value;
      var start = ZeitelText.codePointsAt(value, input.selectionStart);
      var end = ZeitelText.codePointsAt(value, input.selectionEnd);
      return input.selectionDirection === 'backward' ? [end, start] : [start, end];
    },

    refocus: function (handle) {
      var d = ZeitelDialogs.all[handle];
      if (d && d.focus >= 0) {
        var element = d.controls[d.focus].element;
        if (document.activeElement !== element) element.focus({ preventScroll: true });
      } else if (d) {
        d.element.focus({ preventScroll: true });
      }
    },

    // The window scales down to a narrow screen: CSS zoom lays the text
    // out again at the smaller size, so it stays sharp. The width is
    // measured unscaled: what an element's own zoom does to its offsetWidth
    // is not the same in every browser. Where the screen is wide enough by
    // far (a dialog's frame and caption are a few pixels wider than its
    // client area), the page is not laid out for it.
    fit: function (d) {
      d.element.style.zoom = '';
      if (parseFloat(d.client.style.width) + 64 < innerWidth - 16) return;
      var width = d.element.offsetWidth;
      var room = document.documentElement.clientWidth - 16;
      var zoom = width > room && width > 0 ? room / width : 1;
      d.element.style.zoom = zoom === 1 ? '' : String(zoom);
    },

    fitAll: function () {
      ZeitelDialogs.all.forEach(function (d) { if (d && d.element.isConnected) ZeitelDialogs.fit(d); });
    },
  },

  zeitel_web_create_dialog__deps: ['$ZeitelDialogs', '$ZeitelInput'].concat(zeitelWebRuntime),
  zeitel_web_create_dialog: function (modal, id, title, font, fontSize, width, height, closeText) {
    var d = ZeitelDialogs.create(modal, UTF8ToString(id), UTF8ToString(title), UTF8ToString(font),
      fontSize, width, height, UTF8ToString(closeText));
    ZeitelInput.listen(d);
    return d.handle;
  },

  zeitel_web_add_control__deps: ['$ZeitelDialogs'].concat(zeitelWebRuntime),
  zeitel_web_add_control: function (handle, index, kind, id, symbol, text, x, y, w, h, name, flags, align) {
    ZeitelDialogs.addControl(handle, index, kind, id, UTF8ToString(symbol), UTF8ToString(text), x, y, w, h,
      UTF8ToString(name), flags, align);
  },

  zeitel_web_set_text__deps: ['$ZeitelDialogs', '$ZeitelProtocol'].concat(zeitelWebRuntime),
  zeitel_web_set_text: function (handle, index, text) {
    var c = ZeitelDialogs.all[handle].controls[index];
    if (c.kind !== ZeitelProtocol.Control.Edit) ZeitelDialogs.setText(handle, index, UTF8ToString(text));
  },

  // The edit's model (text, anchor and caret in characters) into its
  // element, and into the live region where its changes are announced.
  zeitel_web_show_edit__deps: ['$ZeitelDialogs'].concat(zeitelWebRuntime),
  zeitel_web_show_edit: function (handle, index, text, anchor, caret) {
    var d = ZeitelDialogs.all[handle];
    var m = d.edits[index];
    m.value = UTF8ToString(text);
    m.anchor = anchor;
    m.caret = caret;
    if (!m.composing) ZeitelDialogs.mirror(d, index);
    if (d.controls[index].announced && d.live.textContent !== m.value) d.live.textContent = m.value;
  },

  zeitel_web_set_check__deps: ['$ZeitelDialogs'],
  zeitel_web_set_check: function (handle, index, checked) {
    ZeitelDialogs.all[handle].controls[index].element.checked = !!checked;
  },

  zeitel_web_focus__deps: ['$ZeitelDialogs'],
  zeitel_web_focus: function (handle, index) {
    var d = ZeitelDialogs.all[handle];
    d.focus = index;
    var c = d.controls[index];
    if (c && document.activeElement !== c.element) c.element.focus({ preventScroll: true });
  },

  zeitel_web_refocus__deps: ['$ZeitelDialogs'],
  zeitel_web_refocus: function (handle) { ZeitelDialogs.refocus(handle); },

  // An icon picture (RGBA, size x size) drawn into a canvas: the control's,
  // or with index -1 the caption's.
  zeitel_web_draw_icon__deps: ['$ZeitelDialogs'].concat(zeitelWebRuntime),
  zeitel_web_draw_icon: function (handle, index, size, pixels, description) {
    var d = ZeitelDialogs.all[handle];
    var canvas = index < 0 ? d.captionIcon : d.controls[index].element;
    if (!canvas) return;
    canvas.width = size;
    canvas.height = size;
    if (index >= 0) {
      canvas.style.width = size + 'px';
      canvas.style.height = size + 'px';
      var text = UTF8ToString(description);
      if (text) canvas.setAttribute('aria-label', text);
    }
    var image = new ImageData(new Uint8ClampedArray(HEAPU8.slice(pixels, pixels + size * size * 4).buffer),
      size, size);
    canvas.getContext('2d').putImageData(image, 0, 0);
  },

  zeitel_web_show__deps: ['$ZeitelDialogs'],
  zeitel_web_show: function (handle) {
    var d = ZeitelDialogs.all[handle];
    if (!d.element.isConnected) ZeitelDialogs.root().appendChild(d.element);
    if (d.modal && !d.element.open) d.element.showModal();
    ZeitelDialogs.fit(d);
  },

  zeitel_web_destroy__deps: ['$ZeitelDialogs', '$ZeitelMenu'],
  zeitel_web_destroy: function (handle) {
    var d = ZeitelDialogs.all[handle];
    if (!d) return;
    ZeitelMenu.closeIn(d);
    if (d.modal && d.element.open) d.element.close();
    d.element.remove();
    ZeitelDialogs.all[handle] = null;
  },
});
