#include "framework/qt/QtDialogHost.h"

#include "framework/api/CDialog.h"
#include "framework/api/CEdit.h"
#include "framework/api/DialogTemplate.h"
#include "framework/api/KeyCodes.h"
#include "framework/qt/ControlNames.h"
#include "framework/qt/DialogUnits.h"
#include "framework/qt/FontChoice.h"
#include "framework/qt/QtButtonPeer.h"
#include "framework/qt/QtCheckBox.h"
#include "framework/qt/QtDialogWindow.h"
#include "framework/qt/QtEdit.h"
#include "framework/qt/QtIcons.h"
#include "framework/qt/QtKeyTranslator.h"
#include "framework/qt/QtMessageBox.h"
#include "framework/qt/QtPlatform.h"
#include "framework/qt/QtStaticPeer.h"
#include "framework/shared/StandardEdit.h"
#include "resources/Texts.h"

#include <QApplication>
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

Qt::Alignment StaticAlignment(std::uint32_t style) {
    switch (style & SS_TYPEMASK) {
    case SS_CENTER:
        return Qt::AlignHCenter | Qt::AlignTop;
    case SS_RIGHT:
        return Qt::AlignRight | Qt::AlignTop;
    default:
        return Qt::AlignLeft | Qt::AlignTop;
    }
}

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

QtDialogHost::QtDialogHost(QtPlatform& platform, CDialog& dialog, const DialogTemplate& tmpl,
                           QWidget* owner)
    : DialogDriverBase(platform.Answers()), m_platform(platform), m_dialog(dialog),
      m_template(tmpl), m_owner(owner) {}

QtDialogHost::~QtDialogHost() {
    if (m_window) {
        m_window->DropPosted();
        delete m_window.data();
    }
}

void QtDialogHost::BuildWindow() {
    m_window = new QtDialogWindow(*this, m_owner);
    m_window->setObjectName(QStringLiteral("IDD_%1").arg(m_template.id));
    m_window->setWindowTitle(Text(m_template.caption));
    const QFont font =
        FontChoice::ForTemplate(std::string(m_template.fontName), m_template.fontPoints);
    m_window->setFont(font);
    const DialogUnits units = DialogUnits::FromFont(font);
    m_window->setFixedSize(units.ToPixelsX(m_template.cx), units.ToPixelsY(m_template.cy));
    m_controls.reserve(m_template.controls.size());
    for (const ControlTemplate& t : m_template.controls) {
        Control control = MakeControl(t);
        control.widget->setGeometry(units.ToPixels(QRect(t.x, t.y, t.cx, t.cy)));
        control.widget->setObjectName(ControlNames::ObjectName(t.id));
        control.widget->installEventFilter(m_window.data());
        m_controls.push_back(std::move(control));
    }
    // The first control lies on top, as in the native dialog.
    for (auto it = m_controls.rbegin(); it != m_controls.rend(); ++it) {
        it->widget->raise();
    }
    SetBuddies();
    SetTabOrder();
}

QtDialogHost::Control QtDialogHost::MakeControl(const ControlTemplate& t) {
    Control control;
    control.tmpl = &t;
    switch (t.controlClass) {
    case ControlClass::Edit:
        control.widget = MakeEdit(t, control);
        break;
    case ControlClass::Button:
        control.widget = MakeButton(t, control);
        break;
    case ControlClass::Static:
        control.widget = MakeStatic(t, control);
        break;
    }
    const QString accessible = ControlNames::AccessibleName(t.id);
    control.widget->setAccessibleName(
        accessible.isEmpty() ? ControlNames::WithoutMnemonic(Text(t.text)) : accessible);
    return control;
}

QWidget* QtDialogHost::MakeStatic(const ControlTemplate& t, Control& control) {
    auto* label = new QLabel(m_window.data());
    if ((t.style & SS_TYPEMASK) == SS_ICON) {
        label->setPixmap(QtIcons::Pixmap(t.iconId, 32));
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setAccessibleDescription(QStringLiteral("Zeitel"));
    } else {
        label->setTextFormat(Qt::PlainText);
        QString text = Text(t.text);
        if ((t.style & SS_NOPREFIX) != 0) {
            text.replace(QLatin1Char('&'), QStringLiteral("&&"));
        }
        label->setText(text);
        label->setAlignment(StaticAlignment(t.style));
        label->setWordWrap(true);
    }
    control.ownPeer = std::make_unique<QtStaticPeer>(t.id, label);
    control.peer = control.ownPeer.get();
    return label;
}

