#include "framework/qt/QtMessageBox.h"

#include "framework/backend/MessageBoxAnswers.h"
#include "framework/backend/PlatformClient.h"
#include "framework/types/ApplicationResources.h"
#include "framework/types/WinDefs.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QPushButton>
#include <QTimer>

namespace {

constexpr unsigned kIconHand = 0x10;
constexpr unsigned kIconInformation = 0x40;

// The boxes shown, for tests.
std::vector<QtMessageBox::Shown>& TheShown() {
    static std::vector<QtMessageBox::Shown> shown;
    return shown;
}

// A button's caption in the program's language; Qt's own without one.
void Name(QAbstractButton* button, FrameworkText caption) {
    const ApplicationResources* resources = ClientResources();
    const std::string_view text = resources ? resources->Text(caption) : std::string_view();
    if (button && !text.empty()) {
        button->setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    }
}

QStringList ButtonTexts(const QMessageBox& box) {
    QStringList texts;
    for (const QAbstractButton* button : box.buttons()) {
        texts << button->text();
    }
    return texts;
}

} // namespace

QMessageBox::Icon QtMessageBox::IconFor(unsigned type) {
    switch (type & MB_ICONMASK) {
    case kIconHand:
        return QMessageBox::Critical;
    case MB_ICONQUESTION:
        return QMessageBox::Question;
    case MB_ICONEXCLAMATION:
        return QMessageBox::Warning;
    case kIconInformation:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

QMessageBox::StandardButtons QtMessageBox::ButtonsFor(unsigned type) {
    if (ShownType(type) == MB_OKCANCEL) {
        return QMessageBox::Ok | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

unsigned QtMessageBox::ShownType(unsigned type) {
    // The program asks only these two; any other kind shows OK alone.
    return (type & MB_TYPEMASK) == MB_OKCANCEL ? MB_OKCANCEL : MB_OK;
}

int QtMessageBox::AnswerFor(QMessageBox::StandardButton button) {
    return button == QMessageBox::Cancel ? IDCANCEL : IDOK;
}

QMessageBox::StandardButton QtMessageBox::ButtonFor(int answer,
                                                    QMessageBox::StandardButtons buttons) {
    // An answer the box has no button for reads as its first button.
    if (answer == IDCANCEL && buttons.testFlag(QMessageBox::Cancel)) {
        return QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

int QtMessageBox::Show(QWidget* owner, const std::string& text, const std::string& caption,
                       unsigned type, MessageBoxAnswers* answers) {
    QMessageBox box(IconFor(type), QString::fromStdString(caption), QString::fromStdString(text),
                    ButtonsFor(type), owner);
    box.setWindowModality(owner ? Qt::WindowModal : Qt::ApplicationModal);
    Name(box.button(QMessageBox::Ok), FrameworkText::OkButton);
    Name(box.button(QMessageBox::Cancel), FrameworkText::CancelButton);
    box.setDefaultButton(QMessageBox::Ok);
    // exec() is a modal run of its own; whether the box really is the modal
    // window is checked once it is up.
    bool modal = answers == nullptr;
    QString accessibleName;
    bool textShown = false;
    if (answers) {
        const int answer = answers->Take(ShownType(type));
        QTimer::singleShot(0, &box, [&box, &modal, &accessibleName, &textShown, answer] {
            modal = QApplication::activeModalWidget() == &box;
            if (QAccessibleInterface* a11y = QAccessible::queryAccessibleInterface(&box)) {
                accessibleName = a11y->text(QAccessible::Name);
                for (int i = 0; i < a11y->childCount(); ++i) {
                    const QAccessibleInterface* child = a11y->child(i);
                    textShown =
                        textShown || (child && child->text(QAccessible::Name) == box.text());
                }
            }
            if (QAbstractButton* button = box.button(ButtonFor(answer, box.standardButtons()))) {
                button->click();
            }
        });
    }
    box.exec();
    QMessageBox::StandardButton clicked = box.standardButton(box.clickedButton());
    if (clicked == QMessageBox::NoButton) {
        clicked = box.standardButtons().testFlag(QMessageBox::Cancel) ? QMessageBox::Cancel
                                                                      : QMessageBox::Ok;
    }
    const int result = AnswerFor(clicked);
    TheShown().push_back({box.text(), box.windowTitle(), box.icon(), box.standardButtons(), modal,
                          accessibleName, textShown, owner, ButtonTexts(box), result});
    return result;
}

const std::vector<QtMessageBox::Shown>& QtMessageBox::ShownBoxes() {
    return TheShown();
}

void QtMessageBox::ClearShown() {
    TheShown().clear();
}
