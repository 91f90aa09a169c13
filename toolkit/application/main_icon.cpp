// SPDX-License-Identifier: MIT
#include "kalvadur/toolkit/application/main_icon.h"

#include <QImageReader>
#include <QPixmap>

// A static library's resources reach the program only when something refers
// to them; the macro declares its function at global scope, so it is called
// from here.
static void registerIconResources() { Q_INIT_RESOURCE(icons); }

namespace kalvadur::toolkit {

QIcon mainIcon() {
    registerIconResources();
    return iconFromPictures(readPictures(QStringLiteral(":/icons/mainicon-%1.png"), {16, 32, 48, 64}));
}

QList<QImage> readPictures(const QString& path, std::initializer_list<int> sizes) {
    QList<QImage> pictures;
    for (const int size : sizes) {
        QImageReader reader(path.arg(size), "png");
        // Otherwise Qt loads every image-format plugin (JPEG, SVG, ...) to ask
        // whether it reads PNG.
        reader.setAutoDetectImageFormat(false);
        QImage picture = reader.read();
        if (!picture.isNull()) pictures.append(std::move(picture));
    }
    return pictures;
}

QIcon iconFromPictures(const QList<QImage>& pictures) {
    QIcon icon;
    for (const QImage& picture : pictures) icon.addPixmap(QPixmap::fromImage(picture));
    return icon.isNull() ? QIcon::fromTheme(QStringLiteral("application-x-executable")) : icon;
}

}  // namespace kalvadur::toolkit
