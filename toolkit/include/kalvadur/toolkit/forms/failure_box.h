// SPDX-License-Identifier: MIT
#pragma once
// The modal box that shows a failure: the caption, the text, the stop icon and
// one OK button.
//
// A text can be a megabyte of pasted entry. The box then shows its beginning
// and its end around an ellipsis, in lines it can break, so that it comes up
// at once; the whole text stays with the box (fullText(), and Ctrl+C copies
// it, on Windows framed with the caption and OK). What a person selects in it
// and copies is the message's own characters, without the invisible helpers
// of its layout. Every box fits the available area of its screen, frame
// included: where the screen is small, it shows less of the text, down to the ellipsis alone, so that its OK button can
// always be reached.

#include <functional>

#include <QClipboard>
#include <QList>
#include <QMessageBox>
#include <QString>

#include "kalvadur/toolkit/forms/screen_fit.h"

class QLabel;

namespace kalvadur::toolkit {

// A part of a text, in its UTF-16 positions.
struct QuotedPart {
    qsizetype start = 0;
    qsizetype length = 0;
};

struct FailureNotice {
    QString caption;
    QString text;
    QWidget* owner = nullptr;  // the box is centred on it; none for "Application Error"
    QuotedPart quoted{};       // the entry the text quotes, shown apart from the sentence; empty if none
};

// Shows the box and returns when the user has answered it.
using BoxPresenter = std::function<void(const FailureNotice&)>;

// The modal message box.
void presentModalBox(const FailureNotice& box);

// For runs without anyone to answer (KALVADUR_UNATTENDED set): the box's
// caption and text go to standard error and count as answered.
void presentOnStandardError(const FailureNotice& box);

// The part of a text the box shows: all of a short text; of a long one (more
// than `characters`) its first and last characters around a line with "…",
// and no more than `lines` lines.
//
// `text` is that part as it reads, for screen readers. `laidOut` is the same
// with what the box's label needs to lay it out: each line starts with a
// left-to-right mark, the sentence being English whatever the entry holds;
// the quoted entry's pieces are isolated (U+2068 … U+2069), so that their
// characters, right-to-left ones included, cannot reorder the sentence; and
// runs without a space longer than breakableRun get a zero-width space as a
// place to break the line.
struct ShownPart {
    QString text;
    QString laidOut;
    QList<bool> addedByLayout;  // for each character of laidOut

    // The characters [from, from + length) of laidOut that are the text's own.
    QString withoutLayout(qsizetype from, qsizetype length) const;
};
inline constexpr qsizetype maxShownCharacters = 2000;
inline constexpr qsizetype maxShownLines = 30;
inline constexpr qsizetype breakableRun = 16;  // narrower than the smallest screen
ShownPart shownPartOf(const QString& text, QuotedPart quoted = {}, qsizetype characters = maxShownCharacters,
                      qsizetype lines = maxShownLines);

class FailureMessageBox : public QMessageBox {
    Q_OBJECT
public:
    explicit FailureMessageBox(const FailureNotice& box);
    const QString& fullText() const { return fullText_; }

    bool eventFilter(QObject* watched, QEvent* event) override;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Shows as much of the text as fits the area with the frame, and moves
    // the box into the area.
    bool fitToScreen(const QMargins& frame, const QRect& area);
    void showText(const ShownPart& part);
    void keepWidth();
    // Ctrl+C with nothing selected: the whole text, framed as the platform's
    // boxes frame it (box_copy_text.h).
    void copyAll();
    void copy(const QString& text, QClipboard::Mode mode);
    // After the label has copied its selection, helpers and all: the
    // selection's own characters instead.
    void keepCopiedMessageClean(QClipboard::Mode mode);

    QString fullText_;
    ShownPart shown_;
    QLabel* label_ = nullptr;  // the message box's label that shows the text
    bool copying_ = false;
    QuotedPart quoted_;
    FrameFit* frameFit_;
    int width_ = 0;  // the width chosen here, or 0: the message box's own
};

}  // namespace kalvadur::toolkit
