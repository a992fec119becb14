#pragma once

// A dialog template as the page lays it out: the dialog's element (its id,
// caption, CSS font and size) and each control's element at its place in
// CSS pixels, with the names and flags the page gives it. Pure code: the
// host hands what it gives to the page's imports, and tests and build steps
// run it without a browser. The font's metrics are measured by the page;
// FontOf says what to measure.

#include "framework/shared/ControlKind.h"
#include "framework/shared/DialogUnits.h"

#include <string>
#include <string_view>
#include <vector>

class ApplicationResources;
struct ControlTemplate;
struct DialogTemplate;

struct WebControlLayout {
    ControlKind kind = ControlKind::Static;
    int id = 0;
    // The id's symbol (the element's id), empty for IDC_STATIC.
    std::string symbol;
    // The template's and the resources' texts, which outlive the layout.
    std::string_view text;
    DialogUnits::Rect rect;
    // The accessible name, empty for none.
    std::string_view name;
    // kDomTabStop, kDomReadOnly, ... (WebProtocol.h).
    int flags = 0;
    TextAlignment alignment = TextAlignment::Left;
    // The icon control's icon; 0 for others.
    int iconId = 0;
};

struct WebDialogLayout {
    std::string elementId;
    std::string_view caption;
    // The CSS font families and size of the dialog font.
    std::string families;
    double fontPixels = 0;
    int width = 0;
    int height = 0;
    std::vector<WebControlLayout> controls;
};

namespace WebLayout {

// The CSS font families for a template's face: an installed Japanese face
// of its kind, the first the browser has, then the generic family.
std::string FontFamilies(std::string_view face);
// The template's point size in CSS pixels (9 points where it gives none).
double FontPixels(int points);
// The CSS font shorthand the page measures the dialog font with.
std::string FontOf(const DialogTemplate& tmpl);

// The dialog's own element with the font's measured units, without its
// controls.
WebDialogLayout Dialog(const DialogTemplate& tmpl, const DialogUnits& units);
// One control's; resources give the names and the announced control (none
// without).
WebControlLayout Place(const ControlTemplate& control, const DialogUnits& units,
                       const ApplicationResources* resources);
// The whole dialog: Dialog, then Place for every control in template order.
WebDialogLayout Lay(const DialogTemplate& tmpl, const DialogUnits& units,
                    const ApplicationResources* resources);

} // namespace WebLayout
