// SPDX-License-Identifier: MIT
#pragma once
// A window's layout as data: the controls with their properties, the tab
// order and the handlers bound to events by name, read from a Qt Designer
// (.ui) file. Properties marked stdset="0" in the file are this program's own
// (fontHeight, fontColor, color, pixelsPerInch, textHeight), the others are
// the controls' Qt properties.

#include <vector>

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "core/failures/exceptions.h"

namespace kalvadur::toolkit {

// A layout that cannot be read.
class EReadError : public Exception {
public:
    using Exception::Exception;
    const char* className() const noexcept override { return "EReadError"; }
};

struct LayoutProperty {
    QString name;
    QVariant value;
    bool own = false;  // stdset="0": not a Qt property of the control
};

struct LayoutControl {
    QString className;  // QWidget for the window itself, QLabel, QLineEdit, QPushButton
    QString name;
    std::vector<LayoutProperty> properties;
    std::vector<LayoutControl> children;

    const QVariant* find(QStringView propertyName) const;
};

struct LayoutConnection {
    QString sender;
    QString signal;    // "clicked()"
    QString receiver;  // the window
    QString slot;      // "Button1Click()": the handler's name with "()"
};

struct Layout {
    QString className;
    LayoutControl window;
    QStringList tabStops;
    std::vector<LayoutConnection> connections;
};

// Reads a .ui document; throws EReadError when it is not one.
Layout parseLayout(const QByteArray& document);

// The layout resource of a window class (compiled: compiled_layout.h) from
// the program's embedded resources; throws EResNotFound "Resource <class> not
// found" without one.
QByteArray layoutResource(const QString& className);

}  // namespace kalvadur::toolkit
