// Device drawer: accordion behaviour, header states, port rows with their
// cabinet buttons, sizes, and the relay of presses and cabinet events.
#include "CabinetButton.h"
#include "Drawer.h"
#include "DrawerItem.h"
#include "DrawerItemContent.h"
#include "LabelEx.h"
#include "OfflinePortItemContentFrame.h"
#include "OfflinePortItemFrame.h"
#include "RowLineItem.h"
#include "StructCabinet.h"

#include <QApplication>
#include <QCheckBox>
#include <QPointer>
#include <QScrollArea>
#include <QSignalSpy>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

// Lets ItemType serve as a test data column and lets the pointer types travel in a QVariant, from
// which value<>() reads them back out of a spy's records.
Q_DECLARE_METATYPE(ItemType)
Q_DECLARE_METATYPE(DrawerItem*)
Q_DECLARE_METATYPE(RowLineItem*)
Q_DECLARE_METATYPE(OfflinePortItemFrame*)

namespace {

// Reaches the header through its named inner frame: the header is the parent of "FrameRight". The
// helpers below use the result without a null check, so an item has to have built its header
// first.
QFrame* headerOf(DrawerItem* item)
{
    auto* right = item->findChild<QFrame*>("FrameRight");
    return right ? qobject_cast<QFrame*>(right->parentWidget()) : nullptr;
}

// The header's buttons are told apart by their fixed sizes.
QToolButton* headerButton(DrawerItem* item, const QSize& size)
{
    // A fixed size means that minimum and maximum are equal, so both are compared. Null is a
    // regular answer for a button that has not been created, and headerButtonStates() relies on
    // it.
    const QList<QToolButton*> buttons = headerOf(item)->findChildren<QToolButton*>();
    for (QToolButton* b : buttons) {
        if (b->minimumSize() == size && b->maximumSize() == size) {
            return b;
        }
    }
    return nullptr;
}

// These four sizes act as the buttons' identities. They must stay different from each other, and a
// new size in the header has to be repeated here or the lookup gives null.
QToolButton* shrinkButton(DrawerItem* item) { return headerButton(item, QSize(10, 10)); }
QToolButton* settingsButton(DrawerItem* item) { return headerButton(item, QSize(43, 42)); }
QToolButton* deleteButton(DrawerItem* item) { return headerButton(item, QSize(30, 30)); }
QToolButton* onlineMark(DrawerItem* item) { return headerButton(item, QSize(8, 8)); }

LabelEx* portNameLabel(DrawerItem* item)
{
    // The header holds a second LabelEx whose maximum width is 55. The first one with any other
    // maximum is taken as the port name, so giving both labels that limit would make this return
    // null.
    for (LabelEx* label : headerOf(item)->findChildren<LabelEx*>()) {
        if (label->maximumWidth() != 55) {
            return label;
        }
    }
    return nullptr;
}

QLabel* deviceNameLabel(DrawerItem* item)
{
    // A LabelEx is a QLabel too and would be found by this search, so those are skipped and the
    // first plain label is the device name.
    for (QLabel* label : headerOf(item)->findChildren<QLabel*>()) {
        if (!qobject_cast<LabelEx*>(label)) {
            return label;
        }
    }
    return nullptr;
}

CabinetButton* portButton(RowLineItem* row)
{
    // Cabinet buttons have the same class but lie deeper in the row, inside its strip. Looking at
    // direct children and at the button type keeps them out.
    for (CabinetButton* b : row->findChildren<CabinetButton*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (b->buttonType() == BtnPlainTool) {
            return b;
        }
    }
    return nullptr;
}

// Delivers the event at once and straight to the widget, so hovering can be tested without moving
// a real pointer.
void sendEvent(QWidget* w, QEvent::Type type)
{
    QEvent event(type);
    QApplication::sendEvent(w, &event);
}

void flushDeferredDeletes()
{
    // deleteLater() merely posts an event, which waits for the event loop. Sending the posted
    // deletions here, for all receivers, lets a test check first that an object is still alive and
    // then that it is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A record with different values in its fields, so that a swapped or dropped field is noticed. The
// power follows the count: cabinet(640, 320, 1, 2) has 200 + 1 = 201. Calling it again with the
// same arguments gives an equal record to compare with.
StructCabinet cabinet(int width, int height, int count, int port)
{
    StructCabinet c;
    c.cabinetWidth = width;
    c.cabinetHeight = height;
    c.cabinetCount = count;
    c.deviceName = "Sender";
    c.portName = "COM3";
    c.deviceType = 0x1101;
    c.deviceIndex = 1;
    c.portIndex = port;
    c.textValue1 = "kept";
    c.intValue3 = 9;
    c.cabinetweight = 6.5f;
    c.cabinetpower = 200 + count;
    c.cabinetVoltage = 110;
    c.cabinetsize = 480.f;
    c.cabinetHsize = 270.f;
    c.cabinetPointspace = 1.875f;
    return c;
}

// A failed QCOMPARE leaves just this helper. The test is marked as failed, yet the calling
// function carries on with its next line.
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
    QCOMPARE(a.textValue1, b.textValue1);
    QCOMPARE(a.intValue3, b.intValue3);
    QCOMPARE(a.cabinetweight, b.cabinetweight);
    QCOMPARE(a.cabinetpower, b.cabinetpower);
    QCOMPARE(a.cabinetVoltage, b.cabinetVoltage);
    QCOMPARE(a.cabinetsize, b.cabinetsize);
    QCOMPARE(a.cabinetHsize, b.cabinetHsize);
    QCOMPARE(a.cabinetPointspace, b.cabinetPointspace);
}

// A drawer of three items, each with a content widget in its scroll area.
struct ThreeItemDrawer
{
    Drawer drawer{nullptr};
    // Plain pointers without ownership: the items are children of the drawer and are deleted with
    // it. After a removal an entry here may point to a deleted item.
    QList<DrawerItem*> items;

    ThreeItemDrawer()
    {
        for (int i = 0; i < 3; ++i) {
            auto* item = new DrawerItem(&drawer);
            item->setDeviceName(QString("Device %1").arg(i + 1));
            auto* content = new QWidget;
            content->setFixedSize(200, 74);
            item->addItem(content);
            item->setScrollAreaHeight(74);
            drawer.addDrawerItem(item);
            items.append(item);
        }
        drawer.resize(300, 400);
        drawer.show();
    }

