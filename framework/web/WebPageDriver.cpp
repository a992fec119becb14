#include "framework/web/WebPageDriver.h"

#include "framework/web/WebKeyTranslator.h"

// web-driver.js, which only the programs linking zeitel_web_driver carry.
extern "C" {
void zeitel_web_dispatch_key(int dialog, int index, const char* key, const char* code, int location,
                             int shift, int ctrl, int alt, const char* clipboard);
void zeitel_web_dispatch_text(int dialog, int index, const char* text);
void zeitel_web_dispatch_click(int dialog, int index);
void zeitel_web_dispatch_select(int dialog, int index, int start, int end);
void zeitel_web_press_box(int box, int answer);
int zeitel_web_read_value(int dialog, int index, char* buffer, int size);
void zeitel_web_read_selection(int dialog, int index, std::int32_t* out);
int zeitel_web_read_checked(int dialog, int index);
}

void WebPageDriver::Key(int dialog, int index, const DomKey& key, const std::string& clipboard) {
    zeitel_web_dispatch_key(dialog, index, key.key.c_str(), key.code.c_str(), key.location,
                            key.shift, key.ctrl, key.alt, clipboard.c_str());
}

void WebPageDriver::Text(int dialog, int index, const std::string& text) {
    zeitel_web_dispatch_text(dialog, index, text.c_str());
}

void WebPageDriver::Click(int dialog, int index) {
    zeitel_web_dispatch_click(dialog, index);
}

void WebPageDriver::Select(int dialog, int index, int start, int end) {
    zeitel_web_dispatch_select(dialog, index, start, end);
}

void WebPageDriver::PressBox(int box, int answer) {
    zeitel_web_press_box(box, answer);
}

std::string WebPageDriver::Value(int dialog, int index) const {
    const int bytes = zeitel_web_read_value(dialog, index, nullptr, 0);
    std::string value(static_cast<std::size_t>(bytes) + 1, '\0');
    zeitel_web_read_value(dialog, index, value.data(), bytes + 1);
    value.resize(static_cast<std::size_t>(bytes));
    return value;
}

std::pair<std::uint32_t, std::uint32_t> WebPageDriver::Selection(int dialog, int index) const {
    std::int32_t selection[2] = {0, 0};
    zeitel_web_read_selection(dialog, index, selection);
    return {static_cast<std::uint32_t>(selection[0]), static_cast<std::uint32_t>(selection[1])};
}

bool WebPageDriver::Checked(int dialog, int index) const {
    return zeitel_web_read_checked(dialog, index) != 0;
}
