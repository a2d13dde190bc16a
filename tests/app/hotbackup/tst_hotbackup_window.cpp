// The hot-backup editor's data side: the translation between the project's
// backup entries and the canvas's groups, links and roles, and the checks
// of table rows.

#include "AddHotBackUpInfo.h"
#include "BackInfo.h"
#include "BackUpParam.h"
#include "CheckBoxEx.h"
#include "ComboBoxEx.h"
#include "DeviceBaseInfo.h"
#include "DeviceCapability.h"
#include "DeviceItemWidget.h"
#include "GraphicalHotBackup.h"
#include "HotBackUpDialog.h"
#include "HotBackUpGuiderWidget.h"
#include "HotBackupDeviceitem.h"
#include "HotBackupExchangeItem.h"
#include "HotBackupGeometry.h"
#include "HotBackupGroupItem.h"
#include "HotBackupRowRules.h"
#include "HotBackupScene.h"
#include "HotBackupTranslation.h"
#include "HotBackupView.h"
#include "ModalSeam.h"
#include "PushButtonEx.h"
#include "SpinBoxEx.h"
#include "TableWidgetCustom.h"
#include "netportTransportData.h"

#include <QFile>
#include <QGraphicsView>
#include <QLabel>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

#include <memory>

using namespace HotBackupTranslation;

namespace {

// Both ends lie on the same port. Device and port numbers count from 0 and have to fit a qint8.
BackInfo entry(const QString& com, int md, int mp, int sd, int sp)
{
    BackInfo b;
    b.MSTComName = com;
    b.SLVComName = com;
    b.MSTDevice = qint8(md);
    b.MSTPort = qint8(mp);
    b.SLVDevice = qint8(sd);
    b.SLVPort = qint8(sp);
    return b;
}

// Writes an entry in the notation parseEntries() reads, so results can be compared with the text
// of a data row. Only the master's port name is printed.
QString text(const BackInfo& b)
{
    return QStringLiteral("%1:%2.%3>%4.%5").arg(b.MSTComName).arg(b.MSTDevice).arg(b.MSTPort).arg(b.SLVDevice).arg(b.SLVPort);
}

// "P:0.0>1.0" entries, ';' separated.
QList<BackInfo> parseEntries(const QString& spec)
{
    // "P:0.0>1.0" splits at the colon into "P" and "0.0>1.0", and the latter at dot and arrow into
    // 0, 0, 1, 0. An empty spec gives an empty list, while an entry with fewer fields would stop
    // in at().
    QList<BackInfo> out;
    for (const QString& part : spec.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList a = part.split(QLatin1Char(':'));
        const QStringList n = a.at(1).split(QRegularExpression(QStringLiteral("[.>]")));
        out.append(entry(a.at(0), n.at(0).toInt(), n.at(1).toInt(), n.at(2).toInt(), n.at(3).toInt()));
    }
    return out;
}

// Owns the devices and records of one test and offers plain pointers to them in devices and
// entries. It has to outlive each dialog or editor that is given those pointers.
struct Fixture
{
    std::vector<std::unique_ptr<DeviceBaseInfo>> owned;
    QList<DeviceBaseInfo*> devices;
    std::vector<std::unique_ptr<BackInfo>> records;
    QMap<QString, QList<BackInfo*>> entries;

    // "P/0/4,P/1/4,Q/0/2": port/index/port count
    explicit Fixture(const QString& spec, const QString& entrySpec = {})
    {
        for (const QString& d : spec.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const QStringList f = d.split(QLatin1Char('/'));
            // The devices keep the order of the spec, which lets apply_data() name them by
            // position.
            owned.emplace_back(new DeviceBaseInfo(-1, f.at(0), qint8(f.at(1).toInt()), false, uchar(f.at(2).toInt())));
            devices.append(owned.back().get());
        }
        for (const BackInfo& b : parseEntries(entrySpec)) {
            // The record is copied to the heap because entries keeps its address. Entries are
            // sorted under the master's port name and keep their order within it.
            records.emplace_back(new BackInfo(b));
            entries[b.MSTComName].append(records.back().get());
        }
    }
    QString name(DeviceBaseInfo* d) const
    {
        // A null device prints as "-", so a lookup that finds nothing shows up in the compared
        // text instead of crashing the test. The cast makes the id print as a number.
        return d ? QStringLiteral("%1/%2").arg(d->getCommPortName()).arg(int(d->getDeviceID())) : QStringLiteral("-");
    }
};

// QMap iterates in key order, so the text does not depend on the order of insertion. A port with
// an empty list prints as "P[]", which keeps it apart from a port that is not in the map at all.
QString describe(const QMap<QString, QList<BackInfo*>*>& map)
{
    QStringList ports;
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        QStringList e;
        for (const BackInfo* b : *it.value())
            e << text(*b);
        ports << it.key() + QLatin1Char('[') + e.join(QLatin1Char(' ')) + QLatin1Char(']');
    }
    return ports.join(QLatin1Char(' '));
}

// The fields stay text and are not trimmed, so " 1" or "001" reaches the rules just as typed.
// value() turns a field that is not there into an empty string.
BackUpParam row(const QString& spec)
{
    const QStringList f = spec.split(QLatin1Char(','));
    BackUpParam p;
    p.MsenderIndex = f.value(0);
    p.MportIndex = f.value(1);
    p.SsenderIndex = f.value(2);
    p.SportIndex = f.value(3);
    return p;
}

// The string column of the current data row.
QString expected(const char* column)
{
    // QFETCH would declare a local named after the column, which clashes with the lists called
    // groups, remaining and so on in derive(). Reading the cell directly avoids that. The column
    // has to be declared as QString.
    return *static_cast<QString*>(QTest::qData(column, qMetaTypeId<QString>()));
}
// These read a cell inside an expression without declaring a local. The type in each must be the
// one given to addColumn(), because the cell comes back as an untyped pointer.
#define QFETCH_STRING(c) (*static_cast<QString*>(QTest::qData(c, qMetaTypeId<QString>())))
#define QFETCH_INT(c) (*static_cast<int*>(QTest::qData(c, qMetaTypeId<int>())))
#define QFETCH_BOOL(c) (*static_cast<bool*>(QTest::qData(c, qMetaTypeId<bool>())))

