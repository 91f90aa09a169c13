// SPDX-License-Identifier: MIT
#include "toolkit/main_icon.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <iterator>

#include <QPixmap>

namespace kalvadur::toolkit {

namespace {

#include "resources/icons/mainicon-16.xpm"
#include "resources/icons/mainicon-32.xpm"
#include "resources/icons/mainicon-48.xpm"
#include "resources/icons/mainicon-64.xpm"

struct Picture {
    int size;
    const char* const* xpm;
    int lineCount;
};

template <std::size_t lines>
constexpr Picture picture(int size, const char* const (&xpm)[lines]) {
    return {size, xpm, static_cast<int>(lines)};
}

constexpr std::array pictures{picture(16, mainicon_16), picture(32, mainicon_32), picture(48, mainicon_48),
                              picture(64, mainicon_64)};

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

// Qt reads XPM too, but its general reader is many times slower than this
// one, and the icon is read on every start.
QImage readSimpleXpm(const char* const* xpm, int lineCount) {
    int width = 0, height = 0, colours = 0, charsPerPixel = 0;
    if (lineCount < 1 || std::sscanf(xpm[0], "%d %d %d %d", &width, &height, &colours, &charsPerPixel) != 4 ||
        charsPerPixel != 1 || width <= 0 || height <= 0 || colours <= 0 || colours > 256 || lineCount < 1 + colours + height) {
        return {};
    }
    QImage image(width, height, QImage::Format_Indexed8);
    QList<QRgb> table;
    std::array<int, 256> indexOf;
    indexOf.fill(-1);
    for (int i = 0; i < colours; ++i) {
        const char* line = xpm[1 + i];
        const auto key = static_cast<unsigned char>(line[0]);
        if (std::strncmp(line + 1, " c ", 3) != 0) return {};
        const char* value = line + 4;
        if (std::strcmp(value, "None") == 0) {
            table.append(qRgba(0, 0, 0, 0));
        } else {
            if (value[0] != '#' || std::strlen(value) != 7) return {};
            int rgb[3];
            for (int part = 0; part < 3; ++part) {
                const int high = hexDigit(value[1 + 2 * part]), low = hexDigit(value[2 + 2 * part]);
                if (high < 0 || low < 0) return {};
                rgb[part] = high * 16 + low;
            }
            table.append(qRgb(rgb[0], rgb[1], rgb[2]));
        }
        indexOf[key] = i;
    }
    image.setColorTable(table);
    for (int y = 0; y < height; ++y) {
        const char* row = xpm[1 + colours + y];
        uchar* pixels = image.scanLine(y);
        for (int x = 0; x < width; ++x) {
            if (row[x] == '\0') return {};
            const int index = indexOf[static_cast<unsigned char>(row[x])];
            if (index < 0) return {};
            pixels[x] = static_cast<uchar>(index);
        }
    }
    return image;
}

QImage mainIconPicture(int size) {
    for (const Picture& picture : pictures) {
        if (picture.size == size) return readSimpleXpm(picture.xpm, picture.lineCount);
    }
    return {};
}

QIcon mainIcon() {
    QIcon icon;
    for (const int size : mainIconSizes) {
        const QImage picture = mainIconPicture(size);
        if (!picture.isNull()) icon.addPixmap(QPixmap::fromImage(picture));
    }
    return icon.isNull() ? QIcon::fromTheme(QStringLiteral("application-x-executable")) : icon;
}

}  // namespace kalvadur::toolkit
