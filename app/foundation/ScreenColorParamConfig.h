#pragma once

#include <QList>
#include <QObject>

class ColorParamConfig;

// The root of a project's colour parameter file: one owned record per screen.
class ScreenColorParamConfig : public QObject
{
    Q_OBJECT

public:
    explicit ScreenColorParamConfig(QObject* parent = nullptr);
    ~ScreenColorParamConfig() override;

    // Own records with the six stored values of each of the other's records.
    ScreenColorParamConfig& operator=(const ScreenColorParamConfig& other);

    void clearColorParams();
    QList<ColorParamConfig*> getColorParams() const { return m_colorParams; }
    // Takes the record over.
    void addColorParam(ColorParamConfig* param);

private:
    QList<ColorParamConfig*> m_colorParams;
};
