#pragma once

#include "k-relay_export.h"

#include <QObject>
#include <QReadWriteLock>

namespace krelay {

class DeviceBaseInfo;
class DeviceSendCardParas;

// Picks the form of a record's setter that also asks the device to take the
// value (the plain setter only stores it; the refresh and the panels use that).
enum class ApplyToDevice { Queue };

// What every parameter record shares: the aggregate it belongs to (not
// owned; null for a record standing alone) and its own read-write lock,
// which only the owned constructor creates. The locking accessors of a
// record without a lock run unlocked (QReadLocker and QWriteLocker take null).
class KRELAY_EXPORT ParasRecordBase : public QObject
{
    Q_OBJECT

public:
    DeviceSendCardParas* getOwner() const { return m_pOwner; }
    QReadWriteLock* getLock() const { return m_pLock; }

protected:
    // The owner's identity, copied; false (nothing to queue for) without an owner.
    bool ownerIdentity(DeviceBaseInfo* out) const;

    ParasRecordBase();
    explicit ParasRecordBase(DeviceSendCardParas* owner);
    ~ParasRecordBase() override;

    DeviceSendCardParas* m_pOwner = nullptr;
    QReadWriteLock* m_pLock = nullptr;

private:
    Q_DISABLE_COPY(ParasRecordBase)
};

} // namespace krelay
