// The start window's watch over the communication server link.
#include "AppGuider.h"

#include "CustomMegBox.h"
#include "DeviceDataAdapter.h"
#include "ProcessControl.h"
#include "ProgramFolder.h"
#include "ServerRoad.h"
#include "ShellLog.h"
#include "WinMsg.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QTimer>

namespace {

// The longest the question waits for the running operations' results.
constexpr int QuestionDelayBoundMs = 60000;

// An operation still runs (its wait window is up) or still shows its result
// (a message box is open): the question comes after both, not over the box
// the operator is reading.
bool operationWaiting()
{
    for (QWidget* top : QApplication::topLevelWidgets()) {
        // By class name: the plug-in's wait window is a class of its own.
        if ((top->inherits("Dialog_Processing") || top->inherits("CustomMessageBox")) && top->isVisible())
            return true;
    }
    return false;
}

} // namespace

void AppGuider::setWorkWindow(QWidget* window)
{
    m_workWindow = window;
}

QWidget* AppGuider::questionParent() const
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    if (m_workWindow && m_workWindow->isVisible())
        return m_workWindow;
    // A working window shown in place of the main window (the multi-batch
    // correction has no owner): the one the operator sees.
    if (QWidget* active = QApplication::activeWindow(); active && active != this && active->isVisible())
        return active;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top != this && top->isVisible() && top->isWindow() && top->windowType() == Qt::Window)
            return top;
    }
    return const_cast<AppGuider*>(this);
}

AppGuider::ExitHandler& AppGuider::exitHandler()
{
    static ExitHandler handler;
    return handler;
}

AppGuider::ExitHandler AppGuider::setExitHandler(ExitHandler handler)
{
    ExitHandler previous = exitHandler();
    exitHandler() = std::move(handler);
    return previous;
}

void AppGuider::startServerLink()
{
    m_serverPath = ProgramFolder::path() + QLatin1Char('/') + DeviceDataAdapter::serverProgramName() + QLatin1Char('/')
                   + ProcessControl::executableName(DeviceDataAdapter::serverProgramName());
    m_serverConnected = m_adapter->initServerLink(m_serverPath);
    setServerStatus(m_serverConnected ? ServerStatus::Connected : ServerStatus::NotConnected);
    // A plug-in hosted here brings a dead server back as the device list's
    // refresh does, so that this window's state and lists come back with it.
    ServerRoad::setStarter([this] {
        if (!m_serverConnected || !m_adapter->isServerRunning())
            slot_reConnect();
        return m_serverConnected;
    });
}

void AppGuider::setServerStatus(ServerStatus status)
{
    m_serverStatus = status;
    m_statusOverride.clear();
    QString text;
    switch (status) {
    case ServerStatus::Connected:
        text = tr("服务已连接");
        break;
    case ServerStatus::NotConnected: {
        // A runtime folder that cannot carry the link is named, with why.
        const QString problem = winmsg::folderProblem();
        text = problem.isEmpty() ? tr("服务未连接") : tr("服务未连接：%1").arg(problem);
        break;
    }
    case ServerStatus::Exited:
        text = tr("服务已退出");
        break;
    }
    m_labelStatus->setText(text);
}

void AppGuider::showStatus(const QString& text)
{
    m_statusOverride = text;
    m_labelStatus->setText(text);
}

QString AppGuider::statusText() const
{
    return m_labelStatus->text();
}

bool AppGuider::checkServerConnection()
{
    if (!m_adapter)
        m_adapter = DeviceDataAdapter::getInstance();
    // A server that died a moment ago counts as gone, reported or not.
    if (m_serverConnected && m_adapter->isServerRunning()) {
        emit signal_serverConnected(true);
        return true;
    }
    m_serverConnected = m_adapter->reconnectServer(m_serverPath);
    if (!m_serverConnected) {
        setServerStatus(ServerStatus::NotConnected);
        const int answer = CustomMegBox::questionMessageBox(questionParent(), tr("提示"), tr("通讯服务未正常运行,请重新启动软件!"),
                                                            tr("确定"), tr("取消"));
        if (answer == 1)
            endProgram();
        return false;
    }
    setServerStatus(ServerStatus::Connected);
    emit signal_serverConnected(true);
    return true;
}

void AppGuider::endProgram()
{
    // Language changes and deleted recent entries live only in memory until
    // the configuration is written: write it before the program ends.
    saveConfiguration();
    m_exiting = true;
    if (exitHandler())
        exitHandler()(0);
    else
        QCoreApplication::exit(0);
}

void AppGuider::slot_notifyRegisterErrEvent(void* /*sender*/, NotifyRegisterErrorEventArgs* /*args*/)
{
    if (!m_serverConnected)
        return;
    m_serverConnected = false;
    // Told at once: what starts from now fails at once, what runs ends with
    // its own result; the question comes after those.
    emit signal_serverConnected(false);
    clearDeviceList();
    clearScreenList();
    setServerStatus(ServerStatus::Exited);
    // The question is for an editing window in use: one handed a design, or
    // one shown again on its design.
    if (!m_designOpen && !(m_workWindow && m_workWindow->isVisible())) {
        slot_screenConfigWndClosed(false);
        return;
    }
    const QDeadlineTimer bound(QuestionDelayBoundMs);
    auto* wait = new QTimer(this);
    wait->setInterval(50);
    connect(wait, &QTimer::timeout, this, [this, wait, bound] {
        if (operationWaiting() && !bound.hasExpired())
            return;
        wait->stop();
        wait->deleteLater();
        // A server brought back meanwhile leaves nothing to ask.
        if (!m_serverConnected)
            askAfterServerExit();
    });
    wait->start();
}

void AppGuider::askAfterServerExit()
{
    QWidget* parent = questionParent();
    // The window asked over goes too when it is one of the working windows
    // that stand in for the main window.
    const QPointer<QWidget> shown = parent == this ? nullptr : parent->window();
    const int answer = CustomMegBox::questionMessageBox(
        parent, tr("提示"), tr("底层通讯服务退出，操作界面将自动关闭，是否保存当前工程？"), tr("是"), tr("否"));
    if (answer == 1)
        emit signal_saveProject();
    // As the message says: the editing window closes, with the windows it
    // opened (a modal one ends its wait as rejected), and the start window
    // comes back.
    const QList<QPointer<QWidget>> working{m_workWindow, shown};
    for (QWidget* top : QApplication::topLevelWidgets()) {
        for (QWidget* owner = top; owner && top->isVisible(); owner = owner->parentWidget()) {
            if (owner != this && working.contains(owner))
                top->hide();
        }
    }
    slot_screenConfigWndClosed(false);
}
