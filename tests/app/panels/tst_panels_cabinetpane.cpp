// The cabinet pane's editing behaviour: the texts it builds, the setters the
// main window shows values with (never echoed), the angle rules, the
// rotation points, the mapping flag and the group name and colour.

#include "fixtures/GallerySupport.h"

#include "CabinetButton.h"
#include "CabinetInfo.h"
#include "CabinetPropertyFrame.h"
#include "ComboBoxEx.h"
#include "DeviceBaseInfo.h"
#include "DoubleSpinBoxEx.h"
#include "LineEditEx.h"
#include "ModalSeam.h"
#include "PushButtonEx.h"
#include "SpinBoxEx.h"

#include <QColorDialog>
#include <QLabel>
#include <QMetaMethod>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>
#include <memory>

namespace {

using PaneCall = std::function<void(CabinetPropertyFrame&)>;

// Every signal of the pane, each with its own spy.
class AllSignals
{
public:
    // Walks the signals the pane class itself declares and attaches one spy to each, so a silence
    // check also covers signals that no test names.
    explicit AllSignals(CabinetPropertyFrame* pane)
    {
        const QMetaObject& meta = CabinetPropertyFrame::staticMetaObject;
        // Starting at methodOffset leaves out inherited methods, so QObject's own signals such as
        // destroyed are neither spied on nor counted.
        for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
            const QMetaMethod method = meta.method(i);
            // Slots and invokable methods sit in the same index range, and a spy can only be
            // attached to a signal.
            if (method.methodType() == QMetaMethod::Signal)
                m_spies.emplace_back(std::make_unique<QSignalSpy>(pane, method));
        }
    }
    // Adds up the emissions of all spies since this object was built. Build it after the setup
    // calls, or their signals would be counted too.
    int total() const
    {
        int count = 0;
        for (const auto& spy : m_spies)
            count += spy->count();
        return count;
    }
    int signalCount() const { return int(m_spies.size()); }

private:
    // Held through pointers because a QSignalSpy is a QObject and can be neither copied nor moved,
    // which a growing vector of plain spies would need.
    std::vector<std::unique_ptr<QSignalSpy>> m_spies;
};

// The pane with its sections laid out in a shown container, as the main
// window stacks them.
struct HostedPane
{
    // Adding the sections to the layout makes them children of host, so they are shown, sized and
    // sent events as parts of that window.
    HostedPane()
    {
        auto* layout = new QVBoxLayout(&host);
        layout->addWidget(pane.getCabinetPropertyWidget());
        layout->addWidget(pane.getGroupPropertyWidget());
        layout->addWidget(pane.getTestDisplayWidget());
        // Tall enough for all three sections at their starting heights: 330 + 280 + 89 = 699, with
        // room left for margins and spacing.
        host.resize(340, 1000);
        host.show();
    }
    // Declared before the pane, so it is destroyed after it: members go in reverse order, and the
    // sections' parent is still there while the pane is torn down.
    QWidget host;
    CabinetPropertyFrame pane;
};

// Gives the centre of one part of a spin box, such as an arrow, in the box's own coordinates. The
// style is asked for the rectangle, so a click lands on the arrow under whichever style is
// running.
QPoint arrowPoint(QAbstractSpinBox* box, QStyle::SubControl control)
{
    QStyleOptionSpinBox option;
    // The option is filled by hand because the spin box's own initStyleOption is protected. Its
    // rectangle and frame setting have to match the real box, or the computed point would be off.
    option.initFrom(box);
    option.rect = box->rect();
    option.subControls = QStyle::SC_All;
    option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    option.frame = true;
    return box->style()->subControlRect(QStyle::CC_SpinBox, &option, control, box).center();
}

// Reads the first argument of each recorded emission in order. Comparing the whole list checks the
// values, their order and their number at once, so the spied signal must carry at least one
// argument.
QList<double> reportedAngles(const QSignalSpy& spy)
{
    QList<double> out;
    for (const QList<QVariant>& call : spy)
        out.append(call.at(0).toDouble());
    return out;
}

} // namespace

// Lets a PaneCall travel through QVariant, which the data columns and QFETCH depend on. The macro
// specialises a Qt template and so has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(PaneCall)

class TestPanelsCabinetPane : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls these private slots by itself: initTestCase once before the tests, cleanup
    // after each test and each data row, and a slot ending in _data ahead of the test of the same
    // name to supply its rows.
    void initTestCase();
    void cleanup();

    void startsWithTheSpecifiedTexts();
    void connectionTexts_data();
    void connectionTexts();
    void deviceTextsFollowTheirOwnConnection();
    void cabinetTypeTexts_data();
    void cabinetTypeTexts();
    void textsFollowTheLanguage();

    void rotationPoints_data();
    void rotationPoints();

    void settingAnAngle_data();
    void settingAnAngle();
    void leavingTheAngleBox_data();
    void leavingTheAngleBox();
    void typingAnAngleReportsOnlyTheCommittedOne_data();
    void typingAnAngleReportsOnlyTheCommittedOne();
    void differingAnglesReportSteps();
    void aClickThatStepsNothingReportsNothing();
    void angleEditSteps();

    void blockedSettersNeverEcho_data();
    void blockedSettersNeverEcho();
    void mappingPendingFlag();
    void advancedMappingLink();
    void groupName();
    void groupColourThroughTheDialog();
    void visibilityAndHeights();
    void recordCopiesBelongToThePane();
};

void TestPanelsCabinetPane::initTestCase()
{
    // A spy stores signal arguments as QVariant, so the enum must be known to the meta-type system
    // before the first spy on a rotation point signal is made.
    qRegisterMetaType<enumRotatePoint>("enumRotatePoint");
}

void TestPanelsCabinetPane::cleanup()
{
    // Runs after a failed test too. The colour test installs a lambda that refers to its local
    // variables, so the lambda must not stay installed once that test has returned.
    ModalSeam::setDialogAnswerer({});
}

