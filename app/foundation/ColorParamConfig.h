#pragma once

#include <QObject>
#include <QString>

// The colour parameters of one screen of a project. The screen's key is kept
// beside the properties: it is not stored and not copied with the values.
class ColorParamConfig : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int GlobalBrightness READ getGlobalBrightness WRITE setGlobalBrightness)
    Q_PROPERTY(int Gamma READ getGamma WRITE setGamma)
    Q_PROPERTY(int RBrightness READ getRBrightness WRITE setRBrightness)
    Q_PROPERTY(int GBrightness READ getGBrightness WRITE setGBrightness)
    Q_PROPERTY(int BBrightness READ getBBrightness WRITE setBBrightness)
    Q_PROPERTY(QString ScreenName READ getScreenName WRITE setScreenName)

public:
    // The six stored values of another record.
    void copyValuesFrom(const ColorParamConfig& other);
    QString screenUuid() const { return m_screenUuid; }
    void setScreenUuid(const QString& uuid) { m_screenUuid = uuid; }

    explicit ColorParamConfig(QObject* parent = nullptr);
    ~ColorParamConfig() override;

    int getGlobalBrightness() const { return m_globalBrightness; }
    void setGlobalBrightness(int value);
    int getGamma() const { return m_gamma; }
    void setGamma(int value);
    int getRBrightness() const { return m_rBrightness; }
    void setRBrightness(int value);
    int getGBrightness() const { return m_gBrightness; }
    void setGBrightness(int value);
    int getBBrightness() const { return m_bBrightness; }
    void setBBrightness(int value);
    QString getScreenName() const { return m_screenName; }
    void setScreenName(const QString& value);

private:
    QString m_screenUuid;
    int m_globalBrightness;
    int m_gamma;
    int m_rBrightness;
    int m_gBrightness;
    int m_bBrightness;
    QString m_screenName;
};
