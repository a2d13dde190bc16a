/*
 * Plain public fields hold the state, and Qt properties expose them by name. Size and start point
 * are exposed as text, so the property AllScreenSize is a string while the member of that name is
 * a QSize.
 */
#pragma once

#include <QList>
#include <QObject>
#include <QPoint>
#include <QSize>
#include <QString>

class GunMeasurementPrecision;

// The screen state recorded with a batch, with the primaries measured in it.
class BatchStateData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString AllScreenSize READ sizeText WRITE setSizeText)
    Q_PROPERTY(QString AllScreenStartPoint READ startText WRITE setStartText)
    Q_PROPERTY(int ScreenIndex MEMBER ScreenIndex)
    Q_PROPERTY(int SelectHeight MEMBER SelectHeight)
    Q_PROPERTY(int SelectWidth MEMBER SelectWidth)
    Q_PROPERTY(QString SerialPort MEMBER SerialPort)
    Q_PROPERTY(int StartX MEMBER StartX)
    Q_PROPERTY(int StartY MEMBER StartY)

public:
    static const char* const MeasurementObjectName;

    BatchStateData() = default;
    ~BatchStateData() override;
    // Written out because QObject cannot be copied; the object name and parent stay those of the
    // target.
    BatchStateData& operator=(const BatchStateData& other);

    // Refers to the live list, whose records stay owned by this object.
    const QList<GunMeasurementPrecision*>& getGunMPrecision() const { return GunMPrecision; }
    // An empty list is ignored; the held records are deleted, the given ones owned.
    void setGunMPrecision(const QList<GunMeasurementPrecision*>& list);
    void clearGunMPrecision();
    void prepareForSave();

    QString sizeText() const;
    void setSizeText(const QString& text);
    QString startText() const;
    void setStartText(const QString& text);

    // An invalid size until one is set; its text is "(-1,-1)".
    QSize AllScreenSize{-1, -1};
    QPoint AllScreenStartPoint;
    int ScreenIndex = 0;
    int SelectHeight = 0;
    int SelectWidth = 0;
    QString SerialPort;
    int StartX = 0;
    int StartY = 0;
    // Owned: entries must be allocated with new and appear only once, since clearing deletes each.
    QList<GunMeasurementPrecision*> GunMPrecision;
};
