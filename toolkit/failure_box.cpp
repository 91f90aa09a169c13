// SPDX-License-Identifier: MIT
#include "toolkit/failure_box.h"

#include <cstdio>

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QStringList>

namespace kalvadur::toolkit {

namespace {

// Presents a failure in a modal box or as text on standard error. The box's text goes through
// shownPartOf(), which cuts by characters first, then by lines, and adds the break places last, so
// these count towards neither limit. The uncut text is stored apart from the label, and the copy
// key takes it from there.
constexpr QChar ellipsis = QChar(0x2026);
constexpr QChar zeroWidthSpace = QChar(0x200B);

// Moves a cut so that it does not split a surrogate pair.
qsizetype cutBefore(const QString& text, qsizetype at) {
    return at > 0 && at < text.size() && text[at].isLowSurrogate() ? at - 1 : at;
}

QString keepEnds(const QString& text, qsizetype headLength, qsizetype tailLength) {
    const qsizetype headEnd = cutBefore(text, headLength);
    // Both cuts move towards the start: a pair on the head's edge is dropped whole, one on the
    // tail's edge is kept whole.
    const qsizetype tailStart = cutBefore(text, text.size() - tailLength);
    return text.left(headEnd) + u'\n' + ellipsis + u'\n' + text.mid(tailStart);
}

QString withBreakOpportunities(const QString& text) {
    QString result;
    result.reserve(text.size() + text.size() / breakableRun);
    qsizetype run = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        run = c.isSpace() ? 0 : run + 1;
        // The 61st character of a run gets the break before it and counts as the first of the next
        // run. A low surrogate there puts the break off by one character.
        if (run > breakableRun && !c.isLowSurrogate()) {
            result += zeroWidthSpace;
            run = 1;
        }
        result += c;
    }
    return result;
}

}  // namespace

QString shownPartOf(const QString& text) {
    QString shown = text.size() > maxShownCharacters ? keepEnds(text, maxShownCharacters / 2, maxShownCharacters / 2) : text;
    QStringList lines = shown.split(u'\n');
    if (lines.size() > maxShownLines) {
        const qsizetype head = maxShownLines / 2;
        // Of 30 lines, 15 come from the head, 14 from the tail, and one is the ellipsis.
        const qsizetype tail = maxShownLines - head - 1;
        lines = lines.mid(0, head) + QStringList{QString(ellipsis)} + lines.mid(lines.size() - tail);
        shown = lines.join(u'\n');
    }
    return withBreakOpportunities(shown);
}

FailureMessageBox::FailureMessageBox(const FailureBox& box) : QMessageBox(box.owner), fullText_(box.text) {
    setWindowTitle(box.caption);
    setIcon(QMessageBox::Critical);
    // Otherwise a message that looks like HTML would be rendered as markup.
    setTextFormat(Qt::PlainText);
    setText(shownPartOf(box.text));
    setStandardButtons(QMessageBox::Ok);
    setDefaultButton(QMessageBox::Ok);
    setEscapeButton(QMessageBox::Ok);
    setWindowModality(Qt::ApplicationModal);
}

void FailureMessageBox::keyPressEvent(QKeyEvent* event) {
    if (event == QKeySequence::Copy) {
        QGuiApplication::clipboard()->setText(fullText_);
        return;
    }
    QMessageBox::keyPressEvent(event);
}

void presentModalBox(const FailureBox& box) {
    FailureMessageBox messageBox(box);
    messageBox.exec();
}

void presentOnStandardError(const FailureBox& box) {
    const QByteArray text = (box.caption + QStringLiteral(": ") + box.text + u'\n').toUtf8();
    // Written by length, so a null character inside the text does not end it early.
    std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), stderr);
    std::fflush(stderr);
}

}  // namespace kalvadur::toolkit
