#include "framework/qt/QtDialogHost.h"

#include "framework/api/CDialog.h"
#include "framework/qt/ControlNames.h"
#include "framework/qt/FontChoice.h"
#include "framework/qt/QtButtonPeer.h"
#include "framework/qt/QtDialogUnits.h"
#include "framework/qt/QtDialogWindow.h"
#include "framework/qt/QtEdit.h"
#include "framework/qt/QtIcons.h"
#include "framework/qt/QtKeyTranslator.h"
#include "framework/qt/QtMessageBox.h"
#include "framework/qt/QtPlatform.h"
#include "framework/qt/QtStaticPeer.h"
#include "framework/shared/ControlKind.h"
#include "framework/shared/StandardEdit.h"
#include "framework/types/DialogTemplate.h"
#include "framework/types/KeyCodes.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

namespace {

Qt::Alignment HorizontalAlignment(const ControlTemplate& t) {
    switch (AlignmentOf(t)) {
    case TextAlignment::Center:
        return Qt::AlignHCenter;
    case TextAlignment::Right:
        return Qt::AlignRight;
    case TextAlignment::Left:
        break;
    }
    return Qt::AlignLeft;
}

// Qt's name for why the focus moved; a line edit selects its text for Tab
// and a mnemonic by itself, as the dialog manager has done already.
Qt::FocusReason QtFocusReason(DialogView::FocusReason reason) {
    switch (reason) {
    case DialogView::FocusReason::Tab:
        return Qt::TabFocusReason;
    case DialogView::FocusReason::Backtab:
        return Qt::BacktabFocusReason;
    case DialogView::FocusReason::Mnemonic:
        return Qt::ShortcutFocusReason;
    case DialogView::FocusReason::Mouse:
        return Qt::MouseFocusReason;
    case DialogView::FocusReason::Initial:
        break;
    }
    return Qt::OtherFocusReason;
}

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

QtDialogHost::QtDialogHost(QtPlatform& platform, CDialog& dialog, const DialogTemplate& tmpl,
                           QWidget* owner)
    : ManagedDialogHost(platform, dialog, tmpl), m_platform(platform), m_owner(owner) {}

QtDialogHost::~QtDialogHost() {
    if (m_window) {
        m_window->DropPosted();
        delete m_window.data();
    }
}

void QtDialogHost::BuildWindow() {
    m_window = new QtDialogWindow(*this, m_owner);
    m_window->setObjectName(QStringLiteral("IDD_%1").arg(Template().id));
    m_window->setWindowTitle(Text(Template().caption));
    const QFont font =
        FontChoice::ForTemplate(std::string(Template().fontName), Template().fontPoints);
    m_window->setFont(font);
    const DialogUnits units = QtDialogUnits::ForFont(font);
    m_window->setFixedSize(units.ToPixelsX(Template().cx), units.ToPixelsY(Template().cy));
    m_widgets.reserve(Template().controls.size());
    for (const ControlTemplate& t : Template().controls) {
        QWidget* widget = MakeControl(t);
        widget->setGeometry(QtDialogUnits::ToPixels(units, QRect(t.x, t.y, t.cx, t.cy)));
        widget->setObjectName(ControlNames::ObjectName(t.id));
        widget->installEventFilter(m_window.data());
        m_widgets.push_back(widget);
    }
    // The first control lies on top, as in the native dialog.
    for (auto it = m_widgets.rbegin(); it != m_widgets.rend(); ++it) {
        (*it)->raise();
    }
    SetBuddies();
    SetTabOrder();
}

QWidget* QtDialogHost::MakeControl(const ControlTemplate& t) {
    QWidget* widget = nullptr;
    switch (KindOf(t)) {
    case ControlKind::Edit:
        widget = MakeEdit(t);
        break;
    case ControlKind::Button:
    case ControlKind::Check:
    case ControlKind::Frame:
        widget = MakeButton(t);
        break;
    case ControlKind::Icon:
    case ControlKind::Static:
        widget = MakeStatic(t);
        break;
    }
    const QString accessible = ControlNames::AccessibleName(t.id);
    widget->setAccessibleName(accessible.isEmpty() ? ControlNames::WithoutMnemonic(Text(t.text))
                                                   : accessible);
    return widget;
}

QWidget* QtDialogHost::MakeStatic(const ControlTemplate& t) {
    auto* label = new QLabel(m_window.data());
    if (KindOf(t) == ControlKind::Icon) {
        label->setPixmap(QtIcons::Pixmap(t.iconId, 32));
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setAccessibleDescription(QtIcons::Description(t.iconId));
    } else {
        label->setTextFormat(Qt::PlainText);
        QString text = Text(t.text);
        if ((t.style & SS_NOPREFIX) != 0) {
            text.replace(QLatin1Char('&'), QStringLiteral("&&"));
        }
        label->setText(text);
        label->setAlignment(HorizontalAlignment(t) | Qt::AlignTop);
        label->setWordWrap(true);
    }
    AddControl(t, std::make_unique<QtStaticPeer>(t.id, label));
    return label;
}

QWidget* QtDialogHost::MakeButton(const ControlTemplate& t) {
    const ControlKind kind = KindOf(t);
    if (kind == ControlKind::Frame) {
        auto* group = new QGroupBox(Text(t.text), m_window.data());
        group->setFocusPolicy(Qt::NoFocus);
        AddControl(t, std::make_unique<QtButtonPeer>(t.id, group));
        return group;
    }
    QAbstractButton* button = nullptr;
    if (kind == ControlKind::Check) {
        auto* box = new QCheckBox(Text(t.text), m_window.data());
        // Filled, so that a frame drawn beneath does not run through it.
        box->setAutoFillBackground(true);
        button = box;
    } else {
        auto* push = new QPushButton(Text(t.text), m_window.data());
        push->setAutoDefault(false);
        push->setDefault((t.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON);
        button = push;
    }
    // A click leaves the focus where it is; only tab stops take it by Tab.
    button->setFocusPolicy((t.style & WS_TABSTOP) != 0 ? Qt::TabFocus : Qt::NoFocus);
    // Qt has toggled a check box already when it says it was clicked.
    const int id = t.id;
    QObject::connect(button, &QAbstractButton::clicked, m_window.data(),
                     [this, id] { Manager().Command(id); });
    AddControl(t, std::make_unique<QtButtonPeer>(t.id, button));
    return button;
}

QWidget* QtDialogHost::MakeEdit(const ControlTemplate& t) {
    auto* edit = new QtEdit(t.id, StandardEdit::CreationStyle(t.style), t.cy, m_window.data());
    edit->setFocusPolicy((t.style & WS_TABSTOP) != 0 ? Qt::StrongFocus : Qt::ClickFocus);
    if (AlignmentOf(t) != TextAlignment::Left) {
        edit->setAlignment(HorizontalAlignment(t) | Qt::AlignVCenter);
    }
    if ((t.exStyle & WS_EX_TRANSPARENT) != 0) {
        QPalette palette = edit->palette();
        palette.setColor(QPalette::Base, palette.color(QPalette::Window));
        edit->setPalette(palette);
    }
    // What an input method commits comes as the keys the logic expects.
    const std::size_t index = m_widgets.size();
    edit->SetKeyRoute([this, index](const KeyStroke& key) { Manager().KeyTo(index, key); });
    edit->SetCommandRoute(
        [this, index](unsigned message) { Manager().EditCommand(index, message); });
    AddEdit(t, *edit);
    return edit;
}

// A label draws its mnemonic only with a buddy: the next control that is a
// tab stop, where the dialog manager's mnemonic puts the focus.
void QtDialogHost::SetBuddies() {
    for (std::size_t i = 0; i < m_widgets.size(); ++i) {
        auto* label = qobject_cast<QLabel*>(m_widgets[i]);
        if (!label || (Template().controls[i].style & SS_NOPREFIX) != 0) {
            continue;
        }
        for (std::size_t j = i + 1; j < m_widgets.size(); ++j) {
            if ((Template().controls[j].style & WS_TABSTOP) != 0) {
                label->setBuddy(m_widgets[j]);
                break;
            }
        }
    }
}

// Qt's own chain in the same order, for the focus it gives a window on its
// own.
void QtDialogHost::SetTabOrder() {
    QWidget* previous = nullptr;
    for (std::size_t i = 0; i < m_widgets.size(); ++i) {
        if ((Template().controls[i].style & WS_TABSTOP) == 0) {
            continue;
        }
        if (previous) {
            QWidget::setTabOrder(previous, m_widgets[i]);
        }
        previous = m_widgets[i];
    }
}

std::optional<std::size_t> QtDialogHost::IndexOf(const QWidget* widget) const {
    for (std::size_t i = 0; i < m_widgets.size(); ++i) {
        if (m_widgets[i] == widget) {
            return i;
        }
    }
    return std::nullopt;
}

QWidget* QtDialogHost::ControlWidget(int id) const {
    const std::optional<std::size_t> index = Manager().IndexOf(id);
    return index ? m_widgets[*index] : nullptr;
}

QRect QtDialogHost::TemplateRect(std::size_t index) const {
    const ControlTemplate& t = Template().controls.at(index);
    return QRect(t.x, t.y, t.cx, t.cy);
}

void QtDialogHost::ShowWindow() {
    if (!m_window->isVisible()) {
        m_window->show();
        m_window->activateWindow();
    }
}

int QtDialogHost::RunModal() {
    EnsureBuilt();
    if (!IsEnded()) {
        if (m_platform.HasModalHook()) {
            QTimer::singleShot(0, m_window.data(),
                               [this] { m_platform.PlayModalHook(Dialog(), Driver(), *this); });
        }
        m_window->exec();
    }
    if (!IsEnded()) {
        End(IDCANCEL);
    }
    return Result();
}

void QtDialogHost::CloseWindow() {
    if (m_window) {
        m_window->DropPosted();
        m_window->done(Result());
    }
}

void QtDialogHost::PostedLater() {
    if (m_window) {
        m_window->PostToken();
    }
}

void QtDialogHost::DeliverPosted() {
    Manager().DeliverPosted();
}

int QtDialogHost::MessageBox(const std::string& text, const std::string& caption, unsigned type) {
    return QtMessageBox::Show(m_window.data(), text, caption, type, m_platform.ScriptedAnswers());
}

void QtDialogHost::SetIcon(HICON icon, bool) {
    // One icon holds both sizes; the window system picks the one it needs.
    if (m_window) {
        m_window->setWindowIcon(QtIcons::Icon(icon.resourceId));
    }
}

void QtDialogHost::KeyPressed(QWidget* target, const QKeyEvent& key) {
    Manager().KeyTo(IndexOf(target), QtKeyTranslator::Stroke(key));
}

void QtDialogHost::FocusArrived(QWidget* widget) {
    if (const std::optional<std::size_t> index = IndexOf(widget)) {
        Manager().NoteFocus(*index);
    }
}

void QtDialogHost::ShowFocus(std::size_t index, FocusReason reason) {
    m_widgets[index]->setFocus(QtFocusReason(reason));
}

void QtDialogHost::Command(int id) {
    Manager().Command(id);
}

void QtDialogHost::SystemCommand(unsigned id) {
    Manager().SysCommand(id);
}

bool QtDialogHost::ShowSystemMenu() {
    ShowSystemMenu(m_window->mapToGlobal(QPoint(0, 0)));
    return true;
}

// The manager asks only for an edit's menu, and every edit here is a QtEdit.
bool QtDialogHost::ShowControlMenu(std::size_t index) {
    static_cast<QtEdit*>(m_widgets[index])->ShowMenuAtCaret();
    return true;
}

void QtDialogHost::ShowSystemMenu(const QPoint& globalPos) {
    if (IsEnded()) {
        return;
    }
    QMenu menu(m_window.data());
    menu.setObjectName(QStringLiteral("SystemMenu"));
    menu.setAccessibleName(QStringLiteral("System menu"));
    for (const MenuItem& item : ShownSystemMenu()) {
        if ((item.flags & MF_SEPARATOR) != 0) {
            menu.addSeparator();
        } else {
            menu.addAction(QString::fromStdString(item.text))->setData(item.id);
        }
    }
    if (const QAction* chosen = menu.exec(globalPos)) {
        SystemCommand(chosen->data().toUInt());
    }
}

void QtDialogHost::SendKey(QWidget* target, const KeyStroke& key) {
    const QtKeyPress press = QtKeyTranslator::ToQt(key.vk, key.ch, key.shift, key.ctrl);
    QKeyEvent down(QEvent::KeyPress, press.key, press.modifiers, press.text, false,
                   static_cast<quint16>(key.repeat));
    QCoreApplication::sendEvent(target, &down);
    if (IsEnded()) {
        return;
    }
    QKeyEvent up(QEvent::KeyRelease, press.key, press.modifiers, press.text);
    QCoreApplication::sendEvent(target, &up);
}

void QtDialogHost::Type(const KeyStroke& key) {
    if (!IsLive()) {
        return;
    }
    QWidget* target = m_window->focusWidget();
    if (!target) {
        target = m_window.data();
    }
    if (key.vk == VK_PROCESSKEY && key.ch != 0) {
        // What an input method commits.
        QInputMethodEvent commit;
        commit.setCommitString(QString::fromUcs4(&key.ch, 1));
        QCoreApplication::sendEvent(target, &commit);
    } else if (key.vk == 0) {
        // A character sent by a program, without a key.
        Manager().KeyTo(IndexOf(target), key);
    } else {
        SendKey(target, key);
    }
    DeliverPosted();
}

void QtDialogHost::Click(int id) {
    const std::optional<std::size_t> index = IsEnded() ? std::nullopt : Manager().IndexOf(id);
    auto* button = index ? qobject_cast<QAbstractButton*>(m_widgets[*index]) : nullptr;
    if (button) {
        button->click();
    }
    DeliverPosted();
}

void QtDialogHost::SetClipboardText(const std::string& text) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}