    // Lists the expanded state of the items in order. The drawer has to be on screen, as
    // isVisible() is false for widgets in a window that is not shown.
    QList<bool> expanded() const
    {
        QList<bool> states;
        for (DrawerItem* item : items) {
            states.append(item->getWorkSpaceIsShow());
            if (item->scrollArea()->isVisible() != item->getWorkSpaceIsShow()) {
                qWarning("scroll area visibility does not follow the expanded state");
                // The extra entry makes the list longer than the three states a test expects, so a
                // mismatch between flag and scroll area fails the caller's comparison.
                states.append(false);
            }
        }
        return states;
    }
};

} // namespace

class TestDrawer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void headerClicksKeepOneExpanded();
    void selectItemByIndex_data();
    void selectItemByIndex();
    void editModeSilencesHeader();
    void removingItems();
    void checkAllBox();
    void onlineStateAndHover();
    void longDeviceNameKeepsTheButtonsInside_data();
    void longDeviceNameKeepsTheButtonsInside();
    void offlineSettingsStayPutOnHover();
    void hiddenHeaderButtonsLater_data();
    void hiddenHeaderButtonsLater();
    void portRowImages_data();
    void portRowImages();
    void rowAndContentSizes();
    void cabinetEventsRelayedUnchanged();
    void offlinePortItemsRelay();
};

void TestDrawer::initTestCase()
{
    // Makes the pointer types known at run time, so that the signal spies of the later tests can
    // store such arguments.
    qRegisterMetaType<DrawerItem*>();
    qRegisterMetaType<RowLineItem*>();
    qRegisterMetaType<OfflinePortItemFrame*>();
}

// The drawer works as an accordion: expanding one item collapses the one open before, and a second
// click on the open item leaves none open. The counts at the end tie each toggle to exactly one
// notification.
void TestDrawer::headerClicksKeepOneExpanded()
{
    ThreeItemDrawer d;
    QVERIFY(QTest::qWaitForWindowExposed(&d.drawer));
    QSignalSpy notified(&d.drawer, &Drawer::signal_notifyItem);
    QSignalSpy selected(d.items[0], &DrawerItem::signals_selectedCurrentItem);
    QCOMPARE(d.expanded(), (QList<bool>{false, false, false}));
    QVERIFY(shrinkButton(d.items[0])->styleSheet().contains("btn_close_normal.png"));

    // A click on the bare header, then one on the device name inside it.
    QTest::mouseClick(headerOf(d.items[0]), Qt::LeftButton, {}, QPoint(12, 3));
    // The point (12, 3) is close to the header's top left corner, so the click goes to the header
    // itself and not to a label or button in it.
    QCOMPARE(d.expanded(), (QList<bool>{true, false, false}));
    QCOMPARE(notified.count(), 1);
    QCOMPARE(notified.at(0).at(0).value<DrawerItem*>(), d.items[0]);
    QCOMPARE(selected.count(), 1);
    QVERIFY(shrinkButton(d.items[0])->styleSheet().contains("btn_open_normal.png"));

    QTest::mouseClick(deviceNameLabel(d.items[1]), Qt::LeftButton);
    QCOMPARE(d.expanded(), (QList<bool>{false, true, false}));
    QTest::mouseClick(headerOf(d.items[1]), Qt::LeftButton, {}, QPoint(12, 3));
    QCOMPARE(d.expanded(), (QList<bool>{false, false, false}));

    QTest::mouseClick(shrinkButton(d.items[2]), Qt::LeftButton);
    QCOMPARE(d.expanded(), (QList<bool>{false, false, true}));
    QTest::mouseClick(shrinkButton(d.items[0]), Qt::LeftButton);
    QCOMPARE(d.expanded(), (QList<bool>{true, false, false}));
    // Five toggles so far: header 1, name 2, header 2, arrow 3, arrow 1. Two of them were on the
    // first item, which is the count of its own signal.
    QCOMPARE(notified.count(), 5);
    QCOMPARE(selected.count(), 2);

    // A right click is no toggle; neither is a click on the settings button.
    QTest::mouseClick(headerOf(d.items[0]), Qt::RightButton, {}, QPoint(12, 3));
    QTest::mouseClick(settingsButton(d.items[1]), Qt::LeftButton);
    QCOMPARE(d.expanded(), (QList<bool>{true, false, false}));
    QCOMPARE(notified.count(), 5);

    // An item without a content widget never shows its empty scroll area.
    auto* bare = new DrawerItem(&d.drawer);
    d.drawer.addDrawerItem(bare);
    QTest::mouseClick(shrinkButton(bare), Qt::LeftButton);
    // The expanded flag and the visible scroll area part ways here: the item counts as expanded
    // and closes the first one, although it has nothing to show.
    QVERIFY(bare->getWorkSpaceIsShow());
    QVERIFY(!bare->scrollArea()->isVisible());
    QVERIFY(!d.items[0]->getWorkSpaceIsShow());
}

void TestDrawer::selectItemByIndex_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("selected");
    QTest::newRow("first") << 0 << 0;
    QTest::newRow("last") << 2 << 2;
    // An index outside the list is not ignored but means "select nothing", so both such rows
    // expect -1.
    QTest::newRow("before the list") << -1 << -1;
    QTest::newRow("past the list") << 3 << -1;
}

void TestDrawer::selectItemByIndex()
{
    QFETCH(int, index);
    QFETCH(int, selected);
    ThreeItemDrawer d;
    // Starts from a selected item, so the call under test also has to undo a selection. From a
    // fresh drawer, the rows outside the list would pass even if the call did nothing.
    d.drawer.setSelectItemByIndex(1);
    QCOMPARE(d.drawer.getSelectItem(), 1);
    QVERIFY(d.items[1]->getWorkSpaceIsShow());
    QCOMPARE(d.items[1]->findChild<QFrame*>("FrameRight")->styleSheet(),
             QString("#FrameRight{background:rgb(36,38,40);border-radius:5px;}"));
    QVERIFY(settingsButton(d.items[1])->styleSheet().startsWith("QToolButton{background:rgb(36,38,40);"));

    d.drawer.setSelectItemByIndex(index);
    QCOMPARE(d.drawer.getSelectItem(), selected);
    // Pressed look and expanded state are checked on all the items, which shows that at most one
    // is selected and that both follow the selection together.
    for (int i = 0; i < d.items.size(); ++i) {
        QCOMPARE(d.items[i]->getItemPressed(), i == selected);
        QCOMPARE(d.items[i]->getWorkSpaceIsShow(), i == selected);
    }
    // The normal look has a hover rule and the pressed look has none, so the pressed background
    // stays put under the pointer.
    QCOMPARE(d.items[1]->findChild<QFrame*>("FrameRight")->styleSheet(),
             selected == 1 ? QString("#FrameRight{background:rgb(36,38,40);border-radius:5px;}")
                           : QString("#FrameRight{background:rgb(68,72,79);border-radius:5px;}"
                                     "#FrameRight:hover{background:rgb(79,84,92);}"));
}

