#include "framework/types/DialogTemplate.h"

const ControlTemplate* DialogTemplate::FindControl(int controlId) const {
    for (const ControlTemplate& control : controls)
        if (control.id == controlId && controlId != IDC_STATIC)
            return &control;
    return nullptr;
}
