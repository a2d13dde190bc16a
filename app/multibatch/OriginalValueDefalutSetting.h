#pragma once

#include <QList>
#include <QObject>
#include <QString>

class Colorimeter;

// The colorimeters of "ColorimeterConfig.xml", which ships beside the
// program and is only read. Owns its records.
class OriginalValueDefalutSetting : public QObject
{
    Q_OBJECT

public:
    // Larger files are refused: the list holds a handful of entries.
    static constexpr qint64 MaxFileSize = 256 * 1024;
    static constexpr int MaxColorimeters = 64;

    explicit OriginalValueDefalutSetting(QObject* parent = nullptr);
    ~OriginalValueDefalutSetting() override;

    QList<Colorimeter*> getColorimeterList() const { return m_colorimeters; }
    // Keeps copies of the given records, in order.
    void setColorimeterList(const QList<Colorimeter*>& colorimeters);

    // The program's file: "colorimeterConfig/ColorimeterConfig.xml" beside the executable.
    static QString configPath();
    // Reads the colorimeters of the file in document order. A missing,
    // broken or oversized file gives none and one log line; so does an entry
    // with an empty name or a precision outside 0..1, which is left out.
    bool load(const QString& path);

private:
    QList<Colorimeter*> m_colorimeters;
};
