// The hosted plug-in window against the server program, driven as the
// operator drives it: a click on a processor in the device tree, keys typed
// into the boxes, the canvas's undo and redo, the Apply and tool buttons.
// Every write is read back from the rig. After a device switch the output
// panels show the selected device's values, so that an edit of one field
// writes that device's other values unchanged; undo and redo leave a hidden
// second picture's window as the device holds it; the second picture's
// first Apply writes the canvas's window; a splice total typed digit by
// digit keeps the area; a factory reset shows what the device then holds;
// over random sequences on two processors the rig holds, after every
// Apply, what the panels show, the other processor untouched. Results that
// used to go untold (Apply without a source, a listed device added again,
// a failed backup's reason, a refused preset save) end with one message.
// Pictures of the output tab after a switch, in Chinese and English.

#include "fixtures/KRelayRigSupport.h"

#include "fixtures/GallerySupport.h"

#include "AdapterSettingThread.h"
#include "BrowseBackupWidget.h"
#include "BrowseDeviceTreeWidget.h"
#include "BrowseDeviceWidget.h"
#include "BrowseInfoTemplateDialogs.h"
#include "BrowseInfoTemplateWidget.h"
#include "BrowseInfoWidget.h"
#include "BrowsePropertyInputWidget.h"
#include "BrowsePropertyOutputWidget.h"
#include "BrowsePropertyWidget.h"
#include "BrowseViewPipBtnWidget.h"
#include "BrowseViewPipWidget.h"
#include "BrowseViewWidget.h"
#include "CabinetButton.h"
#include "DeviceDataAdapterForKrelay.h"
#include "DeviceSendCardAssociateBase.h"
#include "DeviceSendCardParas.h"
#include "Dialog_Processing.h"
#include "DrawItemContentKrelay.h"
#include "DrawerItem.h"
#include "KRelayGlobals.h"
#include "KRelayMainWindow.h"
#include "MainBrowseWidget.h"
#include "MainToolBar.h"
#include "MainWindow.h"
#include "ModalSeam.h"
#include "NewTableWidget.h"
#include "OutPutCustomWidget.h"
#include "OutPutMainScreenWidget.h"
#include "OutPutSecondScreenWidget.h"
#include "PaxServerMessageProxy.h"
#include "RectItem.h"
#include "SpliceShowWidget.h"
#include "addDeviceDialog.h"
#include "outputParas.h"

#include "CheckBoxEx.h"
#include "KvTabWidget.h"
#include "KvToolButton.h"
#include "ToolButtonCombine.h"
#include "PushButtonEx.h"
#include "SpinBoxEx.h"

#include <QLabel>
#include <QRandomGenerator>
#include <QSignalSpy>

using namespace krelay;

using namespace KRelayTest;

Q_DECLARE_METATYPE(DeviceSendCardAssociateBase*)