// Answers the next message boxes with `answer` and notes their texts.
class Answer
{
public:
    // Installs itself for as long as the object lives and puts the former answerer back at the
    // end, so nested uses must end in reverse order. The lambda keeps this, so the object must
    // stay where it is.
    explicit Answer(int answer)
        : m_previous(ModalSeam::setDialogAnswerer([this, answer](QDialog* dialog) {
            // All labels of one box are joined into one string, so the size of asked is the number
            // of boxes shown.
            QStringList texts;
            for (QLabel* label : dialog->findChildren<QLabel*>())
                texts << label->text();
            asked << texts.join(QLatin1Char('|'));
            return answer;
        }))
    {
    }
    ~Answer() { ModalSeam::setDialogAnswerer(std::move(m_previous)); }
    // Looks for a part of the text, since an entry holds the box's other labels too. An empty text
    // would match any box, so the table tests handle an empty expected message separately.
    bool saw(const QString& text) const
    {
        for (const QString& a : asked)
            if (a.contains(text))
                return true;
        return false;
    }
    QStringList asked;

private:
    // Declared after asked, so asked is already constructed when the answerer that writes to it is
    // installed.
    ModalSeam::DialogAnswerer m_previous;
};

} // namespace

// Results are flattened to strings by text(), describe() and Fixture::name(), so a data row states
// its outcome in one line and a failure prints both sides in the same notation.
class TestHotBackupWindow : public QObject
{
    Q_OBJECT

private slots:
    void derive_data();
    void derive();
    void apply_data();
    void apply();
    void rows_data();
    void rows();
    void strip();
    void guide_data();
    void guide();
    void editorButtons();
    void editorKeepsWhatItCannotDraw();
    void exchangeMarkerSwapsThePair_data();
    void exchangeMarkerSwapsThePair();
    void addDialog();
    void tableEditAndApply_data();
    void tableEditAndApply();
    void tableDeleteAndClear_data();
    void tableDeleteAndClear();
};

// Devices are written port/index/port count and entries port:master.port>slave.port, counted from
// 0. A group reads master>slave. Linked names the cards that carry a drawn link, unavailable those
// whose strip may no longer be used.
void TestHotBackupWindow::derive_data()
{
    QTest::addColumn<QString>("devices");
    QTest::addColumn<QString>("entries");
    QTest::addColumn<QString>("groups");
    QTest::addColumn<QString>("remaining");
    QTest::addColumn<QString>("linked");
    QTest::addColumn<QString>("unavailable");

    const QString full = QStringLiteral("P:0.0>1.0;P:0.1>1.1;P:0.2>1.2;P:0.3>1.3");
    // All four ports of card 0 are backed by the same ports of card 1, so the entries are absorbed
    // into one group: nothing remains and no card counts as linked, yet both strips are used up.
    QTest::newRow("full group") << "P/0/4,P/1/4" << full << "P/0>P/1" << "" << "" << "P/0 P/1";
    // Three of the four ports do not make a group, so each entry stays a link of its own and both
    // cards count as linked.
    QTest::newRow("port 2 missing: links") << "P/0/4,P/1/4" << "P:0.0>1.0;P:0.1>1.1;P:0.3>1.3" << ""
                                           << "P:0.0>1.0 P:0.1>1.1 P:0.3>1.3" << "P/0 P/1" << "P/0 P/1";
    // Master and backup are ports of the same card, so that card is listed once, not twice.
    QTest::newRow("own ports: a link") << "P/0/4" << "P:0.0>0.1" << "" << "P:0.0>0.1" << "P/0" << "P/0";
    // The group's slave is not among the devices: its entries stay as they are.
    QTest::newRow("unresolved group kept") << "P/0/2,P/3/2" << "P:0.0>1.0;P:0.1>1.1" << ""
                                           << "P:0.0>1.0 P:0.1>1.1" << "" << "P/0";
    // Counted with the master's own ports, not the port's first device.
    QTest::newRow("own port count") << "P/0/2,P/1/4,P/2/4"
                                    << "P:1.0>2.0;P:1.1>2.1;P:1.2>2.2;P:1.3>2.3" << "P/1>P/2" << "" << ""
                                    << "P/1 P/2";
    // Not paired by position: 0->1 and 2->3 both found though 1 and 2 interleave.
    QTest::newRow("two groups") << "P/0/2,P/1/2,P/2/2,P/3/2" << "P:0.0>1.0;P:2.0>3.0;P:0.1>1.1;P:2.1>3.1"
                                << "P/0>P/1 P/2>P/3" << "" << "" << "P/0 P/1 P/2 P/3";
    // The two cross entries fill the 2-port pair. The third joins the slave's own ports, stays
    // behind as a link, and makes only the slave count as linked.
    QTest::newRow("group beside a link") << "P/0/2,P/1/2" << "P:0.0>1.0;P:0.1>1.1;P:1.0>1.1" << "P/0>P/1"
                                         << "P:1.0>1.1" << "P/1" << "P/0 P/1";
    // Port Q has entries but no device. They are kept as they are and use up no strip, not even
    // that of P/0, whose index they share.
    QTest::newRow("port without devices") << "P/0/2" << "Q:0.0>1.0;Q:0.1>1.1" << "" << "Q:0.0>1.0 Q:0.1>1.1" << ""
                                          << "";
}

void TestHotBackupWindow::derive()
{
    QFETCH(QString, devices);
    QFETCH(QString, entries);
    Fixture f(devices, entries);
    // Both functions under test get the same grouping by port, as derivation and strip marking
    // have to agree on which cards belong to a port.
    const auto byPort = groupDevicesByPort(f.devices);
    const Derived d = deriveBackupStructures(byPort, f.entries);

    QStringList groups;
    for (auto it = d.deviceGroups.constBegin(); it != d.deviceGroups.constEnd(); ++it)
        groups << f.name(it.key()) + QLatin1Char('>') + f.name(it.value());
    // The groups are keyed by device pointer, so their order follows memory addresses. Sorting the
    // text makes the comparison repeatable.
    groups.sort();
    QStringList remaining;
    // Not sorted, unlike the other lists: the entries that remain have to keep their order within
    // the port.
    for (const auto& list : d.remaining)
        for (const BackInfo* b : list)
            remaining << text(*b);
    QStringList linked;
    for (DeviceBaseInfo* dev : d.linkedDevices)
        linked << f.name(dev);
    linked.sort();
    QStringList unavailable;
    for (DeviceBaseInfo* dev : markUsedDeviceStrips(f.devices, byPort, f.entries))
        unavailable << f.name(dev);
    unavailable.sort();

    QCOMPARE(groups.join(QLatin1Char(' ')), expected("groups"));
    QCOMPARE(remaining.join(QLatin1Char(' ')), expected("remaining"));
    QCOMPARE(linked.join(QLatin1Char(' ')), expected("linked"));
    QCOMPARE(unavailable.join(QLatin1Char(' ')), expected("unavailable"));
    // Takes the first device, so every row has to name at least one, even the row about a port
    // without devices.
    QCOMPARE(f.name(findDeviceById(f.devices, f.devices.first()->getDeviceID())), f.name(f.devices.first()));
    // No row uses index 99; an unknown id has to give null rather than some other device.
    QVERIFY(!findDeviceById(f.devices, 99));
}

