// The video processor's picture rules on the rig: an output resolution per
// device (1920 x 1080, 3840 x 2160, 100 x 50 from per-target blobs), a preset
// layout written to 0x02200044 moves the PIP window (0x02200033) to the rig's
// rectangle and switches the PIP on, the swap trigger 0x022000EE exchanges
// the two sources and windows.

#include "fixtures/RigTestSupport.h"

#include "RigVideoProcessor.h"

namespace {
// Has to match the port name written out in description().
const QString Port = QStringLiteral("COM5");

// Packs each value as 16 bits, low byte first, the way the rig stores sizes and positions: 960 is
// 0x03C0 and becomes C0 03. Bits above the lowest 16 are dropped.
QByteArray words(std::initializer_list<int> values)
{
    QByteArray b;
    for (int v : values) {
        b.append(char(v & 0xFF));
        b.append(char((v >> 8) & 0xFF));
    }
    return b;
}

// One port with three devices of the same model that differ in output size: 80 07 38 04 is 0x0780
// by 0x0438, or 1920 x 1080. Only device 0 also gets sources (0x10 and 0x20) and windows, which
// the swap test needs. A window is four words in the order width, height, left, top, so its last
// blob reads 640, 360, 100, 50.
QByteArray description()
{
    return QByteArray(R"({
      "models": { "vp": { "kind": "videoProcessor", "modelId": "0x6105", "ports": 8 } },
      "ports": [ { "name": "COM5", "devices": [ { "model": "vp" }, { "model": "vp" }, { "model": "vp" } ] } ],
      "blobs": [ { "target": "COM5|0", "addr": "0x02000178", "hex": "80073804" },
                 { "target": "COM5|1", "addr": "0x02000178", "hex": "000f7008" },
                 { "target": "COM5|2", "addr": "0x02000178", "hex": "64003200" },
                 { "target": "COM5|0", "addr": "0x0220002D", "hex": "10" },
                 { "target": "COM5|0", "addr": "0x02200031", "hex": "20" },
                 { "target": "COM5|0", "addr": "0x0220000D", "hex": "8007380400000000" },
                 { "target": "COM5|0", "addr": "0x02200033", "hex": "8002680164003200" } ]
    })");
}
} // namespace

class TestRigVideoLayout : public QObject
{
    Q_OBJECT

private slots:
    void presetWindows_data()
    {
        QTest::addColumn<int>("preset");
        QTest::addColumn<QSize>("output");
        // Given as left, top, width, height, unlike the words in the rig's memory, where the size
        // comes first.
        QTest::addColumn<QRect>("window");
        const QSize hd(1920, 1080), uhd(3840, 2160), tiny(100, 50);
        QTest::newRow("1 hd") << 1 << hd << QRect(0, 0, 960, 540);
        QTest::newRow("2 hd") << 2 << hd << QRect(0, 540, 960, 540);
        QTest::newRow("3 hd") << 3 << hd << QRect(960, 0, 960, 540);
        QTest::newRow("4 uhd") << 4 << uhd << QRect(1920, 1080, 1920, 1080);
        // Half the output in each direction, centred: (3840 - 1920) / 2 = 960 from the left and
        // (2160 - 1080) / 2 = 540 from the top.
        QTest::newRow("5 uhd") << 5 << uhd << QRect(960, 540, 1920, 1080);
        QTest::newRow("6 hd") << 6 << hd << QRect(0, 540, 1920, 540);
        QTest::newRow("7 hd") << 7 << hd << QRect(960, 0, 960, 1080);
        // On this small output the preset is not halved to 50 x 25 but fills the picture.
        QTest::newRow("5 tiny: the whole output") << 5 << tiny << QRect(0, 0, 100, 50);
        // Presets run from 1 to 7. The numbers on either side give an empty rectangle, which
        // stands for "move nothing".
        QTest::newRow("0: none") << 0 << hd << QRect();
        QTest::newRow("8: none") << 8 << hd << QRect();
    }
    void presetWindows()
    {
        QFETCH(int, preset);
        QFETCH(QSize, output);
        QFETCH(QRect, window);
        // Tests the calculation by itself; presetMovesThePipWindow() then follows it through a
        // write to the rig.
        QCOMPARE(RigVideoProcessor::presetWindow(preset, output.width(), output.height()), window);
    }

