#pragma once
// Transfer-list files (".mrv"): the whole list written in the current version, and files of the
// three versions read back, adding the items that are not yet listed. The 822 version keeps its
// message-ids in a companion ".mrx" beside the file.
#include <QByteArray>
#include <QCoreApplication>
#include <QString>

class TTransferListe;
class TTransferListeItem;
class TTpf0Reader;
class ITransferWindowHost;

inline const QString TransferListIdent950 = QStringLiteral("Morvantigrade950");
inline const QString TransferListIdent932 = QStringLiteral("Morvantigrade932");
inline const QString TransferListIdent822 = QStringLiteral("Morvantigrade822");

// The five-digit segment count of a stored item holds at most this many message-ids.
constexpr int MaxStoredSegments = 99999;

class TTransferListFile
{
    Q_DECLARE_TR_FUNCTIONS(TTransferListFile)

public:
    TTransferListFile(TTransferListe& list, ITransferWindowHost& window);

    // Writes the whole list in the current version, replacing the file only once it is complete.
    // Throws std::runtime_error when the file cannot be written.
    void SaveTransferList(const QString& path);
    // Adds the items of the file that are not yet listed. A file that cannot be opened shows the
    // three failure texts; an unknown version shows the information box. A damaged file throws
    // TTpf0Error; the items read before the damage stay in the list.
    void LoadTransferList(const QString& path);
    // The same for the bytes of a file already read; an 822 companion is read beside path.
    void LoadTransferListData(const QString& path, const QByteArray& data);

    // The bytes SaveTransferList writes.
    QByteArray SerializeTransferList() const;

private:
    void ReadData(const QString& path, const QByteArray& data);
    void ReadCurrentVersion(TTpf0Reader& reader, bool withGroups23);
    void Read822(const QString& path, TTpf0Reader& reader);
    void ReadSegments(TTpf0Reader& reader, TTransferListeItem& item);
    void ShowOutdatedFormat(const QString& path);

    TTransferListe& List;
    ITransferWindowHost& Window;
};
