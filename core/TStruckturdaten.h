#pragma once
// A small text table: a file of rows whose cells are split at one separator character, without
// quoting (a cell cannot hold the separator or a line end). The file is Windows-1252 text; lines
// end in CR LF or LF when read and in CR LF when written, and every cell is followed by the
// separator, the last one included. The program always uses ";".
#include <QString>
#include <QStringList>

#include <vector>

class TStruckturdaten
{
public:
    // Set by the table's owner before loading.
    char Separator = ';';

    // Empties the rows and remembers the path; reads the file when it exists (a missing file
    // leaves an empty table that SaveToFile creates). False when the file exists but cannot be
    // read; the table is then empty.
    bool LoadFromFile(const QString& path);
    // Rewrites the remembered file from all rows. The new content is written beside it and
    // renamed over it, so a reader never meets half a file. False when it cannot be written.
    bool SaveToFile();

    // Number of rows; -1 when the table has none.
    int RowCount() const;
    // The cell's text; empty when the row or the column does not exist.
    QString GetCell(int row, int column) const;
    // Sets the cell, first lengthening the row with empty cells up to the column. A row that
    // does not exist is not created.
    void SetCell(int row, int column, const QString& text);
    // Appends a row without cells.
    void AddRow();
    // Appends one empty cell to the last row.
    void AddCell();
    // Removes the row; later rows move up. A row outside the table changes nothing.
    void DeleteRow(int row);
    // True when some row's cell in that column equals the text exactly (case-sensitive).
    bool FindInColumn(const QString& text, int column) const;

    QString FileName() const { return Path; }
    // Number of cells of the row; 0 when the row does not exist.
    int CellCount(int row) const;

private:
    QString Path;
    std::vector<QStringList> Rows;
};
