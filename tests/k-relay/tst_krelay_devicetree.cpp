// The device tree and its pane over the adapter and real records, offline
// (the adapter answers a selection at once): the language rule, the entry
// texts, the click rules, the current device, the server's reports.

#include "BrowseDeviceTreeWidget.h"
#include "BrowseDeviceWidget.h"
#include "CheckBoxEx.h"
#include "DeviceCapability.h"
#include "DeviceDataAdapterForKrelay.h"
#include "DeviceSendCardAssociateBase.h"
#include "DeviceSendCardParas.h"
#include "DrawItemContentKrelay.h"
#include "Drawer.h"
#include "DrawerItemKrelay.h"
#include "KRelayGlobals.h"
#include "KRelayListTables.h"
#include "ModalSeam.h"
#include "NewTableWidget.h"
#include "PushButtonEx.h"
#include "addDeviceDialog.h"
#include "ToolButtonCombine.h"

#include <QHeaderView>
#include <QLabel>
#include <QScrollArea>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace krelay;

namespace {

// Runs the device tree, its pane and the add-device dialog over records made by hand, clicking
// real check boxes and comparing the outcome as short text patterns. Fixture makes the models and
// the records; a test gives the device list to the adapter and the map to the tree, and the tree
// then selects through the adapter. A read under way is imitated by blocking the adapter's signals
// during a click and emitting the answer later by hand. Several tests run the same steps twice,
// once kept or lazy and once rebuilt or eager, and demand the same end state. cleanup() gives each
// test a fresh adapter.
const QString kZh = QString::fromUtf8("中文(zh-cn)");
const QString kEn = QStringLiteral("English(en)");

using DeviceMap = BrowseDeviceTreeWidget::DeviceMap;

// Three models (Country 0, 1, 2) and a map of real records on three ports.
struct Fixture
{
    // Owns the models while the records hold plain pointers to them. The destructor body deletes
    // the records first and the members go after it, so no record in the map outlives its model.
    std::vector<std::unique_ptr<DeviceCapability>> models;
    DeviceMap map;

    // Model index and Country are the same number for these three, so add(port, id, 1) makes a
    // device of a Country 1 model. The adapter gets plain pointers, keyed by version and model.
    Fixture()
    {
        addModel(0x1103, "M", 0);
        addModel(0x1104, "N", 1);
        addModel(0x1107, "B", 2);
        DeviceDataAdapterForKrelay::CapabilityMap caps;
        for (const auto& model : models)
            caps.insert({model->Version, model->ModelID}, model.get());
        DeviceDataAdapterForKrelay::getInstance()->setDeviceCapabilityMap(caps);
    }
    // Frees whatever the map holds at the end of the test. A null record is harmless here, but a
    // record the tree has freed must be taken out of the map first, and one the tree has made must
    // be put in.
    ~Fixture()
    {
        for (const auto& port : qAsConst(map))
            qDeleteAll(port);
    }
    // The models live on the heap, so pointers given out earlier stay valid when the vector grows.
    void addModel(int id, const char* name, int country)
    {
        auto model = std::make_unique<DeviceCapability>();
        model->ModelID = id;
        model->Name = QString::fromLatin1(name);
        model->Country = country;
        model->Version = 1.0;
        models.push_back(std::move(model));
    }
    DeviceCapability* model(int index) const { return models.at(size_t(index)).get(); }
    // COM1 with one device, COM2 with three of a fourth model ("C" of the
    // given country), COM3 with one.
    void addThreePorts(int countryOfC)
    {
        // Takes index 3, which the calls below count on, so this must be the first model added to
        // a fresh fixture. It comes after the constructor has filled the adapter's capability map
        // and reaches the records through add() alone.
        addModel(0x1108, "C", countryOfC);
        add("COM1", 0, 2);
        add("COM2", 0, 3);
        add("COM2", 1, 3);
        add("COM2", 2, 3);
        add("COM3", 0, 2);
    }
    // The id counts from 0 and is also the key within the port. The record is returned so that a
    // test can set its selected flag at once; with withCapability false it stays without a model.
    DeviceSendCardParas* add(const QString& port, int id, int modelIndex, bool withCapability = true)
    {
        DeviceCapability* cap = model(modelIndex);
        auto* record = new DeviceSendCardParas(DeviceBaseInfo(cap->ModelID, port, static_cast<signed char>(id), true, 8), false);
        if (withCapability)
            record->setDeviceCapability(cap);
        map[port].insert(id, record);
        return record;
    }
    // The maps iterate by key, so the list is ordered by port and then by index;
    // serverReportsKeepAndDropRecords relies on that when it drops the last element. Null records
    // are left out.
    QList<DeviceBaseInfo> devices() const
    {
        QList<DeviceBaseInfo> list;
        for (const auto& port : map) {
            for (DeviceSendCardParas* record : port) {
                if (record)
                    list.append(record->getDeviceBaseInfo());
            }
        }
        return list;
    }
};

DrawItemContentKrelay* contentOf(DrawerItem* entry)
{
    // Gives null for an entry with another kind of content; the callers use the result without a
    // check.
    return qobject_cast<DrawItemContentKrelay*>(entry->widgetContent());
}

QStringList portsOf(const BrowseDeviceTreeWidget& tree)
{
    QStringList ports;
    for (DrawerItem* entry : tree.entries())
        ports.append(qobject_cast<DrawerItemKrelay*>(entry)->portName());
    return ports;
}

// Not a passive read: checkBoxes() makes the boxes of an entry that has not been expanded yet.
// Where that matters, stateWithoutBoxes() is the one to use.
QString checks(DrawItemContentKrelay* content)
{
    QString text;
    for (CheckBoxEx* box : content->checkBoxes())
        text += box->isChecked() ? QLatin1Char('x') : QLatin1Char('.');
    return text;
}

KRelayBoxState box(bool checked, bool last, bool selected)
{
    KRelayBoxState state;
    state.checked = checked;
    state.last = last;
    state.selected = selected;
    // The current mark follows from the other two, so the text patterns need not carry it.
    state.current = checked && last;
    return state;
}

// Writes three characters for each box, for example "xLS .--" for a checked, last-marked, selected
// box followed by a plain one. The current mark is not written; the tests ask krelayCurrentBox()
// for it.
QString pattern(const QVector<KRelayBoxState>& boxes)
{
    // checked/unchecked, L = last-selected mark, S = record selected
    QString text;
    for (const KRelayBoxState& b : boxes)
        text += QStringLiteral("%1%2%3 ").arg(b.checked ? 'x' : '.').arg(b.last ? 'L' : '-').arg(b.selected ? 'S' : '-');
    return text.trimmed();
}

// The reverse of pattern(). Each part must have its three characters, since they are read by
// position without a length check.
QVector<KRelayBoxState> parse(const QString& text)
{
    QVector<KRelayBoxState> boxes;
    for (const QString& part : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        boxes.append(box(part.at(0) == QLatin1Char('x'), part.at(1) == QLatin1Char('L'), part.at(2) == QLatin1Char('S')));
    return boxes;
}

// The records of the announcements: the handles live only during the emission.
template <typename Signal>
std::shared_ptr<QList<DeviceSendCardParas*>> collect(BrowseDeviceTreeWidget* tree, Signal signal)
{
    // Shared between the caller and the connected lambda, so the list lives as long as either
    // needs it. The record is taken out of the handle during the emission, and a null handle is
    // kept as a null entry, so that "no device" can be checked too.
    auto records = std::make_shared<QList<DeviceSendCardParas*>>();
    QObject::connect(tree, signal, tree, [records](DeviceSendCardAssociateBase* handle) {
        records->append(handle ? handle->getParas() : nullptr);
    });
    return records;
}

// The tree in Chinese over the fixture's devices, shown.
void showInChinese(BrowseDeviceTreeWidget& tree, Fixture& f)
{
    // The language goes first: a tree without one makes no entries from a map, as the "none yet"
    // row of languageMatrix shows.
    tree.updateLanguage(kZh);
    tree.setDeviceMap(f.map);
    tree.show();
}

} // namespace

class tst_krelay_devicetree : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void languageRule_data();
    void languageRule();
    void treeHeights_data();
    void treeHeights();
    void clickRules_data();
    void clickRules();

