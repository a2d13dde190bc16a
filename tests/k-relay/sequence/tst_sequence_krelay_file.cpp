// The offline parameter file on its whole road, in the plug-in's window as
// the main program hosts it (given its devices, against the server program
// over the video-processor rig): the operator types into the panes, saves,
// types more without a save, closes the window by its title bar; opened
// again for the processor (shown again, or released and opened anew) the
// panes show what was saved, the file is as saved; the main program's Send
// then writes what the panes show into the processor's registers (the
// numbers as the bytes they are) and nothing anywhere else of the rig.
//
// The edits are drawn from each row's seed; TESSMATE_SEQUENCE_SEED draws
// them from another.

#include "fixtures/KRelayRigSupport.h"
#include "fixtures/RigStateDiff.h"

#include "BrowsePropertyColortWidget.h"
#include "BrowsePropertyOutputWidget.h"
#include "BrowsePropertyWidget.h"
#include "DeviceDataAdapterForKrelay.h"
#include "DeviceInfoConfig.h"
#include "DeviceSendCardParas.h"
#include "KRelayConfig.h"
#include "KRelayGlobals.h"
#include "KRelayMainWindow.h"
#include "KRelayParamFile.h"
#include "KRelaySharedFiles.h"
#include "MainBrowseWidget.h"
#include "MainStatusBar.h"
#include "MainToolBar.h"
#include "MainWindow.h"
#include "OutPutCustomWidget.h"
#include "OutPutMainScreenWidget.h"
#include "SendCardforKrelayAccessor.h"
#include "TessmateConfig.h"

#include "KvTabWidget.h"
#include "KvToolButton.h"
#include "RadioButtonEx.h"
#include "SpinBoxEx.h"

#include <QAbstractButton>
#include <QRandomGenerator>

#include <memory>

using namespace krelay;

namespace {

constexpr quint32 Block = 0x02200000;
constexpr quint32 InputCut = Block + 0x05; // width, height, x, y
constexpr quint32 Window = Block + 0x0D; // width, height, x, y
constexpr quint32 Colour = 0x13050001; // 0, contrast, sharpness, saturation, hue

bool usable(QWidget* w)
{
    return w && w->isVisible() && w->isEnabled();
}

// What a user does with a box: click into it, select what it shows, type, Return.
void typeInto(QAbstractSpinBox* box, const QString& text)
{
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(8, box->height() / 2));
    if (!box->hasFocus())
        box->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
}

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The boxes of the panes whose values the parameter file keeps, each with
// the register its number goes to when sent: the main picture's cut and
// window, the colour rows.
struct KeptBox
{
    SpinBoxEx* box = nullptr;
    quint32 address = 0;
    int bytes = 2;
};

QList<KeptBox> keptBoxes(MainWindow* main)
{
    BrowsePropertyWidget* pane = main->getBrowseWidget()->propertyWidget();
    QList<KeptBox> boxes;
    if (auto* custom = pane->outputWidget()->mainScreenWidget()->findChild<OutPutCustomWidget*>()) {
        const QList<SpinBoxEx*> cut{custom->cutWidthBox(), custom->cutHeightBox(), custom->cutXBox(),
                                    custom->cutYBox()};
        const QList<SpinBoxEx*> window{custom->widthBox(), custom->heightBox(), custom->xBox(), custom->yBox()};
        for (int i = 0; i < 4; ++i) {
            boxes << KeptBox{cut.at(i), InputCut + quint32(2 * i), 2};
            boxes << KeptBox{window.at(i), Window + quint32(2 * i), 2};
        }
    }
    // Contrast, saturation, hue, sharpness.
    const KeptBox colour[]
        = {{nullptr, Colour + 1, 1}, {nullptr, Colour + 3, 1}, {nullptr, Colour + 4, 2}, {nullptr, Colour + 2, 1}};
    for (int row = 0; row < 4; ++row) {
        KeptBox kept = colour[row];
        kept.box = pane->colourWidget()->spinBox(row);
        if (kept.box)
            boxes << kept;
    }
    return boxes;
}

// The tab of the box shown, as the operator goes to it; whether the box
// then takes typing.
bool showBox(MainWindow* main, SpinBoxEx* box)
{
    KvTabWidget* tabs = main->getBrowseWidget()->propertyWidget()->tabWidget();
    for (int i = 0; i < tabs->count(); ++i) {
        if (tabs->widget(i)->isAncestorOf(box))
            tabs->setCurrentIndex(i);
    }
    return usable(box);
}

// What the boxes the operator can reach show, by their place in keptBoxes().
QMap<int, int> shownValues(MainWindow* main)
{
    QMap<int, int> values;
    const QList<KeptBox> boxes = keptBoxes(main);
    for (int i = 0; i < boxes.size(); ++i) {
        if (showBox(main, boxes.at(i).box))
            values.insert(i, boxes.at(i).box->value());
    }
    return values;
}

