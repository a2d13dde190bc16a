/*
 * Holds the settings in memory as plain fields behind a uniform set of Qt properties, so that code
 * can walk them by name without knowing each one. copyFrom() relies on that walk, while the
 * picture record and the recent project map lie outside the property list and are handled by their
 * own steps. No setter announces a change, so a reader has to fetch the current value when it
 * needs it. A new setting takes a Q_PROPERTY line, accessors, a field and a default in the
 * constructor; copyFrom() then carries it along.
 */
#pragma once

#include <QColor>
#include <QDateTime>
#include <QMap>
#include <QObject>
#include <QString>

// Only a pointer is declared here, so the full type is not needed; code that calls into the
// picture record includes its header.
class PrestorePicture;

// The user's settings: 35 declared properties (their names are the
// elements of "config.cfg", misspellings included), the pre-stored picture
// settings as a child record and the recently used projects, path to time of
// last use, ordered by path. A new record carries the defaults, so one also
// serves as the source of defaults.
class SystemConfig : public QObject
{
    Q_OBJECT
public:
    // The numbers are written out, so a name added in between does not shift the others. A new
    // record starts with Pix.
    enum enumScnenType { Pix = 0, Millim = 1 };
    // Registers the enum with the meta-object system, so that SceneType can pass through
    // QMetaProperty in copyFrom() and its names can be looked up.
    Q_ENUM(enumScnenType)

    Q_PROPERTY(bool AutoLine READ getAutoLine WRITE setAutoLine)
    Q_PROPERTY(bool EnableScnee READ getEnableScnee WRITE setEnableScnee)
    Q_PROPERTY(bool OnlineStates READ getOnlineStates WRITE setOnlineStates)
    Q_PROPERTY(bool ShowGird READ getShowGird WRITE setShowGird)
    Q_PROPERTY(bool SnapGird READ getSnapGird WRITE setSnapGird)
    Q_PROPERTY(bool SnapCabinet READ getSnapCabinet WRITE setSnapCabinet)
    Q_PROPERTY(bool SendInfo READ getSendInfo WRITE setSendInfo)
    Q_PROPERTY(bool ReciveInfo READ getReciveInfo WRITE setReciveInfo)
    Q_PROPERTY(bool NetInfo READ getNetInfo WRITE setNetInfo)
    Q_PROPERTY(bool FrontMode READ getFrontMode WRITE setFrontMode)
    Q_PROPERTY(bool FirstLoad READ getFirstLoad WRITE setFirstLoad)
    Q_PROPERTY(enumScnenType SceneType READ getSceneType WRITE setSceneType)
    Q_PROPERTY(QColor GridColol READ getGridColol WRITE setGridColol)
    Q_PROPERTY(QString Image READ getImage WRITE setImage)
    Q_PROPERTY(QString ManagePath READ getManagePath WRITE setManagePath)
    Q_PROPERTY(QString ManageFile READ getManageFile WRITE setManageFile)
    Q_PROPERTY(int StackCount READ getStackCount WRITE setStackCount)
    Q_PROPERTY(int HistoryCount READ getHistoryCount WRITE setHistoryCount)
    Q_PROPERTY(int MoveStep READ getMoveStep WRITE setMoveStep)
    Q_PROPERTY(QString LangType READ getLangType WRITE setLangType)
    Q_PROPERTY(int MaxCabinetNum READ getMaxCabinetNum WRITE setMaxCabinetNum)
    Q_PROPERTY(int SourceMapBackgroundType READ getSourceMapBackgroundType WRITE setSourceMapBackgroundType)
    Q_PROPERTY(QColor SourceMapBackgroundGridColor READ getSourceMapBackgroundGridColor WRITE setSourceMapBackgroundGridColor)
    Q_PROPERTY(QString SourceMapBackgroundImagePath READ getSourceMapBackgroundImagePath WRITE setSourceMapBackgroundImagePath)
    Q_PROPERTY(bool HotBackUpGuiderWidgetVisible READ getHotBackUpGuiderWidgetVisible WRITE setHotBackUpGuiderWidgetVisible)
    Q_PROPERTY(QString Version READ getVersion WRITE setVersion)
    Q_PROPERTY(QString ModeSelect READ getModeSelect WRITE setModeSelect)
    Q_PROPERTY(QString SideSelected READ getSideSelected WRITE setSideSelected)
    Q_PROPERTY(QString SideRegulate READ getSideRegulate WRITE setSideRegulate)
    Q_PROPERTY(QString EraseSelectedSide READ getEraseSelectedSide WRITE setEraseSelectedSide)
    Q_PROPERTY(QString EraseAllSide READ getEraseAllSide WRITE setEraseAllSide)
    Q_PROPERTY(int MoveWidth READ getMoveWidth WRITE setMoveWidth)
    Q_PROPERTY(int MoveHeight READ getMoveHeight WRITE setMoveHeight)
    Q_PROPERTY(int GlobalBrightnessValue READ getGlobalBrightnessValue WRITE setGlobalBrightnessValue)
    Q_PROPERTY(int GlobalGammaValue READ getGlobalGammaValue WRITE setGlobalGammaValue)

public:
    // Creates the picture record as well, so getPrestorePicture() has an object to return from the
    // start.
    explicit SystemConfig(QObject* parent = nullptr);
    ~SystemConfig() override;

