// SPDX-License-Identifier: MIT
#include "kalvadur/toolkit/forms/box_copy_text.h"

namespace kalvadur::toolkit {

namespace {

// A button's text as it reads: "&&" is an ampersand, any other "&" marks the
// mnemonic's letter.
QString withoutMnemonic(const QString& text) {
    QString reads;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && ++i == text.size()) break;
        reads += text[i];
    }
    return reads;
}

}  // namespace

QString framedBoxText(const QString& caption, const QString& text, const QStringList& buttons) {
    const QString rule = QStringLiteral("---------------------------\n");
    QStringList captions;
    for (const QString& button : buttons) captions.append(withoutMnemonic(button));
    return rule + caption + u'\n' + rule + text + u'\n' + rule + captions.join(QStringLiteral("   ")) + u'\n' + rule;
}

}  // namespace kalvadur::toolkit
