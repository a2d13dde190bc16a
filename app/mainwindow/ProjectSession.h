#pragma once

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

class BackInfo;
class CabinetData;
class DeviceBaseInfo;
class ProjectConfig;
class SceneConfig;
class SceneView;
class ScreenColorParamConfig;
class ScreenScene;

// A project read from its working folder and not yet taken over: the
// window swaps it in only when all of it could be read. Whatever is still
// here when the draft goes is freed with it.
struct ProjectDraft
{
    ProjectDraft() = default;
    ProjectDraft(const ProjectDraft&) = delete;
    ProjectDraft& operator=(const ProjectDraft&) = delete;
    ~ProjectDraft();

    QString archivePath;
    QString name;
    QString folder;
    QString error;
    ProjectConfig* project = nullptr;
    QList<SceneView*> views;
    QStringList titles;
    QList<DeviceBaseInfo*> devices;
    QMap<QString, QList<BackInfo*>*> backups;
    ScreenColorParamConfig* colours = nullptr;
};

// The project archive's save and open, apart from the window: the private
// working area of this process, the pieces written into a working folder
// and read back from one into a draft, and what the open project's saves
// remember (the last error, the first save of a project read from the
// hardware).
//
// The working area lives in a private folder of this process (0700),
// never under a fixed name in the shared temporary folder. Saving writes
// a fresh working folder and packs it beside the archive; the archive is
// replaced only once the new one reads back. Opening unpacks into a fresh
// working folder and reads everything into a draft, which the window takes
// over only when all of it could be read.
class ProjectSession : public QObject
{
public:
    explicit ProjectSession(QObject* parent = nullptr);

    // One screen of a save, in tab order.
    struct ScreenToSave
    {
        ScreenScene* scene = nullptr;
        QString title;
        int number = 0;
        // False for a screen under its own default name.
        bool named = false;
    };
    // What a save writes. The project's screen and device entries become
    // those of this save.
    struct SaveContents
    {
        ProjectConfig* project = nullptr;
        QList<ScreenToSave> screens;
        const QMap<QString, QList<BackInfo*>*>* backups = nullptr;
        const ScreenColorParamConfig* colours = nullptr;
        QList<DeviceBaseInfo*> devices;
    };

    // A project name becomes a folder and a file name: it must be one.
    static bool isUsableProjectName(const QString& name);
    // "my.project.srcx" is the project "my.project".
    static QString projectNameOfArchive(const QString& path);
    static QString archiveFileName(const QString& project);
    // The file chooser's filter of archives.
    static QString archiveFilter();
    static int screenEntryNumber(const QString& path);
    static QString screenFileName(int number, const QString& name, bool named);

    // The private folder of this process that holds the working folders.
    QString projectTempArea();
    QString projectWorkFolder(const QString& project);
    // The folder emptied of whatever an interrupted operation left there;
    // empty when it cannot be made.
    static QString freshFolder(const QString& folder);
    // The plug-in's shared configuration travels inside the archive.
    void copyKRelayConfigIntoProject(const QString& folder);
    // False with the reason in *why when the project's file could not be
    // handed over (the shared file is then left as it was).
    bool shareKRelayConfigOf(const QString& folder, QString* why = nullptr);
    void removeSharedKRelayConfig();

    // Every piece of a working folder; false, with the reasons in errors,
    // when one could not be written.
    static bool writeProjectFolder(const QString& folder, const SaveContents& contents, QStringList* errors);
    // The working folder's files (files as the archive listed them) into
    // draft; false, with the reason in draft.error, when the project or a
    // screen cannot be read. Devices, backup pairs and colours that do not
    // parse are left out.
    static bool readProjectDraft(const QString& folder, const QStringList& files, int maxScreens,
                                 ProjectDraft& draft);
    // Types the library lacks (same UUID, name and maker) join it, with
    // their files from the archive's "Cabinets" folder; the entries then
    // point to the library's files. A type of a maker and name the library
    // holds becomes that library type at the same size and stays the
    // project's own (its file copied beside) at another.
    static void copyCabinetFilesToLibrary(const QString& folder, const QList<CabinetData*>& cabinets);

    QString lastError() const { return m_lastError; }
    void setLastError(const QString& text) { m_lastError = text; }
    // A project made from the hardware's screens asks for a name at its
    // first save.
    bool isFirstSave() const { return m_firstSave; }
    void setFirstSave(bool first) { m_firstSave = first; }
    bool isHardwareProject() const { return m_hardwareProject; }
    void setHardwareProject(bool hardware) { m_hardwareProject = hardware; }

private:
    static bool writeProjectXml(const QString& folder, const SaveContents& contents, QStringList* errors);
    static QList<CabinetData*> saveProjectCabinets(const QString& folder, ProjectConfig& project,
                                                   QStringList* errors);
    static QList<SceneConfig*> saveProjectScreens(const QString& folder, const QList<ScreenToSave>& screens,
                                                  QStringList* errors);
    static bool saveBackInfo(const QString& folder, const QMap<QString, QList<BackInfo*>*>& backups);
    static bool saveColorParams(const QString& folder, const ScreenColorParamConfig* colours);
    static bool saveDeviceConfigs(const QString& folder, const SaveContents& contents);
    static bool readDraftScreens(const QString& folder, int maxScreens, ProjectDraft& draft);
    static void readDraftDevices(const QString& folder, ProjectDraft& draft);
    static void readDraftBackInfo(const QString& folder, ProjectDraft& draft);
    static void readDraftColorParams(const QString& folder, ProjectDraft& draft);

    std::unique_ptr<QTemporaryDir> m_tempRoot;
    QString m_lastError;
    bool m_firstSave = true;
    bool m_hardwareProject = false;
};
