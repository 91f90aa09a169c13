// SPDX-License-Identifier: MIT
#include "toolkit/compiled_layout.h"

#include <QDataStream>
#include <QIODevice>

namespace kalvadur::toolkit {

namespace {

// QDataStream is big-endian unless told otherwise, so the data begins with the bytes 4B 4C 41 59.
constexpr quint32 magic = 0x4B4C4159;  // "KLAY"
// Has to change with the order or type of any field written below, or older data would be misread.
constexpr quint16 formatVersion = 1;
// Fixed for writer and reader alike, so that both encode the Qt types the same way whichever Qt 6
// they are built with.
constexpr QDataStream::Version streamVersion = QDataStream::Qt_6_0;

// Depth first: a control's own fields, its counted properties, then its counted children, each
// written whole. readControl must read in the same order.
void write(QDataStream& out, const LayoutControl& control) {
    out << control.className << control.name << quint32(control.properties.size());
    for (const LayoutProperty& property : control.properties) out << property.name << property.value << property.own;
    out << quint32(control.children.size());
    for (const LayoutControl& child : control.children) write(out, child);
}

// Counts read from the data are checked against what is left of it, so that
// damaged data ends in a read error rather than in a huge allocation.
quint32 readCount(QDataStream& in) {
    quint32 count = 0;
    in >> count;
    // An element takes at least one byte, so a count of 5 with 3 bytes left cannot be true.
    if (in.status() != QDataStream::Ok || count > static_cast<quint32>(in.device()->bytesAvailable())) {
        throw EReadError("Damaged compiled layout");
    }
    return count;
}

LayoutControl readControl(QDataStream& in) {
    LayoutControl control;
    in >> control.className >> control.name;
    // The count is read once, before the loop. A property that fails to read does not stop the
    // loop; the readCount for the children then finds the stream's status and throws.
    for (quint32 i = readCount(in); i > 0; --i) {
        LayoutProperty property;
        in >> property.name >> property.value >> property.own;
        control.properties.push_back(std::move(property));
    }
    // A control without children has a count of 0, which ends the recursion.
    for (quint32 i = readCount(in); i > 0; --i) control.children.push_back(readControl(in));
    return control;
}

}  // namespace

QByteArray writeCompiledLayout(const Layout& layout) {
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    out.setVersion(streamVersion);
    out << magic << formatVersion << layout.className << layout.tabStops;
    write(out, layout.window);
    out << quint32(layout.connections.size());
    for (const LayoutConnection& connection : layout.connections) {
        out << connection.sender << connection.signal << connection.receiver << connection.slot;
    }
    return data;
}

Layout readCompiledLayout(const QByteArray& data) {
    QDataStream in(data);
    in.setVersion(streamVersion);
    quint32 foundMagic = 0;
    quint16 foundVersion = 0;
    in >> foundMagic >> foundVersion;
    // Data too short for the header leaves zeros here and is refused as well.
    if (foundMagic != magic || foundVersion != formatVersion) throw EReadError("Not a compiled layout of this version");
    Layout layout;
    in >> layout.className >> layout.tabStops;
    layout.window = readControl(in);
    for (quint32 i = readCount(in); i > 0; --i) {
        LayoutConnection connection;
        in >> connection.sender >> connection.signal >> connection.receiver >> connection.slot;
        layout.connections.push_back(std::move(connection));
    }
    // Catches a failed read in the last connections, which no later readCount would notice, and
    // bytes left over after them.
    if (in.status() != QDataStream::Ok || !in.atEnd()) throw EReadError("Damaged compiled layout");
    return layout;
}

}  // namespace kalvadur::toolkit
