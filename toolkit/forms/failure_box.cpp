// SPDX-License-Identifier: MIT
#include "kalvadur/toolkit/forms/failure_box.h"

#include <algorithm>
#include <cstdio>

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLayout>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QShowEvent>
#include <QStringList>

namespace kalvadur::toolkit {

namespace {

constexpr QChar ellipsis = QChar(0x2026);
constexpr QChar zeroWidthSpace = QChar(0x200B);

// Moves a cut so that it does not split a surrogate pair.
qsizetype cutBefore(const QString& text, qsizetype at) {
    return at > 0 && at < text.size() && text[at].isLowSurrogate() ? at - 1 : at;
}

QString keepEnds(const QString& text, qsizetype headLength, qsizetype tailLength) {
    const qsizetype headEnd = cutBefore(text, headLength);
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
        if (run > breakableRun && !c.isLowSurrogate()) {
            result += zeroWidthSpace;
            run = 1;
        }
        result += c;
    }
    return result;
}

}  // namespace

QString shownPartOf(const QString& text, qsizetype characters, qsizetype lines) {
    QString shown = text.size() > characters ? keepEnds(text, characters / 2, characters - characters / 2) : text;
    QStringList parts = shown.split(u'\n');
    if (parts.size() > lines) {
        const qsizetype head = lines / 2;
        const qsizetype tail = std::max<qsizetype>(0, lines - head - 1);
        parts = parts.mid(0, head) + QStringList{QString(ellipsis)} + parts.mid(parts.size() - tail);
        shown = parts.join(u'\n');
    }
    return withBreakOpportunities(shown);
}

FailureMessageBox::FailureMessageBox(const FailureNotice& box)
    : QMessageBox(box.owner),
      fullText_(box.text),
      frameFit_(
          new FrameFit(*this, [this](const QMargins& frame, const QRect& area) { return fitToScreen(frame, area); })) {
    setWindowTitle(box.caption);
    setIcon(QMessageBox::Critical);
    setTextFormat(Qt::PlainText);
    showText(shownPartOf(box.text));
    setStandardButtons(QMessageBox::Ok);
    setDefaultButton(QMessageBox::Ok);
    setEscapeButton(QMessageBox::Ok);
    setWindowModality(Qt::ApplicationModal);
}

void FailureMessageBox::showText(const QString& text) {
    setText(text);
    // Screen readers find the message on the box itself, not only in its label.
    setAccessibleDescription(text);
}

void FailureMessageBox::keyPressEvent(QKeyEvent* event) {
    if (event == QKeySequence::Copy) {
        QGuiApplication::clipboard()->setText(fullText_);
        return;
    }
    QMessageBox::keyPressEvent(event);
}

void FailureMessageBox::showEvent(QShowEvent* event) {
    QMessageBox::showEvent(event);  // sizes the box for its text
    frameFit_->fit();
}

bool FailureMessageBox::event(QEvent* event) {
    const bool handled = QMessageBox::event(event);
    // The message box sizes itself again whenever its layout asks to.
    if (event->type() == QEvent::LayoutRequest) keepWidth();
    return handled;
}

void FailureMessageBox::keepWidth() {
    if (width_ > 0 && layout() != nullptr) setFixedSize(width_, layout()->totalHeightForWidth(width_));
}

void FailureMessageBox::moveEvent(QMoveEvent* event) {
    QMessageBox::moveEvent(event);
    frameFit_->windowMovedOrResized(*event);
}

void FailureMessageBox::resizeEvent(QResizeEvent* event) {
    QMessageBox::resizeEvent(event);
    frameFit_->windowMovedOrResized(*event);
}

bool FailureMessageBox::fitToScreen(const QMargins& frame, const QRect& area) {
    if (area.isEmpty()) return false;
    const QSize room = area.size().shrunkBy(frame);

    // Less and less of the text until the box fits. The message box sizes
    // itself for each; one that does not fit is first made wider (up to the
    // room left by the frame, at most twice as wide), where the text takes
    // fewer lines, or narrower, to the room.
    qsizetype characters = maxShownCharacters;
    qsizetype lines = maxShownLines;
    width_ = 0;
    for (;;) {
        showText(shownPartOf(fullText_, characters, lines));
        QSize size = this->size();
        if ((size.height() > room.height() || size.width() > room.width()) && layout() != nullptr &&
            layout()->hasHeightForWidth()) {
            width_ = std::min(room.width(), 2 * size.width());
            keepWidth();
            size = this->size();
        }
        if (size.height() <= room.height() || characters == 0) break;
        characters /= 2;
        lines = std::max<qsizetype>(3, lines / 2);  // the head, "…" and the tail
    }

    const QPoint corner(frame.left(), frame.top());
    const QRect outer(geometry().topLeft() - corner, size().grownBy(frame));
    const QPoint at = fitIntoArea(outer, area).topLeft() + corner;
    if (at != geometry().topLeft()) setGeometry(QRect(at, size()));
    return true;
}

void presentModalBox(const FailureNotice& box) {
    FailureMessageBox messageBox(box);
    messageBox.exec();
}

void presentOnStandardError(const FailureNotice& box) {
    const QByteArray text = (box.caption + QStringLiteral(": ") + box.text + u'\n').toUtf8();
    std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), stderr);
    std::fflush(stderr);
}

}  // namespace kalvadur::toolkit
