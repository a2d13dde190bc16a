// The pre-stored picture panel with its real road on the in-process rig and
// the main window's answers faked: loading the settings, the checks before
// every display, the ten-second view, storing and sending, and the settings
// kept only after the road reports success.

#include "PrestoreRigSupport.h"
#include "fixtures/PngCrc.h"

#include "prestore/PrestorePicDataWidget.h"
#include "prestore/PrestorePictureSettingFrame.h"

#include "CabinetInfo.h"
#include "CheckBoxEx.h"
#include "LineEditEx.h"
#include "ModalSeam.h"
#include "PrestorePicture.h"
#include "PushButtonEx.h"
#include "RadioButtonEx.h"
#include "ScreenDataInEditZone.h"
#include "SpinBoxEx.h"
#include "SystemConfig.h"
#include "SystemConfigManager.h"
#include "ToolButtonCombine.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>

using namespace PrestoreTest;

namespace {

// Encodes in memory, so that tests can cut or alter the bytes before writePicture puts them on
// disk.
QByteArray encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QImage picture()
{
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(QColor(200, 30, 30));
    return image;
}

// Builds a real small PNG whose header claims another size. The checksum is renewed too, so a
// reader meets a well-formed header and has to judge the claimed size itself.
QByteArray pngClaiming(quint32 width, quint32 height)
{
    QByteArray png = encoded(picture(), "PNG");
    // A PNG begins with 8 signature bytes, then the header chunk's length and type of 4 bytes
    // each. The width therefore starts at byte 16 and the height at byte 20, both big-endian.
    qToBigEndian(width, png.data() + 16);
    qToBigEndian(height, png.data() + 20);
    // The checksum covers the chunk's type and its 13 data bytes, 17 in all from byte 12, and
    // stands right behind them at 12 + 17 = 29.
    qToBigEndian(pngtest::crc32(png.mid(12, 17)), png.data() + 29);
    return png;
}

// The texts of the message boxes the panel opened.
class Boxes
{
public:
    // From here until the destructor, dialogs that go through the seam are answered by this lambda
    // instead of waiting for a user. The answerer set before is kept for putting back. The member
    // shown is declared ahead of m_previous, so it already exists when the lambda that writes to
    // it is installed.
    Boxes()
        : m_previous(ModalSeam::setDialogAnswerer([this](QDialog* dialog) {
            QStringList texts;
            // Takes the text of the labels at any depth of the dialog and skips blank ones, such
            // as labels that carry an icon. The rest become one entry per box, joined by a bar.
            for (QLabel* label : dialog->findChildren<QLabel*>()) {
                if (!label->text().trimmed().isEmpty())
                    texts << label->text().trimmed();
            }
            shown << texts.join(QLatin1Char('|'));
            // The value of QDialog::Accepted, as if the box had been confirmed.
            return 1;
        }))
    {
    }
    // The installed lambda points to this object, so it has to be replaced before the object is
    // gone.
    ~Boxes() { ModalSeam::setDialogAnswerer(std::move(m_previous)); }
    // Matches part of an entry, because a box's title and its message may stand in the same
    // string.
    bool saw(const QString& text) const
    {
        for (const QString& box : shown) {
            if (box.contains(text))
                return true;
        }
        return false;
    }
    // Public, so that a test can clear it between two actions and tell their boxes apart.
    QStringList shown;

private:
    ModalSeam::DialogAnswerer m_previous;
};

} // namespace

// Each test starts from what init prepares: a running rig, a default configuration on disk and a
// known screen. It then builds a panel, lets answer() stand in for the main window, calls
// connectSignals and works the widgets as a user would. Results are read in three places: the
// panel's widgets and signals, the rig's record of requests and stores, and the configuration in
// memory and on disk.
class TestPrestorePanel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void loadingSelectsWithoutRunningSlots();
    void previewWithoutScreenDataRefused();
    void badPicturesRefused_data();
    void badPicturesRefused();
    void previewShowsAndEffectsSwitch();
    void viewCountsDownAndEnds();
    void storeKeepsThePictureOnlyOnSuccess();
    void storeFailureKeepsTheSettings();
    void sendAndSaveKeepTheFunctionSettings();
    void headerFoldsAndUnfolds();

