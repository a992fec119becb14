// The page's event queue and the program's one wait point (--js-library).
//
// The program runs as one modal loop on one wait point: it takes the next
// event from the queue here, and when the queue is empty it waits, through
// ASYNCIFY, until a listener queues one (zeitel_web_wait, listed in
// ASYNCIFY_IMPORTS). JavaScript never calls into the program otherwise: the
// listeners (web-input.js) only queue what happened.
//
// The runtime's string helpers are library functions in newer Emscriptens
// and always there in older ones: they are declared where the library has them.
var zeitelWebRuntime = ['$UTF8ToString', '$stringToUTF8', '$lengthBytesUTF8']
  .filter(function (name) { return name in LibraryManager.library; });

mergeInto(LibraryManager.library, {
  $ZeitelQueue__deps: ['$ZeitelProtocol'],
  $ZeitelQueue: {
    records: [],
    waiting: null, // resolves the one wait in flight
    held: null,    // a clipboard key waiting for its clipboard event
    current: null, // the event the program took last

    setIdle: function (idle) {
      var html = document.documentElement;
      if (idle) html.setAttribute('data-@PAGE@-idle', '');
      else html.removeAttribute('data-@PAGE@-idle');
    },

    // A held clipboard key goes on without its clipboard event.
    release: function () {
      var record = ZeitelQueue.held;
      if (!record) return;
      ZeitelQueue.held = null;
      clearTimeout(record.timer);
      delete record.timer;
      ZeitelQueue.push(record);
    },

    hold: function (record) {
      ZeitelQueue.release();
      ZeitelQueue.held = record;
      ZeitelQueue.setIdle(false);
      // A clipboard key the browser answers with no event still arrives.
      record.timer = setTimeout(ZeitelQueue.release, 0);
    },

    // The held key, taken by its clipboard event; null for none.
    takeHeld: function () {
      var record = ZeitelQueue.held;
      ZeitelQueue.held = null;
      if (record) {
        clearTimeout(record.timer);
        delete record.timer;
      }
      return record;
    },

    push: function (record) {
      ZeitelQueue.records.push(record);
      ZeitelQueue.setIdle(false);
      var wake = ZeitelQueue.waiting;
      if (wake) {
        ZeitelQueue.waiting = null;
        wake();
      }
    },

    enqueue: function (record) {
      ZeitelQueue.release();
      ZeitelQueue.push(record);
    },

    whenQueued: function () {
      if (ZeitelQueue.records.length > 0) return Promise.resolve(0);
      ZeitelQueue.setIdle(true);
      return new Promise(function (resolve) {
        ZeitelQueue.waiting = function () { resolve(0); };
      });
    },
  },

  zeitel_web_wait__deps: ['$Asyncify', '$ZeitelQueue'],
  zeitel_web_wait: function () {
    return Asyncify.handleAsync(function () { return ZeitelQueue.whenQueued(); });
  },

  // Writes the next event into the program's fields, laid out as the
  // protocol's table says; its kind, 0 for none.
  zeitel_web_take__deps: ['$ZeitelQueue', '$ZeitelProtocol'].concat(zeitelWebRuntime),
  zeitel_web_take: function (fields) {
    var record = ZeitelQueue.records.shift();
    if (!record) return 0;
    ZeitelQueue.current = record;
    var at = ZeitelProtocol.Field;
    var flag = ZeitelProtocol.EventFlag;
    var f = fields >> 2;
    HEAP32[f + at.Kind] = record.kind;
    HEAP32[f + at.Dialog] = record.dialog === undefined ? -1 : record.dialog;
    HEAP32[f + at.Index] = record.index === undefined ? -1 : record.index;
    HEAP32[f + at.First] = record.first || 0;
    HEAP32[f + at.Second] = record.second || 0;
    HEAP32[f + at.Flags] = (record.shift ? flag.Shift : 0) | (record.ctrl ? flag.Ctrl : 0) |
      (record.alt ? flag.Alt : 0) | (record.clip !== undefined ? flag.Clipboard : 0);
    HEAP32[f + at.Location] = record.location || 0;
    HEAP32[f + at.KeyBytes] = lengthBytesUTF8(record.key || '');
    HEAP32[f + at.CodeBytes] = lengthBytesUTF8(record.code || '');
    HEAP32[f + at.TextBytes] = lengthBytesUTF8(record.text || '');
    HEAP32[f + at.ClipboardBytes] = lengthBytesUTF8(record.clip || '');
    return record.kind;
  },

  // One of the current event's strings, numbered as the table numbers them.
  zeitel_web_event_string__deps: ['$ZeitelQueue', '$ZeitelProtocol'].concat(zeitelWebRuntime),
  zeitel_web_event_string: function (which, buffer, size) {
    var names = {};
    var strings = ZeitelProtocol.EventString;
    names[strings.Key] = 'key';
    names[strings.Code] = 'code';
    names[strings.Text] = 'text';
    names[strings.Clipboard] = 'clip';
    var current = ZeitelQueue.current;
    stringToUTF8((current && current[names[which]]) || '', buffer, size);
  },
});
