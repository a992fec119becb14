#pragma once

// The events the page queues for the program (web-page.js), and the one
// place the program waits for them. Each modal loop takes them one by one
// (Next: the queued one, else it waits, through ASYNCIFY, until the page
// queues one); scripted input, which dispatches DOM events itself, handles
// what they queued at once (Drain), each by the dialog it came from.

#include <optional>
#include <string>

struct WebEvent {
    enum class Kind {
        None = 0,
        Key = 1,        // a keydown: key, code, location, modifiers; clipboard with a paste
        Text = 2,       // text without a key (input method, phone keyboard, dictation)
        Click = 3,      // a click on a button or check box; b: the box's tick, or -1
        Focus = 4,      // the browser moved the focus to control index
        Select = 5,     // a mouse selection: anchor a, caret b (characters)
        SysCommand = 6, // a system command: a
        SystemMenu = 7, // open the system menu at a, b (CSS pixels)
        Answer = 8,     // a message box's answer a
        Restart = 9,    // start again after the end
        Resync = 10,    // the browser changed an edit by itself: show the model again
    };

    Kind kind = Kind::None;
    int dialog = -1; // the dialog's (or message box's) handle
    int index = -1;  // the control, -1 for the dialog itself
    int a = 0;
    int b = 0;
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
    bool hasClipboard = false;
    int location = 0;
    std::string key;
    std::string code;
    std::string text;
    std::string clipboard;
};

// What takes the events of one dialog.
class WebEventTarget {
public:
    virtual ~WebEventTarget() = default;
    virtual void Handle(const WebEvent& event) = 0;
};

class WebEvents {
public:
    // The next event, waiting for one if none is queued.
    static WebEvent Next();
    // The next queued event, if there is one.
    static std::optional<WebEvent> Poll();

    // Every queued event, each to the target of its dialog (none: dropped).
    static void Drain();
    static void Register(int dialog, WebEventTarget& target);
    static void Unregister(int dialog);
};
