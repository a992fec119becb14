#pragma once

#include "framework/types/WinDefs.h"

#include <QDialog>
#include <QEvent>

class QtDialogHost;

// The top-level window of a Qt dialog. It hands the window system's input to
// its host's dialog manager: every key pressed in it or in its controls
// (none reaches a control's own key handling, nor Qt's shortcuts), the focus
// Qt gives a control, the close button, the context menu that stands in for
// the system menu, and the token that asks for the posted messages.
class QtDialogWindow : public QDialog {
public:
    QtDialogWindow(QtDialogHost& host, QWidget* owner);

    // Has the event loop deliver what is posted to the dialog.
    void PostToken();
    void DropPosted();

    static QEvent::Type PostedType();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

public:
    // Qt's own ways to end a dialog go through the dialog's commands.
    void reject() override;
    void accept() override;

private:
    QtDialogHost& m_host;
};
