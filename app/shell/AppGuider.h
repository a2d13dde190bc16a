#pragma once

#include "ScreenCreateParam.h"

#include <QDateTime>
#include <QDialog>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>

class CopyRightInfo;
class CreateProjectForm;
class CustomListWidgetItem;
class CustomListWidgetMulItem;
class DeviceBaseInfo;
class DeviceDataAdapter;
class EquipListWidget;
class LanguageSelectedDialog;
class ListWidgetEx;
class LoadingDialog;
class NotifyRegisterErrorEventArgs;
class QFileSystemWatcher;
class QFrame;
class QGridLayout;
class QLabel;
class QLocale;
class QToolButton;
class QTranslator;
class QtSingleApplication;
class ScreenDataInEditZone;
class ScreenInfPublisher;
class SystemConfig;
class ToolButtonCombine;

// The first window of the main program: recent projects, new offline and
// online designs, opening a project archive, the devices and screens found
// on the communication server, the language and exit, with the server's
// state in the footer. It owns the run-time objects that exist before any
// project is open (configuration, translator, publisher, server link).
//
// The editing window is reached only through the hand-over signals below;
// a receiver that took the choice over sets the flag it is given, and the
// start window then hides. Without a receiver a choice ends at the
// hand-over with a status text and the start window stays.
class AppGuider : public QDialog
{
    Q_OBJECT

public:
    // The footer's server state texts.
    enum class ServerStatus { Connected, NotConnected, Exited };

    explicit AppGuider(QWidget* parent = nullptr);
    ~AppGuider() override;

    // Lists, server link, language; shows the loading dialog meanwhile.
    void initialize();
    void setApplication(QtSingleApplication* application);
    // Re-applies every text of the window.
    void retranslateUi();
    // Before initialize(): installs the translation only (the already-running
    // path of a second instance must write nothing). Afterwards: the common
    // language step (language file, translation, texts, configuration).
    void applyLanguage(const QString& language);
    // Installs the translation file of the display name; false when the file
    // is missing or does not load (the previous translation stays).
    bool loadLanguage(const QString& language);
    // The toolkit's own translator beside the program's, replaced with it.
    void loadToolkitLanguage(const QString& language);
    static void showAlreadyRunning();

    // Makes sure the server link stands; false when it does not. The one
    // road by which a dead server is started again (the start window's
    // refresh, the online design and the editing window's reconnect).
    bool checkServerConnection();
    // The editing window: the server watch's questions go to it while it is
    // shown, and it is hidden when the server goes away.
    void setWorkWindow(QWidget* window);
    // Makes the editing window when it does not exist yet; called before
    // every hand-over, so that the start window can be shown before it.
    void setWorkWindowBuilder(std::function<void()> builder);
    // The window a question of the server watch is parented to: the active
    // modal window, else the editing window when shown, else this one.
    QWidget* questionParent() const;

    // The translation file for a display name, relative to the program folder.
    static QString translationFileOf(const QString& language);
    // The toolkit's translation for a language, beside the program or in the
    // toolkit's own folder; empty when neither has it.
    static QString toolkitTranslationFileOf(const QString& programFolder, const QString& language);
    // The user's documents folder, made when a fresh home lacks it: the
    // new-project dialog offers it and refuses a folder that does not exist.
    static QString defaultProjectFolder();
    // The display names offered for the program's translation files in a
    // folder, in the order of the shared table.
    static QStringList languagesInFolder(const QString& folder);
    // The locale (dates, numbers) that goes with a display name.
    static QLocale localeOf(const QString& language);
    // The plug-in's device list text for the devices of one port.
    static QByteArray deviceListText(const QList<DeviceBaseInfo*>& devices);

    // The recent entries in the order shown: most recently opened first,
    // entries without a valid time before all others; equal times all kept.
    static QStringList orderedRecentProjects(const QMap<QString, QDateTime>& projects, const QDateTime& now);

    // The process end that the retry question's "确定" leads to (after the
    // configuration is saved); tests put in their own.
    using ExitHandler = std::function<void(int)>;
    static ExitHandler setExitHandler(ExitHandler handler);

