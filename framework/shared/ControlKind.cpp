#include "framework/shared/ControlKind.h"

#include "framework/types/DialogTemplate.h"
#include "framework/types/WinDefs.h"

ControlKind KindOf(const ControlTemplate& control) {
    switch (control.controlClass) {
    case ControlClass::Edit:
        return ControlKind::Edit;
    case ControlClass::Button:
        switch (control.style & BS_TYPEMASK) {
        case BS_GROUPBOX:
            return ControlKind::Frame;
        case BS_AUTOCHECKBOX:
            return ControlKind::Check;
        default:
            return ControlKind::Button;
        }
    case ControlClass::Static:
        break;
    }
    return (control.style & SS_TYPEMASK) == SS_ICON ? ControlKind::Icon : ControlKind::Static;
}

TextAlignment AlignmentOf(const ControlTemplate& control) {
    if (control.controlClass == ControlClass::Edit) {
        if ((control.exStyle & WS_EX_RIGHT) != 0)
            return TextAlignment::Right;
        const std::uint32_t align = control.style & (ES_CENTER | ES_RIGHT);
        return align == ES_CENTER  ? TextAlignment::Center
               : align == ES_RIGHT ? TextAlignment::Right
                                   : TextAlignment::Left;
    }
    if (control.controlClass != ControlClass::Static)
        return TextAlignment::Left;
    switch (control.style & SS_TYPEMASK) {
    case SS_CENTER:
        return TextAlignment::Center;
    case SS_RIGHT:
        return TextAlignment::Right;
    default:
        return TextAlignment::Left;
    }
}
