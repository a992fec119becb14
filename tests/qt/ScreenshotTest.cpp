// The running window on a real X server, photographed from the screen.
#include "framework/backend/Platform.h"
#include "framework/qt/QtDialogHost.h"
#include "framework/qt/QtDialogWindow.h"
#include "framework/qt/QtPlatform.h"
#include "resources/ResourceIds.h"
#include "ui/CAboutDlg.h"
#include "ui/CZeitelApp.h"
#include "ui/CZeitelDlg.h"
#include "ui/KeyScript.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QImage Photograph(QWidget* window) {
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    QTest::qWait(300);
    const QRect frame = window->frameGeometry();
    return window->screen()
        ->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height())
        .toImage();
}

// Dark pixels where the text of widget stands, on the photograph of window.
int InkIn(const QImage& photo, const QWidget* window, const QWidget* widget) {
    const qreal ratio = photo.devicePixelRatio();
    const QRect area(widget->mapTo(window, QPoint(0, 0)), widget->size());
    int ink = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QPoint at(static_cast<int>(x * ratio), static_cast<int>(y * ratio));
            if (photo.rect().contains(at) && qGray(photo.pixel(at)) < 96) {
                ++ink;
            }
        }
    }
    return ink;
}

TEST(Screenshot, TheWindowShowsItsLabelsAndResultLegibly) {
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QtPlatform platform;
    platform.SetScripted(true);
    SetPlatform(&platform);
    CZeitelApp app;
    app.InitApplication();
    CZeitelDlg dlg;
    ASSERT_EQ(dlg.Create(), 1);
    std::vector<ScriptStep> steps;
    ScriptError error;
    ASSERT_TRUE(ParseKeyScript("1:30+45{Enter}m", steps, error));
    for (const ScriptStep& step : steps) {
        PlayStep(step, *dlg.Driver());
    }
    auto& host = *dynamic_cast<QtDialogHost*>(dlg.Host());
    QWidget* window = host.Window();
    const QImage photo = Photograph(window);
    ASSERT_FALSE(photo.isNull());

    ASSERT_TRUE(QDir().mkpath(QStringLiteral(ZEITEL_ARTIFACTS)));
    EXPECT_TRUE(photo.save(QStringLiteral(ZEITEL_ARTIFACTS "/zeitel.png")));

    EXPECT_EQ(dlg.Driver()->ControlText(IDC_RESULT), "0d  0h  2m  15s");
    // The label "&Input：" is the first control; the result line the last.
    EXPECT_GT(InkIn(photo, window, host.ControlAt(0)), 40);
    EXPECT_GT(InkIn(photo, window, host.ControlWidget(IDC_RESULT)), 80);
    EXPECT_GT(InkIn(photo, window, host.ControlWidget(IDC_INPUT)), 20);

    CAboutDlg about;
    ASSERT_EQ(about.Create(), 1);
    auto& aboutHost = *dynamic_cast<QtDialogHost*>(about.Host());
    const QImage aboutPhoto = Photograph(aboutHost.Window());
    EXPECT_TRUE(aboutPhoto.save(QStringLiteral(ZEITEL_ARTIFACTS "/zeitel-about.png")));
    // The guidance text in Japanese.
    EXPECT_GT(InkIn(aboutPhoto, aboutHost.Window(), aboutHost.ControlAt(4)), 200);
    SetPlatform(nullptr);
}

} // namespace