void TestPanelsCabinetPane::startsWithTheSpecifiedTexts()
{
    CabinetPropertyFrame pane;
    QCOMPARE(pane.getManufacturerText(), QStringLiteral("unknown"));
    QCOMPARE(pane.getCabinetTypeText(), QStringLiteral("unknown"));
    QCOMPARE(pane.getDeviceText(), QStringLiteral("unknow"));
    QCOMPARE(pane.getCommPortText(), QStringLiteral("unknow"));
    QCOMPARE(pane.getConnectText(), QStringLiteral("unknown"));
    // Both mapping boxes start disabled, which is why mappingPendingFlag has to enable the Y box
    // before typing into it.
    QVERIFY(!pane.getMappingPositionXSpinBox()->isEnabled());
    QVERIFY(!pane.getMappingPositionYSpinBox()->isEnabled());
    const CabinetPropertyFrame::Controls c = pane.controls();
    QVERIFY(!c.positionXPlaceholder->isHidden());
    // isHidden is used because the pane is not shown here: isVisible would be false for every
    // control, while isHidden tells whether the control itself was hidden.
    QVERIFY(c.angleEdit->isHidden() && c.angleOverlay->isHidden());
    QVERIFY(c.centreXPlaceholder->isHidden() && c.centreYPlaceholder->isHidden());
    QVERIFY(!c.groupAngleEdit->isHidden());
    QCOMPARE(pane.getCabinetPropertyWidget()->height(), 330);
    QCOMPARE(pane.getGroupPropertyWidget()->height(), 280);
    QCOMPARE(pane.getTestDisplayWidget()->height(), 89);
    // The colour held by the pane and the one in the button's style sheet start out different. The
    // held one is what the colour dialog offers first, as groupColourThroughTheDialog checks.
    QCOMPARE(pane.groupColor(), QColor(100, 100, 100));
    QVERIFY(c.groupColour->styleSheet().contains(QStringLiteral("#00fff6")));
    QCOMPARE(c.testPatterns->count(), 10);
    QVERIFY(!pane.isTestDisplayEnabled());
}

void TestPanelsCabinetPane::connectionTexts_data()
{
    QTest::addColumn<int>("sender");
    QTest::addColumn<int>("port");
    QTest::addColumn<int>("card");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("toolTip");
    // Indices count from zero and the texts from one, in the order sender, port, card: 1, 0, 3
    // becomes 2-1-4, and the tooltip lists the same three numbers on separate lines.
    QTest::newRow("1-0-3") << 1 << 0 << 3 << "2-1-4" << QStringLiteral("发送卡  2\n网口号  1\n接收卡  4");
    QTest::newRow("0-1-4") << 0 << 1 << 4 << "1-2-5" << QStringLiteral("发送卡  1\n网口号  2\n接收卡  5");
    // A card of -1 or 65535 means there is no connection, whatever sender and port say. The short
    // text is then empty and the tooltip keeps its captions without numbers.
    QTest::newRow("card -1") << 0 << 1 << -1 << "" << QStringLiteral("发送卡\n网口号\n接收卡");
    QTest::newRow("card 65535") << 2 << 3 << 65535 << "" << QStringLiteral("发送卡\n网口号\n接收卡");
}

void TestPanelsCabinetPane::connectionTexts()
{
    QFETCH(int, sender);
    QFETCH(int, port);
    QFETCH(int, card);
    QFETCH(QString, text);
    QFETCH(QString, toolTip);
    CabinetPropertyFrame pane;
    pane.setConnectInfo(sender, port, card);
    QCOMPARE(pane.getConnectText(), text);
    // The icon is hidden exactly when there is no connection text, yet its tooltip is still filled
    // in and checked below.
    QCOMPARE(pane.controls().connectionIcon->isHidden(), text.isEmpty());
    QCOMPARE(pane.controls().connectionIcon->toolTip(), toolTip);
    QCOMPARE(pane.connectionToolTip(), toolTip);
}

void TestPanelsCabinetPane::deviceTextsFollowTheirOwnConnection()
{
    CabinetPropertyFrame pane;
    // Before any connection is known the texts stay empty.
    pane.setDeviceText(QStringLiteral("Sender 1"));
    pane.setCommPortText(QStringLiteral("COM3"));
    // The texts were stored but are held back while there is no connection. The setConnectInfo
    // call that follows brings them out without their being set again.
    QCOMPARE(pane.getDeviceText(), QString());
    // The main window sets the texts first, then the connection: the texts
    // follow this cabinet's connection, not the one shown before.
    pane.setConnectInfo(0, 0, 2);
    QCOMPARE(pane.getDeviceText(), QStringLiteral("Sender 1"));
    QCOMPARE(pane.getCommPortText(), QStringLiteral("COM3"));
    pane.setDeviceText(QStringLiteral("Sender 2"));
    pane.setCommPortText(QStringLiteral("COM4"));
    // Losing the connection empties both texts, although new ones were set just before.
    pane.setConnectInfo(0, 0, 65535);
    QCOMPARE(pane.getDeviceText(), QString());
    QCOMPARE(pane.getCommPortText(), QString());
    // Set while no connection is known, so it stays hidden until the next call supplies one. This
    // is the order the main window uses.
    pane.setDeviceText(QStringLiteral("Sender 3"));
    pane.setConnectInfo(0, 1, 0);
    QCOMPARE(pane.getDeviceText(), QStringLiteral("Sender 3"));
}

