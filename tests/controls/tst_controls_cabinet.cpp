// Cabinet button: shape geometry, painting, clamping, looks, press/release
// announcements, drags and the "CabinetInfo" payload.
#include "CabinetButton.h"
#include "StructCabinet.h"

#include <QApplication>
#include <QImage>
#include <QMimeData>
#include <QMouseEvent>
#include <QSignalSpy>
#include <memory>
#include <QtTest>

Q_DECLARE_METATYPE(ButtonType)

namespace {

void sendMouse(QWidget* widget, QEvent::Type type, const QPoint& pos, Qt::MouseButton button,
               Qt::MouseButtons held)
{
    QMouseEvent event(type, pos, widget->mapToGlobal(pos), button, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

void press(QWidget* w, const QPoint& pos) { sendMouse(w, QEvent::MouseButtonPress, pos, Qt::LeftButton, Qt::LeftButton); }
void release(QWidget* w, const QPoint& pos) { sendMouse(w, QEvent::MouseButtonRelease, pos, Qt::LeftButton, Qt::NoButton); }
void dragTo(QWidget* w, const QPoint& pos) { sendMouse(w, QEvent::MouseMove, pos, Qt::NoButton, Qt::LeftButton); }

StructCabinet sampleRecord()
{
    StructCabinet c;
    c.cabinetWidth = 500;
    c.cabinetHeight = 250;
    c.cabinetCount = 3;
    c.deviceName = QString::fromUtf8("发送卡 A");
    c.portName = "COM7";
    c.deviceType = 0x1103;
    c.deviceIndex = 2;
    c.portIndex = 5;
    c.intValue1 = -17;
    c.intValue2 = 123456;
    c.textValue1 = "first";
    c.textValue2 = QString();
    c.onlineState = 1;
    c.intValue3 = 42;
    c.cabinetweight = 7.25f;
    c.cabinetpower = 300;
    c.cabinetVoltage = 110;
    c.cabinetsize = 640.5f;
    c.cabinetHsize = 320.25f;
    c.cabinetPointspace = 3.91f;
    return c;
}

void compareRecords(const StructCabinet& a, const StructCabinet& b)
{
    QCOMPARE(a.cabinetWidth, b.cabinetWidth);
    QCOMPARE(a.cabinetHeight, b.cabinetHeight);
    QCOMPARE(a.cabinetCount, b.cabinetCount);
    QCOMPARE(a.deviceName, b.deviceName);
    QCOMPARE(a.portName, b.portName);
    QCOMPARE(a.deviceType, b.deviceType);
    QCOMPARE(a.deviceIndex, b.deviceIndex);
    QCOMPARE(a.portIndex, b.portIndex);
    QCOMPARE(a.intValue1, b.intValue1);
    QCOMPARE(a.intValue2, b.intValue2);
    QCOMPARE(a.textValue1, b.textValue1);
    QCOMPARE(a.textValue1.isNull(), b.textValue1.isNull());
    QCOMPARE(a.textValue2, b.textValue2);
    QCOMPARE(a.onlineState, b.onlineState);
    QCOMPARE(a.intValue3, b.intValue3);
    QCOMPARE(a.cabinetweight, b.cabinetweight);
    QCOMPARE(a.cabinetpower, b.cabinetpower);
    QCOMPARE(a.cabinetVoltage, b.cabinetVoltage);
    QCOMPARE(a.cabinetsize, b.cabinetsize);
    QCOMPARE(a.cabinetHsize, b.cabinetHsize);
    QCOMPARE(a.cabinetPointspace, b.cabinetPointspace);
}

const QColor kOutline(112, 112, 112);
const QColor kFill(218, 218, 218);

} // namespace

class TestCabinetButton : public QObject
{
    Q_OBJECT

private slots:
    void shapeGeometry_data();
    void shapeGeometry();
    void paintsShapeAndCaption_data();
    void paintsShapeAndCaption();
    void sizeClampingAndToolTip_data();
    void sizeClampingAndToolTip();
    void countDrivesEnabledState();
    void looksPerType();
    void elidedCaption();
    void clickOnTypeListButtonAnnouncesModel();
    void portRowButtonReportsAndTakesRecord();
    void dragStartsAtButtonWidth_data();
    void dragStartsAtButtonWidth();
    void payloadRoundTrip();
    void payloadRejectsGarbage_data();
    void payloadRejectsGarbage();
};

void TestCabinetButton::shapeGeometry_data()
{
    QTest::addColumn<QSize>("button");
    QTest::addColumn<int>("strip");
    QTest::addColumn<QSize>("cabinet");
    QTest::addColumn<QRect>("expected");

    // M = min(H, W) * f with f = 0.7 + 0.3 * ((max(width, strip) - 64) / 448).
    QTest::newRow("port row, wide 500x250") << QSize(69, 69) << 20 << QSize(500, 250) << QRect(17, 15, 34, 17);
    QTest::newRow("type list 128x128") << QSize(100, 80) << 12 << QSize(128, 128) << QRect(26, 10, 47, 47);
    // r < 1: the height takes M, the width r * M.
    QTest::newRow("tall 250x500") << QSize(69, 69) << 20 << QSize(250, 500) << QRect(25, 7, 17, 34);
    QTest::newRow("factor 1.0 from 512") << QSize(69, 69) << 20 << QSize(512, 512) << QRect(10, 0, 49, 49);
    QTest::newRow("factor 1.0 up to 959") << QSize(69, 69) << 20 << QSize(959, 959) << QRect(10, 0, 49, 49);
    // Factor 1.3 overflows the button; the top truncates toward zero (-7.35 -> -7).
    QTest::newRow("factor 1.3 from 960") << QSize(69, 69) << 20 << QSize(960, 960) << QRect(2, -7, 63, 63);
    QTest::newRow("1000 wide overflows") << QSize(69, 69) << 20 << QSize(1000, 500) << QRect(2, 8, 63, 31);
}

void TestCabinetButton::shapeGeometry()
{
    QFETCH(QSize, button);
    QFETCH(int, strip);
    QFETCH(QSize, cabinet);
    QFETCH(QRect, expected);
    QCOMPARE(CabinetButton::cabinetShapeRect(button, strip, cabinet.width(), cabinet.height()), expected);
}

void TestCabinetButton::paintsShapeAndCaption_data()
{
    QTest::addColumn<ButtonType>("type");
    QTest::addColumn<QSize>("button");
    QTest::addColumn<QSize>("cabinet");
    QTest::addColumn<QRect>("shape");
    QTest::addColumn<int>("strip");

    QTest::newRow("port row") << BtnCabinetInPort << QSize(69, 69) << QSize(500, 250) << QRect(17, 15, 34, 17) << 20;
    QTest::newRow("type list") << BtnCabinetType << QSize(100, 80) << QSize(128, 128) << QRect(26, 10, 47, 47) << 12;
}

void TestCabinetButton::paintsShapeAndCaption()
{
    QFETCH(ButtonType, type);
    QFETCH(QSize, button);
    QFETCH(QSize, cabinet);
    QFETCH(QRect, shape);
    QFETCH(int, strip);

    CabinetButton b(nullptr, type);
    b.setFixedSize(button);
    b.setCabinetSize(cabinet.width(), cabinet.height());
    b.setIsDrawCabinetCount(type == BtnCabinetInPort);
    b.setCabinetCount(3);
    const QImage img = b.grab().toImage();
    QCOMPARE(img.size(), button);

    // The outline covers exactly the shape's pixels, corners included.
    QCOMPARE(img.pixelColor(shape.topLeft()), kOutline);
    QCOMPARE(img.pixelColor(shape.bottomRight()), kOutline);
    QCOMPARE(img.pixelColor(shape.topRight()), kOutline);
    QCOMPARE(img.pixelColor(shape.bottomLeft()), kOutline);
    QCOMPARE(img.pixelColor(shape.topLeft() + QPoint(1, 1)), kFill);
    const QColor background = img.pixelColor(1, 1);
    QCOMPARE(img.pixelColor(shape.topLeft() - QPoint(1, 0)), background);
    QCOMPARE(img.pixelColor(shape.topRight() + QPoint(1, 0)), background);
    QCOMPARE(img.pixelColor(shape.bottomRight() + QPoint(0, 1)), background);

    // The size caption sits in the strip below the shape area, centred.
    const int stripTop = button.height() - strip;
    int left = button.width(), right = -1;
    for (int y = stripTop; y < button.height(); ++y) {
        for (int x = 0; x < button.width(); ++x) {
            if (img.pixelColor(x, y) != background) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    QVERIFY2(right >= 0, "no caption drawn in the strip");
    QVERIFY2(std::abs((left + right + 1) - button.width()) <= 3,
             qPrintable(QString("caption spans %1..%2").arg(left).arg(right)));
    QVERIFY(right - left > 10);
    for (int y = shape.bottom() + 1; y < stripTop; ++y) {
        for (int x = 0; x < button.width(); ++x) {
            QCOMPARE(img.pixelColor(x, y), background);
        }
    }
}

void TestCabinetButton::sizeClampingAndToolTip_data()
{
    QTest::addColumn<ButtonType>("type");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("storedWidth");
    QTest::addColumn<int>("storedHeight");
    QTest::addColumn<QString>("toolTip");

    QTest::newRow("type list, numbers as passed") << BtnCabinetType << 0 << 70000 << 1 << 65536 << "P5_0x70000";
    QTest::newRow("type list, negative") << BtnCabinetType << -5 << 65536 << 1 << 65536 << "P5_-5x65536";
    QTest::newRow("type list, in range") << BtnCabinetType << 128 << 64 << 128 << 64 << "P5_128x64";
    QTest::newRow("port row has no size tip") << BtnCabinetInPort << 65537 << 1 << 65536 << 1 << "";
}

void TestCabinetButton::sizeClampingAndToolTip()
{
    QFETCH(ButtonType, type);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, storedWidth);
    QFETCH(int, storedHeight);
    QFETCH(QString, toolTip);

    CabinetButton b(nullptr, type);
    b.setCabinetName("P5");
    b.setCabinetSize(width, height);
    QCOMPARE(b.cabinetWidth(), storedWidth);
    QCOMPARE(b.cabinetHeight(), storedHeight);
    QCOMPARE(b.toolTip(), toolTip);

    b.setCabinetWidth(width);
    b.setCabinetHeight(height);
    QCOMPARE(b.cabinetWidth(), storedWidth);
    QCOMPARE(b.cabinetHeight(), storedHeight);
}

void TestCabinetButton::countDrivesEnabledState()
{
    CabinetButton b(nullptr, BtnCabinetInPort);
    b.setCabinetCount(0);
    QVERIFY(!b.isEnabled());
    b.setCabinetCount(-1);
    QCOMPARE(b.cabinetCount(), 0);
    QVERIFY(!b.isEnabled());
    b.setCabinetCount(3);
    QCOMPARE(b.cabinetCount(), 3);
    QVERIFY(b.isEnabled());
    b.setCabinetCount(-1);
    QCOMPARE(b.cabinetCount(), 3);
    QVERIFY(b.isEnabled());

    // A record's count becomes the button's, but the enabled state stays.
    StructCabinet record = sampleRecord();
    record.cabinetCount = 0;
    b.setCabnetInfo(record);
    QCOMPARE(b.cabinetCount(), 0);
    QVERIFY(b.isEnabled());
    record.cabinetCount = -1;
    b.setCabinetCount(4);
    b.setCabnetInfo(record);
    QCOMPARE(b.cabinetCount(), 4);
    QCOMPARE(b.getCabnetInfo().cabinetCount, -1);

    const StructCabinet fresh = CabinetButton(nullptr, BtnCabinetInPort).getCabnetInfo();
    QCOMPARE(fresh.cabinetWidth, -1);
    QCOMPARE(fresh.cabinetHeight, -1);
}

void TestCabinetButton::looksPerType()
{
    const QString toolTip = "QToolTip{background-color:rgb(54,56,63);color:rgb(226,226,226);"
                            "font:SimSun Arial;border:1px solid rgb(30,30,34);}";
    const QString cabinetLook =
        "QToolButton{background:#2c2e34;color:#000000;font:SimSun Arial;border:0px;}"
        "QToolButton:Hover{background:#657c98;color:#dadada; border:1px solid #4382ce;}"
        "QToolButton:Pressed{background:#4291f0;color:#dadada; border:1px solid #0767aa;}"
        "QToolButton:disabled{background:#2c2e34;color:#000000;font:SimSun Arial;border:0px;}" + toolTip;
    const QString addImage = "url(:/Resource/Images/globalResource/addBtn/box-add_normalDouble.png)";
    const QString addLook =
        "QToolButton{background:#303238;border-image: " + addImage + ";font:SimSun Arial;}"
        "QToolButton:hover{background:#3e3e3e;border-image: " + addImage + ";}"
        "QToolButton:pressed{background:#1a1a1a;border-image: " + addImage + ";}"
        "QToolButton:disabled{background:#303238;border-image: "
        "url(:/Resource/Images/globalResource/addBtn/box-add_disableDouble.png);}";

    CabinetButton row(nullptr, BtnCabinetInPort);
    CabinetButton list(nullptr, BtnCabinetType);
    CabinetButton add(nullptr, BtnAddCabinet);
    CabinetButton plain(nullptr, BtnPlainTool);
    QCOMPARE(row.styleSheet(), cabinetLook);
    QCOMPARE(list.styleSheet(), cabinetLook);
    QCOMPARE(add.styleSheet(), addLook);
    QCOMPARE(plain.styleSheet(), QString());
    QVERIFY(!row.autoFillBackground());

    row.setCabinetNormalBgColor(QColor(230, 112, 7));
    row.setCanbinetHoverBorder(3);
    QVERIFY(row.styleSheet().startsWith("QToolButton{background:#e67007;"));
    QVERIFY(row.styleSheet().contains("QToolButton:Hover{background:#657c98;color:#dadada; border:3px solid #4382ce;}"));
    QCOMPARE(row.cabinetNormalBgColor(), QColor(230, 112, 7));
    QCOMPARE(row.canbinetHoverBorder(), 3);

    // The cabinet look's setters leave the add button alone; its own colours rebuild it.
    add.setCabinetNormalBgColor(Qt::red);
    add.setCanbinetNormalBorder(4);
    QCOMPARE(add.styleSheet(), addLook);
    add.setCabinetAddHoverBgColor(QColor(1, 2, 3));
    QVERIFY(add.styleSheet().contains("QToolButton:hover{background:#010203;"));
    plain.setCabinetPressedBgColor(Qt::red);
    QCOMPARE(plain.styleSheet(), QString());
}

void TestCabinetButton::elidedCaption()
{
    CabinetButton b(nullptr, BtnPlainTool);
    b.setFixedSize(69, 69);
    const QString longText = "Cabinet model with a very long name";
    QVERIFY(QFontMetrics(b.font()).horizontalAdvance(longText) > 69);
    b.setText(longText);
    QCOMPARE(b.text(), longText);
    QCOMPARE(b.toolTip(), longText);
    QCOMPARE(b.QToolButton::text(), QFontMetrics(b.font()).elidedText(longText, Qt::ElideRight, 69));
    QVERIFY(b.QToolButton::text() != longText);

    b.setText("P5");
    QCOMPARE(b.text(), QString("P5"));
    QCOMPARE(b.QToolButton::text(), QString("P5"));
    QVERIFY(b.toolTip().isEmpty());
}

void TestCabinetButton::clickOnTypeListButtonAnnouncesModel()
{
    CabinetButton b(nullptr, BtnCabinetType);
    b.setFixedSize(100, 80);
    b.setCabinetSize(128, 64);
    b.setMakerName("Maker");
    b.setCabinetName("P5");
    b.setCabinetuisize(640.f);
    b.setCabinetuiHsize(320.f);
    b.setCabinetweight(7.5f);
    b.setCabinetpower(250);
    b.setCabinetVoltage(110);
    b.setCabinetPointspace(3.91f);
    b.setConfigFilePath("/lib/P5.rcfgx");
    QSignalSpy model(&b, &CabinetButton::notifyAddCabineModel);
    QSignalSpy taken(&b, &CabinetButton::signal_notifyAddBeenTakenCabinetModel);
    QSignalSpy port(&b, &CabinetButton::signal_notifyChangedPortInfo);
    QCOMPARE(b.cursor().shape(), Qt::ArrowCursor);

    press(&b, QPoint(10, 10));
    QCOMPARE(model.count(), 0);
    release(&b, QPoint(10, 10));
    QCOMPARE(model.count(), 1);
    const QList<QVariant> args = model.takeFirst();
    QCOMPARE(args.at(0).toSize(), QSize(128, 64));
    QCOMPARE(args.at(1).toString(), QString("Maker"));
    QCOMPARE(args.at(2).toString(), QString("P5"));
    QCOMPARE(args.at(3).toFloat(), 640.f);
    QCOMPARE(args.at(4).toFloat(), 320.f);
    QCOMPARE(args.at(5).toFloat(), 7.5f);
    QCOMPARE(args.at(6).toInt(), 250);
    QCOMPARE(args.at(7).toInt(), 110);
    QCOMPARE(args.at(8).toFloat(), 3.91f);
    QCOMPARE(args.at(9).toString(), QString("/lib/P5.rcfgx"));
    QCOMPARE(b.cursor().shape(), Qt::BitmapCursor);
    QVERIFY(!b.cursor().pixmap().isNull());

    // The press was consumed by the first release.
    release(&b, QPoint(10, 10));
    QCOMPARE(model.count(), 0);
    QCOMPARE(taken.count(), 0);
    QCOMPARE(port.count(), 0);

    // A right press is no cabinet pick.
    sendMouse(&b, QEvent::MouseButtonPress, QPoint(10, 10), Qt::RightButton, Qt::RightButton);
    sendMouse(&b, QEvent::MouseButtonRelease, QPoint(10, 10), Qt::RightButton, Qt::NoButton);
    QCOMPARE(model.count(), 0);
}

void TestCabinetButton::portRowButtonReportsAndTakesRecord()
{
    CabinetButton b(nullptr, BtnCabinetInPort);
    b.setFixedSize(69, 69);
    b.setIsDrawCabinetCount(true);
    b.setCabinetCount(3);
    b.setCabinetweight(9.5f);
    b.setCabinetpower(480);
    b.setCabinetVoltage(220);
    b.setCabinetuisize(500.f);
    b.setCabinetuiHsize(250.f);
    b.setCabinetPointspace(2.5f);
    const StructCabinet stored = sampleRecord();
    b.setCabnetInfo(stored);
    QSignalSpy model(&b, &CabinetButton::notifyAddCabineModel);
    QSignalSpy taken(&b, &CabinetButton::signal_notifyAddBeenTakenCabinetModel);
    QSignalSpy port(&b, &CabinetButton::signal_notifyChangedPortInfo);

    press(&b, QPoint(30, 30));
    QCOMPARE(port.count(), 1);
    compareRecords(port.takeFirst().at(0).value<StructCabinet>(), stored);
    QCOMPARE(taken.count(), 0);

    release(&b, QPoint(30, 30));
    QCOMPARE(taken.count(), 1);
    QCOMPARE(model.count(), 0);
    StructCabinet expected = stored;
    expected.cabinetweight = 9.5f;
    expected.cabinetpower = 480;
    expected.cabinetVoltage = 220;
    expected.cabinetsize = 500.f;
    expected.cabinetHsize = 250.f;
    expected.cabinetPointspace = 2.5f;
    compareRecords(taken.takeFirst().at(0).value<StructCabinet>(), expected);
    compareRecords(b.getCabnetInfo(), expected);
    QCOMPARE(b.cursor().shape(), Qt::BitmapCursor);

    release(&b, QPoint(30, 30));
    QCOMPARE(taken.count(), 0);
}

void TestCabinetButton::dragStartsAtButtonWidth_data()
{
    QTest::addColumn<ButtonType>("type");
    QTest::addColumn<bool>("drawCount");
    QTest::addColumn<bool>("plugInItem");
    QTest::addColumn<QPoint>("moveTo");
    QTest::addColumn<bool>("dragged");

    // Pressed at (5, 5) of a 69-pixel-wide button; distance is |dx| + |dy|.
    QTest::newRow("port row, 68 away") << BtnCabinetInPort << true << false << QPoint(40, 38) << false;
    QTest::newRow("port row, 69 away") << BtnCabinetInPort << true << false << QPoint(40, 39) << true;
    QTest::newRow("port row without count") << BtnCabinetInPort << false << false << QPoint(74, 5) << false;
    QTest::newRow("type list never drags") << BtnCabinetType << false << false << QPoint(74, 5) << false;
    // A plug-in item measures from the press as well: from (0, 0), a click
    // off its middle with a small move would start a drag.
    QTest::newRow("plug-in item, 68 away") << BtnPlainTool << false << true << QPoint(39, 39) << false;
    QTest::newRow("plug-in item, 69 away") << BtnPlainTool << false << true << QPoint(40, 39) << true;
}

void TestCabinetButton::dragStartsAtButtonWidth()
{
    QFETCH(ButtonType, type);
    QFETCH(bool, drawCount);
    QFETCH(bool, plugInItem);
    QFETCH(QPoint, moveTo);
    QFETCH(bool, dragged);

    CabinetButton b(nullptr, type);
    b.setFixedSize(69, 69);
    b.setIsDrawCabinetCount(drawCount);
    b.setCabinetCount(3);
    b.setCabnetInfo(sampleRecord());
    b.setBIsKrelay(plugInItem);
    b.setBKrelayDrag(plugInItem);
    b.setKrelayText("7");
    b.setCursor(Qt::CrossCursor);
    const QString sheetBefore = b.styleSheet();

    press(&b, QPoint(5, 5));
    dragTo(&b, moveTo);
    QCOMPARE(b.cursor().shape(), dragged ? Qt::ArrowCursor : Qt::CrossCursor);
    if (type == BtnCabinetInPort && dragged) {
        // After the drag only the normal block of the look is left ...
        QCOMPARE(b.styleSheet(), QString("QToolButton{background:#2c2e34;color:#000000;font:SimSun Arial;border:0px;}"));
        // ... until the pointer comes back.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(&b, &enter);
        QCOMPARE(b.styleSheet(), sheetBefore);
    } else {
        QCOMPARE(b.styleSheet(), sheetBefore);
    }
}

void TestCabinetButton::payloadRoundTrip()
{
    const StructCabinet record = sampleRecord();
    StructCabinet decoded;
    QVERIFY(StructCabinet::decodeCabinetInfo(StructCabinet::encodeCabinetInfo(record), &decoded));
    compareRecords(decoded, record);

    StructCabinet defaults;
    QVERIFY(StructCabinet::decodeCabinetInfo(StructCabinet::encodeCabinetInfo(StructCabinet()), &decoded));
    compareRecords(decoded, defaults);

    std::unique_ptr<QMimeData> mime(CabinetButton::createCabinetMimeData(record));
    QVERIFY(mime->hasFormat("CabinetInfo"));
    StructCabinet fromMime;
    QVERIFY(CabinetButton::readCabinetMimeData(mime.get(), &fromMime));
    compareRecords(fromMime, record);

    QMimeData other;
    other.setText("500x250");
    QVERIFY(!CabinetButton::readCabinetMimeData(&other, &fromMime));
    QVERIFY(!CabinetButton::readCabinetMimeData(nullptr, &fromMime));
    QTest::ignoreMessage(QtWarningMsg, "StructCabinet: no record to decode the cabinet payload into");
    QVERIFY(!StructCabinet::decodeCabinetInfo(StructCabinet::encodeCabinetInfo(record), nullptr));
}

void TestCabinetButton::payloadRejectsGarbage_data()
{
    QTest::addColumn<QByteArray>("payload");

    const QByteArray good = StructCabinet::encodeCabinetInfo(sampleRecord());
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("one byte short") << good.left(good.size() - 1);
    QTest::newRow("half") << good.left(good.size() / 2);
    QTest::newRow("header only") << good.left(6);
    QTest::newRow("trailing byte") << good + QByteArray(1, '\0');
    QByteArray tag = good;
    tag[0] = char(tag[0] ^ 0x5a);
    QTest::newRow("foreign tag") << tag;
    QByteArray version = good;
    version[4] = char(2);
    QTest::newRow("unknown version") << version;
    // Raw memory of a record: twenty 4-byte fields, as a foreign process might send.
    QTest::newRow("raw twenty fields") << QByteArray(80, '\x01');
    QByteArray hugeString = good.left(6 + 12);
    hugeString.append("\xfe\xff\xff\x7f", 4);
    QTest::newRow("string longer than the payload") << hugeString;
}

void TestCabinetButton::payloadRejectsGarbage()
{
    QFETCH(QByteArray, payload);
    StructCabinet target = sampleRecord();
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^StructCabinet: "));
    QVERIFY(!StructCabinet::decodeCabinetInfo(payload, &target));
    compareRecords(target, sampleRecord());
}

QTEST_MAIN(TestCabinetButton)
#include "tst_controls_cabinet.moc"
