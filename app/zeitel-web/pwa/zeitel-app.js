// The page as an app: the manifest of the language the program chose (the
// page's <html lang>), linked once the program is ready, so that the
// browser never sees it change, and the service worker that keeps the
// site for use with no network (service-worker.js). It registers once the
// page has loaded and the program is ready, so that it never slows the
// start, and tells the worker which of the site's files the page used, for
// those it keeps only on use (the Japanese face). <html data-zeitel-offline>
// says how far it is: "ready" once everything the page needs with no
// network is kept, "unavailable" where the browser keeps nothing (no
// service workers, not a secure origin). It says nothing on the console:
// working offline is a bonus, never an error.
(function () {
  'use strict';
  var root = document.documentElement;

  function linkManifest() {
    if (root.dataset.zeitel === 'loading') return;
    var link = document.querySelector('link[rel="manifest"]');
    if (!link) {
      link = document.createElement('link');
      link.rel = 'manifest';
      document.head.appendChild(link);
    }
    var wanted = 'zeitel.' + (root.lang === 'en' ? 'en' : 'ja') + '.webmanifest';
    if (link.getAttribute('href') !== wanted) link.setAttribute('href', wanted);
  }
  linkManifest();
  new MutationObserver(linkManifest)
    .observe(root, { attributes: true, attributeFilter: ['lang', 'data-zeitel'] });

  function unavailable() {
    root.dataset.zeitelOffline = 'unavailable';
  }

  if (!('serviceWorker' in navigator) || !window.isSecureContext) {
    unavailable();
    return;
  }

  // Tells the active worker these addresses were used; resolves once it
  // has kept what it keeps of them.
  function tell(worker, addresses) {
    return new Promise(function (resolve) {
      var channel = new MessageChannel();
      channel.port1.onmessage = function () { resolve(); };
      worker.postMessage({ used: addresses }, [channel.port2]);
    });
  }

  function names(entries) {
    return entries.map(function (entry) { return entry.name; });
  }

  function start() {
    navigator.serviceWorker.register('service-worker.js', { updateViaCache: 'none' })
      .then(function () { return navigator.serviceWorker.ready; })
      .then(function (registration) {
        var pending = Promise.resolve();
        var outstanding = 0;
        function keepUsed(addresses) {
          outstanding += 1;
          root.dataset.zeitelOffline = 'keeping';
          pending = pending.then(function () {
            return registration.active ? tell(registration.active, addresses) : null;
          }).then(function () {
            outstanding -= 1;
            if (outstanding === 0) root.dataset.zeitelOffline = 'ready';
          });
        }
        keepUsed(names(performance.getEntriesByType('resource')));
        // A file the page loads later (the face, for a text shown later).
        if (window.PerformanceObserver) {
          new PerformanceObserver(function (list) {
            keepUsed(names(list.getEntries()));
          }).observe({ type: 'resource' });
        }
      })
      .catch(unavailable);
  }

  // Once loaded and ready: the worker's start and fetches would slow the
  // program's.
  var started = false;
  function startOnce() {
    if (started || document.readyState !== 'complete' || root.dataset.zeitel === 'loading') return;
    started = true;
    start();
  }
  new MutationObserver(startOnce).observe(root, { attributes: true, attributeFilter: ['data-zeitel'] });
  window.addEventListener('load', startOnce);
  startOnce();
})();
