// The page's view once the calculator has ended (--js-library of the page
// program): the program's text and the button that starts a new one, which
// queues the web backend's Restart event.
var zeitelPageRuntime = ['$UTF8ToString']
  .filter(function (name) { return name in LibraryManager.library; });

mergeInto(LibraryManager.library, {
  zeitel_page_show_ended__deps: ['$ZeitelQueue', '$ZeitelProtocol', '$ZeitelDialogs'].concat(zeitelPageRuntime),
  zeitel_page_show_ended: function (text, buttonText) {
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
    view.querySelector('#zeitel-restart').focus();
  },

  zeitel_page_hide_ended: function () {
    var view = document.getElementById('zeitel-ended');
    if (view) view.hidden = true;
  },
});
