#ifndef STOREDSETTINGS_H
#define STOREDSETTINGS_H

#include "cfgsentinel_export.h"

#include <QByteArray>
#include <QString>

// The settings the programs keep in files, each declared once (key, type,
// default, range and the file it lies in) in StoredSettings.cpp, and read and
// written only through here (scripts/check-settings.py lists any other
// QSettings). A value that is missing, empty or out of range reads as the
// default; a file that cannot be read as settings (a FIFO, too large, does not
// parse) too, with the reason. The keys, files and formats are those the
// installed programs have always written, so stored files still read.
namespace StoredSettings {

// Where a settings file lies.
enum class Place {
    ProgramFolder, // beside the program (QCoreApplication::applicationDirPath()), only read: it may be read-only
    SharedFolder, // the folder the main program and the plug-in share (KRelaySharedFiles::folder())
    UserConfig, // the user's configuration folder of the program (QStandardPaths::AppConfigLocation)
    Native, // QSettings' own store of the organisation and application, no file of ours
};

struct File
{
    const char* name; // the INI file's name in its place; null for Place::Native
    Place place;
    const char* codec; // the INI file's text codec; null: QSettings' own
    qint64 maxBytes; // a larger file is not read
};

enum class Type {
    Text, // any text; a length outside [minimum, maximum] (when maximum > 0) means the default
    Latin1, // Latin-1 text of minimum to maximum characters
    Flag, // true or false
    Byte, // an integer from minimum to maximum, decimal or 0x-hex
    Hex, // exactly minimum bytes, written as hex digits
};

struct Setting
{
    const File* file;
    const char* key; // "group/key", or "key" for the top level ("General")
    Type type;
    const char* fallback; // the default, as the file would hold it
    int minimum;
    int maximum;
    bool secret; // its value is never logged
    const char* what;
};

// The declared settings.
CFGSENTINEL_EXPORT extern const Setting Language; // Application/Language.ini: Language
CFGSENTINEL_EXPORT extern const Setting DeviceHandOver; // Application/DeviceUpdate.ini: Device
CFGSENTINEL_EXPORT extern const Setting ProgramVersion; // Ver.ini: Ver
CFGSENTINEL_EXPORT extern const Setting SupportsQuen; // ManufactureSupport.ini: IsSupportQUEN
CFGSENTINEL_EXPORT extern const Setting SeamAccessWord; // seam.ini: Seam/AccessWord
CFGSENTINEL_EXPORT extern const Setting AdjustmentFileKey; // multibatch.ini: lxy/adjustmentFileKey
CFGSENTINEL_EXPORT extern const Setting CipherKey; // cipherkit.ini: rc2/key
CFGSENTINEL_EXPORT extern const Setting CipherVector; // cipherkit.ini: rc2/iv
CFGSENTINEL_EXPORT extern const Setting ProgramEditionKey; // native: linkclient/programEditionKey

// Every declared setting, ending with a null.
CFGSENTINEL_EXPORT const Setting* const* table();
// The declared setting of a key; an undeclared key is a programming error
// (qFatal), so that no setting escapes the table.
CFGSENTINEL_EXPORT const Setting& declared(const QString& key);

// The file of its declared place (empty for Place::Native, and when the
// place has no folder).
CFGSENTINEL_EXPORT QString path(const Setting& setting);

// Each reads the setting from path (empty: the declared place's file) and
// gives its default when it is not there or out of range; *why says why a
// file that is there could not be read (empty otherwise).
CFGSENTINEL_EXPORT QString text(const Setting& setting, const QString& path = QString(), QString* why = nullptr);
CFGSENTINEL_EXPORT bool flag(const Setting& setting, const QString& path = QString(), QString* why = nullptr);
CFGSENTINEL_EXPORT int byte(const Setting& setting, const QString& path = QString(), QString* why = nullptr);
CFGSENTINEL_EXPORT QByteArray bytes(const Setting& setting, const QString& path = QString(), QString* why = nullptr);
// Whether the file holds a value of its own for the setting.
CFGSENTINEL_EXPORT bool isStored(const Setting& setting, const QString& path = QString());

// Writes the value (empty: removes the key) through SafeFile: the file is
// replaced whole or kept as it was, with the reason in *why.
CFGSENTINEL_EXPORT bool write(const Setting& setting, const QString& value, QString* why = nullptr,
                              const QString& path = QString());

} // namespace StoredSettings

#endif // STOREDSETTINGS_H
