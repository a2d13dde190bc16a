#ifndef HARDWAREINTERACTBASE_H
#define HARDWAREINTERACTBASE_H

#include "linkclient_export.h"

#include <QObject>

#include <cstdint>

class IPaxServerBaseProxy;
class ResultDataBase;

// Base of every hardware accessor: holds the server proxy (not owned) and
// reports the end of an operation with one signal. The result record passes
// to the receivers of the signal; the emitter keeps no reference.
class LINKCLIENT_EXPORT HardwareInteractBase : public QObject
{
    Q_OBJECT

public:
    HardwareInteractBase();
    explicit HardwareInteractBase(IPaxServerBaseProxy* proxy);
    // A copy has no parent and no connections.
    HardwareInteractBase(const HardwareInteractBase& other);
    HardwareInteractBase& operator=(const HardwareInteractBase& other);
    ~HardwareInteractBase() override;

    IPaxServerBaseProxy* serverProxy() const { return m_serverProxy; }

    // Emits OnNotifyCompletedEvent at once, in the calling thread.
    void NotifyCompletedEvent(ResultDataBase* result);

signals:
    void OnNotifyCompletedEvent(ResultDataBase* result);

protected:
    uint8_t reservedByte1 = 0;
    uint8_t reservedByte2 = 0;
    uint16_t reservedWord = 0;
    IPaxServerBaseProxy* m_serverProxy = nullptr;
};

#endif // HARDWAREINTERACTBASE_H
