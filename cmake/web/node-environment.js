// A program for node sees the environment it was started in, as a native
// program does (the language variables, for one). Emscripten would give it
// a made-up one of its own instead. A program that never reads its
// environment has none to fill.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  if (typeof ENV === 'undefined') return;
  ['USER', 'LOGNAME', 'PATH', 'PWD', 'HOME', 'LANG', '_'].forEach(function (name) {
    ENV[name] = undefined;
  });
  Object.assign(ENV, process.env);
});
