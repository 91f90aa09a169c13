// SPDX-License-Identifier: MIT
#include "kalvadur/toolkit/forms/failure_box.h"

#include <algorithm>
#include <cstdio>

#include <QAbstractButton>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLayout>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QScopedValueRollback>
#include <QShowEvent>
#include <QStringView>

#include "kalvadur/toolkit/failures/guarded.h"
#include "kalvadur/toolkit/forms/box_copy_text.h"
#include "kalvadur/toolkit/forms/form_accessibility.h"

namespace kalvadur::toolkit {

namespace {

constexpr QChar zeroWidthSpace = QChar(0x200B);
constexpr QChar leftToRightMark = QChar(0x200E);
constexpr QChar firstStrongIsolate = QChar(0x2068);
constexpr QChar popDirectionalIsolate = QChar(0x2069);
constexpr QStringView cutMark = u"\n\u2026\n";
constexpr QStringView ellipsisLine = u"\u2026";

// A piece of the text: of the quoted entry, or of the sentence around it.
struct Run {
    QStringView text;
    bool quoted = false;
};
using Runs = QList<Run>;

// Moves a cut so that it does not split a surrogate pair.
qsizetype cutBefore(QStringView text, qsizetype at) {
    return at > 0 && at < text.size() && text[at].isLowSurrogate() ? at - 1 : at;
}

// The characters [from, to) of the runs' text, as runs.
Runs slice(const Runs& runs, qsizetype from, qsizetype to) {
    Runs part;
    qsizetype at = 0;
    for (const Run& run : runs) {
        const qsizetype begin = std::max<qsizetype>(from - at, 0);
        const qsizetype end = std::min(to - at, run.text.size());
        if (begin < end) part.append({run.text.sliced(begin, end - begin), run.quoted});
        at += run.text.size();
    }
    return part;
}

QList<Runs> linesOf(const Runs& runs) {
    QList<Runs> lines(1);
    for (const Run& run : runs) {
        const QList<QStringView> pieces = run.text.split(u'\n');
        for (qsizetype i = 0; i < pieces.size(); ++i) {
            if (i > 0) lines.append(Runs{});
            if (!pieces[i].isEmpty()) lines.last().append({pieces[i], run.quoted});
        }
    }
    return lines;
}

// The laid-out text, and for each of its characters whether the layout added it.
struct LaidOut {
    QString& text;
    QList<bool>& added;