void TestPanelsCabinetPane::cabinetTypeTexts_data()
{
    QTest::addColumn<PaneCall>("call");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("text");
    // Builds a delayed call that varies one quantity per row. The voltage of 220 and the 128 and
    // 500 that follow the two widths stay fixed. The values are captured by copy because the call
    // runs only after this function has returned.
    auto spec = [](int count, float weight, int power, unsigned pixelWidth, float cabinetWidth, float pitch) {
        return PaneCall([=](CabinetPropertyFrame& pane) {
            pane.setCabinetSpecInfo(count, QStringLiteral("Maker"), QStringLiteral("Indoor"), weight, power, 220,
                                    pixelWidth, 128, cabinetWidth, 500.0f, pitch);
        });
    };
    QTest::newRow("manufacturer") << spec(1, 10, 100, 128, 500, 3.9f) << 0 << QStringLiteral("制造商:  Maker");
    // A cabinet count of 0 still shows the name as given; the dashes appear only in the rows with
    // a count of 2.
    QTest::newRow("name") << spec(0, 10, 100, 128, 500, 3.9f) << 1 << QStringLiteral("名称:  Indoor");
    // A weight outside the accepted range is shown as 0.00, not left out, so the line keeps its
    // place in the tooltip. 4.9 is too small and 256 too large.
    QTest::newRow("weight 4.9") << spec(1, 4.9f, 100, 128, 500, 3.9f) << 2 << QStringLiteral("重量(kg):  0.00");
    QTest::newRow("weight 256") << spec(1, 256, 100, 128, 500, 3.9f) << 2 << QStringLiteral("重量(kg):  0.00");
    // The largest accepted weight is below 256: 255.99 passes and is printed with two decimals.
    QTest::newRow("weight 255.99") << spec(1, 255.99f, 100, 128, 500, 3.9f) << 2
                                   << QStringLiteral("重量(kg):  255.99");
    QTest::newRow("power 0") << spec(1, 10, 0, 128, 500, 3.9f) << 3 << QStringLiteral("功率(w):  0");
    QTest::newRow("power 10000") << spec(1, 10, 10000, 128, 500, 3.9f) << 3 << QStringLiteral("功率(w):  0");
    // 9999 is the highest power shown as it is; 10000 in the row above already turns into 0.
    QTest::newRow("power 9999") << spec(1, 10, 9999, 128, 500, 3.9f) << 3 << QStringLiteral("功率(w):  9999");
    // The voltage line prints the number it was given, here 220, without a range test.
    QTest::newRow("voltage unchecked") << spec(1, 10, 100, 128, 500, 3.9f) << 4 << QStringLiteral("电压(v):  220");
    QTest::newRow("pixel width 15") << spec(1, 10, 100, 15, 500, 3.9f) << 5 << QStringLiteral("像素宽(px):  0");
    QTest::newRow("pixel width 4097") << spec(1, 10, 100, 4097, 500, 3.9f) << 5 << QStringLiteral("像素宽(px):  0");
    // The upper limit belongs to the range: 4096 stays, while 4097 becomes 0. At the lower end 15
    // is already refused.
    QTest::newRow("pixel width 4096") << spec(1, 10, 100, 4096, 500, 3.9f) << 5
                                      << QStringLiteral("像素宽(px):  4096");
    QTest::newRow("cabinet width 499.9") << spec(1, 10, 100, 128, 499.9f, 3.9f) << 7
                                         << QStringLiteral("箱体宽(mm):  0.00");
    // 5500 is still accepted, whereas 499.9 in the row above falls short and reads 0.00.
    QTest::newRow("cabinet width 5500") << spec(1, 10, 100, 128, 5500, 3.9f) << 7
                                        << QStringLiteral("箱体宽(mm):  5500.00");
    QTest::newRow("pitch 20") << spec(1, 10, 100, 128, 500, 20) << 9 << QStringLiteral("点间距(mm):  20.00");
    // Just above the limit: a pitch of 20 is kept and 20.5 becomes 0.00.
    QTest::newRow("pitch 20.5") << spec(1, 10, 100, 128, 500, 20.5f) << 9 << QStringLiteral("点间距(mm):  0.00");
    // The values equal those of the manufacturer row and only the count changes from 1 to 2, so
    // the dashes come from the count and not from a range test.
    QTest::newRow("several: weight") << spec(2, 10, 100, 128, 500, 3.9f) << 2 << QStringLiteral("重量(kg):  ---");
    QTest::newRow("several: pitch") << spec(2, 10, 100, 128, 500, 3.9f) << 9 << QStringLiteral("点间距(mm):  ---");
}

void TestPanelsCabinetPane::cabinetTypeTexts()
{
    QFETCH(PaneCall, call);
    QFETCH(int, line);
    QFETCH(QString, text);
    CabinetPropertyFrame pane;
    call(pane);
    const QString toolTip = pane.controls().cabinetTypeIcon->toolTip();
    // A trailing newline would add an empty eleventh entry to the split below, so this check
    // explains a wrong size before the size check does.
    QVERIFY(!toolTip.endsWith(QLatin1Char('\n')));
    const QStringList lines = toolTip.split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 10);
    // The line number counts from zero, so 0 is the manufacturer and 9 the pixel pitch.
    QCOMPARE(lines.at(line), text);
}

void TestPanelsCabinetPane::textsFollowTheLanguage()
{
    CabinetPropertyFrame pane;
    pane.setConnectInfo(1, 0, 3);
    pane.setCabinetSpecInfo(1, QStringLiteral("Maker"), QStringLiteral("Indoor"), 12.5f, 300, 220, 128, 128, 500,
                            500, 3.9f);
    // Kept for the end of the test, where switching back must give exactly this text again.
    const QString chineseTypeText = pane.controls().cabinetTypeIcon->toolTip();
    gallery::Language language;
    QVERIFY(language.install(QStringLiteral("en")));
    // No setter is called after the language change, so the pane has to rebuild its texts from the
    // connection and cabinet values it kept.
    pane.retranslateUI();
    QCOMPARE(pane.controls().connectionIcon->toolTip(),
             QStringLiteral("Sending card  2\nPort  1\nReceiving card  4"));
    const QStringList lines = pane.controls().cabinetTypeIcon->toolTip().split(QLatin1Char('\n'));
    QCOMPARE(lines.at(2), QStringLiteral("Weight(kg):  12.50"));
    QCOMPARE(lines.at(9), QStringLiteral("Pixel pitch(mm):  3.90"));
    // The short text holds only numbers and dashes, so the language leaves it alone.
    QCOMPARE(pane.getConnectText(), QStringLiteral("2-1-4"));
    QVERIFY(language.install(QString()));
    pane.retranslateUI();
    QCOMPARE(pane.controls().cabinetTypeIcon->toolTip(), chineseTypeText);
}

void TestPanelsCabinetPane::rotationPoints_data()
{
    QTest::addColumn<bool>("group");
    QTest::addColumn<int>("point");
    // Nine points for the cabinet and nine for the group make 18 rows. The index serves both as
    // the position in the button list and as the enum value.
    for (int point = 0; point < 9; ++point) {
        QTest::addRow("cabinet %d", point) << false << point;
        QTest::addRow("group %d", point) << true << point;
    }
}

void TestPanelsCabinetPane::rotationPoints()
{
    QFETCH(bool, group);
    QFETCH(int, point);
    CabinetPropertyFrame pane;
    QSignalSpy cabinetSpy(&pane, &CabinetPropertyFrame::signal_cabinetRotationCenterPointChanged);
    QSignalSpy groupSpy(&pane, &CabinetPropertyFrame::signal_groupRotatePoint);
    const CabinetPropertyFrame::Controls c = pane.controls();
    // The click goes to a button taken from the list by index, so the order of the list is part of
    // what is tested.
    CabinetButton* button = (group ? c.groupPoints : c.cabinetPoints).at(point);
    QCOMPARE(button->size(), QSize(20, 20));
    QVERIFY(button->styleSheet().contains(QStringLiteral(":/Resource/Image/righttable/groupproperty/")));
    QTest::mouseClick(button, Qt::LeftButton);
    QSignalSpy& fired = group ? groupSpy : cabinetSpy;
    // The cabinet and group buttons look alike, so the signal of the other set is watched as well,
    // to catch a button wired to the wrong one.
    QSignalSpy& silent = group ? cabinetSpy : groupSpy;
    QCOMPARE(fired.count(), 1);
    // The enum value must equal the button's position in its list. Reordering either the buttons
    // or the enum would break this match.
    QCOMPARE(fired.at(0).at(0).value<enumRotatePoint>(), static_cast<enumRotatePoint>(point));
    QCOMPARE(silent.count(), 0);
}