private:
    void answer(PrestorePictureSettingFrame& panel);
    QString writePicture(const QString& name, const QByteArray& bytes);
    // Reads the file itself rather than the manager, which shows whether a change was written and
    // not merely held in memory.
    QString configText() const;

    QTemporaryDir m_dir;
    Fixture m_rig;
    std::unique_ptr<ScreenDataInEditZone> m_screen;
    // Owns the devices whose bare pointers serve as keys in the screen record, so it has to
    // outlast the record's use.
    QList<std::shared_ptr<DeviceBaseInfo>> m_screenDevices;
    // False makes answer() deliver a null screen model, as when no screen data has been read from
    // the hardware.
    bool m_screenKnown = true;
};

void TestPrestorePanel::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
}

void TestPrestorePanel::init()
{
    QVERIFY(m_rig.start());
    // The order matters: the old instance goes first, then its file, and the new instance loads
    // from a folder without one. Settings of an earlier test thus cannot reach this one.
    SystemConfigManager::deleteInstance();
    QFile::remove(m_dir.filePath(QStringLiteral("config.cfg")));
    QVERIFY(SystemConfigManager::getInstance()->loadSystemConfig(QStringLiteral("config.cfg"), m_dir.path()));
    // Writes the fresh settings out, so that configText has a file to compare with.
    QVERIFY(SystemConfigManager::getInstance()->saveSystemConfig());
    // The screen: two cabinets on device 0, one on device 1, each device's own origin.
    m_screen = std::make_unique<ScreenDataInEditZone>();
    m_screenDevices.clear();
    for (int i = 0; i < 2; ++i) {
        m_screenDevices.append(std::make_shared<DeviceBaseInfo>(0x0101, port(), char(i), false, 4));
        // Device 0 has its origin at (0, 0) and device 1 at (1000, 0).
        m_screen->devicePoints.insert(m_screenDevices.last().get(), QPoint(i * 1000, 0));
    }
    // The third cabinet lies at (1000, 32). Less the origin of device 1 it comes to (0, 32), below
    // the first one, so the three together span 128 x 64.
    const QList<QPoint> places{{0, 0}, {64, 0}, {1000, 32}};
    for (int i = 0; i < places.size(); ++i) {
        auto* cabinet = new CabinetInfo(64, 32);
        cabinet->setPositionX(places.at(i).x());
        cabinet->setPositionY(places.at(i).y());
        cabinet->setDeviceinfo(m_screenDevices.at(i < 2 ? 0 : 1).get());
        m_screen->cabinets.append(cabinet);
    }
    m_screenKnown = true;
}

void TestPrestorePanel::cleanup()
{
    m_rig.stop();
    // The record holds plain pointers, so the cabinets are deleted while the list can still be
    // read; a null record has none to delete.
    if (m_screen)
        qDeleteAll(m_screen->cabinets);
    m_screen.reset();
    SystemConfigManager::deleteInstance();
}

// Plays the main window's part: the panel asks by signal, and a lambda sets the answer on the
// panel before the emit returns. Call it ahead of any click that needs an answer. The panel is
// also the context object of the connections, so they end with it and the captured reference
// cannot outlive it.
void TestPrestorePanel::answer(PrestorePictureSettingFrame& panel)
{
    RecordingRigProxy* proxy = m_rig.proxy.get();
    // The proxy is captured as a bare pointer, so the rig has to keep it while the panel can use
    // it. The panels are locals of the tests, and cleanup stops the rig after they are gone.
    panel.hardwareRoad()->setServerProxyProvider([proxy]() -> IPaxServerBaseProxy* { return proxy; });
    panel.hardwareRoad()->setSettleMs(10);
    panel.setBackupInfoList(m_rig.backups);
    connect(&panel, &PrestorePictureSettingFrame::signal_getPortInfoModel, &panel,
            [this, &panel] { panel.setPortInfoModel(m_rig.ports); });
    connect(&panel, &PrestorePictureSettingFrame::signal_getDeviceInfoModel, &panel,
            [this, &panel] { panel.setDeviceInfoModel(m_rig.devices); });
    connect(&panel, &PrestorePictureSettingFrame::signal_getCommPortInfoModel, &panel,
            [&panel] { panel.setCommPortInfoModel({port()}); });
    connect(&panel, &PrestorePictureSettingFrame::signal_getMaxScanCardAreaValue, &panel,
            [&panel] { panel.setMaxScanCardAreaValue(0); });
    // m_screenKnown is read when the panel asks, not when the connection is made.
    connect(&panel, &PrestorePictureSettingFrame::signal_getScreenDataModel, &panel,
            [this, &panel] { panel.setScreenDataModel(m_screenKnown ? m_screen.get() : nullptr); });
}

