#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class PackageBase;

// Takes the completions of an owner's requests on the owner's thread and
// hands them on while the owner lives. An owner may be deleted with requests
// still in flight (its requester releases it inside the final callback, or
// destroys it mid-way); their replies would then be lost with the events
// queued for it. The relay outlives the owner until every request it
// watches has completed, frees the replies nobody is left to take, and then
// deletes itself.
class PendingReplyRelay : public QObject
{
    Q_OBJECT

public:
    using Delivery = std::function<void(void* sender, PackageBase* reply)>;

    // Lives on the owner's thread; not a child of it. The owner calls
    // detach() from its destructor.
    explicit PendingReplyRelay(QObject* owner);
    ~PendingReplyRelay() override;

    // The owner is going: deletes the relay now when nothing is in flight,
    // otherwise once the last reply has come and been freed.
    void detach();

    // Queues the package's completion to `deliver`; call before the send.
    void watch(PackageBase* package, Delivery deliver);
    // The send of a watched package was refused: it will not complete.
    void refused(PackageBase* package);
    int inFlight() const { return m_inFlight; }

private:
    QPointer<QObject> m_owner;
    int m_inFlight = 0;
};
