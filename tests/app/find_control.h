#pragma once
// Reaching a control the way a tool would: by its object name, from the one table the
// widgets are built from (app/control_places.h).
#include "app/control_places.h"

#include <QObject>
#include <QString>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

// The object named name of type W under root. A missing control fails the test at once
// (gtest reports the exception) rather than crashing on a null pointer.
template <typename W>
W* Find(const QObject& root, const char* name) {
    W* found = root.findChild<W*>(QString::fromLatin1(name));
    if (!found) throw std::runtime_error(std::string("no control named ") + name);
    return found;
}

// The control the table places: looked up under its parent, since a name such as "Label11"
// serves on two pages.
template <typename W>
W* Find(const QObject& root, const orvan::ControlPlace& place) {
    const QObject* parent = root.objectName() == QLatin1String(place.Parent)
                                ? &root
                                : Find<QObject>(root, place.Parent);
    W* found = parent->findChild<W*>(QString::fromLatin1(place.Name), Qt::FindDirectChildrenOnly);
    if (!found) throw std::runtime_error(std::string("no control named ") + place.Name);
    return found;
}
