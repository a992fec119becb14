// What the web backend's test program (WebDialogTest.cpp) asks of the page
// it runs in (linked with --pre-js): each helper takes and answers JSON
// through WebTest.call, so that the tests compare texts.
var WebTest = (function () {
  'use strict';

  function one(selector) {
    var element = document.querySelector(selector);
    if (!element) throw new Error('no element ' + selector);
    return element;
  }

  // An event of the kind its type names, dispatched on the element;
  // whether something prevented its default, and for a clipboard event
  // what it left on the clipboard.
  function dispatch(args) {
    var target = one(args[0]);
    var type = args[1];
    var init = Object.assign({ bubbles: true, cancelable: true, composed: true }, args[2] || {});
    var event;
    var data = null;
    if (type === 'keydown' || type === 'keyup') {
      event = new KeyboardEvent(type, init);
    } else if (type === 'beforeinput' || type === 'input') {
      event = new InputEvent(type, init);
    } else if (type === 'copy' || type === 'cut' || type === 'paste') {
      data = new DataTransfer();
      if (init.text !== undefined) data.setData('text/plain', init.text);
      event = new ClipboardEvent(type, { clipboardData: data, bubbles: true, cancelable: true });
    } else if (type.indexOf('composition') === 0) {
      event = new CompositionEvent(type, init);
    } else if (type.indexOf('pointer') === 0) {
      event = new PointerEvent(type, init);
    } else {
      event = new MouseEvent(type, init);
    }
    var prevented = !target.dispatchEvent(event);
    return data ? [prevented, data.getData('text/plain')] : prevented;
  }

  var helpers = {
    rect: function (selector) {
      var element = one(selector);
      var client = element.closest('.zeitel-client');
      var r = element.getBoundingClientRect();
      var c = client.getBoundingClientRect();
      return [Math.round(r.left - c.left), Math.round(r.top - c.top), Math.round(r.width),
        Math.round(r.height)];
    },
    count: function (selector) { return document.querySelectorAll(selector).length; },
    attr: function (args) { return one(args[0]).getAttribute(args[1]); },
    prop: function (args) { return one(args[0])[args[1]]; },
    text: function (selector) { return one(selector).textContent; },
    // The page's own positions in a text of UTF-16 units (web-dialogs.js).
    positions: function (units) {
      var text = String.fromCharCode.apply(null, units);
      var answer = [];
      for (var n = 0; n <= units.length + 1; ++n) {
        answer.push([ZeitelText.utf16At(text, n), ZeitelText.codePointsAt(text, n)]);
      }
      return answer;
    },
    // The page's mnemonic of a text: the letter and the text as shown.
    mnemonic: function (text) {
      var element = document.createElement('span');
      var letter = ZeitelText.put(element, text, true);
      return [letter, element.innerHTML];
    },
    matches: function (args) { return one(args[0]).matches(args[1]); },
    focused: function () {
      var e = document.activeElement;
      return e ? (e.id || e.tagName) : null;
    },
    selection: function (selector) {
      var e = one(selector);
      return [e.selectionStart, e.selectionEnd];
    },
    setValue: function (args) {
      one(args[0]).value = args[1];
      return null;
    },
    select: function (args) {
      var e = one(args[0]);
      e.focus();
      e.setSelectionRange(args[1], args[2]);
      return null;
    },
    click: function (selector) {
      one(selector).click();
      return null;
    },
    dispatch: dispatch,
    fontAvailable: function (font) { return document.fonts.check(font); },
    idle: function () { return document.documentElement.hasAttribute('data-zeitel-idle'); },
    // Steps played one by one once the program waits for events (each
    // after it is idle again): {call: name, args: ...}; what the steps
    // called "record" answered lands in seen().
    later: function (steps) {
      var queue = steps.slice();
      window.__seen = [];
      var next = function () {
        if (queue.length === 0) return;
        if (!document.documentElement.hasAttribute('data-zeitel-idle')) {
          setTimeout(next, 1);
          return;
        }
        var step = queue.shift();
        var answer = helpers[step.call](step.args);
        if (step.record) window.__seen.push(answer);
        setTimeout(next, 1);
      };
      setTimeout(next, 0);
      return null;
    },
    seen: function () { return window.__seen || []; },
  };

  return {
    call: function (name, json) {
      var answer = helpers[name](JSON.parse(json));
      return JSON.stringify(answer === undefined ? null : answer);
    },
  };
})();
