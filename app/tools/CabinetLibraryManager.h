#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

class CabinetData;
class CabinetsManageToFile;

// The library of known cabinet types. It owns the entries, keeps them in the
// index "VellManageCabinets.xml" in the library folder (the application data
// location followed by "/Cabinets/"), creates the library on first start and
// registers the cabinet types delivered in the program folder's "rcfgxFile"
// (one sub-folder per maker). A second start keeps the user's own entries.
//
// Cabinet type files (".rcfgx") are zip archives; they are unpacked into
// folders of a private temporary folder, and only when every entry stays
// inside it. An index that cannot be parsed is kept aside as
// "VellManageCabinets.xml.bad" (numbered when that name is taken) before a
// new one is written.
//
// User-interface thread only.
class CabinetLibraryManager
{
public:
    // A cabinet's side in pixels, as the type editor takes it.
    static constexpr int MinCabinetPixels = 16;
    static constexpr int MaxCabinetPixels = 4096;

    // The process's library, created and loaded on the first call.
    static CabinetLibraryManager* getInstance();

    // A library under `dataLocation` + "/Cabinets/" with the delivered types
    // of `programFolder`; getInstance() uses the application data location
    // and the program folder.
    CabinetLibraryManager(const QString& dataLocation, const QString& programFolder);
    ~CabinetLibraryManager();
    CabinetLibraryManager(const CabinetLibraryManager&) = delete;
    CabinetLibraryManager& operator=(const CabinetLibraryManager&) = delete;

    // A copy of the list; the entries stay the manager's.
    QList<CabinetData*> getCabinetList() const { return m_cabinetList; }
    // Ends with "/".
    QString getLibraryPath() const { return m_libraryPath; }
    QString getIndexPath() const { return m_indexPath; }
    // The scratch record the size readers write into; never a list entry.
    // Besides the pixel size it holds the physical width, height and pixel
    // pitch the description gives (cabinetsize, cabinetHsize,
    // cabinetPointspace), 0 where it gives none.
    CabinetData* getCurrentCabinetData() const { return m_currentCabinet; }
    bool isSupportQuen() const { return m_supportQuen; }

    bool readCabinetSize(const QString& typeFile);
    // 0 added, 1 a text missing, 2 the description gives no size, 3 maker
    // and name are taken. The entry takes the physical values the
    // description gives.
    int addCabinet(const QString& factory, const QString& cabinet, const QString& descriptionFile);
    // Stores copies of the given records (the caller keeps its own) and
    // returns the stored copies; a record whose maker and name are taken is
    // left out.
    QList<CabinetData*> appendCabinets(const QList<CabinetData*>& cabinets);
    bool hasCabinet(const QString& factory, const QString& cabinet) const;
    // Takes name and file path over into the entries of the same UUID.
    void updateCabinet(CabinetData* cabinet);
    // Type files are removed only when they lie in the library folder.
    void deleteCabinets(const QList<CabinetData*>& cabinets);
    // False when nothing was given or a file could not be copied.
    static bool exportCabinets(const QList<CabinetData*>& cabinets, const QString& folder);

    // An empty private folder named after the file's base name.
    QString makeTempFolder(const QString& typeFile);
    // Packs the files directly in `folder` into `archive`, then deletes the folder.
    static bool packFolder(const QString& archive, const QString& folder);
    // The paths of the unpacked files; empty for no (or an unsafe) archive.
    QStringList extractToTempFolder(const QString& typeFile);
    static QString findFileBySuffix(const QStringList& paths, const QString& suffix);

    // False when the index could not be written; lastError() says why.
    bool saveIndex();
    QString lastError() const { return m_lastError; }

    // The base name of a path: the file name up to its first dot.
    static QString baseNameOf(const QString& path);

private:
    void loadLibrary(const QString& path = QString());
    void readEditionFlag();
    void loadIndex(const QString& path);
    bool importBuiltInCabinets(const QString& folder);
    // typeBytes: the whole type file as read once, copied as it is.
    bool registerBuiltInCabinet(const QString& factoryFolder, const QString& description, const QByteArray& bytes,
                                const QString& typeFile, const QByteArray& typeBytes);
    bool readCabinetSizeFromXml(const QString& path);
    void copyToLibrary(const QString& file);
    QString tempFolderFor(const QString& file) const;
    bool isInLibrary(const QString& file) const;

    QString m_programFolder;
    QString m_libraryPath;
    QString m_indexPath;
    QList<CabinetData*> m_cabinetList;
    CabinetData* m_currentCabinet;
    CabinetsManageToFile* m_indexRoot;
    bool m_supportQuen = false;
    std::unique_ptr<QTemporaryDir> m_workFolder;
    QString m_lastError;
};
