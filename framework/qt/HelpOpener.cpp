#include "framework/qt/HelpOpener.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <utility>

HelpOpener::HelpOpener(QString page, Launcher launcher)
    : m_page(std::move(page)), m_launcher(std::move(launcher)) {}

bool HelpOpener::Open(const QString& anchor) const {
    if (!m_launcher || m_page.isEmpty() || !QFileInfo(m_page).isFile()) {
        return false;
    }
    return m_launcher(TopicUrl(m_page, anchor));
}

QUrl HelpOpener::TopicUrl(const QString& page, const QString& anchor) {
    QUrl url = QUrl::fromLocalFile(QFileInfo(page).absoluteFilePath());
    url.setFragment(anchor);
    return url;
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
