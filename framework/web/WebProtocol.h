#pragma once

// The protocol's table (WebProtocol.def) as the C++ side reads it: the
// fields of an event as the page writes them, their flag bits and strings.
// The event kinds are WebEvent::Kind's; the control kinds are the shared
// ControlKind's, held to the table here.

#include "framework/shared/ControlKind.h"

#define ZEITEL_WEB_CONTROL(name, value)                                                            \
    static_assert(static_cast<int>(ControlKind::name) == (value), "the page's control kind");
#include "framework/web/WebProtocol.def"

// addControl's flags: kDomTabStop, kDomReadOnly, ...
#define ZEITEL_WEB_CONTROL_FLAG(name, value) inline constexpr int kDom##name = (value);
#include "framework/web/WebProtocol.def"

namespace web_protocol {

enum Field {
#define ZEITEL_WEB_FIELD(name, value) kField##name = value,
#include "framework/web/WebProtocol.def"
};

enum EventFlag {
#define ZEITEL_WEB_EVENT_FLAG(name, value) kFlag##name = value,
#include "framework/web/WebProtocol.def"
};

enum EventString {
#define ZEITEL_WEB_STRING(name, value) kString##name = value,
#include "framework/web/WebProtocol.def"
};

} // namespace web_protocol