void TestPanelsCabinetPane::settingAnAngle_data()
{
    QTest::addColumn<bool>("shownFlag");
    QTest::addColumn<int>("angle");
    QTest::addColumn<int>("box");
    // Angles are brought into 0 to 359 by whole turns: 400 - 360 = 40, -90 + 360 = 270, and 360,
    // -360 and 720 all end at 0.
    QTest::newRow("400") << true << 400 << 40;
    QTest::newRow("-90") << true << -90 << 270;
    QTest::newRow("360") << true << 360 << 0;
    QTest::newRow("-360") << true << -360 << 0;
    QTest::newRow("720") << true << 720 << 0;
    QTest::newRow("45") << true << 45 << 45;
    // With the shown flag clear setCabinetAngle leaves the box alone, so it keeps the 17 that the
    // test puts there first.
    QTest::newRow("flags clear") << false << 400 << 17;
}

void TestPanelsCabinetPane::settingAnAngle()
{
    QFETCH(bool, shownFlag);
    QFETCH(int, angle);
    QFETCH(int, box);
    CabinetPropertyFrame pane;
    // This setter works without the flag and cuts off the fraction, so 17.9 becomes 17. The value
    // also marks the box, which shows later whether setCabinetAngle touched it.
    pane.setCabinetAngleBoxValue(17.9);
    QCOMPARE(pane.controls().angle->value(), 17);
    pane.setCabinetPropertyShown(shownFlag);
    // Created after the setup, so the totals below cover only setCabinetAngle and setGroupAngle.
    AllSignals spies(&pane);
    pane.setCabinetAngle(angle);
    QCOMPARE(pane.controls().angle->value(), box);
    QCOMPARE(spies.total(), 0);
    // The group angle normalises without the flags.
    pane.setGroupAngle(angle);
    // Compared with the pane's own static function because the box column describes the cabinet
    // only: in the row with the flag clear the cabinet box stays at 17 while the group box goes to
    // 40.
    QCOMPARE(pane.controls().groupAngle->value(), CabinetPropertyFrame::normalizedAngle(angle));
    QCOMPARE(spies.total(), 0);
}

void TestPanelsCabinetPane::leavingTheAngleBox_data()
{
    QTest::addColumn<bool>("shownFlag");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("reported");
    QTest::addColumn<int>("box");
    QTest::newRow("0") << false << "0" << 0.0 << 0;
    QTest::newRow("359") << false << "359" << 359.0 << 359;
    // The report is always brought into range, 365 - 360 = 5, but the box is rewritten only when
    // the section is marked as shown. With the flag clear it keeps 365.
    QTest::newRow("365") << false << "365" << 5.0 << 365;
    QTest::newRow("365, shown") << true << "365" << 5.0 << 5;
}

void TestPanelsCabinetPane::leavingTheAngleBox()
{
    QFETCH(bool, shownFlag);
    QFETCH(QString, typed);
    QFETCH(double, reported);
    QFETCH(int, box);
    HostedPane hosted;
    CabinetPropertyFrame& pane = hosted.pane;
    pane.setCabinetPropertyShown(shownFlag);
    // Changes the box only in the row with the flag set; in the others the call has no effect, as
    // the last row of settingAnAngle shows.
    pane.setCabinetAngle(1);
    SpinBoxEx* angle = pane.controls().angle;
    QSignalSpy spy(&pane, &CabinetPropertyFrame::signals_mappingPositionAngleValueChanged);
    // Selects the old number so that the typed digits replace it and are not inserted beside it.
    angle->selectAll();
    QTest::keyClicks(angle, typed);
    QTest::keyClick(angle, Qt::Key_Return);
    // Comparing with a list of one value also proves that the 3 and the 36 passed on the way to
    // 365 were not reported.
    QCOMPARE(reportedAngles(spy), QList<double>{reported});
    QCOMPARE(angle->value(), box);
}

// With keyboard tracking every keystroke changes the box's value; the
// intermediate "-9" of "-90" must neither be normalised under the user's
// fingers (it became 351 and the "0" was refused) nor be reported.
void TestPanelsCabinetPane::typingAnAngleReportsOnlyTheCommittedOne_data()
{
    QTest::addColumn<bool>("group");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("committed");
    QTest::newRow("cabinet -90") << false << "-90" << 270;
    // Needs two turns: -400 + 360 = -40, and -40 + 360 = 320.
    QTest::newRow("cabinet -400") << false << "-400" << 320;
    QTest::newRow("cabinet 720") << false << "720" << 0;
    QTest::newRow("group -90") << true << "-90" << 270;
    QTest::newRow("group -400") << true << "-400" << 320;
}

void TestPanelsCabinetPane::typingAnAngleReportsOnlyTheCommittedOne()
{
    QFETCH(bool, group);
    QFETCH(QString, typed);
    QFETCH(int, committed);
    HostedPane hosted;
    CabinetPropertyFrame& pane = hosted.pane;
    pane.setCabinetPropertyShown(true);
    // Both boxes start at 30, a value no row ends with, so an edit that was ignored could not
    // pass.
    pane.setCabinetAngle(30);
    pane.setGroupAngle(30);
    SpinBoxEx* box = group ? pane.controls().groupAngle : pane.controls().angle;
    // The test rests on this setting: without keyboard tracking the intermediate values would not
    // be signalled at all, and staying silent while typing would prove nothing.
    QVERIFY(box->keyboardTracking());
    // The conditional needs both member pointers to be of one type, so the two angle signals must
    // keep the same signature.
    QSignalSpy spy(&pane, group ? &CabinetPropertyFrame::signal_groupAngleValueChanged
                                : &CabinetPropertyFrame::signals_mappingPositionAngleValueChanged);
    box->selectAll();
    QTest::keyClicks(box, typed);
    // The text must still be what was typed, minus sign included; the conversion into range waits
    // for Return.
    QCOMPARE(box->text(), typed);
    QCOMPARE(spy.count(), 0);
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(reportedAngles(spy), QList<double>{double(committed)});
    QCOMPARE(box->value(), committed);
    // Leaving the box after Return commits nothing new.
    QFocusEvent focusOut(QEvent::FocusOut, Qt::TabFocusReason);
    // Delivered straight to the box and handled before the call returns, so the result does not
    // depend on which window the platform treats as active.
    QApplication::sendEvent(box, &focusOut);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(box->value(), committed);
}

