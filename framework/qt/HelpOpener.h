#pragma once

#include <QString>
#include <QUrl>

#include <functional>

// Opens the help page in the desktop's browser at a topic's anchor.
class HelpOpener {
public:
    using Launcher = std::function<bool(const QUrl&)>;

    HelpOpener(QString page, Launcher launcher);

    // False when the page is missing or the launcher could not open it.
    bool Open(const QString& anchor) const;

    static QUrl TopicUrl(const QString& page, const QString& anchor);
    // xdg-open where there is one (its answer tells whether a browser took
    // the page), else Qt's desktop services.
    static Launcher DesktopLauncher();
    // Runs opener on url; false when it cannot start or fails within the
    // time it takes to answer.
    static constexpr int kVerdictMs = 3000;
    static bool OpenWith(const QString& opener, const QUrl& url, int verdictMs = kVerdictMs);

private:
    QString m_page;
    Launcher m_launcher;
};
