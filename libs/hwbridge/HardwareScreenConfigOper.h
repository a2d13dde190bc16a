#pragma once

#include "hwbridge_export.h"

#include "HardwareOperResultEventArgs.h"

#include <QMap>
#include <QObject>
#include <QPointF>
#include <QString>

#include <memory>

class DeviceBaseInfo;
class IPaxServerBaseProxy;
class PackageRequestReadData;
class RequestLane;
class ScreenDataInSoftSpace;
struct RequestReply;

// The simple screen configuration a sending card can carry of its own: a
// rectangle of equal cabinets wired port by port in one of eight serpentine
// patterns, 15 bytes at register 0x02100000 (01 55, screen X and Y, cabinet
// width and height, rows, columns, wiring code, cabinets per port). A read
// turns it into one screen record of port loads placed at (500, 500); for
// models that rotate, the DVI offsets and the rotation block at 0x02700000
// add the rotation of the whole screen or of single ports.
//
// A read is one chain of requests, one in flight at a time, and ends with
// exactly one readScreenConfigComplete (a refused or unanswered request on
// the way included); a start that returns 0 sent nothing and emits nothing.
// The flag write 55 00 makes the configuration read as invalid; it ends
// with one screenConfigFlagWritten carrying the reply's codes. The two run
// independently of each other.
//
// Both signals are the last thing the operator does in its slot, so a
// receiver may delete it (or its owner) inside.
class HWBRIDGE_EXPORT HardwareScreenConfigOper : public QObject
{
    Q_OBJECT

public:
    static constexpr int RequestTimeout = 800;
    static constexpr quint8 RotationValidMarker = 0xA8;
    static constexpr int RotationPortCount = 16;
    static constexpr int RotationScreenEntryOffset = 32;
    static constexpr int RotationPortEntryOffset = 48;
    static constexpr int RotationPortEntryLength = 16;
    static constexpr int RotationBlockLength = 512;
    static constexpr int ScreenOrigin = 500;

    HardwareScreenConfigOper();
    ~HardwareScreenConfigOper() override;

    // Keeps the proxy (not owned) and a copy of the device.
    void setDevice(IPaxServerBaseProxy* proxy, DeviceBaseInfo* device);
    // 0 when nothing was sent (no proxy or device, a read running, the
    // proxy refused); otherwise 1 and one readScreenConfigComplete follows.
    int readHardwareScreenConfig();
    // Writes 55 00 to 0x02100000. 0 when nothing was sent (no proxy or
    // device, a flag write still running, the proxy refused); otherwise 1
    // and one screenConfigFlagWritten follows.
    int setHardwareScreenConfigFlag();

    bool isScreenConfigValid() const { return m_configValid; }
    bool hasPositionOverride() const { return m_positionOverride; }
    quint16 getOverridePosX() const { return m_overridePosX; }
    quint16 getOverridePosY() const { return m_overridePosY; }
    // Owned by the operator; null until a configuration was accepted.
    ScreenDataInSoftSpace* getScreenData() const { return m_screen; }

    bool isWholeScreenRotated() const { return m_screenRotation; }
    bool isPortRotated() const { return m_portRotation; }
    int dviOffsetX() const { return m_dviOffsetX; }
    int dviOffsetY() const { return m_dviOffsetY; }

    // Wiring code (bit 0 column-wise, bit 1 from the right, bit 2 from the
    // bottom) to line type (bit 0 from the bottom, bit 1 from the right,
    // bit 2 column-wise); 7 and above give 7.
    static quint8 toLineType(quint8 wiringCode);

signals:
    void readScreenConfigComplete(void* sender, HardwareOperResultEventArgs result);
    void screenConfigFlagWritten(void* sender, HardwareOperResultEventArgs result);

private:
    void onCompleteReadRequest(const RequestReply& reply);
    void onCompleteWriteRequest(const RequestReply& reply);
    void slot_readDviOffsetComplete(const RequestReply& reply);
    void slot_readRotationFlagComplete(const RequestReply& reply);

    int readDviOffsetX();
    int readDviOffsetY();
    int readRotationFlag();
    bool parseScreenConfig(PackageRequestReadData* package);
    void applyRotationToPorts();
    void splitIntoPorts(quint8 lineType, int rows, int columns, int perPort);

    bool sendRead(PackageRequestReadData* package, void (HardwareScreenConfigOper::*step)(const RequestReply&));
    // Emits; the last thing a step does.
    void finish(bool success);
    QString where() const;

    const QString m_tagRead = QStringLiteral("readHardwareScreenConfig");
    const QString m_tagFlag = QStringLiteral("setHardwareScreenConfigFlag");
    const QString m_tagRotation = QStringLiteral("readRotationFlag");
    const QString m_tagDviX = QStringLiteral("readDviOffsetX");
    const QString m_tagDviY = QStringLiteral("readDviOffsetY");

    IPaxServerBaseProxy* m_proxy = nullptr;
    // The read chain and the flag write each have their own, so that
    // either can drop a start the proxy refused without touching the other.
    RequestLane* m_lane = nullptr;
    RequestLane* m_flagLane = nullptr;
    std::unique_ptr<DeviceBaseInfo> m_device;
    bool m_configValid = false;
    bool m_positionOverride = false;
    quint16 m_overridePosX = 0;
    quint16 m_overridePosY = 0;
    ScreenDataInSoftSpace* m_screen = nullptr;
    bool m_screenRotation = false;
    bool m_portRotation = false;
    double m_screenAngle = 0;
    QPointF m_storedScreenCentre;
    QMap<quint8, double> m_portAngles;
    QMap<quint8, QPointF> m_portCentres;
    quint16 m_rotatedPorts = 0;
    int m_dviOffsetX = 0;
    int m_dviOffsetY = 0;

    // Geometry of the accepted configuration, for the whole-screen centre.
    int m_cabinetWidth = 0;
    int m_cabinetHeight = 0;
    int m_rows = 0;
    int m_columns = 0;

    bool m_reading = false;
    bool m_writingFlag = false;
};
