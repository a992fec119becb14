#include "framework/qt/QtDialogWindow.h"

#include "framework/qt/QtDialogHost.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>

QtDialogWindow::QtDialogWindow(QtDialogHost& host, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_host(host) {}

QEvent::Type QtDialogWindow::PostedType() {
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

void QtDialogWindow::PostToken() {
    QCoreApplication::postEvent(this, new QEvent(PostedType()));
}

void QtDialogWindow::DropPosted() {
    QCoreApplication::removePostedEvents(this, PostedType());
}

bool QtDialogWindow::event(QEvent* event) {
    if (event->type() == PostedType()) {
        m_host.DeliverPosted();
        return true;
    }
    if (event->type() == QEvent::ShortcutOverride) {
        // Every key is a key press for the dialog manager, mnemonics too.
        event->accept();
        return true;
    }
    return QDialog::event(event);
}

bool QtDialogWindow::eventFilter(QObject* watched, QEvent* event) {
    if (!watched->isWidgetType()) {
        return QDialog::eventFilter(watched, event);
    }
    auto* widget = static_cast<QWidget*>(watched);
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        event->accept();
        return true;
    case QEvent::KeyPress:
        m_host.KeyPressed(widget, *static_cast<QKeyEvent*>(event));
        return true;
    case QEvent::FocusIn:
        m_host.FocusArrived(widget);
        break;
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

void QtDialogWindow::keyPressEvent(QKeyEvent* event) {
    // Only keys given to the window itself, with no control focused.
    m_host.KeyPressed(this, *event);
}

void QtDialogWindow::closeEvent(QCloseEvent* event) {
    if (m_host.IsEnded()) {
        event->accept();
        return;
    }
    event->ignore();
    m_host.SystemCommand(SC_CLOSE);
}

void QtDialogWindow::contextMenuEvent(QContextMenuEvent* event) {
    m_host.ShowSystemMenu(event->globalPos());
    event->accept();
}

void QtDialogWindow::reject() {
    if (m_host.IsEnded()) {
        QDialog::reject();
        return;
    }
    m_host.Command(IDCANCEL);
}

void QtDialogWindow::accept() {
    if (m_host.IsEnded()) {
        QDialog::accept();
        return;
    }
    m_host.Command(IDOK);
}