void TestHotBackupWindow::apply_data()
{
    QTest::addColumn<QString>("devices");
    QTest::addColumn<QString>("groups");   // "0>1" indexes into devices
    QTest::addColumn<QString>("links");
    QTest::addColumn<QString>("cards");    // indexes into devices
    QTest::addColumn<QString>("previous"); // ports that had entries
    QTest::addColumn<QString>("expected");

    // A group expands to one entry per port: two 2-port cards give 0.0>1.0 and 0.1>1.1.
    QTest::newRow("group, empty store") << "P/0/2,P/1/2" << "0>1" << "" << "0,1" << ""
                                        << "P[P:0.0>1.0 P:0.1>1.1]";
    // A port that has cards but no backup still goes out, with an empty list, so the receiver can
    // tell "now none" from "not mentioned".
    QTest::newRow("two cards, nothing") << "P/0/2,P/1/2" << "" << "" << "0,1" << "" << "P[]";
    // A card on Q is there, though the store holds a link on P.
    QTest::newRow("link on P, card on Q") << "P/0/4,Q/0/4" << "" << "P:0.0>0.1" << "0,1" << ""
                                          << "P[P:0.0>0.1] Q[]";
    QTest::newRow("duplicate link once") << "P/0/4" << "" << "P:0.0>0.1;P:0.0>0.1" << "0" << ""
                                         << "P[P:0.0>0.1]";
    // Every card deleted: the ports that had entries go out empty.
    QTest::newRow("all removed") << "P/0/4" << "" << "" << "" << "P,R" << "P[] R[]";
    // The group's entries come before the single link. P is also in the previous ports, which must
    // not add it a second time.
    QTest::newRow("group then link") << "P/0/2,P/1/2" << "0>1" << "P:1.0>1.1" << "0,1" << "P"
                                     << "P[P:0.0>1.0 P:0.1>1.1 P:1.0>1.1]";
}

void TestHotBackupWindow::apply()
{
    QFETCH(QString, devices);
    QFETCH(QString, groups);
    QFETCH(QString, links);
    QFETCH(QString, cards);
    QFETCH(QString, previous);
    Fixture f(devices);
    DeviceGroups g;
    for (const QString& pair : groups.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList a = pair.split(QLatin1Char('>'));
        // The key is the master and the value its slave: "0>1" makes the first device the master.
        g.insert(f.devices.at(a.at(0).toInt()), f.devices.at(a.at(1).toInt()));
    }
    QList<Card> c;
    for (const QString& i : cards.split(QLatin1Char(','), Qt::SkipEmptyParts))
        c.append({f.devices.at(i.toInt()), devNone});
    // The result holds plain pointers to new lists and entries, which belong to the caller from
    // here on.
    Applied out = applyBackupData(g, parseEntries(links), c, previous.split(QLatin1Char(','), Qt::SkipEmptyParts));
    QCOMPARE(describe(out.backup), expected("expected"));
    // value() gives a default for a card that is not in the map, so the size is checked first; the
    // loop after it can then show that the roles handed in came back unchanged, paired cards
    // included.
    QCOMPARE(out.roles.size(), c.size());
    for (const Card& card : qAsConst(c))
        QCOMPARE(int(out.roles.value(card.device)), int(devNone));
    // Frees what applyBackupData() handed over, entries before their list. The text was compared
    // above, while the entries still existed.
    for (QList<BackInfo*>* list : out.backup) {
        for (BackInfo* b : *list) {
            QVERIFY(b->GUID.isEmpty());
            delete b;
        }
        delete list;
    }
}

// Rows count cards and ports from 1, as typed by an operator, while loaded keys and the refused
// row index count from 0. The result names the first row that breaks a rule.
void TestHotBackupWindow::rows_data()
{
    QTest::addColumn<QString>("cards");  // port counts, ';'
    QTest::addColumn<QString>("rows");   // rows "mc,mp,sc,sp", ';'
    QTest::addColumn<QString>("loaded"); // port keys as (card,port) 0-based, ';'
    QTest::addColumn<int>("refused");    // -1 all pass
    QTest::addColumn<QString>("message");

    // A passing check reports row -1 and an empty message.
    QTest::newRow("one good row") << "4;4" << "1,1,2,1" << "" << -1 << "";
    QTest::newRow("no rows") << "4" << "" << "" << -1 << "";
    // Without any card the answer is that no device exists, not that the numbers are out of range.
    QTest::newRow("no cards") << "" << "1,1,1,2" << "" << 0 << "设备不存在!";
    // Numbering starts at 1, so 0 is refused with the same message as text that is not a number.
    QTest::newRow("zero") << "4" << "0,1,1,2" << "" << 0 << "只能输入数字!";
    QTest::newRow("hostile text") << "4" << "1'drop,1,1,2" << "" << 0 << "只能输入数字!";
    QTest::newRow("leading blank") << "4" << " 1,1,1,2" << "" << 0 << "只能输入数字!";
    QTest::newRow("card beyond port's cards") << "4;4" << "3,1,1,2" << "" << 0 << "主发送卡不存在!";
    QTest::newRow("backup card beyond") << "4;4" << "1,1,3,1" << "" << 0 << "备份发送卡不存在!";
    // Each row against its own card: card 2 has 8 ports, card 1 only 4.
    QTest::newRow("own card's ports") << "4;8" << "2,8,2,7" << "" << -1 << "";
    // Port 5 would exist on card 1 with its 8 ports, but the row names card 2, which has 4.
    QTest::newRow("port beyond own card") << "8;4" << "2,5,2,6" << "" << 0 << "主网口序号已超过主发送卡网口总数!";
    QTest::newRow("backup port beyond") << "4;4" << "1,1,2,5" << "" << 0 << "备份网口序号已超过备份发送卡网口总数!";
    QTest::newRow("same port") << "4" << "1,2,1,2" << "" << 0 << "主网口信息不能与备份网口信息相同!";
    // Values are compared as numbers: 001 and 02 are card 1, port 2, the very port the master side
    // names.
    QTest::newRow("same port, 007") << "4" << "1,2,001,02" << "" << 0 << "主网口信息不能与备份网口信息相同!";
    // The master is the card with a single port; the 4 ports of the backup card do not help.
    QTest::newRow("one-port card") << "1;4" << "1,1,2,1" << "" << 0 << "网口数为1的发送卡不能备份!";
    // Key 0,1 counted from 0 is card 1, port 2, the backup port of this row.
    QTest::newRow("loaded backup port") << "4" << "1,1,1,2" << "0,1" << 0 << "备份网口已配屏!";
    // The same loaded port on the master side is fine; only the backup side has to be free of
    // cabinets.
    QTest::newRow("loaded master port passes") << "4" << "1,2,1,3" << "0,1" << -1 << "";
    // Both rows are well formed, and the second reads 1,1,2,1 once its leading zeros are dropped.
    // The later of the two is refused, hence index 1.
    QTest::newRow("duplicate as numbers") << "4;4" << "1,1,2,1;001,1,2,01" << "" << 1 << "该冗余信息已存在，请重新填写!";
    // Card 2 backs up card 1 in the first row, so the second row may not make it the master of
    // card 3, although that uses another port. The next row checks the reverse order.
    QTest::newRow("backup as master") << "4;4;4" << "1,1,2,1;2,2,3,2" << "" << 1 << "备份发送卡不能作为主发送卡!";
    QTest::newRow("master as backup") << "4;4;4" << "1,1,2,1;3,1,1,2" << "" << 1 << "主发送卡不能作为备份发送卡!";
    // The rule about card roles covers links between two cards. Card 2 may still link its own
    // ports 2 and 3, as only its port 1 is taken.
    QTest::newRow("own ports of a backup card") << "4;4" << "1,1,2,1;2,2,2,3" << "" << -1 << "";
    QTest::newRow("master port twice") << "4" << "1,2,1,3;1,2,1,4" << "" << 1 << "主网口信息已在列表中!";
    // A port that backs up may not become a master (the asymmetric check let it).
    QTest::newRow("backup port as master") << "4" << "1,4,1,3;1,3,1,1" << "" << 1 << "主网口信息已在列表中!";
    // The same backup port under two masters of other cards.
    QTest::newRow("backup port twice") << "4;4;4" << "2,3,1,3;3,3,1,3" << "" << 1 << "备份网口信息已在列表中!";
    QTest::newRow("backup port twice, own card") << "4" << "1,1,1,3;1,2,1,3" << "" << 1 << "备份网口信息已在列表中!";
    // Port 2 is the master in the first row and the backup in the second. A port may hold only one
    // of these places in the whole list.
    QTest::newRow("master port as backup") << "4" << "1,2,1,3;1,4,1,2" << "" << 1 << "备份网口信息已在列表中!";
}