QStringList said(const QMap<int, int>& values)
{
    QStringList out;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        out << QStringLiteral("box %1: %2").arg(it.key()).arg(it.value());
    return out;
}

} // namespace

class TestSequenceKRelayFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void savedShownAgainAndSent_data();
    void savedShownAgainAndSent();

private:
    // As the main program opens the plug-in for an offline design's processor.
    bool open(KRelayMainWindow* window, const QString& devices);
    // Types count values, each another than its box shows, into boxes the
    // operator can reach.
    void edit(MainWindow* main, QRandomGenerator& random, int count);

    KRelayTest::Environment m_env;
    KRelayTest::ProgramFolder m_folder;
    QTemporaryDir m_config;
};

void TestSequenceKRelayFile::initTestCase()
{
    QVERIFY(m_env.setUp(0.05));
    QVERIFY(m_config.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));
    QVERIFY(m_folder.create(KRelayTest::krelayRigText()));
    QVERIFY(KRelayTest::ProgramFolder::copyFolder(QStringLiteral(TESSMATE_BIN_DIR "/KRelayRC/Devices"),
                                                  m_folder.path() + QStringLiteral("/KRelayRC/Devices")));
    QVERIFY(KRelayTest::ProgramFolder::copyFolder(QStringLiteral(TESSMATE_BIN_DIR "/KRelayRC/Lang"),
                                                  m_folder.path() + QStringLiteral("/KRelayRC/Lang")));
    MainWindow::setProgramFolder(m_folder.path());
    // The main program's server, which the hosted plug-in finds running.
    QVERIFY(m_folder.startServer());
    QVERIFY(!KRelayParamFile::defaultPath().isEmpty());
}

void TestSequenceKRelayFile::cleanupTestCase()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    DeviceDataAdapterForKrelay::deleteInstance();
    MainWindow::setProgramFolder(QString());
    m_folder.killServers();
}

bool TestSequenceKRelayFile::open(KRelayMainWindow* window, const QString& devices)
{
    // The tree lists the devices under a language.
    window->updateWidgetUI();
    window->slot_languageChanged(QStringLiteral("中文(zh-cn)"));
    window->showNormal();
    window->resize(1600, 900);
    window->activateWindow();
    window->slot_NotifyDeviceAdd(devices);
    return QTest::qWaitFor([window] { return window->centralWindow()->currentParas() != nullptr; }, 20000)
           && QTest::qWaitForWindowActive(window);
}

void TestSequenceKRelayFile::edit(MainWindow* main, QRandomGenerator& random, int count)
{
    OutPutMainScreenWidget* picture = main->getBrowseWidget()->propertyWidget()->outputWidget()->mainScreenWidget();
    if (showBox(main, keptBoxes(main).value(0).box))
        QTest::mouseClick(picture->modeRadio(OutPutMainScreenWidget::ScalingCustom), Qt::LeftButton);
    const QList<int> reachable = shownValues(main).keys();
    const QList<KeptBox> boxes = keptBoxes(main);
    for (int i = 0; i < count && !reachable.isEmpty(); ++i) {
        SpinBoxEx* box = boxes.at(reachable.at(int(random.bounded(quint32(reachable.size()))))).box;
        showBox(main, box);
        const int span = qMin(box->maximum() - box->minimum(), 4000);
        int value = box->minimum() + int(random.bounded(quint32(span + 1)));
        if (value == box->value())
            value = value < box->maximum() ? value + 1 : value - 1;
        typeInto(box, QString::number(value));
    }
}

void TestSequenceKRelayFile::savedShownAgainAndSent_data()
{
    QTest::addColumn<QString>("port");
    QTest::addColumn<int>("model");
    QTest::addColumn<bool>("released");
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("screenHeight");
    QTest::addColumn<int>("edits");
    // A model with a second picture, one with a timing of its own, one
    // without either; the window closed and shown again, or released and
    // opened anew as the main program does.
    QTest::newRow("second picture, closed and shown again") << "COM8" << 0x1104 << false << 0x50A1u << 1080 << 6;
    QTest::newRow("second picture, released and opened anew") << "COM8" << 0x1104 << true << 0x50A2u << 1080 << 6;
    QTest::newRow("a timing of its own, released and opened anew") << "COM9" << 0x1105 << true << 0x50A3u << 1080 << 6;
    QTest::newRow("neither, closed and shown again") << "COM7" << 0x1103 << false << 0x50A4u << 1080 << 6;
    // The processor's window (128 high as its record starts) below a
    // screen of 64: the box shows the 128 the file and the Send keep.
    QTest::newRow("a screen lower than the processor's window, nothing typed")
        << "COM8" << 0x1104 << false << 0x50A5u << 64 << 0;
}