// Returns an empty path when the file cannot be opened or takes fewer bytes than given. The file
// is closed on return, so the panel finds the complete content.
QString TestPrestorePanel::writePicture(const QString& name, const QByteArray& bytes)
{
    const QString path = m_dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    return path;
}

QString TestPrestorePanel::configText() const
{
    QFile file(m_dir.filePath(QStringLiteral("config.cfg")));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void TestPrestorePanel::loadingSelectsWithoutRunningSlots()
{
    // The values are changed on the live settings object before the panel is built, and
    // connectSignals comes after that, so the widgets have to show these values and not the
    // defaults.
    PrestorePicture* saved = SystemConfigManager::getInstance()->getSystemConfig()->getPrestorePicture();
    saved->setPreEffectSet(1);
    saved->setPreCabinetSelect(2);
    saved->setIsOpenPic(false);
    saved->setOpenTime(30);
    saved->setOfflineDisplay(2);
    saved->setNoDviDisplay(1);
    PrestorePictureSettingFrame panel;
    answer(panel);
    // The spy is in place before connectSignals, so a request made while loading would be counted.
    QSignalSpy asked(&panel, &PrestorePictureSettingFrame::signal_getScreenDataModel);
    panel.connectSignals();
    const auto& w = panel.widgets();
    QCOMPARE(w.scopeBox->currentIndex(), 1);
    QCOMPARE(w.scopeBox->currentText(), QStringLiteral("单箱效果"));
    // Effect scope 1 selects the single-cabinet entry, and for that scope the cabinet choice 2
    // means centre.
    QVERIFY(w.centre->isChecked());
    // Scope and effects can be changed only while the preview is on, and loading leaves it off.
    QVERIFY(!w.scopeBox->isEnabled());
    QVERIFY(w.pathEdit->text().isEmpty()); // "N/A"
    QVERIFY(!w.startupBox->isChecked());
    // The time cannot be edited while the start-up box is clear, yet the saved 30 is still shown.
    QVERIFY(!w.timeBox->isEnabled());
    QCOMPARE(w.timeBox->value(), 30);
    QVERIFY(w.offline[2]->isChecked());
    QVERIFY(w.noDvi[1]->isChecked());
    // Setting the widgets must not set off their slots: a preview slot would have asked for the
    // screen data.
    QCOMPARE(asked.count(), 0);
    QVERIFY(!panel.getPreviewWidget()->isVisible());
}

void TestPrestorePanel::previewWithoutScreenDataRefused()
{
    // Declared before the panel, so dialogs are still answered while the panel is destroyed.
    Boxes boxes;
    m_screenKnown = false;
    PrestorePictureSettingFrame panel;
    answer(panel);
    panel.connectSignals();
    // The picture itself is good, so the refusal can come only from the missing screen data.
    panel.widgets().pathEdit->setText(writePicture(QStringLiteral("ok.png"), encoded(picture(), "PNG")));
    panel.widgets().previewBox->click();
    QVERIFY(boxes.saw(QStringLiteral("当前未获取到硬件中的配屏数据，请配屏或执行重连操作.")));
    // The click ticked the box; the refusal has to take the tick back, or the box would claim a
    // preview that is not shown.
    QVERIFY(!panel.widgets().previewBox->isChecked());
    QVERIFY(!panel.widgets().tile->isEnabled());
    QVERIFY(!panel.getPreviewWidget()->isVisible());
}

void TestPrestorePanel::badPicturesRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    const QString cannotLoad = QStringLiteral("选择预存画面图片无法加载，请重新选择！");
    const QByteArray png = encoded(picture(), "PNG");
    QTest::newRow("empty path") << QString() << QByteArray() << "选择预存画面图片路径不可为空，请选择图片！";
    // A name without bytes tells the test not to write the file, so the path leads nowhere.
    QTest::newRow("missing") << "missing.png" << QByteArray() << cannotLoad;
    QTest::newRow("broken") << "broken.png" << QByteArray("not a picture at all") << cannotLoad;
    // Thirty bytes reach one byte into the header's checksum: the size can be read, but no pixel
    // data follows.
    QTest::newRow("truncated") << "truncated.png" << png.left(30) << cannotLoad;
    // 60000 x 60000 pixels at 4 bytes each would need 14.4 GB, so the claimed size has to be
    // refused before such an image is allocated.
    QTest::newRow("oversized") << "huge.png" << pngClaiming(60000, 60000) << cannotLoad;
    QTest::newRow("jpeg cut") << "cut.jpg" << encoded(picture(), "JPEG").left(20) << cannotLoad;
}

