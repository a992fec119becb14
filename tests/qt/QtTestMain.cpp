#include <QApplication>
#include <gtest/gtest.h>

// The widgets need an application object; without a display the tests run on
// Qt's offscreen platform. Listing the tests creates no application, so the
// build's test discovery never touches a display or the font system.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) {
        return RUN_ALL_TESTS();
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
