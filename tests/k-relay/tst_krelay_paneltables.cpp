// The lower pane's tables: source codes, names and pictures, the per-model
// main rows, the playback speeds, the port pictures and limits, the sizes.

#include "KRelayPanelTables.h"

#include <QtTest>

#include <limits>

using namespace krelay;

class tst_krelay_paneltables : public QObject
{
    Q_OBJECT

private slots:
    void sourceTable_data();
    void sourceTable();
    void namesToCodes_data();
    void namesToCodes();
    void modelRows_data();
    void modelRows();
    void switchAndShownCodes_data();
    void switchAndShownCodes();
    void sourceFrames_data();
    void sourceFrames();
    void playSpeeds();
    void portPictures_data();
    void portPictures();
    void limits_data();
    void limits();
    void portCountsAndFrames_data();
    void portCountsAndFrames();
    void tabLengths_data();
    void tabLengths();
};

void tst_krelay_paneltables::sourceTable_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QStringList>("entry");
    const QString d = QStringLiteral(":/resource/image/source/");
    QTest::newRow("VGA") << 0 << QStringList{"VGA", d + "VGA.png", d + "VGA_noSignal.png", d + "VGA_signal.png",
                                             d + "VGA_red.png", d + "VGA_hover.png"};
    QTest::newRow("HDMI2.01") << 33 << QStringList{"HDMI2.01", d + "HDMI.png", d + "HDMI_noSignal.png",
                                                   d + "HDMI_signal.png", d + "HDMI_red.png", d + "HDMI_hover.png"};
    QTest::newRow("DP1.24") << 52 << QStringList{"DP1.24", d + "DP.png", d + "DP_noSignal.png", d + "DP_signal.png",
                                                 d + "DP_red.png", d + "DP_hover.png"};
    QTest::newRow("DualDVI3") << 83 << QStringList{"DualDVI3", d + "DVI.png", d + "DVI_noSignal.png",
                                                   d + "DVI_signal.png", d + "DVI_red.png", d + "DVI_hover.png"};
    QTest::newRow("CVBS") << 112 << QStringList{"CVBS", d + "SDI.png", d + "SDI_noSignal.png", d + "SDI_signal.png",
                                                d + "SDI_red.png", d + "SDI_hover.png"};
    QTest::newRow("USB") << 176 << QStringList{"USB", d + "USB-BBB.png", d + "USB-BBBNoSignal.png",
                                               d + "USB-BBBsignal.png", d + "USB-BBB_red.png", d + "USB-BBB_hover.png"};
    QTest::newRow("HDBaseT4") << 196 << QStringList{"HDBaseT4", d + "HDBaseT.png", d + "HDBaseT_noSignal.png",
                                                    d + "HDBaseT_signal.png", d + "HDBaseT_red.png",
                                                    d + "HDBaseT_hover.png"};
}

void tst_krelay_paneltables::sourceTable()
{
    QFETCH(int, code);
    QFETCH(QStringList, entry);
    QCOMPARE(krelaySourceTable().size(), 65);
    QCOMPARE(krelaySourceTable().firstKey(), 0);
    QCOMPARE(krelaySourceTable().lastKey(), 196);
    QCOMPARE(krelaySourceTable().value(code), entry);
    QCOMPARE(krelaySourceName(code), entry.first());
    QVERIFY(!krelaySourceTable().contains(5));
}

void tst_krelay_paneltables::namesToCodes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("code");
    QTest::newRow("DVI") << "DVI" << 16;
    QTest::newRow("HDMI1.42") << "HDMI1.42" << 98;
    QTest::newRow("HDMI") << "HDMI" << 160;
    QTest::newRow("USB") << "USB" << 176;
    QTest::newRow("unknown") << "DVI5" << 160;
    QTest::newRow("case") << "vga" << 160;
    QTest::newRow("empty") << "" << 160;
}

void tst_krelay_paneltables::namesToCodes()
{
    QFETCH(QString, name);
    QFETCH(int, code);
    QCOMPARE(krelaySourceTypeByName(name), code);
}

static VideoSourceInput source(const char* name, int number = 1, int type = 1, int step = 0)
{
    VideoSourceInput input;
    input.name = QString::fromLatin1(name);
    input.number = number;
    input.type = type;
    input.widthStep = step;
    return input;
}

