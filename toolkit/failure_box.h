// SPDX-License-Identifier: MIT
#pragma once
// The modal box that shows a failure: the caption, the text, the stop icon and
// one OK button.
//
// A text can be a megabyte of pasted entry. The box then shows its beginning
// and its end around an ellipsis, in lines it can break, so that it fits the
// screen and comes up at once; the whole text stays with the box (fullText(),
// and Ctrl+C copies it).

#include <functional>

#include <QMessageBox>
#include <QString>

namespace kalvadur::toolkit {

struct FailureBox {
    QString caption;
    QString text;
    QWidget* owner = nullptr;  // the box is centred on it; none for "Application Error"
};

// Shows the box and returns when the user has answered it.
using BoxPresenter = std::function<void(const FailureBox&)>;

// The modal message box.
void presentModalBox(const FailureBox& box);

// For runs without anyone to answer (KALVADUR_UNATTENDED set): the box's
// caption and text go to standard error and count as answered.
void presentOnStandardError(const FailureBox& box);

// The part of a text the box shows: all of a short text; of a long one its
// first and last characters around a line with "…", and no more than
// maxShownLines lines. Runs without a space longer than breakableRun get a
// zero-width space as a place to break the line.
inline constexpr qsizetype maxShownCharacters = 2000;
inline constexpr qsizetype maxShownLines = 30;
inline constexpr qsizetype breakableRun = 60;
QString shownPartOf(const QString& text);

class FailureMessageBox : public QMessageBox {
    Q_OBJECT
public:
    explicit FailureMessageBox(const FailureBox& box);
    const QString& fullText() const { return fullText_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString fullText_;
};

}  // namespace kalvadur::toolkit
