#pragma once

// Shared fixture of the screen send tests: an online design of the main
// window on a rig's sending card, the answers to its message boxes, and the
// monitoring command file read back.
//
//   sendtest::Bench bench;                 // after AdapterTest::Environment::setUp()
//   QVERIFY(bench.attach(sendtest::rigText(12)));   // in-process rig, adapter refreshed
//   MainWindow* w = bench.design(4, 3, 0);  // 4 x 3 cabinets wired with pattern 0
//   sendtest::Boxes boxes;                  // records every box, answers 1
//   w->on_sendToHW();
//   QVERIFY(sendtest::waitIdle(w));

#include "../screensend/AdapterTestSupport.h"

#include "CabinetControl.h"
#include "CabinetData.h"
#include "CabinetInfo.h"
#include "CabinetLibraryManager.h"
#include "DeviceBaseInfo.h"
#include "MainWindow.h"
#include "ModalSeam.h"
#include "MonitorConfig.h"
#include "ScreenCreateParam.h"
#include "ScreenScene.h"
#include "ScreenSendJob.h"

#include <QAbstractButton>
#include <QDialog>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QtTest>
#include <climits>

#include <functional>
#include <memory>

namespace sendtest {

constexpr int Bound = 30000;

// COM3: one 4-port sending card 0x0101 whose first output drives `cards`
// receiving cards of model 0x4509 (the model that takes the base information).
inline QByteArray rigText(int cards, const QString& receiverModel = QStringLiteral("0x4509"))
{
    QJsonObject root = QJsonDocument::fromJson(AdapterTest::defaultRigText()).object();
    root.remove(QStringLiteral("blobs"));
    QJsonObject models = root.value(QStringLiteral("models")).toObject();
    QJsonObject rc = models.value(QStringLiteral("rc")).toObject();
    rc.insert(QStringLiteral("modelId"), receiverModel);
    models.insert(QStringLiteral("rc"), rc);
    root.insert(QStringLiteral("models"), models);
    const QJsonArray chains{QJsonObject{{QStringLiteral("out"), 0}, {QStringLiteral("model"), QStringLiteral("rc")},
                                        {QStringLiteral("count"), cards}}};
    const QJsonArray ports{QJsonObject{
        {QStringLiteral("name"), QStringLiteral("COM3")},
        {QStringLiteral("maxPacket"), 512},
        {QStringLiteral("firstSN"), QStringLiteral("SN-0001")},
        {QStringLiteral("devices"), QJsonArray{QJsonObject{{QStringLiteral("model"), QStringLiteral("sc4")},
                                                           {QStringLiteral("chains"), chains}}}}}};
    root.insert(QStringLiteral("ports"), ports);
    return QJsonDocument(root).toJson();
}

// The monitoring command file as it stands; empty when never written.
inline QString monitorCommand()
{
    QFile file(MonitorConfig::getMonitorConfigFilePath());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

inline void clearMonitorCommand()
{
    QFile::remove(MonitorConfig::getMonitorConfigFilePath());
}

// Records the texts of every message box and answers each with what the
// handler returns for its text (1 by default).
class Boxes
{
public:
    Boxes()
    {
        m_previous = ModalSeam::setDialogAnswerer([this](QDialog* dialog) {
            QStringList texts;
            for (const QLabel* label : dialog->findChildren<QLabel*>()) {
                if (!label->text().isEmpty())
                    texts << label->text();
            }
            // The title comes first; the message is the last text.
            const QString text = texts.isEmpty() ? QString() : texts.last();
            m_texts << text;
            return m_answer ? m_answer(text, dialog) : 1;
        });
    }
    ~Boxes() { ModalSeam::setDialogAnswerer(m_previous); }

    void answer(std::function<int(const QString&, QDialog*)> answer) { m_answer = std::move(answer); }
    QStringList texts() const { return m_texts; }
    int count(const QString& text) const
    {
        int n = 0;
        for (const QString& shown : m_texts)
            n += shown.contains(text) ? 1 : 0;
        return n;
    }
    void clear() { m_texts.clear(); }

private:
    ModalSeam::DialogAnswerer m_previous;
    std::function<int(const QString&, QDialog*)> m_answer;
    QStringList m_texts;
};

// The ✕ of the window's own title bar.
inline QAbstractButton* titleBarClose(QWidget* window)
{
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (button->isVisible() && button->objectName().contains(QLatin1String("close"), Qt::CaseInsensitive)
            && button->mapTo(window, QPoint()).y() < 60)
            return button;
    }
    return nullptr;
}

inline bool waitIdle(MainWindow* window, int boundMs = Bound)
{
    return QTest::qWaitFor([window] { return !window->sendJob()->isSendRunning(); }, boundMs);
}

// The cabinets of a screen: position (from the top-left cabinet's, when
// asked), size, port and chain position, sorted.
inline QStringList layoutOf(ScreenScene* scene, bool fromTopLeft = false)
{
    int left = 0;
    int top = 0;
    if (fromTopLeft) {
        left = top = INT_MAX;
        for (CabinetControl* item : scene->cabinetsInScene()) {
            left = qMin(left, item->getCabinetInfo()->getPositionX());
            top = qMin(top, item->getCabinetInfo()->getPositionY());
        }
    }
    QStringList rows;
    for (CabinetControl* item : scene->cabinetsInScene()) {
        const CabinetInfo* c = item->getCabinetInfo();
        rows << QStringLiteral("%1,%2 %3x%4 p%5 c%6")
                    .arg(c->getPositionX() - left)
                    .arg(c->getPositionY() - top)
                    .arg(c->getWidth())
                    .arg(c->getHeight())
                    .arg(int(c->getUnPortID()))
                    .arg(c->getUnConnectID());
    }
    rows.sort();
    return rows;
}

// The main window over an in-process rig, its adapter refreshed so that the
// property records (port type, read-back cards) are there.
class Bench
{
public:
    ~Bench() { detach(); }

