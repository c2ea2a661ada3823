#pragma once
// The small builders the settings pages share: named controls and compact layouts, and the
// few rules their controls follow alike.
#include "core/Helpers.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>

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

// A switch as the settings keep it.
inline QString Flag(bool ticked, const char* tickedValue, const char* clearedValue)
{
    return QLatin1String(ticked ? tickedValue : clearedValue);
}

inline bool FolderEditEmptyOrMissing(const QString& folder)
{
    return folder.isEmpty() || !FolderExists(folder);
}

// A seconds bar with its gauge and label, moved without acting as the user's move.
inline void SetLabelledPosition(QScrollBar* bar, QProgressBar* gauge, QLabel* label, int position)
{
    const QSignalBlocker blocker(bar);
    bar->setValue(position);
    gauge->setValue(bar->value());
    label->setText(QString::number(bar->value()) +
                   QCoreApplication::translate("TfrmEinstellungen", " Sekunden"));
}

} // namespace settingspage