void TestPanelsCabinetPane::differingAnglesReportSteps()
{
    HostedPane hosted;
    CabinetPropertyFrame& pane = hosted.pane;
    pane.setCabinetPropertyShown(true);
    pane.setCabinetAngle(90);
    // Disabling position X is how the pane learns that several cabinets with differing angles are
    // selected. The box then shows dashes in place of a number.
    pane.setCabinetPositionXEnabled(false);
    QVERIFY(pane.isCabinetAngleDiffer());
    SpinBoxEx* angle = pane.controls().angle;
    QCOMPARE(angle->text(), QStringLiteral("---"));
    QSignalSpy spy(&pane, &CabinetPropertyFrame::signals_mappingPositionAngleValueChanged);
    QTest::mouseClick(angle, Qt::LeftButton, Qt::NoModifier, arrowPoint(angle, QStyle::SC_SpinBoxUp));
    // While the angles differ a click reports a relative step, +1 or -1, and not an angle derived
    // from the 90 set before.
    QTest::mouseClick(angle, Qt::LeftButton, Qt::NoModifier, arrowPoint(angle, QStyle::SC_SpinBoxDown));
    QTest::mouseClick(angle, Qt::LeftButton, Qt::NoModifier, arrowPoint(angle, QStyle::SC_SpinBoxDown));
    // The two equal steps at the end must both arrive: a report is made for each click, even when
    // its value repeats the one before.
    QCOMPARE(reportedAngles(spy), (QList<double>{1.0, -1.0, -1.0}));
    // Return in the box reports nothing while the angles differ.
    QTest::keyClick(angle, Qt::Key_Return);
    QCOMPARE(spy.count(), 3);
    // One cabinet again: absolute angles.
    pane.setCabinetPositionXEnabled(true);
    // With position X enabled again the box holds a real angle, so one step up from 90 reports 91
    // and not 1.
    pane.setCabinetAngle(90);
    QTest::mouseClick(angle, Qt::LeftButton, Qt::NoModifier, arrowPoint(angle, QStyle::SC_SpinBoxUp));
    QCOMPARE(spy.last().at(0).toDouble(), 91.0);
}

void TestPanelsCabinetPane::aClickThatStepsNothingReportsNothing()
{
    HostedPane hosted;
    CabinetPropertyFrame& pane = hosted.pane;
    pane.setCabinetPropertyShown(true);
    pane.setGroupPropertyShown(true);
    pane.setCabinetAngle(30);
    pane.setGroupAngle(30);
    const CabinetPropertyFrame::Controls c = pane.controls();
    QSignalSpy cabinetSpy(&pane, &CabinetPropertyFrame::signals_mappingPositionAngleValueChanged);
    QSignalSpy groupSpy(&pane, &CabinetPropertyFrame::signal_groupAngleValueChanged);
    // A click into the text (to focus the box) leaves the value: with the
    // angles agreeing it would re-apply 30, with them differing turn by -1.
    for (bool differ : {false, true}) {
        // The cabinet side is switched through position X and the group side through its own
        // setter, so each pass puts both boxes into the same state.
        pane.setCabinetPositionXEnabled(!differ);
        pane.setGroupAngleDiffer(differ);
        // Near the left edge at half height, inside the number and away from the arrows.
        const QPoint text(8, c.angle->height() / 2);
        QTest::mouseClick(c.angle, Qt::LeftButton, Qt::NoModifier, text);
        QTest::mouseClick(c.groupAngle, Qt::LeftButton, Qt::NoModifier, text);
    }
    QCOMPARE(cabinetSpy.count(), 0);
    QCOMPARE(groupSpy.count(), 0);
    // Also holds after the second pass, so showing dashes has not changed the value kept in the
    // box.
    QCOMPARE(c.angle->value(), 30);
}

void TestPanelsCabinetPane::angleEditSteps()
{
    HostedPane hosted;
    CabinetPropertyFrame& pane = hosted.pane;
    pane.setGroupPropertyShown(true);
    pane.setCabinetAngle(0);
    pane.setCabinetPositionXEnabled(false);
    const CabinetPropertyFrame::Controls c = pane.controls();
    // Several cabinets whose angles differ: the edit over the box shows.
    QVERIFY(!c.angleEdit->isHidden() && !c.angleOverlay->isHidden());
    // Puts the edit at the top of the range, so the next step up has to wrap round.
    pane.setCabinetAngleText(QStringLiteral("359"));
    QSignalSpy spy(&pane, &CabinetPropertyFrame::signals_mappingPositionAngleValueChanged);
    QTest::mouseClick(c.angle, Qt::LeftButton, Qt::NoModifier, arrowPoint(c.angle, QStyle::SC_SpinBoxUp));
    // The edit wraps from 359 to 0 and back again, while the reports stay relative: 1 and -1, not
    // 0 and 359.
    QCOMPARE(c.angleEdit->text(), QStringLiteral("0"));
    QTest::mouseClick(c.angle, Qt::LeftButton, Qt::NoModifier, arrowPoint(c.angle, QStyle::SC_SpinBoxDown));
    QCOMPARE(c.angleEdit->text(), QStringLiteral("359"));
    QCOMPARE(reportedAngles(spy), (QList<double>{1.0, -1.0}));

    // A typed absolute angle for every cabinet.
    QSignalSpy typed(&pane, &CabinetPropertyFrame::signal_cabinetsEditValue);
    c.angleEdit->setText(QStringLiteral("120"));
    QTest::keyClick(c.angleEdit, Qt::Key_Return);
    QCOMPARE(typed.count(), 1);
    // An angle typed here goes out through a signal of its own as an absolute value, separate from
    // the relative steps checked above.
    QCOMPARE(typed.at(0).at(0).toInt(), 120);
    // The edit finishes only on whole numbers from 0 to 359.
    c.angleEdit->clear();
    QTest::keyClicks(c.angleEdit, QStringLiteral("360"));
    QTest::keyClick(c.angleEdit, Qt::Key_Return);
    QTest::keyClicks(c.angleEdit, QStringLiteral("x"));
    QTest::keyClick(c.angleEdit, Qt::Key_Return);
    QCOMPARE(typed.count(), 1);
}