// The same picture is tried twice, for the preview and for storing, and both have to give the same
// message and change nothing.
void TestPrestorePanel::badPicturesRefused()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    Boxes boxes;
    PrestorePictureSettingFrame panel;
    answer(panel);
    panel.connectSignals();
    QString path;
    if (!name.isEmpty())
        path = bytes.isEmpty() ? m_dir.filePath(name) : writePicture(name, bytes);
    panel.widgets().pathEdit->setText(path);
    panel.widgets().previewBox->click();
    QVERIFY(boxes.saw(message));
    QVERIFY(!panel.widgets().previewBox->isChecked());
    QVERIFY(!panel.getPreviewWidget()->isVisible());
    // Storing is refused before anything reaches the hardware.
    boxes.shown.clear();
    panel.widgets().applyPicture->click();
    QVERIFY(boxes.saw(message));
    // Gives a request already on its way time to arrive; an empty log read at once would prove
    // little.
    m_rig.settle();
    QVERIFY(m_rig.rig()->log().isEmpty());
    QVERIFY(!panel.waitDialog()->isWaitShown());
    // The settings still hold "N/A", the value that stands for no picture.
    QCOMPARE(SystemConfigManager::getInstance()->getSystemConfig()->getPrestorePicture()->getPicPath(),
             QStringLiteral("N/A"));
}

void TestPrestorePanel::previewShowsAndEffectsSwitch()
{
    PrestorePictureSettingFrame panel;
    answer(panel);
    panel.connectSignals();
    panel.widgets().pathEdit->setText(writePicture(QStringLiteral("ok.png"), encoded(picture(), "PNG")));
    panel.widgets().previewBox->click();
    PrestorePicDataWidget* window = panel.getPreviewWidget();
    QVERIFY(window->isVisible());
    QVERIFY(panel.widgets().tile->isEnabled());
    // Cabinets of devices 0 and 1, each by its own origin: 128 x 64 from (0, 0).
    QCOMPARE(window->geometry(), QRect(0, 0, 128, 64));
    // The saved full-screen effect (stretch by default).
    QCOMPARE(window->effectType(), int(PrestorePicDataWidget::StretchEffect));
    // Stretch is already in force, so tile is clicked first: a click that did nothing would show
    // here.
    panel.widgets().tile->click();
    QCOMPARE(window->effectType(), int(PrestorePicDataWidget::TileEffect));
    panel.widgets().stretch->click();
    QCOMPARE(window->effectType(), int(PrestorePicDataWidget::StretchEffect));
    panel.widgets().tile->click();
    QCOMPARE(window->effectType(), int(PrestorePicDataWidget::TileEffect));
    // Index 1 of the box is the scope of single cabinets, and the open window follows at once.
    panel.widgets().scopeBox->setCurrentIndex(1);
    QCOMPARE(window->effectScope(), int(PrestorePicDataWidget::CabinetScope));
    panel.widgets().previewBox->click();
    QVERIFY(!window->isVisible());
    QVERIFY(!panel.widgets().tile->isEnabled());
}

