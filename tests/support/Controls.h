#pragma once
// Tests reach a window's controls the way a user finds them, by what the window shows, not by
// its fields: every control carries its name as its object name. `Control` insists on exactly
// one control of that name and type below the owner (a second one would mean the test could be
// looking at the wrong one) and throws otherwise, which fails the test that asked.
#include <QObject>
#include <QString>

#include <stdexcept>

template <class T> T* Control(const QObject& owner, const QString& name)
{
    const QList<T*> found = owner.findChildren<T*>(name);
    if (found.size() != 1)
        throw std::runtime_error(QStringLiteral("%1 control(s) named \"%2\" below \"%3\"")
                                     .arg(found.size())
                                     .arg(name, owner.objectName())
                                     .toStdString());
    return found.front();
}

template <class T> T* Control(const QObject* owner, const QString& name)
{
    if (!owner)
        throw std::runtime_error(
            QStringLiteral("no owner to look for \"%1\" in").arg(name).toStdString());
    return Control<T>(*owner, name);
}