    bool attach(const QByteArray& rig, const QList<AdapterTest::CapabilityModel>& models = {})
    {
        detach();
        m_rig = std::make_unique<AdapterTest::InProcessRig>();
        if (!m_rig->load(rig))
            return false;
        return attachLoaded(models, [](const DeviceBaseInfo* device) { return device->getDevModelID() == 0x0101; });
    }

    // A rig description file (its blob files beside it), with every device
    // of the rig as a sender of the bench.
    bool attachFile(const QString& path, const QList<AdapterTest::CapabilityModel>& models)
    {
        detach();
        m_rig = std::make_unique<AdapterTest::InProcessRig>();
        if (!m_rig->rig()->load(path))
            return false;
        return attachLoaded(models, [](const DeviceBaseInfo*) { return true; });
    }

    bool attachLoaded(const QList<AdapterTest::CapabilityModel>& models,
                      const std::function<bool(const DeviceBaseInfo*)>& sender)
    {
        if (beforeFirstRead)
            beforeFirstRead(m_rig->rig());
        m_adapter = m_rig->attach(AdapterTest::loadCapabilities(m_caps.path(), models));
        if (!m_adapter)
            return false;
        QList<DeviceBaseInfo*> known;
        m_adapter->updateDeviceList(&known);
        for (DeviceBaseInfo* device : qAsConst(known)) {
            if (sender(device))
                m_senders.append(device);
            else
                delete device;
        }
        bool refreshed = false;
        const QMetaObject::Connection done =
            QObject::connect(m_adapter, &DeviceDataAdapter::signals_updateAllDeviceCompleted, m_adapter,
                             [&refreshed](void*) { refreshed = true; });
        m_adapter->updateAllDevice();
        const bool ended = QTest::qWaitFor([&refreshed] { return refreshed; }, Bound);
        QObject::disconnect(done);
        if (!ended)
            return false;
        m_rig->rig()->clearLog();
        return !m_senders.isEmpty();
    }

    // The program ended and started again over the same rig: a new adapter
    // over the test proxy, the rig as the last program left it.
    bool restart(const QList<AdapterTest::CapabilityModel>& models = {})
    {
        if (!m_rig)
            return false;
        m_window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        qDeleteAll(m_senders);
        m_senders.clear();
        m_rig->detach();
        m_adapter = nullptr;
        return attachLoaded(models, [](const DeviceBaseInfo* device) { return device->getDevModelID() == 0x0101; });
    }

    void detach()
    {
        m_window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        qDeleteAll(m_senders);
        m_senders.clear();
        if (m_rig)
            m_rig->detach();
        m_rig.reset();
        m_adapter = nullptr;
    }

    // A new online design: columns x rows cabinets of the delivered 128 x 128
    // type, wired with the pattern, on the rig's sending card.
    // A pattern below 0 leaves the cabinets unwired.
    MainWindow* design(int columns, int rows, int pattern)
    {
        m_window = std::make_unique<MainWindow>(nullptr);
        ScreenCreateParam param;
        param.isOnline = true;
        param.columnCount = quint16(columns);
        param.rowCount = quint16(rows);
        param.lineDirection = pattern;
        param.hasLineDirection = pattern >= 0;
        CabinetData* type = deliveredType();
        if (!type)
            return nullptr;
        param.cabinetList = {type};
        if (!m_window->createNewProject(param, false, true))
            return nullptr;
        // The window reads the devices again for its drawer; the send starts after.
        if (!QTest::qWaitFor([this] { return !m_adapter->isUpdating(); }, Bound))
            return nullptr;
        m_rig->rig()->clearLog();
        return m_window.get();
    }

    // The library's delivered 128 x 128 type, whose file holds receiving-card blocks.
    static CabinetData* deliveredType()
    {
        for (CabinetData* data : CabinetLibraryManager::getInstance()->getCabinetList()) {
            if (data->getWidth() == 128 && data->getheight() == 128 && !data->getFilePath().isEmpty())
                return data;
        }
        return nullptr;
    }

    // Called with the loaded rig before anything reads it.
    std::function<void(Rig*)> beforeFirstRead;

    MainWindow* window() const { return m_window.get(); }
    Rig* rig() const { return m_rig ? m_rig->rig() : nullptr; }
    DeviceDataAdapter* adapter() const { return m_adapter; }
    QList<DeviceBaseInfo*> senders() const { return m_senders; }

private:
    QTemporaryDir m_caps;
    std::unique_ptr<AdapterTest::InProcessRig> m_rig;
    DeviceDataAdapter* m_adapter = nullptr;
    QList<DeviceBaseInfo*> m_senders;
    std::unique_ptr<MainWindow> m_window;
};

} // namespace sendtest
