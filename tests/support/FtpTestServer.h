#pragma once
// The FTP test server: our pyftpdlib script (/usr/bin/python3) on 127.0.0.1 with an ephemeral
// port, serving a throwaway folder to a read-only and a read-write user, with switches for the
// faults that FTP clients must survive. Ends with the object (or with the test process).
#include <QByteArray>
#include <QMap>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>

class TFtpTestServer
{
public:
    static constexpr const char* ReaderUser = "reader";
    static constexpr const char* ReaderPassword = "readpw";
    static constexpr const char* WriterUser = "writer";
    static constexpr const char* WriterPassword = "writepw";
    // May write and delete, but not rename (RNFR is refused).
    static constexpr const char* NoRenameUser = "norename";
    static constexpr const char* NoRenamePassword = "norenamepw";
    // An account whose name and password are Latin-1 bytes ("b\xe4r", "p\xe4ss").
    static constexpr const char* Latin1User = "b\xe4r";
    static constexpr const char* Latin1Password = "p\xe4ss";

    struct TFaults {
        bool RefuseLogin = false; // 530 to every PASS
        QStringList Missing;      // 550 to RETR and SIZE of these names ("*": all)
        bool SizeRefused = false; // 550 to every SIZE; RETR still serves the file
        QStringList Cut;          // half the file, then the data connection drops
        QStringList Short;        // half the file, then 226
        QStringList Stall;        // half the file, then nothing for StallSeconds
        int StallSeconds = 30;
        bool AnnounceSize = false;              // the reply to RETR names the file's size
        bool Stor552 = false;                   // 552 to every STOR
        bool StorOntoExistingRefused = false;   // 553 to STOR onto an existing name
        bool StorCut = false;                   // STOR keeps half a block, then the transfer breaks
        QStringList StorCutNames;               // the same for STOR of these names only
        bool RenameOntoExistingRefused = false; // 553 to RNTO onto an existing name
        bool RenameRefused = false;             // 553 to every RNFR
        QStringList RenameRefusedFrom;          // 553 to RNFR of names matching these patterns
        bool AsciiAsSent = false;               // type A uploads stored without CR LF to LF
        QString LoginFolder;                    // the session starts in this folder below the root
        // Before every command the state of this file ("folder/name") is recorded (WatchShots).
        QString Watch;
        // A file being stored may grow to this many bytes, then the disk is full (the part
        // stays); -1: no limit.
        qint64 QuotaBytes = -1;
        QString CannedList; // LIST sends the bytes of this local file
    };

    TFtpTestServer();
    ~TFtpTestServer();
    TFtpTestServer(const TFtpTestServer&) = delete;
    TFtpTestServer& operator=(const TFtpTestServer&) = delete;

    bool IsRunning() const { return PortNumber != 0; }
    quint16 Port() const { return PortNumber; }
    // The folder the users see as their login folder.
    QString Root() const;

    // Files below the root ("Update/GUpdate.txt"); missing folders are created.
    void WriteFile(const QString& relativePath, const QByteArray& bytes) const;
    QByteArray ReadFile(const QString& relativePath) const;

    void SetFaults(const TFaults& faults);

    // The watched file as it was before each command, that is between any two commands.
    struct TWatchShot {
        QString Command;
        bool Exists = false;
        QByteArray Bytes;
        QStringList Names;                // the files and folders beside it
        QMap<QString, QByteArray> Beside; // every file of its folder with its bytes
    };
    QList<TWatchShot> WatchShots() const;
    // The first shot at which the watched file was absent or not whole (whole() says), as
    // "<command>: <what>"; empty when there is none. The one moment FTP cannot close is let
    // through: from the rename of the old file aside (its RNTO) until the RNFR and RNTO that
    // rename the new copy in, which must follow at once, with both files beside the name.
    QString FirstBrokenShot(const std::function<bool(const QByteArray&)>& whole) const;
    // The first shot at which no file of the watched file's folder, the watched one or a copy
    // beside it, was whole; empty when there is none.
    QString FirstShotWithoutWholeCopy(const std::function<bool(const QByteArray&)>& whole) const;
    // Commands received so far, in order (a PASS argument is not recorded).
    QStringList Commands() const;
    // Forgets the commands and the watch shots so far.
    void ClearCommands();
    // How many logins (USER commands) the server saw.
    int LoginCount() const;

private:
    QTemporaryDir Folder;
    QProcess Process;
    quint16 PortNumber = 0;
};
