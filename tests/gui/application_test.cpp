// SPDX-License-Identifier: MIT
// The application object: creating the main window, running and ending the
// event loop, the start-up show request, the failure display, the separator
// after a settings change, the icon, and building at another pixel density.

#include <cstdio>
#include <memory>
#include <new>
#include <set>
#include <stdexcept>
#include <unistd.h>
#include <vector>

#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFontInfo>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include "kalvadur/core/extended/float_environment.h"
#include "kalvadur/core/failures/exceptions.h"
#include "kalvadur/toolkit/application/main_icon.h"
#include "kalvadur/toolkit/application/number_settings.h"
#include "kalvadur/toolkit/failures/guarded.h"
#include "kalvadur/toolkit/forms/fonts.h"
#include "kalvadur/toolkit/forms/form.h"
#include "kalvadur/window/form1.h"
#include "tests/gui/support/gui_test.h"

using namespace kalvadur;
using namespace kalvadur::toolkit;

// Drives the one application object through its life: windows are created through their global
// variables, the event loop is run and ended by timers, and failures are handed to a box presenter
// that records them instead of showing them. The tests share that object, the separator, the
// floating-point environment and the icon theme, so whatever a test changes has to be put back
// before the next one. Small probe windows stand in where the calculator's own window cannot show
// the effect. The later tests build the calculator's layout at several densities and compare fonts
// and edges with figures worked by hand.
Q_DECLARE_METATYPE(ShowRequest)

namespace {

// A window that notes whether its variable already held it while it was
// being constructed.
struct TProbeForm : QWidget {
    // Static, so that the constructor can compare it with its own address before createForm has
    // returned.
    static TProbeForm* variable;
    static bool heldDuringConstruction;
    explicit TProbeForm(QWidget* owner) : QWidget(owner) { heldDuringConstruction = variable == this; }
};
TProbeForm* TProbeForm::variable = nullptr;
bool TProbeForm::heldDuringConstruction = false;

// The throw comes after the QWidget base is complete, so unwinding destroys that base and takes it
// off its owner again.
struct TFailingForm : QWidget {
    explicit TFailingForm(QWidget* owner) : QWidget(owner) { throw EResNotFound("Resource TFailingForm not found"); }
};

// The calculator's layout built as if on a screen of the given density.
class TDenseForm : public TForm, public Ui_TForm1 {
    Q_OBJECT
public:
    // The controls must exist before finishLayout can scale them, so setupUi comes first. The
    // density is passed in, which makes the result independent of the screen the test runs on.
    explicit TDenseForm(int screenPpi) : TForm(nullptr) {
        setupUi(this);
        finishLayout(screenPpi);
    }
};

// A window whose one control has a font as Qt Designer sets it, in points;
// the window's own is the calculator's, which scales nothing at 96 ppi.
class TFontProbeForm : public TForm {
public:
    // The window's font is set first and the edit's own font after it, because a child without a
    // font of its own would take the window's. Both must be in place before finishLayout turns
    // them into pixels. The edit is a child of the window and is deleted with it.
    TFontProbeForm(int points, bool bold) : TForm(nullptr), edit(new QLineEdit(this)) {
        setFont(QFont(QString::fromLatin1(layoutFontFamily), 8));
        QFont font(QString::fromLatin1(layoutFontFamily), points);
        font.setBold(bold);
        edit->setFont(font);
        finishLayout(96);
    }
    QLineEdit* edit;
};

// How a widget's font differs from the one expected, or nothing. Either
// DejaVu face may stand in for the layout's font: the two share their heights.
QString fontMismatch(const QWidget& widget, int pixels, bool bold) {
    const QFont font = widget.font();
    const bool dejaVu = font.family() == u"DejaVu Sans Condensed" || font.family() == u"DejaVu Sans";
    if (font.pixelSize() == pixels && font.bold() == bold && dejaVu) return {};
    return QStringLiteral("%1: %2, %3 pixels%4; expected %5 pixels%6")
        .arg(widget.objectName(), font.family())
        .arg(font.pixelSize())
        .arg(font.bold() ? QStringLiteral(" bold") : QString())
        .arg(pixels)
        .arg(bold ? QStringLiteral(" bold") : QString());
}

}  // namespace

