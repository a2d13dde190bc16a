#pragma once

#include "StatusModelEnums.h"

#include <QFrame>

class MonitorDaraAccessor;
class PackageBase;
class QPushButton;
class ServerStub;

// The monitor server's one window: never visible (off the screen, one pixel,
// transparent), it gives the process its event loop and owns the server
// stub and the polling engine, which it starts and stops in order.
//
// The developer build (TESSMATE_STATUSHOST_TEST_BUTTONS) carries seven test
// buttons that inject commands; a user build has none, and no request flood.
class MainWindow : public QFrame
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    void loadDeviceCapabilities();

    ServerStub* stub() const { return m_stub; }
    MonitorDaraAccessor* engine() const { return m_engine; }

public slots:
    void slot_reconnectDev(enum_socket_cmd_Type cmd);

#ifdef TESSMATE_STATUSHOST_TEST_BUTTONS
    void on_pushButton_clicked();
    void on_pushButton_2_clicked();
    void on_pushButton_3_clicked();
    void on_pushButton_4_clicked();
    void on_pushButton_5_clicked();
    void on_pushButton_6_clicked();
    void on_pushButton_7_clicked();
    void testReadPack();
    void CompleteReadImageInfoRequestEvent(void* sender, PackageBase* package);
#endif

private:
    void setupForm();

    ServerStub* m_stub = nullptr;
    MonitorDaraAccessor* m_engine = nullptr;
};
