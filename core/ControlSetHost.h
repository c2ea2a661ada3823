#pragma once
// The main window's control sets that long file operations switch off while they run, and the
// state of the download start button (enabled means no run is going). The main window's hosts
// implement this; tests use a fake.
class IControlSetHost
{
public:
    virtual ~IControlSetHost() = default;
    virtual void DisableTransferControls() = 0;
    virtual void EnableTransferControls() = 0;
    virtual void DisableIndexSearchControls() = 0;
    virtual void EnableIndexSearchControls() = 0;
    // cmdXMLDownload is enabled.
    virtual bool IsDownloadStartEnabled() const = 0;
};