    void presetMovesThePipWindow_data()
    {
        QTest::addColumn<int>("device");
        QTest::addColumn<int>("preset");
        QTest::addColumn<QByteArray>("window");
        // The rectangle of preset 4, left 960 and top 540, with the size in front.
        QTest::newRow("1920x1080 right bottom") << 0 << 4 << words({960, 540, 960, 540});
        QTest::newRow("3840x2160 centre") << 1 << 5 << words({1920, 1080, 960, 540});
        // Left top would be a quarter of a larger output; at 100 x 50 the window is again the
        // whole picture.
        QTest::newRow("100x50 left top") << 2 << 1 << words({100, 50, 0, 0});
    }
    void presetMovesThePipWindow()
    {
        QFETCH(int, device);
        QFETCH(int, preset);
        QFETCH(QByteArray, window);
        Rig rig;
        QString error;
        QVERIFY2(rig.load(RigTest::json(description()), QString(), &error), qPrintable(error));
        const RigTarget target = RigTarget::deviceSpace(Port, device);
        // execute() returns the reply itself, so memory can be checked on the next line without
        // waiting.
        QVERIFY(rig.execute(RigRequest::writeData(Port, quint16(device), 0x02200044, QByteArray(1, char(preset))))
                    .isSuccess());
        QCOMPARE(rig.peek(target, 0x02200033, 8), window);
        // No blob sets this byte, so the 1 comes from the preset write.
        QCOMPARE(rig.peek(target, 0x02200030, 1), QByteArray(1, '\x01'));
        // The picture chain's reset of the layout moves nothing.
        QVERIFY(rig.execute(RigRequest::writeData(Port, quint16(device), 0x02200044, QByteArray(1, '\0'))).isSuccess());
        QCOMPARE(rig.peek(target, 0x02200033, 8), window);
    }

    void swapExchangesSourcesAndWindows()
    {
        Rig rig;
        QString error;
        QVERIFY2(rig.load(RigTest::json(description()), QString(), &error), qPrintable(error));
        const RigTarget target = RigTarget::deviceSpace(Port, 0);
        // The write itself is the trigger: a value of 0 swaps too, whereas 0 written to the layout
        // address changes nothing.
        QVERIFY(rig.execute(RigRequest::writeData(Port, 0, 0x022000EE, QByteArray(1, '\0'))).isSuccess());
        QCOMPARE(rig.peek(target, 0x0220002D, 1), QByteArray(1, '\x20'));
        QCOMPARE(rig.peek(target, 0x02200031, 1), QByteArray(1, '\x10'));
        // The first picture now has the PIP's former window, and below the PIP has the full 1920 x
        // 1080 at 0, 0.
        QCOMPARE(rig.peek(target, 0x0220000D, 8), words({640, 360, 100, 50}));
        QCOMPARE(rig.peek(target, 0x02200033, 8), words({1920, 1080, 0, 0}));
        // Twice is back.
        QVERIFY(rig.execute(RigRequest::writeData(Port, 0, 0x022000EE, QByteArray(1, '\0'))).isSuccess());
        QCOMPARE(rig.peek(target, 0x02200033, 8), words({640, 360, 100, 50}));
        // Another device is untouched.
        QCOMPARE(rig.peek(RigTarget::deviceSpace(Port, 1), 0x02200033, 8), QByteArray(8, '\0'));
    }
};

QTEST_GUILESS_MAIN(TestRigVideoLayout)
#include "tst_rig_videolayout.moc"
