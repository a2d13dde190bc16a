#pragma once

#include "hwbridge_export.h"

#include "HardwareOperResultEventArgs.h"
#include "HardwareScreenConfigOper.h"
#include "SoftSpaceOperBase.h"

#include <QObject>
#include <QString>

class DeviceBaseInfo;
class IPaxServerBaseProxy;
class NewSoftSpaceOper;
class OldSoftspaceOper;
class RequestLane;
struct RequestReply;

// The software space of one sending device as the multi-device accessors
// see it. A device's screens live in one of three places: the card's own
// hardware screen configuration (valid, it takes precedence), the sectioned
// layout ("KDSD" at the start of the software space) or the old fixed
// layout. A read finds out which and forwards; a write always writes the
// sectioned layout and, once that succeeded, marks the hardware
// configuration invalid (flag 55 00 at 0x02100000) so that the next read
// takes the new screens. A failed write leaves the hardware configuration
// as it was.
//
// One front serves one device for one operation and reports exactly once
// through the callback, with itself as the sender; the receiver may delete
// it inside (deleteLater is preferred). A start that returns false sent
// nothing and does not call back.
class HWBRIDGE_EXPORT SoftSpaceOper : public QObject, public SoftSpaceOperBase
{
    Q_OBJECT

public:
    static constexpr int FlagReadTimeout = 800;
    static constexpr int FlagLength = 4;

    explicit SoftSpaceOper(IPaxServerBaseProxy* proxy);
    ~SoftSpaceOper() override;

    void setDeviceInfo(DeviceBaseInfo* device) override;
    bool readScreenData(SoftSpaceResultCallback callback, void* context) override;
    bool writeScreenData(SoftSpaceResultCallback callback, void* context) override;
    // The sectioned layout's; the front always writes that one.
    bool setScreenDataList(QList<ScreenDataInSoftSpace*>* screens) override;
    // From the hardware configuration when it was valid, else from the
    // layout the flag read chose.
    bool getScreenDataList(QList<ScreenDataInSoftSpace*>* screens) override;

    // The front's own copy; null before setDeviceInfo.
    DeviceBaseInfo* getDeviceInfo() const { return m_device; }
    // Which layout the last flag read found.
    bool isNewLayout() const { return m_newLayout; }

public slots:
    void onReadScreenConfigComplete(void* sender, HardwareOperResultEventArgs result);
    void onScreenConfigFlagWritten(void* sender, HardwareOperResultEventArgs result);

private:
    void onCompleteReadRequest(const RequestReply& reply);
    static void onInnerReadComplete(void* sender, HardwareOperResultEventArgs* result, void* context);
    static void onInnerWriteComplete(void* sender, HardwareOperResultEventArgs* result, void* context);

    // The last thing the front does: the receiver may delete it inside.
    void reportRead(const HardwareOperResultEventArgs& result);
    void reportWrite(const HardwareOperResultEventArgs& result);
    QString where() const;

    const QString m_flagTag = QStringLiteral("ReadSoftSpaceFlag");

    OldSoftspaceOper* m_oldOper = nullptr;
    NewSoftSpaceOper* m_newOper = nullptr;
    DeviceBaseInfo* m_device = nullptr;
    IPaxServerBaseProxy* m_proxy = nullptr;
    RequestLane* m_lane = nullptr;
    HardwareScreenConfigOper m_screenConfig;
    bool m_newLayout = false;
    bool m_reading = false;
    bool m_writing = false;
    SoftSpaceResultCallback m_readCallback = nullptr;
    void* m_readContext = nullptr;
    SoftSpaceResultCallback m_writeCallback = nullptr;
    void* m_writeContext = nullptr;
    bool m_awaitingFlagWrite = false;
    HardwareOperResultEventArgs m_writeResult;
    signed char m_deviceIndex = -1;
    QString m_portName;
};
