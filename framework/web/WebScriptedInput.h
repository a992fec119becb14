#pragma once

// Scripted input on the page: the DOM events a person's actions dispatch on
// the real elements, and what the elements show, read back. Only programs
// that play scripts (the tests) give the platform one (WebPageDriver, in
// zeitel_web_driver); without it a dialog's scripted input goes straight
// into its dialog manager, and the program carries none of this.

#include <cstdint>
#include <string>
#include <utility>

struct DomKey;

class WebScriptedInput {
public:
    virtual ~WebScriptedInput() = default;

    // dialog: the page's handle; index: the control's, -1 for the dialog.
    // A key's keydown and keyup, and the clipboard event the browser goes
    // on to for a clipboard key the page lets through (a paste with
    // clipboard's text).
    virtual void Key(int dialog, int index, const DomKey& key, const std::string& clipboard) = 0;
    // Text without a key (beforeinput insertText).
    virtual void Text(int dialog, int index, const std::string& text) = 0;
    virtual void Click(int dialog, int index) = 0;
    // A mouse selection from start to end (characters, -1 for the end).
    virtual void Select(int dialog, int index, int start, int end) = 0;
    // The click on the message box's button for answer.
    virtual void PressBox(int box, int answer) = 0;

    virtual std::string Value(int dialog, int index) const = 0;
    // In characters, start first.
    virtual std::pair<std::uint32_t, std::uint32_t> Selection(int dialog, int index) const = 0;
    virtual bool Checked(int dialog, int index) const = 0;
};
