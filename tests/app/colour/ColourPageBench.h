#pragma once

// The main window online over the build's default rig in process (the test
// proxy, the program's waits at once), on a screen of three cabinets on two
// outputs of COM3's sending card beside cards of the same chains that are
// not on it; the window shown and active with its Colour page open, so that
// a test clicks and types into the page's boxes as a user does and reads
// the rig's whole state back.
//
//   colourbench::Bench bench;
//   QVERIFY(bench.start());
//   const RigStateDiff::Snapshot before = bench.snapshot();
//   bench.type(bench.frame()->gammaSpinBox(), "2.2");
//   QVERIFY(bench.settle());

#include "../screensend/AdapterTestSupport.h"
#include "InstantWaits.h"
#include "RigStateDiff.h"

#include "AdjustRecvingParam.h"
#include "CabinetInfo.h"
#include "ColorAdjustFrame.h"
#include "ColourGamutWidget.h"
#include "ColourPage.h"
#include "CustomAdjustBrightness.h"
#include "DeviceBaseInfo.h"
#include "KvTabBar.h"
#include "KvTabWidget.h"
#include "MainWindow.h"
#include "MainWindowWidgets.h"
#include "ProgramFolder.h"
#include "ScreenDataInEditZone.h"
#include "ScreenScene.h"
#include "SystemConfigManager.h"
#include "TabBarRd.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QtTest>

#include <memory>

namespace colourbench {

const QString Port = QStringLiteral("COM3");
// The receiving cards' colour block.
constexpr quint32 Block = 0x02000000;
constexpr int Bound = 20000;

struct Place
{
    int out;
    int card;
};
// The screen's cabinets, and the cards of the same chains that are not on it.
const QList<Place> OnScreen{{0, 0}, {0, 1}, {1, 0}};
const QList<Place> OffScreen{{0, 2}, {0, 3}, {1, 1}};

inline QString cardText(const Place& place)
{
    return RigTarget::cardSpace(Port, 0, place.out, place.card).toString();
}

// The build's default rig as delivered; latencyMs, when given, is the time
// the rig takes for every request (a serial line's pace).
inline QJsonObject defaultRig(int latencyMs = 0)
{
    QFile file(AdapterTest::builtServerFolder() + QStringLiteral("/rigs/default.json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    if (latencyMs > 0) {
        QJsonObject clock = root.value(QStringLiteral("clock")).toObject();
        QJsonObject latency = clock.value(QStringLiteral("latency")).toObject();
        latency.insert(QStringLiteral("baseMs"), latencyMs);
        clock.insert(QStringLiteral("latency"), latency);
        root.insert(QStringLiteral("clock"), clock);
    }
    return root;
}

class Bench
{
public:
    ~Bench() { stop(); }

    // Everything a test process needs once, before the first bench.
    static bool prepare(AdapterTest::Environment& env, const QTemporaryDir& config)
    {
        if (!env.setUp())
            return false;
        QStandardPaths::setTestModeEnabled(true);
        qApp->setQuitOnLastWindowClosed(false);
        // The colour temperature data of the program folder.
        ProgramFolder::setPath(QStringLiteral(TESSMATE_BIN_DIR));
        SystemConfigManager::deleteInstance();
        return SystemConfigManager::getInstance()->loadSystemConfig(QStringLiteral("config.cfg"), config.path());
    }

    bool start(int latencyMs = 0)
    {
        stop();
        m_rig = std::make_unique<AdapterTest::InProcessRig>();
        QString why;
        if (!m_rig->rig()->load(defaultRig(latencyMs), AdapterTest::builtServerFolder() + QStringLiteral("/rigs"),
                                &why)) {
            qWarning() << "the default rig does not load:" << why;
            return false;
        }
        m_adapter = m_rig->attach(AdapterTest::loadCapabilities(m_caps.path()));
        if (!m_adapter)
            return false;
        m_window = std::make_unique<MainWindow>(nullptr);
        if (!openScreen())
            return false;
        return showColourPage();
    }

    // After the caller closed the window: the program started again over
    // the same rig when restart is set, and a new window on the saved
    // project with its Colour page open, as the program hands a window the
    // devices it found.
    bool reopen(const QString& project, bool restart)
    {
        m_window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (restart) {
            m_rig->detach();
            m_adapter = m_rig->attach(AdapterTest::loadCapabilities(m_caps.path()));
            if (!m_adapter)
                return false;
        }
        m_window = std::make_unique<MainWindow>(nullptr);
        m_window->setServerConnected(true);
        m_window->takeOnlineDevices(AdapterTest::foundDevices(m_adapter));
        if (!m_window->openProject(project)) {
            qWarning() << "the project did not open:" << m_window->lastProjectError();
            return false;
        }
        if (!QTest::qWaitFor([this] { return !m_adapter->isUpdating(); }, Bound))
            return false;
        return showColourPage();
    }

    void stop()
    {
        m_window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (m_rig)
            m_rig->detach();
        m_rig.reset();
        m_adapter = nullptr;
    }

    MainWindow* window() const { return m_window.get(); }
    ColourPage* page() const { return m_window->widgets().colourPage(); }
    ColorAdjustFrame* frame() const { return page()->colorAdjustFrame(); }
    CustomAdjustBrightness* rgb() const { return page()->customAdjustBrightness(); }
    AdjustRecvingParam* options() const { return page()->adjustRecvingParam(); }
    ColourGamutWidget* gamut() const { return page()->colourGamutWidget(); }
    Rig* rig() const { return m_rig->rig(); }

    RigStateDiff::Snapshot snapshot() const { return RigStateDiff::take(*rig()); }

    // A click into the box, Ctrl+A, the text typed, Return: as a user types.
    static void type(QAbstractSpinBox* box, const QString& text)
    {
        QLineEdit* edit = box->findChild<QLineEdit*>();
        QTest::mouseClick(edit, Qt::LeftButton, {}, edit->rect().center());
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }
    // The same at a user's pace: between the keys the window shows the
    // cards' values on the page, as its cabinet timer does while the rig
    // answers.
    void typeAtUsersPace(QAbstractSpinBox* box, const QString& text)
    {
        QLineEdit* edit = box->findChild<QLineEdit*>();
        QTest::mouseClick(edit, Qt::LeftButton, {}, edit->rect().center());
        refresh();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        refresh();
        for (const QChar key : text) {
            QTest::keyClick(edit, key.toLatin1());
            refresh();
        }
        QTest::keyClick(edit, Qt::Key_Return);
    }
    // The window's refresh of the cabinets and of the page.
    void refresh()
    {
        m_window->updateDeviceList();
        m_window->on_timerUpdateCanbinet();
        QCoreApplication::processEvents();
    }
    // A click into the box, and nothing typed.
    static void clickInto(QAbstractSpinBox* box)
    {
        QLineEdit* edit = box->findChild<QLineEdit*>();
        QTest::mouseClick(edit, Qt::LeftButton, {}, edit->rect().center());
    }
    static void click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center()); }
    // A check box is clicked on its mark, at its left end.
    static void tick(QWidget* box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2)); }

    // Until every write of the page has been answered and the window's
    // refresh of the cabinets that its changes asked for has run.
    bool settle()
    {
        const auto idle = [this] { return m_rig->proxy()->pendingRequestCount() == 0 && !gamut()->isSending(); };
        for (int round = 0; round < 2; ++round) {
            if (!QTest::qWaitFor(idle, Bound))
                return false;
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents();
            // What the window's cabinet timer would do within 100 ms.
            m_window->on_timerUpdateCanbinet();
            QCoreApplication::processEvents();
        }
        return idle();
    }

    // The writes of the rig's log that reached the card at address (by
    // itself or in a broadcast), since the log was cleared.
    int writesAt(const Place& place, quint32 address) const
    {
        int count = 0;
        for (const RigLogEntry& entry : rig()->log()) {
            const RigRequest& r = entry.request;
            const bool card = r.isCardRequest() && r.portName == Port
                              && (r.desAddr == 0 || r.desAddr == RigRequest::AllDevices || r.broadcast)
                              && (r.outputPort == place.out || r.outputPort == RigRequest::AllOutputs)
                              && (r.cardIndex == place.card || r.cardIndex == RigRequest::AllCards);
            count += card && r.isWrite() && !entry.refused && r.address == address ? 1 : 0;
        }
        return count;
    }
    QByteArray held(const Place& place, quint32 address, int length) const
    {
        return rig()->peek(RigTarget::cardSpace(Port, 0, place.out, place.card), address, length);
    }