void TestHotBackupWindow::rows()
{
    QFETCH(QString, cards);
    QFETCH(QString, rows);
    QFETCH(QString, loaded);
    QFETCH(int, refused);
    std::vector<std::unique_ptr<DeviceBaseInfo>> owned;
    QList<DeviceBaseInfo*> list;
    int index = 0;
    for (const QString& n : cards.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        // Devices are numbered from 0 in the order of the spec, so card 1 of a row is device 0.
        owned.emplace_back(new DeviceBaseInfo(-1, QStringLiteral("COM3"), qint8(index++), false, uchar(n.toInt())));
        list.append(owned.back().get());
    }
    QList<BackUpParam> params;
    for (const QString& r : rows.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        params.append(row(r));
    QStringList keys;
    for (const QString& k : loaded.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList a = k.split(QLatin1Char(','));
        keys << HotBackupGeometry::portKey(QStringLiteral("COM3"), a.at(0).toInt(), a.at(1).toInt());
    }
    const HotBackupRowRules::Result r = HotBackupRowRules::checkRows(params, list, keys, QStringLiteral("COM3"));
    // The flag and the row index are checked against the same number, so they cannot contradict
    // each other: ok goes with -1 and a refusal with the index of its row.
    QCOMPARE(r.ok, refused < 0);
    QCOMPARE(r.row, refused);
    QCOMPARE(r.message, expected("message"));
}

void TestHotBackupWindow::strip()
{
    DeviceBaseInfo device(-1, QStringLiteral("COM1"), 0, false, 4);
    // QSignalSpy can only record arguments whose type the meta-object system knows, so the pointer
    // type is registered before the spy is created.
    qRegisterMetaType<DeviceBaseInfo*>();
    DeviceItemWidget strip(&device);
    QSignalSpy clicked(&strip, &DeviceItemWidget::signal_deviceItemWidgetClicked);
    QCOMPARE(strip.size(), QSize(220, 45));
    strip.setOnlineState(2);
    // The state shows as the colour of the strip's first label; the test looks for the colour
    // inside the style sheet, so the rest of the sheet may change freely.
    QVERIFY(strip.findChildren<QLabel*>().first()->styleSheet().contains(QStringLiteral("47,195,123")));
    strip.setOnlineState(0);
    QVERIFY(strip.findChildren<QLabel*>().first()->styleSheet().contains(QStringLiteral("153,153,153")));
    strip.show();
    QTest::mousePress(&strip, Qt::LeftButton);
    QTest::mouseRelease(&strip, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
    // The event is sent by hand, so the result does not depend on where the real pointer is. A
    // strip that was clicked keeps its 216,118,45 after the pointer has left.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&strip, &leave);
    QVERIFY(strip.styleSheet().contains(QStringLiteral("216,118,45")));
    // An unavailable strip has to ignore hovering: after an enter and a leave it shows 37,38,40,
    // no longer the colour of the clicked state.
    strip.setItemAvailable(false);
    QVERIFY(!strip.isEnabled());
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&strip, &enter);
    QApplication::sendEvent(&strip, &leave);
    QVERIFY(strip.styleSheet().contains(QStringLiteral("37,38,40")));

    // A model name too long for the strip keeps the device number in sight.
    const QString name = QStringLiteral("TS-S4 sending card (rev. B) with a long model name-12");
    strip.setDeviceText(name);
    QCOMPARE(strip.getDeviceText(), name);
    // The label is found by its tooltip, which holds the full name while the visible text is
    // shortened.
    const QLabel* label = nullptr;
    for (const QLabel* l : strip.findChildren<QLabel*>()) {
        if (l->toolTip() == name)
            label = l;
    }
    QVERIFY(label);
    QVERIFY(label->text().endsWith(QStringLiteral("-12")));
    // The shortened text has to fit into 220 - 5 - 30 = 185 pixels, measured in the label's own
    // font.
    QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= 220 - 5 - 30);
    // A short name set afterwards has to appear whole and clear the tooltip, or the strip would
    // still show the long name on hover.
    strip.setDeviceText(QStringLiteral("S4-1"));
    QCOMPARE(label->text(), QStringLiteral("S4-1"));
    QVERIFY(label->toolTip().isEmpty());
}

// The "how" text names the way out, close button or Escape, and whether the tick box is set. Both
// ways have to give one signal that carries the tick.
void TestHotBackupWindow::guide_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("signals");
    QTest::addColumn<bool>("dontShowAgain");
    QTest::newRow("close unchecked") << "unchecked" << 1 << false;
    QTest::newRow("close checked") << "checked" << 1 << true;
    // Escape skips the guide as its close button does: the editor opens.
    QTest::newRow("escape") << "escape" << 1 << false;
    QTest::newRow("escape checked") << "escape checked" << 1 << true;
}