void tst_krelay_paneltables::modelRows_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<bool>("hardware");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("0x1103") << 0x1103 << false << QStringList{"DVI", "DualDVI1", "DualDVI2", "DualDVI3", "HDBaseT"};
    QTest::newRow("0x1104") << 0x1104 << false << QStringList{"DVI", "HDBaseT"};
    QTest::newRow("0x1107") << 0x1107 << false << QStringList{"DVI", "DualDVI"};
    QTest::newRow("0x1107 flagged") << 0x1107 << true << QStringList{"DVI", "DualDVI", "HDBaseT"};
    QTest::newRow("other") << 0x6105 << false << QStringList{"DVI", "DualDVI", "HDBaseT"};
}

void tst_krelay_paneltables::modelRows()
{
    QFETCH(int, model);
    QFETCH(bool, hardware);
    QFETCH(QStringList, names);
    const QMap<int, VideoSourceInput> sources{{16, source("DVI")}, {80, source("DualDVI")}, {192, source("HDBaseT")}};
    KRelayModelInputs inputs;
    inputs.modelId = model;
    inputs.dualDvi = source("DualDVI", 3, 0, 8);
    inputs.dvi = source("DVI", 2, 0, 4);
    inputs.hardwareFlag = hardware;
    const QMap<int, VideoSourceInput> row = krelayMainRowSources(sources, inputs);
    QStringList shown;
    for (const VideoSourceInput& input : row)
        shown << input.name;
    QCOMPARE(shown, names);
    for (auto it = row.constBegin(); it != row.constEnd(); ++it)
        QCOMPARE(krelaySourceTypeByName(it.value().name), it.key());
    if (model == 0x1103) {
        QCOMPARE(row.value(82).number, 1);
        QCOMPARE(row.value(82).widthStep, 8);
    }
    if (model == 0x1104)
        QCOMPARE(row.value(16).number, 2);
}

void tst_krelay_paneltables::switchAndShownCodes_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("switched");
    QTest::addColumn<int>("shown");
    QTest::newRow("1103 DualDVI2") << 0x1103 << 82 << 80 << 82;
    QTest::newRow("1103 DVI") << 0x1103 << 16 << 16 << 16;
    QTest::newRow("1104 DVI") << 0x1104 << 16 << 80 << 16;
    QTest::newRow("1104 80") << 0x1104 << 80 << 80 << 16;
    QTest::newRow("1107 DualDVI2") << 0x1107 << 82 << 82 << 82;
}

void tst_krelay_paneltables::switchAndShownCodes()
{
    QFETCH(int, model);
    QFETCH(int, code);
    QFETCH(int, switched);
    QFETCH(int, shown);
    QCOMPARE(krelayMainSwitchCode(model, code), switched);
    QCOMPARE(krelayMainShownCode(model, code), shown);
}

void tst_krelay_paneltables::sourceFrames_data()
{
    QTest::addColumn<int>("buttons");
    // A button of this index 75 wide (a name wider than the picture), -1 none.
    QTest::addColumn<int>("wide");
    QTest::addColumn<QSize>("size");
    QTest::newRow("17 in 16x2") << 17 << -1 << QSize(80 + 16 * 80, 100);
    QTest::newRow("16") << 16 << -1 << QSize(80 + 16 * 80, 40);
    QTest::newRow("3") << 3 << -1 << QSize(80 + 3 * 80, 40);
    QTest::newRow("none") << 0 << -1 << QSize(80, 0);
    QTest::newRow("3, the last wide") << 3 << 2 << QSize(80 + 3 * 80 + 15, 40);
    QTest::newRow("17, the second row's wide") << 17 << 16 << QSize(80 + 16 * 80 + 15, 100);
}

void tst_krelay_paneltables::sourceFrames()
{
    QFETCH(int, buttons);
    QFETCH(int, wide);
    QFETCH(QSize, size);
    QList<int> widths;
    for (int i = 0; i < buttons; ++i)
        widths << (i == wide ? 75 : 60);
    if (wide < 0)
        QCOMPARE(krelaySourceFrameSize(buttons), size);
    QCOMPARE(krelaySourceFrameSize(widths, 80), size);
}

void tst_krelay_paneltables::playSpeeds()
{
    // Five fast-forward clicks from speed 1.
    const QString ff = QString::fromUtf8("快进");
    QStringList tips;
    int speed = 1;
    for (int click = 0; click < 5; ++click) {
        speed = krelayNextPlaySpeed(speed);
        tips << krelaySpeedTip(ff, speed);
    }
    QCOMPARE(tips, (QStringList{ff + "X2", ff + "X4", ff + "X8", ff + "X16", ff}));
    const QList<int> steps{-1, 0, 1, 2, 3, 4, 7};
    QList<int> speeds;
    for (int step : steps)
        speeds << krelaySpeedOfStep(step);
    QCOMPARE(speeds, (QList<int>{1, 2, 4, 8, 16, 1, 1}));
    QCOMPARE(krelayNextPlaySpeed(krelaySpeedOfStep(2)), 16);
}