private:
    bool showColourPage()
    {
        m_window->resize(1600, 1000);
        m_window->show();
        if (!QTest::qWaitForWindowActive(m_window.get()))
            return false;
        // The Colour tab, as a user opens it.
        TabBarRd* tabs = m_window->widgets().rightTabBar()->getTabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
        if (m_window->widgets().rightTabWidget()->currentIndex() != 1)
            return false;
        // Nothing selected: the whole screen is the target.
        m_window->currentScene()->clearSelection();
        return settle();
    }

    bool openScreen()
    {
        DeviceBaseInfo card(0x0101, Port, 0, true, 4);
        card.setDevOnlineState(1);
        auto screen = std::make_unique<ScreenDataInEditZone>();
        screen->uuid = QUuid::createUuid();
        auto device = std::make_unique<DeviceBaseInfo>(card);
        screen->devicePoints.insert(device.get(), QPoint());
        int x = 0;
        for (const Place& p : OnScreen) {
            auto* cabinet = new CabinetInfo(128, 128);
            cabinet->setPositionX(x);
            x += 128;
            *cabinet->getDeviceInfo() = card;
            cabinet->setPortID(static_cast<signed char>(p.out));
            cabinet->setUnConnectID(static_cast<unsigned short>(p.card));
            screen->cabinets << cabinet;
        }
        QList<DeviceBaseInfo*> known;
        m_adapter->updateDeviceList(&known);
        QList<DeviceBaseInfo> values;
        for (const DeviceBaseInfo* d : qAsConst(known))
            values << *d;
        m_window->takeOnlineDevices(values);
        const bool opened = m_window->openOnlineScreenConfig({screen.get()}, known);
        qDeleteAll(screen->cabinets);
        screen->cabinets.clear();
        qDeleteAll(known);
        return opened && QTest::qWaitFor([this] { return !m_adapter->isUpdating(); }, Bound);
    }

    QTemporaryDir m_caps;
    InstantWaits m_waits;
    std::unique_ptr<AdapterTest::InProcessRig> m_rig;
    DeviceDataAdapter* m_adapter = nullptr;
    std::unique_ptr<MainWindow> m_window;
};

} // namespace colourbench
