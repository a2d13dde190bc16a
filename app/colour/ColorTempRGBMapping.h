/*
 * One table row as a bag of properties, which lets the XML reader and writer handle it without
 * knowing the class. ColorTempRGBConfig creates, copies and frees the rows; a row itself checks
 * neither temperature nor brightness.
 */
#pragma once

#include <QObject>
#include <QString>

// One row of the colour temperature table: a temperature and the red,
// green and blue brightness that give it.
class ColorTempRGBMapping : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int ColorTemp READ getColorTemp WRITE setColorTemp)
    Q_PROPERTY(QString MapType READ getMapType WRITE setMapType)
    Q_PROPERTY(int RedBright READ getRedBright WRITE setRedBright)
    Q_PROPERTY(int GreenBright READ getGreenBright WRITE setGreenBright)
    Q_PROPERTY(int BlueBright READ getBlueBright WRITE setBlueBright)

public:
    explicit ColorTempRGBMapping(QObject* parent = nullptr);
    // Leaves parent and object name out, so saveTable has to name its copies itself.
    ColorTempRGBMapping(const ColorTempRGBMapping& other);
    ColorTempRGBMapping& operator=(const ColorTempRGBMapping& other);
    ~ColorTempRGBMapping() override;

    int getColorTemp() const { return m_colorTemp; }
    void setColorTemp(int v) { m_colorTemp = v; }
    QString getMapType() const { return m_mapType; }
    void setMapType(const QString& v) { m_mapType = v; }
    int getRedBright() const { return m_red; }
    void setRedBright(int v) { m_red = v; }
    int getGreenBright() const { return m_green; }
    void setGreenBright(int v) { m_green = v; }
    int getBlueBright() const { return m_blue; }
    void setBlueBright(int v) { m_blue = v; }

private:
    // A row made by the factory starts with zeros and an empty type, and these remain for values
    // that are not set afterwards.
    int m_colorTemp = 0;
    QString m_mapType;
    int m_red = 0;
    int m_green = 0;
    int m_blue = 0;
};

// The table reader's factory entry for "ColorTempRGBMapping".
QObject* createColorTempRGBMapping();
