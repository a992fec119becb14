#pragma once

// The events the page queues for the program (web-queue.js), and the one
// place the program waits for them. Each modal loop takes them one by one
// (Next: the queued one, else it waits, through ASYNCIFY, until the page
// queues one); scripted input, which dispatches DOM events itself, handles
// what they queued at once (Drain), each by the dialog it came from.

#include <optional>
#include <string>

struct WebEvent {
    // As the protocol's table (WebProtocol.def) has them.
    enum class Kind {
        None = 0,
#define ZEITEL_WEB_EVENT(name, value) name = (value),
#include "framework/web/WebProtocol.def"
    };

    Kind kind = Kind::None;
    int dialog = -1; // the dialog's (or message box's) handle
    int index = -1;  // the control, -1 for the dialog itself
    // The two numbers an event carries, named by its kind.
    int first = 0;
    int second = 0;
    int Anchor() const {
        return first;
    } // Select: characters
    int Caret() const {
        return second;
    }
    int X() const {
        return first;
    } // SystemMenu: CSS pixels
    int Y() const {
        return second;
    }
    int Command() const {
        return first;
    } // SysCommand
    int Tick() const {
        return first;
    } // Click: how a check box stands, -1 for none
    int Answer() const {
        return first;
    } // Answer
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
