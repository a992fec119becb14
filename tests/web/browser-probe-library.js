// A JavaScript library function for BrowserRunnerProbe.cpp that suspends
// the program until a timer fires (listed in its ASYNCIFY_IMPORTS).
mergeInto(LibraryManager.library, {
  zeitel_probe_sleep: function (milliseconds) {
    return Asyncify.handleSleep(function (wakeUp) {
      setTimeout(function () { wakeUp(milliseconds); }, milliseconds);
    });
  },
});