QWidget* QtDialogHost::MakeButton(const ControlTemplate& t, Control& control) {
    const std::uint32_t kind = t.style & BS_TYPEMASK;
    if (kind == BS_GROUPBOX) {
        auto* group = new QGroupBox(Text(t.text), m_window.data());
        group->setFocusPolicy(Qt::NoFocus);
        control.ownPeer = std::make_unique<QtButtonPeer>(t.id, group);
        control.peer = control.ownPeer.get();
        return group;
    }
    QAbstractButton* button = nullptr;
    if (kind == BS_AUTOCHECKBOX) {
        auto* box = new QtCheckBox(Text(t.text), m_window.data());
        // Filled, so that a frame drawn beneath does not run through it.
        box->setAutoFillBackground(true);
        button = box;
    } else {
        auto* push = new QPushButton(Text(t.text), m_window.data());
        push->setAutoDefault(false);
        push->setDefault(kind == BS_DEFPUSHBUTTON);
        button = push;
    }
    // A click leaves the focus where it is; only tab stops take it by Tab.
    button->setFocusPolicy((t.style & WS_TABSTOP) != 0 ? Qt::TabFocus : Qt::NoFocus);
    const int id = t.id;
    QObject::connect(button, &QAbstractButton::clicked, m_window.data(), [this, id] {
        if (!m_ended) {
            Command(id);
        }
    });
    control.ownPeer = std::make_unique<QtButtonPeer>(t.id, button);
    control.peer = control.ownPeer.get();
    return button;
}

