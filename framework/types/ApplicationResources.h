#pragma once

// What the framework reads of the application's own resources: its dialog
// templates and string table, the texts the framework says in its own words
// (in the program's language), the application's icons as pictures, and the
// names its controls are known by. The application gives its resources to
// its CWinApp; the framework itself knows no application's ids, texts or
// pictures; the backends reach them through their PlatformClient.

#include <string>
#include <string_view>
#include <vector>

struct DialogTemplate;

// The texts the framework says in its own words.
enum class FrameworkText {
    // Help could not be started (captioned with the application's name).
    HelpFailed,
    // The system menu's own Close item, where a backend draws that menu.
    CloseMenuItem,
    // The buttons of message boxes, where the toolkit does not name them.
    OkButton,
    CancelButton,
};

// One picture of an icon at its own size, in the XPM format: the picture's
// lines as C strings.
struct IconPicture {
    int size = 0;
    const char* const* xpm = nullptr;
};

class ApplicationResources {
public:
    virtual ~ApplicationResources() = default;

    // The template with that id, its texts in the program's language, or
    // nullptr.
    virtual const DialogTemplate* FindDialogTemplate(int id) const = 0;
    // The string table entry in the program's language; empty for none.
    virtual std::string LoadString(int id) const = 0;
    virtual std::string_view Text(FrameworkText text) const = 0;
    // The pictures of icon resource id, smallest first; none for an id the
    // application has no icon by. Its description, for assistive technology.
    virtual std::vector<IconPicture> IconPictures(int id) const = 0;
    virtual std::string_view IconDescription(int id) const = 0;
    // The symbol of control id ("IDC_INPUT"); empty for one it does not name.
    virtual std::string_view ControlName(int id) const = 0;
    // The short name assistive technology reads for control id; empty when
    // the control's own text names it.
    virtual std::string_view AccessibleName(int id) const = 0;
    // Whether assistive technology announces what control id shows each time
    // it changes (the result of what the user typed); none by default.
    virtual bool AnnouncesChanges(int id) const {
        (void)id;
        return false;
    }
};
