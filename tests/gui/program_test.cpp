// SPDX-License-Identifier: MIT
// The real program, started as a separate process: a failure during start-up
// (here its main window cannot be built) ends it after the
// "Application Error" box with exit code 1, running out of memory once the
// window is up is shown or ends it with one line and exit code 1, its lines
// are named as its title, the end of the session
// ends it with exit code 0, and without a window system it says so and ends
// with exit code 1, unless asked for --help or --version.

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

class ProgramTest : public QObject {
    Q_OBJECT

    static QProcessEnvironment withoutDisplay() {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "XDG_SESSION_TYPE",
                                 "KALVADUR_UNATTENDED"}) {
            environment.remove(QString::fromLatin1(name));
        }
        return environment;
    }

    static QProcessEnvironment offscreen() {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.remove(QStringLiteral("KALVADUR_UNATTENDED"));  // offscreen is unattended by itself
        environment.remove(QStringLiteral("KALVADUR_SHOW"));
        return environment;
    }

private Q_SLOTS:
    void withoutADisplayItSaysSoAndEndsWithExitCode1_data() {
        QTest::addColumn<QString>("platform");  // empty: Qt's own choice
        QTest::addColumn<QString>("display");   // empty: no DISPLAY at all
        // The reason in parentheses, as a pattern: Qt's own words (any), ours, or none.
        QTest::addColumn<QString>("reason");
        const QString qtsOwn = QStringLiteral("[^\n]+");
        QTest::newRow("no DISPLAY") << QString() << QString() << qtsOwn;
        QTest::newRow("no DISPLAY, X asked for") << QStringLiteral("xcb") << QString() << qtsOwn;
        // No server listens on this display: the connection is refused.
        QTest::newRow("a display that refuses") << QString() << QStringLiteral(":7931") << qtsOwn;
        // A platform that starts without any screen: no frame buffer device here.
        QTest::newRow("linuxfb, no frame buffer")
            << QStringLiteral("linuxfb") << QString() << QStringLiteral("no screen");
        // EGL without a display: Qt warns only of what it opened and tried,
        // which is no reason, so none is given.
        QTest::newRow("minimalegl, no display") << QStringLiteral("minimalegl") << QString() << QString();
    }

    void withoutADisplayItSaysSoAndEndsWithExitCode1() {
        QFETCH(QString, platform);
        QFETCH(QString, display);
        QFETCH(QString, reason);
        QProcessEnvironment environment = withoutDisplay();
        if (!platform.isEmpty()) environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
        if (!display.isEmpty()) environment.insert(QStringLiteral("DISPLAY"), display);
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(KALVADUR_PROGRAM), {});
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);  // no abort, no core dump
        QCOMPARE(program.exitCode(), 1);
        const QString said = QString::fromLocal8Bit(program.readAllStandardError());
        const QString given = reason.isEmpty() ? QString() : QStringLiteral(" \\(") + reason + QStringLiteral("\\)");
        const QRegularExpression oneLine(QStringLiteral("^Kalvadur: no display could be opened") + given +
                                         QStringLiteral("\n$"));
        QVERIFY2(oneLine.match(said).hasMatch(), qPrintable(said));
    }

    // --help and --version answer on standard output with no display at all;
    // any other argument still opens the window, which needs one.
    void terminalOptionsNeedNoDisplay_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("output");  // a pattern for the whole of standard output
        const QString version =
            QStringLiteral("^Kalvadur ") + QRegularExpression::escape(QStringLiteral(KALVADUR_VERSION)) + u'\n' + u'$';
        const QString usage = QStringLiteral("^Usage: kalvadur \\[--help \\| --version\\]\n(.*\n)+$");
        QTest::newRow("--version") << QStringList{QStringLiteral("--version")} << 0 << version;
        QTest::newRow("--help") << QStringList{QStringLiteral("--help")} << 0 << usage;
        QTest::newRow("the first of them counts") << QStringList{QStringLiteral("-style"), QStringLiteral("fusion"),
                                                                 QStringLiteral("--version"), QStringLiteral("--help")}
                                                  << 0 << version;
        QTest::newRow("-h is not --help") << QStringList{QStringLiteral("-h")} << 1 << QStringLiteral("^$");
        QTest::newRow("--versions is not --version")
            << QStringList{QStringLiteral("--versions")} << 1 << QStringLiteral("^$");
    }

    void terminalOptionsNeedNoDisplay() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, output);
        QProcess program;
        program.setProcessEnvironment(withoutDisplay());
        program.start(QStringLiteral(KALVADUR_PROGRAM), arguments);
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), exitCode);
        const QString said = QString::fromUtf8(program.readAllStandardOutput());
        QVERIFY2(QRegularExpression(output).match(said).hasMatch(), qPrintable(said));
        if (exitCode == 0) QCOMPARE(program.readAllStandardError(), QByteArray());
    }

    // An answer that cannot be written (a full disk) is not a success.
    void aTerminalAnswerThatCannotBeWrittenEndsWithExitCode1() {
        if (!QFile::exists(QStringLiteral("/dev/full"))) QSKIP("no /dev/full here");
        for (const QString& option : {QStringLiteral("--version"), QStringLiteral("--help")}) {
            QProcess program;
            program.setProcessEnvironment(withoutDisplay());
            program.setStandardOutputFile(QStringLiteral("/dev/full"));
            program.start(QStringLiteral(KALVADUR_PROGRAM), {option});
            QVERIFY(program.waitForFinished(30000));
            QCOMPARE(program.exitCode(), 1);
        }
    }

    void aFailedStartEndsTheProgramWithExitCode1() {
        QProcess program;
        program.setProcessEnvironment(offscreen());
        program.start(QStringLiteral(KALVADUR_FAILING_START), {});
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 1);
        const QString box = QString::fromUtf8(program.readAllStandardError());
        const QRegularExpression expected(
            QStringLiteral("Application Error: Exception EResNotFound in module failing_start at [0-9A-F]{8,}\\.\\n"
                           "Resource TBrokenForm not found\\.\\n$"));
        QVERIFY2(expected.match(box).hasMatch(), qPrintable(box));
    }

    // Once the window is up: memory refused before anything changed is shown
    // in the box (here written to standard error) and the loop goes on; a
    // std::bad_alloc ends the program with one line and no box, which would
    // need memory too, and not with the start's words.
    void runningOutOfMemoryInAHandler() {
        QProcess program;
        program.setProcessEnvironment(offscreen());
        program.start(QStringLiteral(KALVADUR_MEMORY_RUNNING_OUT), {});
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 1);
        // Qt's own warnings of the offscreen platform may come first.
        const QByteArray said = program.readAllStandardError();
        QVERIFY2(said.endsWith("memory_running_out: Out of memory.\nmemory_running_out: out of memory\n"),
                 said.constData());
        QVERIFY2(!said.contains("bad_alloc") && !said.contains("start-up"), said.constData());
    }

    // Started through a link of another name, the line is named as the
    // title is: from the program's file.
    void theLineIsNamedAsTheTitle() {
        QTemporaryDir links;
        QVERIFY(links.isValid());
        const QString link = links.filePath(QStringLiteral("kalvadur"));
        QVERIFY(QFile::link(QStringLiteral(KALVADUR_PROGRAM), link));
        QProcessEnvironment environment = offscreen();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":7931"));  // refuses
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(link, {});
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitCode(), 1);
        const QByteArray said = program.readAllStandardError();
        QVERIFY2(said.startsWith("Kalvadur: no display could be opened"), said.constData());
    }

    void theEndOfTheSessionEndsTheProgramWithExitCode0() {
        QProcess program;
        program.setProcessEnvironment(offscreen());
        program.start(QStringLiteral(KALVADUR_PROGRAM), {});
        QVERIFY(program.waitForStarted(30000));
        // Running: nothing ends it by itself.
        QVERIFY(!program.waitForFinished(1500));
        program.terminate();  // SIGTERM, as when the user logs off
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        QVERIFY(!program.readAllStandardError().contains("Application Error"));
    }
};

QTEST_GUILESS_MAIN(ProgramTest)

#include "program_test.moc"
