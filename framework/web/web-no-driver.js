// The scripted-input imports of a program that plays no scripts (the site):
// the backend refers to them, only the test programs call them
// (web-driver.js), so here each only says it was called.
(function () {
  var names = ['dispatch_key', 'dispatch_text', 'dispatch_click', 'dispatch_select', 'press_box', 'read_value',
    'read_selection', 'read_checked'];
  var library = {};
  names.forEach(function (name) {
    library['zeitel_web_' + name] = function () { abort('scripted input is not linked into this program'); };
  });
  mergeInto(LibraryManager.library, library);
})();
