// SPDX-License-Identifier: MIT
#include "toolkit/throw_site.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace kalvadur::toolkit {

// No throw hook here: the site is the running program, at offset 0.
ThrowSite lastThrowSite() { return {QFileInfo(QCoreApplication::applicationFilePath()).fileName().toStdString(), 0}; }

}  // namespace kalvadur::toolkit