namespace {

constexpr quint32 Block = 0x02200000;

QByteArray words(std::initializer_list<int> values)
{
    QByteArray b;
    for (int v : values)
        b.append(char(v & 0xFF)).append(char((v >> 8) & 0xFF));
    return b;
}

// One processor's picture as the rig holds it.
struct Picture
{
    QString target;
    int mainSource;
    QRect window;
    bool pipShown;
    int backSource;
    QRect pip;
};

// COM7 shows an SDI source (of fixed size) in a small window with the
// second picture on; COM8 a DVI source on the whole output, its second
// picture off at 640 x 360 from 100, 50 and of an input whose size the
// device does not tell.
const Picture Pictures[] = {
    {QStringLiteral("COM7|0"), 0x41, QRect(216, 108, 841, 467), true, 0x42, QRect(0, 0, 640, 360)},
    {QStringLiteral("COM8|0"), 0x10, QRect(0, 0, 1920, 1080), false, 0x20, QRect(100, 50, 640, 360)},
};

QJsonArray pictureBlobs(const Picture& p)
{
    const auto rect = [](const QRect& r) { return words({r.width(), r.height(), r.x(), r.y()}); };
    return {blob(p.target, 0x02000026, words({1080})), blob(p.target, 0x0200002C, words({1920})),
            // Custom scaling, the cut the whole input, the window.
            blob(p.target, Block, QByteArray(1, '\x01')), blob(p.target, Block + 0x05, words({1920, 1080, 0, 0}) + rect(p.window)),
            // An unequal splice: 3840 x 2160 in all, this one's area 1920 x 1080 at 0, 0.
            blob(p.target, Block + 0x15, QByteArray(1, '\x01') + words({3840, 2160, 1920, 1080, 0, 0})),
            blob(p.target, Block + 0x2D, QByteArray(1, char(p.mainSource))),
            blob(p.target, Block + 0x30, QByteArray(1, char(p.pipShown ? 1 : 0)) + QByteArray(1, char(p.backSource))
                                             + QByteArray(1, '\x00') + rect(p.pip) + QByteArray(1, '\x00'))};
}

// The rig with no receiving card behind the port's processors.
QByteArray withoutReceivingCards(const QByteArray& rigText, const QString& port)
{
    QJsonObject root = QJsonDocument::fromJson(rigText).object();
    QJsonArray ports = root.value(QStringLiteral("ports")).toArray();
    for (auto entry = ports.begin(); entry != ports.end(); ++entry) {
        QJsonObject p = entry->toObject();
        if (p.value(QStringLiteral("name")).toString() != port)
            continue;
        QJsonArray devices = p.value(QStringLiteral("devices")).toArray();
        for (auto d = devices.begin(); d != devices.end(); ++d) {
            QJsonObject device = d->toObject();
            device.remove(QStringLiteral("chains"));
            *d = device;
        }
        p.insert(QStringLiteral("devices"), devices);
        *entry = p;
    }
    root.insert(QStringLiteral("ports"), ports);
    return QJsonDocument(root).toJson();
}

QByteArray followRig()
{
    QJsonArray all;
    for (const Picture& p : Pictures)
        for (const QJsonValue& b : pictureBlobs(p))
            all.append(b);
    // COM9 shows no source the device names.
    all.append(blob(QStringLiteral("COM9|0"), Block + 0x2D, QByteArray(1, '\xFF')));
    QJsonObject root
        = QJsonDocument::fromJson(withoutReceivingCards(withBlobs(krelayRigText(), all), QStringLiteral("COM7")))
              .object();
    // COM7's model counts its presets from one, so that it refuses preset
    // number 0, the first slot's.
    QJsonObject models = root.value(QStringLiteral("models")).toObject();
    QJsonObject com7 = models.value(QStringLiteral("corvaU")).toObject();
    com7.insert(QStringLiteral("presetsFromZero"), false);
    models.insert(QStringLiteral("corvaU"), com7);
    root.insert(QStringLiteral("models"), models);
    return QJsonDocument(root).toJson();
}

// The description with the element's section in place of the one it held
// (an element given twice loads twice); an empty section drops it.
QByteArray withSection(QByteArray text, const QByteArray& tag, const QByteArray& section)
{
    const QByteArray open = '<' + tag + '>';
    const QByteArray close = "</" + tag + '>';
    const int from = text.indexOf(open);
    const int to = from < 0 ? -1 : text.indexOf(close, from);
    if (to >= 0)
        return text.replace(from, to + close.size() - from, section);
    return section.isEmpty() ? text : text.replace("</DeviceCapability>", section + "\n</DeviceCapability>");
}

// The two models described with a second picture, its layouts and opacity.
QByteArray withSecondPicture(const QString& file)
{
    QFile in(descriptionFolder() + QLatin1Char('/') + file);
    if (!in.open(QIODevice::ReadOnly))
        return QByteArray();
    QByteArray text = in.readAll();
    // COM7's model has a colour tab, COM8's none: the two offer different tabs.
    if (file.contains(QLatin1String("1104")))
        text = withSection(text, "Color", QByteArray());
    text = withSection(text, "VideoProcessProperty",
                       "<VideoProcessProperty><AChannel>true</AChannel><BChannel>true</BChannel><ABLayout>true</ABLayout>"
                       "<ABSwap>true</ABSwap><ChannelBOpacity>true</ChannelBOpacity><Mosaic>true</Mosaic></VideoProcessProperty>");
    return withSection(text, "TemplateProperty", "<TemplateProperty><IsSupport>true</IsSupport><Number>8</Number></TemplateProperty>");
}

bool writeDescriptions(const QString& folder)
{
    const QDir devices(folder + QStringLiteral("/KRelayRC/Devices"));
    if (!QDir().mkpath(devices.path()))
        return false;
    for (const QFileInfo& f : QDir(descriptionFolder()).entryInfoList({QStringLiteral("*.xml")}, QDir::Files)) {
        QFile out(devices.filePath(f.fileName()));
        const bool changed = f.fileName() == QLatin1String("VideoProcessor_1103.xml")
                             || f.fileName() == QLatin1String("VideoProcessor_1104.xml");
        QFile in(f.filePath());
        if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly))
            return false;
        out.write(changed ? withSecondPicture(f.fileName()) : in.readAll());
    }
    return QFile::link(QStringLiteral(TESSMATE_BIN_DIR "/KRelayRC/Lang"), folder + QStringLiteral("/KRelayRC/Lang"));
}

