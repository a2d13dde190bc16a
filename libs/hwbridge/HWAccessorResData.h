#pragma once

#include "hwbridge_export.h"

#include "DataSendRes.h"
#include "SendDataType.h"

#include <QList>
#include <QObject>

// Result bookkeeping of the multi-device software-space accessors. A step
// starts one sub-operation per device and each reports exactly once through
// sendResultManagerSignal (null for a success, a new failure record
// otherwise). When the last expected report is in, a step without failures
// asks sendNextLoop to start the follow-up step; anything else ends the
// operation with one notifySendBkResult.
//
// A subclass starts an operation with deleteSendFailureList(), the received
// count 0 and the expected count set to the sub-operations it starts; one
// that cannot start is reported at once with a failure record. Nothing to do:
// one report (null, OneShotStep) ends the operation with success.
class HWBRIDGE_EXPORT HWAccessorResData : public QObject
{
    Q_OBJECT

public:
    HWAccessorResData();
    // Frees the list, not the records in it: the subclass decides.
    ~HWAccessorResData() override;

    // Takes ownership of failure.
    void sendResultManagerSignal(DataSendRes* failure, SendDataType type);
#ifdef TESSMATE_MAIN_BUILD
    // The main program's name of the same bookkeeping: one device result
    // (null for a success), the operation ends after the last expected one.
    void sendResultManager(DataSendRes* result, SendDataType step) { sendResultManagerSignal(result, step); }
#endif
    // Starts the step after `type`. True: a follow-up step runs (its
    // reports come later) or there is nothing more to do; false: it could
    // not start (the subclass has appended a failure record).
    virtual bool sendNextLoop(SendDataType type);
    // notifySendBkResult with a copy of the failure list, true when it is empty.
    void sendCompleteSignal();
    void deleteSendFailureList();

    QList<DataSendRes*> sendFailureList() const { return m_sendFailureList; }
    int expectedResultCount() const { return m_expectedResultCount; }
    int receivedResultCount() const { return m_receivedResultCount; }

signals:
    // The records stay valid until the accessor's next operation or its
    // end; receivers read them at once and never delete them.
    void notifySendBkResult(QList<DataSendRes*> failures, bool success);

public slots:
    void sendResultManagerSlot(DataSendRes* failure, SendDataType type);

protected:
    QList<DataSendRes*> m_sendFailureList;
    int m_expectedResultCount = 0;
    int m_receivedResultCount = 0;
};
