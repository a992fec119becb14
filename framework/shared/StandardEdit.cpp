#include "framework/shared/StandardEdit.h"

#include "framework/types/DialogTemplate.h"
#include "framework/types/KeyCodes.h"
#include "framework/types/WinDefs.h"

#include <algorithm>

namespace {

std::size_t Start(std::size_t anchor, std::size_t caret) {
    return std::min(anchor, caret);
}

std::size_t Finish(std::size_t anchor, std::size_t caret) {
    return std::max(anchor, caret);
}

std::size_t LineCount(const std::u32string& text) {
    return 1 + static_cast<std::size_t>(std::count(text.begin(), text.end(), U'\n'));
}

bool IsBreak(const std::u32string& text, std::size_t i) {
    return i + 1 < text.size() && text[i] == U'\r' && text[i + 1] == U'\n';
}

std::size_t LineStart(const std::u32string& text, std::size_t pos) {
    const auto found = text.rfind(U'\n', pos == 0 ? 0 : pos - 1);
    return pos == 0 || found == std::u32string::npos ? 0 : found + 1;
}

std::size_t LineEnd(const std::u32string& text, std::size_t pos) {
    const auto found = text.find(U'\n', pos);
    if (found == std::u32string::npos)
        return text.size();
    return found > 0 && text[found - 1] == U'\r' ? found - 1 : found;
}

// Code points that are not Unicode scalar values are not characters at all.
bool IsScalar(unsigned ch) {
    return ch <= 0x10FFFF && !(ch >= 0xD800 && ch <= 0xDFFF);
}

// A character DefaultChar puts into the text (any but the control
// characters, which each do something of their own or nothing).
bool Inserts(unsigned ch) {
    return ch >= 0x20 && ch != CH_DELETE && IsScalar(ch);
}

} // namespace

int StandardEdit::LinesShown(std::uint32_t style, int heightInDialogUnits) {
    // A line is 8 dialog units high, the font's height; a border takes a
    // pixel on each side, less than a dialog unit.
    const int usable = heightInDialogUnits - ((style & WS_BORDER) != 0 ? 1 : 0);
    return std::max(1, usable / 8);
}

bool StandardEdit::WantsReturn() const {
    return Is(ES_MULTILINE) && Is(ES_WANTRETURN);
}

std::uint32_t StandardEdit::CreationStyle(std::uint32_t templateStyle) {
    const bool editable = (templateStyle & ES_READONLY) == 0;
    if ((templateStyle & ES_MULTILINE) == 0 || !editable)
        return templateStyle;
    return templateStyle | ES_AUTOVSCROLL | ES_AUTOHSCROLL;
}

void StandardEdit::ReplaceSelection(Content& c, const std::u32string& with) {
    const std::size_t s = Start(c.anchor, c.caret);
    const std::size_t e = Finish(c.anchor, c.caret);
    if (s == e && with.empty())
        return;
    const std::size_t kept = c.text.size() - (e - s);
    const std::size_t room = kept < kMaxLength ? kMaxLength - kept : 0;
    const std::u32string fitted = with.substr(0, room);
    std::u32string text = c.text.substr(0, s) + fitted + c.text.substr(e);
    const bool scrolls = !Is(ES_MULTILINE) || Is(ES_AUTOVSCROLL);
    if (!scrolls &&
        LineCount(text) > static_cast<std::size_t>(LinesShown(Style(), HeightInDialogUnits()))) {
        // Too many lines: the control takes nothing, and its selection
        // collapses to where the insertion would have gone.
        c.anchor = c.caret = s;
        return;
    }
    m_undo.Note(s, c.text.substr(s, e - s), fitted.size());
    c.text = std::move(text);
    c.anchor = c.caret = s + fitted.size();
}

void StandardEdit::MoveBackward(Content& c, bool extend) const {
    std::size_t e = c.caret;
    if (e > 0) {
        --e;
        if (Is(ES_MULTILINE) && e > 0 && IsBreak(c.text, e - 1))
            --e;
    }
    c.caret = e;
    if (!extend)
        c.anchor = e;
}

void StandardEdit::MoveForward(Content& c, bool extend) const {
    std::size_t e = c.caret;
    if (e < c.text.size()) {
        ++e;
        if (Is(ES_MULTILINE) && e < c.text.size() && IsBreak(c.text, e - 1))
            ++e;
    }
    c.caret = e;
    if (!extend)
        c.anchor = e;
}

