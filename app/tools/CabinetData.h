/*
 * Carries the values of one cabinet type between the library index, the type files and the callers
 * of CabinetLibraryManager. The manager keeps its records as plain pointers and deletes them
 * itself, so loadIndex first takes each loaded record from its QObject parent; otherwise both
 * would delete it.
 */
#pragma once

#include <QObject>
#include <QString>
#include <QUuid>

// One cabinet type of the cabinet library: maker, name, size in pixels and
// millimetres, weight, power, pixel pitch, voltage and its type file.
// Copies take the twelve values, not the object name or parent.
class CabinetData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString FilePath READ getFilePath WRITE setFilePath)
    Q_PROPERTY(QString UUID READ getUUID WRITE setUUID)
    Q_PROPERTY(QString Factory READ getFactory WRITE setFactory)
    Q_PROPERTY(QString Cabinet READ getCabinet WRITE setCabinet)
    Q_PROPERTY(int Width READ getWidth WRITE setWidth)
    Q_PROPERTY(int height READ getheight WRITE setheight)
    Q_PROPERTY(float cabinetsize READ getcabinetsize WRITE setcabinetsize)
    Q_PROPERTY(float cabinetHsize READ getcabinetHsize WRITE setcabinetHsize)
    Q_PROPERTY(float cabinetweight READ getcabinetweight WRITE setcabinetweight)
    Q_PROPERTY(int cabinetpower READ getcabinetpower WRITE setcabinetpower)
    Q_PROPERTY(float cabinetPointspace READ getcabinetPointspace WRITE setcabinetPointspace)
    Q_PROPERTY(int cabinetVoltage READ getcabinetVoltage WRITE setcabinetVoltage)

public:
    // QObject has no copy of its own, so this one lets deleteCabinets hold records by value. A
    // copy needs its object name set again: saveIndex names it "CabinetData", the name loadIndex
    // searches for.
    CabinetData(const CabinetData& other);
    CabinetData& operator=(const CabinetData& other);
    void setUUID(const QUuid& uuid);

    explicit CabinetData(QObject* parent = nullptr);
    ~CabinetData() override;

    QString getFilePath() const { return m_filePath; }
    void setFilePath(const QString& value);
    QString getUUID() const { return m_uUID; }
    void setUUID(const QString& value);
    QString getFactory() const { return m_factory; }
    void setFactory(const QString& value);
    QString getCabinet() const { return m_cabinet; }
    void setCabinet(const QString& value);
    int getWidth() const { return m_width; }
    void setWidth(int value);
    int getheight() const { return m_height; }
    void setheight(int value);
    float getcabinetsize() const { return m_cabinetsize; }
    void setcabinetsize(float value);
    float getcabinetHsize() const { return m_cabinetHsize; }
    void setcabinetHsize(float value);
    float getcabinetweight() const { return m_cabinetweight; }
    void setcabinetweight(float value);
    int getcabinetpower() const { return m_cabinetpower; }
    void setcabinetpower(int value);
    float getcabinetPointspace() const { return m_cabinetPointspace; }
    void setcabinetPointspace(float value);
    int getcabinetVoltage() const { return m_cabinetVoltage; }
    void setcabinetVoltage(int value);

private:
    // May be empty, as in the "Default" entry. Several records can name one file, which
    // deleteCabinets removes only with the last of them.
    QString m_filePath;
    // Kept as text, and updateCabinet matches entries by comparing it exactly.
    QString m_uUID;
    QString m_factory;
    QString m_cabinet;
    // A width or height of -1 makes loadIndex drop the record.
    int m_width;
    int m_height;
    // In the manager's scratch record, 0 means the description gave no value; addCabinet then
    // leaves the new entry's own value.
    float m_cabinetsize;
    float m_cabinetHsize;
    float m_cabinetweight;
    int m_cabinetpower;
    float m_cabinetPointspace;
    int m_cabinetVoltage;
};
