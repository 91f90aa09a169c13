// SPDX-License-Identifier: MIT
// The least Qt Widgets program with the calculator's controls: the same
// labels, edits and button, with the same texts, places and fonts, set in
// code, with nothing of the program's own layer (no layout file, no icon, no
// scrolling, no failure display). Its labels size themselves to their text,
// as the calculator's do. It is what start-up time and memory are measured
// against.

#include <limits>
#include <type_traits>

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

namespace {

template <class Control>
Control* place(QWidget* window, const char* text, int left, int top, int width, int height, int pixelSize, bool bold) {
    auto* control = new Control(QString::fromUtf8(text), window);
    QFont font(QStringLiteral("DejaVu Sans Condensed"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    control->setFont(font);
    control->setGeometry(left, top, width, height);
    if constexpr (std::is_same_v<Control, QLabel>) control->adjustSize();
    // No length limit, as the calculator's fields: a long paste then costs the same.
    if constexpr (std::is_same_v<Control, QLineEdit>) control->setMaxLength(std::numeric_limits<int>::max());
    return control;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Kalvadur"));
    window.move(50, 50);
    window.resize(372, 386);
    place<QLabel>(&window, "Kalvadur", 96, 8, 181, 37, 32, true);
    place<QLabel>(&window, "Készítette: a Kalvadur fejlesztői", 128, 48, 155, 13, 11, false);
    place<QLabel>(&window, "Furatátmérő :", 24, 88, 133, 24, 19, true);
    place<QLineEdit>(&window, "58", 192, 88, 49, 28, 16, false);
    place<QLabel>(&window, "mm", 264, 88, 35, 24, 19, true);
    place<QLabel>(&window, "Lökethossz :", 24, 136, 120, 24, 19, true);
    place<QLineEdit>(&window, "65", 192, 136, 49, 28, 16, false);
    place<QLabel>(&window, "mm", 264, 136, 35, 24, 19, true);
    place<QLabel>(&window, "Hengerszám :", 24, 184, 133, 24, 19, true);
    place<QLineEdit>(&window, "2", 192, 184, 49, 28, 16, false);
    place<QLabel>(&window, "db", 264, 184, 25, 24, 19, true);
    place<QPushButton>(&window, "OK", 24, 232, 145, 41, 19, false)->setDefault(true);
    place<QLabel>(&window, "Hengertérfogat :", 24, 296, 162, 24, 19, true);
    place<QLineEdit>(&window, "", 192, 296, 81, 28, 16, false);
    place<QLabel>(&window, "cm3", 280, 296, 40, 24, 19, true);
    window.show();
    return application.exec();
}