void TestSequenceKRelayFile::savedShownAgainAndSent()
{
    QFETCH(QString, port);
    QFETCH(int, model);
    QFETCH(bool, released);
    QFETCH(quint32, seed);
    QFETCH(int, screenHeight);
    QFETCH(int, edits);
    bool seeded = false;
    const quint32 other = quint32(qEnvironmentVariable("TESSMATE_SEQUENCE_SEED").toULongLong(&seeded, 0));
    if (seeded)
        seed ^= other;
    const QString path = KRelayParamFile::defaultPath();
    QFile::remove(path);
    QCOMPARE(KRelayTest::control(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("reset")}}), qint64(1));
    // As the main program gives it: offline, the design's screen.
    KRelayGlobals::setOnline(false);
    KRelayGlobals::setScreenSize(1920, screenHeight);
    const QString devices = QString::fromUtf8(
        QJsonDocument(QJsonArray{QJsonObject{{"PortName", port}, {"DeviceID", 0}, {"DeviceModelID", model}}})
            .toJson(QJsonDocument::Compact));
    auto window = std::make_unique<KRelayMainWindow>(QList<DeviceBaseInfo>{}, false, nullptr);
    QVERIFY(open(window.get(), devices));
    MainWindow* main = window->centralWindow();
    QCOMPARE(main->currentParas()->getDeviceBaseInfo().getCommPortName(), port);
    QRandomGenerator random(seed);
    edit(main, random, edits);
    const QMap<int, int> saved = shownValues(main);
    QVERIFY(!saved.isEmpty());
    QTest::mouseClick(main->getToolBar()->saveButton(), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(main->getStatusBar()->text(), QStringLiteral("文件保存成功"), 5000);
    const QByteArray file = fileBytes(path);
    QVERIFY(!file.isEmpty());
    // Typed after the save: not in the file.
    edit(main, random, 3);

    QAbstractButton* close = nullptr;
    for (QAbstractButton* b :
         window->findChild<QWidget*>(QStringLiteral("MainTiltleBar"))->findChildren<QAbstractButton*>())
        close = b->toolTip() == QStringLiteral("关闭") ? b : close;
    QVERIFY(close);
    QTest::mouseClick(close, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!window->isVisible(), 5000);
    if (released) {
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        window = std::make_unique<KRelayMainWindow>(QList<DeviceBaseInfo>{}, false, nullptr);
    }
    QVERIFY(open(window.get(), devices));
    main = window->centralWindow();
    QCOMPARE(said(shownValues(main)), said(saved));
    QCOMPARE(fileBytes(path), file);

    // The main program's Send: the device named, then the request; the
    // plug-in answers once the processor is written.
    QVERIFY(QTest::qWaitFor([] { return DeviceDataAdapterForKrelay::getInstance()->isLinked(); }, 20000));
    const RigStateDiff::Snapshot before = [this] {
        KRelayTest::control(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("flush")}});
        return RigStateDiff::take(m_folder.rigPath(), m_folder.statePath());
    }();
    QVERIFY2(before.ok, qPrintable(before.why));
    const QString answer = TessmateConfig::getTessmateConfigFilePath();
    QFile::remove(answer);
    QVERIFY(DeviceInfoConfig::writeMonitorConfig(DeviceInfoConfig::getDeviceInfoFilePath(),
                                                 QStringLiteral("[%1,%2]").arg(model).arg(port)));
    QVERIFY(KRelayConfig::writeKRelayConfig(KRelayConfig::getKRelayConfigFilePath(), KRelaySharedFiles::sendRequest()));
    QTRY_COMPARE_WITH_TIMEOUT(QString::fromUtf8(fileBytes(answer)).trimmed(), KRelaySharedFiles::sendDone(), 30000);
    KRelayTest::control(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("flush")}});
    const RigStateDiff::Snapshot after = RigStateDiff::take(m_folder.rigPath(), m_folder.statePath());
    QVERIFY2(after.ok, qPrintable(after.why));
    const QString processor = RigTarget::deviceSpace(port, 0).toString();
    // The processor's registers hold what the panes show.
    const QList<KeptBox> boxes = keptBoxes(main);
    QStringList wrong;
    for (auto it = saved.cbegin(); it != saved.cend(); ++it) {
        const KeptBox& kept = boxes.at(it.key());
        QByteArray want;
        for (int b = 0; b < kept.bytes; ++b)
            want.append(char((it.value() >> (8 * b)) & 0xFF));
        const QByteArray have = after.stores.value(processor).ram.read(kept.address, kept.bytes);
        if (have != want)
            wrong << QStringLiteral("box %1 shows %2; 0x%3 holds %4")
                         .arg(it.key())
                         .arg(it.value())
                         .arg(kept.address, 8, 16, QLatin1Char('0'))
                         .arg(QString::fromLatin1(have.toHex()));
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    // Nothing of the rig but that processor's RAM.
    const QString elsewhere = RigStateDiff::check(before, after, RigStateDiff::Expect().may(processor, 0, 0xFFFFFFFFu));
    QVERIFY2(elsewhere.isEmpty(), qPrintable(elsewhere));

    window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    KRelayGlobals::setOnline(true);
}

QTEST_MAIN(TestSequenceKRelayFile)
#include "tst_sequence_krelay_file.moc"
