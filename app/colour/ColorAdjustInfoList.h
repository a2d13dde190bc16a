/*
 * Holds three plain integers that can also be read and written by name through Qt's property
 * system. The setters store what they get, with no range check and no change signal.
 */
#pragma once

#include <QObject>

// Tone, contrast and saturation of the expert settings.
class ColorAdjustInfoList : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int ToneValue READ getToneValue WRITE setToneValue)
    Q_PROPERTY(int ContrastValue READ getContrastValue WRITE setContrastValue)
    Q_PROPERTY(int SaturationValue READ getSaturationValue WRITE setSaturationValue)

public:
    explicit ColorAdjustInfoList(QObject* parent = nullptr);
    ColorAdjustInfoList(const ColorAdjustInfoList& other);
    ColorAdjustInfoList& operator=(const ColorAdjustInfoList& other);
    ~ColorAdjustInfoList() override;

    int getToneValue() const { return m_tone; }
    void setToneValue(int value) { m_tone = value; }
    int getContrastValue() const { return m_contrast; }
    void setContrastValue(int value) { m_contrast = value; }
    int getSaturationValue() const { return m_saturation; }
    void setSaturationValue(int value) { m_saturation = value; }

    // The parent deletes its children, so an object given one must live on the heap or be
    // destroyed before that parent.
    void attachTo(QObject* parent) { setParent(parent); }
    void setParentTree(QObject* parent) { attachTo(parent); }

private:
    int m_tone = 0;
    int m_contrast = 0;
    int m_saturation = 0;
};
