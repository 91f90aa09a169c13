// SPDX-License-Identifier: MIT
#pragma once
// The application's title, from the running program's file path: the part
// after the last path separator, cut before its first ".", every character
// after the first in lower case by the user's locale; the first keeps its
// case. "/opt/bin/CALC.EXE" gives "Calc", "MyCalc.Beta.exe" gives "Mycalc".

#include <QChar>
#include <QDir>
#include <QString>

namespace kalvadur::toolkit {

inline constexpr qsizetype maximumTitleLength = 255;

QString titleFromProgramPath(const QString& path, QChar separator = QDir::separator());

// The running program's file, every link resolved (one file per platform):
// what the title and the program's lines on standard error are named from.
QString programFilePath(const char* argv0);

}  // namespace kalvadur::toolkit