    // All 35 properties, the picture settings and the recent projects.
    void copyFrom(const SystemConfig& other);

    // The object stays owned by these settings: callers may change it in place but must not delete
    // it. It is the same object for the whole life of the settings, since copyFrom() and loading
    // copy into it.
    PrestorePicture* getPrestorePicture() const { return m_prestorePicture; }

    // Returned by value, so changing the result does not change the settings; use the three
    // methods below for that.
    QMap<QString, QDateTime> recentProjects() const { return m_recentProjects; }
    // Replaces the whole map, so a path that is not in `projects` is forgotten.
    void setRecentProjects(const QMap<QString, QDateTime>& projects) { m_recentProjects = projects; }
    // Records the use of a project now (or at `when`).
    void addRecentProject(const QString& path, const QDateTime& when = QDateTime::currentDateTime());
    // The path must match the stored text exactly, including case and separators; an unknown path
    // changes nothing.
    void removeRecentProject(const QString& path);

signals:
    // Emitted by the windows that change the language, on this record.
    void signal_languageChanged(void* sender, QString language);

public:
    bool getAutoLine() const { return m_autoLine; }
    void setAutoLine(bool value);
    bool getEnableScnee() const { return m_enableScnee; }
    void setEnableScnee(bool value);
    bool getOnlineStates() const { return m_onlineStates; }
    void setOnlineStates(bool value);
    bool getShowGird() const { return m_showGird; }
    void setShowGird(bool value);
    bool getSnapGird() const { return m_snapGird; }
    void setSnapGird(bool value);
    bool getSnapCabinet() const { return m_snapCabinet; }
    void setSnapCabinet(bool value);
    bool getSendInfo() const { return m_sendInfo; }
    void setSendInfo(bool value);
    bool getReciveInfo() const { return m_reciveInfo; }
    void setReciveInfo(bool value);
    bool getNetInfo() const { return m_netInfo; }
    void setNetInfo(bool value);
    bool getFrontMode() const { return m_frontMode; }
    void setFrontMode(bool value);
    bool getFirstLoad() const { return m_firstLoad; }
    void setFirstLoad(bool value);
    enumScnenType getSceneType() const { return m_sceneType; }
    void setSceneType(enumScnenType value);
    QColor getGridColol() const { return m_gridColol; }
    void setGridColol(const QColor& value);
    QString getImage() const { return m_image; }
    void setImage(const QString& value);
    QString getManagePath() const { return m_managePath; }
    void setManagePath(const QString& value);
    QString getManageFile() const { return m_manageFile; }
    void setManageFile(const QString& value);
    int getStackCount() const { return m_stackCount; }
    void setStackCount(int value);
    int getHistoryCount() const { return m_historyCount; }
    void setHistoryCount(int value);
    int getMoveStep() const { return m_moveStep; }
    void setMoveStep(int value);
    QString getLangType() const { return m_langType; }
    void setLangType(const QString& value);
    int getMaxCabinetNum() const { return m_maxCabinetNum; }
    void setMaxCabinetNum(int value);
    int getSourceMapBackgroundType() const { return m_sourceMapBackgroundType; }
    void setSourceMapBackgroundType(int value);
    QColor getSourceMapBackgroundGridColor() const { return m_sourceMapBackgroundGridColor; }
    void setSourceMapBackgroundGridColor(const QColor& value);
    QString getSourceMapBackgroundImagePath() const { return m_sourceMapBackgroundImagePath; }
    void setSourceMapBackgroundImagePath(const QString& value);
    bool getHotBackUpGuiderWidgetVisible() const { return m_hotBackUpGuiderWidgetVisible; }
    void setHotBackUpGuiderWidgetVisible(bool value);
    QString getVersion() const { return m_version; }
    void setVersion(const QString& value);
    QString getModeSelect() const { return m_modeSelect; }
    void setModeSelect(const QString& value);
    QString getSideSelected() const { return m_sideSelected; }
    void setSideSelected(const QString& value);
    QString getSideRegulate() const { return m_sideRegulate; }
    void setSideRegulate(const QString& value);
    QString getEraseSelectedSide() const { return m_eraseSelectedSide; }
    void setEraseSelectedSide(const QString& value);
    QString getEraseAllSide() const { return m_eraseAllSide; }
    void setEraseAllSide(const QString& value);
    int getMoveWidth() const { return m_moveWidth; }
    void setMoveWidth(int value);
    int getMoveHeight() const { return m_moveHeight; }
    void setMoveHeight(int value);
    int getGlobalBrightnessValue() const { return m_globalBrightnessValue; }
    void setGlobalBrightnessValue(int value);
    int getGlobalGammaValue() const { return m_globalGammaValue; }
    void setGlobalGammaValue(int value);

private:
    // Assigned in the constructor body and freed by Qt as a child object, which is why the
    // destructor has no delete.
    PrestorePicture* m_prestorePicture;
    // Not a property, so a walk over the properties does not see it. As a QMap it holds one time
    // per path and iterates in path order, which fixes the order in which the projects are
    // written.
    QMap<QString, QDateTime> m_recentProjects;
    // The bool and int fields from here on have no initialiser of their own and depend on the
    // constructor's list. C++ initialises members in the order declared here, so keep that list in
    // the same order.
    bool m_autoLine;
    bool m_enableScnee;
    bool m_onlineStates;
    bool m_showGird;
    bool m_snapGird;
    bool m_snapCabinet;
    bool m_sendInfo;
    bool m_reciveInfo;
    bool m_netInfo;
    bool m_frontMode;
    bool m_firstLoad;
    enumScnenType m_sceneType;
    // Starts fully opaque; the fourth number of the default, 255, is the alpha value.
    QColor m_gridColol;
    QString m_image;
    // Starts as a folder below the per-user data location, so the default differs between users
    // and platforms.
    QString m_managePath;
    QString m_manageFile;
    int m_stackCount;
    // addRecentProject() does not trim the map to this number; loading drops recent projects by
    // age instead.
    int m_historyCount;
    int m_moveStep;
    QString m_langType;
    int m_maxCabinetNum;
    int m_sourceMapBackgroundType;
    QColor m_sourceMapBackgroundGridColor;
    QString m_sourceMapBackgroundImagePath;
    bool m_hotBackUpGuiderWidgetVisible;
    // Empty until setVersion() or a loaded file supplies a value.
    QString m_version;
    // Text although the default "2" is a digit, so compare it as a string.
    QString m_modeSelect;
    // Several names in one string, separated by commas; the default holds four.
    QString m_sideSelected;
    // Comma-separated entries whose two parts are joined by a plus sign: the default "1+Up,1+Down"
    // holds two entries.
    QString m_sideRegulate;
    QString m_eraseSelectedSide;
    QString m_eraseAllSide;
    int m_moveWidth;
    int m_moveHeight;
    // Stored without limits, as is the gamma value below; the defaults are 128 and 24.
    int m_globalBrightnessValue;
    int m_globalGammaValue;
};