QRect rigRect(const QByteArray& bytes)
{
    const auto w = [&bytes](int i) { return int(quint8(bytes.at(i)) | (quint8(bytes.at(i + 1)) << 8)); };
    return bytes.size() < 8 ? QRect() : QRect(w(4), w(6), w(0), w(2));
}

QRect boxesRect(SpinBoxEx* w, SpinBoxEx* h, SpinBoxEx* x, SpinBoxEx* y)
{
    return QRect(x->value(), y->value(), w->value(), h->value());
}

// The operator's edit: the box's text selected, the number typed, Enter.
void typeInto(SpinBoxEx* box, int value)
{
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, QString::number(value));
    QTest::keyClick(box, Qt::Key_Return);
}

} // namespace

class tst_krelay_follow_rig : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void editAfterSwitchKeepsTheOtherValues_data();
    void editAfterSwitchKeepsTheOtherValues();
    void undoRedoKeepTheHiddenSecondWindow();
    void firstSecondApplyWritesTheCanvasWindow();
    void spliceTotalTypedKeepsTheArea();
    void factoryResetShowsWhatTheDeviceHolds();
    void inputApplyWithoutSourceIsTold();
    void addingAListedDeviceIsTold();
    void failedBackupTellsWhy();
    void tabsKeepTheirOrder();
    void refusedPresetSaveIsTold();
    void randomSequencesMatchTheRig_data();
    void randomSequencesMatchTheRig();
    void outputPanelsAfterSwitch_data();
    void outputPanelsAfterSwitch();

private:
    MainBrowseWidget* browse() const { return m_window->centralWindow()->getBrowseWidget(); }
    BrowsePropertyOutputWidget* output() const { return browse()->propertyWidget()->outputWidget(); }
    OutPutCustomWidget* custom() const { return output()->findChild<OutPutCustomWidget*>(); }
    OutPutSecondScreenWidget* second() const { return output()->secondScreenWidget(); }
    BrowseViewPipWidget* canvas() const { return browse()->viewWidget()->pipPage(); }
    QRect mainBoxes() const
    {
        return boxesRect(custom()->widthBox(), custom()->heightBox(), custom()->xBox(), custom()->yBox());
    }
    QRect secondBoxes() const
    {
        return boxesRect(second()->widthBox(), second()->heightBox(), second()->xBox(), second()->yBox());
    }
    QByteArray rig(int device, quint32 address, int length) const
    {
        return peek(m_folder, RigTarget::deviceSpace(Pictures[device].target.section(QLatin1Char('|'), 0, 0), 0), address,
                    length);
    }
    QRect rigWindow(int device) const { return rigRect(rig(device, Block + 0x0D, 8)); }
    QRect rigPip(int device) const { return rigRect(rig(device, Block + 0x33, 8)); }
    // The add-device dialog with the port's row chosen and accepted.
    int answerAddDevice(addDeviceDialog* dialog);
    bool select(int device);
    bool selectPort(const QString& port);
    void showOutputTab() const;
    // Clicks the button and waits for the operation's final report; its success.
    bool applyAndWait(QWidget* button, enum_TagApply tag);
    // The window is the operator's again: no setting queued or running, no
    // request out on the link, the processing dialog gone.
    bool settled() const;

    Environment m_env;
    ProgramFolder m_folder;
    std::unique_ptr<KRelayMainWindow> m_window;
    QStringList m_boxes;
    ModalSeam::DialogAnswerer m_previousAnswerer;
    QString m_addPort;
    int m_selected = 0;
};