    void entryTexts();
    void languageMatrix_data();
    void languageMatrix();
    void firstBuildSelectsFirstSelectable();
    void plainThenCtrlClickMakesOneCurrent();
    void rebuildKeepingTheDeviceReadsNothing();
    void partialSelectionRestoredExactly();
    void failedReadReturnsToTheShownDevice();
    void serverReportsKeepAndDropRecords();
    void firstReportAnnouncesNoNewPort();
    void rebuildDuringAReadReadsNothingMore();
    void languageChangeKeepsMatchingEntries_data();
    void languageChangeKeepsMatchingEntries();
    void autoUpdateKeepsMatchingEntries_data();
    void autoUpdateKeepsMatchingEntries();
    void paneNoticeAndUpdateGate();
    void collapsedEntriesKeepStatesWithoutBoxes();

    void addDialogRows_data();
    void addDialogRows();
    void addDialogConfirmation();
};

void tst_krelay_devicetree::initTestCase()
{
    // Both pointer types occur as arguments of spied signals, and QSignalSpy can store an argument
    // only if its type is known.
    qRegisterMetaType<DeviceSendCardParas*>();
    qRegisterMetaType<DeviceSendCardAssociateBase*>();
}

// Pending widget deletions run while the adapter still exists; the adapter goes after them. Two
// tests also call this by hand between runs to start the next one with a new adapter.
void tst_krelay_devicetree::cleanup()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    DeviceDataAdapterForKrelay::deleteInstance();
    KRelayGlobals::setOnline(false);
}

void tst_krelay_devicetree::languageRule_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("country");
    QTest::addColumn<bool>("shows");
    QTest::addColumn<bool>("selects");
    // The names come from the code under test. Pinning their number and the first one keeps the
    // loop below from passing over a changed list.
    const QStringList names = krelayLanguageNames();
    QCOMPARE(names.size(), 6);
    QCOMPARE(names.first(), kZh);
    // Country 3 lies outside the values the models use here. It is shown under no language but may
    // be selected under each, because selecting excludes a single country: 1 for Chinese, 0 for
    // the others.
    for (int country = 0; country <= 3; ++country) {
        QTest::addRow("zh %d", country) << kZh << country << (country == 0 || country == 2) << (country != 1);
        for (const QString& other : names.mid(1))
            QTest::addRow("%s %d", qPrintable(other), country) << other << country << (country == 1 || country == 2)
                                                             << (country != 0);
        // An empty name follows the rule of the languages other than Chinese.
        QTest::addRow("empty %d", country) << QString() << country << (country == 1 || country == 2) << (country != 0);
        // The name is compared exactly: in capitals the Chinese name no longer counts as Chinese
        // and gets the other rule.
        QTest::addRow("case %d", country) << QString::fromUtf8("中文(ZH-CN)") << country
                                          << (country == 1 || country == 2) << (country != 0);
    }
}

void tst_krelay_devicetree::languageRule()
{
    QFETCH(QString, language);
    QFETCH(int, country);
    QFETCH(bool, shows);
    QFETCH(bool, selects);
    QCOMPARE(krelayLanguageShows(language, country), shows);
    QCOMPARE(krelayLanguageSelects(language, country), selects);
}

void tst_krelay_devicetree::treeHeights_data()
{
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("expanded");
    QTest::addColumn<int>("content");
    QTest::addColumn<int>("drawer");
    // An entry takes 72. Three collapsed give 3 * 72 - 6 = 210; with one expanded, its content is
    // added and 25 taken off: 216 + 85 - 25 = 276. Index -1 asks for the list as a whole: 216 - 10
    // = 206.
    QTest::newRow("3 collapsed") << 3 << 1 << false << 85 << 210;
    QTest::newRow("3 expanded 85") << 3 << 1 << true << 85 << 276;
    QTest::newRow("whole list") << 3 << -1 << false << 0 << 206;
    // With no entries the sum is not held at zero: 0 - 6 = -6.
    QTest::newRow("none") << 0 << 0 << false << 0 << -6;
    // The content of 32 devices is 15 + 32 * 35 = 1135 high, so the drawer comes to 288 + 1135 -
    // 25 = 1398.
    QTest::newRow("4x32 expanded") << 4 << 0 << true << krelayContentHeight(32) << 4 * 72 + 15 + 35 * 32 - 15 - 10;
}

void tst_krelay_devicetree::treeHeights()
{
    QFETCH(int, entries);
    QFETCH(int, index);
    QFETCH(bool, expanded);
    QFETCH(int, content);
    QFETCH(int, drawer);
    QCOMPARE(krelayDrawerHeight(entries, 10, index, expanded, content), drawer);
    QCOMPARE(krelayTreeHeight(drawer), drawer + 5);
}

void tst_krelay_devicetree::clickRules_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("clicked");
    QTest::addColumn<bool>("ctrl");
    QTest::addColumn<QString>("after");
    // The index of the current box after the click, or -1 when no checked box carries the mark.
    QTest::addColumn<int>("current");
    // A plain click leaves the clicked box alone checked; the boxes it
    // unchecks lose their record's selected flag.
    QTest::newRow("plain on second") << ".-- .-- .--" << 1 << false << ".-- xLS .--" << 1;
    QTest::newRow("plain on third") << ".-- xLS .--" << 2 << false << ".-- .-- xLS" << 2;
    // A plain click on a checked box does not uncheck it while others are checked; it drops the
    // others. Only when it is the sole checked box does the click clear it, as in the "plain on
    // only checked" row.
    QTest::newRow("plain on one of two") << "xLS xLS .--" << 0 << false << "xLS .-- .--" << 0;
    QTest::newRow("plain on checked of two") << "xLS xLS .--" << 1 << false << ".-- xLS .--" << 1;
    QTest::newRow("plain on only checked") << "xLS .-- .--" << 0 << false << ".-- .-- .--" << -1;
    QTest::newRow("ctrl adds") << "xLS .-- .--" << 2 << true << "xLS .-- xLS" << 2;
    // The clicked box loses its mark and the current one is found among the rest. With boxes 0 and
    // 2 both marked, the higher one, 2, is taken.
    QTest::newRow("ctrl removes") << "xLS xLS xLS" << 1 << true << "xLS .-- xLS" << 2;
    QTest::newRow("ctrl removes the last") << "xLS .-- .--" << 0 << true << ".-- .-- .--" << -1;
}

void tst_krelay_devicetree::clickRules()
{
    QFETCH(QString, before);
    QFETCH(int, clicked);
    QFETCH(bool, ctrl);
    QFETCH(QString, after);
    QFETCH(int, current);
    QVector<KRelayBoxState> boxes = parse(before);
    // The function is given the state the box takes with the click, hence the negation of the
    // state before it.
    krelayApplyClick(boxes, clicked, !boxes.at(clicked).checked, ctrl);
    QCOMPARE(pattern(boxes), after);
    QCOMPARE(krelayCurrentBox(boxes), current);

    // A second copy of the start pattern: checking all must give the same result from each row's
    // start, with the highest box current, and unchecking all must also clear the marks and the
    // selected flags.
    QVector<KRelayBoxState> all = parse(before);
    krelayApplyCheckAll(all, true);
    QCOMPARE(pattern(all), QStringLiteral("xLS xLS xLS"));
    QCOMPARE(krelayCurrentBox(all), 2);
    krelayApplyCheckAll(all, false);
    QCOMPARE(pattern(all), QStringLiteral(".-- .-- .--"));
}

