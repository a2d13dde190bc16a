#pragma once

#include <QObject>
#include "SeamAdjustMainWidget.h"

#include <QMap>
#include <QPointer>
#include <QString>

class IPaxServerBaseProxy;
class JobHost;
class ScreenSendJob;

// The seam adjustment window of the device page: a new window for every
// opening on the hardware's screens (after the hardware screen check), the monitor server's pause
// held from the opening until the window has closed, the question after a
// device refresh and the language relay.
class SeamWindowJob : public QObject
{
    Q_OBJECT

public:
    // What the job reads of the main window.
    class Window
    {
    public:
        virtual ~Window() = default;
        // The hardware screen check before an opening; a refusal is shown.
        virtual bool checkHardwareScreens() = 0;
        // The screens' names by their scenes' ids, as their tabs show them.
        virtual QMap<QString, QString> screenNameMap() const = 0;
        // The link's proxy, null without a link.
        virtual IPaxServerBaseProxy* serverProxy() const = 0;
    };

    // The seam window opens over the host's window (which parents its
    // questions), on the screens of the send job's last send; the host
    // holds the monitor server's pause.
    SeamWindowJob(Window& window, JobHost& host, const ScreenSendJob& sendJob);
    ~SeamWindowJob() override;

    void open();
    void retranslateUi();
    // After a device refresh with the window shown: asks whether to close
    // it. False when the operator said "否" (the refresh's handling ends).
    bool askCloseAfterRefresh();
    // The communication server went (false) or came back (true). A window
    // open at the death lets the monitor server's pause go at once (a local
    // file write); once the server is back, a window the death's road left
    // hidden gives every card its own gamma table and ends, or the operator
    // is told which cards still hold the window's gamma.
    void serverConnectionChanged(bool connected);

    SeamAdjustMainWidget* window() const { return m_window; }

private:
    Window& m_mainWindow;
    JobHost& m_host;
    const ScreenSendJob& m_sendJob;
    QPointer<SeamAdjustMainWidget> m_window;
    // Opened and not closed: the window's pause is held.
    bool m_opened = false;
    // Open at the server's death: the cards wait for their gamma tables.
    bool m_owed = false;
};
