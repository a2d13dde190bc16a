#pragma once

#include <QList>
#include <QObject>
#include <QString>

class ColorTempData;
class ColorTempRGBMapping;

// The colour temperature table: an ordered list of mappings it owns.
class ColorTempRGBConfig : public QObject
{
    Q_OBJECT

public:
    // More rows than any table the program writes (4000-9500 K by 100, a few
    // kinds each): a larger file is refused rather than loaded.
    static constexpr int MaxMappings = 4096;

    explicit ColorTempRGBConfig(QObject* parent = nullptr);
    ColorTempRGBConfig(const ColorTempRGBConfig& other);
    // Deep: the old mappings go, copies of the other's come.
    ColorTempRGBConfig& operator=(const ColorTempRGBConfig& other);
    ~ColorTempRGBConfig() override;

    QList<ColorTempRGBMapping*> mappingList;

    // The two colour temperature files below the program folder, read into
    // data and config; a missing or broken file leaves its record as it was
    // (with a warning) and answers false.
    static bool loadPrimaries(const QString& path, ColorTempData* data);
    static bool loadTable(const QString& path, ColorTempRGBConfig* config);
    // Writes the table as the reader reads it (QSaveFile).
    static bool saveTable(const QString& path, const ColorTempRGBConfig& config);

private:
    void clearMappings();
};