QWidget* QtDialogHost::MakeEdit(const ControlTemplate& t, Control& control) {
    auto* edit = new QtEdit(t.id, StandardEdit::CreationStyle(t.style), t.cy, m_window.data());
    edit->setFocusPolicy((t.style & WS_TABSTOP) != 0 ? Qt::StrongFocus : Qt::ClickFocus);
    if ((t.exStyle & WS_EX_RIGHT) != 0) {
        // Right-aligned whatever the edit style says, as the native edit
        // control draws it.
        edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    if ((t.exStyle & WS_EX_TRANSPARENT) != 0) {
        QPalette palette = edit->palette();
        palette.setColor(QPalette::Base, palette.color(QPalette::Window));
        edit->setPalette(palette);
    }
    edit->SetAfterHandler([this] { Deliver(); });
    control.peer = edit;
    return edit;
}

void QtDialogHost::SetBuddies() {
    // A label's mnemonic reaches the next control that is a tab stop.
    for (std::size_t i = 0; i < m_controls.size(); ++i) {
        auto* label = qobject_cast<QLabel*>(m_controls[i].widget);
        if (!label || (m_controls[i].tmpl->style & SS_NOPREFIX) != 0) {
            continue;
        }
        for (std::size_t j = i + 1; j < m_controls.size(); ++j) {
            if (IsTabStop(m_controls[j])) {
                label->setBuddy(m_controls[j].widget);
                break;
            }
        }
    }
}

void QtDialogHost::SetTabOrder() {
    QWidget* previous = nullptr;
    for (const Control& control : m_controls) {
        if (!IsTabStop(control)) {
            continue;
        }
        if (previous) {
            QWidget::setTabOrder(previous, control.widget);
        }
        previous = control.widget;
    }
}

bool QtDialogHost::IsTabStop(const Control& control) const {
    return (control.tmpl->style & WS_TABSTOP) != 0;
}

const QtDialogHost::Control* QtDialogHost::Find(int id) const {
    for (const Control& control : m_controls) {
        if (control.tmpl->id == id && id != IDC_STATIC) {
            return &control;
        }
    }
    return nullptr;
}

const QtDialogHost::Control* QtDialogHost::FindWidget(const QWidget* widget) const {
    for (const Control& control : m_controls) {
        if (control.widget == widget) {
            return &control;
        }
    }
    return nullptr;
}

QWidget* QtDialogHost::ControlWidget(int id) const {
    const auto* control = Find(id);
    return control ? control->widget : nullptr;
}

QRect QtDialogHost::TemplateRect(std::size_t index) const {
    const ControlTemplate& t = m_template.controls.at(index);
    return QRect(t.x, t.y, t.cx, t.cy);
}

void QtDialogHost::FocusFirstTabStop() {
    for (const Control& control : m_controls) {
        if (IsTabStop(control)) {
            control.widget->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

void QtDialogHost::MoveFocus(bool backwards) {
    const std::size_t n = m_controls.size();
    const Control* focused = FindWidget(m_window->focusWidget());
    if (!focused || n == 0) {
        FocusFirstTabStop();
        return;
    }
    const auto current = static_cast<std::size_t>(focused - m_controls.data());
    for (std::size_t step = 1; step <= n; ++step) {
        const std::size_t i = backwards ? (current + n - step) % n : (current + step) % n;
        if (IsTabStop(m_controls[i])) {
            m_controls[i].widget->setFocus(backwards ? Qt::BacktabFocusReason : Qt::TabFocusReason);
            return;
        }
    }
}

// Builds the window and runs its initialisation, once.
void QtDialogHost::EnsureCreated() {
    if (!m_created) {
        m_created = true;
        BuildWindow();
        if (m_dialog.HandleInitDialog() != 0) {
            FocusFirstTabStop();
        }
        Deliver();
    }
}

void QtDialogHost::Create() {
    EnsureCreated();
    if (!m_ended && !m_window->isVisible()) {
        m_window->show();
        m_window->activateWindow();
    }
}

int QtDialogHost::RunModal() {
    EnsureCreated();
    if (!m_ended) {
        if (const Platform::ModalHook& hook = m_platform.GetModalHook()) {
            QTimer::singleShot(0, m_window.data(), [this, hook] {
                hook(m_dialog, Driver());
                if (!m_ended) {
                    End(0);
                }
            });
        }
        m_window->exec();
    }
    if (!m_ended) {
        End(IDCANCEL);
    }
    return m_result;
}

void QtDialogHost::End(int result) {
    if (m_ended) {
        return;
    }
    m_ended = true;
    m_result = result;
    if (m_window) {
        m_window->DropPosted();
        m_window->done(result);
    }
    m_dialog.HandleDestroy();
}

ControlPeer* QtDialogHost::Bind(int id, CWnd& wnd) {
    for (Control& control : m_controls) {
        if (control.tmpl->id != id || id == IDC_STATIC) {
            continue;
        }
        control.bound = &wnd;
        if (auto* edit = dynamic_cast<QtEdit*>(control.widget)) {
            edit->Bind(dynamic_cast<CEdit*>(&wnd));
        }
        return control.peer;
    }
    return nullptr;
}

void QtDialogHost::Post(unsigned message, WPARAM wParam, LPARAM lParam) {
    if (!m_ended && m_window) {
        m_window->PostMessage(message, wParam, lParam);
    }
}

void QtDialogHost::HandlePosted(unsigned message, WPARAM wParam, LPARAM lParam) {
    if (!m_ended) {
        m_dialog.HandlePosted(message, wParam, lParam);
    }
}

void QtDialogHost::Deliver() {
    if (m_window && !m_ended) {
        m_window->DeliverPosted();
    }
}

int QtDialogHost::MessageBox(const std::string& text, const std::string& caption, unsigned type) {
    return QtMessageBox::Show(m_window.data(), text, caption, type, m_platform.ScriptedAnswers());
}

void QtDialogHost::AppendSystemMenu(unsigned flags, unsigned id, const std::string& text) {
    m_systemMenu.push_back({flags, id, text});
}

void QtDialogHost::SetIcon(HICON icon, bool) {
    // One icon holds both sizes; the window system picks the one it needs.
    if (m_window) {
        m_window->setWindowIcon(QtIcons::Icon(icon.resourceId));
    }
}

void QtDialogHost::Command(int id) {
    m_dialog.HandleCommand(static_cast<unsigned>(id), BN_CLICKED);
    Deliver();
}

void QtDialogHost::SystemCommand(unsigned id) {
    m_dialog.HandleSysCommand(id, 0);
    Deliver();
}

void QtDialogHost::ShowSystemMenu(const QPoint& globalPos) {
    if (m_ended) {
        return;
    }
    QMenu menu(m_window.data());
    menu.setObjectName(QStringLiteral("SystemMenu"));
    menu.setAccessibleName(QStringLiteral("System menu"));
    // The system menu's own item; the window's items follow it.
    QAction* close = menu.addAction(Text(LoadText(TextId::CloseMenuItem)));
    close->setData(SC_CLOSE);
    for (const MenuItem& item : m_systemMenu) {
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

bool QtDialogHost::DialogKey(QWidget* target, const QKeyEvent& key) {
    if (m_ended) {
        return true;
    }
    const Qt::KeyboardModifiers modifiers = key.modifiers();
    const bool alt = modifiers.testFlag(Qt::AltModifier);
    const bool ctrl = modifiers.testFlag(Qt::ControlModifier);
    const bool shift = modifiers.testFlag(Qt::ShiftModifier);
    const int code = key.key();
    auto* edit = dynamic_cast<QtEdit*>(target);
    if (alt && !ctrl) {
        // Keys with Alt are the window's (its menu, its mnemonics), never a
        // control's typing.
        if (code == Qt::Key_Space) {
            ShowSystemMenu(m_window->mapToGlobal(QPoint(0, 0)));
        } else if (code == Qt::Key_F4) {
            SystemCommand(SC_CLOSE);
        }
        return true;
    }
    if (code == Qt::Key_F1 && !shift && !ctrl) {
        m_dialog.HandleHelp();
        Deliver();
        return true;
    }
    if (code == Qt::Key_Menu || (code == Qt::Key_F10 && shift && !ctrl)) {
        if (edit) {
            edit->ShowMenuAtCaret();
        } else {
            ShowSystemMenu(m_window->mapToGlobal(QPoint(0, 0)));
        }
        return true;
    }
    if (code == Qt::Key_Escape) {
        Command(IDCANCEL);
        return true;
    }
    if ((code == Qt::Key_Tab || code == Qt::Key_Backtab) && !ctrl) {
        MoveFocus(code == Qt::Key_Backtab || shift);
        return true;
    }
    if (code == Qt::Key_Return || code == Qt::Key_Enter) {
        if (edit && edit->WantsReturn()) {
            return false;
        }
        Command(IDOK);
        return true;
    }
    if (const Control* control = FindWidget(target); control && !edit) {
        // Buttons take only Space, which clicks them.
        if (code == Qt::Key_Space && qobject_cast<QAbstractButton*>(target)) {
            Click(control->tmpl->id);
        }
        return true;
    }
    return false;
}

void QtDialogHost::SendKey(QWidget* target, const KeyStroke& key) {
    const QtKeyPress press = QtKeyTranslator::ToQt(key.vk, key.ch, key.shift, key.ctrl);
    QKeyEvent down(QEvent::KeyPress, press.key, press.modifiers, press.text, false,
                   static_cast<quint16>(key.repeat));
    QCoreApplication::sendEvent(target, &down);
    if (m_ended) {
        return;
    }
    QKeyEvent up(QEvent::KeyRelease, press.key, press.modifiers, press.text);
    QCoreApplication::sendEvent(target, &up);
}

void QtDialogHost::Type(const KeyStroke& key) {
    if (m_ended || !m_created) {
        return;
    }
    QWidget* target = m_window->focusWidget();
    if (!target) {
        target = m_window.data();
    }
    auto* edit = dynamic_cast<QtEdit*>(target);
    if (key.vk == VK_PROCESSKEY && key.ch != 0) {
        // What an input method commits.
        QInputMethodEvent commit;
        commit.setCommitString(QString::fromUcs4(&key.ch, 1));
        QCoreApplication::sendEvent(target, &commit);
    } else if (key.vk == 0) {
        // A character sent by a program, without a key.
        if (edit && key.ch != 0) {
            edit->ReceiveChar(key.ch, key.repeat);
        }
    } else {
        SendKey(target, key);
    }
    Deliver();
}

void QtDialogHost::Click(int id) {
    const Control* control = m_ended ? nullptr : Find(id);
    auto* button = control ? qobject_cast<QAbstractButton*>(control->widget) : nullptr;
    if (button) {
        button->click();
    }
    Deliver();
}

void QtDialogHost::SelectWithMouse(int id, int start, int end) {
    const Control* control = m_ended ? nullptr : Find(id);
    auto* edit = control ? dynamic_cast<QtEdit*>(control->widget) : nullptr;
    if (!edit) {
        return;
    }
    edit->setFocus(Qt::MouseFocusReason);
    edit->SetSel(start, end);
}

void QtDialogHost::SysCommand(unsigned id) {
    if (!m_ended) {
        SystemCommand(id);
    }
}

void QtDialogHost::SetClipboardText(const std::string& text) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

ControlPeer* QtDialogHost::PeerOf(int id) const {
    const Control* control = Find(id);
    return control ? control->peer : nullptr;
}

int QtDialogHost::FocusedControl() const {
    const Control* control = m_window ? FindWidget(m_window->focusWidget()) : nullptr;
    return control ? control->tmpl->id : 0;
}
