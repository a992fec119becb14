#include "framework/qt/HelpOpener.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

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
    return [](const QUrl& url) {
        const QString xdgOpen = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
        if (xdgOpen.isEmpty()) {
            return QDesktopServices::openUrl(url);
        }
        return OpenWith(xdgOpen, url);
    };
}

bool HelpOpener::OpenWith(const QString& opener, const QUrl& url, int verdictMs) {
    // xdg-open says at once when the desktop has nothing to open the page
    // with; one that is still running has found a browser, which may keep it
    // until the browser closes, so it is left to run.
    auto* process = new QProcess(QCoreApplication::instance());
    QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
    process->start(opener, {url.toString(QUrl::FullyEncoded)});
    if (!process->waitForStarted()) {
        process->deleteLater();
        return false;
    }
    if (!process->waitForFinished(verdictMs)) {
        return true;
    }
    return process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
}
