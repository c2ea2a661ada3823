#pragma once
// The NZB import: NZB files become transfer items, one per "file" element whose subject is not
// yet listed. The scanner's events build the items in the import state below; there is one
// import state, so an import asked for while one runs (a timer or a hand-over during the event
// pumping) is held and runs after it.
#include "core/XmlScanHandler.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QString>

#include <deque>
#include <memory>
#include <stdexcept>

class TTransferListe;
class TTransferListeItem;
class IFileDialogHost;
class IControlSetHost;
class ITransferWindowHost;

// A value of the NZB file that the import cannot use ("bytes" that is not a number).
class TNzbImportError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

class TNzbImport : public IXmlScanHandler
{
    Q_DECLARE_TR_FUNCTIONS(TNzbImport)

public:
    TNzbImport(TTransferListe& list, IFileDialogHost& dialogs, IControlSetHost& controls,
               ITransferWindowHost& window);
    ~TNzbImport() override;
    TNzbImport(const TNzbImport&) = delete;
    TNzbImport& operator=(const TNzbImport&) = delete;

    // Imports the named NZB file, or the files chosen in the open dialog when the path is empty.
    // Failures are shown on the status line. Called while an import runs, the request is held
    // (a named file is read at once, so it may be moved away meanwhile) and runs afterwards.
    void ImportNZBFiles(const QString& path);
    bool IsImporting() const { return Importing; }

    // Scans one NZB document into the list, with ImportDirectoryName as the items' folder.
    // Throws TNzbImportError at a "bytes" value that is not a number; the items finished before
    // it stay.
    void ScanNzbDocument(const QByteArray& data);

    // The items' folder name for an NZB file name: without its last four characters when the
    // fourth from the end is ".", else the whole name.
    static QString DirectoryNameFor(const QString& fileName);

    void XMLParserStartTag(const QString& tag, const TXmlAttributeList& attributes) override;
    void XMLParserEndTag(const QString& tag) override;
    void XMLParserContent(const QString& text) override;

    // The import state.
    QString ImportDirectoryName;
    QString ImportCurrentTag;
    QString ImportSubject;
    QString ImportDateText;
    QString ImportGroup1;
    QString ImportGroup2;
    QString ImportGroup3;
    int ImportSegmentCount = 0;
    qint64 ImportByteTotal = 0;
    std::unique_ptr<TTransferListeItem> ImportTransferItem;

    // The event loop runs at least this often while a document is scanned (tests shrink it).
    qint64 PumpIntervalMs = 40;

private:
    struct TRequest {
        QString Path; // empty: the open dialog
        bool ReadOk = false;
        QByteArray Data;
    };

    void Run(const TRequest& request);
    void RunDialogImport();
    void ImportFile(const QString& path, const QString& shownName, const QByteArray* data);
    void ShowLoadFailure(const QString& shownName);
    void FileStartTag(const TXmlAttributeList& attributes);
    void SegmentStartTag(const TXmlAttributeList& attributes);
    void FinishItem();
    void ShowNewItems();
    void PumpEvents();

    TTransferListe& List;
    IFileDialogHost& Dialogs;
    IControlSetHost& Controls;
    ITransferWindowHost& Window;
    bool Importing = false;
    std::deque<TRequest> Held;
    QElapsedTimer SinceLastPump;
};
