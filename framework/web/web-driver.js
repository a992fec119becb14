// Scripted input (--js-library, for the test programs only, with
// WebPageDriver): the DOM events a person's actions dispatch, on the real
// elements, and what the page shows, read back.
var zeitelWebRuntime = ['$UTF8ToString', '$stringToUTF8', '$lengthBytesUTF8']
  .filter(function (name) { return name in LibraryManager.library; });

mergeInto(LibraryManager.library, {
  $ZeitelDriver__deps: ['$ZeitelDialogs'],
  $ZeitelDriver: {
    targetOf: function (handle, index) {
      var d = ZeitelDialogs.all[handle];
      var c = d.controls[index];
      return c ? c.element : d.element;
    },
    init: { bubbles: true, cancelable: true, composed: true, button: 0 },
  },

  zeitel_web_dispatch_key__deps: ['$ZeitelDriver', '$ZeitelQueue'].concat(zeitelWebRuntime),
  zeitel_web_dispatch_key: function (handle, index, key, code, location, shift, ctrl, alt, clip) {
    var target = ZeitelDriver.targetOf(handle, index);
    var name = UTF8ToString(key);
    var init = { key: name, code: UTF8ToString(code), location: location, shiftKey: !!shift, ctrlKey: !!ctrl,
      altKey: !!alt, bubbles: true, cancelable: true, composed: true };
    var taken = !target.dispatchEvent(new KeyboardEvent('keydown', init));
    if (!taken && ZeitelQueue.held) {
      // What the browser goes on to do with a clipboard key.
      var lower = name.length === 1 ? name.toLowerCase() : name;
      var type = lower === 'v' || (lower === 'Insert' && shift) ? 'paste'
        : lower === 'x' || lower === 'Delete' ? 'cut' : 'copy';
      var data = new DataTransfer();
      if (type === 'paste') data.setData('text/plain', UTF8ToString(clip));
      target.dispatchEvent(new ClipboardEvent(type, { clipboardData: data, bubbles: true, cancelable: true }));
    }
    target.dispatchEvent(new KeyboardEvent('keyup', init));
  },

  zeitel_web_dispatch_text__deps: ['$ZeitelDriver'].concat(zeitelWebRuntime),
  zeitel_web_dispatch_text: function (handle, index, text) {
    ZeitelDriver.targetOf(handle, index).dispatchEvent(new InputEvent('beforeinput', {
      inputType: 'insertText', data: UTF8ToString(text), bubbles: true, cancelable: true, composed: true }));
  },

  zeitel_web_dispatch_click__deps: ['$ZeitelDriver'],
  zeitel_web_dispatch_click: function (handle, index) {
    var target = ZeitelDriver.targetOf(handle, index);
    var init = ZeitelDriver.init;
    target.dispatchEvent(new PointerEvent('pointerdown', init));
    target.dispatchEvent(new MouseEvent('mousedown', init));
    target.dispatchEvent(new PointerEvent('pointerup', init));
    target.dispatchEvent(new MouseEvent('mouseup', init));
    target.click();
  },

  // A selection made with the mouse: the press puts the focus there, the
  // release ends the selection.
  zeitel_web_dispatch_select__deps: ['$ZeitelDriver', '$ZeitelText'],
  zeitel_web_dispatch_select: function (handle, index, start, end) {
    var input = ZeitelDriver.targetOf(handle, index);
    var init = ZeitelDriver.init;
    input.dispatchEvent(new PointerEvent('pointerdown', init));
    if (input.dispatchEvent(new MouseEvent('mousedown', init))) input.focus({ preventScroll: true });
    var value = input.value;
    var length = ZeitelText.codePointsAt(value, value.length);
    var from = ZeitelText.utf16At(value, start < 0 ? length : start);
    var to = ZeitelText.utf16At(value, end < 0 ? length : end);
    input.setSelectionRange(Math.min(from, to), Math.max(from, to), to < from ? 'backward' : 'forward');
    input.dispatchEvent(new PointerEvent('pointerup', init));
    input.dispatchEvent(new MouseEvent('mouseup', init));
  },

  // A scripted answer: the click a person would give.
  zeitel_web_press_box__deps: ['$ZeitelBoxes'],
  zeitel_web_press_box: function (handle, answer) {
    var box = ZeitelBoxes.box;
    if (!box || box.handle !== handle) return;
    var b = box.element.querySelector('button[data-answer="' + answer + '"]') ||
      box.element.querySelector('button[data-answer]');
    b.click();
  },

  // What an element shows: an edit's value, a check box's tick; the
  // selection in characters, start first.
  zeitel_web_read_value__deps: ['$ZeitelDialogs', '$ZeitelProtocol'].concat(zeitelWebRuntime),
  zeitel_web_read_value: function (handle, index, buffer, size) {
    var c = ZeitelDialogs.all[handle].controls[index];
    var value = c.kind === ZeitelProtocol.Control.Edit ? c.element.value : c.element.textContent;
    if (size > 0) stringToUTF8(value, buffer, size);
    return lengthBytesUTF8(value);
  },

  zeitel_web_read_selection__deps: ['$ZeitelDialogs', '$ZeitelText'],
  zeitel_web_read_selection: function (handle, index, out) {
    var input = ZeitelDialogs.all[handle].controls[index].element;
    var value = input.value;
    HEAP32[out >> 2] = ZeitelText.codePointsAt(value, input.selectionStart);
    HEAP32[(out >> 2) + 1] = ZeitelText.codePointsAt(value, input.selectionEnd);
  },

  zeitel_web_read_checked__deps: ['$ZeitelDialogs'],
  zeitel_web_read_checked: function (handle, index) {
    return ZeitelDialogs.all[handle].controls[index].element.checked ? 1 : 0;
  },
});
