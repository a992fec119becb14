// The page around the program (--js-library): its state and language as
// the page's attributes say them, the browser's languages, the dialog
// font's metrics and help in a new tab.
var zeitelWebRuntime = ['$UTF8ToString', '$stringToUTF8', '$lengthBytesUTF8']
  .filter(function (name) { return name in LibraryManager.library; });

mergeInto(LibraryManager.library, {
  zeitel_web_set_state__deps: zeitelWebRuntime,
  zeitel_web_set_state: function (state) {
    document.documentElement.setAttribute('data-@PAGE@', UTF8ToString(state));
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
});
