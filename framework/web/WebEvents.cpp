#include "framework/web/WebEvents.h"

#include "framework/web/WebDom.h"

#include <array>
#include <cstdint>
#include <map>

namespace {

// The layout of the fields the page writes (web-page.js, take).
enum Field {
    kKind,
    kDialog,
    kIndex,
    kA,
    kB,
    kFlags,
    kLocation,
    kKeyBytes,
    kCodeBytes,
    kTextBytes,
    kClipboardBytes,
    kFieldCount
};

std::map<int, WebEventTarget*>& Targets() {
    static std::map<int, WebEventTarget*> targets;
    return targets;
}

std::string EventString(int which, std::int32_t bytes) {
    if (bytes <= 0)
        return {};
    std::string text(static_cast<std::size_t>(bytes) + 1, '\0');
    zeitel_web_event_string(which, text.data(), bytes + 1);
    text.resize(static_cast<std::size_t>(bytes));
    return text;
}

} // namespace

std::optional<WebEvent> WebEvents::Poll() {
    std::array<std::int32_t, kFieldCount> f{};
    if (zeitel_web_take(f.data()) == 0)
        return std::nullopt;
    WebEvent event;
    event.kind = static_cast<WebEvent::Kind>(f[kKind]);
    event.dialog = f[kDialog];
    event.index = f[kIndex];
    event.a = f[kA];
    event.b = f[kB];
    event.shift = (f[kFlags] & 1) != 0;
    event.ctrl = (f[kFlags] & 2) != 0;
    event.alt = (f[kFlags] & 4) != 0;
    event.hasClipboard = (f[kFlags] & 8) != 0;
    event.location = f[kLocation];
    event.key = EventString(0, f[kKeyBytes]);
    event.code = EventString(1, f[kCodeBytes]);
    event.text = EventString(2, f[kTextBytes]);
    event.clipboard = EventString(3, f[kClipboardBytes]);
    return event;
}

WebEvent WebEvents::Next() {
    for (;;) {
        if (std::optional<WebEvent> event = Poll())
            return *event;
        zeitel_web_wait();
    }
}

void WebEvents::Drain() {
    while (std::optional<WebEvent> event = Poll()) {
        const auto found = Targets().find(event->dialog);
        if (found != Targets().end())
            found->second->Handle(*event);
    }
}

void WebEvents::Register(int dialog, WebEventTarget& target) {
    Targets()[dialog] = &target;
}

void WebEvents::Unregister(int dialog) {
    Targets().erase(dialog);
}
