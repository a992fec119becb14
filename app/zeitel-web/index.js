// The page's start: the settings the program (zeitel.js) reads as it
// loads. The program writes to its streams only on a fault, which goes to
// the console as an error; should it not start at all, the page says so,
// in place of the window it showed while the program loaded.
var Module = {
  print: function (text) { console.log(text); },
  printErr: function (text) { console.error(text); },
  onAbort: function () {
    var fault = document.getElementById('zeitel-fault');
    if (fault) fault.hidden = false;
    var shown = document.querySelector('[data-zeitel-prebuilt]');
    if (shown) shown.remove();
  },
};
