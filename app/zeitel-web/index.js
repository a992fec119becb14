//# allFunctionsCalledOnLoad
// (The line above, which the site keeps, asks Chromium to compile every
// function of this script as it arrives, off the page's thread: each of
// them is wanted while the page starts, or soon after.)
//
// The page's start: the settings the program (zeitel.js) reads as it
// loads. The program writes to its streams only on a fault, which goes to
// the console as an error; should it not start at all, the page says so,
// in place of the window it showed while the program loaded.
//
// The program starts once the window the page holds has been drawn:
// zeitel-start.js shows it and marks the page data-zeitel-drawn a frame
// later, and this script, which runs after it, waits a frame of its own
// should that never come (and a quarter of a second in a tab that is not
// shown, which draws no frames). Started before, the program would keep
// the browser from drawing the window; what is typed meanwhile waits for
// it.
var zeitelLoaded = false;
var zeitelDrawn = false;
var zeitelStarted = false;
function zeitelStart() {
  zeitelDrawn = zeitelDrawn || document.documentElement.hasAttribute('data-zeitel-drawn');
  if (zeitelStarted || !zeitelLoaded || !zeitelDrawn) return;
  zeitelStarted = true;
  Module.callMain();
}
new MutationObserver(zeitelStart)
  .observe(document.documentElement, { attributes: true, attributeFilter: ['data-zeitel-drawn'] });
function zeitelAnyway() {
  zeitelDrawn = true;
  zeitelStart();
}
requestAnimationFrame(function () { setTimeout(zeitelAnyway, 0); });
setTimeout(zeitelAnyway, 250);

// The program's code is compiled from here on, while the page draws the
// window and zeitel.js is read; zeitel.js then only instantiates it. Where
// streaming compilation fails (a server that gives .wasm another type) the
// code is compiled from its bytes; a browser without it leaves it all to
// zeitel.js, which says so should there be no WebAssembly at all.
var zeitelCode = typeof WebAssembly === 'object' && WebAssembly.compileStreaming
  ? WebAssembly.compileStreaming(fetch('zeitel.wasm', { credentials: 'same-origin' }))
    .catch(function () { return null; })
  : null;
function zeitelInstantiate(imports, receive) {
  zeitelCode
    .then(function (code) {
      if (code) return WebAssembly.instantiate(code, imports);
      return fetch('zeitel.wasm', { credentials: 'same-origin' })
        .then(function (response) { return response.arrayBuffer(); })
        .then(function (bytes) { return WebAssembly.instantiate(bytes, imports); })
        .then(function (made) { return made.instance; });
    })
    .then(function (instance) { receive(instance); }, function (reason) {
      console.error('zeitel.wasm: ' + reason);
      Module.onAbort(reason);
    });
  return {};
}

var Module = {
  instantiateWasm: zeitelCode ? zeitelInstantiate : undefined,
  onRuntimeInitialized: function () {
    zeitelLoaded = true;
    zeitelStart();
  },
  print: function (text) { console.log(text); },
  printErr: function (text) { console.error(text); },
  onAbort: function () {
    var fault = document.getElementById('zeitel-fault');
    if (fault) fault.hidden = false;
    var shown = document.querySelector('[data-zeitel-prebuilt]');
    if (shown) shown.remove();
  },
};
