// startup_floor: what a Qt 6 dialog costs at the least, the floor for
// Zeitel's start-up time and memory. A bare modal dialog of the given size
// with one line edit and one label in Japanese, so that it loads a Japanese
// font before its first frame as Zeitel must.
//
//   startup_floor [--size WIDTHxHEIGHT]
#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include <cstdio>
#include <cstring>

namespace {

struct Size {
    int width = 478;
    int height = 112;
};

Size ParseSize(int argc, char** argv) {
    Size size;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--size") == 0 &&
            std::sscanf(argv[i + 1], "%dx%d", &size.width, &size.height) != 2) {
            std::fputs("startup_floor: --size wants WIDTHxHEIGHT\n", stderr);
        }
    }
    return size;
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const Size size = ParseSize(argc, argv);

    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Zeitel"));
    // The layout asks the label for its size before the window maps, which
    // is what brings the Japanese font in.
    auto* layout = new QHBoxLayout(&dialog);
    layout->addWidget(new QLabel(QString::fromUtf8("入力："), &dialog));
    layout->addWidget(new QLineEdit(&dialog));
    dialog.setFixedSize(size.width, size.height);
    return dialog.exec();
}
