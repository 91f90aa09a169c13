// SPDX-License-Identifier: MIT
// Writes the program's icon, drawn as XPM pictures, in the forms that desktops
// read: one PNG a size for the freedesktop icon theme, and one .ico file with
// every size for the Windows program file's MAINICON resource.
//
//   export_icons ICO-FILE PNG-ROOT ICON-NAME XPM-FILE...
//
// Each picture goes to PNG-ROOT/<w>x<h>/apps/ICON-NAME.png. Runs at build
// time; reads and writes only the formats built into Qt's image classes, so it
// needs no display and no image-format plugin.

#include <cstdint>
#include <cstdio>
#include <vector>

#include <QByteArray>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>

namespace {

void appendLittleEndian(QByteArray& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.append(static_cast<char>((value >> (8 * i)) & 0xFFu));
}

QByteArray pngBytes(const QImage& picture) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

// A device-independent bitmap as an icon entry holds it: the header with twice
// the height (colour rows, then the transparency mask), 32-bit BGRA rows
// bottom-up, then a 1-bit AND mask, each of its rows padded to 32 bits.
// Every version of Windows reads this form; PNG entries only from Vista on.
QByteArray dibBytes(const QImage& picture) {
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    const auto width = static_cast<std::uint32_t>(argb.width());
    const auto height = static_cast<std::uint32_t>(argb.height());
    const std::uint32_t maskStride = ((width + 31) / 32) * 4;

    QByteArray out;
    appendLittleEndian(out, 40, 4);  // header size
    appendLittleEndian(out, width, 4);
    appendLittleEndian(out, height * 2, 4);
    appendLittleEndian(out, 1, 2);   // planes
    appendLittleEndian(out, 32, 2);  // bits a pixel
    appendLittleEndian(out, 0, 4);   // uncompressed
    appendLittleEndian(out, width * height * 4 + maskStride * height, 4);
    for (int i = 0; i < 4; ++i) appendLittleEndian(out, 0, 4);  // resolution, palette

    for (int y = argb.height() - 1; y >= 0; --y) {
        const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) appendLittleEndian(out, row[x], 4);  // 0xAARRGGBB, stored B G R A
    }
    for (int y = argb.height() - 1; y >= 0; --y) {
        QByteArray mask(static_cast<qsizetype>(maskStride), '\0');
        const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            if (qAlpha(row[x]) == 0) mask[x / 8] = static_cast<char>(mask[x / 8] | (0x80 >> (x % 8)));
        }
        out.append(mask);
    }
    return out;
}

// The .ico container: a directory of entries, then their pictures. Sizes of
// 256 and more are stored as PNG, as Windows expects them; smaller ones as DIB.
QByteArray icoBytes(const std::vector<QImage>& pictures) {
    std::vector<QByteArray> payloads;
    for (const QImage& picture : pictures) payloads.push_back(picture.width() >= 256 ? pngBytes(picture) : dibBytes(picture));

    QByteArray out;
    appendLittleEndian(out, 0, 2);
    appendLittleEndian(out, 1, 2);  // an icon, not a cursor
    appendLittleEndian(out, static_cast<std::uint32_t>(pictures.size()), 2);
    auto offset = static_cast<std::uint32_t>(6 + 16 * pictures.size());
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const auto width = static_cast<std::uint32_t>(pictures[i].width());
        const auto height = static_cast<std::uint32_t>(pictures[i].height());
        appendLittleEndian(out, width >= 256 ? 0 : width, 1);  // 0 stands for 256
        appendLittleEndian(out, height >= 256 ? 0 : height, 1);
        appendLittleEndian(out, 0, 1);  // no palette
        appendLittleEndian(out, 0, 1);
        appendLittleEndian(out, 1, 2);
        appendLittleEndian(out, 32, 2);
        appendLittleEndian(out, static_cast<std::uint32_t>(payloads[i].size()), 4);
        appendLittleEndian(out, offset, 4);
        offset += static_cast<std::uint32_t>(payloads[i].size());
    }
    for (const QByteArray& payload : payloads) out.append(payload);
    return out;
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: %s ICO-FILE PNG-ROOT ICON-NAME XPM-FILE...\n", argv[0]);
        return 2;
    }
    const QString icoPath = QString::fromLocal8Bit(argv[1]);
    const QString pngRoot = QString::fromLocal8Bit(argv[2]);
    const QString iconName = QString::fromLocal8Bit(argv[3]);

    std::vector<QImage> pictures;
    for (int i = 4; i < argc; ++i) {
        const QString xpmPath = QString::fromLocal8Bit(argv[i]);
        QImage picture(xpmPath, "XPM");
        if (picture.isNull() || picture.width() != picture.height()) {
            std::fprintf(stderr, "%s: not a square XPM picture\n", argv[i]);
            return 1;
        }
        picture = picture.convertToFormat(QImage::Format_ARGB32);
        const QString size = QStringLiteral("%1x%1").arg(picture.width());
        const QString directory = pngRoot + u'/' + size + QStringLiteral("/apps");
        if (!QDir().mkpath(directory) || !writeFile(directory + u'/' + iconName + QStringLiteral(".png"), pngBytes(picture))) {
            std::fprintf(stderr, "cannot write the %s PNG icon under %s\n", qPrintable(size), argv[2]);
            return 1;
        }
        pictures.push_back(picture);
    }
    if (!writeFile(icoPath, icoBytes(pictures))) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