void tst_krelay_follow_rig::initTestCase()
{
    qRegisterMetaType<ST_OperationRes>();
    qRegisterMetaType<DeviceSendCardAssociateBase*>();
    QVERIFY(m_env.setUp(0.05));
    QVERIFY(m_folder.create(followRig()));
    QVERIFY(writeDescriptions(m_folder.path()));
    MainWindow::setProgramFolder(m_folder.path());
    QVERIFY(m_folder.startServer());
    m_previousAnswerer = ModalSeam::setDialogAnswerer([this](QDialog* box) {
        if (auto* add = qobject_cast<addDeviceDialog*>(box))
            return answerAddDevice(add);
        if (auto* presets = qobject_cast<BrowseInfoTemplateSaveDialog*>(box)) {
            // The first slot chosen and confirmed.
            presets->templateList()->setCurrentIndex(0);
            QTest::mouseClick(presets->confirmButton(), Qt::LeftButton);
            return 1;
        }
        if (auto* backup = qobject_cast<BrowseBackupWidget*>(box)) {
            // The operator reads how the backup ended.
            if (!QTest::qWaitFor([backup] { return backup->cancelButton()->isVisibleTo(backup); }, 20000))
                qWarning("the backup did not end");
            // The status line and, in the progress line's place, why.
            m_boxes << (backup->statusLabel()->text() + QLatin1Char(' ') + backup->hintLabel()->text()).trimmed();
            return 0;
        }
        QStringList texts;
        for (QLabel* label : box->findChildren<QLabel*>())
            if (!label->text().trimmed().isEmpty())
                texts << label->text().trimmed();
        m_boxes << texts.join(QLatin1Char(' '));
        return 1;
    });
    // The window hosted on the rig, under the Chinese texts: the tree lists
    // the devices under a language. It selects the rig's first processor.
    KRelayGlobals::setOnline(true);
    KRelayGlobals::setScreenSize(1920, 1080);
    m_window = std::make_unique<KRelayMainWindow>(
        QList<DeviceBaseInfo>{DeviceBaseInfo(0x1103, QStringLiteral("COM7"), 0, true, 4),
                              DeviceBaseInfo(0x1104, QStringLiteral("COM8"), 0, true, 4)},
        false, nullptr);
    m_window->updateWidgetUI();
    m_window->slot_languageChanged(QStringLiteral("中文(zh-cn)"));
    m_window->showNormal();
    m_window->resize(1600, 900);
    QTRY_VERIFY_WITH_TIMEOUT(browse()->deviceWidget()->deviceTree()->shownDevice(), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(!m_window->centralWindow()->processingDialog()->isVisible(), 20000);
}

void tst_krelay_follow_rig::cleanupTestCase()
{
    m_window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ModalSeam::setDialogAnswerer(m_previousAnswerer);
    MainWindow::setProgramFolder(QString());
    DeviceDataAdapterForKrelay::deleteInstance();
    m_folder.killServers();
}

// Each case: the rig as described, COM7 selected in the tree and read.
void tst_krelay_follow_rig::init()
{
    QCOMPARE(control(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("reset")}}), qint64(1));
    // The canvas's history and the records go with a read of the other device.
    BrowseDeviceTreeWidget* tree = browse()->deviceWidget()->deviceTree();
    if (tree->shownDevice() && tree->shownDevice()->getDeviceBaseInfo().getCommPortName() == QLatin1String("COM7"))
        QVERIFY(select(1));
    QVERIFY(select(0));
    m_boxes.clear();
    showOutputTab();
}

void tst_krelay_follow_rig::showOutputTab() const
{
    BrowsePropertyWidget* tabs = browse()->propertyWidget();
    tabs->tabWidget()->setCurrentWidget(tabs->page(BrowsePropertyWidget::Output));
}

// The operator's click on the processor's box in the device tree; the tree
// announces it once its read succeeded.
bool tst_krelay_follow_rig::select(int device)
{
    m_selected = device;
    return selectPort(Pictures[device].target.section(QLatin1Char('|'), 0, 0));
}

bool tst_krelay_follow_rig::selectPort(const QString& port)
{
    BrowseDeviceTreeWidget* tree = browse()->deviceWidget()->deviceTree();
    CheckBoxEx* box = nullptr;
    for (DrawerItem* entry : tree->entries())
        for (DrawItemContentKrelay* content : entry->findChildren<DrawItemContentKrelay*>())
            for (CheckBoxEx* b : content->checkBoxes())
                if (DrawItemContentKrelay::recordOf(b) && DrawItemContentKrelay::recordOf(b)->getDeviceBaseInfo().getCommPortName() == port)
                    box = b;
    if (!box)
        return false;
    QSignalSpy shown(tree, &BrowseDeviceTreeWidget::sigCurrentDeviceChange);
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(8, 10));
    const bool read = QTest::qWaitFor([&] {
        return !shown.isEmpty() && tree->shownDevice() && tree->shownDevice()->getDeviceBaseInfo().getCommPortName() == port
               && !m_window->centralWindow()->processingDialog()->isVisible();
    }, 30000);
    return read;
}