// Edit mode switches off toggling and settings, while deleting goes on working. init() ends the
// mode.
void TestDrawer::editModeSilencesHeader()
{
    ThreeItemDrawer d;
    QVERIFY(QTest::qWaitForWindowExposed(&d.drawer));
    DrawerItem* item = d.items[0];
    item->setIsInEditMode(true);
    QSignalSpy shrink(item, &DrawerItem::notifyIsShrink);
    QSignalSpy settings(item, &DrawerItem::signal_notifySettings);
    QSignalSpy deleted(item, &DrawerItem::signal_deleteItem);

    QTest::mouseClick(headerOf(item), Qt::LeftButton, {}, QPoint(12, 3));
    QTest::mouseClick(shrinkButton(item), Qt::LeftButton);
    QTest::mouseClick(settingsButton(item), Qt::LeftButton);
    QCOMPARE(shrink.count(), 0);
    QCOMPARE(settings.count(), 0);
    QVERIFY(!item->getWorkSpaceIsShow());

    // Shown by hand so that the click can reach it, without taking the item offline first.
    deleteButton(item)->show();
    QTest::mouseClick(deleteButton(item), Qt::LeftButton);
    QCOMPARE(deleted.count(), 1);
    QCOMPARE(deleted.at(0).at(0).value<DrawerItem*>(), item);

    item->init();
    QVERIFY(!item->getIsInEditMode());
    // init() can run on an item that already has a header. A second "FrameRight" would mean the
    // header was built twice, and the helpers here would then find just one of the two.
    QCOMPARE(item->findChildren<QFrame*>("FrameRight").size(), 1);
    // The button is looked up afresh after init(), so the test holds no pointer from before it.
    QTest::mouseClick(settingsButton(item), Qt::LeftButton);
    QCOMPARE(settings.count(), 1);
}

// Removal has two stages. The item leaves the list and loses its connections at once, but it is
// deleted later through the event loop. The tests look at both moments, with
// flushDeferredDeletes() between them.
void TestDrawer::removingItems()
{
    ThreeItemDrawer d;
    QSignalSpy notified(&d.drawer, &Drawer::signal_notifyItem);
    QCOMPARE(d.drawer.getItemIndexByDrawerItem(d.items[2]), 2);

    d.drawer.removeDrawerItem(-1);
    d.drawer.removeDrawerItem(3);
    // Carries out any deletion the two calls might have scheduled by mistake, before the list is
    // compared.
    flushDeferredDeletes();
    QCOMPARE(d.drawer.drawerItemList(), d.items);

    QPointer<DrawerItem> middle = d.items[1];
    d.drawer.removeDrawerItem(1);
    QCOMPARE(d.drawer.drawerItemList(), (QList<DrawerItem*>{d.items[0], d.items[2]}));
    // The item is out of the list but still alive, since its deletion is pending, so it can be
    // looked up and can emit its signal below.
    QCOMPARE(d.drawer.getItemIndexByDrawerItem(middle), -1);
    // Disconnected at once: its own clicks no longer reach the drawer.
    emit middle->notifyIsShrink(middle);
    QCOMPARE(notified.count(), 0);
    flushDeferredDeletes();
    QVERIFY(middle.isNull());

    // An item outside the list is still scheduled for deletion.
    QPointer<DrawerItem> stray = new DrawerItem(nullptr);
    // Passing the pointer picks the overload for items, not the one for indices. The drawer does
    // not need to know the item: it schedules the deletion either way, while the null pointer in
    // the next call has no effect.
    d.drawer.removeDrawerItem(stray.data());
    QCOMPARE(d.drawer.drawerItemList().size(), 2);
    d.drawer.removeDrawerItem(static_cast<DrawerItem*>(nullptr));
    flushDeferredDeletes();
    QVERIFY(stray.isNull());

    QPointer<DrawerItem> first = d.items[0];
    d.drawer.removeDrawerItem(d.items[0]);
    QCOMPARE(d.drawer.drawerItemList(), (QList<DrawerItem*>{d.items[2]}));
    QPointer<DrawerItem> last = d.items[2];
    d.drawer.clearDrawerItems();
    QVERIFY(d.drawer.drawerItemList().isEmpty());
    // The next design's row has a drawer sized for it alone before the old
    // rows are deleted (a design made from a dialog's loop): it keeps its
    // whole height beside them.
    auto* next = new DrawerItem(&d.drawer);
    d.drawer.addDrawerItem(next);
    next->show();
    const QMargins margins = d.drawer.layout()->contentsMargins();
    // Leaves room for exactly one row. If the cleared row still took part in the layout, the new
    // one would be squeezed below its size hint.
    d.drawer.setFixedHeight(margins.top() + margins.bottom() + next->sizeHint().height());
    // Computes the layout now; otherwise the heights would stay old until the event loop handled
    // the request.
    d.drawer.layout()->activate();
    QVERIFY(!last->isVisible());
    QCOMPARE(next->height(), next->sizeHint().height());
    flushDeferredDeletes();
    QVERIFY(first.isNull());
    QVERIFY(last.isNull());
    QCOMPARE(d.drawer.getSelectItem(), -1);
}

