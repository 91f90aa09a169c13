// SPDX-License-Identifier: MIT
#pragma once
// The form in which the program embeds its layouts: each .ui file is read at
// build time by kalvadur_layoutc and written with QDataStream, which the
// program reads back at start-up in a fraction of the time the XML takes.
// A layout that does not read fails the build, not the start.

#include <QByteArray>

#include "toolkit/layout.h"

namespace kalvadur::toolkit {

QByteArray writeCompiledLayout(const Layout& layout);

// Throws EReadError for data that is not a compiled layout of this version.
Layout readCompiledLayout(const QByteArray& data);

}  // namespace kalvadur::toolkit
