#pragma once

// The protocol's table (WebProtocol.def) as the C++ side reads it: the
// fields of an event as the page writes them, their flag bits and strings.
// The event kinds are WebEvent::Kind's, the control flags WebDom.h's.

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
