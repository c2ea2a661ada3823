#pragma once
// The small builders the settings pages share: named controls and compact layouts.
#include <QButtonGroup>
#include <QCheckBox>
#include <QLayout>
#include <QLineEdit>
#include <QRadioButton>

namespace settingspage {

template <typename T> T* Named(T* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

inline QCheckBox* Check(const char* name, const QString& text)
{
    return Named(new QCheckBox(text), name);
}

inline QLineEdit* Edit(const char* name, bool secret = false)
{
    auto* edit = Named(new QLineEdit, name);
    if (secret)
        edit->setEchoMode(QLineEdit::Password);
    return edit;
}

inline QRadioButton* Radio(const char* name, const QString& text, QButtonGroup* group)
{
    auto* radio = Named(new QRadioButton(text), name);
    group->addButton(radio);
    return radio;
}

inline void Compact(QLayout* layout)
{
    layout->setContentsMargins(6, 4, 6, 4);
    layout->setSpacing(4);
}

} // namespace settingspage
