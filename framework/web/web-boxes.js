// Message boxes (--js-library): modal <dialog>s with the native kinds'
// icons drawn as SVG and the buttons the program names; Enter, Esc, Left,
// Right and Tab as on the desktop.
var zeitelWebRuntime = ['$UTF8ToString', '$stringToUTF8', '$lengthBytesUTF8']
  .filter(function (name) { return name in LibraryManager.library; });

mergeInto(LibraryManager.library, {
  $ZeitelBoxes__deps: ['$ZeitelProtocol', '$ZeitelQueue', '$ZeitelDialogs', '$ZeitelKeys'],
  $ZeitelBoxes: {
    IDOK: 1,
    IDCANCEL: 2,
    box: null, // the box that is up: { element, handle, escape }
    opened: 0,

    icons: {
      question: ['circle', '#1c5fb4', '?'], exclamation: ['triangle', '#e5a50a', '!'],
      information: ['circle', '#1c5fb4', 'i'], stop: ['circle', '#c01c28', '\u00d7'],
    },

    icon: function (kind) {
      var ns = 'http://www.w3.org/2000/svg';
      var svg = document.createElementNS(ns, 'svg');
      svg.setAttribute('class', '@PAGE@-box-icon');
      svg.setAttribute('viewBox', '0 0 32 32');
      svg.setAttribute('aria-hidden', 'true');
      svg.dataset.icon = kind;
      var look = ZeitelBoxes.icons[kind];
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
    },

    // A modal message box; icon '' for none. Its handle (a negative
    // number, as the events it sends say).
    open: function (title, text, icon, withCancel, okText, cancelText) {
      var IDOK = ZeitelBoxes.IDOK;
      var IDCANCEL = ZeitelBoxes.IDCANCEL;
      var element = document.createElement('dialog');
      element.id = '@PAGE@-message-box';
      element.className = '@PAGE@-box';
      element.setAttribute('role', 'alertdialog');
      element.setAttribute('aria-labelledby', '@PAGE@-message-box-caption');
      element.setAttribute('aria-describedby', '@PAGE@-message-box-text');
      var caption = ZeitelDialogs.captionBar(element, '@PAGE@-message-box-caption', title,
        withCancel ? cancelText : okText, false);
      var close = caption.close;
      var body = document.createElement('div');
      body.className = '@PAGE@-box-body';
      if (icon) body.appendChild(ZeitelBoxes.icon(icon));
      var p = document.createElement('p');
      p.id = '@PAGE@-message-box-text';
      p.textContent = text;
      body.appendChild(p);
      element.appendChild(body);
      var buttons = document.createElement('div');
      buttons.className = '@PAGE@-box-buttons';
      (withCancel ? [IDOK, IDCANCEL] : [IDOK]).forEach(function (answer) {
        var b = document.createElement('button');
        b.type = 'button';
        b.dataset.answer = String(answer);
        b.textContent = answer === IDOK ? okText : cancelText;
        if (answer === IDOK) b.autofocus = true;
        buttons.appendChild(b);
      });
      element.appendChild(buttons);
      var handle = -2 - ZeitelBoxes.opened++;
      var box = { element: element, handle: handle, escape: withCancel ? IDCANCEL : IDOK };
      ZeitelBoxes.box = box;
      var answerWith = function (answer) {
        ZeitelQueue.enqueue({ kind: ZeitelProtocol.Kind.Answer, dialog: handle, first: answer });
      };
      element.addEventListener('click', function (event) {
        if (event.target === close) answerWith(box.escape);
        var b = event.target.closest('button[data-answer]');
        if (b) answerWith(Number(b.dataset.answer));
      });
      // A press keeps the focus where it is, as in a dialog: one taken by a
      // button would take the selection out of the input line, and the
      // focus given back when the box closes would not bring it back.
      element.addEventListener('mousedown', function (event) { event.preventDefault(); });
      element.addEventListener('cancel', function (event) { event.preventDefault(); });
      element.addEventListener('keydown', function (event) {
        event.stopPropagation();
        // The browser's keys (reload among them) are the browser's here too.
        if (ZeitelKeys.rule(event) === 'browser') return;
        var all = Array.prototype.slice.call(buttons.children);
        var at = all.indexOf(document.activeElement);
        if (event.key === 'Enter') {
          event.preventDefault();
          answerWith(Number((all[at] || all[0]).dataset.answer));
        } else if (event.key === 'Escape') {
          event.preventDefault();
          answerWith(box.escape);
        } else if (event.key === 'ArrowLeft' || event.key === 'ArrowRight' || event.key === 'Tab') {
          // Tab stays among the buttons, as on the desktop: a modal <dialog>
          // would let it leave for the browser, and Enter and Esc with it.
          event.preventDefault();
          var step = event.key === 'ArrowLeft' || (event.key === 'Tab' && event.shiftKey) ? -1 : 1;
          all[((at < 0 ? 0 : at) + step + all.length) % all.length].focus();
        } else if (event.key !== ' ') {
          event.preventDefault();
        }
      });
      ZeitelDialogs.root().appendChild(element);
      element.showModal();
      return handle;
    },
  },

  zeitel_web_open_box__deps: ['$ZeitelBoxes'].concat(zeitelWebRuntime),
  zeitel_web_open_box: function (title, text, icon, withCancel, okText, cancelText) {
    return ZeitelBoxes.open(UTF8ToString(title), UTF8ToString(text), UTF8ToString(icon), withCancel,
      UTF8ToString(okText), UTF8ToString(cancelText));
  },

  zeitel_web_close_box__deps: ['$ZeitelBoxes'],
  zeitel_web_close_box: function (handle) {
    var box = ZeitelBoxes.box;
    if (!box || box.handle !== handle) return;
    box.element.close();
    box.element.remove();
    ZeitelBoxes.box = null;
  },
});