void TestDrawer::checkAllBox()
{
    // The sheet holds for both the unchecked and the checked state, so the same text is expected
    // for either. The partly checked sheet further down swaps the two images for checked.
    const QString checkedImages =
        "QCheckBox::indicator:unchecked{border-image: url(:/Resource/Images/globalResource/checkbox/unCheck_normal.png);}"
        "QCheckBox::indicator:checked {border-image: url(:/Resource/Images/globalResource/checkbox/checked_normal.png);}"
        "QCheckBox::indicator:unchecked:hover{border-image: url(:/Resource/Images/globalResource/checkbox/unCheck_hover.png);}"
        "QCheckBox::indicator:checked:hover{border-image: url(:/Resource/Images/globalResource/checkbox/checked_hover.png);}";
    const QString partImages =
        "QCheckBox::indicator:unchecked{border-image: url(:/Resource/Images/globalResource/checkbox/unCheck_normal.png);}"
        "QCheckBox::indicator:checked {border-image: url(:/Resource/Images/globalResource/checkbox/partCheck_normal.png);}"
        "QCheckBox::indicator:unchecked:hover{border-image: url(:/Resource/Images/globalResource/checkbox/unCheck_hover.png);}"
        "QCheckBox::indicator:checked:hover {border-image: url(:/Resource/Images/globalResource/checkbox/partCheck_hover.png);}";

    ThreeItemDrawer d;
    QVERIFY(QTest::qWaitForWindowExposed(&d.drawer));
    DrawerItem* item = d.items[1];
    QCheckBox* box = item->findChild<QCheckBox*>();
    // isVisibleTo(item) tells whether the box would show together with its item. It depends on the
    // box being hidden itself, not on the state of the window.
    QVERIFY(box && !box->isVisibleTo(item));
    QCOMPARE(box->styleSheet(), checkedImages);

    // There is no third state in the box itself: partly checked is a checked box with other
    // images. Code that reads isChecked() alone cannot tell the two apart.
    item->setCheckAllStyle(CheckStateExPartChecked);
    QVERIFY(box->isChecked());
    QCOMPARE(box->styleSheet(), partImages);
    item->setCheckAllStyle(CheckStateExUnchecked);
    QVERIFY(!box->isChecked());
    QCOMPARE(box->styleSheet(), checkedImages);
    item->setCheckAllStyle(CheckStateExChecked);
    QVERIFY(box->isChecked());
    // A value outside the known states changes nothing, so the box keeps both its tick and its
    // images from the call before.
    item->setCheckAllStyle(checkStateEx(7));
    QVERIFY(box->isChecked());
    QCOMPARE(box->styleSheet(), checkedImages);

    // One list collects the texts of three signals, which records their order across signals.
    // Separate spies would only count them.
    QStringList order;
    connect(item, &DrawerItem::signal_currentCheckBoxCheck, [&](DrawerItem* i) { order << "current" << i->getDeviceName(); });
    connect(item, &DrawerItem::signal_checkAllItemContent, [&](DrawerItem*, bool checked) {
        order << (checked ? "all:true" : "all:false");
    });
    connect(item, &DrawerItem::signal_checkAllHasClicked, [&](DrawerItem* i) {
        order << "done" << (i->getItemPressed() ? "pressed" : "not pressed")
              << (i->getWorkSpaceIsShow() ? "shown" : "hidden");
    });

    item->setCheckAllVisible(true);
    item->setCheckAllStyle(CheckStateExUnchecked);
    QTest::mouseClick(box, Qt::LeftButton);
    // Nothing comes before "current", so setting the style in code reported nothing. By the last
    // signal the item is already pressed and expanded, so a receiver can rely on that state.
    QCOMPARE(order, (QStringList{"current", "Device 2", "all:true", "done", "pressed", "shown"}));
    QVERIFY(item->getItemPressed());

    order.clear();
    // Changing the tick through this function does report, but with the "all" signal alone: the
    // other two belong to a user's click.
    item->setCheckAllIsCheck(false);
    QCOMPARE(order, QStringList{"all:false"});
    QVERIFY(!box->isChecked());
}

void TestDrawer::onlineStateAndHover()
{
    DrawerItem item(nullptr);
    item.resize(320, 42);
    item.show();
    QVERIFY(QTest::qWaitForWindowExposed(&item));
    const QString longPort = "COM12 - USB serial converter on the left rack";
    item.setDevicePortName(longPort, true);
    // The flag decides whether the text is also stored. With true it becomes the name that
    // getDevicePortName() returns, with false it is merely shown, so the long name is still
    // returned here.
    item.setDevicePortName("shown only", false);
    QCOMPARE(item.getDevicePortName(), longPort);
    item.setDevicePortName(longPort, false);
    LabelEx* port = portNameLabel(&item);
    QCOMPARE(port->width(), 160);
    // Makes sure the name is wider than the largest width used below (180), so it has to be
    // shortened at 110 and at 160 alike.
    QVERIFY(QFontMetrics(port->font()).horizontalAdvance(longPort) > 180);

    item.setBOnline(false);
    QVERIFY(deleteButton(&item)->isVisible());
    QVERIFY(!settingsButton(&item)->isVisible());
    QCOMPARE(onlineMark(&item)->styleSheet(), QString("background:rgb(153,153,153);border-radius:2px;"));
    QCOMPARE(deviceNameLabel(&item)->styleSheet(), QString("color:rgb(230,230,230);font:SimSun Arial;"));

    // Going offline shows the delete button without any hover, so a Leave event comes first to
    // bring the header to its resting state.
    sendEvent(headerOf(&item), QEvent::Leave);
    QVERIFY(!deleteButton(&item)->isVisible());
    sendEvent(headerOf(&item), QEvent::Enter);
    // Hovering an offline header narrows the port name from 160 to 110. The 50 pixels gained are
    // more than the 30 the delete button takes.
    QCOMPARE(port->width(), 110);
    QVERIFY(deleteButton(&item)->isVisible());
    // The label shortens its text again at each new width, while text() keeps giving the whole
    // name.
    QCOMPARE(port->QLabel::text(), QFontMetrics(port->font()).elidedText(longPort, Qt::ElideRight, 110));
    QCOMPARE(port->text(), longPort);
    sendEvent(headerOf(&item), QEvent::Leave);
    QCOMPARE(port->width(), 160);
    QCOMPARE(port->QLabel::text(), QFontMetrics(port->font()).elidedText(longPort, Qt::ElideRight, 160));

    item.setWidgetVisible(false);
    // With the extra widgets hidden the name gets their room too, 180 in place of 160, and
    // hovering no longer changes it.
    QCOMPARE(port->width(), 180);
    QVERIFY(!onlineMark(&item)->isVisible());
    sendEvent(headerOf(&item), QEvent::Enter);
    QCOMPARE(port->width(), 180);
    QVERIFY(!deleteButton(&item)->isVisible());
    item.setWidgetVisible(true);
    QCOMPARE(port->width(), 160);

    // Pressed is set before online, so the orange name and the dark settings button show that
    // coming online keeps the pressed look.
    item.setDrawItemPressed(true);
    item.setBOnline(true);
    QVERIFY(item.getBOnline());
    QVERIFY(settingsButton(&item)->isVisible());
    QVERIFY(!deleteButton(&item)->isVisible());
    QCOMPARE(onlineMark(&item)->styleSheet(), QString("background:rgb(47,195,123);border-radius:2px;"));
    QCOMPARE(deviceNameLabel(&item)->styleSheet(), QString("color:rgb(255,176,96);font:SimSun Arial;"));
    QVERIFY(settingsButton(&item)->styleSheet().startsWith("QToolButton{background:rgb(36,38,40);"));
    // Hovering an online item leaves the port name alone.
    sendEvent(headerOf(&item), QEvent::Enter);
    QCOMPARE(port->width(), 160);
    QVERIFY(!deleteButton(&item)->isVisible());

    item.setDeviceCount("12");
    QCOMPARE(item.deviceCount(), QString("12"));
    item.setDeviceCountVisible(true);
    // The count label and the port name label: showing the count must not create a further one.
    QCOMPARE(item.findChildren<LabelEx*>().size(), 2);
}

