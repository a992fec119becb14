// The program's imports from the browser side (web-page.js, linked with
// --pre-js): strings arrive as UTF-8 pointers and are read here. The one
// import that waits, zeitel_web_wait, is listed in ASYNCIFY_IMPORTS
// (framework/web/CMakeLists.txt).
mergeInto(LibraryManager.library, {
  zeitel_web_wait__deps: ['$Asyncify'],
  zeitel_web_wait: function () {
    return Asyncify.handleAsync(function () { return ZeitelWeb.whenQueued(); });
  },
  zeitel_web_take: function (fields) { return ZeitelWeb.take(fields); },
  zeitel_web_event_string: function (which, buffer, size) {
    ZeitelWeb.eventString(which, buffer, size);
  },
  zeitel_web_create_dialog: function (modal, id, title, font, fontSize, width, height, closeText) {
    return ZeitelWeb.createDialog(modal, UTF8ToString(id), UTF8ToString(title), UTF8ToString(font),
      fontSize, width, height, UTF8ToString(closeText));
  },
  zeitel_web_add_control: function (handle, index, kind, id, symbol, text, x, y, w, h, name, flags, align) {
    ZeitelWeb.addControl(handle, index, kind, id, UTF8ToString(symbol), UTF8ToString(text), x, y, w, h,
      UTF8ToString(name), flags, align);
  },
  zeitel_web_set_text: function (handle, index, text) {
    ZeitelWeb.setText(handle, index, UTF8ToString(text));
  },
  zeitel_web_show_edit: function (handle, index, text, anchor, caret) {
    ZeitelWeb.showEdit(handle, index, UTF8ToString(text), anchor, caret);
  },
  zeitel_web_set_check: function (handle, index, checked) { ZeitelWeb.setCheck(handle, index, checked); },
  zeitel_web_focus: function (handle, index) { ZeitelWeb.focus(handle, index); },
  zeitel_web_refocus: function (handle) { ZeitelWeb.refocus(handle); },
  zeitel_web_draw_icon: function (handle, index, size, pixels, description) {
    ZeitelWeb.drawIcon(handle, index, size, pixels, UTF8ToString(description));
  },
  zeitel_web_show: function (handle) { ZeitelWeb.show(handle); },
  zeitel_web_destroy: function (handle) { ZeitelWeb.destroy(handle); },
  zeitel_web_menu_item: function (handle, separator, command, text) {
    ZeitelWeb.menuItem(handle, separator, command, UTF8ToString(text));
  },
  zeitel_web_open_menu: function (handle, x, y) { ZeitelWeb.openMenu(handle, x, y); },
  zeitel_web_open_box: function (title, text, icon, withCancel, okText, cancelText) {
    return ZeitelWeb.openBox(UTF8ToString(title), UTF8ToString(text), UTF8ToString(icon), withCancel,
      UTF8ToString(okText), UTF8ToString(cancelText));
  },
  zeitel_web_press_box: function (handle, answer) { ZeitelWeb.pressBox(handle, answer); },
  zeitel_web_close_box: function (handle) { ZeitelWeb.closeBox(handle); },
  zeitel_web_set_state: function (state) { ZeitelWeb.setState(UTF8ToString(state)); },
  zeitel_web_set_language: function (code) { ZeitelWeb.setLanguage(UTF8ToString(code)); },
  zeitel_web_languages: function (buffer, size) {
    var text = ZeitelWeb.languages();
    if (size > 0) stringToUTF8(text, buffer, size);
    return lengthBytesUTF8(text);
  },
  zeitel_web_measure: function (font, letters, out) {
    var m = ZeitelWeb.measure(UTF8ToString(font), UTF8ToString(letters));
    HEAP32[out >> 2] = m[0];
    HEAP32[(out >> 2) + 1] = m[1];
  },
  zeitel_web_open_help: function (url) { return ZeitelWeb.openHelp(UTF8ToString(url)); },
  zeitel_web_show_ended: function (text, button) {
    ZeitelWeb.showEnded(UTF8ToString(text), UTF8ToString(button));
  },
  zeitel_web_hide_ended: function () { ZeitelWeb.hideEnded(); },
  zeitel_web_dispatch_key: function (handle, index, key, code, location, shift, ctrl, alt, clip) {
    ZeitelWeb.dispatchKey(handle, index, UTF8ToString(key), UTF8ToString(code), location, shift, ctrl,
      alt, UTF8ToString(clip));
  },
  zeitel_web_dispatch_text: function (handle, index, text) {
    ZeitelWeb.dispatchText(handle, index, UTF8ToString(text));
  },
  zeitel_web_dispatch_click: function (handle, index) { ZeitelWeb.dispatchClick(handle, index); },
  zeitel_web_dispatch_select: function (handle, index, start, end) {
    ZeitelWeb.dispatchSelect(handle, index, start, end);
  },
  zeitel_web_read_value: function (handle, index, buffer, size) {
    return ZeitelWeb.readValue(handle, index, buffer, size);
  },
  zeitel_web_read_selection: function (handle, index, out) { ZeitelWeb.readSelection(handle, index, out); },
  zeitel_web_read_checked: function (handle, index) { return ZeitelWeb.readChecked(handle, index); },
});
