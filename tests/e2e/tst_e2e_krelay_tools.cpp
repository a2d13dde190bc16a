// The plug-in's tool dialogs on the user's road: the plug-in opened from the
// drawer's settings button over the K-Relay rig (two 0x6105 processors on
// COM5, one 0x6116 on COM6), the dialogs run through the modal seam and
// driven through their meta-objects, what they did read back from the rig.

#include "KRelayTestSupport.h"

#include "../fwloader/FirmwareTestSupport.h"

#include "MonitorConfig.h"
#include "RigTarget.h"

#include <QTemporaryDir>

namespace {

// Every modal dialog of a run: the tool dialog gets its scripted actions,
// message boxes are answered "确定" and their texts kept.
struct Script
{
    explicit Script(std::function<void(QDialog*)> tool)
        : m_tool(std::move(tool))
    {
        m_previous = ModalSeam::setDialogAnswerer([this](QDialog* dialog) {
            const QString cls = QString::fromLatin1(dialog->metaObject()->className());
            if (cls.startsWith(QLatin1String("Browse"))) {
                m_tool(dialog);
                return 0;
            }
            QStringList texts;
            for (QLabel* label : dialog->findChildren<QLabel*>())
                texts << label->text();
            boxes << texts.join(QLatin1Char('|'));
            return 1;
        });
    }
    ~Script() { ModalSeam::setDialogAnswerer(m_previous); }
    QStringList boxes;

private:
    std::function<void(QDialog*)> m_tool;
    ModalSeam::DialogAnswerer m_previous;
};

bool call(QObject* object, const char* slot)
{
    return QMetaObject::invokeMethod(object, slot, Qt::DirectConnection);
}

} // namespace

class TestEndToEndKRelayTools : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void fnKeyLandsInItsRegister();
    void firmwareFaultRows_data();
    void firmwareFaultRows();

private:
    bool openHosted();
    int logCount(const QString& text) const { return m_road.userLog().count(text); }

    KRelayE2E::Road m_road;
};

void TestEndToEndKRelayTools::initTestCase()
{
    QVERIFY(m_road.setUp());
    QVERIFY(QFileInfo::exists(KRelayE2E::builtLibrary()));
}

void TestEndToEndKRelayTools::cleanupTestCase()
{
    m_road.tearDown();
}

bool TestEndToEndKRelayTools::openHosted()
{
    if (m_road.pluginWindow() && m_road.pluginWindow()->isVisible())
        return true;
    MainWindow* w = m_road.window() ? m_road.window() : m_road.design(true);
    if (!w || !m_road.openFromSettingsButton(w, QStringLiteral("COM5"), 0))
        return false;
    m_road.scalePluginTime(0.05);
    return QTest::qWaitFor([this] { return !m_road.selectedDevice().isEmpty(); }, 20000)
           && QTest::qWaitFor([this] { return !m_road.waitDialog() || !m_road.waitDialog()->isVisible(); }, 20000);
}

void TestEndToEndKRelayTools::fnKeyLandsInItsRegister()
{
    QVERIFY(openHosted());
    Script script([](QDialog* dialog) {
        QList<QAbstractButton*> choices;
        for (QAbstractButton* b : dialog->findChildren<QAbstractButton*>()) {
            if (qstrcmp(b->metaObject()->className(), "RadioButtonEx") == 0)
                choices << b;
        }
        QCOMPARE(choices.size(), 4);
        choices.at(3)->setChecked(true); // dual picture
        QVERIFY(call(dialog, "slot_confirmClicked"));
    });
    QVERIFY(m_road.invoke("slot_fnConfiguration"));
    const RigTarget device = RigTarget::deviceSpace(QStringLiteral("COM5"), 0);
    QTRY_COMPARE_WITH_TIMEOUT(AdapterTest::peek(m_road.folder(), device, 0x02200080, 1), QByteArray(1, '\x03'), 20000);
}

void TestEndToEndKRelayTools::firmwareFaultRows_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("no package in the folder") << "empty";
    QTest::newRow("another model's package") << "model";
    QTest::newRow("cancel in the processing dialog") << "cancel";
}

void TestEndToEndKRelayTools::firmwareFaultRows()
{
    QFETCH(QString, kind);
    QVERIFY(openHosted());
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("package"));
    QVERIFY(QDir().mkpath(folder));
    const QByteArray image = FirmwareTest::withCheck(FirmwareTest::programImage(200000, "V3", "fault", 9));
    const RigTarget first = RigTarget::deviceSpace(QStringLiteral("COM5"), 0);
    const QByteArray kept = AdapterTest::peek(m_road.folder(), first, FirmwareTest::DeviceFpgaArea, 512);
    if (kind == QLatin1String("model")) {
        QVERIFY(FirmwareTest::writePackage(folder, FirmwareTest::devicePackage(QStringLiteral("6116")),
                                           {{QStringLiteral("SenderFPGA.dat"), image}}));
    } else if (kind == QLatin1String("cancel")) {
        QVERIFY(FirmwareTest::writePackage(folder, FirmwareTest::devicePackage(QStringLiteral("6105")),
                                           {{QStringLiteral("SenderFPGA.dat"), image}}));
    }
    const ModalSeam::FileAnswerer previous =
        ModalSeam::setFileAnswerer([&folder](const ModalSeam::FileQuestion&) { return folder; });
    const int failedBefore = logCount(QStringLiteral("operation=升级-失败"));
    const int doneBefore = logCount(QStringLiteral("operation=升级-"));
    Script script([](QDialog* dialog) {
        QVERIFY(call(dialog, "slot_programPathBtnClicked"));
        QVERIFY(call(dialog, "slot_confirmBtnClicked"));
    });
    QVERIFY(m_road.invoke("slot_firmWareUpdate"));
    ModalSeam::setFileAnswerer(previous);
    if (kind == QLatin1String("cancel")) {
        QTRY_VERIFY_WITH_TIMEOUT(m_road.waitDialog() && m_road.waitDialog()->isVisible(), 20000);
        QVERIFY(m_road.invoke("slotDialogprocessclose"));
    }
    if (kind == QLatin1String("empty") || kind == QLatin1String("model")) {
        // Refused in the dialog: a message, nothing queued, nothing changed.
        QCOMPARE(script.boxes.size(), 1);
        QVERIFY2(script.boxes.first().contains(QStringLiteral("升级包与设备不匹配")), qPrintable(script.boxes.first()));
        QTest::qWait(200);
        QCOMPARE(logCount(QStringLiteral("operation=升级-")), doneBefore);
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(logCount(QStringLiteral("operation=升级-失败")) == failedBefore + 1, 30000);
        QTest::qWait(300);
        QCOMPARE(logCount(QStringLiteral("operation=升级-")), doneBefore + 1); // one result
        QCOMPARE(KRelayE2E::commandText(MonitorConfig::getMonitorConfigFilePath()),
                 QStringLiteral("ResumeMonitorDataSend"));
    }
    QCOMPARE(AdapterTest::peek(m_road.folder(), first, FirmwareTest::DeviceFpgaArea, 512), kept);
}

QTEST_MAIN(TestEndToEndKRelayTools)
#include "tst_e2e_krelay_tools.moc"