void tst_krelay_paneltables::portPictures_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("backup");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("optical");
    const QString d = QStringLiteral(":/resource/image/info/");
    QTest::newRow("0") << 0 << false << d + "icon_portDisEnable.png" << d + "icon_OPTDisEnable.png";
    QTest::newRow("1") << 1 << false << d + "icon_port.png" << d + "icon_OPT.png";
    QTest::newRow("1 backup") << 1 << true << d + "icon_backSucess.png" << d + "icon_OPT.png";
    QTest::newRow("16") << 16 << false << d + "icon_hotbackPortDisEnable.png" << QString();
    QTest::newRow("17") << 17 << false << d + "icon_hotBackPort.png" << QString();
    QTest::newRow("5") << 5 << false << QString() << QString();
    QTest::newRow("5 backup") << 5 << true << QString() << QString();
}

void tst_krelay_paneltables::portPictures()
{
    QFETCH(int, state);
    QFETCH(bool, backup);
    QFETCH(QString, picture);
    QFETCH(QString, optical);
    QCOMPARE(krelayPortPicture(state, backup), picture);
    QCOMPARE(krelayOpticalPicture(state), optical);
}

void tst_krelay_paneltables::limits_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("red");
    QTest::newRow("at upper") << 85.0 << false;
    QTest::newRow("0.1 above") << 85.1 << true;
    QTest::newRow("at lower") << -20.0 << false;
    QTest::newRow("below") << -20.1 << true;
    QTest::newRow("normal") << 40.0 << false;
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << true;
}

void tst_krelay_paneltables::limits()
{
    QFETCH(double, value);
    QFETCH(bool, red);
    QCOMPARE(krelayOutOfRange(value, -20.0, 85.0), red);
}

void tst_krelay_paneltables::portCountsAndFrames_data()
{
    QTest::addColumn<bool>("online");
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("ports");
    QTest::addColumn<int>("reported");
    QTest::addColumn<int>("count");
    QTest::addColumn<QSize>("frame");
    QTest::newRow("online 3 of 2") << true << 0x1103 << 3 << 2 << 2 << QSize(240, 30);
    QTest::newRow("online 0x1107") << true << 0x1107 << 3 << 2 << 3 << QSize(380, 30);
    QTest::newRow("offline") << false << 0x1103 << 9 << 0 << 9 << QSize(1080, 80);
    QTest::newRow("more than 16") << false << 0x1103 << 20 << 0 << 16 << QSize(1080, 80);
    QTest::newRow("none") << true << 0x1103 << -1 << 4 << 0 << QSize(0, 0);
}

void tst_krelay_paneltables::portCountsAndFrames()
{
    QFETCH(bool, online);
    QFETCH(int, model);
    QFETCH(int, ports);
    QFETCH(int, reported);
    QFETCH(int, count);
    QFETCH(QSize, frame);
    QCOMPARE(krelayPortCount(online, model, ports, reported), count);
    QCOMPARE(krelayPortFrameSize(count), frame);
    // Fibre ports: -1 (none) is 0 ports, more than 8 are 8.
    QCOMPARE(krelayFibreCount(-1), 0);
    QCOMPARE(krelayFibreCount(9), 8);
    QCOMPARE(krelayOpticalFrameSize(0), QSize(0, 30));
    QCOMPARE(krelayOpticalFrameSize(2), QSize(240, 30));
    QCOMPARE(krelayPreviewPageSize(QSize(1080, 80), QSize(0, 30), false), QSize(1130, 200));
    QCOMPARE(krelayPreviewPageSize(QSize(1080, 80), QSize(0, 30), true), QSize(1130, 250));
}

void tst_krelay_paneltables::tabLengths_data()
{
    QTest::addColumn<int>("tabs");
    QTest::addColumn<int>("length");
    QTest::newRow("1") << 1 << 196;
    QTest::newRow("2") << 2 << 101;
    QTest::newRow("3") << 3 << 66;
}

void tst_krelay_paneltables::tabLengths()
{
    QFETCH(int, tabs);
    QFETCH(int, length);
    QCOMPARE(krelayTabLength(tabs), length);
}

QTEST_MAIN(tst_krelay_paneltables)
#include "tst_krelay_paneltables.moc"