namespace {

// The header's buttons as the operator meets them: shown or not, where, and
// in which look; a button not made counts as hidden.
QStringList headerButtonStates(DrawerItem* item)
{
    QStringList states;
    const QList<QPair<QString, QToolButton*>> buttons{{"mark", onlineMark(item)},
                                                      {"delete", deleteButton(item)},
                                                      {"settings", settingsButton(item)}};
    for (const auto& button : buttons) {
        QToolButton* b = button.second;
        // isVisibleTo() makes the answer independent of whether the item itself is on screen. The
        // null check comes first because a button may not exist yet.
        if (!b || !b->isVisibleTo(item)) {
            states << button.first + " hidden";
            continue;
        }
        // Position in the item's own coordinates, whatever frames lie between, so two items at
        // different places in a window can be compared text by text.
        const QRect rect(b->mapTo(item, QPoint(0, 0)), b->size());
        states << QString("%1 at %2,%3 %4x%5 %6")
                      .arg(button.first)
                      .arg(rect.x())
                      .arg(rect.y())
                      .arg(rect.width())
                      .arg(rect.height())
                      .arg(b->styleSheet());
    }
    return states;
}

// The widgets of an item that Tab reaches, in order, from its shrink button.
QStringList tabOrder(DrawerItem* item)
{
    QStringList order;
    QWidget* start = shrinkButton(item);
    QWidget* w = start;
    // The focus chain is a ring through the whole window, so the walk ends when it is back at the
    // start. The shrink button itself is listed first if it takes Tab.
    do {
        // continue jumps to the loop's condition, so the step to the next widget has to be taken
        // here as well. Without it the loop would stay on a skipped widget for ever.
        if (!item->isAncestorOf(w) || !(w->focusPolicy() & Qt::TabFocus) || !w->isVisibleTo(item)) {
            w = w->nextInFocusChain();
            continue;
        }
        // A button that does not exist gives null, which never equals w, so its branch is simply
        // passed over. Widgets of a kind not named in this chain are left out of the result.
        if (w == onlineMark(item))
            order << "mark";
        else if (w == deleteButton(item))
            order << "delete";
        else if (w == settingsButton(item))
            order << "settings";
        else if (w == shrinkButton(item))
            order << "shrink";
        else if (qobject_cast<QCheckBox*>(w))
            order << (w->parentWidget() == headerOf(item) ? "check-all" : "content");
        else if (qobject_cast<QScrollArea*>(w))
            order << "scroll area";
        w = w->nextInFocusChain();
    } while (w != start);
    return order;
}

} // namespace

namespace {

// One item in the pane as the main window holds its drawer: a resizable
// scroll area whose horizontal scroll bar is off, so a wider item is cut at
// its edge.
DrawerItem* itemInDevicePane(QScrollArea& pane)
{
    pane.setFixedSize(274, 200);
    pane.setFrameShape(QFrame::NoFrame);
    // The content is fitted to the viewport but never made smaller than its minimum size. An item
    // that needs more than 274 pixels therefore runs past the edge, which is what the tests look
    // for.
    pane.setWidgetResizable(true);
    pane.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* item = new DrawerItem(content);
    layout->addWidget(item);
    layout->addStretch();
    // The pane takes over the content, and the item belongs to the content, so the returned
    // pointer is valid as long as the pane lives. The layout is filled before this call so that
    // the pane sees its size.
    pane.setWidget(content);
    return item;
}

} // namespace

void TestDrawer::longDeviceNameKeepsTheButtonsInside_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("online");
    QTest::newRow("short, offline") << QStringLiteral("TS-S4-1") << false;
    // The closing "-12" is the part that must survive shortening, and the test looks for exactly
    // this ending.
    QTest::newRow("long, offline") << QStringLiteral("TS-S4 sending card (rev. B) of the left rack-12") << false;
    QTest::newRow("long, online") << QStringLiteral("TS-S4 sending card (rev. B) of the left rack-12") << true;
}

