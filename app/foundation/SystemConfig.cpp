/*
 * Supplies the defaults of the user's settings and the means to change and copy them. The
 * constructor fills every field, so a record is usable before any file is read. The setters are
 * alike: each stores a differing value and does nothing else, so neither range checks nor change
 * signals happen here. copyFrom() goes through those setters by way of the property list, then
 * copies by hand the two parts that are not properties.
 */
#include "SystemConfig.h"

#include "AppConstants.h"
#include "PrestorePicture.h"

#include <QMetaProperty>
#include <QStandardPaths>

// The default folder is built from AppDataLocation, which Qt derives from the application and
// organisation names, so these must be set before the first record is created. The folder constant
// is appended as it stands, without a separator being added.
SystemConfig::SystemConfig(QObject* parent)
    : QObject(parent)
    , m_autoLine(false)
    , m_enableScnee(false)
    , m_onlineStates(true)
    , m_showGird(true)
    , m_snapGird(false)
    , m_snapCabinet(true)
    , m_sendInfo(true)
    , m_reciveInfo(true)
    , m_netInfo(true)
    , m_frontMode(true)
    , m_firstLoad(true)
    , m_sceneType(Pix)
    , m_gridColol(QColor(106, 108, 117, 255))
    , m_image(QString())
    , m_managePath(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + AppConstants::DatasFolder)
    , m_manageFile(AppConstants::CabinetManageFile)
    , m_stackCount(20)
    , m_historyCount(10)
    , m_moveStep(10)
    , m_langType(AppConstants::LangEn)
    , m_maxCabinetNum(2500)
    , m_sourceMapBackgroundType(0)
    , m_sourceMapBackgroundGridColor(QColor(126, 126, 126, 255))
    , m_sourceMapBackgroundImagePath(QString())
    , m_hotBackUpGuiderWidgetVisible(true)
    , m_version(QString())
    , m_modeSelect(QStringLiteral("2"))
    , m_sideSelected(QStringLiteral("Up,Down,Left,Right"))
    , m_sideRegulate(QStringLiteral("1+Up,1+Down"))
    , m_eraseSelectedSide(QStringLiteral("F1"))
    , m_eraseAllSide(QStringLiteral("F12"))
    , m_moveWidth(10)
    , m_moveHeight(10)
    , m_globalBrightnessValue(128)
    , m_globalGammaValue(24)
{
    // Made a child of this record, so Qt frees it together with the settings.
    m_prestorePicture = new PrestorePicture(this);
}

SystemConfig::~SystemConfig() = default;

// Overwrites this record with the other's values but keeps its own identity: parent, object name
// and picture object stay, and only the contents of the picture object change.
void SystemConfig::copyFrom(const SystemConfig& other)
{
    if (this == &other)
        return;
    const QMetaObject* meta = metaObject();
    // Starting at propertyOffset() skips what QObject itself declares, above all objectName. A
    // property added to the class is picked up here without a change to this loop.
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        // Runs the READ accessor of the other record and the WRITE accessor of this one, with a
        // QVariant in between.
        property.write(this, property.read(&other));
    }
    // Copied by content, not by pointer: a shared child would be owned by the other record and go
    // away with it.
    m_prestorePicture->copyFrom(*other.m_prestorePicture);
    m_recentProjects = other.m_recentProjects;
}

// An entry for the same path is replaced, so using "a.srcx" twice leaves one entry with the later
// call's time, even if that time is older.
void SystemConfig::addRecentProject(const QString& path, const QDateTime& when)
{
    m_recentProjects.insert(path, when);
}

void SystemConfig::removeRecentProject(const QString& path)
{
    m_recentProjects.remove(path);
}

void SystemConfig::setAutoLine(bool value)
{
    if (m_autoLine != value)
        m_autoLine = value;
}

void SystemConfig::setEnableScnee(bool value)
{
    if (m_enableScnee != value)
        m_enableScnee = value;
}

void SystemConfig::setOnlineStates(bool value)
{
    if (m_onlineStates != value)
        m_onlineStates = value;
}

void SystemConfig::setShowGird(bool value)
{
    if (m_showGird != value)
        m_showGird = value;
}

void SystemConfig::setSnapGird(bool value)
{
    if (m_snapGird != value)
        m_snapGird = value;
}

void SystemConfig::setSnapCabinet(bool value)
{
    if (m_snapCabinet != value)
        m_snapCabinet = value;
}

