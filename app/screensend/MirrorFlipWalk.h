#pragma once

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

class DeviceBaseInfo;
class DeviceDataAdapter;
class DeviceLinkSupervisor;
class QTimer;
class ResultDataOfDevice;

// The device data adapter's mirror and flip walks: device by device, the
// two mirror bytes (ports 1 to 3, then 4 to 6) read from or written to each
// sending device through the sending-card accessor. One walk at a time: the
// read and the write share their position and the accessor's mirror steps.
class MirrorFlipWalk : public QObject
{
    Q_OBJECT

public:
    using MirrorValues = QMap<QString, QMap<quint8, QList<quint8>>>;

    MirrorFlipWalk(DeviceDataAdapter* adapter, DeviceLinkSupervisor* link);

    void readMirrorData(const QMap<QString, QList<DeviceBaseInfo*>>& devices);
    void writeMirrorData(const MirrorValues& values);
    // The accessor's answers to the walk's current step.
    void mirrorDataRead(quint8 ports1to3, quint8 ports4to6);
    void portWritten(bool ok);
    // A failed result of the accessors: a walk that waits for it ends.
    void cardOperationFailed(const ResultDataOfDevice& result);

private:
    enum class Walk { None, Read, Write };

    void readAtWalkPosition();
    void writeAtWalkPosition();
    // Moves past the ports without (further) devices; whether a device is left.
    template <typename PerPort>
    bool skipToDevice(const QMap<QString, PerPort>& map);
    void finishRead(bool ok);
    void finishWrite(bool ok);
    // Ends a walk whose step got neither its data nor a failure result in
    // time (a failure the result dispatch gave to another operation).
    void armWatchdog();
    void timedOut();

    DeviceDataAdapter* m_adapter;
    DeviceLinkSupervisor* m_link;
    QMap<QString, QList<DeviceBaseInfo*>> m_readMap;
    int m_walkPort = 0;
    int m_walkDevice = 0;
    MirrorValues m_result;
    MirrorValues m_writeMap;
    Walk m_walk = Walk::None;
    QTimer* m_watchdog = nullptr;
};
