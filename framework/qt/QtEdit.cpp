#include "framework/qt/QtEdit.h"

#include "framework/shared/Utf16.h"
#include "framework/types/DialogTemplate.h"
#include "framework/types/KeyCodes.h"
#include "framework/types/WinDefs.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>

#include <algorithm>
#include <utility>

namespace {

// Code-point positions, as the logic counts them, to Qt's UTF-16 ones.
int ToUtf16(const QString& text, std::uint32_t codePoints) {
    return static_cast<int>(Utf16Index(text.toStdU16String(), codePoints));
}

std::uint32_t ToCodePoints(const QString& text, int utf16) {
    const auto units = static_cast<std::size_t>(std::max(utf16, 0));
    return static_cast<std::uint32_t>(CodePointIndex(text.toStdU16String(), units));
}

} // namespace

QtEdit::QtEdit(int id, std::uint32_t style, int heightInDialogUnits, QWidget* parent)
    : QLineEdit(parent), m_id(id), m_style(style), m_height(heightInDialogUnits) {
    setReadOnly((style & ES_READONLY) != 0);
    setFrame((style & WS_BORDER) != 0);
    setAcceptDrops(false);
    setMaxLength(32767);
    switch (style & 0x3u) {
    case ES_CENTER:
        setAlignment(Qt::AlignCenter);
        break;
    case ES_RIGHT:
        setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        break;
    default:
        setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        break;
    }
}

std::string QtEdit::GetText() const {
    return text().toStdString();
}

void QtEdit::SetText(const std::string& value) {
    setText(QString::fromStdString(value));
    setCursorPosition(0);
    ForgetUndo();
}

void QtEdit::ShowMenuAtCaret() {
    const QPoint at = cursorRect().center();
    QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, mapToGlobal(at));
    contextMenuEvent(&menu);
}

void QtEdit::SetKeyRoute(std::function<void(const KeyStroke&)> route) {
    m_keyRoute = std::move(route);
}

void QtEdit::SetCommandRoute(std::function<void(unsigned)> route) {
    m_commandRoute = std::move(route);
}

void QtEdit::Command(unsigned message) {
    if (m_commandRoute) {
        m_commandRoute(message);
    } else {
        DefaultCommand(message);
    }
}

int QtEdit::Anchor() const {
    if (!hasSelectedText()) {
        return cursorPosition();
    }
    const int start = selectionStart();
    return cursorPosition() == start ? selectionEnd() : start;
}

StandardEdit::Content QtEdit::Current() const {
    const QString value = text();
    const auto chars = value.toUcs4();
    Content content;
    content.text.assign(chars.begin(), chars.end());
    content.anchor = ToCodePoints(value, Anchor());
    content.caret = ToCodePoints(value, cursorPosition());
    return content;
}

void QtEdit::Show(const Content& content) {
    const QString value =
        QString::fromUcs4(content.text.data(), static_cast<qsizetype>(content.text.size()));
    if (value != text()) {
        setText(value);
    }
    const int anchor = ToUtf16(value, static_cast<std::uint32_t>(content.anchor));
    const int caret = ToUtf16(value, static_cast<std::uint32_t>(content.caret));
    if (anchor == caret) {
        setCursorPosition(caret);
    } else {
        setSelection(anchor, caret - anchor);
    }
}

std::u32string QtEdit::ClipboardText() const {
    const auto chars = QGuiApplication::clipboard()->text().toUcs4();
    return std::u32string(chars.begin(), chars.end());
}

void QtEdit::SetClipboardText(const std::u32string& value) {
    QGuiApplication::clipboard()->setText(
        QString::fromUcs4(value.data(), static_cast<qsizetype>(value.size())));
}

void QtEdit::GetSel(std::uint32_t& start, std::uint32_t& end) const {
    const QString value = text();
    const int anchor = Anchor();
    const int caret = cursorPosition();
    start = ToCodePoints(value, std::min(anchor, caret));
    end = ToCodePoints(value, std::max(anchor, caret));
}

void QtEdit::SetSel(int start, int end) {
    if (start < 0) {
        setCursorPosition(cursorPosition());
        return;
    }
    const QString value = text();
    auto position = [&value](int pos) {
        return pos < 0 ? static_cast<int>(value.size())
                       : ToUtf16(value, static_cast<std::uint32_t>(pos));
    };
    const int anchor = position(start);
    const int caret = position(end);
    if (anchor == caret) {
        setCursorPosition(caret);
    } else {
        setSelection(anchor, caret - anchor);
    }
}

void QtEdit::keyPressEvent(QKeyEvent* event) {
    event->accept();
}

void QtEdit::inputMethodEvent(QInputMethodEvent* event) {
    // The native input method takes its keys with VK_PROCESSKEY and then
    // sends what it commits as characters.
    const auto committed = event->commitString().toUcs4();
    QInputMethodEvent preedit(event->preeditString(), event->attributes());
    QLineEdit::inputMethodEvent(&preedit);
    if (!committed.isEmpty() && m_keyRoute) {
        m_keyRoute({.vk = VK_PROCESSKEY});
        for (const char32_t ch : committed) {
            m_keyRoute({.vk = 0, .ch = ch});
        }
    }
    event->accept();
}

void QtEdit::contextMenuEvent(QContextMenuEvent* event) {
    // The control's own menu, editing by the same rules as the keys; each
    // item is the edit message the native menu sends its control, and goes
    // to the window that the control is bound to, as the native one does.
    // Qt names its items from 6.6 on; before, they come in this order.
    static const QLatin1String kOrder[] = {
        QLatin1String("edit-undo"),  QLatin1String("edit-redo"),  QLatin1String("edit-cut"),
        QLatin1String("edit-copy"),  QLatin1String("edit-paste"), QLatin1String("edit-delete"),
        QLatin1String("select-all"),
    };
    QMenu* menu = createStandardContextMenu();
    const bool readOnly = isReadOnly();
    std::size_t position = 0;
    for (QAction* action : menu->actions()) {
        if (action->isSeparator()) {
            continue;
        }
        QString name = action->objectName();
        if (name.isEmpty() && position < std::size(kOrder)) {
            name = kOrder[position];
        }
        ++position;
        unsigned message = 0;
        bool enabled = action->isEnabled();
        if (name == QLatin1String("edit-undo")) {
            message = WM_UNDO;
            enabled = !readOnly && CanUndo();
        } else if (name == QLatin1String("edit-cut")) {
            message = WM_CUT;
        } else if (name == QLatin1String("edit-copy")) {
            message = WM_COPY;
        } else if (name == QLatin1String("edit-paste")) {
            message = WM_PASTE;
        } else if (name == QLatin1String("edit-delete")) {
            message = WM_CLEAR;
        } else if (name == QLatin1String("select-all")) {
            message = EM_SETSEL;
        } else {
            // Redo, and whatever else would edit behind the logic's back
            // (the input method's control characters).
            action->setVisible(false);
            continue;
        }
        action->disconnect();
        action->setEnabled(enabled);
        connect(action, &QAction::triggered, this, [this, message] { Command(message); });
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
    event->accept();
}
