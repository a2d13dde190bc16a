/*
 * Plain storage for one cabinet type's five numbers, exposed as Qt properties so that they can
 * also be read and written by name. The setters store what they are given without a range check,
 * and no value is worked out from another.
 */
#pragma once

#include <QObject>

// The description inside a delivered cabinet type file: its pixel size and
// physical values, written by the serialiser like every other record.
class CabinetTypeDescription : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int Width READ getWidth WRITE setWidth)
    Q_PROPERTY(int Height READ getHeight WRITE setHeight)
    Q_PROPERTY(float cabinetsize READ getCabinetsize WRITE setCabinetsize)
    Q_PROPERTY(float cabinetHsize READ getCabinetHsize WRITE setCabinetHsize)
    Q_PROPERTY(float cabinetPointspace READ getCabinetPointspace WRITE setCabinetPointspace)

public:
    explicit CabinetTypeDescription(QObject* parent = nullptr);
    ~CabinetTypeDescription() override;

    int getWidth() const { return m_width; }
    void setWidth(int value) { m_width = value; }
    int getHeight() const { return m_height; }
    void setHeight(int value) { m_height = value; }
    float getCabinetsize() const { return m_cabinetsize; }
    void setCabinetsize(float value) { m_cabinetsize = value; }
    float getCabinetHsize() const { return m_cabinetHsize; }
    void setCabinetHsize(float value) { m_cabinetHsize = value; }
    float getCabinetPointspace() const { return m_cabinetPointspace; }
    void setCabinetPointspace(float value) { m_cabinetPointspace = value; }

private:
    // All values are zero until set.
    int m_width = 0;
    int m_height = 0;
    float m_cabinetsize = 0.0f;
    float m_cabinetHsize = 0.0f;
    // Not kept in step with the width or the size: whoever changes one of them sets this too, as
    // 500 mm over 128 pixels gives 3.90625.
    float m_cabinetPointspace = 0.0f;
};
