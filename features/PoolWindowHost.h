#pragma once
// What the NZB-pool routines need of the window: the pool page's controls, the pool control sets
// and the web-search page, the wait form, message boxes, the open dialog, the NZB import and the
// link-list browser. The pool page implements it with the main window's help; tests use a fake.
#include "core/FileDialogHost.h"
#include "features/PoolListing.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <vector>

class IPoolWindowHost
{
public:
    virtual ~IPoolWindowHost() = default;

    // Message boxes with the program's title.
    virtual void ShowInformation(const QString& text) = 0;
    virtual void ShowError(const QString& text) = 0;
    virtual void ProcessEvents() = 0;

    // The control sets of the pool page and page 0 of sPageControl2.
    virtual void SetPoolListButtonEnabled(bool enabled) = 0;
    virtual void SetPoolSearchControlsEnabled(bool enabled) = 0;
    virtual void SetPoolIndexInputsEnabled(bool enabled) = 0;
    virtual void SetWebSearchPageEnabled(bool enabled) = 0;
    virtual void ShowWaitForm(const QString& text) = 0;
    virtual void HideWaitForm() = 0;

    virtual QStringList ExecuteOpenDialog(const TFileDialogRequest& request) = 0;
    virtual void SaveSettings() = 0;
    // TNzbImport::ImportNZBFiles of the wiring.
    virtual void ImportNZBFiles(const QString& path) = 0;
    // The link-list tab shows the address (address box, browser, tab visible and active).
    virtual void ShowInLinkList(const QString& url) = 0;

    // lstPoolServerAuswahl
    virtual void ClearPoolBox() = 0;
    virtual void AddPoolBoxItem(const QString& name) = 0;
    virtual void SelectPoolBoxItem(int index) = 0;
    virtual int PoolBoxIndex() const = 0;
    // txtBewertungNZB
    virtual void SetRatingText(const QString& text) = 0;
    // txtNZBAusgabe: rows are caption, stamp, size, rating, server.
    virtual void ClearPoolList() = 0;
    virtual void AddPoolListRows(const std::vector<TPoolListRow>& rows) = 0;
    virtual int PoolListCount() const = 0;
    virtual QStringList PoolListRow(int row) const = 0;
    virtual bool PoolListChecked(int row) const = 0;
    virtual void SetPoolListChecked(int row, bool checked) = 0;
    virtual int PoolListSelected() const = 0;
    // cmdNZBPoolAbbruch, prbDownloadNZB
    virtual void SetPoolAbortEnabled(bool enabled) = 0;
    virtual void SetPoolProgressRange(qint64 maximum) = 0;
    virtual void SetPoolProgressPosition(qint64 position) = 0;
    // txtNZBDatum, cboTageauswahl, txtSuchmaschineNZB
    virtual QDate PoolDate() const = 0;
    virtual int DaysBoxIndex() const = 0;
    virtual QString DaysBoxText() const = 0;
    virtual void SelectDaysBoxEntry(int index) = 0;
    virtual QString PoolWords() const = 0;
};
