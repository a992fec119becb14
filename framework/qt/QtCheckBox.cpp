#include "framework/qt/QtCheckBox.h"

#include <QEvent>

bool QtCheckBox::event(QEvent* event) {
    if (event->type() == QEvent::Shortcut && isEnabled()) {
        if (focusPolicy() != Qt::NoFocus) {
            setFocus(Qt::ShortcutFocusReason);
        }
        click();
        return true;
    }
    return QCheckBox::event(event);
}