bool tst_krelay_follow_rig::applyAndWait(QWidget* button, enum_TagApply tag)
{
    QSignalSpy reports(DeviceDataAdapterForKrelay::getInstance(), &DeviceDataAdapterForKrelay::signal_NotifyCompletedApply);
    if (!button || !button->isVisible() || !button->isEnabled()) {
        qWarning("Apply not offered");
        return false;
    }
    QTest::mouseClick(button, Qt::LeftButton);
    bool success = false;
    const bool ended = QTest::qWaitFor(
        [&] {
            for (const QList<QVariant>& r : qAsConst(reports)) {
                const auto res = r.at(0).value<ST_OperationRes>();
                if (res.m_eTag == tag && !res.m_bInProgress) {
                    success = res.m_bSuccess;
                    return true;
                }
            }
            return false;
        },
        30000);
    if (!settled()) {
        qWarning("the window never came back from the operation");
        return false;
    }
    return ended && success;
}

bool tst_krelay_follow_rig::settled() const
{
    return QTest::qWaitFor(
        [this] {
            const DeviceDataAdapterForKrelay* adapter = DeviceDataAdapterForKrelay::getInstance();
            const AdapterSettingThread* worker = adapter->getSettingThread();
            const Dialog_Processing* processing = m_window->centralWindow()->processingDialog();
            return worker && !worker->isBusy() && worker->queuedCount() == 0
                   && adapter->getServerProxy()->pendingRequestCount() == 0 && !(processing && processing->isVisible());
        },
        30000);
}

void tst_krelay_follow_rig::editAfterSwitchKeepsTheOtherValues_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::newRow("COM7 to COM8") << 0 << 1;
    QTest::newRow("COM8 to COM7") << 1 << 0;
}

void tst_krelay_follow_rig::editAfterSwitchKeepsTheOtherValues()
{
    QFETCH(int, from);
    QFETCH(int, to);
    if (from != 0)
        QVERIFY(select(from));
    QCOMPARE(mainBoxes(), Pictures[from].window);
    QVERIFY(select(to));
    showOutputTab();
    const Picture& p = Pictures[to];
    // The main picture's window and, with it shown, the second one's.
    QCOMPARE(mainBoxes(), p.window);
    QCOMPARE(output()->secondBox()->isChecked(), p.pipShown);
    if (p.pipShown)
        QCOMPARE(secondBoxes(), p.pip);
    typeInto(custom()->widthBox(), 800);
    QCOMPARE(custom()->widthBox()->value(), 800);
    QVERIFY(applyAndWait(output()->mainScreenWidget()->applyButton(), Tag_SetScalingParas));
    QCOMPARE(rigWindow(to), QRect(p.window.topLeft(), QSize(800, p.window.height())));
    QCOMPARE(rigRect(rig(to, Block + 0x05, 8)), QRect(0, 0, 1920, 1080));
    QCOMPARE(rigWindow(from), Pictures[from].window);
    if (p.pipShown) {
        typeInto(second()->heightBox(), 300);
        QVERIFY(applyAndWait(second()->applyButton(), Tag_SetPipParas));
        QCOMPARE(rigPip(to), QRect(p.pip.topLeft(), QSize(p.pip.width(), 300)));
    }
    QCOMPARE(rigPip(from), Pictures[from].pip);
}

void tst_krelay_follow_rig::undoRedoKeepTheHiddenSecondWindow()
{
    QVERIFY(select(1));
    showOutputTab();
    QVERIFY(!canvas()->isPipShown());
    BrowseViewPipBtnWidget* bar = canvas()->toolBar();
    // Two steps of the main window on the canvas's history (the digits
    // typed before the last make no valid size).
    typeInto(custom()->widthBox(), 960);
    typeInto(custom()->heightBox(), 600);
    QCOMPARE(mainBoxes(), QRect(0, 0, 960, 600));
    QVERIFY(bar->button(BrowseViewPipBtnWidget::Undo)->isEnabled());
    QTest::mouseClick(bar->button(BrowseViewPipBtnWidget::Undo), Qt::LeftButton);
    QTest::mouseClick(bar->button(BrowseViewPipBtnWidget::Undo), Qt::LeftButton);
    QTest::mouseClick(bar->button(BrowseViewPipBtnWidget::Redo), Qt::LeftButton);
    QCOMPARE(mainBoxes(), QRect(0, 0, 960, 1080));
    QVERIFY(!canvas()->secondItem()->isVisible());
    // The second picture stays off: its Apply sends the window the device holds.
    QVERIFY(applyAndWait(output()->secondApplyButton(), Tag_SetPipParas));
    QCOMPARE(rigPip(1), Pictures[1].pip);
    QCOMPARE(quint8(rig(1, Block + 0x30, 1).at(0)), quint8(0));
    QVERIFY(applyAndWait(output()->mainScreenWidget()->applyButton(), Tag_SetScalingParas));
    QCOMPARE(rigWindow(1), QRect(0, 0, 960, 1080));
    QCOMPARE(rigPip(1), Pictures[1].pip);
}

