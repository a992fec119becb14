#include "framework/qt/HelpOpener.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

#include <memory>
#include <utility>

QUrl HelpOpener::TopicUrl(const QString& page, const QString& anchor) {
    QUrl url = QUrl::fromLocalFile(QFileInfo(page).absoluteFilePath());
    url.setFragment(anchor);
    return url;
}

HelpOpener::Launcher HelpOpener::DesktopLauncher() {
    return [](const QUrl& url, Verdict verdict) {
        const QString xdgOpen = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
        if (xdgOpen.isEmpty()) {
            verdict(QDesktopServices::openUrl(url));
            return;
        }
        OpenWith(xdgOpen, url, std::move(verdict));
    };
}

void HelpOpener::OpenWith(const QString& opener, const QUrl& url, Verdict verdict, int verdictMs) {
    // xdg-open says soon when the desktop has nothing to open the page with;
    // whichever comes first, its end or the time for an answer, is the
    // verdict, and the other is then of no account.
    auto* process = new QProcess(QCoreApplication::instance());
    auto* answerTime = new QTimer(process);
    answerTime->setSingleShot(true);
    auto pending = std::make_shared<Verdict>(std::move(verdict));
    auto give = [pending](bool opened) {
        if (*pending) {
            const Verdict once = std::exchange(*pending, nullptr);
            once(opened);
        }
    };
    QObject::connect(process, &QProcess::finished, process,
                     [process, give](int code, QProcess::ExitStatus status) {
                         give(status == QProcess::NormalExit && code == 0);
                         process->deleteLater();
                     });
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [process, give](QProcess::ProcessError error) {
                         if (error == QProcess::FailedToStart) {
                             give(false);
                             process->deleteLater();
                         }
                     });
    QObject::connect(answerTime, &QTimer::timeout, process, [give] { give(true); });
    answerTime->start(verdictMs);
    process->start(opener, {url.toString(QUrl::FullyEncoded)});
}