void TestPanelsCabinetPane::blockedSettersNeverEcho_data()
{
    // Each row carries three calls: the setter under test, a check of the value it leaves, and an
    // edit as the user would make it.
    QTest::addColumn<PaneCall>("set");
    QTest::addColumn<PaneCall>("check");
    QTest::addColumn<PaneCall>("userEdit");
    // The parameters are declared as PaneCall so that the plain lambdas are converted before they
    // reach the row. The type streamed into a row must match the type of its column.
    auto row = [](const char* name, PaneCall set, PaneCall check, PaneCall userEdit) {
        QTest::newRow(name) << set << check << userEdit;
    };
    using P = CabinetPropertyFrame;
    row("position X", [](P& p) { p.setCabinetPositionX(50); },
        [](P& p) { QCOMPARE(p.getCabinetPositionX(), 50); }, [](P& p) { p.controls().positionX->setValue(51); });
    row("position Y", [](P& p) { p.setCabinetPositionY(60); },
        [](P& p) { QCOMPARE(p.getCabinetPositionY(), 60); }, [](P& p) { p.controls().positionY->setValue(61); });
    // Return alone counts as the user's edit: it reports the angle although the value is still the
    // 45 just set.
    row("angle", [](P& p) { p.setCabinetAngle(45); }, [](P& p) { QCOMPARE(p.controls().angle->value(), 45); },
        [](P& p) { QTest::keyClick(p.controls().angle, Qt::Key_Return); });
    // The fraction is cut towards zero before the turn is added: -12.7 becomes -12, and -12 + 360
    // = 348. Rounding down would give 347.
    row("angle box value", [](P& p) { p.setCabinetAngleBoxValue(-12.7); },
        [](P& p) { QCOMPARE(p.controls().angle->value(), 348); },
        [](P& p) { QTest::keyClick(p.controls().angle, Qt::Key_Return); });
    // One call sets both coordinates. The user's edit changes only Y, since the test expects a
    // single report.
    row("centre", [](P& p) { p.setCabinetRotationCenter(QPointF(3.5, 4.25)); },
        [](P& p) {
            QCOMPARE(p.controls().centreX->value(), 3.5);
            QCOMPARE(p.controls().centreY->value(), 4.25);
        },
        [](P& p) { p.controls().centreY->setValue(7.0); });
    // The fraction is dropped, not rounded: 10.9 becomes 10.
    row("group X", [](P& p) { p.setGroupPositionX(10.9); }, [](P& p) { QCOMPARE(p.controls().groupX->value(), 10); },
        [](P& p) { p.controls().groupX->setValue(12); });
    // Cutting towards zero gives 0 for -0.5; rounding down would give -1.
    row("group Y", [](P& p) { p.setGroupPositionY(-0.5); }, [](P& p) { QCOMPARE(p.controls().groupY->value(), 0); },
        [](P& p) { p.controls().groupY->setValue(3); });
    row("group centre X", [](P& p) { p.setGroupCenterX(5.5); },
        [](P& p) { QCOMPARE(p.controls().groupCentreX->value(), 5.5); },
        [](P& p) { p.controls().groupCentreX->setValue(6.0); });
    row("group centre Y", [](P& p) { p.setGroupCenterY(6.5); },
        [](P& p) { QCOMPARE(p.controls().groupCentreY->value(), 6.5); },
        [](P& p) { p.controls().groupCentreY->setValue(1.0); });
    row("group angle", [](P& p) { p.setGroupAngle(-90); },
        [](P& p) { QCOMPARE(p.controls().groupAngle->value(), 270); },
        [](P& p) { QTest::keyClick(p.controls().groupAngle, Qt::Key_Return); });
    row("group name", [](P& p) { p.setGroupName(QStringLiteral("G1")); },
        [](P& p) { QCOMPARE(p.controls().groupName->text(), QStringLiteral("G1")); },
        [](P& p) { QTest::keyClick(p.controls().groupName, Qt::Key_Return); });
}

void TestPanelsCabinetPane::blockedSettersNeverEcho()
{
    QFETCH(PaneCall, set);
    QFETCH(PaneCall, check);
    QFETCH(PaneCall, userEdit);
    HostedPane hosted;
    CabinetPropertyFrame& pane = hosted.pane;
    // Needed for the angle row, because setCabinetAngle does nothing while the flag is clear.
    pane.setCabinetPropertyShown(true);
    AllSignals spies(&pane);
    // Proves that the spies were really attached, as an empty list would be silent too. The number
    // has to be changed together with the pane when a signal is added or removed.
    QCOMPARE(spies.signalCount(), 27);
    set(pane);
    // A failed QCOMPARE inside the lambda records the failure but returns only from the lambda, so
    // the lines below still run.
    check(pane);
    QCOMPARE(spies.total(), 0);
    // A setter that blocks signals must lift the block again, otherwise the user's next edit would
    // go unreported.
    QVERIFY(!pane.signalsBlocked());
    // The same box edited by the user reports once.
    userEdit(pane);
    QCOMPARE(spies.total(), 1);
}

void TestPanelsCabinetPane::advancedMappingLink()
{
    HostedPane hosted;
    CabinetPropertyFrame& pane = hosted.pane;
    QLabel* link = pane.getAdvancedMappingLink();
    QVERIFY(link);
    // The search text runs across the end of the opening tag, so it checks the link target and the
    // visible word together.
    QVERIFY(link->text().contains(QStringLiteral("href=\"高级/\">高级")));
    // The row is in the cabinet section, which the pane shows for a selected cabinet.
    for (QWidget* w = link->parentWidget(); w && w != &hosted.host; w = w->parentWidget())
        w->setVisible(true);
    QVERIFY(QTest::qWaitForWindowExposed(&hosted.host));
    // isVisible is true only when every ancestor is visible as well, which is why the loop above
    // shows the whole chain up to the host.
    QVERIFY(link->isVisible());
    QSignalSpy asked(&pane, &CabinetPropertyFrame::signals_advancedMapping);
    // A double click asks once: the release after it finds no press.
    const QPoint at = link->rect().center();
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                              QEvent::MouseButtonRelease}) {
        // The buttons argument states what is held down after the event, so a release passes none
        // while a press passes the left button.
        QMouseEvent event(type, at, link->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(link, &event);
    }
    QCOMPARE(asked.count(), 1);
    QTest::mouseClick(link, Qt::LeftButton);
    // An ordinary click brings its own press, so the link still works after the double click.
    QCOMPARE(asked.count(), 2);
    // A release without its press asks nothing.
    QTest::mouseRelease(link, Qt::LeftButton);
    QCOMPARE(asked.count(), 2);
}