void tst_krelay_follow_rig::firstSecondApplyWritesTheCanvasWindow()
{
    QVERIFY(select(1));
    showOutputTab();
    QTest::mouseClick(output()->secondBox(), Qt::LeftButton, Qt::NoModifier, QPoint(8, 8));
    QVERIFY(output()->secondBox()->isChecked());
    QTRY_VERIFY(second()->isVisible());
    QVERIFY(canvas()->secondItem()->isVisible());
    const QRect shown(canvas()->secondItem()->pos().toPoint(),
                      QSize(int(canvas()->secondItem()->width()), int(canvas()->secondItem()->height())));
    QCOMPARE(shown, Pictures[1].pip);
    QCOMPARE(secondBoxes(), shown);
    QVERIFY(applyAndWait(second()->applyButton(), Tag_SetPipParas));
    QCOMPARE(rigPip(1), shown);
    QCOMPARE(quint8(rig(1, Block + 0x30, 1).at(0)), quint8(1));
    QCOMPARE(rigPip(0), Pictures[0].pip);
}

// A new total typed digit by digit: the area, which fits the total typed,
// is written as it stands.
void tst_krelay_follow_rig::spliceTotalTypedKeepsTheArea()
{
    QVERIFY(select(1));
    showOutputTab();
    SpliceShowWidget* splice = output()->spliceWidget();
    QVERIFY(output()->spliceBox()->isVisible());
    QVERIFY(output()->spliceBox()->isChecked());
    QVERIFY(splice->isVisible());
    QCOMPARE(splice->spinBox(SpliceShowWidget::AreaWidth)->value(), 1920);
    typeInto(splice->spinBox(SpliceShowWidget::UnequalWidth), 3000);
    QCOMPARE(splice->spinBox(SpliceShowWidget::UnequalWidth)->value(), 3000);
    QCOMPARE(splice->spinBox(SpliceShowWidget::AreaWidth)->value(), 1920);
    QVERIFY(applyAndWait(splice->applyButton(), Tag_SetMosaicParas));
    QCOMPARE(rig(1, Block + 0x15, 13).toHex(), (QByteArray(1, '\x01') + words({3000, 2160, 1920, 1080, 0, 0})).toHex());
    // A total below the area narrows it once the entry is finished.
    typeInto(splice->spinBox(SpliceShowWidget::UnequalWidth), 1500);
    QCOMPARE(splice->spinBox(SpliceShowWidget::AreaWidth)->value(), 1500);
    QCOMPARE(rig(0, Block + 0x15, 13).toHex(), (QByteArray(1, '\x01') + words({3840, 2160, 1920, 1080, 0, 0})).toHex());
}

// The reset's read-back reaches the panels without a Refresh.
void tst_krelay_follow_rig::factoryResetShowsWhatTheDeviceHolds()
{
    typeInto(custom()->widthBox(), 800);
    QVERIFY(applyAndWait(output()->mainScreenWidget()->applyButton(), Tag_SetScalingParas));
    QCOMPARE(rigWindow(0).width(), 800);
    QVERIFY(applyAndWait(m_window->centralWindow()->getToolBar()->factoryButton(), Tag_FactoryReset));
    QCOMPARE(rigWindow(0), Pictures[0].window);
    QTRY_COMPARE(mainBoxes(), Pictures[0].window);
    QCOMPARE(secondBoxes(), Pictures[0].pip);
}

void tst_krelay_follow_rig::inputApplyWithoutSourceIsTold()
{
    QVERIFY(selectPort(QStringLiteral("COM9")));
    BrowsePropertyWidget* tabs = browse()->propertyWidget();
    tabs->tabWidget()->setCurrentWidget(tabs->page(BrowsePropertyWidget::Input));
    BrowsePropertyInputWidget* input = tabs->inputWidget();
    QCOMPARE(input->sourceBox()->currentIndex(), -1);
    QVERIFY(clearRequestLog());
    QTest::mouseClick(input->applyButton(), Qt::LeftButton);
    QCOMPARE(m_boxes, QStringList{QStringLiteral("提示 请先选择源类型！")});
    QVERIFY(settled());
    for (const RigLogEntry& e : requestsOf(QStringLiteral("COM9")))
        QVERIFY2(!e.request.isWrite(), qPrintable(e.request.tag));
}