void TestHotBackupWindow::guide()
{
    QFETCH(QString, how);
    HotBackUpGuiderWidget guide;
    // The spy exists before the guide is shown, so a signal sent too early would be counted as
    // well.
    QSignalSpy spy(&guide, &HotBackUpGuiderWidget::signal_hotBackUpGuiderVisible);
    guide.show();
    QVERIFY(guide.closeButton()->isHidden());
    QVERIFY(guide.preButton()->isHidden());
    // The dot of page 3 keeps the close button hidden, page 5 shows it.
    guide.pageButtons().at(3)->click();
    // Pages count from 0, so this is the fourth dot.
    QCOMPARE(guide.currentPage(), 3);
    QVERIFY(!guide.preButton()->isHidden() && !guide.nextButton()->isHidden());
    QVERIFY(guide.closeButton()->isHidden());
    // The way back is drawn as the way on, turned round: no bare frame.
    QCOMPARE(guide.preButton()->grab().toImage(), guide.nextButton()->grab().toImage().mirrored(true, false));
    // The guide stands on page 3, so with page 5 as the last the loop clicks twice. The count
    // follows PageCount, but the checks after it expect page 5.
    for (int page = 4; page < HotBackUpGuiderWidget::PageCount; ++page)
        guide.nextStepButton()->click();
    QCOMPARE(guide.currentPage(), 5);
    QVERIFY(guide.nextButton()->isHidden());
    QVERIFY(!guide.closeButton()->isHidden() && guide.nextStepButton()->isHidden());
    QCOMPARE(guide.movieFile(), QStringLiteral(":/Resource/Image/backUpgif/backSwitch.gif"));
    // Once the last page has been reached the close button stays, even after going back, and the
    // step button does not return.
    guide.preButton()->click();
    QCOMPARE(guide.currentPage(), 4);
    QVERIFY(!guide.closeButton()->isHidden() && guide.nextStepButton()->isHidden());
    // Visits every page directly and checks that its animation file exists, that it has a title
    // and text, and that its dot stands out.
    for (int page = 0; page < HotBackUpGuiderWidget::PageCount; ++page) {
        QVERIFY2(QFile::exists(HotBackUpGuiderWidget::animationOf(page)), qPrintable(HotBackUpGuiderWidget::animationOf(page)));
        guide.showPage(page);
        QVERIFY(!guide.titleText().isEmpty() && !guide.pageText().isEmpty());
        // The page's own dot looks unlike the others.
        const QList<QToolButton*> dots = guide.pageButtons();
        const QImage own = dots.at(page)->grab().toImage();
        for (int other = 0; other < dots.size(); ++other) {
            if (other != page)
                QVERIFY2(dots.at(other)->grab().toImage() != own,
                         qPrintable(QStringLiteral("page %1, dot %2").arg(page).arg(other)));
        }
    }
    if (how.startsWith(QLatin1String("escape"))) {
        guide.tipCheckBox()->setChecked(how.endsWith(QLatin1String("checked")));
        QTest::keyClick(&guide, Qt::Key_Escape);
    } else {
        // Compared as a whole, because "unchecked" also ends with "checked". The suffix test in
        // the other branch works only because plain "escape" has no such ending.
        guide.tipCheckBox()->setChecked(how == QLatin1String("checked"));
        guide.closeButton()->click();
    }
    QVERIFY(!guide.isVisible());
    // Exactly one signal: hiding the window must not send a second one after the button or the key
    // already did.
    QCOMPARE(spy.count(), QFETCH_INT("signals"));
    if (spy.count())
        QCOMPARE(spy.first().first().toBool(), QFETCH_BOOL("dontShowAgain"));
}

// The editor is never shown here, so isVisible() would be false for every button. isHidden() tells
// whether a button itself was hidden.
void TestHotBackupWindow::editorButtons()
{
    GraphicalHotBackup editor;
    editor.setOnline(false);
    QVERIFY(!editor.saveButton()->isHidden());
    QVERIFY(editor.applyButton()->isHidden() && editor.confirmButton()->isHidden() && editor.refreshButton()->isHidden());
    editor.setOnline(true);
    QVERIFY(editor.saveButton()->isHidden());
    QVERIFY(!editor.applyButton()->isHidden() && !editor.confirmButton()->isHidden() && !editor.refreshButton()->isHidden());
    // The view starts at 1:1, which is also the largest zoom, so zooming in and going back to 1:1
    // have nothing to do. One step out enables both, and the 1:1 button brings the first state
    // back.
    QVERIFY(!editor.zoomInButton()->isEnabled() && !editor.onePastOneButton()->isEnabled());
    editor.zoomOutButton()->click();
    QVERIFY(editor.zoomInButton()->isEnabled() && editor.zoomOutButton()->isEnabled() && editor.onePastOneButton()->isEnabled());
    editor.onePastOneButton()->click();
    QVERIFY(!editor.zoomInButton()->isEnabled() && !editor.onePastOneButton()->isEnabled());
    QCOMPARE(editor.onePastOneButton()->toolTip(), QStringLiteral("1:1"));
    QCOMPARE(editor.windowModality(), Qt::WindowModal);
}

// An entry that names a device outside the project cannot be drawn. It has to be kept, announced
// by a label and handed out again on apply, or saving would lose it.
void TestHotBackupWindow::editorKeepsWhatItCannotDraw()
{
    Fixture f(QStringLiteral("COM1/0/4,COM1/1/4,COM1/2/4"));
    BackInfo drawn = entry(QStringLiteral("COM1"), 0, 0, 0, 1);
    BackInfo foreign = entry(QStringLiteral("COM1"), 0, 2, 7, 2); // device 7 is not in the project
    // The records and the list live on the stack, so the editor may read them but must not delete
    // them.
    QList<BackInfo*> list{&drawn, &foreign};
    QMap<QString, QList<BackInfo*>*> map{{QStringLiteral("COM1"), &list}};
    DeviceCapability capability;
    GraphicalHotBackup editor;
    editor.setOnline(true);
    editor.setDevices(f.devices, map, &capability, true);
    QCOMPARE(editor.deviceStrips().size(), 3);
    // Three devices give 3 * 65 + 20 = 215 pixels: each strip adds 65 to the height of the frame.
    QCOMPARE(editor.stripFrame()->height(), 3 * 65 + 20);
    QCOMPARE(editor.stripFrame()->width(), 230);
    QCOMPARE(editor.keptEntries().size(), 1);
    QVERIFY(!editor.notGraphicalLabel()->isHidden());
    QVERIFY(!editor.notGraphicalLabel()->text().isEmpty());
    // The main window's list is never changed by the editor.
    QCOMPARE(list.size(), 2);

    QList<QMap<QString, QList<BackInfo*>*>> data;
    connect(&editor, &GraphicalHotBackup::signal_backInfoData, this,
            [&data](QMap<QString, QList<BackInfo*>*> m, QMap<DeviceBaseInfo*, enumDevMStypeReult>) { data.append(m); });
    // Applying twice has to give two separate results. Both are freed below, so a list handed out
    // twice would be deleted twice.
    editor.applyButton()->click();
    editor.applyButton()->click();
    QCOMPARE(data.count(), 2);
    QVERIFY(describe(data.first()).contains(text(foreign)));
    for (const auto& m : qAsConst(data)) {
        // Whoever receives the signal owns the lists and their entries; qDeleteAll() frees the
        // entries and leaves the list itself to be deleted.
        for (QList<BackInfo*>* l : m) {
            qDeleteAll(*l);
            delete l;
        }
    }
}

