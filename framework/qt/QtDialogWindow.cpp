#include "framework/qt/QtDialogWindow.h"

#include "framework/qt/QtDialogHost.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>

namespace {

class PostedMessage : public QEvent {
public:
    PostedMessage(unsigned message, WPARAM wParam, LPARAM lParam)
        : QEvent(QtDialogWindow::PostedType()), m_message(message), m_wParam(wParam),
          m_lParam(lParam) {}

    unsigned m_message;
    WPARAM m_wParam;
    LPARAM m_lParam;
};

} // namespace

QtDialogWindow::QtDialogWindow(QtDialogHost& host, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_host(host) {}

QEvent::Type QtDialogWindow::PostedType() {
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

void QtDialogWindow::PostMessage(unsigned message, WPARAM wParam, LPARAM lParam) {
    QCoreApplication::postEvent(this, new PostedMessage(message, wParam, lParam));
}

void QtDialogWindow::DeliverPosted() {
    QCoreApplication::sendPostedEvents(this, PostedType());
}

void QtDialogWindow::DropPosted() {
    QCoreApplication::removePostedEvents(this, PostedType());
}

bool QtDialogWindow::event(QEvent* event) {
    if (event->type() == PostedType()) {
        const auto* posted = static_cast<PostedMessage*>(event);
        m_host.HandlePosted(posted->m_message, posted->m_wParam, posted->m_lParam);
        return true;
    }
    return QDialog::event(event);
}

bool QtDialogWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
        return m_host.DialogKey(static_cast<QWidget*>(watched), *static_cast<QKeyEvent*>(event));
    }
    return QDialog::eventFilter(watched, event);
}

void QtDialogWindow::keyPressEvent(QKeyEvent* event) {
    // Only keys that no control took arrive here.
    if (!m_host.DialogKey(this, *event)) {
        event->ignore();
    }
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
