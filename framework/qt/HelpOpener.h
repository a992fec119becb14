#pragma once

#include <QString>
#include <QUrl>

#include <functional>

// Opens the help page in the desktop's browser at a topic's anchor, without
// waiting: the opener's verdict comes from the event loop, so the window
// goes on taking input while the browser starts.
class HelpOpener {
public:
    // Given once: true, the page is shown (or on its way); false, it could
    // not be.
    using Verdict = std::function<void(bool opened)>;
    // Opens url and gives its verdict at once or later.
    using Launcher = std::function<void(const QUrl& url, Verdict verdict)>;

    static QUrl TopicUrl(const QString& page, const QString& anchor);
    // xdg-open where there is one (its answer tells whether a browser took
    // the page), else Qt's desktop services.
    static Launcher DesktopLauncher();
    // Starts opener on url and returns: the verdict is false when it cannot
    // start or fails within verdictMs, true when it succeeds, or when it is
    // still running then (it has found a browser, which may keep it until
    // the browser closes; it is left to run).
    static constexpr int kVerdictMs = 3000;
    static void OpenWith(const QString& opener, const QUrl& url, Verdict verdict,
                         int verdictMs = kVerdictMs);
};
