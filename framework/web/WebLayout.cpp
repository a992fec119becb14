#include "framework/web/WebLayout.h"

#include "framework/shared/ControlSymbol.h"
#include "framework/shared/FaceChoice.h"
#include "framework/types/ApplicationResources.h"
#include "framework/types/DialogTemplate.h"
#include "framework/web/WebProtocol.h"

#include <cstdio>

namespace {

int FlagsOf(const ControlTemplate& t, const ApplicationResources* resources) {
    int flags = 0;
    if ((t.style & WS_TABSTOP) != 0)
        flags |= kDomTabStop;
    if (t.controlClass == ControlClass::Edit && (t.style & ES_READONLY) != 0)
        flags |= kDomReadOnly;
    if ((t.style & WS_BORDER) != 0)
        flags |= kDomBorder;
    if ((t.exStyle & WS_EX_TRANSPARENT) != 0)
        flags |= kDomTransparent;
    if (t.controlClass == ControlClass::Static && (t.style & SS_NOPREFIX) != 0)
        flags |= kDomNoPrefix;
    if (resources && t.id != IDC_STATIC && resources->AnnouncesChanges(t.id))
        flags |= kDomAnnounced;
    return flags;
}

} // namespace

WebControlLayout WebLayout::Place(const ControlTemplate& t, const DialogUnits& units,
                                  const ApplicationResources* resources) {
    WebControlLayout control;
    control.kind = KindOf(t);
    control.id = t.id;
    control.text = t.text;
    control.rect = units.ToPixels({t.x, t.y, t.cx, t.cy});
    if (control.kind == ControlKind::Frame) {
        // The frame's top line runs through the middle of its text's line.
        control.rect.y += units.BaseY() / 2;
        control.rect.height -= units.BaseY() / 2;
    }
    if (t.id != IDC_STATIC) {
        const std::string_view named = resources ? resources->ControlName(t.id) : "";
        control.symbol = named.empty() ? ControlSymbolOf(t.id) : std::string(named);
        if (resources)
            control.name = resources->AccessibleName(t.id);
    }
    control.flags = FlagsOf(t, resources);
    control.alignment = AlignmentOf(t);
    if (control.kind == ControlKind::Icon)
        control.iconId = t.iconId;
    return control;
}

std::string WebLayout::FontFamilies(std::string_view face) {
    const FaceKind kind = KindOfFace(face);
    std::string families;
    const auto add = [&families](std::string_view family) {
        families.append(1, '"').append(family).append("\", ");
    };
    for (const std::string_view family : JapaneseFamilies(kind))
        add(family);
    if (kind == FaceKind::AsNamed)
        add(face);
    return families.append(kind == FaceKind::FixedPitch ? "monospace" : "sans-serif");
}

// CSS pixels are 1/96 inch, points 1/72.
double WebLayout::FontPixels(int points) {
    return (points > 0 ? points : 9) * 96.0 / 72.0;
}

std::string WebLayout::FontOf(const DialogTemplate& tmpl) {
    char size[32];
    std::snprintf(size, sizeof size, "%.4fpx ", FontPixels(tmpl.fontPoints));
    return size + FontFamilies(tmpl.fontName);
}

WebDialogLayout WebLayout::Dialog(const DialogTemplate& tmpl, const DialogUnits& units) {
    WebDialogLayout dialog;
    dialog.elementId = "IDD_" + std::to_string(tmpl.id);
    dialog.caption = tmpl.caption;
    dialog.families = FontFamilies(tmpl.fontName);
    dialog.fontPixels = FontPixels(tmpl.fontPoints);
    dialog.width = units.ToPixelsX(tmpl.cx);
    dialog.height = units.ToPixelsY(tmpl.cy);
    return dialog;
}

WebDialogLayout WebLayout::Lay(const DialogTemplate& tmpl, const DialogUnits& units,
                               const ApplicationResources* resources) {
    WebDialogLayout dialog = Dialog(tmpl, units);
    dialog.controls.reserve(tmpl.controls.size());
    for (const ControlTemplate& control : tmpl.controls)
        dialog.controls.push_back(Place(control, units, resources));
    return dialog;
}
