#include "app/zeitel-web/EndedView.h"

#include "framework/web/WebDom.h"
#include "framework/web/WebEvents.h"

extern "C" {
// ended-view.js.
void zeitel_page_show_ended(const char* text, const char* button);
void zeitel_page_hide_ended();
}

void EndedView::Show(const std::string& text, const std::string& button) {
    zeitel_page_show_ended(text.c_str(), button.c_str());
    zeitel_web_set_state("ended");
}

void EndedView::WaitForRestart() {
    while (WebEvents::Next().kind != WebEvent::Kind::Restart) {
    }
    zeitel_page_hide_ended();
    zeitel_web_set_state("loading");
}