int tst_krelay_follow_rig::answerAddDevice(addDeviceDialog* dialog)
{
    for (int row = 0; row < dialog->table()->rowCount(); ++row)
        if (dialog->table()->item(row, 0) && dialog->table()->item(row, 0)->text() == m_addPort)
            dialog->table()->selectRow(row);
    dialog->accept();
    return dialog->result();
}

void tst_krelay_follow_rig::addingAListedDeviceIsTold()
{
    BrowseDeviceTreeWidget* tree = browse()->deviceWidget()->deviceTree();
    const int entries = tree->entries().size();
    m_addPort = QStringLiteral("COM8");
    QTest::mouseClick(browse()->deviceWidget()->addDeviceButton(), Qt::LeftButton);
    QCOMPARE(m_boxes, QStringList{QStringLiteral("提示 所选设备已在设备列表中！")});
    QCOMPARE(tree->entries().size(), entries);
    QCOMPARE(tree->shownDevice()->getDeviceBaseInfo().getCommPortName(), QStringLiteral("COM7"));
}

// The test's rig has no receiving card behind COM7: the backup dialog says so.
void tst_krelay_follow_rig::failedBackupTellsWhy()
{
    QTest::mouseClick(m_window->centralWindow()->getToolBar()->backupButton(), Qt::LeftButton);
    QCOMPARE(m_boxes.size(), 2);
    QVERIFY2(m_boxes.at(0).contains(QStringLiteral("是否确认备份")), qPrintable(m_boxes.at(0)));
    QCOMPARE(m_boxes.at(1), QStringLiteral("备份失败! 接收卡不存在"));
}

// The rig counts its presets from one: it refuses slot 0, and the save
// ends failed and told, the slot not marked.
void tst_krelay_follow_rig::refusedPresetSaveIsTold()
{
    BrowseInfoTemplateWidget* presets = browse()->infoWidget()->templatePage();
    QVERIFY(!presets->templateButtons().isEmpty());
    const QString emptyLook = presets->templateButtons().first()->styleSheet();
    QToolButton* save = presets->saveTarget()->findChild<QToolButton*>();
    QVERIFY(save);
    QSignalSpy reports(DeviceDataAdapterForKrelay::getInstance(), &DeviceDataAdapterForKrelay::signal_NotifyCompletedApply);
    save->click();
    QVERIFY(QTest::qWaitFor(
        [&] {
            for (const QList<QVariant>& r : qAsConst(reports))
                if (r.at(0).value<ST_OperationRes>().m_eTag == Tag_SaveTemplate
                    && !r.at(0).value<ST_OperationRes>().m_bInProgress)
                    return true;
            return false;
        },
        30000));
    // The save's end (the slot's result) follows its failure report.
    QVERIFY(settled());
    bool succeeded = false;
    for (const QList<QVariant>& r : qAsConst(reports))
        succeeded |= r.at(0).value<ST_OperationRes>().m_eTag == Tag_SaveTemplate && !r.at(0).value<ST_OperationRes>().m_bInProgress
                     && r.at(0).value<ST_OperationRes>().m_bSuccess;
    QVERIFY(!succeeded);
    QCOMPARE(quint8(rig(0, Block + 0x74, 1).at(0)), quint8(3));
    QCOMPARE(m_boxes, QStringList{QStringLiteral("提示 保存模板失败，设备拒绝了此模板操作...")});
    QCOMPARE(presets->templateButtons().first()->styleSheet(), emptyLook);
}

void tst_krelay_follow_rig::tabsKeepTheirOrder()
{
    using P = BrowsePropertyWidget::Page;
    BrowsePropertyWidget* tabs = browse()->propertyWidget();
    const auto pages = [tabs] {
        QList<P> out;
        for (int i = 0; i < tabs->tabWidget()->count(); ++i)
            out << tabs->pageAt(i);
        return out;
    };
    const QList<P> com7{P::Properties, P::Input, P::Colour, P::Output, P::System, P::Audio};
    QCOMPARE(pages(), com7);
    QVERIFY(select(1));
    QCOMPARE(pages(), (QList<P>{P::Properties, P::Input, P::Output, P::System, P::Audio}));
    QVERIFY(select(0));
    QCOMPARE(pages(), com7);
}

// Switches, typed edits, undo, redo and the two Apply buttons in a random
// order of a fixed seed: after each Apply the rig holds the boxes of the
// selected processor, the other one what it held.
void tst_krelay_follow_rig::randomSequencesMatchTheRig_data()
{
    QTest::addColumn<quint32>("seed");
    for (quint32 seed : {74u, 7u, 2026u})
        QTest::addRow("seed %u", seed) << seed;
}