void tst_krelay_devicetree::entryTexts()
{
    Fixture f;
    f.add("COM3", 0, 0);
    f.add("COM3", 1, 0);
    f.add("COM3", 3, 0);
    // A record without a model. The header still counts it, but it gets no box, which is why there
    // are four devices and three texts.
    f.add("COM3", 5, 0, false);
    DrawerItemKrelay entry(QStringLiteral("COM3"), f.map.value("COM3"), nullptr);
    entry.initHeader();
    QCOMPARE(entry.getDeviceName(), QStringLiteral("M"));
    QCOMPARE(entry.getDevicePortName(), QStringLiteral("COM3"));
    QCOMPARE(entry.deviceCount(), QString::fromUtf8("数量 4"));
    DrawItemContentKrelay content(&entry);
    QCOMPARE(content.height(), 15);
    for (DeviceSendCardParas* record : f.map.value("COM3"))
        content.addDevice(record);
    QStringList texts;
    for (CheckBoxEx* box : content.checkBoxes())
        texts << box->text();
    // The number is the device index plus one, not the position: indexes 0, 1 and 3 give 1, 2 and
    // 4.
    QCOMPARE(texts, (QStringList{"M-1", "M-2", "M-4"}));
    QCOMPARE(content.height(), 15 + 3 * 35);
    content.clearDevices();
    // Clearing the devices does not shrink the content; it keeps the 15 + 105 = 120 it had.
    QCOMPARE(content.height(), 15 + 3 * 35);
    // A count set from outside replaces the whole text, and the language update must not build the
    // old wording again.
    entry.setDeviceCount(QStringLiteral("3"));
    entry.updateLanguage();
    QCOMPARE(entry.deviceCount(), QStringLiteral("3"));
}

void tst_krelay_devicetree::languageMatrix_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("ports");
    // COM1 to COM3 carry Countries 0, 1 and 2. Chinese shows 0 and 2, the other languages 1 and 2,
    // so COM3 is in each list.
    QTest::newRow("zh") << kZh << QStringList{"COM1", "COM3"};
    QTest::newRow("en") << kEn << QStringList{"COM2", "COM3"};
    QTest::newRow("ru") << QString::fromUtf8("русский(ru)") << QStringList{"COM2", "COM3"};
    QTest::newRow("none yet") << QString() << QStringList();
}

void tst_krelay_devicetree::languageMatrix()
{
    QFETCH(QString, language);
    QFETCH(QStringList, ports);
    Fixture f;
    f.add("COM1", 0, 0);
    f.add("COM2", 0, 1);
    f.add("COM3", 0, 2);
    f.add("COM4", 1, 2); // no device 0: the first build shows no entry
    DeviceDataAdapterForKrelay::getInstance()->setDeviceList(f.devices());
    BrowseDeviceTreeWidget tree(307, 500, nullptr);
    QSignalSpy changed(&tree, &BrowseDeviceTreeWidget::sigCurrentDeviceChange);
    if (!language.isEmpty())
        tree.updateLanguage(language);
    tree.setDeviceMap(f.map);
    // The drawer is there even when no entry is shown.
    QVERIFY(tree.drawer());
    QCOMPARE(portsOf(tree), ports);
    // The first build announces its choice once; a tree with no entries has nothing to choose and
    // stays silent.
    QCOMPARE(changed.count(), ports.isEmpty() ? 0 : 1);
    if (!ports.isEmpty()) {
        // Offline the rebuild takes the highest device: COM4 appears.
        tree.updateLanguage(language);
        QCOMPARE(portsOf(tree), ports + QStringList{"COM4"});
    }
}

void tst_krelay_devicetree::firstBuildSelectsFirstSelectable()
{
    Fixture f;
    f.add("COM1", 0, 1); // Country 1: not shown under zh
    f.add("COM2", 0, 0);
    f.add("COM2", 1, 0);
    DeviceDataAdapterForKrelay::getInstance()->setDeviceList(f.devices());
    BrowseDeviceTreeWidget tree(307, 500, nullptr);
    QSignalSpy changed(&tree, &BrowseDeviceTreeWidget::sigCurrentDeviceChange);
    QList<DeviceSendCardParas*> announced;
    // The spy can only count: the handle is valid during the emission alone, so its record is read
    // in a directly connected lambda.
    connect(&tree, &BrowseDeviceTreeWidget::sigCurrentDeviceChange, &tree,
            [&](DeviceSendCardAssociateBase* handle) { announced << (handle ? handle->getParas() : nullptr); });
    tree.updateLanguage(kZh);
    tree.setDeviceMap(f.map);
    QCOMPARE(tree.entries().size(), 1);
    DrawerItem* entry = tree.entries().first();
    QVERIFY(entry->getItemPressed());
    QVERIFY(entry->getWorkSpaceIsShow());
    // The first build checks all devices of the chosen entry, and the highest of them, index 1,
    // becomes the current one that is announced and selected in the adapter.
    QCOMPARE(checks(contentOf(entry)), QStringLiteral("xx"));
    QCOMPARE(announced, (QList<DeviceSendCardParas*>{f.map["COM2"][1]}));
    QCOMPARE(DeviceDataAdapterForKrelay::getInstance()->getSelectedParas(), f.map["COM2"][1]);
    QVERIFY(f.map["COM2"][0]->isAvailable());
    // 1 entry, expanded with 2 devices: 72 + 85 - 15 - 10.
    QCOMPARE(tree.drawer()->height(), 72 + 85 - 15 - 10);
    QCOMPARE(tree.height(), tree.drawer()->height() + 5);
}

void tst_krelay_devicetree::plainThenCtrlClickMakesOneCurrent()
{
    Fixture f;
    f.add("COM2", 0, 0);
    f.add("COM2", 1, 0);
    f.add("COM2", 2, 0);
    DeviceDataAdapterForKrelay::getInstance()->setDeviceList(f.devices());
    BrowseDeviceTreeWidget tree(307, 500, nullptr);
    showInChinese(tree, f);
    DrawItemContentKrelay* content = contentOf(tree.entries().first());
    QList<DeviceSendCardParas*> announced;
    connect(&tree, &BrowseDeviceTreeWidget::sigCurrentDeviceChange, &tree,
            [&](DeviceSendCardAssociateBase* handle) { announced << (handle ? handle->getParas() : nullptr); });
    const QList<CheckBoxEx*> boxes = content->checkBoxes();
    // All three boxes are checked after the first build, so this plain click keeps box 0 and
    // unchecks the other two instead of clearing box 0.
    QTest::mouseClick(boxes.at(0), Qt::LeftButton, Qt::NoModifier, QPoint(8, 10));
    QCOMPARE(checks(content), QStringLiteral("x.."));
    QVERIFY(!f.map["COM2"][1]->isAvailable());
    QVERIFY(!f.map["COM2"][2]->isAvailable());
    QTest::mouseClick(boxes.at(1), Qt::LeftButton, Qt::ControlModifier, QPoint(8, 10));
    QCOMPARE(checks(content), QStringLiteral("xx."));
    QCOMPARE(announced, (QList<DeviceSendCardParas*>{f.map["COM2"][0], f.map["COM2"][1]}));
    // The current record also carries the indexes of the whole checked group, so after the Ctrl
    // click record 1 names 0 and 1.
    QCOMPARE(f.map["COM2"][1]->getDeviceBaseInfo().getDeviceIDAssociate(), (QList<signed char>{0, 1}));
    QCOMPARE(tree.entries().first()->getItemPressed(), true);
    // A plain click without Ctrl now: the stuck-key road is gone.
    QTest::mouseClick(boxes.at(2), Qt::LeftButton, Qt::NoModifier, QPoint(8, 10));
    QCOMPARE(checks(content), QStringLiteral("..x"));
    // One announcement for each click, although the last click changed three boxes.
    QCOMPARE(announced.size(), 3);
}

