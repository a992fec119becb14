#pragma once

#include "framework/StandardEdit.h"

#include <QLineEdit>

#include <cstdint>
#include <functional>
#include <optional>

class CEdit;

// An edit control on a real QLineEdit. A key press reaches the bound CEdit
// as its key-down and character (OnKeyDown / OnChar); their standard
// processing is done with QLineEdit's own editing operations, kept to what
// the native edit control does: one level of undo that a second undo
// redoes, a line break for Enter in a multi-line control, and a paste that
// does nothing while the clipboard is empty.
class QtEdit : public QLineEdit, public StandardEdit {
public:
    QtEdit(int id, std::uint32_t style, QWidget* parent);

    int Id() const override { return m_id; }
    std::string GetText() const override;
    void SetText(const std::string& text) override;
    EditPeer* AsEdit() override { return this; }

    void GetSel(std::uint32_t& start, std::uint32_t& end) const override;
    void SetSel(int start, int end) override;
    void ScrollCaret() override {}

    void Bind(CEdit* edit) { m_bound = edit; }
    // Called after each message handler the control ran for a key, so that
    // what the handler posted is delivered before anything else happens.
    void SetAfterHandler(std::function<void()> afterHandler);

    // A character without a key-down, as another program sends it.
    void ReceiveChar(char32_t ch, unsigned repCnt);

    bool WantsReturn() const;
    // The control's own context menu at the caret, as the Menu key opens it.
    void ShowMenuAtCaret();
    // Code-point positions, as the logic counts them, to Qt's UTF-16 ones.
    static int ToUtf16(const QString& text, std::uint32_t codePoints);
    static std::uint32_t ToCodePoints(const QString& text, int utf16);

protected:
    bool ShiftHeld() const override { return Shift(); }
    bool CtrlHeld() const override { return Ctrl(); }
    bool IsMultiLine() const override;
    void MoveHorizontally(bool right) override;
    void MoveToStart() override { home(Shift()); }
    void MoveToEnd() override { end(Shift()); }
    void DeleteForward() override;
    void Backspace() override;
    void CopySelection() override;
    void CutSelection() override;
    void PasteClipboard() override;
    void UndoLast() override;
    void InsertCharacters(const std::u32string& text) override;

    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    struct State {
        QString text;
        int anchor = 0;
        int caret = 0;
    };

    State Current() const;
    void Restore(const State& state);
    int Anchor() const;
    bool Shift() const { return m_modifiers.testFlag(Qt::ShiftModifier); }
    bool Ctrl() const { return m_modifiers.testFlag(Qt::ControlModifier); }
    // Runs one edit and keeps the state before it as the undo record.
    void Edit(const std::function<void()>& edit);
    void InsertText(const QString& text);
    void KeyDown(unsigned vk, unsigned repCnt);
    void Char(char32_t ch, unsigned repCnt);
    void AfterHandler();

    int m_id;
    std::uint32_t m_style;
    CEdit* m_bound = nullptr;
    std::function<void()> m_afterHandler;
    Qt::KeyboardModifiers m_modifiers;
    std::optional<State> m_undo;
};