void TestPanelsCabinetPane::mappingPendingFlag()
{
    HostedPane hosted;
    CabinetPropertyFrame& pane = hosted.pane;
    AllSignals spies(&pane);
    QVERIFY(!pane.isMappingPositionPending());
    pane.setMappingPositionX(QStringLiteral("---"));
    QVERIFY(pane.isMappingPositionPending());
    // Dashes are no number, so the box falls back to its minimum, 0 here and 5 once the minimum is
    // raised below.
    QCOMPARE(pane.getMappingPositionXSpinBox()->value(), 0);
    pane.setMappingPositionXMinimum(5);
    pane.setMappingPositionX(QStringLiteral("---"));
    QCOMPARE(pane.getMappingPositionXSpinBox()->value(), 5);
    pane.setMappingPositionY(QStringLiteral("240"));
    // The setters take text; one that holds a number is put into the box as that number.
    QCOMPARE(pane.getMappingPositionYValue(), 240);
    QCOMPARE(pane.getMappingPositionXValue(), 5);
    // Showing values raises the pending flag but sends nothing, not even when the minimum changes.
    QCOMPARE(spies.total(), 0);

    // The main window enables the boxes; finishing an edit reports it.
    QSignalSpy ySpy(&pane, &CabinetPropertyFrame::signal_ymapingPositionChanged);
    SpinBoxEx* y = pane.getMappingPositionYSpinBox();
    // A disabled box accepts no keys, and the pane leaves this one disabled.
    y->setEnabled(true);
    y->selectAll();
    QTest::keyClicks(y, QStringLiteral("300"));
    QTest::keyClick(y, Qt::Key_Return);
    QCOMPARE(ySpy.count(), 1);
    QCOMPARE(ySpy.at(0).at(0).toInt(), 300);
    // There is a single flag for both boxes: finishing the edit in Y clears it, although X was
    // also set since the start.
    QVERIFY(!pane.isMappingPositionPending());

    QSignalSpy xSpy(&pane, &CabinetPropertyFrame::signal_xmapingPositionChanged);
    pane.setMappingPositionX(QStringLiteral("12"));
    // A plain number raises the flag just as the dashes do, so it is the setter call that counts
    // and not the text.
    QVERIFY(pane.isMappingPositionPending());
    pane.slot_xmapingPositionChanged(7);
    QCOMPARE(xSpy.count(), 1);
    // The report carries the argument of the slot, 7, and not the 12 standing in the box.
    QCOMPARE(xSpy.at(0).at(0).toInt(), 7);
    QVERIFY(!pane.isMappingPositionPending());
}

void TestPanelsCabinetPane::groupName()
{
    HostedPane hosted;
    CabinetPropertyFrame& pane = hosted.pane;
    QSignalSpy spy(&pane, &CabinetPropertyFrame::signal_GroupNameChanged);
    LineEditEx* name = pane.controls().groupName;
    name->setFocus();
    QTest::keyClicks(name, QStringLiteral("Main"));
    // Moves the focus away from the name, which must not report it; only Return does, as the next
    // lines show.
    pane.controls().positionX->setFocus();
    QCOMPARE(spy.count(), 0);
    QTest::keyClick(name, Qt::Key_Return);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("Main"));
    // An empty name is not reported on Return, so the count stays at 1.
    name->clear();
    QTest::keyClick(name, Qt::Key_Return);
    QCOMPARE(spy.count(), 1);
}

void TestPanelsCabinetPane::groupColourThroughTheDialog()
{
    CabinetPropertyFrame pane;
    QSignalSpy spy(&pane, &CabinetPropertyFrame::signal_GroupLineColor);
    QList<QColor> offered;
    // Steers the answerer below: while this colour is invalid the dialog is cancelled, and once it
    // is valid that colour is chosen and accepted.
    QColor choice;
    // Gathered here and checked at the end, because QVERIFY contains a plain return and cannot be
    // used in a lambda that returns int. Once false it stays false.
    bool parentIsPane = true;
    // Answers each dialog in the user's place. It refers to the locals of this test, so changing
    // the choice later steers the next dialog.
    ModalSeam::setDialogAnswerer([&](QDialog* dialog) -> int {
        auto* colours = qobject_cast<QColorDialog*>(dialog);
        if (!colours)
            return int(QDialog::Rejected);
        // Recorded before the colour is replaced, so it shows what the pane offered and not what
        // was picked.
        offered.append(colours->currentColor());
        parentIsPane = parentIsPane && colours->parentWidget() == &pane;
        if (!choice.isValid())
            return int(QDialog::Rejected);
        colours->setCurrentColor(choice);
        return int(QDialog::Accepted);
    });
    QToolButton* button = pane.controls().groupColour;

    // Cancelled: nothing changes, nothing is reported.
    const QString before = button->styleSheet();
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(spy.count(), 0);
    QCOMPARE(button->styleSheet(), before);
    // value(0) returns an invalid colour if no dialog came up, which makes the comparison fail
    // cleanly where at(0) would assert.
    QCOMPARE(offered.value(0), QColor(100, 100, 100));

    choice = QColor(12, 200, 34);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).value<QColor>(), choice);
    // The colour is written as two hex digits per channel: 12 is 0c, 200 is c8 and 34 is 22. A
    // colour picked by the user comes without a border.
    QCOMPARE(button->styleSheet(), QStringLiteral("QToolButton{background:#0cc822;border:none;}"));
    QCOMPARE(pane.groupColor(), choice);

    // Setting the colour from code draws a border, unlike picking it, and sends no signal: the
    // count is still 1 at the end.
    pane.setGroupColor(QColor(255, 0, 0));
    QCOMPARE(button->styleSheet(), QStringLiteral("QToolButton{background:#ff0000;border:1px solid rgb(99,104,118);}"));
    choice = QColor();
    QTest::mouseClick(button, Qt::LeftButton);
    // The dialog opens with the colour set from code, so both ways of changing it update the same
    // stored value.
    QCOMPARE(offered.last(), QColor(255, 0, 0));
    QCOMPARE(spy.count(), 1);
    QVERIFY(parentIsPane);
}

