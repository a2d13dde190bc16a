#pragma once

#include <QObject>
#include <QString>

#include <memory>

class ArrayOfColorRestoreInfoList;
class ProfessorSettingParameter;

// Reads and writes the custom colour gamuts of every screen in the per-user
// "colourGamut.xml", and the expert colour files (".fcg"). Writes go
// through QSaveFile, so a failed save leaves the old file whole. Input that
// is broken, nested or sized beyond what the program writes, or that holds
// none of the records, is refused with lastError(); what was loaded before
// stays as it was. GUI thread only.
class ColourGamutSerializeController : public QObject
{
    Q_OBJECT

public:
    // Beyond anything the program writes (about ten gamuts per screen).
    static constexpr qint64 MaxFileBytes = 8 * 1024 * 1024;
    static constexpr int MaxScreens = 1024;
    static constexpr int MaxRecordsPerScreen = 1024;

    static ColourGamutSerializeController* getInstance();

    // "<AppData>/colourGamut.xml".
    static QString colourGamutPath();

    // The array of the latest good load, owned by the controller; never
    // null. A missing file gives an empty array; a refused one keeps the
    // previous load (empty at first) and says why in lastError().
    ArrayOfColorRestoreInfoList* loadColourGamutXml();
    // Replaces the whole file (the folder is made first); false with
    // lastError() when it could not be written.
    bool saveColourGamutXml(const ArrayOfColorRestoreInfoList& array);

    // False with lastError() when the file could not be written.
    bool saveProfessorSettingXml(const ProfessorSettingParameter& settings, const QString& path);
    // The settings read, owned by the controller until the next good import;
    // null (nothing changed) when the file is missing, broken or holds no
    // expert settings.
    ProfessorSettingParameter* loadProfessorSettingXml(const QString& path);

    QString lastError() const { return m_lastError; }

    // The file forms without the file, for the tests and the fuzz targets.
    static QByteArray colourGamutBytes(const ArrayOfColorRestoreInfoList& array);
    static QByteArray professorSettingBytes(const ProfessorSettingParameter& settings);
    // Null with error set when the bytes are refused.
    static std::unique_ptr<ArrayOfColorRestoreInfoList> parseColourGamut(const QByteArray& xml, QString* error);
    static std::unique_ptr<ProfessorSettingParameter> parseProfessorSetting(const QByteArray& xml, QString* error);

private:
    ColourGamutSerializeController();
    ~ColourGamutSerializeController() override;

    bool writeFile(const QString& path, const QByteArray& bytes);
    bool readFile(const QString& path, QByteArray* bytes, bool* missing);

    std::unique_ptr<ArrayOfColorRestoreInfoList> colourGamutArray;
    std::unique_ptr<ProfessorSettingParameter> professorSetting;
    QString m_lastError;
};