void TestHotBackupWindow::exchangeMarkerSwapsThePair_data()
{
    QTest::addColumn<bool>("screenOnMaster");
    QTest::newRow("free pair") << false;
    QTest::newRow("the master drives a screen") << true;
}

// The marker between a pair, clicked in the editor's view: the cards trade
// places and the next apply hands out the pair the other way round; a
// master that drives a screen stays master, and the operator is told why.
void TestHotBackupWindow::exchangeMarkerSwapsThePair()
{
    QFETCH(bool, screenOnMaster);
    // In place before the editor exists, so a refusal box is answered and noted instead of waiting
    // for an operator.
    Answer answer(1);
    Fixture f(QStringLiteral("COM3/0/4,COM3/1/4"),
              QStringLiteral("COM3:0.0>1.0;COM3:0.1>1.1;COM3:0.2>1.2;COM3:0.3>1.3"));
    // A local copy of the pointer list. The map holds its address, so it has to live as long as
    // the editor uses the map.
    QList<BackInfo*> list = f.entries.value(QStringLiteral("COM3"));
    QMap<QString, QList<BackInfo*>*> map{{QStringLiteral("COM3"), &list}};
    DeviceCapability capability;
    netportTransportData::resetForTests();
    GraphicalHotBackup editor;
    editor.setOnline(true);
    // The key names card 0, port 0, the first port of the card that is the master in the entries
    // above.
    if (screenOnMaster)
        editor.setLoadedPortList({HotBackupGeometry::portKey(QStringLiteral("COM3"), 0, 0)});
    editor.setDevices(f.devices, map, &capability, false);
    editor.show();
    // The click goes through the real view, so the window has to be laid out before scene
    // positions are turned into viewport points.
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    HotBackupScene* scene = editor.view()->getScene();
    QCOMPARE(scene->getGroupItems().size(), 1);
    HotBackupGroupItem* group = scene->getGroupItems().first();
    HotBackupDeviceitem* upper = group->getMasterItem();
    HotBackupDeviceitem* lower = group->getSlaveItem();
    QVERIFY(upper && lower);
    // Noted before the click, so that the positions can be compared crosswise afterwards.
    const QPointF upperAt = upper->scenePos(), lowerAt = lower->scenePos();
    QGraphicsView* view = editor.view()->graphicsView();
    // Scrolls the marker into view with 50 pixels to spare; a click outside the viewport would
    // miss it. The check on the rectangle reports that case with its coordinates.
    view->ensureVisible(group->getExchangeItem(), 50, 50);
    const QPoint at = view->mapFromScene(group->getExchangeItem()->scenePos());
    QVERIFY2(view->viewport()->rect().contains(at), qPrintable(QStringLiteral("%1,%2").arg(at.x()).arg(at.y())));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    // The refused swap leaves roles and positions as they were, disables the marker, shows one
    // box, and repeats the reason as the marker's tooltip.
    if (screenOnMaster) {
        QVERIFY(!group->getExchangeItem()->isItemEnabled());
        QCOMPARE(group->getMasterItem(), upper);
        QCOMPARE(upper->scenePos(), upperAt);
        QCOMPARE(answer.asked.size(), 1);
        QVERIFY2(answer.saw(HotBackupExchangeItem::refusalText()), qPrintable(answer.asked.join('\n')));
        QCOMPARE(group->getExchangeItem()->toolTip(), HotBackupExchangeItem::refusalText());
        return;
    }
    QVERIFY(answer.asked.isEmpty());
    QVERIFY(group->getExchangeItem()->toolTip().isEmpty());
    // The former slave is now the master and stands where the master stood, so the upper place
    // always belongs to the master in this pair.
    QCOMPARE(group->getMasterItem(), lower);
    QCOMPARE(lower->scenePos(), upperAt);
    QCOMPARE(upper->scenePos(), lowerAt);

    QList<QMap<QString, QList<BackInfo*>*>> data;
    connect(&editor, &GraphicalHotBackup::signal_backInfoData, this,
            [&data](QMap<QString, QList<BackInfo*>*> m, QMap<DeviceBaseInfo*, enumDevMStypeReult>) { data.append(m); });
    editor.applyButton()->click();
    QCOMPARE(data.size(), 1);
    // Every entry is turned round and keeps its port: 0.2>1.2 becomes 1.2>0.2. The order still
    // follows the port numbers.
    QCOMPARE(describe(data.first()), QStringLiteral("COM3[COM3:1.0>0.0 COM3:1.1>0.1 COM3:1.2>0.2 COM3:1.3>0.3]"));
    for (QList<BackInfo*>* l : data.first()) {
        qDeleteAll(*l);
        delete l;
    }
}

