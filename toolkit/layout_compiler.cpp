// SPDX-License-Identifier: MIT
// kalvadur_layoutc LAYOUT.ui OUTPUT: reads a window layout and writes it in
// the compiled form the program embeds. Run by the build.

#include <cstdio>

#include <QFile>
#include <QGuiApplication>

#include "toolkit/compiled_layout.h"

int main(int argc, char* argv[]) {
    // Fonts and colours in a layout need the GUI types, not a display.
    qputenv("QT_QPA_PLATFORM", "minimal");
    QGuiApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: kalvadur_layoutc LAYOUT.ui OUTPUT\n");
        return 2;
    }
    QFile source(QString::fromLocal8Bit(argv[1]));
    if (!source.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "kalvadur_layoutc: cannot read %s\n", argv[1]);
        return 1;
    }
    try {
        const QByteArray compiled = kalvadur::toolkit::writeCompiledLayout(kalvadur::toolkit::parseLayout(source.readAll()));
        QFile output(QString::fromLocal8Bit(argv[2]));
        if (!output.open(QIODevice::WriteOnly) || output.write(compiled) != compiled.size()) {
            std::fprintf(stderr, "kalvadur_layoutc: cannot write %s\n", argv[2]);
            return 1;
        }
    } catch (const kalvadur::Exception& failure) {
        std::fprintf(stderr, "%s: %s\n", argv[1], failure.message().c_str());
        return 1;
    }
    return 0;
}