    // ---- read access for tests and the gallery ----
    bool isServerConnected() const { return m_serverConnected; }
    QString serverProgramPath() const { return m_serverPath; }
    QString statusText() const;
    QString currentLanguage() const { return m_currentLanguage; }
    QStringList languageList() const { return m_languageList; }
    QString languageFilePath() const { return m_languageFilePath; }
    QString translationFile() const { return m_translationFile; }
    bool isDesignOpen() const { return m_designOpen; }
    EquipListWidget* recentList() const { return m_recentList; }
    EquipListWidget* deviceListWidget() const { return m_deviceListWidget; }
    EquipListWidget* screenListWidget() const { return m_screenListWidget; }
    QList<QStringList> deviceRows() const { return m_deviceRows; }
    QList<ToolButtonCombine*> functionButtons() const;
    ScreenInfPublisher* publisher() const { return m_publisher; }
    LanguageSelectedDialog* languageDialog() const { return m_languageDialog; }
    // The new-design form, made when first asked for.
    CreateProjectForm* createProjectForm();
    // The folder the new-project dialog and the file chooser start in.
    void setProjectFolder(const QString& folder) { m_projectFolder = folder; }
    QString projectFolder() const { return m_projectFolder; }

public slots:
    void slot_newOffLine();
    void slot_newOnLine();
    void slot_createScreenConfigWnd();
    void slot_openClicked();
    void slot_exitClicked();
    void slot_languageClicked();
    void slot_screenConfigWndClosed(bool leave);
    void slot_languageChanged(void* sender, QString language);
    void slot_langFileChanged(QString path);

    void slot_notifyProjectPath(CustomListWidgetItem* item, QString path);
    void slot_notifydeleteItem(ListWidgetEx* list, CustomListWidgetItem* item, int index);
    void slot_reConnect();
    void slot_deviceItemDoubleClicked(CustomListWidgetMulItem* item);
    void slot_EquipSetOpenProject(CustomListWidgetMulItem* item);
    void slot_ScreenSetOpenProject();
    void slot_screenItemDoubleClicked(CustomListWidgetMulItem* item);
    void slot_screenDataChanged(void* sender, void* tag, bool loaded, bool reloaded);
    void slot_screenReadStarted(void* sender, void* tag);
    void slot_notifyRegisterErrEvent(void* sender, NotifyRegisterErrorEventArgs* args);

    void on_toolButton_min_clicked();
    void on_toolButton_mac_min_clicked();
    void on_toolButton_close_clicked();
    void on_toolButton_mac_close_clicked();

public:
    // A declared setting (StoredSettings) of the INI file at file, by its key:
    // written whole through SafeFile; a FIFO or an oversized file is not read.
    static bool writeIniValue(const QString& file, const QString& key, const QString& value);
    static bool readIniValue(const QString& file, const QString& key, QString* value);

signals:
    // ---- hand-over to the editing window ----
    // A project archive to open (open button or recent entry).
    void signal_openProject(QString path, bool* opened);
    // A new online design: cabinets to add on the online devices.
    void signal_addCabinets(ScreenCreateParam param, bool autoLine, bool* created);
    // A new offline design: offline devices of the chosen model.
    void signal_offLineDevices(ScreenCreateParam param, bool autoLine, bool* created);
    // The screens read from the devices, to edit.
    void signal_screenDataList(QList<ScreenDataInEditZone*> screens, QList<DeviceBaseInfo*> devices, bool* opened);
    // The language in force changed (display name).
    void signal_languageApplied(QString language);
    // The program leaves: close the editing window.
    void signal_exit();
    // The server link's state, for the editing window.
    void signal_serverConnected(bool connected);
    // The server left while a design was open and the user wants it saved.
    void signal_saveProject();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Escape goes through the close road too, so the configuration is kept.
    void reject() override;

private:
    void setupForm();
    void retranslateForm();
    void styleHeader();
    void createFunctionButtons();
    ToolButtonCombine* createFunctionButton(const QRect& geometry, const QString& image);
    void createRecentList();
    void createDevicePanel();
    void styleScrollBars(EquipListWidget* list);

