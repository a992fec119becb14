#pragma once

// Opens the help page in the browser at its anchor. ShellExecute of a file
// URL drops the fragment, so the page is opened the way the shell would
// open it, with the full URL on the browser's command line:
// - on Windows, the ".html" association's open command (AssocQueryStringW),
//   with the URL for its %1;
// - under Wine, whose winebrowser takes a file URL's fragment for part of
//   the file name (and then hands the browser a broken URL), the Unix
//   desktop's opener that winebrowser would start (its Browsers setting,
//   xdg-open first), with the page's Unix path as a file URL.
// ShellExecute of the page itself (at its top) is the last resort.

#include <string>

class NativeHelp {
public:
    // False when the page is missing or nothing could be started.
    static bool Open(const std::wstring& page, const std::string& anchor);
    static bool UnderWine();
};