    void append(QChar c, bool byLayout) {
        text += c;
        added.append(byLayout);
    }
};

void appendLaidOut(const Runs& line, LaidOut out) {
    // The sentence is English: the line's direction must not follow the
    // entry's first strong character, which Qt's label takes even from
    // inside an isolate.
    out.append(leftToRightMark, true);
    qsizetype run = 0;  // characters since the last space
    for (const Run& piece : line) {
        if (piece.quoted) out.append(firstStrongIsolate, true);
        for (const QChar c : piece.text) {
            // A paragraph separator ends every isolate: the entry's piece
            // after it is a new paragraph, set apart again.
            const bool paragraphEnd = piece.quoted && c.direction() == QChar::DirB;
            if (paragraphEnd) out.append(popDirectionalIsolate, true);
            run = c.isSpace() ? 0 : run + 1;
            if (run > breakableRun && !c.isLowSurrogate()) {
                out.append(zeroWidthSpace, true);
                run = 1;
            }
            out.append(c, false);
            if (paragraphEnd) {
                out.append(leftToRightMark, true);
                out.append(firstStrongIsolate, true);
            }
        }
        if (piece.quoted) out.append(popDirectionalIsolate, true);
    }
}

}  // namespace

ShownPart shownPartOf(const QString& text, QuotedPart quoted, qsizetype characters, qsizetype lines) {
    const QStringView whole(text);
    const qsizetype start = std::clamp<qsizetype>(quoted.start, 0, whole.size());
    const qsizetype end = std::clamp<qsizetype>(start + quoted.length, start, whole.size());
    Runs runs{{whole.first(start), false}, {whole.sliced(start, end - start), true}, {whole.sliced(end), false}};
    if (whole.size() > characters) {
        const qsizetype headEnd = cutBefore(whole, characters / 2);
        const qsizetype tailStart = cutBefore(whole, whole.size() - (characters - characters / 2));
        runs = slice(runs, 0, headEnd) + Runs{{cutMark, false}} + slice(runs, tailStart, whole.size());
    }
    QList<Runs> shownLines = linesOf(runs);
    if (shownLines.size() > lines) {
        const qsizetype head = lines / 2;
        const qsizetype tail = std::max<qsizetype>(0, lines - head - 1);
        shownLines = shownLines.mid(0, head) + QList<Runs>{Runs{{ellipsisLine, false}}} +
                     shownLines.mid(shownLines.size() - tail);
    }
    ShownPart part;
    for (qsizetype i = 0; i < shownLines.size(); ++i) {
        LaidOut laidOut{part.laidOut, part.addedByLayout};
        if (i > 0) {
            part.text += u'\n';
            laidOut.append(u'\n', false);
        }
        for (const Run& run : shownLines[i]) part.text += run.text;
        appendLaidOut(shownLines[i], laidOut);
    }
    return part;
}

QString ShownPart::withoutLayout(qsizetype from, qsizetype length) const {
    QString own;
    const qsizetype end = std::min(from + length, laidOut.size());
    for (qsizetype i = std::max<qsizetype>(from, 0); i < end; ++i) {
        if (!addedByLayout[i]) own += laidOut[i];
    }
    return own;
}

FailureMessageBox::FailureMessageBox(const FailureNotice& box)
    : QMessageBox(box.owner),
      fullText_(box.text),
      quoted_(box.quoted),
      frameFit_(
          new FrameFit(*this, [this](const QMargins& frame, const QRect& area) { return fitToScreen(frame, area); })) {
    describeFormsAndButtons();  // its OK too, also where no form was made (a failed start)
    setWindowTitle(box.caption);
    setIcon(QMessageBox::Critical);
    setTextFormat(Qt::PlainText);
    showText(shownPartOf(box.text, box.quoted));
    setStandardButtons(QMessageBox::Ok);
    setDefaultButton(QMessageBox::Ok);
    setEscapeButton(QMessageBox::Ok);
    setWindowModality(Qt::ApplicationModal);
    // While the box is up, only its label copies into the clipboard or the
    // selection, apart from the box itself.
    connect(QGuiApplication::clipboard(), &QClipboard::changed, this,
            [this](QClipboard::Mode mode) { runGuarded([this, mode] { keepCopiedMessageClean(mode); }); });
}

void FailureMessageBox::showText(const ShownPart& part) {
    setText(part.laidOut);
    shown_ = part;
    for (QLabel* label : findChildren<QLabel*>()) {
        if (label->text() != part.laidOut) continue;
        if (label != label_) label->installEventFilter(this);
        label_ = label;
        // A screen reader reads the message once, from the label, as it
        // reads: without the helpers of the layout.
        label->setAccessibleName(part.text);
    }
}

void FailureMessageBox::copyAll() {
    QStringList buttonTexts;
    for (const QAbstractButton* button : buttons()) buttonTexts.append(button->text());
    copy(copiedBoxText(windowTitle(), fullText_, buttonTexts), QClipboard::Clipboard);
}

void FailureMessageBox::copy(const QString& text, QClipboard::Mode mode) {
    const QScopedValueRollback copying(copying_, true);
    QGuiApplication::clipboard()->setText(text, mode);
}

void FailureMessageBox::keepCopiedMessageClean(QClipboard::Mode mode) {
    if (copying_ || label_ == nullptr || !label_->hasSelectedText()) return;
    const QClipboard* clipboard = QGuiApplication::clipboard();
    const bool ours = (mode == QClipboard::Clipboard && clipboard->ownsClipboard()) ||
                      (mode == QClipboard::Selection && clipboard->ownsSelection());
    if (ours) copy(shown_.withoutLayout(label_->selectionStart(), label_->selectedText().size()), mode);
}

bool FailureMessageBox::eventFilter(QObject* watched, QEvent* event) {
    // The label copies nothing when nothing in it is selected: the box copies all.
    if (watched == label_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event) == QKeySequence::Copy && !label_->hasSelectedText()) {
        runGuarded([this] { copyAll(); });
        return true;
    }
    return QMessageBox::eventFilter(watched, event);
}

void FailureMessageBox::keyPressEvent(QKeyEvent* event) {
    if (event == QKeySequence::Copy) {
        runGuarded([this] { copyAll(); });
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
        showText(shownPartOf(fullText_, quoted_, characters, lines));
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