void tst_krelay_devicetree::rebuildKeepingTheDeviceReadsNothing()
{
    Fixture f;
    f.add("COM1", 0, 2);
    f.add("COM2", 0, 2);
    f.add("COM2", 1, 2);
    DeviceDataAdapterForKrelay::getInstance()->setDeviceList(f.devices());
    BrowseDeviceTreeWidget tree(307, 500, nullptr);
    showInChinese(tree, f);
    QSignalSpy changed(&tree, &BrowseDeviceTreeWidget::sigCurrentDeviceChange);
    // The first build chose COM1. Clicking in the second entry moves the selection away from the
    // default, so a rebuild that merely chose the first entry again would be noticed.
    DrawItemContentKrelay* content = contentOf(tree.entries().at(1));
    QTest::mouseClick(content->checkBoxes().at(0), Qt::LeftButton, Qt::NoModifier, QPoint(8, 10));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(tree.shownDevice(), f.map["COM2"][0]);
    // Language changes that keep the device: no new read, no announcement.
    tree.updateLanguage(kEn);
    // The models are of Country 2 and thus shown under both languages, so the device can be kept
    // in both directions.
    tree.updateLanguage(kZh);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(tree.shownDevice(), f.map["COM2"][0]);
    // The content is fetched from the tree again, because a language change may replace the
    // entries and with them the earlier content pointer.
    QCOMPARE(checks(contentOf(tree.entries().at(1))), QStringLiteral("x."));
    QCOMPARE(tree.entries().at(1)->getItemPressed(), true);
}

// A rebuild (the auto update after a reconnection, a language change) while
// the read of the newly checked device is under way restores its check and
// waits for that read: it queues no second one.
void tst_krelay_devicetree::rebuildDuringAReadReadsNothingMore()
{
    Fixture f;
    f.add("COM2", 0, 0);
    f.add("COM2", 1, 0);
    DeviceDataAdapterForKrelay* adapter = DeviceDataAdapterForKrelay::getInstance();
    adapter->setDeviceList(f.devices());
    BrowseDeviceTreeWidget tree(307, 500, nullptr);
    showInChinese(tree, f);
    DrawItemContentKrelay* content = contentOf(tree.entries().first());
    QTest::mouseClick(content->checkBoxes().at(0), Qt::LeftButton, Qt::NoModifier, QPoint(8, 10));
    // Starting point: the panes show device 0, and its read is finished.
    QCOMPARE(tree.shownDevice(), f.map["COM2"][0]);
    QSignalSpy changed(&tree, &BrowseDeviceTreeWidget::sigCurrentDeviceChange);
    {
        // With its signals blocked, the adapter takes the selection but its immediate answer is
        // lost. For the tree the read of device 1 is still under way after this block.
        const QSignalBlocker pending(adapter);
        QTest::mouseClick(content->checkBoxes().at(1), Qt::LeftButton, Qt::NoModifier, QPoint(8, 10));
    }
    QCOMPARE(adapter->getSelectedParas(), f.map["COM2"][1]);
    // Offline a read answers at once: a second one would be announced here.
    tree.updateLanguage(kZh);
    QCOMPARE(changed.count(), 0);
    // The check stays on the device being read, although the panes still show device 0.
    QCOMPARE(checks(contentOf(tree.entries().first())), QStringLiteral(".x"));
    QCOMPARE(adapter->getSelectedParas(), f.map["COM2"][1]);
    // The first read's answer makes the device current, once.
    emit adapter->sigGetSendDeviceParasListAcheived(f.map["COM2"][1]);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(tree.shownDevice(), f.map["COM2"][1]);
}

// What an entry shows and holds, to compare a tree changed in place with one
// built afresh from the same records.
QString entryState(const BrowseDeviceTreeWidget& tree)
{
    // Gives one part for each entry and the tree height last, for example "COM1 数量 1 shut .--" for
    // a closed entry with one unchecked device. The three marks are checked, last selected and
    // current. Reading them makes any boxes not made yet.
    QStringList lines;
    for (DrawerItem* entry : tree.entries()) {
        QString line = qobject_cast<DrawerItemKrelay*>(entry)->portName() + QLatin1Char(' ') + entry->deviceCount()
            + (entry->getItemPressed() ? " pressed" : "") + (entry->getWorkSpaceIsShow() ? " open " : " shut ");
        for (CheckBoxEx* b : contentOf(entry)->checkBoxes())
            line += QStringLiteral("%1%2%3 ")
                        .arg(b->isChecked() ? 'x' : '.')
                        .arg(b->isLastSelectd() ? 'L' : '-')
                        .arg(b->property("current").toBool() ? 'C' : '-');
        lines << line.trimmed();
    }
    lines << QString::number(tree.height());
    return lines.join(QLatin1Char('|'));
}

void tst_krelay_devicetree::languageChangeKeepsMatchingEntries_data()
{
    QTest::addColumn<int>("secondCountry");
    QTest::addColumn<bool>("renamed");
    QTest::addColumn<bool>("kept");
    QTest::addColumn<int>("announced");
    QTest::addColumn<QString>("after");
    // Kept in place or rebuilt, the checked group and the shown device (the
    // first box, clicked last) stay; the entry opened by hand closes again.
    const QString group = QString::fromUtf8("COM1 数量 1 shut .--|COM2 数量 3 pressed open xLC .-- x--|COM3 数量 1 shut .--|316");
    // The height ends the expected text. Three entries with COM2 open over three devices give 216
    // + 120 - 25 + 5 = 316. Without COM2, two entries with one device open give 144 + 50 - 25 + 5
    // = 174.
    QTest::newRow("same ports") << 2 << false << true << 0 << group;
    QTest::newRow("a model renamed") << 2 << true << false << 0 << group;
    // COM2 is hidden: the panes are told, the first entry is chosen and read.
    QTest::newRow("a port leaves")
        << 0 << false << false << 2 << QString::fromUtf8("COM1 数量 1 pressed open xLC|COM3 数量 1 shut .--|174");
}

// A language change that shows the same ports with the same devices keeps
// the entries, and they show what a rebuild shows; the device kept needs no
// new read.
void tst_krelay_devicetree::languageChangeKeepsMatchingEntries()
{
    QFETCH(int, secondCountry);
    QFETCH(bool, renamed);
    QFETCH(bool, kept);
    QFETCH(int, announced);
    QFETCH(QString, after);
    Fixture f;
    f.addThreePorts(secondCountry);
    DeviceDataAdapterForKrelay::getInstance()->setDeviceList(f.devices());
    BrowseDeviceTreeWidget tree(307, 500, nullptr);
    showInChinese(tree, f);
    DrawItemContentKrelay* content = contentOf(tree.entries().at(1));
    // This click and the next leave boxes 2 and 0 checked with the mark on 0. The current device
    // is therefore not the highest one, which tells a restored mark from the default choice.
    QTest::mouseClick(content->checkBoxes().at(2), Qt::LeftButton, Qt::NoModifier, QPoint(8, 10));
    QTest::mouseClick(content->checkBoxes().at(0), Qt::LeftButton, Qt::ControlModifier, QPoint(8, 10));
    QCOMPARE(tree.shownDevice(), f.map["COM2"][0]);
    // The operator opened another entry without checking anything there.
    tree.entries().at(2)->setWorkSpaceisShow(true);
    // The model is the one of COM1 and COM3. Its name is part of the box texts, so the old entries
    // no longer match and have to be made anew.
    if (renamed)
        f.model(2)->Name = QStringLiteral("B2");
    // Kept as plain addresses to be compared with the entries after the change; equal lists mean
    // that the same widgets are still in use.
    const QList<DrawerItem*> before = tree.entries();
    QSignalSpy changed(&tree, &BrowseDeviceTreeWidget::sigCurrentDeviceChange);
    tree.updateLanguage(kEn);
    QCOMPARE(tree.entries() == before, kept);
    // Runs the deletions of replaced widgets, so that the state below is read as it remains
    // afterwards.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(changed.count(), announced);
    QCOMPARE(entryState(tree), after);
    // A kept entry shows the old text, which is still right; a renamed model must show its new
    // name.
    QCOMPARE(contentOf(tree.entries().at(0))->checkBoxes().at(0)->text(), renamed ? QStringLiteral("B2-1") : QStringLiteral("B-1"));
    if (announced == 0)
        QCOMPARE(tree.shownDevice(), f.map["COM2"][0]);
}

