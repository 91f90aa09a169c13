// SPDX-License-Identifier: MIT
// The toolkit's functions as tables of cases: the final ".", the title, the
// "Application Error" text, the dialog keys, the pixel-density arithmetic,
// a window's fit into its screen, the shown part of long failure texts, the
// framed text Ctrl+C copies from a box on Windows, the style under dark
// colours, and where failures were raised.

#include <stdexcept>

#include "kalvadur/core/failures/exceptions.h"
#include "kalvadur/core/failures/final_period.h"
#include "kalvadur/toolkit/application/title.h"
#include "kalvadur/toolkit/failures/application_error.h"
#include "kalvadur/toolkit/failures/failure.h"
#include "kalvadur/toolkit/failures/module_offset.h"
#include "kalvadur/toolkit/forms/box_copy_text.h"
#include "kalvadur/toolkit/forms/dialog_keys.h"
#include "kalvadur/toolkit/forms/failure_box.h"
#include "kalvadur/toolkit/forms/focus_mark_style.h"
#include "kalvadur/toolkit/forms/pixel_density.h"
#include "kalvadur/toolkit/forms/screen_fit.h"
#include "tests/gui/support/gui_test.h"

using namespace kalvadur;
using namespace kalvadur::toolkit;

// Checks the toolkit's free functions, largely through tables: a slot ending in _data fills rows
// of input and expected output, and Qt Test runs the slot of the same name once for each row.
// QFETCH reads the columns back by name and type, so both halves of a pair must agree on them.
// Slots without a table build their failures, rectangles and long texts in place. The rows share
// no state and may stand in any order. DialogKeyAction is declared to Qt's meta-type system so
// that a column can carry it.
Q_DECLARE_METATYPE(DialogKeyAction)

class ShellRulesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The rows fix the rule by the last byte: a period is added when it is greater than "."
    // (0x2E). So "/" (0x2F) gets one and "-" (0x2D) does not, although both are punctuation. The
    // neighbours on either side of 0x2E are the rows that catch a comparison that is off by one.
    void aPeriodFollowsMessagesEndingAboveThePeriod_data() {
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<QByteArray>("shown");
        QTest::newRow("a letter") << QByteArray("'abc' is not a valid floating point value")
                                  << QByteArray("'abc' is not a valid floating point value.");
        QTest::newRow("a period already") << QByteArray("Done.") << QByteArray("Done.");
        QTest::newRow("a digit") << QByteArray("code 12") << QByteArray("code 12.");
        QTest::newRow("a slash") << QByteArray("a/") << QByteArray("a/.");
        // The rule looks at the byte's value and not at grammar: ":" is 0x3A, so the odd-looking
        // ":." is the expected text. "?" (0x3F) goes the same way, while "!" (0x21) stays bare.
        QTest::newRow("a colon") << QByteArray("reason:") << QByteArray("reason:.");
        QTest::newRow("a question mark") << QByteArray("why?") << QByteArray("why?.");
        QTest::newRow("a closing bracket") << QByteArray("(x)") << QByteArray("(x)");
        QTest::newRow("a hyphen") << QByteArray("a-") << QByteArray("a-");
        QTest::newRow("a comma") << QByteArray("a,") << QByteArray("a,");
        QTest::newRow("a quote") << QByteArray("'") << QByteArray("'");
        QTest::newRow("a blank") << QByteArray("a ") << QByteArray("a ");
        QTest::newRow("an exclamation mark") << QByteArray("!") << QByteArray("!");
        QTest::newRow("a line feed") << QByteArray("x\n") << QByteArray("x\n");
        QTest::newRow("a tab") << QByteArray("\t") << QByteArray("\t");
        // In UTF-8 this message ends in the byte 0x91 and the euro sign in 0xAC. Both are above
        // 0x2E when read as unsigned, but negative in a signed char, so a plain char comparison
        // would drop the period on some platforms.
        QTest::newRow("beyond ASCII") << QByteArray("hossz ő") << QByteArray("hossz ő.");
        QTest::newRow("a euro sign") << QByteArray("€") << QByteArray("€.");
        QTest::newRow("format directives") << QByteArray("%s%n") << QByteArray("%s%n.");
        // An empty message has no last byte to look at and must come back empty, not as a lone
        // period.
        QTest::newRow("empty") << QByteArray("") << QByteArray("");
    }

    void aPeriodFollowsMessagesEndingAboveThePeriod() {
        QFETCH(QByteArray, message);
        QFETCH(QByteArray, shown);
        QCOMPARE(QByteArray::fromStdString(withFinalPeriod(message.toStdString())), shown);
    }

    // Read together, the rows give the order of steps: take what follows the last separator, cut
    // it at the first dot, keep the first character as it is and turn the rest to lower case.
    void theTitleComesFromTheProgramFileName_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<QString>("title");
        QTest::newRow("this program") << "/usr/local/bin/Kalvadur" << QChar(u'/') << "Kalvadur";
        QTest::newRow("first letter keeps its case") << "/usr/bin/kalvadur" << QChar(u'/') << "kalvadur";
        // The name is "MyCalc.Beta.exe". Cutting at the first dot leaves "MyCalc", and lowering
        // all but the first character gives "Mycalc"; a cut at the last dot would leave
        // "Mycalc.beta".
        QTest::newRow("cut at the first dot") << "/opt/MyCalc.Beta.exe" << QChar(u'/') << "Mycalc";
        QTest::newRow("upper case name") << "C:\\Tools\\CALC.EXE" << QChar(u'\\') << "Calc";
        // With "/" as the separator the backslashes are ordinary characters, so the whole path
        // counts as the name: the leading "C" stays, the rest is lowered and ".EXE" goes.
        QTest::newRow("other platform's separator") << "C:\\Tools\\CALC.EXE" << QChar(u'/') << "C:\\tools\\calc";
        QTest::newRow("no directory") << "Kalvadur" << QChar(u'/') << "Kalvadur";
        // The directory has to go before the cut at the dot. In the other order "/home/a.b/PROG"
        // would shrink to "/home/a" and give the title "a".
        QTest::newRow("dots only in the directory") << "/home/a.b/PROG" << QChar(u'/') << "Prog";
        QTest::newRow("beyond ASCII") << "/opt/ÁRVÍZTŰRŐ" << QChar(u'/') << "Árvíztűrő";
        // The first character here takes two UTF-16 units. It must stay whole, and the lowering
        // starts at the "B" behind it.
        QTest::newRow("beyond the BMP") << QString::fromUtf8("/opt/\U0001D49CBC") << QChar(u'/')
                                        << QString::fromUtf8("\U0001D49Cbc");
        // Nothing stands before the first dot of ".Hidden", so the title is empty; the rows ask
        // for no fallback name.
        QTest::newRow("a hidden file") << "/home/.Hidden" << QChar(u'/') << "";
        QTest::newRow("a trailing dot") << "/bin/Run." << QChar(u'/') << "Run";
        // The name has 301 characters, "K" and 300 times "A". The title keeps the first 255 of
        // them: "K" and 254 lowered letters.
        QTest::newRow("at most 255 characters")
            << "/bin/K" + QString(300, u'A') << QChar(u'/') << "K" + QString(254, u'a');
    }

    void theTitleComesFromTheProgramFileName() {
        QFETCH(QString, path);
        QFETCH(QChar, separator);
        QFETCH(QString, title);
        QCOMPARE(titleFromProgramPath(path, separator), title);
    }

    // The expected text is one line with class, module and offset, then the message on the next.
    // The offset is in upper-case hexadecimal with at least eight digits. The period rule differs
    // from the one in the first table: here each row's message gets a period unless it is empty or
    // already ends in one.
    void theApplicationErrorTextIsFilledInNotFormatted_data() {
        QTest::addColumn<QByteArray>("className");
        QTest::addColumn<QByteArray>("module");
        QTest::addColumn<qulonglong>("offset");
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("missing layout")
            << QByteArray("EResNotFound") << QByteArray("Kalvadur") << qulonglong(0x1a2b)
            << QByteArray("Resource TForm1 not found")
            << QByteArray("Exception EResNotFound in module Kalvadur at 00001A2B.\nResource TForm1 not found.");
        QTest::newRow("ends in a period")
            << QByteArray("EAbort") << QByteArray("m") << qulonglong(0) << QByteArray("Stopped.")
            << QByteArray("Exception EAbort in module m at 00000000.\nStopped.");
        // 0xFFFFFFFF fills all eight digits, the largest offset that does so; one more would need
        // a ninth.
        QTest::newRow("ends in a question mark")
            << QByteArray("E") << QByteArray("m") << qulonglong(0xFFFFFFFF) << QByteArray("why?")
            << QByteArray("Exception E in module m at FFFFFFFF.\nwhy?.");
        // 16 is hexadecimal 10, padded to 00000010. With an empty message the text ends right
        // after the line feed, with no period of its own.
        QTest::newRow("empty message") << QByteArray("E") << QByteArray("m") << qulonglong(16) << QByteArray("")
                                       << QByteArray("Exception E in module m at 00000010.\n");
        // Percent signs stand in all three texts, so using any of them as a printf format would
        // change the result or read arguments that are not there. The message ends in "%" (0x25)
        // and still gets a period, which the rule by byte value would not give.
        QTest::newRow("directives stay text")
            << QByteArray("%s") << QByteArray("%n") << qulonglong(1) << QByteArray("%s%n%p%")
            << QByteArray("Exception %s in module %n at 00000001.\n%s%n%p%.");
        // Eight digits are a minimum and not a limit: the nine digits of 0x123456789 must all
        // appear, with none cut off at the front.
        QTest::newRow("wider than 32 bits")
            << QByteArray("E") << QByteArray("libx.so") << qulonglong(0x123456789) << QByteArray("x")
            << QByteArray("Exception E in module libx.so at 123456789.\nx.");
    }

    void theApplicationErrorTextIsFilledInNotFormatted() {
        QFETCH(QByteArray, className);
        QFETCH(QByteArray, module);
        QFETCH(qulonglong, offset);
        QFETCH(QByteArray, message);
        QFETCH(QByteArray, text);
        const std::string made =
            applicationErrorText(className.toStdString(), module.toStdString(), offset, message.toStdString());
        QCOMPARE(QByteArray::fromStdString(made), text);
    }

    // Covers one failure of each kind that the description tells apart: a silent one, a
    // floating-point one, an ordinary one of the program's own, one from the standard library and
    // a thrown value that is no exception class at all.
    void failuresAreDescribedByKind() {
        // make_exception_ptr wraps a copy of its argument under the argument's static type. Taking
        // the failure by value through auto keeps that the exact class, so the class name checked
        // below is the one passed in.
        const auto describe = [](auto failure) { return describeFailure(std::make_exception_ptr(failure)); };
        const Failure abort = describe(EAbort("quiet"));
        QVERIFY(abort.silent);
        const Failure overflow = describe(EOverflow());
        QVERIFY(overflow.fromFloatingPoint && !overflow.silent);
        QCOMPARE(QByteArray::fromStdString(overflow.className), QByteArray("EOverflow"));
        QCOMPARE(QByteArray::fromStdString(overflow.message), QByteArray("Floating point overflow"));
        const Failure convert = describe(EConvertError("'x' is not a valid floating point value"));
        // The message speaks of a floating point value, yet this is a failed conversion and not an
        // arithmetic failure. The flag has to follow the class and not the wording.
        QVERIFY(!convert.fromFloatingPoint && !convert.silent);
        QCOMPARE(QByteArray::fromStdString(convert.className), QByteArray("EConvertError"));
        const Failure library = describe(std::length_error("too long"));
        // The name is expected in readable form with its namespace, not as the mangled name that
        // typeid gives with some compilers.
        QCOMPARE(QByteArray::fromStdString(library.className), QByteArray("std::length_error"));
        QCOMPARE(QByteArray::fromStdString(library.message), QByteArray("too long"));
        // An int has no what() to ask, so the description must manage with the type alone. Only
        // the class name is checked here.
        QCOMPARE(QByteArray::fromStdString(describe(42).className), QByteArray("int"));
    }

    void ourFailuresKnowWhereTheyWereRaised() {
        // The failure is really thrown inside this program, so that the place it records lies in
        // this module. The lambda turns the throw into an exception_ptr, which keeps the exception
        // alive after the catch block has ended.
        const auto raise = [] { throw EConvertError("'x' is not a valid floating point value"); };
        const Failure ours = describeFailure([&] {
            try {
                raise();
            } catch (...) {
                return std::current_exception();
            }
            // Not reached, since raise() throws each time. It gives the lambda a return on every
            // path, of the same type as the one in the catch block, as the deduced return type
            // requires.
            return std::exception_ptr{};
        }());
        // The module is expected to carry the test program's own file name, so renaming the
        // program means changing the string here and in the check further down.
        const ModuleOffset site = moduleOffsetOf(ours.raisedAt);
        QCOMPARE(QByteArray::fromStdString(site.moduleName), QByteArray("toolkit_functions_test"));
        // Offset 0 is what a failure without a site gets, as checked below, so a value other than
        // 0 shows that a real address was found.
        QVERIFY(site.offset != 0);
        // Others carry no site: the program's own module at offset 0.
        const Failure library = describeFailure(std::make_exception_ptr(std::length_error("too long")));
        QCOMPARE(library.raisedAt, nullptr);
        const ModuleOffset none = moduleOffsetOf(library.raisedAt);
        QCOMPARE(QByteArray::fromStdString(none.moduleName), QByteArray("toolkit_functions_test"));
        QCOMPARE(none.offset, std::uintptr_t{0});
    }

    // Each row maps a key, its modifiers and whether the focus is in an edit to one action. "none"
    // leaves the key to the control, as for a letter or the space bar; "swallow" takes it without
    // any effect. Confusing the two would let a control act on a key that the window means to
    // block.
    void theWindowTakesItsDialogKeys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("inAnEdit");
        QTest::addColumn<DialogKeyAction>("action");
        using A = DialogKeyAction;
        // Modifiers travel through the table as plain int, since the column is declared so; the
        // test turns them back into flags before the call.
        const int none = Qt::NoModifier, shift = Qt::ShiftModifier, ctrl = Qt::ControlModifier, alt = Qt::AltModifier;
        QTest::newRow("Tab") << int(Qt::Key_Tab) << none << true << A::nextControl;
        // Qt reports Shift+Tab as a key of its own, Key_Backtab. The next row sends Key_Tab with
        // the Shift modifier, and both forms must lead backwards.
        QTest::newRow("Shift+Tab") << int(Qt::Key_Backtab) << shift << true << A::previousControl;
        QTest::newRow("Tab with Shift") << int(Qt::Key_Tab) << shift << false << A::previousControl;
        QTest::newRow("Ctrl+Tab") << int(Qt::Key_Tab) << ctrl << true << A::swallow;
        QTest::newRow("Alt+Tab") << int(Qt::Key_Tab) << alt << true << A::none;
        QTest::newRow("Right on a button") << int(Qt::Key_Right) << none << false << A::nextControl;
        QTest::newRow("Down on a button") << int(Qt::Key_Down) << none << false << A::nextControl;
        QTest::newRow("Left on a button") << int(Qt::Key_Left) << none << false << A::previousControl;
        QTest::newRow("Up on a button") << int(Qt::Key_Up) << none << false << A::previousControl;
        QTest::newRow("Alt+Left on a button") << int(Qt::Key_Left) << alt << false << A::swallow;
        QTest::newRow("Alt+Down in an edit") << int(Qt::Key_Down) << alt << true << A::swallow;
        QTest::newRow("Right in an edit") << int(Qt::Key_Right) << none << true << A::none;
        QTest::newRow("Left in an edit") << int(Qt::Key_Left) << shift << true << A::none;
        // In an edit of one line Up and Down have no line to go to, so they act as Left and Right
        // on the caret. Left and Right themselves stay with the edit, which is why their rows
        // expect "none".
        QTest::newRow("Up in an edit") << int(Qt::Key_Up) << none << true << A::caretLeft;
        QTest::newRow("Down in an edit") << int(Qt::Key_Down) << shift << true << A::caretRight;
        QTest::newRow("Enter") << int(Qt::Key_Return) << none << true << A::clickDefault;
        // The keypad's Enter has its own key code and arrives with KeypadModifier set. That flag
        // must not count as a held modifier, or the key would be swallowed as Shift+Enter is.
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << true << A::clickDefault;
        QTest::newRow("Shift+Enter") << int(Qt::Key_Return) << shift << true << A::swallow;
        QTest::newRow("Ctrl+Enter") << int(Qt::Key_Return) << ctrl << false << A::swallow;
        QTest::newRow("Alt+Enter") << int(Qt::Key_Return) << alt << true << A::swallow;  // or the button would click
        QTest::newRow("Escape") << int(Qt::Key_Escape) << none << true << A::swallow;
        QTest::newRow("a letter") << int(Qt::Key_A) << none << true << A::none;
        QTest::newRow("space") << int(Qt::Key_Space) << none << false << A::none;
    }

    void theWindowTakesItsDialogKeys() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, inAnEdit);
        QFETCH(DialogKeyAction, action);
        QCOMPARE(dialogKeyAction(key, Qt::KeyboardModifiers(modifiers), inAnEdit), action);
    }

    // Value times numerator over denominator, to the nearest integer, with exact halves going away
    // from zero on both sides. The pair -16.5 to -17 and 16.5 to 17 tells this from rounding
    // halves up, which would give -16 for the first.
    void densityArithmeticRoundsHalvesAwayFromZero_data() {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("numerator");
        QTest::addColumn<int>("denominator");
        QTest::addColumn<int>("result");
        QTest::newRow("96 ppi") << -11 << 96 << 96 << -11;
        QTest::newRow("120 ppi") << -11 << 120 << 96 << -14;          // -13.75
        QTest::newRow("144 ppi, a half") << -11 << 144 << 96 << -17;  // -16.5
        QTest::newRow("a positive half") << 11 << 144 << 96 << 17;
        // 6 / 13 is 0.46 and 7 / 13 is 0.54. With an odd denominator there is no exact half, so
        // adding a truncated half of the denominator must still put the two on different sides.
        QTest::newRow("just under a half") << 6 << 1 << 13 << 0;
        QTest::newRow("just over a half") << 7 << 1 << 13 << 1;
        QTest::newRow("an edge") << 192 << 17 << 13 << 251;  // 251.08
        // The product is 6,000,000,000, past the largest 32-bit int, while the quotient of
        // 1,500,000,000 fits. The multiplication therefore needs a wider type than its operands.
        QTest::newRow("beyond int while multiplying") << 2000000000 << 3 << 4 << 1500000000;
    }

    void densityArithmeticRoundsHalvesAwayFromZero() {
        QFETCH(int, value);
        QFETCH(int, numerator);
        QFETCH(int, denominator);
        QFETCH(int, result);
        QCOMPARE(mulDivRounded(value, numerator, denominator), result);
    }

    // A rectangle is scaled by its edges, and its size is the distance between the rounded edges.
    // At 16/13 the left edge 192 goes to 236 and the right edge 241 to 297, a width of 61; scaling
    // the width 49 alone would give 60. Controls that share an edge thus still share it after
    // scaling.
    void controlsScaleByTheirEdges() {
        const DensityScale larger = scaleForTextHeight(16, 13);
        QVERIFY(larger.scales());
        // Edges 192, 88, 241, 116 become 236.3, 108.3, 296.6, 142.8.
        QCOMPARE(larger.apply(QRect(192, 88, 49, 28)), QRect(236, 108, 61, 35));
        QCOMPARE(larger.apply(-16), -20);  // -19.7
        const DensityScale smaller = scaleForTextHeight(10, 13);
        // At 10/13 the edges 24, 232, 169 and 273 become 18.5, 178.5, 130 and 210. The first two
        // lie just under the half and round to 18 and 178, which leaves 112 x 32.
        QCOMPARE(smaller.apply(QRect(24, 232, 145, 41)), QRect(18, 178, 112, 32));
        QVERIFY(!scaleForTextHeight(13, 13).scales());
        // A text height of 0 must mean "do not scale"; taken as a ratio it would shrink every
        // control to nothing.
        QVERIFY(!scaleForTextHeight(0, 13).scales());
    }

    // The rows ask for two steps: cut the size down to the area where it is larger, then move the
    // window just far enough to lie inside. Each axis is handled on its own.
    void aWindowIsFittedIntoTheAvailableArea_data() {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QRect>("fitted");  // of the window at 50,50, 372 x 386
        QTest::newRow("fits: unchanged") << QRect(0, 0, 1024, 768) << QRect(50, 50, 372, 386);
        // 50 + 372 is 422 and 50 + 386 is 436, so the window touches the far edges exactly. This
        // must count as fitting.
        QTest::newRow("just fits") << QRect(0, 0, 422, 436) << QRect(50, 50, 372, 386);
        // The size fits but the place does not: the left edge moves back to 400 - 372 = 28 and the
        // top to 420 - 386 = 34, not all the way to 0.
        QTest::newRow("moved only as far as needed") << QRect(0, 0, 400, 420) << QRect(28, 34, 372, 386);
        // The width fits with room to spare, so x stays at 50. The height of 386 is two pixels too
        // much: it is cut to 384, and then the top has to go to 0.
        QTest::newRow("1024 x 768 at twice the scale") << QRect(0, 0, 512, 384) << QRect(50, 0, 372, 384);
        QTest::newRow("320 x 240") << QRect(0, 0, 320, 240) << QRect(0, 0, 320, 240);
        // The area starts at 40 and is 380 high. The height is cut to 380 and the top moves up to
        // 40, not to 0, where the window would lie under the panel.
        QTest::newRow("a panel on top, too low") << QRect(0, 40, 1024, 380) << QRect(50, 40, 372, 380);
        QTest::newRow("not past the area's corner") << QRect(100, 100, 300, 300) << QRect(100, 100, 300, 300);
        // The area's origin counts as well as its size. The window starts left of this screen, so
        // it moves right to 1024 while both its sides are cut.
        QTest::newRow("a second screen to the right") << QRect(1024, 0, 320, 240) << QRect(1024, 0, 320, 240);
    }

    void aWindowIsFittedIntoTheAvailableArea() {
        QFETCH(QRect, area);
        QFETCH(QRect, fitted);
        QCOMPARE(fitIntoArea(QRect(50, 50, 372, 386), area), fitted);
    }

    // A cut text keeps its head and its tail around a "…", because the end of a message says what
    // is wrong with the quoted entry. ShownPart holds two forms: text as it is read, and laidOut
    // with invisible marks for the layout.
    void longFailureTextsAreShownInPart() {
        const QString message = QStringLiteral("'abc' is not a valid floating point value.");
        QCOMPARE(shownPartOf(message).text, message);

        const QString huge = QStringLiteral("head") + QString(1 << 20, u'x') + QStringLiteral("tail");
        const ShownPart shown = shownPartOf(huge);
        // The ten characters above the limit leave room for what is put in at the cut.
        QVERIFY(shown.text.size() < maxShownCharacters + 10);
        QVERIFY(shown.text.startsWith(QStringLiteral("head")));
        QVERIFY(shown.text.endsWith(QStringLiteral("tail")));
        QVERIFY(shown.text.contains(QChar(0x2026)));
        QVERIFY(!shown.text.contains(QChar(0x200B)));
        QVERIFY(shown.laidOut.contains(QChar(0x200B)));  // somewhere to break the line
        // Ties the two forms together: laidOut may add marks to the text but must not change, drop
        // or reorder anything in it.
        QCOMPARE(test::withoutLayoutMarks(shown.laidOut), shown.text);

        QString manyLines;
        // Each of the 500 lines ends in a line feed, so splitting the whole text would give 501
        // parts, the last one empty. This checks the limit on lines, which applies although the
        // text is short in characters.
        for (int line = 0; line < 500; ++line) manyLines += QString::number(line) + u'\n';
        const QStringList lines = shownPartOf(manyLines).text.split(u'\n');
        QCOMPARE(lines.size(), maxShownLines);
        QCOMPARE(lines.first(), QStringLiteral("0"));
        QCOMPARE(lines[maxShownLines / 2], QStringLiteral("\u2026"));
        QCOMPARE(lines.last(), QString());  // after the last line break

        // Cuts never split a character outside the BMP.
        QString symbols;
        // Each symbol takes two UTF-16 units. The single "." in front of the 3001 symbols puts
        // every pair on an odd index, so a cut of the head at an even length would fall between
        // two halves.
        for (int i = 0; i < 3001; ++i) symbols += QString::fromUtf8("\U0001F527");
        const QString shownSymbols = shownPartOf(u'.' + symbols).laidOut;
        for (qsizetype i = 0; i < shownSymbols.size(); ++i) {
            // Looks at both directions: a high half must be followed by a low one, and a low half
            // must follow a high one. Either check alone would miss one side of a cut.
            if (shownSymbols[i].isHighSurrogate())
                QVERIFY(i + 1 < shownSymbols.size() && shownSymbols[i + 1].isLowSurrogate());
            if (shownSymbols[i].isLowSurrogate()) QVERIFY(i > 0 && shownSymbols[i - 1].isHighSurrogate());
        }
    }

    // The box lays out the English sentence left to right and the quoted
    // entry apart from it, line by line, also where the entry is cut.
    void windowsBoxesCopyTheirTextFramed_data() {
        // The frame is a rule of dashes, the caption, a rule, the text, a rule, the buttons and a
        // last rule, each closed by a line feed. The test compares the whole string, so spacing
        // and the final line feed count too.
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QString>("copied");
        QTest::newRow("the failure box")
            << "Kalvadur"
            << "'abc' is not a valid floating point value." << QStringList{"OK"}
            << "---------------------------\nKalvadur\n---------------------------\n"
               "'abc' is not a valid floating point value.\n---------------------------\nOK\n"
               "---------------------------\n";
        // The "&" that marks a button's shortcut letter is dropped, and the captions stand on one
        // line with three blanks between them.
        QTest::newRow("two buttons with mnemonics")
            << "Kalvadur"
            << "Close it." << QStringList{"&Retry", "Cancel"}
            << "---------------------------\nKalvadur\n---------------------------\nClose it.\n"
               "---------------------------\nRetry   Cancel\n---------------------------\n";
        // "&&" stands for a real ampersand and "&Q" for a shortcut, so "Save && &Quit" becomes
        // "Save & Quit"; removing every "&" would lose the first. An empty caption still keeps its
        // line.
        QTest::newRow("an escaped ampersand, a message of two lines, an empty caption")
            << ""
            << "one\ntwo" << QStringList{"Save && &Quit"}
            << "---------------------------\n\n---------------------------\none\ntwo\n"
               "---------------------------\nSave & Quit\n---------------------------\n";
    }

    void windowsBoxesCopyTheirTextFramed() {
        QFETCH(QString, caption);
        QFETCH(QString, text);
        QFETCH(QStringList, buttons);
        QFETCH(QString, copied);
        QCOMPARE(framedBoxText(caption, text, buttons), copied);
    }

    void windowsThemedStyleGivesWayToFusionUnderDarkColours_data() {
        // A style changes in one case: "windowsvista" with a dark window colour becomes "fusion".
        // Light colours keep the platform's style, and so do other styles under dark colours, as
        // the "breeze" row shows.
        QTest::addColumn<QString>("platformStyle");
        QTest::addColumn<QColor>("window");
        QTest::addColumn<QString>("chosen");
        // Windows' "High Contrast Black" and "High Contrast White" window colours.
        QTest::newRow("Windows, high contrast black") << "windowsvista" << QColor(0, 0, 0) << "fusion";
        QTest::newRow("Windows, high contrast white") << "windowsvista" << QColor(255, 255, 255) << "windowsvista";
        QTest::newRow("Windows, its standard grey") << "windowsvista" << QColor(240, 240, 240) << "windowsvista";
        QTest::newRow("Fusion, dark") << "fusion" << QColor(0x32, 0x32, 0x32) << "fusion";
        QTest::newRow("another desktop's style, dark") << "breeze" << QColor(0x20, 0x23, 0x26) << "breeze";
    }

    void windowsThemedStyleGivesWayToFusionUnderDarkColours() {
        QFETCH(QString, platformStyle);
        QFETCH(QColor, window);
        QFETCH(QString, chosen);
        QPalette palette;
        // Only the window colour is set, since that is the one value the rows vary.
        palette.setColor(QPalette::Window, window);
        QCOMPARE(applicationBaseStyle(platformStyle, palette), chosen);
    }

    void theQuotedEntryIsIsolated_data() {
        // Each line of the box starts with a left-to-right mark, and the part of the entry on that
        // line stands between an isolate's start and end. Text of the other direction, or an
        // override inside the entry, then cannot reorder the sentence around it.
        QTest::addColumn<QString>("entry");
        QTest::addColumn<qsizetype>("characters");
        QTest::addColumn<QString>("laidOut");  // LRM, FSI and PDI written as <, [ and ]
        QTest::newRow("right-to-left override")
            << QStringLiteral("\u202E58abc") << maxShownCharacters
            << QStringLiteral("<'[\u202E58abc]' is not a valid floating point value.");
        QTest::newRow("Hebrew first") << QStringLiteral("\u05E9\u05DC\u05D5\u05DD 58") << maxShownCharacters
                                      << QStringLiteral(
                                             "<'[\u05E9\u05DC\u05D5\u05DD 58]' is not a valid floating point value.");
        // With nothing to isolate there is no pair of isolate marks at all; just the mark at the
        // start of the line remains.
        QTest::newRow("an empty entry") << QString() << maxShownCharacters
                                        << QStringLiteral("<'' is not a valid floating point value.");
        // The quotes around the entry lie outside the isolate and its own quotes inside. The entry
        // is found by its position, as a search for quote characters would stop at the wrong one.
        QTest::newRow("quotes in the entry") << QStringLiteral("'x'") << maxShownCharacters
                                             << QStringLiteral("<'['x']' is not a valid floating point value.");
        // In Unicode's bidirectional algorithm an isolate ends with its paragraph. It is therefore
        // closed before the break and opened anew after it, or the second half of the entry would
        // stand unprotected.
        QTest::newRow("a line break in the entry")
            << QStringLiteral("\u202E1\n2") << maxShownCharacters
            << QStringLiteral("<'[\u202E1]\n<[2]' is not a valid floating point value.");
        QTest::newRow("a paragraph separator in the entry")
            << QStringLiteral("\u05D0\u20292") << maxShownCharacters
            << QStringLiteral("<'[\u05D0]\u2029<[2]' is not a valid floating point value.");
        // 80 characters: the first 40 and the last 40, around a line of "…".
        QTest::newRow("cut inside the entry") << u'\u202E' + QStringLiteral("1234567890").repeated(10) << qsizetype(80)
                                              << QStringLiteral(
                                                     "<'[\u202E12345678901234567890123456789012345678]\n<\u2026\n"
                                                     "<[90]' is not a valid floating point value.");
    }
    void theQuotedEntryIsIsolated() {
        QFETCH(QString, entry);
        QFETCH(qsizetype, characters);
        QFETCH(QString, laidOut);
        const QString message = u'\'' + entry + QStringLiteral("' is not a valid floating point value.");
        // The entry starts at index 1, behind the opening quote, and the second number is its
        // length.
        const ShownPart shown = shownPartOf(message, {1, entry.size()}, characters);
        QString marked = shown.laidOut;
        // The break chances are dropped because they have no part in the order of the text. The
        // other marks become visible signs, so that a failed comparison can be read.
        marked.remove(QChar(0x200B))
            .replace(QChar(0x200E), u'<')
            .replace(QChar(0x2068), u'[')
            .replace(QChar(0x2069), u']');
        QCOMPARE(marked, laidOut);
        QCOMPARE(test::withoutLayoutMarks(shown.laidOut), shown.text);
        // The row with a limit of 80 is cut on purpose; the others stay below the usual limit and
        // must be shown whole.
        if (characters == maxShownCharacters) QCOMPARE(shown.text, message);
    }
};

// The exit code is the number of failed checks plus the boxes no test waited for, so 0 means that
// neither occurred.
int main(int argc, char** argv) { return test::runTestCase<ShellRulesTest>(argc, argv); }

#include "toolkit_functions_test.moc"
