#pragma once

#include "framework/api/WinDefs.h"

#include <QDialog>
#include <QEvent>

class QtDialogHost;

// The top-level window of a Qt dialog. It hands the dialog manager's part of
// the window system's events to its host: the keys that are the dialog's,
// the close button, the context menu that stands in for the system menu,
// and the messages posted to the dialog.
class QtDialogWindow : public QDialog {
public:
    QtDialogWindow(QtDialogHost& host, QWidget* owner);

    void PostMessage(unsigned message, WPARAM wParam, LPARAM lParam);
    // Delivers what is posted to this window now, in order.
    void DeliverPosted();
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
