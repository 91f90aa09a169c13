// SPDX-License-Identifier: MIT
#pragma once
// What Ctrl+C in a message box copies when nothing in it is selected, as the
// platform's own message boxes copy it: on Windows the box framed, caption,
// text and buttons between lines of dashes, so that a person can paste the
// whole box into a report; elsewhere the message alone.

#include <QString>
#include <QStringList>

namespace kalvadur::toolkit {

// The platform's text (a platform file implements it).
QString copiedBoxText(const QString& caption, const QString& text, const QStringList& buttons);

// Windows' framed text: each part after a line of 27 dashes, the buttons'
// texts (without their mnemonic marks) on one line, three spaces apart, and
// a last line of dashes; every line ends with a line break.
QString framedBoxText(const QString& caption, const QString& text, const QStringList& buttons);

}  // namespace kalvadur::toolkit