// In the main window's device pane (274 px, the item from 37 px on) the
// delete and settings buttons stay inside whatever the device's name; a
// shortened name keeps its end (the device number) and shows whole as a tip.
void TestDrawer::longDeviceNameKeepsTheButtonsInside()
{
    QFETCH(QString, name);
    QFETCH(bool, online);
    QScrollArea pane;
    DrawerItem* item = itemInDevicePane(pane);
    item->setDeviceName(name);
    item->setDevicePortName(QStringLiteral("A1"), false);
    item->setBOnline(online);
    pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pane));
    // The pointer over the header is the tightest case for an offline item, because the delete
    // button is then shown as well.
    sendEvent(headerOf(item), QEvent::Enter);
    QCOMPARE(item->getDeviceName(), name);
    for (QWidget* button : {static_cast<QWidget*>(deleteButton(item)), static_cast<QWidget*>(settingsButton(item))}) {
        if (!button->isVisible())
            continue;
        // Measured against the viewport and not the item: a button can lie inside an item that is
        // itself cut off at the pane's edge.
        const QRect inPane(button->mapTo(pane.viewport(), QPoint(0, 0)), button->size());
        QVERIFY2(pane.viewport()->rect().contains(inPane), qPrintable(QStringLiteral("%1 at %2,%3 %4 wide")
                                                              .arg(button == deleteButton(item) ? "delete" : "settings")
                                                              .arg(inPane.x())
                                                              .arg(inPane.y())
                                                              .arg(inPane.width())));
    }
    QLabel* label = deviceNameLabel(item);
    // Uses the label's real width and font, so the expectation adapts to the fonts of the machine.
    // Either the name is whole and has no tip, or it is shortened and the tip holds it in full.
    const bool fits = QFontMetrics(label->font()).horizontalAdvance(name) <= label->width();
    QCOMPARE(label->text() == name, fits);
    QCOMPARE(label->toolTip(), fits ? QString() : name);
    if (!fits)
        QVERIFY2(label->text().endsWith(QStringLiteral("-12")), qPrintable(label->text()));
}

// A video processor of an offline design keeps its settings button inside
// the device pane, and in one place, whether the pointer is over its row
// (the delete button beside it) or not: never the delete where it was.
void TestDrawer::offlineSettingsStayPutOnHover()
{
    QScrollArea pane;
    DrawerItem* item = itemInDevicePane(pane);
    item->setDeviceName(QStringLiteral("VP-1103"));
    item->setDevicePortName(QStringLiteral("COM5"), true);
    // Without this an offline item hides its settings button, as the test of the online state
    // shows. It is set before going offline so that the button is there when the pane opens.
    item->setSettingsWhileOffline(true);
    item->setBOnline(false);
    pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pane));
    const auto inPane = [&pane](QWidget* w) { return QRect(w->mapTo(pane.viewport(), QPoint(0, 0)), w->size()); };
    // The place before any hover serves as the reference for the later measurements.
    const QRect gear = inPane(settingsButton(item));
    QVERIFY2(pane.viewport()->rect().contains(gear),
             qPrintable(QStringLiteral("settings at %1 of %2").arg(gear.x()).arg(pane.viewport()->width())));
    // The second Enter comes after a full round, so a button that moves a little with each change
    // would be caught too.
    for (const QEvent::Type pointer : {QEvent::Enter, QEvent::Leave, QEvent::Enter}) {
        sendEvent(headerOf(item), pointer);
        // A change of visibility posts a layout request. It has to be handled before the
        // rectangles are measured, or they would still be the old ones.
        QCoreApplication::processEvents();
        QVERIFY(settingsButton(item)->isVisible());
        QCOMPARE(inPane(settingsButton(item)), gear);
        QCOMPARE(deleteButton(item)->isVisible(), pointer == QEvent::Enter);
        QVERIFY(!deleteButton(item)->isVisible() || !inPane(deleteButton(item)).intersects(gear));
    }
}

void TestDrawer::hiddenHeaderButtonsLater_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("tabs");
    // The actions are words separated by spaces and carried out in turn. "none" matches no branch
    // of the loop and so leaves the header as it is.
    QTest::newRow("nothing more") << "none" << "shrink check-all content";
    QTest::newRow("widgets shown again") << "widgets" << "shrink check-all mark delete settings content";
    QTest::newRow("offline") << "offline" << "shrink check-all delete content";
    QTest::newRow("pressed, then online") << "online" << "shrink check-all settings content";
    QTest::newRow("hovered") << "hover" << "shrink check-all content";
    // Two steps: the widgets return and then the pointer enters. The order of the tabs equals that
    // of the row without hovering.
    QTest::newRow("hovered after widgets shown") << "widgets hover" << "shrink check-all mark delete settings content";
}

// An owner that hides the header's extra widgets right away (the plug-in's
// device tree) gets the same header as one that hides them after the first
// show, whatever it does later: looks, places and tab order alike.
void TestDrawer::hiddenHeaderButtonsLater()
{
    QFETCH(QString, action);
    QFETCH(QString, tabs);
    QWidget host;
    auto* layout = new QVBoxLayout(&host);
    DrawerItem* items[2];
    for (DrawerItem*& item : items) {
        item = new DrawerItem(&host);
        // The same width for both items makes their button positions comparable.
        item->setFixedWidth(320);
        item->setDeviceName("Sender");
        item->setCheckAllVisible(true);
        // Content made before the item is shown, as owners do.
        auto* content = new QWidget;
        new QCheckBox("row", content);
        item->setBVisibleScrolArea(false);
        item->addContentWidget(content);
        item->setWorkSpaceisShow(true);
        layout->addWidget(item);
    }
    DrawerItem* early = items[0];
    DrawerItem* late = items[1];
    // The difference under test is just this order: one item hides its widgets before the window
    // is first shown, the other after it. From here on both go through the same steps.
    late->setWidgetVisible(false);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    early->setWidgetVisible(false);
    QCOMPARE(headerButtonStates(late), headerButtonStates(early));
    QCOMPARE(headerButtonStates(late), (QStringList{"mark hidden", "delete hidden", "settings hidden"}));

    for (DrawerItem* item : items) {
        for (const QString& step : action.split(' ')) {
            if (step == "widgets") {
                item->setWidgetVisible(true);
            } else if (step == "offline") {
                item->setBOnline(false);
            } else if (step == "online") {
                item->setDrawItemPressed(true);
                item->setBOnline(true);
            } else if (step == "hover") {
                sendEvent(headerOf(item), QEvent::Enter);
            }
        }
    }
    QApplication::processEvents();
    QCOMPARE(headerButtonStates(late), headerButtonStates(early));
    QCOMPARE(tabOrder(late), tabOrder(early));
    // Comparing the two items alone would pass if both were wrong in the same way, so the order is
    // also checked against a written list.
    QCOMPARE(tabOrder(late), tabs.split(' '));
}

void TestDrawer::portRowImages_data()
{
    QTest::addColumn<ItemType>("type");
    QTest::addColumn<QString>("base");
    QTest::newRow("network port") << PortItem << "btn_Port_";
    QTest::newRow("coaxial port") << CoaxialItem << "btn_coaxial_";
}

