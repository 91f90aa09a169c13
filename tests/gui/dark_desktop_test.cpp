// SPDX-License-Identifier: MIT
// The window's text colours on light and dark desktops, measured on the
// window's own pixels: on the standard light palette the layout's fixed
// colours stay exactly; on a dark one every text reaches 4.5:1 against what
// it is drawn on, maroon by a lighter maroon and black by the palette's text.

#include <map>
#include <memory>
#include <tuple>
#include <utility>

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

#include "kalvadur/toolkit/forms/readable_colors.h"
#include "kalvadur/window/form1.h"
#include "tests/gui/support/gui_test.h"
#include "tests/gui/support/wcag_contrast.h"

using namespace kalvadur;
using test::wcagContrast;

namespace {

constexpr double leastTextContrast = 4.5;  // WCAG 2, level AA, for text

// A palette given as desktop themes give one.
QPalette themePalette(const char* windowText, const char* button, const char* light, const char* dark, const char* mid,
                      const char* text, const char* base, const char* window, const char* buttonText) {
    QPalette palette(QColor(windowText), QColor(button), QColor(light), QColor(dark), QColor(mid), QColor(text),
                     QColor(Qt::white), QColor(base), QColor(window));
    palette.setColor(QPalette::ButtonText, QColor(buttonText));
    return palette;
}

// What a control's text and its background measure on a picture of it.
struct Measured {
    QColor text;
    QColor background;
};

// The background is the colour most of the control shows; the text's is the
// one that stands out from it most (the middle of a stroke, not its
// smoothed edge).
Measured measure(const QImage& picture) {
    std::map<QRgb, int> counts;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) ++counts[picture.pixel(x, y)];
    }
    Measured measured;
    int most = 0;
    for (const auto& [rgb, count] : counts) {
        if (count > most) std::tie(most, measured.background) = std::pair{count, QColor(rgb)};
    }
    double best = 0;
    for (const auto& [rgb, count] : counts) {
        if (const double contrast = wcagContrast(rgb, measured.background.rgb()); contrast > best) {
            best = contrast;
            measured.text = QColor(rgb);
        }
    }
    return measured;
}

QPalette::ColorRole textRoleOf(const QWidget* control) {
    if (qobject_cast<const QLineEdit*>(control) != nullptr) return QPalette::Text;
    if (qobject_cast<const QPushButton*>(control) != nullptr) return QPalette::ButtonText;
    return QPalette::WindowText;
}

}  // namespace

class DarkDesktopTest : public QObject {
    Q_OBJECT

    QPalette original_;

private Q_SLOTS:
    void initTestCase() { original_ = QApplication::palette(); }
    void cleanup() { QApplication::setPalette(original_); }

    // WCAG 2's contrast, the code's and this test's own, against published
    // figures (the greys and pure colours on white as contrast checkers give them).
    void contrastIsWcag2s_data() {
        QTest::addColumn<QColor>("a");
        QTest::addColumn<QColor>("b");
        QTest::addColumn<double>("ratio");
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("white on black") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
        QTest::newRow("a colour on itself") << QColor(128, 0, 0) << QColor(128, 0, 0) << 1.0;
        QTest::newRow("the lightest grey for text on white") << QColor(0x76, 0x76, 0x76) << QColor(Qt::white) << 4.54;
        QTest::newRow("one step lighter") << QColor(0x77, 0x77, 0x77) << QColor(Qt::white) << 4.48;
        QTest::newRow("the lightest grey for 7:1 on white") << QColor(0x59, 0x59, 0x59) << QColor(Qt::white) << 7.0;
        QTest::newRow("red on white") << QColor(Qt::red) << QColor(Qt::white) << 4.0;
        QTest::newRow("blue on white") << QColor(Qt::blue) << QColor(Qt::white) << 8.59;
        QTest::newRow("maroon on a dark field") << QColor(128, 0, 0) << QColor(0x3d, 0x3d, 0x3d) << 1.01;
    }

    void contrastIsWcag2s() {
        QFETCH(QColor, a);
        QFETCH(QColor, b);
        QFETCH(double, ratio);
        QCOMPARE(qRound(toolkit::contrastRatio(a, b) * 100), qRound(ratio * 100));
        QCOMPARE(qRound(wcagContrast(a, b) * 100), qRound(ratio * 100));
    }