// Qt Test runs init before and cleanup after each test function, and again for each row of a
// function that has a _data partner. The application is borrowed, not owned; the windows made
// through createForm are destroyed in cleanup.
class ApplicationTest : public QObject {
    Q_OBJECT

    TApplication* application = nullptr;
    // The failures presented since init, oldest first.
    std::vector<FailureNotice> boxes;

    // A test that installs its own presenter replaces this one, and boxes then stays empty until
    // the next init.
    void recordBoxes() {
        application->setBoxPresenter([this](const FailureNotice& box) { boxes.push_back(box); });
    }

private Q_SLOTS:
    // The presenter is installed anew each time because some tests replace it with a lambda that
    // refers to their own local variables.
    void init() {
        application = TApplication::current();
        QVERIFY(application != nullptr);
        boxes.clear();
        recordBoxes();
        setDecimalSeparator(U'.');
    }

    // Runs after a failed test too, so a comparison that returns early leaves no window, show
    // request or separator behind.
    void cleanup() {
        application->destroyForms();
        application->setShowRequest(ShowRequest::normal);
        resetSeparatorAndEnvironment();
    }

    void theVariableHoldsTheWindowWhileItIsConstructed() {
        application->createForm(TProbeForm::variable);
        QVERIFY(TProbeForm::heldDuringConstruction);
        QVERIFY(TProbeForm::variable != nullptr);
        QCOMPARE(application->mainForm(), TProbeForm::variable);
        application->destroyForms();
        QCOMPARE(TProbeForm::variable, nullptr);  // emptied with the window
    }

    // The variable already holds the window while the constructor runs, so a constructor that
    // throws would leave it pointing at a destroyed object unless createForm emptied it. The
    // failed window must not stay on as the main window either.
    void aFailedConstructionEmptiesTheVariable() {
        TFailingForm* failing = nullptr;
        QVERIFY_THROWS_EXCEPTION(EResNotFound, application->createForm(failing));
        QCOMPARE(failing, nullptr);
        QCOMPARE(application->mainForm(), nullptr);
    }

    void theFirstWindowIsTheMainWindowAndShowsTheTitle() {
        application->createForm(Form1);
        TProbeForm::variable = nullptr;
        // A second window must not take over the main role from the first.
        application->createForm(TProbeForm::variable);
        QCOMPARE(application->mainForm(), Form1);
        QCOMPARE(Form1->windowTitle(), application->title());
        QCOMPARE(Form1->objectName(), QStringLiteral("Form1"));
    }

    void closingTheMainWindowEndsTheLoop() {
        application->createForm(Form1);
        TProbeForm::variable = nullptr;
        application->createForm(TProbeForm::variable);
        bool otherClosed = false;
        // Fires once run has started the loop. The lambdas may refer to locals because run does
        // not return before the loop has ended.
        QTimer::singleShot(0, [&] {
            TProbeForm::variable->close();
            // The 20 ms give the loop time to end wrongly with the other window; otherClosed would
            // then still be false after run.
            QTimer::singleShot(20, [&] {
                otherClosed = true;  // the loop outlived the other window
                Form1->close();
            });
        });
        QTimer failSafe;
        failSafe.callOnTimeout([] { QCoreApplication::exit(99); });
        // Keeps a loop that closing the main window did not end from hanging the whole test
        // program.
        failSafe.start(10000);
        application->run();
        QVERIFY(failSafe.isActive());
        QVERIFY(otherClosed);
        // Closing only hides the main window: the object must outlive run, since it is still asked
        // here.
        QVERIFY(!Form1->isVisible());
    }

    void withoutAMainWindowTheLoopDoesNotRun() {
        bool loopRan = false;
        // Queued before run, so a loop that started would reach it, note the fact and end at once.
        QTimer::singleShot(0, [&] {
            loopRan = true;
            QCoreApplication::exit(0);
        });
        application->run();
        QVERIFY(!loopRan);
        // Lets the pending timer fire while loopRan still exists. Left in the queue, it would
        // write to a dead local during a later test and end that test's loop.
        QCoreApplication::processEvents();
    }

