#pragma once

#include "hwbridge_export.h"

#include "SoftSpaceResultCallback.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QPoint>
#include <QPointF>
#include <QSize>
#include <QString>
#include <QStringList>

class CabinetInfo;
class DeviceBaseInfo;
class IPaxServerBaseProxy;
class PackageBase;
class RequestLane;
struct RequestReply;

// Writes the screen parameters of one sending device: DVI picture size and
// start, the region of every output port, the receiving-card count of every
// port, the position of every receiving card in its port and, for a device
// that rotates cabinets, the rotation data and switches.
//
// The cabinets become a table of labelled steps, each a list of write
// packages; the steps go out one after the other in the labels' string
// order, all packages of a step at once. A step ends when every one of its
// packages has completed, and the send fails on the first failed package.
//
// Use: construct with the proxy, setScreenData, start. A start that returns
// true reports exactly once through the callback (a refused package, a
// time-out and an empty table included); the callback's owner may delete
// the sender inside it. A start that returns false sent nothing and does
// not call back. A sender is used for one send.
//
// After a successful send the device's cabinets, in screen coordinates, and
// the DVI start become the device's reference in ChangeCabinetManager; a
// failed send leaves the reference as it was.
class HWBRIDGE_EXPORT ScreenDataSender : public QObject
{
    Q_OBJECT

public:
    // Register tables the layout must fit.
    static constexpr int PortCount = 16;
    static constexpr int DistributePlaces = 1024;
    static constexpr int RotatePlaces = 256;

    explicit ScreenDataSender(IPaxServerBaseProxy* proxy);
    ~ScreenDataSender() override;

    // Copies the cabinets and prepares the steps: every step when
    // detectChanges is false, otherwise only what changed since the last
    // successful send to the device. False, with the sender unchanged, for a
    // null device or list and for a layout the card cannot hold (a port from
    // 16 on, a DVI start or position outside 0..65535, more receiving cards
    // on a port than its tables hold). The device stays the caller's and
    // must outlive the sender.
    bool setScreenData(DeviceBaseInfo* device, int dviX, int dviY, QList<CabinetInfo*>* cabinets,
                       bool rotationSupported, bool detectChanges);

    // False when no device was prepared, there is no proxy, or the sender
    // was started before.
    bool start(SoftSpaceResultCallback callback, void* context);
    static bool start(ScreenDataSender* sender, SoftSpaceResultCallback callback, void* context);

    DeviceBaseInfo* getDeviceInfo() const { return m_device; }

    // The labels of the prepared steps, in sending order.
    QStringList preparedStepLabels() const { return m_steps.keys(); }
    int dviWidth() const { return m_dviWidth; }
    int dviHeight() const { return m_dviHeight; }

    // Step labels; a table sends them in this string order.
    static const QString LabelDviInfo;
    static const QString LabelPortData;
    static const QString LabelCardCount;
    static const QString LabelRotateCmdFlag;
    static const QString LabelPortRotateEnable;
    static const QString LabelZoneCount;
    static const QString LabelDistribute;
    static const QString LabelScannerBoardRotate;
    static const QString LabelRotateEnable;
    static const QString LabelRotateCalculate;
    static const QString LabelComplexScreenFlag;
    static const QString LabelScannerBoardLoad;
    static const QString LabelScanBoardSize;

private:
    // Every package of a step, taken or refused, comes back here once.
    void onCompleteRequest(const RequestReply& reply);
    void recordFailure(int commResult, int packageResult, int ackCode);

    using PortGroups = QMap<uchar, QMap<ushort, CabinetInfo*>*>;
    // Port -> zone start -> the zone's entries (null where a place has no cabinet).
    using Zones = QMap<uchar, QMap<ushort, QList<CabinetInfo*>>>;

    bool prepare(DeviceBaseInfo* device, int dviX, int dviY, const QList<CabinetInfo*>& cabinets,
                 bool rotationSupported, bool detectChanges);
    bool buildFullSteps();
    bool buildChangedSteps();
    bool computePortLayout();
    void buildZones(int entrySize, Zones* zones) const;
    // Zone cells the port's cabinets cover, for the zone count table.
    quint32 zoneCount(uchar port) const;

    bool addDviSteps();
    bool addPortDataStep(bool rotate);
    bool addCardCountStep();
    bool addPortRotateEnableStep();
    bool addZoneCountStep();
    bool addDistributeStep(const Zones& zones);
    bool addScannerBoardRotateStep(const Zones& zones);
    bool addRotateEnableStep(bool on);
    bool addRotateCalculateStep();
#ifdef TESSMATE_MAIN_BUILD
    bool addRotateCmdFlagStep();
#endif
    bool addStep(const QString& label, const QList<PackageBase*>& packages);
    bool validLayout(const QList<CabinetInfo*>& cabinets, int dviX, int dviY) const;

    void sendNextStep();
    void finishStep();
    void report(bool success, int commResult, int packageResult, int ackCode);
    void storeReference();
    void takeStateFrom(ScreenDataSender& other);
    void clearData();
    void clearSteps();

    int m_zoneCellSize = 32;
    int m_loadRowWidthLimit = 1024;
    int m_timeout = 1000;

    IPaxServerBaseProxy* m_proxy = nullptr;
    // Made by start(): a sender prepared in a draft never sends.
    RequestLane* m_lane = nullptr;
    DeviceBaseInfo* m_device = nullptr;
    QList<CabinetInfo*> m_cabinets;  // moved into port coordinates by computePortLayout
    QList<CabinetInfo*> m_reference; // screen coordinates, for the change manager
    int m_dviX = 0;
    int m_dviY = 0;
    int m_dviWidth = -1;
    int m_dviHeight = -1;
    PortGroups m_portGroups;
    PortGroups m_changedPortGroups;
    QMap<uchar, QPointF*> m_portOffsets;
    QMap<uchar, QSize*> m_portSizes;
    QMap<uchar, QMap<ushort, QPoint>> m_portLoadPositions;
    QMap<uchar, QSize*> m_portLoadSizes;
    QList<uchar> m_rotatedPorts;
    bool m_rotationSupported = false;

    QMap<QString, QList<PackageBase*>*> m_steps;
    QString m_currentLabel = QStringLiteral("NULL");
    int m_inFlight = 0;
    bool m_stepFailed = false;
    int m_failComm = 1;
    int m_failPackage = 0;
    int m_failAck = 0;

    SoftSpaceResultCallback m_callback = nullptr;
    void* m_context = nullptr;
    bool m_prepared = false;
    bool m_started = false;
    bool m_finished = false;
};
