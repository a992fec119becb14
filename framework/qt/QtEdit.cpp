#include "framework/qt/QtEdit.h"

#include "framework/CEdit.h"
#include "framework/KeyCodes.h"
#include "framework/qt/QtKeyTranslator.h"
#include "resources/DialogTemplate.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>

#include <algorithm>
#include <utility>

QtEdit::QtEdit(int id, std::uint32_t style, QWidget* parent)
    : QLineEdit(parent), m_id(id), m_style(style) {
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
    m_undo.reset();
}

bool QtEdit::WantsReturn() const {
    return (m_style & ES_MULTILINE) != 0 && (m_style & ES_WANTRETURN) != 0;
}

void QtEdit::ShowMenuAtCaret() {
    const QPoint at = cursorRect().center();
    QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, mapToGlobal(at));
    contextMenuEvent(&menu);
}

void QtEdit::SetAfterHandler(std::function<void()> afterHandler) {
    m_afterHandler = std::move(afterHandler);
}

int QtEdit::ToUtf16(const QString& value, std::uint32_t codePoints) {
    int index = 0;
    for (std::uint32_t n = 0; n < codePoints && index < value.size(); ++n) {
        const bool pair = value.at(index).isHighSurrogate() && index + 1 < value.size() &&
                          value.at(index + 1).isLowSurrogate();
        index += pair ? 2 : 1;
    }
    return index;
}

std::uint32_t QtEdit::ToCodePoints(const QString& value, int utf16) {
    std::uint32_t n = 0;
    for (int index = 0; index < utf16 && index < value.size(); ++n) {
        const bool pair = value.at(index).isHighSurrogate() && index + 1 < value.size() &&
                          value.at(index + 1).isLowSurrogate();
        index += pair ? 2 : 1;
    }
    return n;
}

int QtEdit::Anchor() const {
    if (!hasSelectedText()) {
        return cursorPosition();
    }
    const int start = selectionStart();
    return cursorPosition() == start ? selectionEnd() : start;
}

QtEdit::State QtEdit::Current() const {
    return {text(), Anchor(), cursorPosition()};
}

void QtEdit::Restore(const State& state) {
    setText(state.text);
    if (state.anchor == state.caret) {
        setCursorPosition(state.caret);
    } else {
        setSelection(state.anchor, state.caret - state.anchor);
    }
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

void QtEdit::Edit(const std::function<void()>& edit) {
    State before = Current();
    edit();
    m_undo = std::move(before);
}

void QtEdit::InsertText(const QString& value) {
    if (isReadOnly() || (value.isEmpty() && !hasSelectedText())) {
        return;
    }
    Edit([this, &value] {
        if (value.isEmpty()) {
            del();
        } else {
            insert(value);
        }
    });
}

void QtEdit::DeleteForward() {
    if (isReadOnly() || (!hasSelectedText() && cursorPosition() >= text().size())) {
        return;
    }
    Edit([this] { del(); });
}

void QtEdit::Backspace() {
    if (isReadOnly() || (!hasSelectedText() && cursorPosition() == 0)) {
        return;
    }
    Edit([this] { backspace(); });
}

void QtEdit::CutSelection() {
    if (isReadOnly() || !hasSelectedText()) {
        return;
    }
    copy();
    Edit([this] { del(); });
}

void QtEdit::PasteClipboard() {
    const QString clip = QGuiApplication::clipboard()->text();
    if (!clip.isEmpty()) {
        InsertText(clip);
    }
}

void QtEdit::UndoLast() {
    if (isReadOnly() || !m_undo) {
        return;
    }
    State before = Current();
    Restore(*m_undo);
    m_undo = std::move(before);
}

void QtEdit::MoveHorizontally(bool right) {
    if (!Shift() && hasSelectedText()) {
        setCursorPosition(right ? selectionEnd() : selectionStart());
    } else if (right) {
        cursorForward(Shift(), 1);
    } else {
        cursorBackward(Shift(), 1);
    }
}

bool QtEdit::IsMultiLine() const {
    return (m_style & ES_MULTILINE) != 0;
}

void QtEdit::CopySelection() {
    if (hasSelectedText()) {
        copy();
    }
}

void QtEdit::InsertCharacters(const std::u32string& text) {
    InsertText(QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size())));
}

void QtEdit::AfterHandler() {
    if (m_afterHandler) {
        m_afterHandler();
    }
}

void QtEdit::KeyDown(unsigned vk, unsigned repCnt) {
    if (m_bound) {
        m_bound->OnKeyDown(vk, repCnt, 0);
    } else {
        DefaultKeyDown(vk, repCnt, 0);
    }
    AfterHandler();
}

void QtEdit::Char(char32_t ch, unsigned repCnt) {
    if (m_bound) {
        m_bound->OnChar(ch, repCnt, 0);
    } else {
        DefaultChar(ch, repCnt, 0);
    }
    AfterHandler();
}

void QtEdit::ReceiveChar(char32_t ch, unsigned repCnt) {
    Char(ch, repCnt);
}

void QtEdit::keyPressEvent(QKeyEvent* event) {
    const TranslatedKey key = QtKeyTranslator::Translate(*event);
    // The repeat count of the character message; a synthesised event can
    // carry 0, which the input line applies without checking.
    const unsigned repeat = event->count();
    m_modifiers = event->modifiers();
    if (key.virtualKey != 0) {
        KeyDown(key.virtualKey, 1);
    }
    if (key.character) {
        Char(*key.character, repeat);
    }
    m_modifiers = Qt::NoModifier;
    event->accept();
}

void QtEdit::inputMethodEvent(QInputMethodEvent* event) {
    // The native input method takes its keys with VK_PROCESSKEY and then
    // sends what it commits as characters.
    const auto committed = event->commitString().toUcs4();
    QInputMethodEvent preedit(event->preeditString(), event->attributes());
    QLineEdit::inputMethodEvent(&preedit);
    if (!committed.isEmpty()) {
        KeyDown(VK_PROCESSKEY, 1);
        for (const char32_t ch : committed) {
            Char(ch, 1);
        }
    }
    event->accept();
}

void QtEdit::contextMenuEvent(QContextMenuEvent* event) {
    // The control's own menu, with its undo doing what Ctrl+Z does. Edits from
    // this menu reach the control directly and notify nobody.
    QMenu* menu = createStandardContextMenu();
    for (QAction* action : menu->actions()) {
        if (action->objectName() == QLatin1String("edit-undo")) {
            action->disconnect();
            action->setEnabled(!isReadOnly() && m_undo.has_value());
            connect(action, &QAction::triggered, this, [this] { UndoLast(); });
        } else if (action->objectName() == QLatin1String("edit-redo")) {
            action->setVisible(false);
        }
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
    event->accept();
}
