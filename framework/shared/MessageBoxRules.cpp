#include "framework/shared/MessageBoxRules.h"

#include "framework/backend/PlatformClient.h"
#include "framework/types/WinDefs.h"

unsigned MessageBoxRules::ShownType(unsigned type) {
    return (type & MB_TYPEMASK) == MB_OKCANCEL ? MB_OKCANCEL : MB_OK;
}

bool MessageBoxRules::HasCancel(unsigned type) {
    return ShownType(type) == MB_OKCANCEL;
}

BoxIcon MessageBoxRules::IconOf(unsigned type) {
    switch (type & MB_ICONMASK) {
    case MB_ICONHAND:
        return BoxIcon::Stop;
    case MB_ICONQUESTION:
        return BoxIcon::Question;
    case MB_ICONEXCLAMATION:
        return BoxIcon::Exclamation;
    case MB_ICONASTERISK:
        return BoxIcon::Information;
    default:
        return BoxIcon::None;
    }
}

int MessageBoxRules::DismissAnswer(unsigned type) {
    return HasCancel(type) ? IDCANCEL : IDOK;
}

std::string MessageBoxRules::ButtonCaption(FrameworkText button) {
    const ApplicationResources* resources = ClientResources();
    const std::string_view words = resources ? resources->Text(button) : std::string_view();
    if (!words.empty())
        return std::string(words);
    return button == FrameworkText::CancelButton ? "Cancel" : "OK";
}