void SystemConfig::setSendInfo(bool value)
{
    if (m_sendInfo != value)
        m_sendInfo = value;
}

void SystemConfig::setReciveInfo(bool value)
{
    if (m_reciveInfo != value)
        m_reciveInfo = value;
}

void SystemConfig::setNetInfo(bool value)
{
    if (m_netInfo != value)
        m_netInfo = value;
}

void SystemConfig::setFrontMode(bool value)
{
    if (m_frontMode != value)
        m_frontMode = value;
}

void SystemConfig::setFirstLoad(bool value)
{
    if (m_firstLoad != value)
        m_firstLoad = value;
}

// Stores the enum as given; a number cast to the enum is not checked against its two names.
void SystemConfig::setSceneType(enumScnenType value)
{
    if (m_sceneType != value)
        m_sceneType = value;
}

// QColor also compares the colour model, so the same shade given as HSV instead of RGB counts as a
// change and is stored.
void SystemConfig::setGridColol(const QColor& value)
{
    if (m_gridColol != value)
        m_gridColol = value;
}

// Qt treats a null and an empty string as equal, so passing "" to a fresh record leaves the null
// string in place. Test such values with isEmpty(), not isNull().
void SystemConfig::setImage(const QString& value)
{
    if (m_image != value)
        m_image = value;
}

void SystemConfig::setManagePath(const QString& value)
{
    if (m_managePath != value)
        m_managePath = value;
}

void SystemConfig::setManageFile(const QString& value)
{
    if (m_manageFile != value)
        m_manageFile = value;
}

// Zero and negative numbers are stored too, as in the other integer setters.
void SystemConfig::setStackCount(int value)
{
    if (m_stackCount != value)
        m_stackCount = value;
}

void SystemConfig::setHistoryCount(int value)
{
    if (m_historyCount != value)
        m_historyCount = value;
}

void SystemConfig::setMoveStep(int value)
{
    if (m_moveStep != value)
        m_moveStep = value;
}

void SystemConfig::setLangType(const QString& value)
{
    if (m_langType != value)
        m_langType = value;
}

void SystemConfig::setMaxCabinetNum(int value)
{
    if (m_maxCabinetNum != value)
        m_maxCabinetNum = value;
}

void SystemConfig::setSourceMapBackgroundType(int value)
{
    if (m_sourceMapBackgroundType != value)
        m_sourceMapBackgroundType = value;
}

void SystemConfig::setSourceMapBackgroundGridColor(const QColor& value)
{
    if (m_sourceMapBackgroundGridColor != value)
        m_sourceMapBackgroundGridColor = value;
}

void SystemConfig::setSourceMapBackgroundImagePath(const QString& value)
{
    if (m_sourceMapBackgroundImagePath != value)
        m_sourceMapBackgroundImagePath = value;
}

void SystemConfig::setHotBackUpGuiderWidgetVisible(bool value)
{
    if (m_hotBackUpGuiderWidgetVisible != value)
        m_hotBackUpGuiderWidgetVisible = value;
}

void SystemConfig::setVersion(const QString& value)
{
    if (m_version != value)
        m_version = value;
}

void SystemConfig::setModeSelect(const QString& value)
{
    if (m_modeSelect != value)
        m_modeSelect = value;
}

void SystemConfig::setSideSelected(const QString& value)
{
    if (m_sideSelected != value)
        m_sideSelected = value;
}

void SystemConfig::setSideRegulate(const QString& value)
{
    if (m_sideRegulate != value)
        m_sideRegulate = value;
}

void SystemConfig::setEraseSelectedSide(const QString& value)
{
    if (m_eraseSelectedSide != value)
        m_eraseSelectedSide = value;
}

void SystemConfig::setEraseAllSide(const QString& value)
{
    if (m_eraseAllSide != value)
        m_eraseAllSide = value;
}

void SystemConfig::setMoveWidth(int value)
{
    if (m_moveWidth != value)
        m_moveWidth = value;
}

void SystemConfig::setMoveHeight(int value)
{
    if (m_moveHeight != value)
        m_moveHeight = value;
}

void SystemConfig::setGlobalBrightnessValue(int value)
{
    if (m_globalBrightnessValue != value)
        m_globalBrightnessValue = value;
}

void SystemConfig::setGlobalGammaValue(int value)
{
    if (m_globalGammaValue != value)
        m_globalGammaValue = value;
}
