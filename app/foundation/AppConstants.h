#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// File, folder, language and key names shared by every module of the main
// program. Folder constants start with a separator, so they are appended to
// a location without adding one.
namespace AppConstants {

extern const QString CabinetManageFile;     // "VellManageCabinets.xml"
extern const QString ConfigFile;            // "config.cfg"
extern const QString DatasFolder;           // "/Datas"
extern const QString DevicesFolder;         // "/Devices"
extern const QString CabinetsFolder;        // "/Cabinets"
extern const QString ApplicationFolder;     // "/Application"
extern const QString LanguageIni;           // "Language.ini"
extern const QString DeviceUpdateIni;       // "DeviceUpdate.ini"
extern const QString LanguageKey;           // "Language"
extern const QString DeviceKey;             // "Device"
extern const QString VerIni;                // "Ver.ini"
extern const QString VerKey;                // "Ver"
extern const QString WorkFolderName;        // "TessmateTemp"
extern const QString QmZhCN;
extern const QString QmEn;
extern const QString QmFr;
extern const QString QmDe;
extern const QString QmEs;
extern const QString QmRu;
extern const QString LangZhCN;              // "中文(zh-cn)"
extern const QString LangEn;                // "English(en)"
extern const QString LangFr;
extern const QString LangDe;
extern const QString LangEs;
extern const QString LangRu;
// The macOS build's driver command, kept as data only: no build runs it.
extern const QString MacFtdiUnloadCommand;
extern const QString ManufactureSupportIni; // "ManufactureSupport.ini"
extern const QString IsSupportQuenKey;      // "IsSupportQUEN"
extern const QString PluginLibraryMac;      // "libK-Relay.dylib"
extern const QString PluginLibraryWindows;  // "K-Relay.dll"
// The monitor server, relative to the program's folder.
extern const QString MonitorServerProgram;  // "zizezizAderod/statushost.exe"

// The writable temporary folder, taken once.
QString tempFolder();

// The six language display names, Chinese first.
QStringList languageNames();

// The device models that the new project and offline devices dialogs offer
// first, in this order, when they are described.
extern const QList<quint16> PreferredDeviceModels;
// Offered only where "ManufactureSupport.ini" allows it ("IsSupportQUEN").
constexpr quint16 QuenModelId = 0x1108;

extern const QStringList BatchModelKeys;
extern const QStringList SingleBatchKeys;
extern const QStringList ColourGamutKeys;

} // namespace AppConstants
