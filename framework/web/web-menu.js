// The system menu (--js-library): the page's stand-in for the window
// manager's, its items given by the program, chosen with the keys and the
// mouse as a desktop's menu is.
var zeitelWebRuntime = ['$UTF8ToString', '$stringToUTF8', '$lengthBytesUTF8']
  .filter(function (name) { return name in LibraryManager.library; });

mergeInto(LibraryManager.library, {
  $ZeitelMenu__deps: ['$ZeitelProtocol', '$ZeitelQueue', '$ZeitelDialogs', '$ZeitelText', '$ZeitelKeys'],
  $ZeitelMenu: {
    SC_CLOSE: 0xF060,
    open: null, // the menu that is up: { dialog, element, items }

    show: function (d, x, y) {
      ZeitelMenu.close(false);
      var list = document.createElement('div');
      list.id = '@PAGE@-system-menu';
      list.className = '@PAGE@-menu';
      list.setAttribute('role', 'menu');
      list.setAttribute('aria-label', d.element.querySelector('.@PAGE@-caption-text').textContent);
      var items = [];
      d.menuItems.forEach(function (item) {
        var entry = document.createElement('div');
        if (item.separator) {
          entry.setAttribute('role', 'separator');
          entry.className = '@PAGE@-menu-separator';
        } else {
          entry.setAttribute('role', 'menuitem');
          entry.tabIndex = -1;
          entry.dataset.command = String(item.command);
          entry.dataset.mnemonic = ZeitelText.put(entry, item.text, true).toUpperCase();
          items.push(entry);
        }
        list.appendChild(entry);
      });
      // Inside the dialog, so that a modal one's menu is not inert.
      d.element.appendChild(list);
      if (x < 0 || y < 0) {
        // Opened by a key: below the caption's left end, as the system menu.
        var at = d.element.querySelector('.@PAGE@-caption').getBoundingClientRect();
        x = at.left;
        y = at.bottom;
      }
      var frame = d.element.getBoundingClientRect();
      var zoom = Number(d.element.style.zoom) || 1;
      list.style.left = Math.max(0, (x - frame.left) / zoom) + 'px';
      list.style.top = Math.max(0, (y - frame.top) / zoom) + 'px';
      d.menuItems = [];
      ZeitelMenu.open = { dialog: d, element: list, items: items };
      var opener = d.element.querySelector('.@PAGE@-caption-menu');
      if (opener) opener.setAttribute('aria-expanded', 'true');
      list.addEventListener('keydown', ZeitelMenu.onKey);
      list.addEventListener('mousedown', function (event) { event.preventDefault(); });
      list.addEventListener('click', function (event) {
        var entry = event.target.closest('[role="menuitem"]');
        if (entry) ZeitelMenu.choose(entry);
      });
      document.addEventListener('mousedown', ZeitelMenu.outside, true);
      if (items.length > 0) items[0].focus();
    },

    outside: function (event) {
      var menu = ZeitelMenu.open;
      if (menu && !menu.element.contains(event.target)) {
        event.preventDefault();
        ZeitelMenu.close(true);
      }
    },

    close: function (giveFocusBack) {
      var menu = ZeitelMenu.open;
      if (!menu) return;
      var d = menu.dialog;
      document.removeEventListener('mousedown', ZeitelMenu.outside, true);
      var opener = d.element.querySelector('.@PAGE@-caption-menu');
      if (opener) opener.setAttribute('aria-expanded', 'false');
      menu.element.remove();
      ZeitelMenu.open = null;
      if (giveFocusBack) ZeitelDialogs.refocus(d.handle);
    },

    // The menu goes with the dialog it is in.
    closeIn: function (d) {
      if (ZeitelMenu.open && ZeitelMenu.open.dialog === d) ZeitelMenu.close(false);
    },

    choose: function (entry) {
      var d = ZeitelMenu.open.dialog;
      ZeitelMenu.close(true);
      ZeitelQueue.enqueue({ kind: ZeitelProtocol.Kind.SysCommand, dialog: d.handle, first: Number(entry.dataset.command) });
    },

    onKey: function (event) {
      event.stopPropagation();
      if (ZeitelKeys.rule(event) === 'browser') return;
      event.preventDefault();
      var items = ZeitelMenu.open.items;
      var at = items.indexOf(document.activeElement);
      var move = { ArrowDown: at + 1, ArrowUp: at - 1, Home: 0, End: items.length - 1 }[event.key];
      if (move !== undefined) {
        items[(move + items.length) % items.length].focus();
      } else if (event.key === 'Enter' || event.key === ' ') {
        if (at >= 0) ZeitelMenu.choose(items[at]);
      } else if (event.key === 'Escape' || event.key === 'Tab' || event.key === 'Alt') {
        ZeitelMenu.close(true);
      } else if (event.key.length === 1) {
        var letter = event.key.toUpperCase();
        var found = items.filter(function (item) { return item.dataset.mnemonic === letter; });
        if (found.length > 0) ZeitelMenu.choose(found[0]);
      }
    },
  },

  zeitel_web_menu_item__deps: ['$ZeitelDialogs'].concat(zeitelWebRuntime),
  zeitel_web_menu_item: function (handle, separator, command, text) {
    ZeitelDialogs.all[handle].menuItems.push({ separator: !!separator, command: command, text: UTF8ToString(text) });
  },

  // At a point of the page (CSS pixels from the viewport's corner), or
  // below the caption with x or y negative.
  zeitel_web_open_menu__deps: ['$ZeitelMenu', '$ZeitelDialogs'],
  zeitel_web_open_menu: function (handle, x, y) { ZeitelMenu.show(ZeitelDialogs.all[handle], x, y); },
});