void tst_krelay_devicetree::autoUpdateKeepsMatchingEntries_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("kept");
    QTest::addColumn<int>("announced");
    QTest::addColumn<QString>("after");
    // Kept in place or rebuilt, the checked group and the shown device (the
    // first box, clicked last) stay; the entry opened by hand closes again.
    const QString group = QString::fromUtf8("COM1 数量 1 shut .--|COM2 数量 3 pressed open xLC .-- x--|COM3 数量 1 shut .--|316");
    // The change is searched for the words "rename" and "unflag", so one string can ask for both,
    // as the reference run below does.
    QTest::newRow("nothing changed") << QString() << true << 0 << group;
    QTest::newRow("a model renamed") << QStringLiteral("rename") << false << 0 << group;
    // Selected flags dropped behind the tree's back: the first entry is
    // chosen again, kept or rebuilt alike.
    QTest::newRow("flags dropped") << QStringLiteral("unflag") << true << -1 << QString();
}

// The server's automatic update that reports the same ports, devices and
// models keeps the entries, and they show what a rebuild shows.
void tst_krelay_devicetree::autoUpdateKeepsMatchingEntries()
{
    QFETCH(QString, change);
    QFETCH(bool, kept);
    QFETCH(int, announced);
    QFETCH(QString, after);
    // Returns the state as text and the rest through pointers: the check macros contain a plain
    // return and cannot be used in a lambda with a result. The capture of this is needed for
    // cleanup().
    const auto run = [this](const QString& change, QList<DrawerItem*>* before, QList<DrawerItem*>* entries,
                        int* announced) {
        Fixture f;
        f.addThreePorts(2);
        DeviceDataAdapterForKrelay::getInstance()->setDeviceList(f.devices());
        BrowseDeviceTreeWidget tree(307, 500, nullptr);
        tree.updateLanguage(kZh);
        tree.setDeviceMap(f.map);
        tree.show();
        DrawItemContentKrelay* content = contentOf(tree.entries().at(1));
        QTest::mouseClick(content->checkBoxes().at(2), Qt::LeftButton, Qt::NoModifier, QPoint(8, 10));
        QTest::mouseClick(content->checkBoxes().at(0), Qt::LeftButton, Qt::ControlModifier, QPoint(8, 10));
        tree.entries().at(2)->setWorkSpaceisShow(true);
        if (change.contains(QLatin1String("rename")))
            f.model(2)->Name = QStringLiteral("B2");
        if (change.contains(QLatin1String("unflag"))) {
            // Clears the flags in the records without a click, so boxes and records disagree when
            // the update comes.
            for (const auto& port : qAsConst(f.map)) {
                for (DeviceSendCardParas* record : port)
                    record->setAvailable(false);
            }
        }
        *before = tree.entries();
        QSignalSpy changed(&tree, &BrowseDeviceTreeWidget::sigCurrentDeviceChange);
        tree.slot_autoUpdateController();
        *entries = tree.entries();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        *announced = changed.count();
        // Adds the first box's text and the port of the shown device to the entry states,
        // separated by the same bar.
        const QString state = entryState(tree) + QLatin1Char('|')
            + contentOf(tree.entries().at(0))->checkBoxes().at(0)->text() + QLatin1Char('|')
            + (tree.shownDevice() ? tree.shownDevice()->getDeviceBaseInfo().getCommPortName() : QString());
        // Qt Test calls cleanup() after the test function, but this lambda may run twice within
        // one. The second run needs an adapter without the first one's list and selection.
        cleanup();
        return state;
    };
    // The widgets are gone once run() has returned. These lists hold addresses for comparison and
    // must not be followed.
    QList<DrawerItem*> before;
    QList<DrawerItem*> entries;
    int count = 0;
    const QString state = run(change, &before, &entries, &count);
    QCOMPARE(entries == before, kept);
    if (!after.isEmpty()) {
        QCOMPARE(count, announced);
        const QString name = change.contains(QLatin1String("rename")) ? QStringLiteral("B2-1") : QStringLiteral("B-1");
        QCOMPARE(state, after + QLatin1Char('|') + name + QStringLiteral("|COM2"));
        return;
    }
    // No fixed picture: the same change, with the model renamed so that the
    // entries are made anew, must end alike (but for the one renamed text).
    QList<DrawerItem*> rebuiltBefore;
    QList<DrawerItem*> rebuilt;
    int rebuiltCount = 0;
    const QString reference = run(QStringLiteral("unflag rename"), &rebuiltBefore, &rebuilt, &rebuiltCount);
    // Makes sure the reference really was rebuilt; otherwise the comparison would set two kept
    // trees against each other.
    QVERIFY(rebuilt != rebuiltBefore);
    // The rename that forces the rebuild changes one text, so "B-1" is replaced in a copy before
    // the states are compared.
    QCOMPARE(QString(state).replace(QLatin1String("B-1"), QLatin1String("B2-1")), reference);
    QCOMPARE(count, rebuiltCount);
    // Two equal states could both be without a choice; this demands that an entry was really
    // chosen and opened.
    QVERIFY2(state.contains(QLatin1String(" pressed open ")), qPrintable(state));
}

// What the tree reads of a content, through its state accessors (no box made).
QString stateWithoutBoxes(const BrowseDeviceTreeWidget& tree)
{
    // Four marks for each device: checked, last, current and the record's selected flag. After the
    // entries come the shown device as port and index, for example "COM2/1", or "none", and then
    // the tree height.
    QStringList lines;
    for (DrawerItem* entry : tree.entries()) {
        const DrawItemContentKrelay* content = contentOf(entry);
        QString line = qobject_cast<DrawerItemKrelay*>(entry)->portName() + (entry->getItemPressed() ? " pressed" : "")
            + (entry->getWorkSpaceIsShow() ? " open " : " shut ");
        for (int i = 0; i < content->deviceCount(); ++i)
            line += QStringLiteral("%1%2%3%4 ")
                        .arg(content->isCheckedAt(i) ? 'x' : '.')
                        .arg(content->isLastAt(i) ? 'L' : '-')
                        .arg(content->isCurrentAt(i) ? 'C' : '-')
                        .arg(content->recordAt(i)->isAvailable() ? 'S' : '-');
        lines << line.trimmed();
    }
    const DeviceSendCardParas* shown = tree.shownDevice();
    lines << (shown ? QStringLiteral("%1/%2")
                          .arg(shown->getDeviceBaseInfo().getCommPortName())
                          .arg(int(shown->getDeviceBaseInfo().getDeviceID()))
                    : QStringLiteral("none"));
    lines << QString::number(tree.height());
    return lines.join(QLatin1Char('|'));
}

