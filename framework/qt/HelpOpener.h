#pragma once

#include <QString>
#include <QUrl>

#include <cstdint>
#include <functional>

// Opens the help page in the desktop's browser at the anchor of a topic.
// The help page is the program's own path with ".html" in place of its
// extension, or, for an installed program, share/zeitel/ beside its bin/.
class HelpOpener {
public:
    using Launcher = std::function<bool(const QUrl&)>;

    explicit HelpOpener(QString helpFile, Launcher launcher = DesktopLauncher());

    // False when the page is missing or the launcher could not open it.
    bool Open(std::uint32_t topic) const;

    const QString& HelpFile() const { return m_helpFile; }

    static QString TopicAnchor(std::uint32_t topic);
    static QUrl TopicUrl(const QString& helpFile, std::uint32_t topic);
    static QString HelpFileFor(const QString& programPath);
    // xdg-open where there is one (its answer tells whether a browser took
    // the page), else Qt's desktop services.
    static Launcher DesktopLauncher();
    // Runs opener on url; false when it cannot start or fails within the
    // time it takes to answer.
    static constexpr int kVerdictMs = 3000;
    static bool OpenWith(const QString& opener, const QUrl& url, int verdictMs = kVerdictMs);

private:
    QString m_helpFile;
    Launcher m_launcher;
};