    void theShowRequestComesFromTheStartingProgram_data() {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<ShowRequest>("request");
        // Only 3 and 7 ask for something special. The other numbers, and text that is not a number
        // to its last character, give the normal window; "3x" must not be read as 3.
        QTest::newRow("maximised") << QByteArray("3") << ShowRequest::maximized;
        QTest::newRow("minimised, not activated") << QByteArray("7") << ShowRequest::minimizedNoActivate;
        QTest::newRow("normal") << QByteArray("1") << ShowRequest::normal;
        QTest::newRow("minimised and activated: normal") << QByteArray("2") << ShowRequest::normal;
        QTest::newRow("hidden: normal") << QByteArray("0") << ShowRequest::normal;
        QTest::newRow("minimised, other value") << QByteArray("6") << ShowRequest::normal;
        QTest::newRow("show default") << QByteArray("10") << ShowRequest::normal;
        QTest::newRow("not a number") << QByteArray("max") << ShowRequest::normal;
        QTest::newRow("trailing text") << QByteArray("3x") << ShowRequest::normal;
        QTest::newRow("empty") << QByteArray("") << ShowRequest::normal;
    }

    void theShowRequestComesFromTheStartingProgram() {
        QFETCH(QByteArray, value);
        QFETCH(ShowRequest, request);
        // Two steps, text to number and number to request, are checked as one, because text that
        // does not parse must still come out as a usable request.
        QCOMPARE(showRequestFromValue(showValueFromText(value.toStdString())), request);
    }

    void theWindowOpensAsRequested_data() {
        QTest::addColumn<ShowRequest>("request");
        QTest::newRow("normal") << ShowRequest::normal;
        QTest::newRow("maximised") << ShowRequest::maximized;
        QTest::newRow("minimised") << ShowRequest::minimizedNoActivate;
    }

