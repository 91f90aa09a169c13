// SPDX-License-Identifier: MIT
#pragma once
// The application icon MAINICON: the 32 x 32 16-colour picture with 16, 48
// and 64 pixel ones, compiled into the program (resources/icons/*.xpm, drawn
// by resources/icons/draw_mainicon.py). The larger sizes (128, 256) go to the
// desktop's icon theme instead: the window system converts every size a
// window carries before showing it, which would lengthen each start. Should
// none of them read, the desktop's standard icon for a program stands in.

#include <QIcon>
#include <QImage>

namespace kalvadur::toolkit {

inline constexpr int mainIconSizes[] = {16, 32, 48, 64};

// One size of the picture, as a palette image; a null image for a size
// that is not there.
QImage mainIconPicture(int size);

QIcon mainIcon();

// Reads an XPM image of one character a pixel with "c #RRGGBB" or "c None"
// colours, the form draw_mainicon.py writes; a null image for any other.
QImage readSimpleXpm(const char* const* xpm, int lineCount);

}  // namespace kalvadur::toolkit
