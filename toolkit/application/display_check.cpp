// SPDX-License-Identifier: MIT
#include "kalvadur/toolkit/application/display_check.h"

#include <vector>

#include <QByteArray>
#include <QByteArrayView>
#include <QGuiApplication>
#include <QString>
#include <QtGlobal>

#include "kalvadur/toolkit/application/standard_error_line.h"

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

QtMessageHandler previousHandler = nullptr;

// Which held message says why no platform started: a warning of the
// platform plugins' own logging categories (qt.qpa.*: "could not connect to
// display"), else a critical message of any. Other warnings of the start
// (the run-time directory, a driver's "Opened display ...") say nothing about
// why; without such a message there is no reason to give.
const HeldMessage* reasonGiven() {
    for (const HeldMessage& message : heldMessages()) {
        const bool platformWarning = message.type == QtWarningMsg && message.category != nullptr &&
                                     QByteArrayView(message.category).startsWith("qt.qpa.");
        if (platformWarning || message.type == QtCriticalMsg) return &message;
    }
    return nullptr;
}

// The only fatal message while QApplication is made: no platform could be
// initialised.
[[noreturn]] void endWithoutDisplay(const QString& ownReason = {}) {
    const HeldMessage* given = reasonGiven();
    const QString reason = given != nullptr ? given->text.trimmed() : ownReason;
    const QByteArray why = reason.isEmpty() ? QByteArray("no display could be opened")
                                            : "no display could be opened (" + reason.toLocal8Bit() + ")";
    endStart(why.toStdString());
}

void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) endWithoutDisplay();
    heldMessages().push_back({type, context.file, context.line, context.function, context.category, text});
}

}  // namespace

void holdStartupMessages() { previousHandler = qInstallMessageHandler(holdMessage); }

void releaseStartupMessages() {
    // A platform that started without a screen (linuxfb without a frame
    // buffer) cannot show a window: Qt would abort at the first one.
    if (QGuiApplication::screens().isEmpty()) endWithoutDisplay(QStringLiteral("no screen"));
    qInstallMessageHandler(previousHandler);
    std::vector<HeldMessage> held;
    held.swap(heldMessages());
    // Each goes on to the handler that was there before (Qt's default one when
    // nobody had installed any), as if never held.
    if (previousHandler == nullptr) return;
    for (const HeldMessage& message : held) {
        const QMessageLogContext context(message.file, message.line, message.function, message.category);
        previousHandler(message.type, context, message.text);
    }
}

}  // namespace kalvadur::toolkit
