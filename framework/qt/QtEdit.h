#pragma once

#include "framework/shared/StandardEdit.h"

#include <QLineEdit>

#include <cstdint>
#include <functional>

class CEdit;

// An edit control on a real QLineEdit. A key press reaches the bound CEdit
// as its key-down and character (OnKeyDown / OnChar); their standard
// processing is StandardEdit's, the native control's rules, and the
// QLineEdit shows the text and selection it leaves. The control's own
// context menu edits through the same rules.
class QtEdit : public QLineEdit, public StandardEdit {
public:
    QtEdit(int id, std::uint32_t style, int heightInDialogUnits, QWidget* parent);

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
    Content Current() const override;
    void Show(const Content& content) override;
    std::uint32_t Style() const override { return m_style; }
    int HeightInDialogUnits() const override { return m_height; }
    std::u32string ClipboardText() const override;
    void SetClipboardText(const std::u32string& text) override;

    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    int Anchor() const;
    void KeyDown(unsigned vk, unsigned repCnt);
    void Char(char32_t ch, unsigned repCnt);
    void AfterHandler();

    int m_id;
    std::uint32_t m_style;
    int m_height;
    CEdit* m_bound = nullptr;
    std::function<void()> m_afterHandler;
};