void TestPanelsCabinetPane::visibilityAndHeights()
{
    CabinetPropertyFrame pane;
    const CabinetPropertyFrame::Controls c = pane.controls();
    QWidget* cabinet = pane.getCabinetPropertyWidget();
    // Shows the angle read-only together with the redirect control and the centre, but not the
    // nine points, which appear only with free rotation.
    pane.setCabinetRotationVisible(true);
    QCOMPARE(cabinet->height(), 350);
    QVERIFY(!c.angle->isHidden() && !c.angle->isEnabled());
    QVERIFY(!c.redirect->isHidden());
    QVERIFY(!c.centreX->isHidden() && c.centreXPlaceholder->isHidden());
    QVERIFY(c.cabinetPoints.first()->isHidden());
    pane.setCabinetRotationVisible(false);
    // Hiding the rotation rows gives 270, not the 330 the section starts with, so switching on and
    // off does not restore the first layout.
    QCOMPARE(cabinet->height(), 270);
    // Hiding also enables the angle box again, so a later layout does not inherit the disabled
    // state.
    QVERIFY(c.angle->isHidden() && c.angle->isEnabled());

    pane.setCabinetFreeRotationVisible(true);
    // The tallest layout, since it makes room for the grid of points; the redirect control gives
    // way to it.
    QCOMPARE(cabinet->height(), 416);
    QVERIFY(c.redirect->isHidden());
    QVERIFY(!c.cabinetPoints.last()->isHidden());
    pane.setCabinetFreeRotationVisible(false);
    QCOMPARE(cabinet->height(), 270);
    QVERIFY(c.cabinetPoints.last()->isHidden() && c.centreX->isHidden());

    pane.setCabinetPositionVisible(false);
    // Placeholders take over when the position fields go, including the one for the centre, which
    // is hidden at this point as well.
    QVERIFY(c.positionX->isHidden() && !c.positionXPlaceholder->isHidden() && !c.centreYPlaceholder->isHidden());
    pane.setCabinetRotationCenterRowVisible(true);
    // Showing the centre row removes its placeholders again, so a field and its placeholder do not
    // appear together here.
    QVERIFY(!c.centreX->isHidden() && c.centreXPlaceholder->isHidden() && c.centreYPlaceholder->isHidden());

    QWidget* group = pane.getGroupPropertyWidget();
    pane.setMultipleGroupLayout(false);
    QCOMPARE(group->height(), 140);
    QVERIFY(c.groupAngle->isHidden() && c.groupPoints.at(4)->isHidden());
    pane.setMultipleGroupLayout(true);
    QCOMPARE(group->height(), 280);
    // Unlike the cabinet's centre row, the group layout shows the centre field and its placeholder
    // side by side, and hiding the field below leaves the placeholder in place.
    QVERIFY(!c.groupCentreX->isHidden() && !c.groupCentreXPlaceholder->isHidden());
    pane.setGroupCenterXVisible(false);
    QVERIFY(c.groupCentreX->isHidden() && !c.groupCentreXPlaceholder->isHidden());
    pane.setGroupPositionYVisible(true);
    QVERIFY(!c.groupY->isHidden() && c.groupYPlaceholder->isHidden());

    pane.setGroupPropertyShown(true);
    pane.setGroupAngleDiffer(true);
    QVERIFY(pane.isGroupAngleDiffer());
    QCOMPARE(c.groupAngle->text(), QStringLiteral("---"));
    // The edit laid over the box starts empty, so no angle is suggested while the angles differ.
    QVERIFY(!c.groupAngleEdit->isHidden() && c.groupAngleEdit->text().isEmpty());
    pane.setGroupAngleDiffer(false);
    QVERIFY(c.groupAngleEdit->isHidden() && c.groupAngleOverlay->isHidden());

    pane.hideBeacon();
    // The second call must change nothing: the height drops once by 40, from 89 to 49, and a
    // single showBeacon below brings it back to 89.
    pane.hideBeacon();
    QCOMPARE(pane.getTestDisplayWidget()->height(), 49);
    QVERIFY(c.beacon->isHidden() && c.beaconCaption->isHidden());
    // Enabling is separate from showing, so it can be set while the beacon is hidden.
    pane.setBeaconEnabled(false);
    QVERIFY(!c.beacon->isEnabled());
    pane.showBeacon();
    QCOMPARE(pane.getTestDisplayWidget()->height(), 89);
    QVERIFY(!c.beacon->isHidden() && !c.beaconCaption->isHidden());
}

void TestPanelsCabinetPane::recordCopiesBelongToThePane()
{
    // The records live on the stack and outlast the pane, which works on copies of its own and
    // must not delete these.
    DeviceBaseInfo device(0x0101, QStringLiteral("COM3"), static_cast<signed char>(0), false, 4, 1, 1);
    CabinetInfo cabinet;
    cabinet.setCabinetName(QStringLiteral("A"));
    // Guarded pointers kept outside the inner block, so they can still tell after the pane is gone
    // whether the copies were deleted.
    QPointer<DeviceBaseInfo> firstCopy;
    QPointer<CabinetInfo> cabinetCopy;
    {
        CabinetPropertyFrame pane;
        pane.setDeviceList({&device});
        pane.setCabinetList({&cabinet});
        firstCopy = pane.getDeviceList().value(0);
        cabinetCopy = pane.getCabinetList().value(0);
        QVERIFY(firstCopy && firstCopy != &device);
        QCOMPARE(firstCopy->getCommPortName(), QStringLiteral("COM3"));
        QCOMPARE(cabinetCopy->getCabinetName(), QStringLiteral("A"));
        // A new selection lets the old copies go once the caller is done with them.
        pane.setDeviceList({&device, &device});
        // The same record passed twice gives two entries; duplicates are not merged.
        QCOMPARE(pane.getDeviceList().size(), 2);
        // The old copy is still alive here because its deletion is only queued, so a caller
        // holding the earlier list can finish with it.
        QVERIFY(firstCopy);
        // Carries out the queued deletions at once. No event loop returns control during the test,
        // so naming the event type is what gets them processed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!firstCopy);
        // Takes the second copy this time, so the check after the block shows that entries beyond
        // the first are released as well.
        firstCopy = pane.getDeviceList().value(1);
    }
    // The pane's own copies go with it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!firstCopy);
    // The cabinet list was set only once, so this copy lived until the pane itself was destroyed.
    QVERIFY(!cabinetCopy);
}

// Supplies main with the application object that widgets need. The moc file has to be included
// below because the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(TestPanelsCabinetPane)
#include "tst_panels_cabinetpane.moc"