    void readableTextColor_data() {
        QTest::addColumn<QColor>("fixed");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("shown");
        const QColor paletteText(0xe0, 0xe0, 0xe0);
        QTest::newRow("readable as it is") << QColor(128, 0, 0) << QColor(Qt::white) << QColor(128, 0, 0);
        QTest::newRow("black gives way") << QColor(Qt::black) << QColor(0x42, 0x42, 0x45) << paletteText;
        // Hue 0, saturation 1: (255, g, g), the least g with 4.5:1 on #3d3d3d.
        QTest::newRow("maroon made lighter") << QColor(128, 0, 0) << QColor(0x3d, 0x3d, 0x3d) << QColor(255, 129, 129);
        QTest::newRow("no lighter colour is enough") << QColor(128, 128, 0) << QColor(Qt::white) << paletteText;
    }

    void readableTextColor() {
        QFETCH(QColor, fixed);
        QFETCH(QColor, background);
        QFETCH(QColor, shown);
        QCOMPARE(toolkit::readableTextColor(fixed, background, QColor(0xe0, 0xe0, 0xe0)), shown);
    }

    void everyTextStaysReadable_data() {
        QTest::addColumn<QPalette>("palette");
        QTest::addColumn<bool>("dark");
        QTest::newRow("standard light") << QApplication::style()->standardPalette() << false;
        QTest::newRow("dark grey (qt6ct darker)") << themePalette("#ffffff", "#424245", "#979797", "#302f2e", "#4a4947",
                                                                  "#ffffff", "#3d3d3d", "#222020", "#ffffff")
                                                  << true;
        QTest::newRow("navy (qt6ct waves)") << themePalette("#b0b0b0", "#010b2c", "#979797", "#302f2e", "#4a4947",
                                                            "#b0b0b0", "#010b2c", "#010b2c", "#b0b0b0")
                                            << true;
    }

    void everyTextStaysReadable() {
        QFETCH(QPalette, palette);
        QFETCH(bool, dark);
        QCOMPARE(toolkit::isDarkPalette(palette), dark);
        QApplication::setPalette(palette);
        const auto form = std::make_unique<TForm1>(nullptr);
        form->Button1->click();  // the result field gets its text
        QCOMPARE(form->tav->text(), QStringLiteral("343.47"));
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        const QImage shot = form->grab().toImage();

        const QColor maroon(128, 0, 0);
        const QColor black(0, 0, 0);
        const struct {
            QWidget* control;
            QColor layout;  // invalid: a system colour, clWindowText
        } texts[] = {
            {form->Label6, maroon}, {form->Label1, maroon},   {form->tav, maroon},
            {form->Button1, black}, {form->Label3, QColor()},
        };
        for (const auto& [control, layout] : texts) {
            // Inside an edit's or the button's frame, where the text is drawn.
            const int frame = qobject_cast<QLabel*>(control) != nullptr ? 0 : 4;
            const QRect place =
                QRect(control->mapTo(form.get(), QPoint(0, 0)), control->size()).adjusted(frame, frame, -frame, -frame);
            const Measured measured = measure(shot.copy(place));
            const double contrast = wcagContrast(measured.text, measured.background);
            const QString what = QStringLiteral("%1: %2 on %3, %4:1")
                                     .arg(control->objectName(), measured.text.name(), measured.background.name())
                                     .arg(contrast, 0, 'f', 2);
            const QString before = layout.isValid() ? QStringLiteral(" (the layout's %1 there: %2:1)")
                                                          .arg(layout.name())
                                                          .arg(wcagContrast(layout, measured.background), 0, 'f', 2)
                                                    : QString();
            qInfo("%s%s", qPrintable(what), qPrintable(before));

            const QColor paletteText = palette.color(QPalette::Active, textRoleOf(control));
            if (!dark) {
                QVERIFY2(measured.text == (layout.isValid() ? layout : paletteText), qPrintable(what));
                continue;
            }
            QVERIFY2(contrast >= leastTextContrast, qPrintable(what));
            if (!layout.isValid() || wcagContrast(layout, measured.background) >= leastTextContrast) {
                QVERIFY2(measured.text == (layout.isValid() ? layout : paletteText), qPrintable(what));
            } else if (layout == black) {
                QVERIFY2(measured.text == paletteText, qPrintable(what));
            } else {
                // The layout's hue and saturation, lighter only as far as needed.
                QVERIFY2(measured.text.hslHue() == layout.hslHue(), qPrintable(what));
                QVERIFY2(measured.text.hslSaturation() == layout.hslSaturation(), qPrintable(what));
                QVERIFY2(measured.text.lightness() > layout.lightness(), qPrintable(what));
                QVERIFY2(contrast < leastTextContrast + 0.1, qPrintable(what));
            }
        }
    }
};

int main(int argc, char** argv) { return test::runTestCase<DarkDesktopTest>(argc, argv); }

#include "dark_desktop_test.moc"
