#include "framework/headless/HeadlessControls.h"

#include "framework/api/DialogTemplate.h"

bool HeadlessButton::IsAutoCheckBox() const {
    return (m_style & BS_TYPEMASK) == BS_AUTOCHECKBOX;
}

bool HeadlessButton::IsGroupBox() const {
    return (m_style & BS_TYPEMASK) == BS_GROUPBOX;
}
