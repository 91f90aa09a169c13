// SPDX-License-Identifier: MIT
#include "toolkit/layout.h"

#include <QColor>
#include <QFile>
#include <QFont>
#include <QRect>
#include <QXmlStreamReader>

namespace kalvadur::toolkit {

namespace {

// Throws EReadError with the line the reader has reached, which for a bad value is where its
// element ends. The line number is filled in before the message, so that a "%1" inside a quoted
// element name is not taken for a place to fill. As it never returns, callers need no value for
// the failing branch.
[[noreturn]] void fail(const QXmlStreamReader& xml, const QString& what) {
    throw EReadError(QStringLiteral("Error reading layout at line %1: %2").arg(xml.lineNumber()).arg(what).toStdString());
}

// The text of a simple element such as <x>50</x>.
QString elementText(QXmlStreamReader& xml) { return xml.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement); }

// Spaces around the number are dropped, so " 50 " gives 50; an empty element, "12.5" or a number
// too large for int fails.
int elementNumber(QXmlStreamReader& xml) {
    bool ok = false;
    const int value = elementText(xml).trimmed().toInt(&ok);
    if (!ok) fail(xml, QStringLiteral("a whole number expected"));
    return value;
}

bool elementBool(QXmlStreamReader& xml) {
    const QString text = elementText(xml).trimmed();
    // Only these two lower-case spellings count; "True" or "1" is refused rather than read as
    // false.
    if (text != u"true" && text != u"false") fail(xml, QStringLiteral("true or false expected"));
    return text == u"true";
}

// Parts may come in any order, and a missing one stays 0. Each reader here must leave the reader
// on its own end tag, since the caller's loop goes on from there.
QRect readRect(QXmlStreamReader& xml) {
    int x = 0, y = 0, width = 0, height = 0;
    while (xml.readNextStartElement()) {
        const auto name = xml.name();
        if (name == u"x") x = elementNumber(xml);
        else if (name == u"y") y = elementNumber(xml);
        else if (name == u"width") width = elementNumber(xml);
        else if (name == u"height") height = elementNumber(xml);
        else fail(xml, QStringLiteral("unknown part of a rectangle: ") + name.toString());
    }
    return QRect(x, y, width, height);
}

// Starts from the application's default font, so a part the layout leaves out keeps that font's
// value.
QFont readFont(QXmlStreamReader& xml) {
    QFont font;
    while (xml.readNextStartElement()) {
        const auto name = xml.name();
        if (name == u"family") font.setFamily(elementText(xml));
        else if (name == u"pointsize") font.setPointSize(elementNumber(xml));
        else if (name == u"bold") font.setBold(elementBool(xml));
        else if (name == u"italic") font.setItalic(elementBool(xml));
        else if (name == u"underline") font.setUnderline(elementBool(xml));
        else if (name == u"strikeout") font.setStrikeOut(elementBool(xml));
        else fail(xml, QStringLiteral("unknown part of a font: ") + name.toString());
    }
    return font;
}

// Only the three components are read, so the colour is opaque; one outside 0 to 255 makes the
// QColor invalid without an error here.
QColor readColor(QXmlStreamReader& xml) {
    int red = 0, green = 0, blue = 0;
    while (xml.readNextStartElement()) {
        const auto name = xml.name();
        if (name == u"red") red = elementNumber(xml);
        else if (name == u"green") green = elementNumber(xml);
        else if (name == u"blue") blue = elementNumber(xml);
        else fail(xml, QStringLiteral("unknown part of a colour: ") + name.toString());
    }
    return QColor(red, green, blue);
}

// The value element inside <property>.
QVariant readValue(QXmlStreamReader& xml) {
    if (!xml.readNextStartElement()) fail(xml, QStringLiteral("a property without a value"));
    const auto type = xml.name();
    QVariant value;
    // Kept with its spaces, unlike names and numbers, as they may belong to a caption.
    if (type == u"string") value = elementText(xml);
    else if (type == u"number") value = elementNumber(xml);
    else if (type == u"bool") value = elementBool(xml);
    else if (type == u"rect") value = readRect(xml);
    else if (type == u"font") value = readFont(xml);
    else if (type == u"color") value = readColor(xml);
    else fail(xml, QStringLiteral("unsupported kind of value: ") + type.toString());
    // Moves on from the value's end tag to the property's. Otherwise the loop in readControl would
    // take </property> for the end of the widget and lose what follows.
    xml.skipCurrentElement();  // </property>
    return value;
}

// Calls itself for nested widgets, so the tree mirrors the document and children keep its order.
LayoutControl readControl(QXmlStreamReader& xml) {
    LayoutControl control;
    control.className = xml.attributes().value(QStringLiteral("class")).toString();
    control.name = xml.attributes().value(QStringLiteral("name")).toString();
    while (xml.readNextStartElement()) {
        if (xml.name() == u"property") {
            LayoutProperty property;
            // The attributes belong to the reader's current element, so they are taken before
            // readValue moves it on.
            property.name = xml.attributes().value(QStringLiteral("name")).toString();
            property.own = xml.attributes().value(QStringLiteral("stdset")) == u"0";
            property.value = readValue(xml);
            control.properties.push_back(std::move(property));
        } else if (xml.name() == u"widget") {
            control.children.push_back(readControl(xml));
        } else {
            // Skips the element with everything in it: a widget is found only directly inside
            // another, not within a <layout>.
            xml.skipCurrentElement();
        }
    }
    return control;
}

QStringList readTabStops(QXmlStreamReader& xml) {
    QStringList stops;
    while (xml.readNextStartElement()) {
        if (xml.name() == u"tabstop") stops.append(elementText(xml).trimmed());
        else xml.skipCurrentElement();
    }
    return stops;
}

LayoutConnection readConnection(QXmlStreamReader& xml) {
    LayoutConnection connection;
    while (xml.readNextStartElement()) {
        const auto name = xml.name();
        if (name == u"sender") connection.sender = elementText(xml).trimmed();
        else if (name == u"signal") connection.signal = elementText(xml).trimmed();
        else if (name == u"receiver") connection.receiver = elementText(xml).trimmed();
        else if (name == u"slot") connection.slot = elementText(xml).trimmed();
        else xml.skipCurrentElement();
    }
    return connection;
}

}  // namespace