void TestHotBackupWindow::addDialog()
{
    DeviceBaseInfo card(-1, QStringLiteral("COM1"), 0, false, 4);
    AddHotBackUpInfo add({&card}, {});
    add.setCommPortName(QStringLiteral("COM1"));
    // One card with four ports limits the boxes to 1 and 4. The backup port starts at 2, because 1
    // would be the master port itself.
    QCOMPARE(add.masterCardBox()->maximum(), 1);
    QCOMPARE(add.masterPortBox()->maximum(), 4);
    QCOMPARE(add.backupPortBox()->value(), 2);
    QList<BackUpParam> got;
    // The dialog does not remember what it sent. The receiver hands the list back, and only that
    // makes the second accept() below a duplicate.
    connect(&add, &AddHotBackUpInfo::signals_addHotbackUpData, this, [&](BackUpParam p) {
        got.append(p);
        add.setBackUpParamList(got);
    });
    Answer answer(1);
    add.accept();
    QCOMPARE(got.size(), 1);
    // The values leave the dialog as text and count from 1, unlike the numbers in BackInfo.
    QCOMPARE(QStringList({got[0].MsenderIndex, got[0].MportIndex, got[0].SsenderIndex, got[0].SportIndex}),
             QStringList({"1", "1", "1", "2"}));
    // The same values again: the signal must not fire, so the list stays at one entry and the
    // operator gets the message.
    add.accept();
    QCOMPARE(got.size(), 1);
    QVERIFY(answer.saw(QStringLiteral("该冗余信息已存在，请重新填写!")));
    // Port 2 carrying cabinets cannot back up.
    AddHotBackUpInfo loaded({&card}, {});
    loaded.setCommPortName(QStringLiteral("COM1"));
    // Key 0, 1 counts from 0 and is port 2 of card 1, the backup port the dialog proposes by
    // default.
    loaded.setLoadedPortList({HotBackupGeometry::portKey(QStringLiteral("COM1"), 0, 1)});
    loaded.accept();
    QVERIFY(answer.saw(QStringLiteral("备份网口已配屏!")));
    // No card on the port: refused, not looked up.
    AddHotBackUpInfo none({}, {});
    none.accept();
    QVERIFY(answer.saw(QStringLiteral("设备不存在!")));
}

// Columns are master card, master port, backup card and backup port. Each edit is made in the
// first row, which shows 1, 1, 2, 2. A refused edit puts the old value back into the cell.
void TestHotBackupWindow::tableEditAndApply_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");   // the cell after the edit
    QTest::addColumn<QString>("message");  // "" none
    QTest::newRow("digits only") << 3 << "1a" << "2" << "只能输入数字!";
    QTest::newRow("blank") << 3 << "" << "2" << "只能输入数字!";
    QTest::newRow("hostile") << 1 << "1;DROP" << "1" << "只能输入数字!";
    QTest::newRow("007 is 7, kept as 3") << 3 << "003" << "3" << "";
    QTest::newRow("beyond the card") << 3 << "5" << "2" << "备份网口序号已超过备份发送卡网口总数!";
    // There are three cards in all, but the third sits on COM2. Only the two on COM1 count for
    // this table.
    QTest::newRow("card of another port") << 2 << "3" << "2" << "备份发送卡不存在!";
    // The second row already uses port 4 of card 2 as its backup port, so the first may not take
    // it.
    QTest::newRow("the other row's backup port") << 3 << "4" << "2" << "备份网口信息已在列表中!";
}

void TestHotBackupWindow::tableEditAndApply()
{
    QFETCH(int, column);
    QFETCH(QString, typed);
    // Two 4-port cards on COM1, an 8-port card on COM2.
    Fixture f(QStringLiteral("COM1/0/4,COM1/1/4,COM2/0/8"));
    // Shown in the table as 1, 1, 2, 2, and the next one as 1, 3, 2, 4.
    BackInfo a = entry(QStringLiteral("COM1"), 0, 0, 1, 1);
    BackInfo b = entry(QStringLiteral("COM1"), 0, 2, 1, 3);
    QList<BackInfo*> list{&a, &b};
    HotBackUpDialog dialog(f.devices, {{QStringLiteral("COM1"), &list}});
    dialog.setOnline(true);
    QCOMPARE(dialog.portBox()->currentText(), QStringLiteral("COM1"));
    QCOMPARE(dialog.portBox()->toolTip(), QStringLiteral("COM2"));
    QCOMPARE(dialog.table()->rowCount(), 2);
    QCOMPARE(dialog.table()->item(0, 3)->text(), QStringLiteral("2"));

    // A change without a double-click is not checked and not kept.
    dialog.table()->item(0, 0)->setText(QStringLiteral("9"));
    QCOMPARE(dialog.rows().at(0).MsenderIndex, QStringLiteral("1"));
    // Puts the cell back, so the edit below starts from a valid row.
    dialog.table()->item(0, 0)->setText(QStringLiteral("1"));

    Answer answer(1);
    QTableWidgetItem* item = dialog.table()->item(0, column);
    // A double-click arms the check. setText() then reports the change at once, so the cell
    // already holds its final value when the next line reads it.
    dialog.on_itemDoubleClicked(item);
    item->setText(typed);
    QCOMPARE(item->text(), QFETCH_STRING("stored"));
    const QString message = QFETCH_STRING("message");
    if (message.isEmpty())
        QVERIFY2(answer.asked.isEmpty(), qPrintable(answer.asked.join(QLatin1Char(';'))));
    else
        QVERIFY2(answer.saw(message), qPrintable(answer.asked.join(QLatin1Char(';'))));
    // The check is disarmed after an accepted edit as well as after a refused one, so the next
    // change needs a double-click of its own.
    QVERIFY(!dialog.isEditArmed());

    QList<QList<BackInfo>> sent;
    // The receiver owns the list. The records are copied by value before they are freed, so the
    // comparisons below do not touch deleted memory.
    connect(&dialog, &HotBackUpDialog::sendHotBackUpInfo, this,
            [&sent](QList<BackInfo*>* l, QString, QList<BackInfo*>, bool online) {
                QVERIFY(online);
                QList<BackInfo> copy;
                for (BackInfo* r : *l)
                    copy.append(*r);
                qDeleteAll(*l);
                delete l;
                sent.append(copy);
            });
    dialog.applyButton()->click();
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent[0].size(), 2);
    // The one accepted edit, "003" in column 3, is port 3 on screen and 2 counted from 0, which
    // gives 1.2. Every refused edit has to leave 1.1.
    QCOMPARE(text(sent[0][0]), message.isEmpty() && column == 3 ? QStringLiteral("COM1:0.0>1.2") : QStringLiteral("COM1:0.0>1.1"));
    QCOMPARE(text(sent[0][1]), QStringLiteral("COM1:0.2>1.3"));
}

