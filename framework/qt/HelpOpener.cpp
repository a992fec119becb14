#include "framework/qt/HelpOpener.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>

#include <utility>

HelpOpener::HelpOpener(QString helpFile, Launcher launcher)
    : m_helpFile(std::move(helpFile)), m_launcher(std::move(launcher)) {}

bool HelpOpener::Open(std::uint32_t topic) const {
    if (!m_launcher || m_helpFile.isEmpty() || !QFileInfo(m_helpFile).isFile()) {
        return false;
    }
    return m_launcher(TopicUrl(m_helpFile, topic));
}

QString HelpOpener::TopicAnchor(std::uint32_t topic) {
    return QStringLiteral("topic-0x%1").arg(topic, 0, 16);
}

QUrl HelpOpener::TopicUrl(const QString& helpFile, std::uint32_t topic) {
    QUrl url = QUrl::fromLocalFile(QFileInfo(helpFile).absoluteFilePath());
    url.setFragment(TopicAnchor(topic));
    return url;
}

QString HelpOpener::HelpFileFor(const QString& programPath) {
    const QFileInfo program(programPath);
    const QString page = program.completeBaseName() + QStringLiteral(".html");
    const QString beside = program.absoluteDir().filePath(page);
    if (QFileInfo(beside).isFile()) {
        return beside;
    }
    const QString installed =
        QDir::cleanPath(program.absolutePath() + QStringLiteral("/../share/zeitel/") + page);
    if (QFileInfo(installed).isFile()) {
        return installed;
    }
    return beside;
}

HelpOpener::Launcher HelpOpener::DesktopLauncher() {
    return [](const QUrl& url) { return QDesktopServices::openUrl(url); };
}
