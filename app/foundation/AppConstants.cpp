/*
 * Defines the shared texts and the preferred device models as constants built from top to bottom,
 * while two functions deliver their values on call. C++ fixes no order between dynamically
 * initialised globals of different source files, so a global elsewhere that reads these constants
 * in its own constructor may find them not yet built.
 */
#include "AppConstants.h"

#include "VellEnumDefine.h"

#include <QStandardPaths>

namespace AppConstants {

// The extern declarations in the header give these constants external linkage; without them a
// const at namespace scope stays private to its source file.
const QString CabinetManageFile = QStringLiteral("VellManageCabinets.xml");
const QString ConfigFile = QStringLiteral("config.cfg");
// Appended to "C:/Work" this gives "C:/Work/Datas"; a base that already ends in a slash would give
// two.
const QString DatasFolder = QStringLiteral("/Datas");
const QString DevicesFolder = QStringLiteral("/Devices");
const QString CabinetsFolder = QStringLiteral("/Cabinets");
const QString ApplicationFolder = QStringLiteral("/Application");
const QString LanguageIni = QStringLiteral("Language.ini");
const QString DeviceUpdateIni = QStringLiteral("DeviceUpdate.ini");
const QString LanguageKey = QStringLiteral("Language");
const QString DeviceKey = QStringLiteral("Device");
const QString VerIni = QStringLiteral("Ver.ini");
const QString VerKey = QStringLiteral("Ver");
// No leading separator, unlike the folder constants above, so a "/" must go between tempFolder()
// and this name.
const QString WorkFolderName = QStringLiteral("TessmateTemp");
const QString QmZhCN = QStringLiteral("zh_CN.qm");
const QString QmEn = QStringLiteral("en.qm");
const QString QmFr = QStringLiteral("fr.qm");
const QString QmDe = QStringLiteral("de.qm");
const QString QmEs = QStringLiteral("es.qm");
const QString QmRu = QStringLiteral("ru.qm");
// Names with letters outside ASCII are decoded at run time by fromUtf8, so this source must be
// compiled with its narrow literals in UTF-8.
const QString LangZhCN = QString::fromUtf8("中文(zh-cn)");
const QString LangEn = QStringLiteral("English(en)");
const QString LangFr = QString::fromUtf8("français(fr)");
const QString LangDe = QStringLiteral("Deutsch(de)");
const QString LangEs = QString::fromUtf8("español(es)");
const QString LangRu = QString::fromUtf8("русский(ru)");
const QString MacFtdiUnloadCommand = QStringLiteral("open sudo kextunload -b com.apple.driver.AppleUSBFTDI");
const QString ManufactureSupportIni = QStringLiteral("ManufactureSupport.ini");
const QString IsSupportQuenKey = QStringLiteral("IsSupportQUEN");
const QString PluginLibraryMac = QStringLiteral("libK-Relay.dylib");
const QString PluginLibraryWindows = QStringLiteral("K-Relay.dll");
const QString MonitorServerProgram = QStringLiteral("zizezizAderod/statushost.exe");

QString tempFolder()
{
    // Filled on the first call, so a later change of the temporary location in the environment is
    // not seen until the program restarts.
    static const QString folder = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
    return folder;
}

QStringList languageNames()
{
    // Same order as the .qm constants above: index 3 is "Deutsch(de)", beside "de.qm". A language
    // inserted in the middle shifts the index of those after it.
    return {LangZhCN, LangEn, LangFr, LangDe, LangEs, LangRu};
}

// The second key is the beginning of the first, so a key has to be matched whole and not by its
// start.
const QStringList BatchModelKeys{QStringLiteral("BatchModelManager_BatchList"), QStringLiteral("BatchModelManager"),
                                 QStringLiteral("ColorMiterPrecision"),         QStringLiteral("IsAdjustNomal"),
                                 QStringLiteral("OpreType"),                    QStringLiteral("SelectedBatch")};

// The last two keys do not begin with "SingleBatchData_", so a test for that prefix does not cover
// the list.
const QStringList SingleBatchKeys{QStringLiteral("SingleBatchData_ListAreaInfo"),
                                  QStringLiteral("SingleBatchData_ListApplyAreaInfo"),
                                  QStringLiteral("SingleBatchData_BatchSData"),
                                  QStringLiteral("SingleBatchData_BatchGunCfg"),
                                  QStringLiteral("SingleBatchData_OriginalCoef"),
                                  QStringLiteral("SingleBatchData_ResultBatchSettingCoef"),
                                  QStringLiteral("SingleBatchData_ResultAdjustBatchCoef"),
                                  QStringLiteral("SingleBatchData_ResultBatchCoef"),
                                  QStringLiteral("SingleBatchData_BalanceAdjustBatchCoef"),
                                  QStringLiteral("SingleBatchData_BalanceRgbAdjustBatchCoef"),
                                  QStringLiteral("SingleBatchData_BalanceWAdjustBatchCoef"),
                                  QStringLiteral("SingleBatchData_BalanceChatAdjustBatchCoef"),
                                  QStringLiteral("SingleBatchData_BolorTemperatureAdjustBatchCoef"),
                                  QStringLiteral("SingleBatchData_BatchAdjustColorGamut"),
                                  QStringLiteral("SingleBatchData_SendToScanner"),
                                  QStringLiteral("SingleBatchData_OriginalCoefToApply"),
                                  QStringLiteral("ScanBoardRegionInfo_ScanBoardInfo"),
                                  QStringLiteral("GunMeasurementPrecision_GunMPrecision")};

const QStringList ColourGamutKeys{QStringLiteral("OriganalCIE"), QStringLiteral("TagetCIE"), QStringLiteral("RLed"),
                                  QStringLiteral("GLed"),        QStringLiteral("BLed"),     QStringLiteral("WLed"),
                                  QStringLiteral("OriganalRGBCIE")};

const QList<quint16> PreferredDeviceModels = {VellEnumDefine::CorvaU, VellEnumDefine::HDMICard,
                                               VellEnumDefine::VeloraHD, VellEnumDefine::PrylD,
                                               VellEnumDefine::CorvaW};

} // namespace AppConstants
