#pragma once

#include <QObject>
#include <QString>

class QTimer;
class TessmateWatcher;

// The main program's side of the send exchange with the video-processor
// plug-in (see KRelaySharedFiles): it names the device, asks for the send and
// turns the plug-in's one answer into a result, 0 sent, 2 not sent. An
// answer that comes while nothing was asked is no answer; silence ends as
// "not sent" after the time-out. GUI thread only.
class KRelaySendExchange : public QObject
{
    Q_OBJECT

public:
    explicit KRelaySendExchange(QObject* parent = nullptr);
    ~KRelaySendExchange() override;

    // Watches the main program's command file (from the window's start).
    void start();
    // Writes the device information text, then the request. False when the
    // shared files cannot be written (nothing is then waited for), with the
    // file that took nothing in *failedFile.
    bool ask(const QString& deviceInfoText, QString* failedFile = nullptr);
    bool isWaiting() const { return m_waiting; }
    void cancel();

    static int timeoutMs();
    static int setTimeoutMs(int ms);

signals:
    void answered(uchar result);

private:
    void finish(uchar result);

    TessmateWatcher* m_pWatcher = nullptr;
    QTimer* m_pTimer = nullptr;
    bool m_waiting = false;
};