void TestHotBackupWindow::tableDeleteAndClear_data()
{
    QTest::addColumn<QString>("action");   // "delete" or "clear"
    QTest::addColumn<QString>("selected"); // rows, ';'
    QTest::addColumn<int>("answer");       // of the question box: 1 "是", 0 "否", 255 closed
    QTest::addColumn<QString>("left");     // COM1's rows afterwards, 1-based "m.p>s.q", ';'
    QTest::addColumn<bool>("entry");       // COM1 still has an entry in the working copy
    QTest::addColumn<QString>("message");

    const QString all = QStringLiteral("1.1>2.1;1.2>2.2;1.3>2.3;1.4>2.4;3.1>4.1");
    // Row numbers are those before the deletion. Taking row 0 out first and then row 2 of the
    // shortened list would remove 1.4>2.4 instead of 1.3>2.3.
    QTest::newRow("rows 0 and 2 of 5") << "delete" << "0;2" << 1 << "1.2>2.2;1.4>2.4;3.1>4.1" << true
                                       << "是否删除选中项？";
    QTest::newRow("the last row") << "delete" << "4" << 1 << "1.1>2.1;1.2>2.2;1.3>2.3;1.4>2.4" << true << "";
    // Deleting every row leaves COM1 with an empty entry, while clearing further down removes the
    // entry itself.
    QTest::newRow("every row: an empty entry") << "delete" << "0;1;2;3;4" << 1 << "" << true << "";
    QTest::newRow("delete answered 否") << "delete" << "0;2" << 0 << all << true << "";
    // Closing the box counts as a no: nothing is deleted.
    QTest::newRow("delete box closed") << "delete" << "1" << 255 << all << true << "";
    // Nothing is selected, so the operator gets a notice instead of the question and the rows
    // stay.
    QTest::newRow("nothing selected") << "delete" << "" << 1 << all << true << "无选中项！";
    QTest::newRow("clear: no entry") << "clear" << "" << 1 << "" << false << "是否清空当前热备份信息？";
    QTest::newRow("clear answered 否") << "clear" << "1" << 0 << all << true << "";
}

void TestHotBackupWindow::tableDeleteAndClear()
{
    QFETCH(QString, action);
    QFETCH(QString, selected);
    QFETCH(int, answer);
    QFETCH(QString, left);
    // From here on the local hides the helper function entry(), so the records come from the
    // Fixture's text.
    QFETCH(bool, entry);
    // Four 4-port cards on COM1 with five pairs, two on COM2 with one.
    Fixture f(QStringLiteral("COM1/0/4,COM1/1/4,COM1/2/4,COM1/3/4,COM2/0/4,COM2/1/4"),
              QStringLiteral("COM1:0.0>1.0;COM1:0.1>1.1;COM1:0.2>1.2;COM1:0.3>1.3;COM1:2.0>3.0;COM2:0.0>1.0"));
    QList<BackInfo*> com1 = f.entries.value(QStringLiteral("COM1"));
    QList<BackInfo*> com2 = f.entries.value(QStringLiteral("COM2"));
    HotBackUpDialog dialog(f.devices, {{QStringLiteral("COM1"), &com1}, {QStringLiteral("COM2"), &com2}});
    dialog.setOnline(true);
    QCOMPARE(dialog.table()->rowCount(), 5);
    for (const QString& r : selected.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        // All four cells are marked, so the whole row is selected and not just one cell of it.
        for (int c = 0; c < 4; ++c)
            dialog.table()->item(r.toInt(), c)->setSelected(true);
    }

    const auto shown = [](const QList<BackUpParam>& rows) {
        QStringList out;
        for (const BackUpParam& p : rows)
            out << QStringLiteral("%1.%2>%3.%4").arg(p.MsenderIndex, p.MportIndex, p.SsenderIndex, p.SportIndex);
        return out.join(QLatin1Char(';'));
    };
    {
        // The answer applies to this block only. The former answerer returns at its end, before
        // the apply below sets up its own.
        Answer asked(answer);
        if (action == QLatin1String("delete"))
            dialog.on_delHotBackUpInfo();
        else
            dialog.on_clearHotBackUpInfo();
        // Every row of the data leads to exactly one box, either the question or the notice that
        // nothing is selected.
        QCOMPARE(asked.asked.size(), 1);
        const QString message = QFETCH_STRING("message");
        if (!message.isEmpty())
            QVERIFY2(asked.saw(message), qPrintable(asked.asked.join(QLatin1Char(';'))));
    }
    QCOMPARE(shown(dialog.rows()), left);
    // contains() tells an empty entry from none at all; value() on the next line gives an empty
    // list in both cases.
    QCOMPARE(dialog.allRows().contains(QStringLiteral("COM1")), entry);
    QCOMPARE(shown(dialog.allRows().value(QStringLiteral("COM1"))), left);
    // The table shows what the working copy holds, in its order.
    QCOMPARE(dialog.table()->rowCount(), dialog.rows().size());
    // Read from the table's cells and not from rows(), so a display that has fallen out of step
    // with the working copy is noticed.
    QStringList cells;
    for (int r = 0; r < dialog.table()->rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < 4; ++c)
            row << dialog.table()->item(r, c)->text();
        cells << QStringLiteral("%1.%2>%3.%4").arg(row.at(0), row.at(1), row.at(2), row.at(3));
    }
    QCOMPARE(cells.join(QLatin1Char(';')), left);
    // The other port and the main window's lists are untouched.
    QCOMPARE(shown(dialog.allRows().value(QStringLiteral("COM2"))), QStringLiteral("1.1>2.1"));
    // The dialog works on its own copy, so the list passed in still has its five pointers after a
    // deletion.
    QCOMPARE(com1.size(), 5);

    // Apply hands over what is left, an empty list where nothing is.
    QList<QStringList> sent;
    connect(&dialog, &HotBackUpDialog::sendHotBackUpInfo, this,
            [&sent](QList<BackInfo*>* l, QString port, QList<BackInfo*>, bool) {
                QStringList rows;
                for (const BackInfo* b : *l) {
                    QCOMPARE(b->MSTComName, port);
                    // BackInfo counts from 0 and the expected text from 1, hence the + 1 on each
                    // number.
                    rows << QStringLiteral("%1.%2>%3.%4").arg(b->MSTDevice + 1).arg(b->MSTPort + 1)
                                .arg(b->SLVDevice + 1).arg(b->SLVPort + 1);
                }
                qDeleteAll(*l);
                delete l;
                sent << rows;
            });
    // Applying must not ask anything; a box that does appear is noted here and fails the check
    // below with its text.
    Answer none(1);
    dialog.applyButton()->click();
    // One signal even after clearing, with an empty list, so the receiver learns that the port has
    // no backup left.
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent.first().join(QLatin1Char(';')), left);
    QVERIFY2(none.asked.isEmpty(), qPrintable(none.asked.join(QLatin1Char(';'))));

    // A port switch and back shows the same rows.
    dialog.portBox()->setCurrentText(QStringLiteral("COM2"));
    QCOMPARE(shown(dialog.rows()), QStringLiteral("1.1>2.1"));
    // Going back reads COM1 from the working copy again. After a clear there is no entry for it,
    // and the table has to stay empty rather than fall back to the entries it was opened with.
    dialog.portBox()->setCurrentText(QStringLiteral("COM1"));
    QCOMPARE(shown(dialog.rows()), left);
}

QTEST_MAIN(TestHotBackupWindow)
#include "tst_hotbackup_window.moc"
