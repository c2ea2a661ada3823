#pragma once
// The settings dialog's controls as the tests reach them: by their object names, which the
// pages give them and the screenshots rely on.
#include <QList>
#include <QString>
#include <QWidget>

#include <stdexcept>
#include <string>

// The one control of type T named name under dialog; a missing or doubled name fails the test.
template <typename T> T* Control(const QWidget& dialog, const char* name)
{
    const QList<T*> found = dialog.findChildren<T*>(QLatin1String(name));
    if (found.size() != 1)
        throw std::runtime_error(std::string("control ") + name + " found " +
                                 std::to_string(found.size()) + " times");
    return found.first();
}