// Up and Down keep the column; on the first or last line the caret stays,
// and without Shift the selection collapses to it.
void StandardEdit::MoveLine(Content& c, int lines, bool extend) const {
    std::size_t e = c.caret;
    const std::size_t column = e - LineStart(c.text, e);
    for (; lines < 0 && LineStart(c.text, e) > 0; ++lines) {
        const std::size_t above = LineStart(c.text, LineStart(c.text, e) - 1);
        e = std::min(above + column, LineEnd(c.text, above));
    }
    for (; lines > 0 && LineEnd(c.text, e) < c.text.size(); --lines) {
        const std::size_t below = LineStart(c.text, LineEnd(c.text, e) + 2);
        e = std::min(below + column, LineEnd(c.text, below));
    }
    c.caret = e;
    if (!extend)
        c.anchor = e;
}

void StandardEdit::Move(void (StandardEdit::*move)(Content&, bool) const, bool extend) {
    Content c = Current();
    (this->*move)(c, extend);
    Show(c);
}

void StandardEdit::Home(bool extend, bool ctrl) {
    Content c = Current();
    c.caret = ctrl || !Is(ES_MULTILINE) ? 0 : LineStart(c.text, c.caret);
    if (!extend)
        c.anchor = c.caret;
    Show(c);
}

void StandardEdit::End(bool extend, bool ctrl) {
    Content c = Current();
    c.caret = ctrl || !Is(ES_MULTILINE) ? c.text.size() : LineEnd(c.text, c.caret);
    if (!extend)
        c.anchor = c.caret;
    Show(c);
}

void StandardEdit::Clear() {
    if (Is(ES_READONLY))
        return;
    Content c = Current();
    ReplaceSelection(c, {});
    Show(c);
}

void StandardEdit::Copy() {
    const Content c = Current();
    const std::size_t s = Start(c.anchor, c.caret);
    const std::size_t e = Finish(c.anchor, c.caret);
    if (s != e)
        SetClipboardText(c.text.substr(s, e - s));
}

void StandardEdit::Cut() {
    if (Is(ES_READONLY))
        return;
    Copy();
    Clear();
}

void StandardEdit::Paste() {
    std::u32string text = ClipboardText();
    if (Is(ES_READONLY) || text.empty())
        return;
    if (!Is(ES_MULTILINE)) {
        // A single-line control takes the first line only.
        const auto lineFeed = text.find(U'\n');
        if (lineFeed != std::u32string::npos)
            text.erase(lineFeed > 0 && text[lineFeed - 1] == U'\r' ? lineFeed - 1 : lineFeed);
    }
    Content c = Current();
    ReplaceSelection(c, text);
    Show(c);
}

void StandardEdit::Undo() {
    if (Is(ES_READONLY))
        return;
    Content c = Current();
    const std::u32string text = m_undo.Removed();
    const std::size_t length = c.text.size();
    c.anchor = std::min(m_undo.Position(), length);
    c.caret = std::min(m_undo.Position() + m_undo.Inserted(), length);
    m_undo.Forget();
    ReplaceSelection(c, text);
    c.anchor = std::min(m_undo.Position(), c.text.size());
    c.caret = std::min(m_undo.Position() + m_undo.Inserted(), c.text.size());
    Show(c);
}

void StandardEdit::SelectAll() {
    Content c = Current();
    c.anchor = 0;
    c.caret = c.text.size();
    Show(c);
}

void StandardEdit::Delete(bool shift, bool ctrl) {
    if (Is(ES_READONLY) || (shift && ctrl))
        return;
    Content c = Current();
    if (c.anchor != c.caret) {
        if (shift)
            Cut();
        else
            Clear();
        return;
    }
    // Without a selection: Shift deletes the character before the caret,
    // Ctrl the rest of the line, neither the character after it.
    if (shift)
        MoveBackward(c, true);
    else if (ctrl)
        c.caret = Is(ES_MULTILINE) ? LineEnd(c.text, c.caret) : c.text.size();
    else
        MoveForward(c, true);
    ReplaceSelection(c, {});
    Show(c);
}

void StandardEdit::Backspace() {
    if (Is(ES_READONLY) || CtrlHeld())
        return;
    Content c = Current();
    if (c.anchor == c.caret)
        MoveBackward(c, true);
    ReplaceSelection(c, {});
    Show(c);
}