void TestPrestorePanel::viewCountsDownAndEnds()
{
    PrestorePictureSettingFrame panel;
    answer(panel);
    panel.connectSignals();
    // Each step of the countdown takes 30 ms here, so ten steps last about a third of a second.
    panel.setCountdownIntervalMs(30);
    QStringList texts;
    panel.widgets().viewButton->click();
    // Read straight after the click, before the event loop can run a step, so the text still shows
    // 10.
    texts << panel.widgets().viewButton->text();
    QVERIFY(QTest::qWaitFor([&] { return panel.widgets().viewButton->text() != texts.last(); }, Bound));
    texts << panel.widgets().viewButton->text();
    // The button goes back to its starting text when the countdown has run out; Bound limits the
    // wait if it never does.
    QVERIFY(QTest::qWaitFor([&] { return panel.widgets().viewButton->text() == QStringLiteral("开启"); }, Bound));
    QCOMPARE(texts, QStringList({"关闭(10)", "关闭(9)"}));
    m_rig.settle();
    QList<RigRequest> selfTests = m_rig.requestsTo(SelfTest);
    QVERIFY(!selfTests.isEmpty());
    // The first request switches the view on with 0x10 and the last one switches it off with zero.
    QCOMPARE(selfTests.first().data, QByteArray("\x10", 1));
    QCOMPARE(selfTests.last().data, QByteArray(1, '\0'));
    // Looks at each card of each chain, since the last request alone would not show that all of
    // them left the view.
    for (const Chain& chain : chains()) {
        for (int place = 0; place < chain.count; ++place)
            QCOMPARE(m_rig.card(chain.device, chain.output, place, SelfTest), QByteArray(1, '\0'));
    }
    QVERIFY(!panel.widgets().previewBox->isChecked());
    QVERIFY(!panel.getPreviewWidget()->isVisible());
}

void TestPrestorePanel::storeKeepsThePictureOnlyOnSuccess()
{
    PrestorePictureSettingFrame panel;
    answer(panel);
    panel.connectSignals();
    // Both spies exist before the click, so the pause sent at the start of the store is counted as
    // well.
    QSignalSpy messages(&panel, &PrestorePictureSettingFrame::signal_prestorePic);
    QSignalSpy pause(&panel, &PrestorePictureSettingFrame::signal_monitorPause);
    const QString path = writePicture(QStringLiteral("logo.png"), encoded(picture(), "PNG"));
    panel.widgets().pathEdit->setText(path);
    panel.widgets().previewBox->click();
    // Centre differs from the default stretch, so finding it in the settings later proves that the
    // choice was kept.
    panel.widgets().centre->click();
    panel.widgets().applyPicture->click();
    // These checks run before the event loop turns again and catch the state in the middle of the
    // store: the wait dialog is up, the buttons are locked, the output window still shows and the
    // settings are untouched.
    QVERIFY(panel.waitDialog()->isWaitShown());
    QVERIFY(!panel.widgets().applyPicture->isEnabled());
    QVERIFY(!panel.widgets().viewButton->isEnabled());
    QVERIFY(panel.getPreviewWidget()->isVisible());
    QCOMPARE(SystemConfigManager::getInstance()->getSystemConfig()->getPrestorePicture()->getPicPath(),
             QStringLiteral("N/A"));
    QVERIFY(messages.wait(Bound));
    QCOMPARE(messages.first().at(0).toString(), QStringLiteral("保存图片成功！"));
    // The second argument marks a failure: false here, true in the failing store below.
    QCOMPARE(messages.first().at(1).toBool(), false);
    QVERIFY(!panel.waitDialog()->isWaitShown());
    QVERIFY(panel.widgets().applyPicture->isEnabled());
    QVERIFY(!panel.getPreviewWidget()->isVisible());
    QCOMPARE(pause.count(), 2);
    // Monitoring is paused when the store begins and resumed when it ends; the two signals have to
    // come in this order.
    QCOMPARE(pause.at(0).at(0).toBool(), true);
    QCOMPARE(pause.at(1).at(0).toBool(), false);
    const PrestorePicture* saved = SystemConfigManager::getInstance()->getSystemConfig()->getPrestorePicture();
    QCOMPARE(saved->getPicPath(), path);
    // 2 stands for centre, the effect clicked above.
    QCOMPARE(saved->getPreScreenSelect(), 2);
    // The path has to be in the file too, not only in the settings object.
    QVERIFY(configText().contains(path));
    QCOMPARE(m_rig.generation(1, 1, 1), 1u);
}

