#pragma once

#include "k-relay_export.h"

#include <QObject>
#include <QReadWriteLock>

class DeviceSendCardParas;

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
    ParasRecordBase();
    explicit ParasRecordBase(DeviceSendCardParas* owner);
    ~ParasRecordBase() override;

    DeviceSendCardParas* m_pOwner = nullptr;
    QReadWriteLock* m_pLock = nullptr;

private:
    Q_DISABLE_COPY(ParasRecordBase)
};
