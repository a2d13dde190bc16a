#pragma once

#include <QObject>

class QSocketNotifier;

// Turns SIGTERM and SIGINT into a signal on the event loop, so the server
// ends through its ordinary shutdown (state saved, windows closed). Until
// handToLoop() they end the process at once, as by default: the start may
// wait in a call the loop would never see end (a log file that is a FIFO),
// and before it is done there is nothing to save.
class SignalWatcher : public QObject
{
    Q_OBJECT
public:
    explicit SignalWatcher(QObject* parent = nullptr);
    ~SignalWatcher() override;

    bool isWatching() const { return m_notifier != nullptr; }
    // From now on a signal waits for the event loop.
    void handToLoop();

signals:
    void terminationRequested(int signalNumber);

private:
    void readSignal();

    QSocketNotifier* m_notifier = nullptr;
};