void TestDrawer::portRowImages()
{
    QFETCH(ItemType, type);
    QFETCH(QString, base);
    const QString dir = ":/Resource/Images/globalResource/drawer/";
    // Builds the sheet for one state of port 3. For a network port, "normal" gives the file
    // btn_Port_normal_3.png in the drawer directory.
    const auto sheet = [&](const QString& state) {
        return "QToolButton{border-image: url(" + dir + base + state + "_3.png);}";
    };

    RowLineItem row(nullptr);
    row.setLineItemType(3, type);
    CabinetButton* button = portButton(&row);
    QVERIFY(button);
    QCOMPARE(row.portIndex(), 3);
    QCOMPARE(row.findChild<QLabel*>()->text(), QString("3"));
    QCOMPARE(button->styleSheet(),
             sheet("normal") + "QToolButton:hover{border-image: url(" + dir + base + "hover_3.png);}");
    // A style sheet with a wrong path draws nothing and is otherwise hard to notice, so the image
    // itself is looked up in the resources.
    QVERIFY(QFile::exists(dir + base + "hover_3.png"));

    // The pressed and disabled sheets carry no hover rule, unlike the normal one, so the pointer
    // does not change a port in those states.
    row.setItemPressed();
    QVERIFY(row.bPressed());
    QCOMPARE(button->styleSheet(), sheet("pressed"));
    row.setItemReleased();
    QVERIFY(!row.bPressed());
    QVERIFY(button->styleSheet().startsWith(sheet("normal")));

    row.setItemDisabled(true);
    QVERIFY(!row.getItemIsEnabled());
    QCOMPARE(button->styleSheet(), sheet("disabled"));
    // Disabled takes precedence: neither pressing the row nor setting its type again brings back
    // another image until it is enabled.
    row.setItemPressed();
    QCOMPARE(button->styleSheet(), sheet("disabled"));
    row.setLineItemType(3, type);
    QCOMPARE(button->styleSheet(), sheet("disabled"));
    row.setItemDisabled(false);
    QVERIFY(row.getItemIsEnabled());
    QVERIFY(button->styleSheet().startsWith(sheet("normal")));

    // A type without images of its own clears the sheet and does not keep the previous port's
    // picture.
    row.setLineItemType(3, ItemType(5));
    QCOMPARE(button->styleSheet(), QString());
}

void TestDrawer::rowAndContentSizes()
{
    DrawerItemContent content(nullptr);
    // The number of cabinets for ports 1 to 4, including an empty row. Odd ports become network
    // ports and even ones coaxial ports.
    const QList<int> cabinetCounts{3, 0, 1, 5};
    for (int port = 1; port <= 4; ++port) {
        QList<StructCabinet> cabinets;
        for (int i = 0; i < cabinetCounts[port - 1]; ++i) {
            cabinets.append(cabinet(128 * (i + 1), 128, i, port));
        }
        content.addRowLineItem(port, port % 2 ? PortItem : CoaxialItem, cabinets);
    }
    // Four rows of 74 each. The empty row takes its full height as well.
    QCOMPARE(content.height(), 296);
    QCOMPARE(content.index(), 4);
    const QList<RowLineItem*> rows = content.lsRowLineItems();
    QCOMPARE(rows.size(), 4);
    QCOMPARE(rows[0]->height(), 74);

    const QList<CabinetButton*> buttons = rows[0]->cabinetButtonList();
    QCOMPARE(buttons.size(), 3);
    QWidget* area = buttons[0]->parentWidget();
    // A cabinet takes 69 pixels, so three need 3 * 69 = 207 and the strip grows with their number.
    QCOMPARE(area->size(), QSize(207, 69));
    QCOMPARE(rows[3]->cabinetButtonList().first()->parentWidget()->size(), QSize(5 * 69, 69));
    QVERIFY(rows[1]->cabinetButtonList().isEmpty());
    for (int i = 0; i < buttons.size(); ++i) {
        CabinetButton* b = buttons[i];
        const StructCabinet expected = cabinet(128 * (i + 1), 128, i, 1);
        QCOMPARE(b->buttonType(), BtnCabinetInPort);
        QCOMPARE(b->geometry(), QRect(i * 69, 0, 69, 69));
        QCOMPARE(b->cabinetWidth(), expected.cabinetWidth);
        QCOMPARE(b->cabinetHeight(), 128);
        QCOMPARE(b->cabinetCount(), i);
        QCOMPARE(b->getCabinetInitCount(), i);
        // The first cabinet has count 0 and is therefore disabled, while the others have at least
        // one left and can be used.
        QCOMPARE(b->isEnabled(), i > 0);
        QVERIFY(b->isDrawCabinetCount());
        QCOMPARE(b->getCabinetpower(), expected.cabinetpower);
        QCOMPARE(b->getCabinetweight(), expected.cabinetweight);
        QCOMPARE(b->getCabinetVoltage(), expected.cabinetVoltage);
        QCOMPARE(b->getCabinetuisize(), expected.cabinetsize);
        QCOMPARE(b->getCabinetuiHsize(), expected.cabinetHsize);
        QCOMPARE(b->getCabinetPointspace(), expected.cabinetPointspace);
        compareRecords(b->getCabnetInfo(), expected);
        // QColor(48, 50, 56) is the #303238 that the button's sheet begins with.
        QCOMPARE(b->cabinetNormalBgColor(), QColor(48, 50, 56));
        QVERIFY(b->styleSheet().startsWith("QToolButton{background:#303238;"));
    }
    QVERIFY(portButton(rows[1])->styleSheet().contains("btn_coaxial_normal_2.png"));

    // Only a strip wider than the scroll container's room gets its right arrow.
    const auto rightArrowShown = [](RowLineItem* row) {
        // The content is never shown here, so the arrow is asked for visibility relative to its
        // row. A missing frame or arrow counts as not shown.
        auto* frame = row->findChild<QFrame*>("rightBtnFrame");
        auto* arrow = frame ? frame->findChild<QToolButton*>() : nullptr;
        return arrow && arrow->isVisibleTo(row);
    };
    QVERIFY(rightArrowShown(rows[0]));
    QVERIFY(!rightArrowShown(rows[2]));
    QVERIFY(rightArrowShown(rows[3]));

    // A row whose strip never went through addScrollWidget() still frees its cabinets.
    auto* lonely = new RowLineItem(nullptr);
    // Only AddLineItem() is called, so the strip is not yet handed to a scroll container that
    // would delete it. The row's destructor has to free it.
    lonely->AddLineItem(cabinet(64, 64, 1, 1));
    QPointer<CabinetButton> orphan = lonely->cabinetButtonList().first();
    delete lonely;
    QVERIFY(orphan.isNull());
}

