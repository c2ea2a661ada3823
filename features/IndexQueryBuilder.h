#pragma once
// The index search's queries, built from the page's inputs: the query text holds only fixed
// words and placeholders, every value from the user or a file travels as a parameter. Text
// values go as Windows-1252 bytes (the index speaks SQL_ASCII).
#include "features/PgConnection.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

enum class TIndexScope { AllNewsgroups, AllFavorites, OneFavorite };

struct TIndexSearchInputs {
    QString SearchText;           // txtIntSuchmaschineSuchbegriff
    QString NewsgroupText;        // txtIntSuchmaschineNewsgroup's text
    QStringList NewsgroupEntries; // its list, in box order
    TIndexScope Scope = TIndexScope::AllNewsgroups;
    bool FileGroupsOnly = false; // "nur Dateigruppen"
    QString SizeFrom;            // txtIntSuchmaschineGroesseVon
    QString SizeTo;              // txtIntSuchmaschineGroesseBis
    QString AgeText;             // the chosen age entry; empty leaves the age bound out
    QDate Today;                 // the local calendar date
};

// The seconds from 1970-01-01 00:00 to 00:00 of the date days before today, counted without a
// time-zone shift (the index stores its times that way); nullopt for an invalid date.
std::optional<qint64> AgeBoundSeconds(const QDate& today, int days);

// A size field's bytes: the last three characters (the " MB" of the presets) dropped, the rest a
// number of mebibytes in the user's locale; nullopt when it is not one.
std::optional<double> SizeFieldBytes(const QString& text);

TPgQuery BuildWordSearchQuery(const TIndexSearchInputs& inputs);
TPgQuery BuildNewsgroupQuery(const TIndexSearchInputs& inputs);
TPgQuery NewsgroupListQuery();
// The file rows of one hit; nullopt when the group id is not a plain decimal number (the table
// name is built from it).
std::optional<TPgQuery> BuildPostTableQuery(const QString& groupId, const QString& cid);
