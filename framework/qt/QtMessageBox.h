#pragma once

#include <QMessageBox>
#include <QString>
#include <QStringList>

#include <string>
#include <vector>

class MessageBoxAnswers;
class QWidget;

// Modal message boxes of the native kinds (OK, OK and Cancel; the question,
// exclamation, information and stop icons) on QMessageBox, their buttons
// named in the program's language. In a scripted run each box still comes up
// for real and is answered, once it is up, from the answers queued by the
// rule of MessageBoxAnswers: a queued answer waits for a box with its button.
class QtMessageBox {
public:
    struct Shown {
        QString text;
        QString caption;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons buttons;
        bool modal = false;
        // What assistive technology saw of the box while it was up (scripted).
        QString accessibleName;
        bool accessibleTextShown = false;
        QWidget* owner = nullptr;
        // The buttons' captions, OK first.
        QStringList buttonTexts;
        int answer = 0;
    };

    // answers: the platform's queue in a scripted run; nullptr, a person
    // answers.
    static int Show(QWidget* owner, const std::string& text, const std::string& caption,
                    unsigned type, MessageBoxAnswers* answers);

    // The boxes shown since the last ClearShown, for tests.
    static const std::vector<Shown>& ShownBoxes();
    static void ClearShown();

    static QMessageBox::Icon IconFor(unsigned type);
    static QMessageBox::StandardButtons ButtonsFor(unsigned type);
    static int AnswerFor(QMessageBox::StandardButton button);
    static QMessageBox::StandardButton ButtonFor(int answer, QMessageBox::StandardButtons buttons);
};
