// SPDX-License-Identifier: MIT
#include "kalvadur/toolkit/application/display_check.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include <QByteArray>
#include <QFile>
#include <QGuiApplication>
#include <QString>
#include <QtGlobal>

#include "kalvadur/toolkit/application/title.h"

namespace kalvadur::toolkit {

namespace {

struct HeldMessage {
    QtMsgType type;
    // Qt's logging passes string literals here, which outlive the message.
    const char* file;
    int line;
    const char* function;
    const char* category;
    QString text;
};

std::vector<HeldMessage>& heldMessages() {
    static std::vector<HeldMessage> held;
    return held;
}

QByteArray& programName() {
    static QByteArray name;
    return name;
}

QtMessageHandler previousHandler = nullptr;

// The only fatal message while QApplication is made: no platform could be
// initialised, after Qt's warnings that say why. QStandardPaths' warning
// about the run-time directory comes first wherever that is not set, and
// says nothing about the display.
[[noreturn]] void endWithoutDisplay(const QString& fatalText) {
    QString reason = fatalText.section(u'\n', 0, 0);
    for (const HeldMessage& message : heldMessages()) {
        if ((message.type == QtWarningMsg || message.type == QtCriticalMsg) &&
            !message.text.startsWith(u"QStandardPaths:")) {
            reason = message.text;
            break;
        }
    }
    endStart("no display could be opened (" + reason.trimmed().toLocal8Bit() + ")");
}

void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) endWithoutDisplay(text);
    heldMessages().push_back({type, context.file, context.line, context.function, context.category, text});
}

}  // namespace

void tellFailedStart(const QByteArray& why) {
    const QByteArray line = programName() + ": " + why + "\n";
    std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stderr);
    std::fflush(stderr);
}

void endStart(const QByteArray& why) {
    tellFailedStart(why);
    std::_Exit(1);  // not exit(): Qt is half made, and nothing of ours needs ending
}

int& holdStartupMessages(int& argc, char** argv) {
    programName() = titleFromProgramPath(argc > 0 ? QFile::decodeName(argv[0]) : QString()).toLocal8Bit();
    previousHandler = qInstallMessageHandler(holdMessage);
    return argc;
}

void releaseStartupMessages() {
    // A platform that started without a screen (linuxfb without a frame
    // buffer) cannot show a window: Qt would abort at the first one.
    if (QGuiApplication::screens().isEmpty()) endWithoutDisplay(QStringLiteral("no screen"));
    qInstallMessageHandler(previousHandler);
    std::vector<HeldMessage> held;
    held.swap(heldMessages());
    for (const HeldMessage& message : held) {
        const QMessageLogContext context(message.file, message.line, message.function, message.category);
        qt_message_output(message.type, context, message.text);
    }
}

}  // namespace kalvadur::toolkit
