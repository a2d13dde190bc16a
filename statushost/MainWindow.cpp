#include "MainWindow.h"

#include "MonitorDaraAccessor.h"
#include "ServerStub.h"
#include "StatusHostLog.h"

#include "DevRegistry.h"
#include "DeviceCapabilityCollection.h"
#include "StatusModelController.h"

#include <QCoreApplication>

#ifdef TESSMATE_STATUSHOST_TEST_BUTTONS
#include "InstanceServer.h"
#include "PackageBase.h"
#include "PackageRequestReadData.h"
#include "PaxServerMessageProxy.h"
#include "TGProtocolParser.h"

#include <QPushButton>
#endif

MainWindow::MainWindow(QWidget* parent)
    : QFrame(parent)
{
    setupForm();
    QMetaObject::connectSlotsByName(this);

    setGeometry(110000, 0, 1, 1);
    setWindowOpacity(0);
    setWindowFlags(Qt::Tool | Qt::X11BypassWindowManagerHint);

    qRegisterMetaType<enum_socket_cmd_Type>("enum_socket_cmd_Type");

    m_stub = new ServerStub;
    connect(m_stub, &ServerStub::signal_notifyCmd, this, &MainWindow::slot_reconnectDev, Qt::QueuedConnection);
    m_stub->startServer();

    loadDeviceCapabilities();

    m_engine = new MonitorDaraAccessor;
    connect(m_engine, &MonitorDaraAccessor::signal_readInfoResult, m_stub, &ServerStub::slot_readInfoResult,
            Qt::QueuedConnection);
    connect(m_stub, &ServerStub::signal_notifyCmd, m_engine, &MonitorDaraAccessor::slot_notifyCmd,
            Qt::QueuedConnection);

    DevRegistry::getInstance()->closeProcess(QStringLiteral("VellMonitorManager.exe"));
    DevRegistry::getInstance()->initProcess();
}

MainWindow::~MainWindow()
{
    delete m_stub;
    m_stub = nullptr;
    delete m_engine;
    m_engine = nullptr;
    DevRegistry::deleteInstance();
    DeviceCapabilityCollection::deleteInstance();
}

void MainWindow::setupForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("MainWindow"));
    resize(400, 300);
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Raised);
    setWindowTitle(QCoreApplication::translate("MainWindow", "Frame"));
#ifdef TESSMATE_STATUSHOST_TEST_BUTTONS
    struct Button
    {
        const char* name;
        int x;
        int y;
        const char* text;
    };
    static const Button buttons[] = {{"pushButton", 30, 110, "刷新屏体"},     {"pushButton_2", 30, 200, "重连接"},
                                     {"pushButton_3", 210, 110, "发送卡版本"}, {"pushButton_4", 210, 150, "接收卡版本"},
                                     {"pushButton_5", 210, 190, "所有版本信息"}, {"pushButton_6", 210, 240, "误码率"},
                                     {"pushButton_7", 240, 40, "TestPack"}};
    for (const Button& b : buttons) {
        auto* button = new QPushButton(this);
        button->setObjectName(QString::fromLatin1(b.name));
        button->setGeometry(b.x, b.y, 80, 20);
        button->setText(QCoreApplication::translate("MainWindow", b.text));
    }
#endif
}

void MainWindow::loadDeviceCapabilities()
{
    DeviceCapabilityCollection::createInstance(QCoreApplication::applicationDirPath() + QStringLiteral("/Devices/"));
}

void MainWindow::slot_reconnectDev(enum_socket_cmd_Type cmd)
{
    if (cmd != Cmd_ReconnectDevice)
        return;
    DevRegistry::getInstance()->reconnectdev();
    qCDebug(lcStatusHost) << "rec - ------";
}

#ifdef TESSMATE_STATUSHOST_TEST_BUTTONS
void MainWindow::on_pushButton_clicked()
{
    m_engine->addCmd(Cmd_ScreenData);
}

void MainWindow::on_pushButton_2_clicked()
{
    slot_reconnectDev(Cmd_ReconnectDevice);
}

void MainWindow::on_pushButton_3_clicked()
{
    m_engine->addCmd(Cmd_SenderVersion);
}

void MainWindow::on_pushButton_4_clicked()
{
    m_engine->addCmd(Cmd_ScannerVersion);
}

void MainWindow::on_pushButton_5_clicked()
{
    m_engine->addCmd(Cmd_AllVersion);
}

void MainWindow::on_pushButton_6_clicked()
{
    m_engine->addCmd(Cmd_ErrorRateData);
}

void MainWindow::on_pushButton_7_clicked()
{
    testReadPack();
}

void MainWindow::testReadPack()
{
    PaxServerMessageProxy* proxy = InstanceServer::getInstance();
    const unsigned int address = QStringLiteral("04000004").toUInt(nullptr, 16);
    const QStringList ports = proxy->equipmentTable().keys();
    for (const QString& port : ports) {
        for (int i = 0; i < 10000; ++i) {
            PackageRequestReadData* package = TGProtocolParser::ReadSender_ProgramInfo(
                address, port, 0, 3000, QStringLiteral("m_ReadSender_McuProgramInfo11"));
            if (!package)
                continue;
            connect(package, &PackageBase::CompleteRequestEvent, this, &MainWindow::CompleteReadImageInfoRequestEvent);
            if (!proxy->SendRequestReadData(package))
                TGProtocolParser::DeletcPackage(package);
        }
    }
}

void MainWindow::CompleteReadImageInfoRequestEvent(void* sender, PackageBase* package)
{
    Q_UNUSED(sender)
    TGProtocolParser::DeletcPackage(package);
}
#endif
