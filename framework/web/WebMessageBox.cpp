#include "framework/web/WebMessageBox.h"

#include "framework/api/ApplicationResources.h"
#include "framework/api/WinDefs.h"
#include "framework/backend/MessageBoxAnswers.h"
#include "framework/web/WebDialogHost.h"
#include "framework/web/WebDom.h"
#include "framework/web/WebEvents.h"

namespace {

std::string Caption(FrameworkText text) {
    const ApplicationResources* resources = AfxGetResources();
    const std::string_view words = resources ? resources->Text(text) : std::string_view();
    if (!words.empty())
        return std::string(words);
    return text == FrameworkText::CancelButton ? "Cancel" : "OK";
}

} // namespace

const char* WebMessageBox::IconName(unsigned type) {
    switch (type & MB_ICONMASK) {
    case MB_ICONHAND:
        return "stop";
    case MB_ICONQUESTION:
        return "question";
    case MB_ICONEXCLAMATION:
        return "exclamation";
    case MB_ICONASTERISK:
        return "information";
    default:
        return "";
    }
}

int WebMessageBox::Show(const WebDialogHost* owner, const std::string& text,
                        const std::string& caption, unsigned type, MessageBoxAnswers* answers) {
    // The program asks only these two kinds; any other shows OK alone.
    const bool withCancel = (type & MB_TYPEMASK) == MB_OKCANCEL;
    const int box = zeitel_web_open_box(
        caption.c_str(), text.c_str(), IconName(type), withCancel ? 1 : 0,
        Caption(FrameworkText::OkButton).c_str(), Caption(FrameworkText::CancelButton).c_str());
    if (answers)
        zeitel_web_press_box(box, answers->Take(withCancel ? MB_OKCANCEL : MB_OK));
    int answer = 0;
    while (answer == 0) {
        // Nothing but the box takes input while it is up.
        const WebEvent event = WebEvents::Next();
        if (event.kind == WebEvent::Kind::Answer && event.dialog == box)
            answer = event.Answer();
    }
    zeitel_web_close_box(box);
    if (owner)
        owner->Refocus();
    return answer;
}