// A collapsed entry makes its boxes only when shown or asked for them. The
// same operations on a tree whose boxes are all made at once (as they were
// made with their entries) must end in the same states, signals and sizes.
void tst_krelay_devicetree::collapsedEntriesKeepStatesWithoutBoxes()
{
    // Returns nothing, so the check macros may be used inside. A failed check leaves the lambda
    // alone, which is why the caller asks currentTestFailed() after each run.
    const auto run = [this](bool eager, QStringList* states, QList<int>* signalCounts) {
        Fixture f;
        f.add("COM1", 0, 0);
        f.add("COM1", 1, 0);
        f.add("COM1", 2, 0);
        // With index 1 alone selected, the first build opens COM2 and not the first entry, so COM1
        // and COM3 start without boxes.
        f.add("COM2", 0, 0)->setAvailable(false);
        f.add("COM2", 1, 0)->setAvailable(true);
        f.add("COM2", 2, 0)->setAvailable(false);
        f.add("COM3", 0, 2);
        f.add("COM3", 1, 2);
        DeviceDataAdapterForKrelay* adapter = DeviceDataAdapterForKrelay::getInstance();
        adapter->setDeviceList(f.devices());
        BrowseDeviceTreeWidget tree(307, 500, nullptr);
        QSignalSpy changed(&tree, &BrowseDeviceTreeWidget::sigCurrentDeviceChange);
        QSignalSpy failed(&tree, &BrowseDeviceTreeWidget::sigCurrentDeviceChangeFailed);
        // `unmade`: the ports whose entries were never expanded.
        const auto step = [&](const QStringList& unmade) {
            // In the eager run all boxes are made before the state is read, so the following
            // operations meet existing boxes everywhere.
            if (eager) {
                for (DrawerItem* entry : tree.entries())
                    contentOf(entry)->checkBoxes();
            }
            QCoreApplication::sendPostedEvents();
            states->append(stateWithoutBoxes(tree));
            if (eager)
                return;
            // The lazy run also checks that laziness holds: boxesMade() has to agree with the
            // child widgets really present, and both with the expected list of ports.
            for (DrawerItem* entry : tree.entries()) {
                DrawItemContentKrelay* content = contentOf(entry);
                const bool made = !unmade.contains(entry->getDevicePortName());
                QVERIFY2(content->boxesMade() == made && content->findChildren<CheckBoxEx*>().isEmpty() == !made,
                         qPrintable(entry->getDevicePortName() + QLatin1Char(' ') + states->last()));
            }
        };
        showInChinese(tree, f);
        step({"COM1", "COM3"});
        // Check-all on collapsed entries: COM1 becomes current, COM2 is released.
        DrawerItem* first = tree.entries().at(0);
        emit first->signal_checkAllItemContent(first, true);
        // COM1 is now checked and current but still closed, so it must have no boxes yet.
        step({"COM1", "COM3"});
        // A language change keeping the entries restores COM1 and expands it.
        tree.updateLanguage(kZh);
        // COM2 has been closed, yet its boxes were made earlier and stay, since the entries were
        // kept.
        step({"COM3"});
        // The model renamed: entries made anew, the selection restored.
        f.model(0)->Name = QStringLiteral("M2");
        tree.slot_autoUpdateController();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // New entries start without boxes. COM1 alone is open and gets them; COM2 has lost the
        // ones it had.
        step({"COM2", "COM3"});
        // Check-all on collapsed COM3 whose read fails: back on COM1.
        {
            // Holds back the adapter's immediate answer, so that the failure emitted after the
            // next step is the first answer the tree hears.
            const QSignalBlocker pending(adapter);
            DrawerItem* third = tree.entries().at(2);
            emit third->signal_checkAllItemContent(third, true);
        }
        step({"COM2", "COM3"});
        emit adapter->sigGetSendDeviceParasListAcheivedFailed(adapter->getSelectedParas());
        step({"COM2", "COM3"});
        *signalCounts = {int(changed.count()), int(failed.count())};
        // Boxes made late show what the states said, and follow their
        // content in the tab order.
        const QString before = stateWithoutBoxes(tree);
        // From here on the boxes of all entries are made, in the lazy run for the first time in
        // COM2 and COM3. This must stay behind the last step, which expects them unmade.
        for (DrawerItem* entry : tree.entries()) {
            DrawItemContentKrelay* content = contentOf(entry);
            const QList<CheckBoxEx*> boxes = content->checkBoxes();
            QCOMPARE(boxes.size(), content->deviceCount());
            QWidget* previous = content;
            for (int i = 0; i < boxes.size(); ++i) {
                QCOMPARE(boxes.at(i)->isChecked(), content->isCheckedAt(i));
                QCOMPARE(boxes.at(i)->isLastSelectd(), content->isLastAt(i));
                QCOMPARE(boxes.at(i)->property("current").toBool(), content->isCurrentAt(i));
                QCOMPARE(DrawItemContentKrelay::recordOf(boxes.at(i)), content->recordAt(i));
                // Position plus one is right here because the indexes on each port run from 0
                // without a gap.
                QCOMPARE(boxes.at(i)->text(), QStringLiteral("%1-%2").arg(entry->getDeviceName()).arg(i + 1));
                if (previous->nextInFocusChain() != boxes.at(i)) qWarning() << "focus" << entry->getDevicePortName() << i << previous->nextInFocusChain() << boxes << content->nextInFocusChain()->nextInFocusChain();
                // Starts at the content and moves on box by box, so late boxes must stand directly
                // behind their content and in their own order.
                QCOMPARE(previous->nextInFocusChain(), boxes.at(i));
                // Asks relative to the tree, so the answer depends on the entry being open and not
                // on the window's state.
                QCOMPARE(boxes.at(i)->isVisibleTo(&tree), entry->getWorkSpaceIsShow());
                previous = boxes.at(i);
            }
        }
        // Making the boxes must not change a state, a flag or the height.
        QCOMPARE(stateWithoutBoxes(tree), before);
        cleanup();
    };
    QStringList lazy;
    QStringList eager;
    QList<int> lazySignals;
    QList<int> eagerSignals;
    run(false, &lazy, &lazySignals);
    // Without this a failed lazy run would go on to the comparison with an incomplete list of
    // states.
    if (QTest::currentTestFailed())
        return;
    run(true, &eager, &eagerSignals);
    if (QTest::currentTestFailed())
        return;
    // Six states, one for each step, and the two signal counts have to agree. Index 1 below is the
    // state after the first check-all, 2 after the language change, 4 while the read of COM3 is
    // held back and 5 after its failure.
    QCOMPARE(lazy, eager);
    QCOMPARE(lazySignals, eagerSignals);
    // The steps did what they say.
    QVERIFY2(lazy.at(1).startsWith(QLatin1String("COM1 pressed shut x")), qPrintable(lazy.at(1)));
    QVERIFY2(lazy.at(2).startsWith(QLatin1String("COM1 pressed open x")), qPrintable(lazy.at(2)));
    QVERIFY2(lazy.at(4).contains(QLatin1String("COM3 pressed shut x")), qPrintable(lazy.at(4)));
    QVERIFY2(lazy.at(5).contains(QLatin1String("COM3 shut .--- .---")), qPrintable(lazy.at(5)));
}

void tst_krelay_devicetree::partialSelectionRestoredExactly()
{
    Fixture f;
    f.add("COM1", 0, 0);
    // The flags are set before the tree exists, as if they had been left by an earlier selection.
    f.add("COM2", 0, 0)->setAvailable(false);
    f.add("COM2", 1, 0)->setAvailable(true);
    f.add("COM2", 2, 0)->setAvailable(false);
    DeviceDataAdapterForKrelay::getInstance()->setDeviceList(f.devices());
    BrowseDeviceTreeWidget tree(307, 500, nullptr);
    tree.updateLanguage(kZh);
    tree.setDeviceMap(f.map);
    // The second entry is the one opened and checked: selected flags in the records come before
    // the choice of the first entry.
    DrawerItem* entry = tree.entries().at(1);
    QCOMPARE(checks(contentOf(entry)), QStringLiteral(".x."));
    QVERIFY(entry->getWorkSpaceIsShow());
    QVERIFY(!tree.entries().at(0)->getWorkSpaceIsShow());
    QCOMPARE(tree.shownDevice(), f.map["COM2"][1]);
    // The restore must not widen the group: a device that was not selected keeps its flag down.
    QVERIFY(!f.map["COM2"][0]->isAvailable());
}

