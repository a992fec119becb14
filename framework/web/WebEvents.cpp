#include "framework/web/WebEvents.h"

#include "framework/web/WebDom.h"
#include "framework/web/WebProtocol.h"

#include <array>
#include <cstdint>
#include <map>

namespace {

using namespace web_protocol;

std::map<int, WebEventTarget*>& Targets() {
    static std::map<int, WebEventTarget*> targets;
    return targets;
}

std::string ReadString(int which, std::int32_t bytes) {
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
    event.kind = static_cast<WebEvent::Kind>(f[kFieldKind]);
    event.dialog = f[kFieldDialog];
    event.index = f[kFieldIndex];
    event.first = f[kFieldFirst];
    event.second = f[kFieldSecond];
    event.shift = (f[kFieldFlags] & kFlagShift) != 0;
    event.ctrl = (f[kFieldFlags] & kFlagCtrl) != 0;
    event.alt = (f[kFieldFlags] & kFlagAlt) != 0;
    event.hasClipboard = (f[kFieldFlags] & kFlagClipboard) != 0;
    event.location = f[kFieldLocation];
    event.key = ReadString(kStringKey, f[kFieldKeyBytes]);
    event.code = ReadString(kStringCode, f[kFieldCodeBytes]);
    event.text = ReadString(kStringText, f[kFieldTextBytes]);
    event.clipboard = ReadString(kStringClipboard, f[kFieldClipboardBytes]);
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
