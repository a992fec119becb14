#pragma once

// A dialog template in the form the dialog manager reads from memory
// (DLGTEMPLATEEX with its DLGITEMTEMPLATEEX items, for
// CreateDialogIndirectParamW), built from the same template data every
// backend uses. Only the face name may differ from the template's: the
// face the dialog is actually drawn in (see NativeFonts).
//
// A themed group box paints its parent's background behind its frame, over
// whatever overlaps it: the main window's check boxes stand on the frame's
// top edge. So frames come last, which puts them beneath every other control
// (and last in the tab order, where a frame takes no part), and clip their
// siblings out (WS_CLIPSIBLINGS), as the classic group box, which drew only
// its frame, left them. Made so, they need no moving once they are there.
//
// A centred dialog (DS_CENTER) is made in the middle of its monitor's work
// area, where NativeDialog would otherwise move it once it is there: under
// Wine each move of a window is one more trip to the wineserver.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct ControlTemplate;
struct DialogTemplate;

class DialogTemplateBlob {
public:
    DialogTemplateBlob(const DialogTemplate& tmpl, const std::wstring& faceName,
                       bool centred = false);

    // DWORD-aligned, as the dialog manager requires.
    const void* Data() const { return m_words.data(); }
    std::size_t Size() const { return m_words.size() * sizeof(std::uint16_t); }

    // The predefined window class ordinals of the item templates.
    static constexpr std::uint16_t kButtonClass = 0x0080;
    static constexpr std::uint16_t kEditClass = 0x0081;
    static constexpr std::uint16_t kStaticClass = 0x0082;

private:
    void Header(const DialogTemplate& tmpl, const std::wstring& faceName, bool centred);
    void Item(const ControlTemplate& control);
    void Word(std::uint16_t value) { m_words.push_back(value); }
    void DWord(std::uint32_t value);
    void Text(const std::wstring& text);
    void Ordinal(std::uint16_t value);
    void AlignToDWord();

    std::vector<std::uint16_t> m_words;
};