void StandardEdit::Return(bool wantsReturn) {
    // A multi-line control in a dialog leaves Enter to the dialog unless it
    // wants it; Ctrl+Enter's line feed always breaks the line.
    if (!Is(ES_MULTILINE) || !wantsReturn)
        return;
    if (Is(ES_READONLY)) {
        Content c = Current();
        c.caret = LineStart(c.text, c.caret);
        MoveLine(c, 1, false);
        Show(c);
        return;
    }
    Content c = Current();
    ReplaceSelection(c, U"\r\n");
    Show(c);
}

void StandardEdit::DefaultKeyDown(unsigned vk, unsigned, unsigned) {
    const bool shift = ShiftHeld();
    const bool ctrl = CtrlHeld();
    switch (vk) {
    case VK_LEFT:
        return Move(&StandardEdit::MoveBackward, shift);
    case VK_RIGHT:
        return Move(&StandardEdit::MoveForward, shift);
    case VK_UP:
    case VK_PRIOR:
    case VK_DOWN:
    case VK_NEXT: {
        // A single-line control takes Up and Down for Left and Right, and
        // has no pages.
        if (!Is(ES_MULTILINE) && (vk == VK_UP || vk == VK_DOWN))
            return Move(vk == VK_UP ? &StandardEdit::MoveBackward : &StandardEdit::MoveForward,
                        shift);
        if (!Is(ES_MULTILINE))
            return;
        const int page = LinesShown(Style(), HeightInDialogUnits());
        const int lines = vk == VK_UP ? -1 : vk == VK_DOWN ? 1 : vk == VK_PRIOR ? -page : page;
        Content c = Current();
        MoveLine(c, lines, shift);
        return Show(c);
    }
    case VK_HOME:
        return Home(shift, ctrl);
    case VK_END:
        return End(shift, ctrl);
    case VK_DELETE:
        return Delete(shift, ctrl);
    case VK_INSERT:
        if (shift)
            Paste();
        else if (ctrl)
            Copy();
        return;
    case 'A':
        if (ctrl)
            SelectAll();
        return;
    default:
        return;
    }
}

void StandardEdit::DefaultChar(unsigned ch, unsigned, unsigned) {
    switch (ch) {
    case CH_BACKSPACE:
        return Backspace();
    case CH_CTRL_C:
        return Copy();
    case CH_CTRL_X:
        return Cut();
    case CH_CTRL_V:
        return Paste();
    case CH_CTRL_Z:
        return Undo();
    case CH_RETURN:
        return Return(Is(ES_WANTRETURN));
    case CH_LINEFEED:
        return Return(true);
    default:
        break;
    }
    // Other control characters change nothing.
    if (!Inserts(ch) || Is(ES_READONLY))
        return;
    Content c = Current();
    ReplaceSelection(c, std::u32string(1, static_cast<char32_t>(ch)));
    Show(c);
}

void StandardEdit::DefaultCommand(unsigned message) {
    switch (message) {
    case WM_UNDO:
    case EM_UNDO:
        return Undo();
    case WM_CUT:
        return Cut();
    case WM_COPY:
        return Copy();
    case WM_PASTE:
        return Paste();
    case WM_CLEAR:
        return Clear();
    case EM_SETSEL:
        return SelectAll();
    default:
        return;
    }
}

bool StandardEdit::IsKeyHeld(unsigned vk) const {
    return (vk == VK_SHIFT && m_shift) || (vk == VK_CONTROL && m_ctrl);
}

// Two replacements leave what typing a run of printable characters one by
// one leaves: the first character replaces the selection, the others go in
// at the caret after it, each until the limit is reached. The first may
// extend the undo record from its start or start one; from the second on,
// each extends the record the one before left (EditUndo), so they note as
// one. Without a line break the line count, and so a refusal for too many
// lines, is the same at every step.
std::size_t StandardEdit::DefaultChars(std::u32string_view chars) {
    std::size_t run = 0;
    while (run < chars.size() && Inserts(chars[run]))
        ++run;
    if (run == 0 || Is(ES_READONLY))
        return run;
    Content c = Current();
    ReplaceSelection(c, std::u32string(1, chars[0]));
    if (run > 1)
        ReplaceSelection(c, std::u32string(chars.substr(1, run - 1)));
    Show(c);
    return run;
}