void tst_krelay_devicetree::failedReadReturnsToTheShownDevice()
{
    Fixture f;
    f.add("COM2", 0, 0);
    f.add("COM2", 1, 0);
    DeviceDataAdapterForKrelay* adapter = DeviceDataAdapterForKrelay::getInstance();
    adapter->setDeviceList(f.devices());
    BrowseDeviceTreeWidget tree(307, 500, nullptr);
    showInChinese(tree, f);
    DrawItemContentKrelay* content = contentOf(tree.entries().first());
    QTest::mouseClick(content->checkBoxes().at(0), Qt::LeftButton, Qt::NoModifier, QPoint(8, 10));
    QCOMPARE(tree.shownDevice(), f.map["COM2"][0]);
    QSignalSpy failed(&tree, &BrowseDeviceTreeWidget::sigCurrentDeviceChangeFailed);
    QSignalSpy changed(&tree, &BrowseDeviceTreeWidget::sigCurrentDeviceChange);
    // The spy above counts the reports; this list keeps the records, which cannot be read from the
    // handle after the emission.
    auto failedRecords = collect(&tree, &BrowseDeviceTreeWidget::sigCurrentDeviceChangeFailed);
    {
        // The read of device 2 is under way (its answer held back) ...
        const QSignalBlocker pending(adapter);
        QTest::mouseClick(content->checkBoxes().at(1), Qt::LeftButton, Qt::NoModifier, QPoint(8, 10));
    }
    QCOMPARE(adapter->getSelectedParas(), f.map["COM2"][1]);
    // ... and fails: one report, and the adapter and the tree are back on
    // the device the panes show.
    emit adapter->sigGetSendDeviceParasListAcheivedFailed(f.map["COM2"][1]);
    QCOMPARE(failed.count(), 1);
    QCOMPARE(*failedRecords, (QList<DeviceSendCardParas*>{f.map["COM2"][1]}));
    // The selection goes back to device 0, which the panes have shown all along, so no new
    // announcement is needed. The checks and the selected flags return with it.
    QCOMPARE(adapter->getSelectedParas(), f.map["COM2"][0]);
    QCOMPARE(tree.shownDevice(), f.map["COM2"][0]);
    QCOMPARE(checks(content), QStringLiteral("x."));
    QVERIFY(f.map["COM2"][0]->isAvailable());
    QVERIFY(!f.map["COM2"][1]->isAvailable());
    // A late success of the abandoned read is not announced.
    emit adapter->sigGetSendDeviceParasListAcheived(f.map["COM2"][1]);
    // The record is no longer the selected one when its answer comes, so the tree ignores it.
    QCOMPARE(changed.count(), 0);
    QCOMPARE(tree.shownDevice(), f.map["COM2"][0]);
}

void tst_krelay_devicetree::serverReportsKeepAndDropRecords()
{
    Fixture f;
    f.add("COM2", 0, 0);
    f.add("COM2", 1, 0);
    DeviceSendCardParas* third = f.add("COM2", 2, 0);
    DeviceDataAdapterForKrelay* adapter = DeviceDataAdapterForKrelay::getInstance();
    adapter->setDeviceList(f.devices());
    BrowseDeviceTreeWidget tree(307, 500, nullptr);
    tree.updateLanguage(kZh);
    tree.setDeviceMap(f.map);
    QCOMPARE(tree.shownDevice(), third);
    QSignalSpy changed(&tree, &BrowseDeviceTreeWidget::sigCurrentDeviceChange);
    QSignalSpy failed(&tree, &BrowseDeviceTreeWidget::sigCurrentDeviceChangeFailed);
    QSignalSpy added(&tree, &BrowseDeviceTreeWidget::sigDeviceHaveAdded);

    // An empty report keeps every record.
    adapter->setDeviceList({});
    // Stands for the end of the server's search. The arguments are null; the tree takes its news
    // from the adapter's device list, which has to be set before.
    emit adapter->sig_completeConnectAllController(nullptr, nullptr);
    // An empty list counts as a failed search: one failure is reported, and neither the records
    // nor the entries change.
    QCOMPARE(failed.count(), 1);
    QCOMPARE(tree.deviceMap()["COM2"].size(), 3);
    QCOMPARE(tree.deviceMap()["COM2"][2], third);
    QCOMPARE(tree.entries().size(), 1);

    // Device 3 gone, a new port reported: the panes hear of the loss before
    // the record goes, the key stays with a null record.
    QPointer<DeviceSendCardParas> watch(third);
    QList<DeviceBaseInfo> report = f.devices();
    // The list is ordered by port and index, so the last element is device 2 of COM2, the one the
    // panes show.
    report.removeLast();
    report.append(DeviceBaseInfo(0x1103, QStringLiteral("COM9"), 0, true, 8));
    adapter->setDeviceList(report);
    auto announced = collect(&tree, &BrowseDeviceTreeWidget::sigCurrentDeviceChange);
    emit adapter->sig_completeConnectAllController(nullptr, nullptr);
    QVERIFY(!announced->isEmpty());
    // A null announcement comes first, so the panes let go of the record before it is deleted.
    QCOMPARE(announced->first(), nullptr);
    QVERIFY(tree.deviceMap()["COM2"].contains(2));
    QCOMPARE(tree.deviceMap()["COM2"][2], nullptr);
    // A port beyond the known map lights the notice but gets no entry by itself; that takes
    // addDevices().
    QCOMPARE(added.last().first().toBool(), true);
    QCOMPARE(tree.entries().size(), 1);
    QCOMPARE(checks(contentOf(tree.entries().first())), QStringLiteral("xx"));
    QVERIFY(tree.shownDevice() != nullptr);
    // Still alive right after the report, because the deletion is deferred to the event loop.
    QVERIFY(watch);
    f.map["COM2"].remove(2); // the tree frees it
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!watch);

    // The new port through the add dialog's road.
    tree.addDevices({QStringLiteral("COM9")});
    QCOMPARE(tree.entries().size(), 2);
    QCOMPARE(portsOf(tree), (QStringList{"COM2", "COM9"}));
    QCOMPARE(checks(contentOf(tree.entries().at(1))), QStringLiteral("x"));
    // Once the port is taken in, nothing new is left and the notice goes out.
    QCOMPARE(added.last().first().toBool(), false);
    // The tree made the record of COM9. Taking over its map lets the fixture free that one too,
    // and it also brings the null record of COM2, which does no harm there.
    f.map = tree.deviceMap();
}

// The server's first connect all can end before the tree holds any map (the
// shell builds it from that same report afterwards): nothing is new then, and
// only a port beyond the map taken in lights the notice later.
void tst_krelay_devicetree::firstReportAnnouncesNoNewPort()
{
    Fixture f;
    f.add("COM2", 0, 0);
    f.add("COM3", 0, 2);
    DeviceDataAdapterForKrelay* adapter = DeviceDataAdapterForKrelay::getInstance();
    adapter->setDeviceList(f.devices());
    BrowseDeviceTreeWidget tree(307, 500, nullptr);
    tree.updateLanguage(kZh);
    QSignalSpy added(&tree, &BrowseDeviceTreeWidget::sigDeviceHaveAdded);

    emit adapter->sig_completeConnectAllController(nullptr, nullptr);
    // The tree still answers the report, with false, so a notice that was lit before would be
    // cleared.
    QCOMPARE(added.count(), 1);
    QCOMPARE(added.last().first().toBool(), false);

    tree.setDeviceMap(f.map);
    QCOMPARE(portsOf(tree), (QStringList{"COM2", "COM3"}));
    // The same ports as in the map: repeating the report must not make them new.
    emit adapter->sig_completeConnectAllController(nullptr, nullptr);
    QCOMPARE(added.last().first().toBool(), false);

    QList<DeviceBaseInfo> report = f.devices();
    report.append(DeviceBaseInfo(0x1103, QStringLiteral("COM9"), 0, true, 8));
    adapter->setDeviceList(report);
    emit adapter->sig_completeConnectAllController(nullptr, nullptr);
    QCOMPARE(added.last().first().toBool(), true);
}

