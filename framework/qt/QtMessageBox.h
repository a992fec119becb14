#pragma once

#include <QMessageBox>
#include <QString>

#include <string>
#include <vector>

class QWidget;

// Modal message boxes of the native kinds (OK, OK and Cancel; the question,
// exclamation, information and stop icons) on QMessageBox. When scripted,
// each box still comes up for real and is answered, once it is up, by the
// next queued answer, or OK.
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
        int answer = 0;
    };

    static int Show(QWidget* owner, const std::string& text, const std::string& caption,
                    unsigned type);

    static void SetScripted(bool scripted);
    static bool IsScripted();
    static void QueueAnswer(int answer);
    // The boxes shown since the last ClearShown, for tests.
    static const std::vector<Shown>& ShownBoxes();
    static void ClearShown();

    static QMessageBox::Icon IconFor(unsigned type);
    static QMessageBox::StandardButtons ButtonsFor(unsigned type);
    static int AnswerFor(QMessageBox::StandardButton button);
    static QMessageBox::StandardButton ButtonFor(int answer, QMessageBox::StandardButtons buttons);
};
