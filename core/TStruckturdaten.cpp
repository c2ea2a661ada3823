/*
 * Reads a separator-split text file into a vector of string lists and writes it back, with
 * index-checked access to rows and cells. LoadFromFile remembers the path that SaveToFile later
 * writes, so a table must be loaded before it can be saved. Rows or columns out of range are
 * ignored or give empty results instead of failing.
 */
#include "core/TStruckturdaten.h"

#include "core/Helpers.h"
#include "core/Windows1252.h"

#include <QFile>
#include <QSaveFile>

namespace {

// One line cut into cells: text after the last separator is a cell only when it is not empty.
QStringList SplitLine(const QString& line, QChar separator)
{
    QStringList cells;
    qsizetype start = 0;
    // For "a;;b;" with ";" the loop yields "a", "", "b" and stops at the end, so the trailing
    // separator SaveToFile writes adds no cell. A line of only ";" gives one empty cell.
    while (start < line.size()) {
        qsizetype at = line.indexOf(separator, start);
        if (at < 0)
            at = line.size();
        cells.append(line.mid(start, at - start));
        start = at + 1;
    }
    return cells;
}

} // namespace

bool TStruckturdaten::LoadFromFile(const QString& path)
{
    Rows.clear();
    Path = path;
    QFile file(path);
    // A missing file is not an error: the table stays empty and Path is already set for
    // SaveToFile.
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return false;
    // The separator byte is decoded like the lines, so it matches its own character in the decoded
    // text.
    const QChar separator = FromWindows1252(QByteArray(1, Separator)).at(0);
    for (const QByteArray& line : SplitByteLines(bytes))
        Rows.push_back(SplitLine(FromWindows1252(line), separator));
    return true;
}

bool TStruckturdaten::SaveToFile()
{
    if (Path.isEmpty())
        return false;
    QByteArray bytes;
    for (const QStringList& row : Rows) {
        for (const QString& cell : row) {
            bytes += ToWindows1252(cell);
            bytes += Separator;
        }
        bytes += "\r\n";
    }
    QSaveFile file(Path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(bytes);
    return file.commit();
}

int TStruckturdaten::RowCount() const
{
    // An empty table gives -1, not 0.
    return Rows.empty() ? -1 : int(Rows.size());
}

int TStruckturdaten::CellCount(int row) const
{
    if (row < 0 || row >= int(Rows.size()))
        return 0;
    return int(Rows[size_t(row)].size());
}

QString TStruckturdaten::GetCell(int row, int column) const
{
    // CellCount gives 0 for a missing row, so this one test rejects a bad row as well as a bad
    // column.
    if (column < 0 || column >= CellCount(row))
        return {};
    return Rows[size_t(row)].at(column);
}

void TStruckturdaten::SetCell(int row, int column, const QString& text)
{
    if (row < 0 || row >= int(Rows.size()) || column < 0)
        return;
    QStringList& cells = Rows[size_t(row)];
    // Setting column 3 of a row with one cell appends three empty cells, then overwrites the last
    // of them.
    while (cells.size() <= column)
        cells.append(QString());
    cells[column] = text;
}

void TStruckturdaten::AddRow()
{
    Rows.emplace_back();
}

void TStruckturdaten::AddCell()
{
    if (Rows.empty())
        return;
    Rows.back().append(QString());
}

void TStruckturdaten::DeleteRow(int row)
{
    if (row < 0 || row >= int(Rows.size()))
        return;
    Rows.erase(Rows.begin() + row);
}

bool TStruckturdaten::FindInColumn(const QString& text, int column) const
{
    if (column < 0)
        return false;
    for (const QStringList& row : Rows) {
        if (column < row.size() && row.at(column) == text)
            return true;
    }
    return false;
}