void tst_krelay_devicetree::paneNoticeAndUpdateGate()
{
    Fixture f;
    f.add("COM2", 0, 0);
    DeviceDataAdapterForKrelay::getInstance()->setDeviceList(f.devices());
    BrowseDeviceWidget pane(f.map, 324, 800, nullptr);
    // The tree is 17 narrower than the pane's 324, and the scroll area is 175 lower than its 800.
    QCOMPARE(pane.deviceTree()->width(), 307);
    QCOMPARE(pane.scrollArea()->height(), 800 - 175);
    QCOMPARE(pane.separator()->width(), 307);
    pane.show();
    pane.updateLanguage(kZh);
    KRelayGlobals::setOnline(false);
    pane.updateWidgetUI();
    QVERIFY(!pane.addDeviceButton()->isVisible());
    QVERIFY(!pane.newDeviceLabel()->isVisible());
    // Offline the notice stays hidden even when a new port is reported.
    pane.slotDeviceHaveAdded(true);
    QVERIFY(!pane.newDeviceLabel()->isVisible());
    KRelayGlobals::setOnline(true);
    // Takes the report back before the pane is refreshed online, so that the label stays hidden
    // there while button and line appear.
    pane.slotDeviceHaveAdded(false);
    pane.updateWidgetUI();
    QVERIFY(pane.addDeviceButton()->isVisible());
    QVERIFY(pane.separator()->isVisible());
    QVERIFY(!pane.newDeviceLabel()->isVisible());
    pane.slotDeviceHaveAdded(true);
    QVERIFY(pane.newDeviceLabel()->isVisible());
    // A refresh must keep a lit notice; only a new report changes it.
    pane.updateWidgetUI();
    QVERIFY(pane.newDeviceLabel()->isVisible());
    KRelayGlobals::setOnline(false);

    QSignalSpy addForm(&pane, &BrowseDeviceWidget::signal_addDeviceMainForm);
    QTest::mouseClick(pane.addDeviceButton(), Qt::LeftButton);
    // The pane was not yet enabled for updates, so this map is ignored and the tree stays empty
    // until setUpdateEnabled(true).
    pane.slotUpdateDeviceChange(f.map);
    QVERIFY(pane.deviceTree()->entries().isEmpty());
    pane.setUpdateEnabled(true);
    pane.slotUpdateDeviceChange(f.map);
    QCOMPARE(pane.deviceTree()->entries().size(), 1);
}

void tst_krelay_devicetree::addDialogRows_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("rows");
    // COM7: indexes 2, 0, 1 of M (Country 0); COM2: N (Country 1); COM5: B
    // (Country 2) twice at one index; COM8: a model of two versions (0 then 1).
    QTest::newRow("zh") << kZh << QStringList{"COM5|B|1", "COM7|M|3", "COM8|Y|1"};
    QTest::newRow("en") << kEn << QStringList{"COM2|N|1", "COM5|B|1", "COM8|Y|1"};
    QTest::newRow("none yet") << QString() << QStringList{"COM2|N|1", "COM5|B|1", "COM8|Y|1"};
}

void tst_krelay_devicetree::addDialogRows()
{
    QFETCH(QString, language);
    QFETCH(QStringList, rows);
    Fixture f;
    DeviceCapability older;
    older.ModelID = 0x6116;
    older.Name = QStringLiteral("X");
    older.Country = 0;
    DeviceCapability newer;
    newer.ModelID = 0x6116;
    newer.Name = QStringLiteral("Y");
    newer.Country = 1;
    QMap<DeviceCapabilityKey, DeviceCapability*> caps;
    for (const auto& model : f.models)
        caps.insert({1.0, model->ModelID}, model.get());
    caps.insert({1.0, 0x6116}, &older);
    caps.insert({2.0, 0x6116}, &newer);
    // COM7 makes one row counting three. The two equal entries of COM5 count as one device, and
    // the model of COM9 has no description, so that port gets no row.
    const QList<DeviceBaseInfo> devices{
        DeviceBaseInfo(0x1103, "COM7", 2, true, 8), DeviceBaseInfo(0x1103, "COM7", 0, true, 8),
        DeviceBaseInfo(0x1103, "COM7", 1, true, 8), DeviceBaseInfo(0x1104, "COM2", 0, true, 8),
        DeviceBaseInfo(0x1107, "COM5", 3, true, 8), DeviceBaseInfo(0x1107, "COM5", 3, true, 8),
        DeviceBaseInfo(0x6116, "COM8", 0, true, 8), DeviceBaseInfo(0x9999, "COM9", 0, true, 8)};
    addDeviceDialog dialog(nullptr);
    QCOMPARE(dialog.size(), QSize(510, 400));
    QCOMPARE(dialog.table()->columnWidth(0), 180);
    QCOMPARE(dialog.table()->columnWidth(1), 180);
    if (!language.isEmpty())
        dialog.updateLanguage(language);
    dialog.setDeviceList(devices, caps);
    QStringList shown;
    for (int row = 0; row < dialog.table()->rowCount(); ++row)
        shown << QStringLiteral("%1|%2|%3").arg(dialog.table()->item(row, 0)->text(), dialog.table()->item(row, 1)->text(),
                                                dialog.table()->item(row, 2)->text());
    QCOMPARE(shown, rows);
    QCOMPARE(dialog.table()->rowHeight(0), 40);
}

void tst_krelay_devicetree::addDialogConfirmation()
{
    Fixture f;
    QMap<DeviceCapabilityKey, DeviceCapability*> caps;
    for (const auto& model : f.models)
        caps.insert({1.0, model->ModelID}, model.get());
    addDeviceDialog dialog(nullptr);
    dialog.updateLanguage(kEn);
    QStringList boxes;
    // Answers message boxes in place of a user, since a modal box would otherwise wait for input.
    // The lambda notes the "nothing chosen" text and returns 1 as the box's result.
    const auto previous = ModalSeam::setDialogAnswerer([&boxes](QDialog* box) {
        for (QLabel* label : box->findChildren<QLabel*>())
            if (label->text() == QString::fromUtf8("无选中项！"))
                boxes << label->text();
        return 1;
    });
    QSignalSpy chosen(&dialog, &addDeviceDialog::signals_addDevice);
    dialog.setDeviceList({}, caps);
    QCOMPARE(dialog.table()->rowCount(), 0);
    dialog.show();
    // With nothing selected, accept() shows the message and returns: the dialog stays open and no
    // signal is sent.
    dialog.accept();
    QCOMPARE(boxes.size(), 1);
    QVERIFY(dialog.isVisible());
    QCOMPARE(chosen.count(), 0);

    // Given as COM3, COM1, COM2; the table sorts them, so row 0 is COM1 and row 2 is COM3.
    const QList<DeviceBaseInfo> devices{DeviceBaseInfo(0x1104, "COM3", 0, true, 8),
                                        DeviceBaseInfo(0x1107, "COM1", 0, true, 8),
                                        DeviceBaseInfo(0x1107, "COM2", 0, true, 8)};
    dialog.setDeviceList(devices, caps);
    dialog.table()->selectRow(0);
    // Needed for the next call to add row 2 to the selection instead of replacing row 0.
    dialog.table()->setSelectionMode(QAbstractItemView::MultiSelection);
    dialog.table()->selectRow(2);
    // Reopened with another list: the row positions chosen before are not kept.
    dialog.setDeviceList(devices.mid(1), caps);
    QVERIFY(dialog.table()->selectedItems().isEmpty());
    dialog.setDeviceList(devices, caps);
    dialog.table()->selectRow(2);
    // Chosen after row 2 on purpose: the signal must list the ports in row order, COM1 before
    // COM3, and not in the order of choice.
    dialog.table()->selectRow(0);
    dialog.accept();
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.first().first().toStringList(), (QStringList{"COM1", "COM3"}));
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!dialog.isVisible());
    // Puts the earlier answerer back; the one set here refers to a local list that ends with this
    // function.
    ModalSeam::setDialogAnswerer(previous);
}

QTEST_MAIN(tst_krelay_devicetree)
#include "tst_krelay_devicetree.moc"
