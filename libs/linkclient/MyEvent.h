#ifndef MYEVENT_H
#define MYEVENT_H

#include "linkclient_export.h"

#include <QEvent>

class QObject;

// A notification the proxy posts to itself: delivered later on the proxy's
// thread, where event() turns it into its signal. The event owns the signal
// record and frees it with itself, after the signal has been delivered.
class LINKCLIENT_EXPORT MyEvent : public QEvent
{
public:
    template <typename Record>
    MyEvent(Type type, QObject* target, void* sender, Record* record)
        : QEvent(type)
        , m_target(target)
        , m_sender(sender)
        , m_record(record)
        , m_free([](void* r) { delete static_cast<Record*>(r); })
    {
    }
    ~MyEvent() override;
    MyEvent(const MyEvent&) = delete;
    MyEvent& operator=(const MyEvent&) = delete;

    QObject* target() const { return m_target; }
    void* sender() const { return m_sender; }
    void* record() const { return m_record; }

    // The event types, obtained from the toolkit when the library loads.
    static Type notifyRegisterErrType();
    static Type completeConnectEquipmentType();
    static Type beginConnectAllControllerType();
    static Type completeConnectAllControllerType();

private:
    QObject* m_target;
    void* m_sender;
    void* m_record;
    void (*m_free)(void*);
};

#endif // MYEVENT_H