void tst_krelay_follow_rig::randomSequencesMatchTheRig()
{
    QFETCH(quint32, seed);
    QRandomGenerator random(seed);
    QRect expectWindow[2] = {Pictures[0].window, Pictures[1].window};
    QRect expectPip[2] = {Pictures[0].pip, Pictures[1].pip};
    QStringList steps;
    const auto failed = [&steps] { return steps.join(QStringLiteral(", ")).toUtf8(); };
    for (int step = 0; step < 30; ++step) {
        const int kind = random.bounded(8);
        BrowseViewPipBtnWidget* bar = canvas()->toolBar();
        if (kind == 0) {
            steps << QStringLiteral("select %1").arg(1 - m_selected);
            QVERIFY2(select(1 - m_selected), failed().constData());
            showOutputTab();
            QVERIFY2(mainBoxes() == expectWindow[m_selected], failed().constData());
            if (second()->isVisible())
                QVERIFY2(secondBoxes() == expectPip[m_selected], failed().constData());
        } else if (kind <= 3) {
            const bool pip = kind >= 2 && second()->isVisible();
            SpinBoxEx* boxes[] = {pip ? second()->widthBox() : custom()->widthBox(), pip ? second()->heightBox() : custom()->heightBox(),
                                  pip ? second()->xBox() : custom()->xBox(), pip ? second()->yBox() : custom()->yBox()};
            SpinBoxEx* box = boxes[random.bounded(4)];
            const int value = box->minimum() + random.bounded(box->maximum() - box->minimum() + 1);
            const char* names[] = {"W", "H", "X", "Y"};
            int which = 0;
            while (boxes[which] != box)
                ++which;
            steps << QStringLiteral("type %1 into %2 %3").arg(value).arg(pip ? "pip" : "main").arg(names[which]);
            typeInto(box, value);
        } else if (kind == 4) {
            steps << QStringLiteral("undo");
            QTest::mouseClick(bar->button(BrowseViewPipBtnWidget::Undo), Qt::LeftButton);
        } else if (kind == 5) {
            steps << QStringLiteral("redo");
            QTest::mouseClick(bar->button(BrowseViewPipBtnWidget::Redo), Qt::LeftButton);
        } else {
            // Either Apply sends the whole picture: both windows.
            const bool pip = random.bounded(2) == 1;
            steps << QStringLiteral("apply %1").arg(pip ? "pip" : "main");
            QAbstractButton* apply = !pip ? output()->mainScreenWidget()->applyButton()
                                     : second()->isVisible() ? second()->applyButton() : output()->secondApplyButton();
            QVERIFY2(applyAndWait(apply, pip ? Tag_SetPipParas : Tag_SetScalingParas), failed().constData());
            expectWindow[m_selected] = mainBoxes();
            if (second()->isVisible())
                expectPip[m_selected] = secondBoxes();
            QVERIFY2(rigWindow(m_selected) == expectWindow[m_selected], failed().constData());
            QVERIFY2(rigPip(m_selected) == expectPip[m_selected], failed().constData());
            const int other = 1 - m_selected;
            QVERIFY2(rigWindow(other) == expectWindow[other], failed().constData());
            QVERIFY2(rigPip(other) == expectPip[other], failed().constData());
        }
    }
    qInfo("sequence: %s", failed().constData());
}

void tst_krelay_follow_rig::outputPanelsAfterSwitch_data()
{
    gallery::addLanguageRows();
}

void tst_krelay_follow_rig::outputPanelsAfterSwitch()
{
    QFETCH(QString, language);
    m_window->slot_languageChanged(language.isEmpty() ? QStringLiteral("中文(zh-cn)") : QStringLiteral("English(en)"));
    QVERIFY(select(1));
    showOutputTab();
    QTest::mouseClick(output()->secondBox(), Qt::LeftButton, Qt::NoModifier, QPoint(8, 8));
    QTRY_VERIFY(second()->isVisible());
    QCOMPARE(secondBoxes(), Pictures[1].pip);
    const QString suffix = gallery::suffixOf(language);
    gallery::saveShot(m_window.get(), QStringLiteral("k-relay"), QStringLiteral("window_after_switch_%1.png").arg(suffix));
    // The output tab alone, whole (the window shows it scrolled).
    const QPixmap panel = output()->grab();
    const QString file = gallery::path(QStringLiteral("k-relay"), QStringLiteral("output_after_switch_%1.png").arg(suffix));
    QVERIFY2(panel.save(file), qPrintable(file));
    QVERIFY(gallery::distinctColours(panel) > 8);
}

QTEST_MAIN(tst_krelay_follow_rig)
#include "tst_krelay_follow_rig.moc"
