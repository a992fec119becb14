#pragma once

// A dialog's element as HTML, for a page that holds its window from the
// start: the elements and attributes the page's library makes for the
// dialog (web-dialogs.js), with the texts and checks the window shows once
// it has opened, and for the page's start script each place in dialog
// units (data-<page>-place), the font it measures them with and where the
// focus goes. Pure code: a build step writes the page with it.

#include "framework/web/WebLayout.h"
#include "framework/web/XpmPicture.h"

#include <string>
#include <string_view>
#include <vector>

// What one control shows once the window has opened: an edit's or a
// label's text, a check box's tick.
struct WebControlState {
    std::string text;
    bool checked = false;
};

struct WebMarkupPage {
    // The page's prefix of ids, classes and data attributes ("zeitel").
    std::string prefix;
    // The language the texts are in ("ja", "en").
    std::string language;
    // The close box's name, the framework's "Close" item with its '&'.
    std::string closeText;
    // The caption's small icon (square), which the start script draws;
    // none when empty.
    RgbaPicture captionIcon;
};

namespace WebMarkup {

// Text for an element or an attribute value, with &, <, > and " escaped.
std::string Escaped(std::string_view text);
// A label's text as the page shows it: "&&" a '&', the first other '&'
// marks the next character, which is underlined (<u>) when it is a letter
// or digit; without prefix, the text as it is.
std::string WithMnemonic(std::string_view text, bool prefix);
// The dialog (units: the template's rectangles) with each control as laid
// out by WebLayout::Lay, its state in template order (a control without
// one shows its template text), and the control that has the focus
// (template index, -1 for none).
std::string Dialog(const DialogTemplate& tmpl, const ApplicationResources& resources,
                   const std::vector<WebControlState>& state, int focusIndex,
                   const WebMarkupPage& page);

} // namespace WebMarkup