    // The window can only be observed while the loop runs, so a repeating timer watches it from
    // inside, copies what is needed into locals and closes the window. The comparisons follow
    // after run, where a failed one can leave the test function.
    void theWindowOpensAsRequested() {
        QFETCH(ShowRequest, request);
        application->setShowRequest(request);
        application->createForm(Form1);
        Qt::WindowStates state;
        bool active = false;
        QWidget* focus = nullptr;
        QString selected;
        // Looked at once the window is up (and active, unless asked not to be), or after 5 s.
        QElapsedTimer waited;
        waited.start();
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            // A window asked to open without activation may never become active, so for it being
            // visible is enough.
            const bool settled =
                Form1->isVisible() && (request == ShowRequest::minimizedNoActivate || Form1->isActiveWindow());
            // After 5 s the state is taken as it is, so the comparisons below fail instead of the
            // loop waiting forever.
            if (!settled && waited.elapsed() < 5000) return;
            // Stopped first, so that the window is not examined a second time while it closes.
            poll.stop();
            // Everything is read before close, which takes away the activation.
            state = Form1->windowState();
            active = Form1->isActiveWindow();
            // The window's own focus widget, not the application's: it is known for an inactive
            // window too, so the check below also holds for the minimised one.
            focus = Form1->focusWidget();
            selected = Form1->loket->selectedText();
            Form1->close();
        });
        poll.start(10);
        application->run();
        switch (request) {
            case ShowRequest::normal:
                QCOMPARE(state, Qt::WindowNoState);
                QVERIFY(active);
                break;
            case ShowRequest::maximized:
                QVERIFY(state.testFlag(Qt::WindowMaximized));
                QVERIFY(active);
                break;
            case ShowRequest::minimizedNoActivate:
                QVERIFY(state.testFlag(Qt::WindowMinimized));
                // Asked to come up without activation (the offscreen platform activates every window anyway).
                QVERIFY(Form1->testAttribute(Qt::WA_ShowWithoutActivating));
                break;
        }
        // Whenever the window is activated, the bore field has the focus and its text selected.
        QCOMPARE(focus, Form1->loket);
        // The selection comes with activation, so it is only checked if the window was active.
        if (active) QCOMPARE(selected, QStringLiteral("58"));
    }

    void aFailureIsShownWithTheTitleAndAFinalPeriod() {
        // After class name and message come two marks, one for a silent failure and one for a
        // floating-point failure. The message has no final period; the box adds it.
        application->showFailure({"EConvertError", "'abc' is not a valid floating point value", false, false});
        QCOMPARE(boxes.size(), std::size_t{1});
        QCOMPARE(boxes[0].caption, application->title());
        QCOMPARE(boxes[0].text, QStringLiteral("'abc' is not a valid floating point value."));
    }

    void theSilentFailureShowsNothingButEndsTheMouseCapture() {
        application->createForm(Form1);
        // The button must be visible to grab the mouse, so the window is shown and waited for
        // first.
        Form1->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
        Form1->Button1->grabMouse();
        // Proves that there was a capture to end; without this the null check below would also
        // pass if the grab had never worked.
        QCOMPARE(QWidget::mouseGrabber(), Form1->Button1);
        application->showFailure({"EAbort", "", true, false});
        QCOMPARE(QWidget::mouseGrabber(), nullptr);
        QVERIFY(boxes.empty());
    }

    void aFloatingPointFailureResetsTheEnvironmentBeforeItsBox() {
        // Unmasks everything, so the masks differ from the defaults until the environment is
        // reset.
        processFloatEnvironment().setMasks(FloatExceptions{});
        FloatExceptions masksWhenShown;
        // The masks are sampled inside the presenter, because a look after showFailure could not
        // tell whether the reset came before or after the box.
        application->setBoxPresenter([&](const FailureNotice&) { masksWhenShown = processFloatEnvironment().masks(); });
        application->showFailure({"EOverflow", "Floating point overflow", false, true});
        QCOMPARE(masksWhenShown, FloatEnvironment::defaultMasks);
    }

    void afterTheBoxTheActiveWindowGetsTheFocusBack() {
        application->createForm(Form1);
        Form1->show();
        Form1->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        // Not the field that has the focus when the window opens, so falling back to that one
        // would be noticed.
        Form1->szog->setFocus(Qt::MouseFocusReason);
        QWidget other;
        application->setBoxPresenter([&](const FailureNotice& box) {
            // A failed check in here leaves only the lambda. It is still recorded as a failure of
            // the test, but showFailure carries on.
            QCOMPARE(box.owner, Form1);
            // Takes the activation away from the main window, as a real box does while it is open.
            other.show();
            other.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&other));
        });
        application->showFailure({"EConvertError", "x", false, false});
        // Activation arrives as an event from the platform, so it has to be waited for.
        QTRY_COMPARE(QApplication::activeWindow(), Form1);
        QCOMPARE(QApplication::focusWidget(), Form1->szog);
    }

    // A compositor may give no window the keyboard: the box still belongs to the main window.
    void withoutAnActiveWindowTheBoxBelongsToTheMainWindow() {
        application->createForm(Form1);
        // The window is created but never shown, which leaves the application without an active
        // window.
        QCOMPARE(QApplication::activeWindow(), nullptr);
        application->showFailure({"EConvertError", "x", false, false});
        QCOMPARE(boxes.size(), std::size_t{1});
        QCOMPARE(boxes[0].owner, Form1);
    }

    void theBoxCopiesItsWholeTextThoughItShowsAPart() {
        const QString text = QString(100000, u'9') + QStringLiteral(" is not a valid floating point value.");
        FailureMessageBox box({application->title(), text, nullptr});
        // The box must hold less than the whole text; otherwise the clipboard check could not tell
        // the full text from the visible part.
        QVERIFY(box.text().size() < text.size());
        QTest::keyClick(&box, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), text);
    }

    void aFailureInAHandlerStopsAtTheBoundary() {
        int after = 0;
        QTimer::singleShot(0, [&] {
            // If the exception left runGuarded, the next line would not be reached and after would
            // stay 0. Inside the loop even a lack of memory gets an ordinary box.
            runGuarded([] { throw std::bad_alloc(); });
            ++after;
        });
        QTRY_COMPARE(after, 1);
        QCOMPARE(boxes.size(), std::size_t{1});
        QCOMPARE(boxes[0].text, QStringLiteral("std::bad_alloc."));
    }

    void aFailureOutsideTheLoopGivesTheApplicationErrorAndExitCode1() {
        // A block that ends normally gives exit code 0 and no box.
        QCOMPARE(application->runMainBlock([] {}), 0);
        QVERIFY(boxes.empty());
        const int code = application->runMainBlock([] { throw EResNotFound("Resource TForm1 not found"); });
        QCOMPARE(code, 1);
        QCOMPARE(boxes.size(), std::size_t{1});
        QCOMPARE(boxes[0].caption, QStringLiteral("Application Error"));
        QCOMPARE(boxes[0].owner, nullptr);
        // The address changes with each build, so it is matched as eight or more upper-case
        // hexadecimal digits.
        const QRegularExpression text(
            QStringLiteral("^Exception EResNotFound in module application_test at [0-9A-F]{8,}\\.\\n"
                           "Resource TForm1 not found\\.$"));
        QVERIFY2(text.match(boxes[0].text).hasMatch(), qPrintable(boxes[0].text));
        // Eight zeros would satisfy the pattern above, so the offset used for an unknown site is
        // ruled out separately.
        QVERIFY(!boxes[0].text.endsWith(
            QStringLiteral(" at 00000000.\nResource TForm1 not found.")));  // the site was found
        // A failure not of our own kinds has no site: offset 0 in the program.
        QCOMPARE(application->runMainBlock([] { throw std::length_error("too long"); }), 1);
        QCOMPARE(boxes.size(), std::size_t{2});
        QCOMPARE(boxes[1].text,
                 QStringLiteral("Exception std::length_error in module application_test at 00000000.\ntoo long."));
    }

    // Building the box needs memory too, which Qt does not survive lacking:
    // one line on standard error instead.
    void runningOutOfMemoryOutsideTheLoopSaysSoInOneLine() {
        QTemporaryFile said;
        QVERIFY(said.open());
        // Empties the buffer into the real standard error before the descriptor is pointed at the
        // file.
        std::fflush(stderr);
        // Keeps a second descriptor to the real standard error, the only way back once descriptor
        // 2 has been replaced.
        const int standardError = ::dup(STDERR_FILENO);
        ::dup2(said.handle(), STDERR_FILENO);
        const int code = application->runMainBlock([] { throw std::bad_alloc(); });
        // Anything still buffered must reach the file before the descriptor is switched back.
        std::fflush(stderr);
        ::dup2(standardError, STDERR_FILENO);
        ::close(standardError);
        // The checks wait until standard error is restored, because a failed one returns at once
        // and would leave later output going to the file.
        QCOMPARE(code, 1);
        QVERIFY(boxes.empty());
        // The duplicated descriptor shares the file's offset, which writing has moved to the end.
        said.seek(0);
        QCOMPARE(said.readAll(), QByteArray("application_test: out of memory during start-up\n"));
    }

    void aSettingsChangeRereadsTheSeparator() {
        std::string symbol = ",";
        // The source refers to the local symbol, so changing that variable changes what the next
        // reading finds.
        setDecimalSymbolSource([&] { return symbol; });
        QEvent change(QEvent::LocaleChange);
        // sendEvent delivers before it returns, so the new separator can be checked on the next
        // line.
        QCoreApplication::sendEvent(application, &change);
        QCOMPARE(decimalSeparator(), U',');
        // Two bytes in UTF-8, which must come out as one character.
        symbol = "٫";  // Arabic decimal separator
        QCoreApplication::sendEvent(application, &change);
        QCOMPARE(decimalSeparator(), U'٫');
        // A source that throws must end in a box; the exception may not travel out through Qt's
        // event delivery.
        setDecimalSymbolSource([]() -> std::string { throw std::runtime_error("settings unreadable"); });
        QCoreApplication::sendEvent(application, &change);
        QCOMPARE(boxes.size(), std::size_t{1});
        QCOMPARE(boxes[0].text, QStringLiteral("settings unreadable."));
    }

    void theIconIsA16Colour32PixelPictureWithOtherSizes() {
        application->createForm(Form1);
        const QIcon icon = Form1->windowIcon();
        const QList<QSize> sizes = icon.availableSizes();
        for (const int size : {16, 32, 48, 64}) QVERIFY(sizes.contains(QSize(size, size)));
        // The ratio 1.0 makes 32 logical pixels 32 real ones, whatever the screen's own ratio is.
        const QImage picture = icon.pixmap(QSize(32, 32), 1.0).toImage();
        QCOMPARE(picture.size(), QSize(32, 32));
        const std::set<QRgb> palette{0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
                                     0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
        std::set<QRgb> colours;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const QRgb pixel = picture.pixel(x, y);
                // A fully transparent pixel shows no colour, so its colour bits do not count.
                if (qAlpha(pixel) == 0) continue;
                // No partial transparency: blending would produce colours outside the palette.
                QCOMPARE(qAlpha(pixel), 255);
                // The palette has no alpha, so it is masked off first: 0xFF808000 becomes
                // 0x808000.
                QVERIFY2(palette.contains(pixel & 0xFFFFFF), qPrintable(QString::number(pixel, 16)));
                colours.insert(pixel);
            }
        }
        // Rules out a blank or two-coloured picture, which would pass the palette check.
        QVERIFY(colours.size() > 2);
    }

    void anIconWithoutPicturesIsTheDesktopsStandardOne() {
        // A desktop icon theme whose standard program icon is a green square.
        const QTemporaryDir themes;
        const QString theme = themes.path() + QStringLiteral("/plain");
        QVERIFY(QDir().mkpath(theme + QStringLiteral("/16x16/apps")));
        QFile index(theme + QStringLiteral("/index.theme"));
        QVERIFY(index.open(QIODevice::WriteOnly));
        // The index makes the directory a theme: it lists the one folder and gives its icons a
        // fixed size of 16.
        index.write("[Icon Theme]\nName=Plain\nDirectories=16x16/apps\n\n[16x16/apps]\nSize=16\nType=Fixed\n");
        index.close();
        QImage green(16, 16, QImage::Format_RGB32);
        green.fill(qRgb(0, 255, 0));
        QVERIFY(green.save(theme + QStringLiteral("/16x16/apps/application-x-executable.png")));

        // Path and theme name are process-wide settings, so both are kept for restoring.
        const QStringList searchPaths = QIcon::themeSearchPaths();
        const QString themeName = QIcon::themeName();
        QIcon::setThemeSearchPaths({themes.path()});
        QIcon::setThemeName(QStringLiteral("plain"));
        // Neither picture exists, so the theme's icon has to step in. It is turned into an image
        // here, while the green theme is still in force.
        const QImage standard = iconFromPictures(readPictures(QStringLiteral(":/icons/missing-%1.png"), {16, 32}))
                                    .pixmap(QSize(16, 16), 1.0)
                                    .toImage();
        // Only the 32 pixel picture of the two loads, as the list of sizes below confirms.
        const QIcon partly = iconFromPictures(readPictures(QStringLiteral(":/icons/mainicon-%1.png"), {24, 32}));
        const QImage partlyPicture = partly.pixmap(QSize(16, 16), 1.0).toImage();
        // Restored before the comparisons, because a failed one returns and would leave later
        // tests with the green theme.
        QIcon::setThemeSearchPaths(searchPaths);
        QIcon::setThemeName(themeName);

        QCOMPARE(standard.pixel(8, 8), qRgb(0, 255, 0));
        // One picture that loads is enough.
        QCOMPARE(partly.availableSizes(), QList<QSize>{QSize(32, 32)});
        // A 16 pixel picture is asked for and only 32 is there: it must be scaled down, not
        // fetched from the theme.
        QVERIFY(partlyPicture.pixel(8, 8) != qRgb(0, 255, 0));
    }

    void theLayoutFontIsReplacedByAnInstalledOne() {
        application->createForm(Form1);
        // QFontInfo tells which font is really used, while font() only tells which one was asked
        // for.
        const QString family = QFontInfo(Form1->loket->font()).family();
        QVERIFY2(layoutFontSubstitutes().contains(family), qPrintable(family));
        // At 96 pixels per inch the substitute matches the layout's text height: nothing scales.
        QVERIFY(!Form1->densityScale().scales());
    }

    // The density rule's figures, worked by hand from its statement: a font
    // of p points is round(p × 96 ÷ 72) pixels at the layout's density (8: 11,
    // 12: 16, 14: 19, 24: 32); the window font's height follows the screen,
    // round(11 × ppi ÷ 96), and every control's font the measured height of
    // "0" in it over the layout's 13, each rounded to the nearest pixel,
    // halves up. The measure is the line Qt lays "0" out on, DejaVu Sans's
    // ascent and descent (1901 + 483 of 2048 units a pixel of font height),
    // rounded up to whole pixels: 12.8, 16.3 and 19.8 at 11, 14 and 17 pixels
    // give 13, 17 and 20.
    void eachFontIsTheLayoutsChangedOnlyByTheDensityRule_data() {
        QTest::addColumn<int>("screenPpi");
        QTest::addColumn<int>("textHeight");
        QTest::addColumn<int>("window");  // 8 points, by the screen
        QTest::addColumn<int>("points8");
        QTest::addColumn<int>("points12");
        QTest::addColumn<int>("points14");
        QTest::addColumn<int>("points24");
        QTest::newRow("96 ppi") << 96 << 13 << 11 << 11 << 16 << 19 << 32;
        // 13.75 → 14; then × 17/13: 14.38, 20.92, 24.85, 41.85.
        QTest::newRow("120 ppi") << 120 << 17 << 14 << 14 << 21 << 25 << 42;
        // 16.5, a half, → 17; then × 20/13: 16.92, 24.62, 29.23, 49.23.
        QTest::newRow("144 ppi") << 144 << 20 << 17 << 17 << 25 << 29 << 49;
    }
    void eachFontIsTheLayoutsChangedOnlyByTheDensityRule() {
        QFETCH(int, screenPpi);
        QFETCH(int, textHeight);
        QFETCH(int, window);
        QFETCH(int, points8);
        QFETCH(int, points12);
        QFETCH(int, points14);
        QFETCH(int, points24);
        // The form is never shown; fonts and geometry are settled once the constructor has
        // finished.
        const TDenseForm form(screenPpi);
        // The font's own measure, which the figures below rest on.
        QCOMPARE(form.densityScale().numerator, textHeight);
        // If this ratio is off, every figure below is too, so it is checked first and the failure
        // points at the measure, not at a control.
        QCOMPARE(form.densityScale().denominator, 13);

        const QString windowMismatch = fontMismatch(form, window, false);
        QVERIFY2(windowMismatch.isEmpty(), qPrintable(windowMismatch));
        // Each control's font as the layout gives it.
        const struct {
            const char* name;
            int pixels;
            bool bold;
        } controls[] = {
            {"Label6", points24, true}, {"Label1", points8, false},  {"Label3", points14, true},
            {"loket", points12, false}, {"Label8", points14, true},  {"Label2", points14, true},
            {"hajt", points12, false},  {"Label9", points14, true},  {"Label4", points14, true},
            {"szog", points12, false},  {"Label10", points14, true}, {"Button1", points14, false},
            {"Label5", points14, true}, {"tav", points12, false},    {"Label11", points14, true},
        };
        for (const auto& [name, pixels, bold] : controls) {
            // Controls are found by object name, so renaming one in the layout fails here with
            // that name as the message.
            const QWidget* control = form.findChild<QWidget*>(QLatin1StringView(name));
            QVERIFY2(control != nullptr, name);
            const QString mismatch = fontMismatch(*control, pixels, bold);
            QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
        }
    }

    // A font changed in Qt Designer is the font the control gets.
    void aFontChangedInTheDesignerReachesTheControl_data() {
        QTest::addColumn<int>("points");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<int>("pixels");
        // By points × 96 ÷ 72: 10 gives 13.33, so 13; 9 gives exactly 12; 20 gives 26.67, so 27.
        // At 96 ppi no further scaling follows.
        QTest::newRow("10 pt") << 10 << false << 13;
        QTest::newRow("9 pt bold") << 9 << true << 12;
        QTest::newRow("20 pt") << 20 << false << 27;
    }
    void aFontChangedInTheDesignerReachesTheControl() {
        QFETCH(int, points);
        QFETCH(bool, bold);
        QFETCH(int, pixels);
        const TFontProbeForm probe(points, bold);
        QCOMPARE(probe.edit->font().pixelSize(), pixels);
        QCOMPARE(probe.edit->font().bold(), bold);
        QVERIFY2(layoutFontSubstitutes().contains(probe.edit->font().family()),
                 qPrintable(probe.edit->font().family()));
    }

    // The controls' edges scaled by the measured text height over 13 (17 at
    // 120 ppi, 20 at 144), each rounded to the nearest pixel; worked by hand:
    // at 144 the bore's left edge 192 × 20 ÷ 13 = 295.4, its right 241 × 20 ÷
    // 13 = 370.8. Labels size themselves: only their corner counts.
    void onADenserScreenTheControlsScaleButNotTheWindow_data() {
        QTest::addColumn<int>("screenPpi");
        QTest::addColumn<QRect>("bore");    // 192, 88, 49 × 28 in the layout
        QTest::addColumn<QRect>("result");  // 192, 296, 81 × 28
        QTest::addColumn<QRect>("button");  // 24, 232, 145 × 41
        QTest::addColumn<QPoint>("title");  // 96, 8
        // The button's right edge is 24 + 145 = 169, and 169 × 17 ÷ 13 is exactly 221; less the
        // left edge, 31, that leaves a width of 190.
        QTest::newRow("120 ppi") << 120 << QRect(251, 115, 64, 37) << QRect(251, 387, 106, 37)
                                 << QRect(31, 303, 190, 54) << QPoint(126, 10);
        // Here scaling edges differs from scaling sizes: the bore's edges round to 295 and 371, a
        // width of 76, while 49 × 20 ÷ 13 = 75.4 would give 75.
        QTest::newRow("144 ppi") << 144 << QRect(295, 135, 76, 43) << QRect(295, 455, 125, 43)
                                 << QRect(37, 357, 223, 63) << QPoint(148, 12);
    }
    void onADenserScreenTheControlsScaleButNotTheWindow() {
        QFETCH(int, screenPpi);
        QFETCH(QRect, bore);
        QFETCH(QRect, result);
        QFETCH(QRect, button);
        QFETCH(QPoint, title);
        const TDenseForm dense(screenPpi);
        QCOMPARE(dense.findChild<QWidget*>(QStringLiteral("loket"))->geometry(), bore);
        QCOMPARE(dense.findChild<QWidget*>(QStringLiteral("tav"))->geometry(), result);
        const auto* okButton = dense.findChild<QPushButton*>(QStringLiteral("Button1"));
        QCOMPARE(okButton->geometry(), button);
        QCOMPARE(dense.findChild<QWidget*>(QStringLiteral("Label6"))->pos(), title);
        // The outer size and position are the same at both densities.
        QCOMPARE(dense.outerSize(), QSize(372, 386));
        QCOMPARE(dense.pos(), QPoint(50, 50));
        // The window does not grow, but its client area must still reach the button. QRect's
        // right() is left + width - 1, so 37 + 223 - 1 = 259 at 144 ppi.
        QVERIFY(dense.client()->minimumWidth() >= okButton->geometry().right());
    }

private:
    // A fixed "." for the next test, whatever this one installed.
    static void resetSeparatorAndEnvironment() {
        // Also drops a source that refers to a local variable of the finished test, which a later
        // settings change would otherwise call.
        setDecimalSymbolSource([] { return std::string("."); });
        setDecimalSeparator(U'.');
        // Puts back the default masks after the test that cleared them.
        processFloatEnvironment().reset();
    }
};

// The application object must exist before the first init, which fails if current() gives null.
int main(int argc, char** argv) { return test::runTestCase<ApplicationTest>(argc, argv); }

#include "application_test.moc"