void TestDrawer::cabinetEventsRelayedUnchanged()
{
    Drawer drawer(nullptr);
    auto* item = new DrawerItem(&drawer);
    auto* content = new DrawerItemContent(nullptr);
    content->addRowLineItem(1, PortItem, {cabinet(500, 250, 2, 1)});
    content->addRowLineItem(2, CoaxialItem, {cabinet(320, 160, 4, 2), cabinet(640, 320, 1, 2)});
    item->addItem(content);
    item->setScrollAreaHeight(content->height());
    drawer.addDrawerItem(item);
    // The content does not know its item, so whoever puts them together makes this connection. The
    // item then passes the signal on with itself as first argument.
    connect(content, &DrawerItemContent::signal_ItemContentPortItemPressed,
            item, &DrawerItem::on_itemContentPortItemPressed);
    drawer.resize(320, 300);
    drawer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&drawer));
    // Expands the item, as mouse events on its rows need visible widgets.
    drawer.setSelectItemByIndex(0);
    QVERIFY(content->isVisible());

    QSignalSpy changed(content, &DrawerItemContent::signal_notifyChangedPortInfo);
    QSignalSpy taken(content, &DrawerItemContent::signal_notifyAddBeenTakenCabinetModel);
    QSignalSpy rowPressed(content, &DrawerItemContent::signal_ItemContentPortItemPressed);
    QSignalSpy itemRowPressed(item, &DrawerItem::signal_ItemContentPortItemPressed);
    QSignalSpy stateChanged(item, &DrawerItem::signal_drawItemContentStateChandged);

    // Position 1 in the list is port 2, whose second cabinet is the record 640 by 320 with count
    // 1.
    RowLineItem* second = content->lsRowLineItems().at(1);
    CabinetButton* cabinetButton = second->cabinetButtonList().at(1);
    // Press and release are sent apart because they mean different things: the press reports the
    // port information, the release reports the cabinet as taken.
    QTest::mousePress(cabinetButton, Qt::LeftButton, {}, QPoint(30, 30));
    QCOMPARE(changed.count(), 1);
    compareRecords(changed.at(0).at(0).value<StructCabinet>(), cabinet(640, 320, 1, 2));
    QTest::mouseRelease(cabinetButton, Qt::LeftButton, {}, QPoint(30, 30));
    QCOMPARE(taken.count(), 1);
    compareRecords(taken.at(0).at(0).value<StructCabinet>(), cabinet(640, 320, 1, 2));

    // The button's own values go into the taken record.
    cabinetButton->setCabinetpower(999);
    QTest::mouseClick(cabinetButton, Qt::LeftButton, {}, QPoint(30, 30));
    QCOMPARE(taken.count(), 2);
    QCOMPARE(taken.at(1).at(0).value<StructCabinet>().cabinetpower, 999);
    QCOMPARE(changed.count(), 2);

    QTest::mouseClick(portButton(second), Qt::LeftButton);
    QCOMPARE(rowPressed.count(), 1);
    QCOMPARE(rowPressed.at(0).at(0).value<RowLineItem*>(), second);
    QCOMPARE(itemRowPressed.count(), 1);
    QCOMPARE(itemRowPressed.at(0).at(0).value<DrawerItem*>(), item);
    QCOMPARE(itemRowPressed.at(0).at(1).value<RowLineItem*>(), second);

    // A disabled port button reports nothing.
    second->setItemDisabled(true);
    QTest::mouseClick(portButton(second), Qt::LeftButton);
    QCOMPARE(rowPressed.count(), 1);

    // The state is the second argument of the relayed signal, here the same 2 that was passed in.
    item->slot_itemStateChandged(2);
    QCOMPARE(stateChanged.count(), 1);
    QCOMPARE(stateChanged.at(0).at(1).toInt(), 2);
}

void TestDrawer::offlinePortItemsRelay()
{
    DrawerItem item(nullptr);
    auto* ports = new OfflinePortItemContentFrame(nullptr);
    ports->addPortItem(6, CoaxialItem);
    // Set before the content is added: the widget then stands directly in the item, and the scroll
    // area stays hidden even while the item is expanded.
    item.setBVisibleScrolArea(false);
    item.addContentWidget(ports);
    connect(ports, &OfflinePortItemContentFrame::signal_portItemPressed,
            &item, &DrawerItem::slot_itemContentPortItemPressed);
    item.resize(320, 200);
    item.show();
    QVERIFY(QTest::qWaitForWindowExposed(&item));
    QCOMPARE(item.widgetContent(), static_cast<QWidget*>(ports));
    QVERIFY(!ports->isVisible());
    QVERIFY(!item.scrollArea()->isVisible());

    item.setWorkSpaceisShow(true);
    QVERIFY(ports->isVisible());
    QVERIFY(!item.scrollArea()->isVisible());

    QSignalSpy pressed(&item, &DrawerItem::signal_offlineItemContentPortItemPressed);
    // The list counts from 0 and the ports from 1, so position 4 holds port 5.
    OfflinePortItemFrame* fifth = ports->lsOfflinePortItems().at(4);
    // The press alone is enough for the report. The release further down just completes the click,
    // so the button is not left held down.
    QTest::mousePress(fifth->findChild<QToolButton*>(), Qt::LeftButton);
    QCOMPARE(pressed.count(), 1);
    QCOMPARE(pressed.at(0).at(0).value<DrawerItem*>(), &item);
    QCOMPARE(pressed.at(0).at(1).value<OfflinePortItemFrame*>(), fifth);
    QCOMPARE(fifth->portIndex(), 5);
    QTest::mouseRelease(fifth->findChild<QToolButton*>(), Qt::LeftButton);

    item.setWorkSpaceisShow(false);
    QVERIFY(!ports->isVisible());
}

// Creates the QApplication that the widgets need and runs the slots. The moc output is included
// below because the class with Q_OBJECT is declared in a source file and not in a header.
QTEST_MAIN(TestDrawer)
#include "tst_controls_drawer.moc"