// The first property of that name wins. The pointer leads into this control's own list and holds
// only while that list is unchanged; null means the layout does not set the property.
const QVariant* LayoutControl::find(QStringView propertyName) const {
    for (const LayoutProperty& property : properties) {
        if (property.name == propertyName) return &property.value;
    }
    return nullptr;
}

// Walks the children of <ui> once, in any order, handing each known section to its reader and
// skipping the rest. Names in tab stops and connections are not checked against the controls.
Layout parseLayout(const QByteArray& document) {
    QXmlStreamReader xml(document);
    Layout layout;
    bool haveWindow = false;
    if (!xml.readNextStartElement() || xml.name() != u"ui") fail(xml, QStringLiteral("not a .ui document"));
    while (xml.readNextStartElement()) {
        const auto name = xml.name();
        if (name == u"class") {
            layout.className = elementText(xml).trimmed();
        } else if (name == u"widget") {
            if (haveWindow) fail(xml, QStringLiteral("more than one window"));
            layout.window = readControl(xml);
            haveWindow = true;
        } else if (name == u"tabstops") {
            layout.tabStops = readTabStops(xml);
        } else if (name == u"connections") {
            while (xml.readNextStartElement()) {
                if (xml.name() == u"connection") layout.connections.push_back(readConnection(xml));
                else xml.skipCurrentElement();
            }
        } else {
            xml.skipCurrentElement();
        }
    }
    // A syntax error ends the loops above just as an end tag does, so a document cut short would
    // otherwise pass as a smaller layout. Asked before the window check, so that the XML's own
    // error is the one reported.
    if (xml.hasError()) fail(xml, xml.errorString());
    if (!haveWindow) fail(xml, QStringLiteral("no window"));
    return layout;
}

// Resources are stored under the upper-case class name: "TMyForm" is looked up as
// ":/layouts/TMYFORM", while the error keeps the caller's spelling.
QByteArray layoutResource(const QString& className) {
    QFile file(QStringLiteral(":/layouts/") + className.toUpper());
    if (!file.open(QIODevice::ReadOnly)) throw EResNotFound("Resource " + className.toStdString() + " not found");
    return file.readAll();
}

}  // namespace kalvadur::toolkit
