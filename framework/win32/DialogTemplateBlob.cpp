#include "framework/win32/DialogTemplateBlob.h"

#include "framework/shared/StandardEdit.h"
#include "framework/shared/Utf16.h"
#include "framework/types/DialogTemplate.h"

namespace {

std::uint16_t ClassOrdinal(ControlClass kind) {
    switch (kind) {
    case ControlClass::Button:
        return DialogTemplateBlob::kButtonClass;
    case ControlClass::Edit:
        return DialogTemplateBlob::kEditClass;
    case ControlClass::Static:
        break;
    }
    return DialogTemplateBlob::kStaticClass;
}

std::uint16_t Coordinate(int value) {
    return static_cast<std::uint16_t>(static_cast<std::int16_t>(value));
}

bool IsIcon(const ControlTemplate& control) {
    return control.controlClass == ControlClass::Static && (control.style & SS_TYPEMASK) == SS_ICON;
}

bool IsFrame(const ControlTemplate& control) {
    return control.controlClass == ControlClass::Button &&
           (control.style & BS_TYPEMASK) == BS_GROUPBOX;
}

std::uint32_t CreationStyle(const ControlTemplate& control) {
    if (control.controlClass == ControlClass::Edit)
        return StandardEdit::CreationStyle(control.style);
    return IsFrame(control) ? control.style | WS_CLIPSIBLINGS : control.style;
}

} // namespace

DialogTemplateBlob::DialogTemplateBlob(const DialogTemplate& tmpl, const std::wstring& faceName,
                                       bool centred) {
    Header(tmpl, faceName, centred);
    for (const ControlTemplate& control : tmpl.controls)
        if (!IsFrame(control))
            Item(control);
    for (const ControlTemplate& control : tmpl.controls)
        if (IsFrame(control))
            Item(control);
}

void DialogTemplateBlob::DWord(std::uint32_t value) {
    Word(static_cast<std::uint16_t>(value & 0xFFFFu));
    Word(static_cast<std::uint16_t>(value >> 16));
}

void DialogTemplateBlob::Text(const std::wstring& text) {
    for (const wchar_t unit : text)
        Word(static_cast<std::uint16_t>(unit));
    Word(0);
}

void DialogTemplateBlob::Ordinal(std::uint16_t value) {
    Word(0xFFFF);
    Word(value);
}

void DialogTemplateBlob::AlignToDWord() {
    if (m_words.size() % 2 != 0)
        Word(0);
}

void DialogTemplateBlob::Header(const DialogTemplate& tmpl, const std::wstring& faceName,
                                bool centred) {
    Word(1);      // dlgVer
    Word(0xFFFF); // signature: the extended template
    DWord(0);     // helpID
    DWord(tmpl.exStyle);
    DWord(centred ? tmpl.style | DS_CENTER : tmpl.style);
    Word(static_cast<std::uint16_t>(tmpl.controls.size()));
    Word(Coordinate(tmpl.x));
    Word(Coordinate(tmpl.y));
    Word(Coordinate(tmpl.cx));
    Word(Coordinate(tmpl.cy));
    Word(0); // no menu
    Word(0); // the standard dialog class
    Text(ToUtf16(std::string(tmpl.caption)));
    if ((tmpl.style & DS_SETFONT) != 0) {
        Word(static_cast<std::uint16_t>(tmpl.fontPoints));
        Word(static_cast<std::uint16_t>(tmpl.fontWeight));
        const auto italic = static_cast<std::uint16_t>(tmpl.fontItalic ? 1 : 0);
        const auto charset = static_cast<std::uint16_t>(tmpl.fontCharset & 0xFF);
        Word(static_cast<std::uint16_t>(italic | (charset << 8)));
        Text(faceName);
    }
}

void DialogTemplateBlob::Item(const ControlTemplate& control) {
    AlignToDWord();
    DWord(0); // helpID
    DWord(control.exStyle);
    DWord(CreationStyle(control));
    Word(Coordinate(control.x));
    Word(Coordinate(control.y));
    Word(Coordinate(control.cx));
    Word(Coordinate(control.cy));
    DWord(static_cast<std::uint32_t>(control.id));
    Ordinal(ClassOrdinal(control.controlClass));
    if (IsIcon(control))
        Ordinal(static_cast<std::uint16_t>(control.iconId));
    else
        Text(ToUtf16(std::string(control.text)));
    Word(0); // no creation data
}
