#include "resources/ProgramResources.h"

#include "framework/types/ApplicationResources.h"
#include "resources/ControlNames.h"
#include "resources/Resources.h"
#include "resources/Texts.h"

// The icon's pictures are XPM, which is C source text.
#include "resources/icons/zeitel-16.xpm"
#include "resources/icons/zeitel-32.xpm"

namespace {

class Program : public ApplicationResources {
public:
    const DialogTemplate* FindDialogTemplate(int id) const override {
        return ::FindDialogTemplate(id);
    }
    std::string LoadString(int id) const override { return LoadResourceString(id); }

    std::string_view Text(FrameworkText text) const override {
        switch (text) {
        case FrameworkText::HelpFailed:
            return LoadText(TextId::HelpFailed);
        case FrameworkText::CloseMenuItem:
            return LoadText(TextId::CloseMenuItem);
        case FrameworkText::OkButton:
            return LoadText(TextId::OkButton);
        case FrameworkText::CancelButton:
            return LoadText(TextId::CancelButton);
        }
        return {};
    }

    std::vector<IconPicture> IconPictures(int id) const override {
        if (id != IDR_MAINFRAME)
            return {};
        return {{16, zeitel_16_xpm}, {32, zeitel_32_xpm}};
    }
    std::string_view IconDescription(int id) const override {
        return id == IDR_MAINFRAME ? ProgramVersion().productName : std::string_view();
    }

    std::string_view ControlName(int id) const override { return ControlSymbol(id); }
    std::string_view AccessibleName(int id) const override { return ControlAccessibleName(id); }
    bool AnnouncesChanges(int id) const override { return ControlAnnouncesChanges(id); }
};

} // namespace

const ApplicationResources& ProgramResources() {
    static const Program program;
    return program;
}