void TestPrestorePanel::storeFailureKeepsTheSettings()
{
    // Set before the store starts; the rig's proxy turns down the request with this tag, so the
    // store begins normally and then fails.
    m_rig.proxy->refuseTag = QStringLiteral("SavePictureComplete");
    PrestorePictureSettingFrame panel;
    answer(panel);
    panel.connectSignals();
    QSignalSpy messages(&panel, &PrestorePictureSettingFrame::signal_prestorePic);
    QSignalSpy pause(&panel, &PrestorePictureSettingFrame::signal_monitorPause);
    // Taken before anything is clicked, so that the whole file can be compared afterwards.
    const QString before = configText();
    panel.widgets().pathEdit->setText(writePicture(QStringLiteral("logo.bmp"), encoded(picture(), "BMP")));
    panel.widgets().applyPicture->click();
    QVERIFY(messages.wait(Bound));
    // The rig has answered all of the store: a second message would have come by now.
    m_rig.settle();
    QCOMPARE(messages.count(), 1);
    QCOMPARE(messages.first().at(0).toString(), QStringLiteral("保存图片失败！请重试！"));
    QCOMPARE(messages.first().at(1).toBool(), true);
    QVERIFY(!panel.waitDialog()->isWaitShown());
    QVERIFY(!panel.getPreviewWidget()->isVisible());
    // Monitoring is resumed after a failure too; a count of 1 would mean that it stayed paused.
    QCOMPARE(pause.count(), 2);
    QCOMPARE(SystemConfigManager::getInstance()->getSystemConfig()->getPrestorePicture()->getPicPath(),
             QStringLiteral("N/A"));
    QCOMPARE(configText(), before);
}

void TestPrestorePanel::sendAndSaveKeepTheFunctionSettings()
{
    PrestorePictureSettingFrame panel;
    answer(panel);
    panel.connectSignals();
    QSignalSpy messages(&panel, &PrestorePictureSettingFrame::signal_prestorePic);
    QSignalSpy pause(&panel, &PrestorePictureSettingFrame::signal_monitorPause);
    // Clears the box first, whatever was loaded, so that the click is sure to tick it.
    panel.widgets().startupBox->setChecked(false);
    panel.widgets().startupBox->click();
    QVERIFY(panel.widgets().timeBox->isEnabled());
    panel.widgets().timeBox->setValue(180);
    panel.widgets().offline[2]->click();
    panel.widgets().noDvi[1]->click();
    panel.widgets().applySettings->click();
    // One click brings two messages, first for sending and then for saving to the hardware, so the
    // test waits for the second.
    QVERIFY(QTest::qWaitFor([&] { return messages.count() >= 2; }, Bound));
    QCOMPARE(messages.at(0).at(0).toString(), QStringLiteral("发送成功！"));
    QCOMPARE(messages.at(1).at(0).toString(), QStringLiteral("保存到硬件成功！"));
    QVERIFY(!panel.waitDialog()->isWaitShown());
    QCOMPARE(pause.count(), 2);
    // 0xB4 is 180, the time entered above, read from the sender's flash.
    QCOMPARE(m_rig.sender(0, HoldTime, 1, RigStore::Flash), QByteArray("\xB4", 1));
    QCOMPARE(m_rig.card(1, 1, 1, NoSignal, 1, RigStore::Flash), QByteArray("\x06", 1));
    const PrestorePicture* saved = SystemConfigManager::getInstance()->getSystemConfig()->getPrestorePicture();
    QVERIFY(saved->getIsOpenPic());
    QCOMPARE(saved->getOpenTime(), 180);
    QCOMPARE(saved->getOfflineDisplay(), 2);
    QCOMPARE(saved->getNoDviDisplay(), 1);
    QVERIFY(configText().contains(QStringLiteral("180")));
}

// Neither answer() nor connectSignals is called: the header already reports its clicks once the
// panel is built.
void TestPrestorePanel::headerFoldsAndUnfolds()
{
    PrestorePictureSettingFrame panel;
    QSignalSpy shown(&panel, &PrestorePictureSettingFrame::signal_isShowPrestorePictureFrame);
    panel.widgets().header->click();
    panel.widgets().header->click();
    QCOMPARE(shown.count(), 2);
    // A new panel is open, so the first click asks for folding with false and the second for
    // unfolding with true.
    QCOMPARE(shown.at(0).at(0).toBool(), false);
    QCOMPARE(shown.at(1).at(0).toBool(), true);
}

QTEST_MAIN(TestPrestorePanel)
#include "tst_prestore_panel.moc"
