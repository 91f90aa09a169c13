#pragma once
// The application icon MAINICON: the 32 x 32 16-colour picture with 16, 48
// and 64 pixel ones, compiled into the program as Qt resources
// (resources/icons.qrc, drawn by resources/icons/draw_mainicon.py). The larger
// sizes (128, 256) go to the desktop's icon theme instead: the window system
// converts every size a window carries before showing it, which would lengthen
// each start. Should none of them load, the desktop's standard icon for a
// program stands in.

#include <initializer_list>

#include <QIcon>
#include <QString>

namespace kalvadur::toolkit {

QIcon mainIcon();

// The pictures at path, its %1 standing for the size, as one icon; the
// desktop's standard program icon when none of them loads.
QIcon iconFromPictures(const QString& path, std::initializer_list<int> sizes);

}  // namespace kalvadur::toolkit
