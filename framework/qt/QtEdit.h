#pragma once

#include "framework/api/DialogDriver.h"
#include "framework/shared/StandardEdit.h"

#include <QLineEdit>

#include <cstdint>
#include <functional>

// An edit control on a real QLineEdit. Its keys come through the dialog
// manager, which gives them to the bound window (OnKeyDown / OnChar); their
// standard processing is StandardEdit's, the native control's rules, and the
// QLineEdit shows the text and selection it leaves. What an input method
// commits takes the same road, and so do the commands of the control's own
// context menu, which edit by the same rules.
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

    // Where the keys an input method commits go: the dialog manager.
    void SetKeyRoute(std::function<void(const KeyStroke&)> route);
    // Where the commands of the context menu go (WM_PASTE, ...): the dialog
    // manager, which gives them to the bound window.
    void SetCommandRoute(std::function<void(unsigned)> route);

    // The control's own context menu at the caret, as the Menu key opens it.
    void ShowMenuAtCaret();

protected:
    Content Current() const override;
    void Show(const Content& content) override;
    std::uint32_t Style() const override { return m_style; }
    int HeightInDialogUnits() const override { return m_height; }
    std::u32string ClipboardText() const override;
    void SetClipboardText(const std::u32string& text) override;

    // Every key reaches the control through the dialog manager; Qt's own
    // editing never runs.
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    int Anchor() const;
    void Command(unsigned message);

    int m_id;
    std::uint32_t m_style;
    int m_height;
    std::function<void(const KeyStroke&)> m_keyRoute;
    std::function<void(unsigned)> m_commandRoute;
};
