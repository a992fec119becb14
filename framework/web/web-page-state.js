// The page around the program (--js-library): its state and language as
// the page's attributes say them, the browser's languages, the dialog
// font's metrics, help in a new tab, and the view of the program's end.
var zeitelWebRuntime = ['$UTF8ToString', '$stringToUTF8', '$lengthBytesUTF8']
  .filter(function (name) { return name in LibraryManager.library; });

mergeInto(LibraryManager.library, {
  zeitel_web_set_state__deps: zeitelWebRuntime,
  zeitel_web_set_state: function (state) {
    document.documentElement.dataset.zeitel = UTF8ToString(state);
  },

  zeitel_web_set_language__deps: zeitelWebRuntime,
  zeitel_web_set_language: function (code) {
    document.documentElement.lang = UTF8ToString(code);
  },

  // The languages the browser prefers, comma-separated, and the ?lang= of
  // the address after a '|'; the bytes it needs.
  zeitel_web_languages__deps: zeitelWebRuntime,
  zeitel_web_languages: function (buffer, size) {
    var list = (navigator.languages && navigator.languages.length > 0)
      ? navigator.languages : [navigator.language || ''];
    var asked = new URLSearchParams(location.search).get('lang') || '';
    var text = list.join(',') + '|' + asked;
    if (size > 0) stringToUTF8(text, buffer, size);
    return lengthBytesUTF8(text);
  },

  // A font's dialog-unit metrics: the width of the 52 Latin letters drawn
  // in one run and the height of a line (ascent and descent), in CSS
  // pixels, rounded.
  $ZeitelMeasure: { context: null },
  zeitel_web_measure__deps: ['$ZeitelMeasure'].concat(zeitelWebRuntime),
  zeitel_web_measure: function (font, letters, out) {
    if (!ZeitelMeasure.context) ZeitelMeasure.context = document.createElement('canvas').getContext('2d');
    var context = ZeitelMeasure.context;
    context.font = UTF8ToString(font);
    var m = context.measureText(UTF8ToString(letters));
    HEAP32[out >> 2] = Math.round(m.width);
    HEAP32[(out >> 2) + 1] = Math.round(m.fontBoundingBoxAscent + m.fontBoundingBoxDescent);
  },

  zeitel_web_open_help__deps: zeitelWebRuntime,
  zeitel_web_open_help: function (url) {
    return window.open(UTF8ToString(url), '_blank') ? 1 : 0;
  },

  zeitel_web_show_ended__deps: ['$ZeitelQueue', '$ZeitelProtocol', '$ZeitelDialogs'].concat(zeitelWebRuntime),
  zeitel_web_show_ended: function (text, buttonText) {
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
        ZeitelQueue.enqueue({ kind: ZeitelProtocol.Kind.Restart });
      });
      view.appendChild(button);
      ZeitelDialogs.root().appendChild(view);
    }
    view.querySelector('#zeitel-ended-text').textContent = UTF8ToString(text);
    view.querySelector('#zeitel-restart').textContent = UTF8ToString(buttonText);
    view.hidden = false;
    document.documentElement.dataset.zeitel = 'ended';
    view.querySelector('#zeitel-restart').focus();
  },

  zeitel_web_hide_ended: function () {
    var view = document.getElementById('zeitel-ended');
    if (view) view.hidden = true;
  },
});