    // Lists.
    void updateRecentProjects();
    void setDeviceList(const QList<DeviceBaseInfo>& devices);
    void clearDeviceList();
    void clearScreenList();
    void fillScreenList();
    QString modelNameOf(int modelId) const;
    void openDevicePort(CustomListWidgetMulItem* item);
    void openOnlineScreens();

    // Server watch.
    void startServerLink();
    void setServerStatus(ServerStatus status);
    void showStatus(const QString& text);
    void endProgram();
    void askAfterServerExit();

    // Language.
    void collectLanguages();
    void setupLanguageFile();
    // A choice that could not be stored: the language in force stays.
    void keepLanguage(const QString& language);
    void watchLanguageFile();

    // Designs.
    void ensureWorkWindow();
    void newDesign(bool online);
    void handOverAccepted();
    void saveConfiguration();
    QString configFolder() const;

    // Configuration and branding (not owned).
    SystemConfig* m_config = nullptr;
    CopyRightInfo* m_copyRight = nullptr;
    ScreenInfPublisher* m_publisher = nullptr;
    DeviceDataAdapter* m_adapter = nullptr;
    QtSingleApplication* m_application = nullptr;
    LoadingDialog* m_loadingDialog = nullptr;
    LanguageSelectedDialog* m_languageDialog = nullptr;
    CreateProjectForm* m_createProjectForm = nullptr;
    QTranslator* m_translator = nullptr;
    QTranslator* m_toolkitTranslator = nullptr;
    QFileSystemWatcher* m_watcher = nullptr;

    bool m_initialized = false;
    bool m_serverConnected = false;
    ServerStatus m_serverStatus = ServerStatus::NotConnected;
    QString m_statusOverride;
    QString m_serverPath;
    QString m_currentLanguage;
    QStringList m_languageList;
    QString m_languageFilePath;
    QString m_translationFile;
    bool m_fromLanguageFile = false;
    bool m_exiting = false;
    // Whether a design was handed over (the editing window is in use) and in which mode.
    bool m_designOpen = false;
    bool m_designOnline = false;
    QPointer<QWidget> m_workWindow;
    std::function<void()> m_workWindowBuilder;
    QString m_projectFolder;
    // (-1, -1) while no drag runs.
    QPoint m_dragOffset{-1, -1};

    // Owned copies of the publisher's devices at its last announcement.
    QList<DeviceBaseInfo*> m_deviceList;
    QList<QStringList> m_deviceRows;
    // Per screen: its name (empty when unnamed), its number and its size text.
    struct ScreenRow
    {
        QString name;
        int number = 0;
        QString size;
    };
    QList<ScreenRow> m_screenRows;

    // The form.
    QGridLayout* m_gridLayout = nullptr;
    QFrame* m_frameUp = nullptr;
    QLabel* m_labelMakerLogo = nullptr;
    QLabel* m_labelTitle = nullptr;
    QLabel* m_labelProductLogo = nullptr;
    QToolButton* m_toolButtonClose = nullptr;
    QToolButton* m_toolButtonMin = nullptr;
    QToolButton* m_toolButtonMacMin = nullptr;
    QToolButton* m_toolButtonMacClose = nullptr;
    QFrame* m_frameDown = nullptr;
    QFrame* m_frameLine = nullptr;
    QFrame* m_frameHeader = nullptr;
    QLabel* m_labelFunction = nullptr;
    QLabel* m_labelRecent = nullptr;
    QLabel* m_labelFooter = nullptr;
    QLabel* m_labelSmallLogo = nullptr;
    QLabel* m_labelStatus = nullptr;

    ToolButtonCombine* m_offlineButton = nullptr;
    ToolButtonCombine* m_onlineButton = nullptr;
    ToolButtonCombine* m_openButton = nullptr;
    ToolButtonCombine* m_languageButton = nullptr;
    ToolButtonCombine* m_exitButton = nullptr;
    EquipListWidget* m_recentList = nullptr;
    QFrame* m_recentSeparator = nullptr;
    QWidget* m_devicePanel = nullptr;
    EquipListWidget* m_deviceListWidget = nullptr;
    EquipListWidget* m_screenListWidget = nullptr;

    static ExitHandler& exitHandler();
};
