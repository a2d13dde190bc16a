#pragma once

#include <QObject>
#include <QString>

// One measured primary of a batch.
class GunMeasurementPrecision : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int GMPColor MEMBER GMPColor)
    Q_PROPERTY(QString StrVersion MEMBER StrVersion)
    Q_PROPERTY(float Cx MEMBER Cx)
    Q_PROPERTY(float Cy MEMBER Cy)
    Q_PROPERTY(float Lum MEMBER Lum)

public:
    enum Color { Red = 0, Green = 1, Blue = 2 };

    GunMeasurementPrecision() = default;
    GunMeasurementPrecision& operator=(const GunMeasurementPrecision& other);
    // Green for 1, blue for 2, red for anything else; owned by the caller.
    static GunMeasurementPrecision* createDefaultGunMeasurement(int colorIndex);

    int GMPColor = 0;
    QString StrVersion;
    float Cx = 0;
    float Cy = 0;
    float Lum = 0;
};
