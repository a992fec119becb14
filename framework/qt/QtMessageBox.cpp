#include "framework/qt/QtMessageBox.h"

#include "framework/backend/MessageBoxAnswers.h"
#include "framework/shared/MessageBoxRules.h"
#include "framework/types/WinDefs.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QPushButton>
#include <QTimer>

namespace {

// The boxes shown, for tests.
std::vector<QtMessageBox::Shown>& TheShown() {
    static std::vector<QtMessageBox::Shown> shown;
    return shown;
}

// A button's caption in the program's language.
void Name(QAbstractButton* button, FrameworkText caption) {
    if (button) {
        button->setText(QString::fromStdString(MessageBoxRules::ButtonCaption(caption)));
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
    switch (MessageBoxRules::IconOf(type)) {
    case BoxIcon::Stop:
        return QMessageBox::Critical;
    case BoxIcon::Question:
        return QMessageBox::Question;
    case BoxIcon::Exclamation:
        return QMessageBox::Warning;
    case BoxIcon::Information:
        return QMessageBox::Information;
    case BoxIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons QtMessageBox::ButtonsFor(unsigned type) {
    if (MessageBoxRules::HasCancel(type)) {
        return QMessageBox::Ok | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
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
        const int answer = answers->Take(MessageBoxRules::ShownType(type));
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
    const int result = clicked == QMessageBox::NoButton ? MessageBoxRules::DismissAnswer(type)
                                                        : AnswerFor(clicked);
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
