// Pictures of the hot-backup canvas in Chinese and English: a card in each
// state, online and offline, the coaxial image set, and a scene with a
// device pair (frame, buttons, port lines) beside linked cards.

#include "fixtures/GallerySupport.h"

#include "BackInfo.h"
#include "DeviceBaseInfo.h"
#include "DeviceCapabilityCollection.h"
#include "DeviceSupportConfig.h"
#include "DeviceSupportControl.h"
#include "HotBackupDeviceWidget.h"
#include "HotBackupImageButton.h"
#include "HotBackupDeviceitem.h"
#include "HotBackupGeometry.h"
#include "HotBackupScene.h"
#include "HotBackupView.h"
#include "SendcardSurpportCoaxial.h"
#include "AddHotBackUpInfo.h"
#include "CustomMegBox.h"
#include "Dialog_Processing.h"
#include "GraphicalHotBackup.h"
#include "HotBackUpDialog.h"
#include "HotBackUpGuiderWidget.h"
#include "LabelEx.h"
#include "ModalSeam.h"
#include "PushButtonEx.h"
#include "connectNetPortPublic.h"
#include "netportTransportData.h"
#include "netportitems.h"

#include <QGraphicsView>
#include <QLabel>
#include <QMimeData>
#include <QMovie>
#include <QVBoxLayout>

#include <memory>
#include <vector>

namespace {

// initTestCase() lists this model as coaxial and cards() gives it to the last card. Both have to
// use the same number, or that card is drawn as an ordinary one.
constexpr int CoaxialModel = 0x6106;

// The two flags are independent: state(false, true) is a port without a link that is marked
// redundant, which is how the pictures below mark a port that backs up another.
LinkBKinfo state(bool link, bool redundant = false)
{
    LinkBKinfo s;
    s.Result = link ? portBKLink : portBKNoLink;
    s.IsRedundant = redundant;
    return s;
}

} // namespace

// Each picture test runs once per language row and puts the language suffix in its file name.
// Widgets and scenes get raw device pointers, so the devices belong to the test object and not to
// the single test.
class TestHotBackupGallery : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    // Qt Test calls this before every data row, not just once per function, so the links one
    // language leaves in the shared netportTransportData do not show up in the next picture.
    void init() { netportTransportData::resetForTests(); }
    void cards_data() { gallery::addLanguageRows(); }
    void cards();
    void scene_data() { gallery::addLanguageRows(); }
    void scene();
    void editor_data() { gallery::addLanguageRows(); }
    void editor();
    void guide_data() { gallery::addLanguageRows(); }
    void guide();
    void tableAndMessages_data() { gallery::addLanguageRows(); }
    void tableAndMessages();

private:
    // Every device sits on COM3 and is told apart by index, which has to fit a signed char. The
    // caller borrows the pointer; it stays valid when the vector grows, because only the
    // unique_ptr moves. Later rows reuse the same indexes with new objects.
    DeviceBaseInfo* device(int model, int index, int ports, int online)
    {
        m_devices.emplace_back(new DeviceBaseInfo(model, QStringLiteral("COM3"), static_cast<signed char>(index), true,
                                                  static_cast<unsigned char>(ports)));
        m_devices.back()->setDevOnlineState(static_cast<unsigned char>(online));
        return m_devices.back().get();
    }
    std::vector<std::unique_ptr<DeviceBaseInfo>> m_devices;
};

void TestHotBackupGallery::initTestCase()
{
    // The collection must exist before editor() looks up a model in it. The macro has to expand to
    // a string literal, since QStringLiteral does not take a run-time string.
    DeviceCapabilityCollection::createInstance(QStringLiteral(HOTBACKUP_FIXTURE_DEVICES));
    DeviceSupportConfig* config = DeviceSupportControl::getInstance()->getDeviceSupportConfig();
    QVERIFY(config);
    // The model is set before the list is handed over, so the config is not given an entry without
    // an id.
    auto* coaxial = new SendcardSurpportCoaxial(config);
    coaxial->setDeviceID(CoaxialModel);
    config->setSendcardSurpportCoaxialList({coaxial});
}

void TestHotBackupGallery::cleanupTestCase()
{
    DeviceCapabilityCollection::deleteInstance();
}

void TestHotBackupGallery::cards()
{
    QFETCH(QString, language);
    gallery::Language lang;
    // Declared before the widgets and therefore destroyed after them: every caption is built, and
    // the picture taken, with the language installed.
    QVERIFY(lang.install(language));
    // The scene's ground as a palette: a style sheet here would reach into
    // the cards, which a scene never does.
    QWidget sheet;
    QPalette ground = sheet.palette();
    ground.setColor(QPalette::Window, QColor(91, 96, 106));
    ground.setColor(QPalette::WindowText, Qt::white);
    sheet.setPalette(ground);
    // Makes Qt fill the sheet with the palette's Window colour before anything is painted on it.
    sheet.setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(&sheet);
    // Adding to the sheet's layout makes the sheet the parent of caption and card, so both go with
    // it at the end of the test. The card is returned so that role, states and loaded ports can be
    // set on it afterwards.
    const auto add = [&](const char* caption, HotBackupDeviceWidget* card) {
        layout->addWidget(new QLabel(QLatin1String(caption)));
        layout->addWidget(card);
        return card;
    };
    DeviceBaseInfo* single = device(0x0101, 0, 4, 1);
    DeviceBaseInfo* offline = device(0x0101, 1, 4, 0);
    DeviceBaseInfo* master = device(0x0101, 2, 4, 1);
    DeviceBaseInfo* slave = device(0x0101, 3, 4, 1);
    DeviceBaseInfo* inDevice = device(0x0101, 4, 4, 1);
    DeviceBaseInfo* old = device(0x7302, 5, 4, 0);
    DeviceBaseInfo* coax = device(CoaxialModel, 6, 8, 1);
    // One map for all cards, keyed by device and then by port counted from 0; each card is handed
    // the whole map. The two offline devices have no entry. In the master and slave rows port 1 is
    // the redundant one, in the coaxial row port 5.
    QMap<DeviceBaseInfo*, QMap<int, LinkBKinfo>> states{
        {single, {{0, state(true)}, {1, state(true)}, {2, state(false)}, {3, state(false)}}},
        {master, {{0, state(true)}, {1, state(false, true)}, {2, state(true)}, {3, state(false)}}},
        {slave, {{0, state(true)}, {1, state(false, true)}, {2, state(false)}, {3, state(false)}}},
        {inDevice, {{0, state(true)}, {2, state(true)}, {1, state(false, true)}}},
        {coax, {{0, state(true)}, {1, state(true)}, {4, state(true)}, {5, state(false, true)}}}};
    add("single, online, port states", new HotBackupDeviceWidget(single))->setPortLinkStateMap(states);
    HotBackupDeviceWidget* off = add("single, offline, a port with cabinets", new HotBackupDeviceWidget(offline));
    // Index 1 is the offline card's own index and port 2 counts from 0, so the third port is the
    // one with cabinets. With another index the key would name a port of a different card.
    off->setLoadedPorts({HotBackupGeometry::portKey(QStringLiteral("COM3"), 1, 2)});
    HotBackupDeviceWidget* m = add("role master", new HotBackupDeviceWidget(master));
    m->setRole(devMaster);
    m->setPortLinkStateMap(states);
    HotBackupDeviceWidget* s = add("role slave", new HotBackupDeviceWidget(slave));
    s->setRole(devSlave);
    s->setPortLinkStateMap(states);
    HotBackupDeviceWidget* in = add("in-device backup", new HotBackupDeviceWidget(inDevice));
    // The in-device mode is reached through the card's own button, as an operator would do it, and
    // before the states are handed over.
    in->spliceButton()->click();
    in->setPortLinkStateMap(states);
    add("model 0x7302, offline", new HotBackupDeviceWidget(old));
    HotBackupDeviceWidget* c = add("coaxial card (_sola images)", new HotBackupDeviceWidget(coax));
    c->setPortLinkStateMap(states);
    gallery::saveShot(&sheet, QStringLiteral("hotbackup"),
                      QStringLiteral("cards_%1.png").arg(gallery::suffixOf(language)));
}

// Takes three pictures per language: the editor without devices, and one filled with the same
// backup entries online and then offline.
void TestHotBackupGallery::editor()
{
    QFETCH(QString, language);
    gallery::Language lang;
    QVERIFY(lang.install(language));
    const QString suffix = gallery::suffixOf(language);
    // value() yields a null pointer for a model the fixture does not list; the check stops the
    // test before setDevices() gets it.
    DeviceCapability* capability = DeviceCapabilityCollection::getInstance()->getDeviceCapMap().value(0x0101);
    QVERIFY(capability);
    {
        // The block destroys the empty editor before the filled ones are built.
        GraphicalHotBackup empty;
        empty.setOnline(true);
        empty.show();
        empty.updateLanguage();
        gallery::saveShot(&empty, QStringLiteral("hotbackup"), QStringLiteral("editor_empty_online_%1.png").arg(suffix));
    }
    QList<DeviceBaseInfo*> devices{device(0x0101, 0, 4, 1), device(0x0101, 1, 4, 1), device(0x0101, 2, 4, 0)};
    // owned keeps the records alive, while list and map only point at them. All three are declared
    // outside the loop because both editors read the same entries.
    std::vector<std::unique_ptr<BackInfo>> owned;
    QList<BackInfo*> list;
    const auto entry = [&](int md, int mp, int sd, int sp) {
        owned.emplace_back(new BackInfo());
        BackInfo* b = owned.back().get();
        b->MSTComName = b->SLVComName = QStringLiteral("COM3");
        b->MSTDevice = qint8(md);
        b->MSTPort = qint8(mp);
        b->SLVDevice = qint8(sd);
        b->SLVPort = qint8(sp);
        list << b;
    };
    for (int p = 0; p < 4; ++p)
        entry(0, p, 1, p);
    // The loop above backs every port of card 0 with the same port of card 1, a complete pair.
    // This entry instead stays within card 2: its port 2 backs up its port 1.
    entry(2, 0, 2, 1);
    QMap<QString, QList<BackInfo*>*> map{{QStringLiteral("COM3"), &list}};
    for (bool online : {true, false}) {
        // Both passes use the same devices and entries, so the shared link data is cleared first;
        // otherwise the offline editor would start with what the online one left.
        netportTransportData::resetForTests();
        GraphicalHotBackup filled;
        filled.setOnline(online);
        filled.setDevices(devices, map, capability, false);
        filled.show();
        filled.resetViewScroll();
        filled.updateLanguage();
        gallery::saveShot(&filled, QStringLiteral("hotbackup"),
                          QStringLiteral("editor_filled_%1_%2.png").arg(online ? "online" : "offline", suffix));
    }
}

void TestHotBackupGallery::guide()
{
    QFETCH(QString, language);
    gallery::Language lang;
    QVERIFY(lang.install(language));
    HotBackUpGuiderWidget guide;
    guide.show();
    // The movie is looked up once, before the loop, so the guide has to keep one QMovie and only
    // change its file from page to page.
    const QMovie* movie = guide.findChild<QMovie*>();
    QVERIFY(movie);
    for (int page = 0; page < HotBackUpGuiderWidget::PageCount; ++page) {
        // The wait below compares the file name as well as the state, because the previous page's
        // movie may still be running with a valid frame and would otherwise pass at once.
        guide.showPage(page);
        // The page's animation running, with a frame to show.
        QTRY_VERIFY_WITH_TIMEOUT(movie->fileName() == HotBackUpGuiderWidget::animationOf(page)
                                     && movie->state() == QMovie::Running && !movie->currentPixmap().isNull(),
                                 30000);
        gallery::saveShot(&guide, QStringLiteral("hotbackup"),
                          QStringLiteral("guide_page%1_%2.png").arg(page).arg(gallery::suffixOf(language)));
    }
}

void TestHotBackupGallery::tableAndMessages()
{
    QFETCH(QString, language);
    gallery::Language lang;
    QVERIFY(lang.install(language));
    const QString suffix = gallery::suffixOf(language);
    QList<DeviceBaseInfo*> devices{device(0x0101, 0, 4, 1), device(0x0101, 1, 4, 1)};
    // The table gets pointers to this record and to the list around it, so both are declared
    // before the dialog. Counted from 0 it is 0.0>1.0, which the table shows as 1, 1, 2, 1.
    BackInfo a;
    a.MSTComName = a.SLVComName = QStringLiteral("COM3");
    a.MSTDevice = 0;
    a.MSTPort = 0;
    a.SLVDevice = 1;
    a.SLVPort = 0;
    QList<BackInfo*> list{&a};
    HotBackUpDialog table(devices, {{QStringLiteral("COM3"), &list}});
    table.setOnline(true);
    table.show();
    table.updateLanguage();
    gallery::saveShot(&table, QStringLiteral("hotbackup"), QStringLiteral("table_%1.png").arg(suffix));
    // The click has to return with the add dialog still open, since addDialog() is read straight
    // after it.
    table.addButton()->click();
    QVERIFY(table.addDialog());
    gallery::saveShot(table.addDialog(), QStringLiteral("hotbackup"), QStringLiteral("add_%1.png").arg(suffix));
    // Every caption whole and inside its label, in both languages.
    for (const LabelEx* label : table.addDialog()->findChildren<LabelEx*>()) {
        // The qualified call reads the text the base QLabel holds, past LabelEx::text(). If the
        // two differ, the label does not hold its whole caption.
        QVERIFY2(label->QLabel::text() == label->text(), qPrintable(label->text()));
        QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(), qPrintable(label->text()));
    }

    Dialog_Processing wait;
    wait.setTextLabelValue(QCoreApplication::translate("MainWindow", "正在发送并固化备份信息到硬件，请稍候。"), false);
    wait.show();
    gallery::saveShot(&wait, QStringLiteral("hotbackup"), QStringLiteral("wait_%1.png").arg(suffix));
    int shot = 0;
    // Takes the operator's place, so that neither message box waits for input. The lambda holds
    // references to shot and suffix, so the previous answerer must be back before this function
    // ends.
    const ModalSeam::DialogAnswerer previous = ModalSeam::setDialogAnswerer([&](QDialog* box) {
        box->show();
        // The counter names the pictures by call order: the first box becomes "ok", the second
        // "failed". Swapping the two calls below would swap the file names.
        gallery::saveShot(box, QStringLiteral("hotbackup"),
                          QStringLiteral("result_%1_%2.png").arg(shot++ == 0 ? "ok" : "failed", suffix));
        return 1;
    });
    CustomMegBox::informationMessageBox(nullptr, QCoreApplication::translate("MainWindow", "提示"),
                                        QCoreApplication::translate("MainWindow", "发送并固化备份信息到硬件成功!"),
                                        QCoreApplication::translate("MainWindow", "确定"));
    CustomMegBox::criticalMessageBox(nullptr, QCoreApplication::translate("MainWindow", "错误"),
                                     QCoreApplication::translate("MainWindow", "发送并固化备份信息到硬件失败!"),
                                     QCoreApplication::translate("MainWindow", "确定"));
    // Restored before the comparison, because a failing QCOMPARE returns at once and would leave
    // an answerer behind that refers to dead locals.
    ModalSeam::setDialogAnswerer(previous);
    QCOMPARE(shot, 2);
}

void TestHotBackupGallery::scene()
{
    QFETCH(QString, language);
    gallery::Language lang;
    QVERIFY(lang.install(language));
    HotBackupView view;
    view.resize(1180, 720);
    HotBackupScene* scene = view.getScene();
    DeviceBaseInfo* m = device(0x0101, 0, 4, 1);
    DeviceBaseInfo* s = device(0x0101, 1, 4, 1);
    DeviceBaseInfo* a = device(0x0101, 2, 4, 1);
    DeviceBaseInfo* b = device(0x0101, 3, 4, 0);
    // The items are picked by position below, so the order here matters: 0 and 1 become the pair,
    // 2 and 3 the linked cards, the last one offline.
    for (DeviceBaseInfo* d : {m, s, a, b})
        scene->addDeviceItem(new HotBackupDeviceWidget(d), false);
    const QList<HotBackupDeviceitem*> items = scene->getDeviceItems();
    // createDeviceGroup() is not told which cards to join; it works on the candidates, so they
    // have to be set first.
    scene->setCandidates(items.at(0), items.at(1));
    scene->createDeviceGroup(false);
    items.at(2)->setPos(620, 20);
    items.at(3)->setPos(620, 220);
    // Card c's port 4 backs up port 1 of card a; a's port 3 backs up its port 2.
    auto* ca = qobject_cast<HotBackupDeviceWidget*>(items.at(2)->getWidget());
    auto* cb = qobject_cast<HotBackupDeviceWidget*>(items.at(3)->getWidget());
    // Sends the enter and drop events straight to the target port instead of running a QDrag,
    // whose exec() would wait for a real mouse. The QVERIFYs return from the lambda only, so after
    // a refused drop the test is marked failed but carries on.
    const auto drop = [](connectNetPortPublic* from, connectNetPortPublic* onto) {
        std::unique_ptr<QMimeData> data(from->makeDragData());
        QVERIFY(data);
        QDragEnterEvent enter(QPoint(5, 5), Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(onto, &enter);
        QDropEvent dropped(QPointF(5, 5), Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(onto, &dropped);
        QVERIFY(dropped.isAccepted());
        // Reached only after an accepted drop, so a refused one leaves the source port unmarked.
        from->markUsedAsBackup();
    };
    // The dragged port is the one that backs up and the port under the drop is the one being
    // backed up. Indexes count from 0, so at(3) is port 4.
    drop(cb->getPortItems().at(3)->getUpperPort(), ca->getPortItems().at(0)->getLowerPort());
    drop(ca->getPortItems().at(2)->getUpperPort(), ca->getPortItems().at(1)->getLowerPort());
    view.resetZoom();
    // Centred after the zoom is reset, because centerOn() works out the scroll position for the
    // scale in force at that moment.
    view.graphicsView()->centerOn(560, 330);
    gallery::saveShot(&view, QStringLiteral("hotbackup"),
                      QStringLiteral("scene_%1.png").arg(gallery::suffixOf(language)));
    scene->clearItems(true);
}

QTEST_MAIN(TestHotBackupGallery)
#include "tst_hotbackup_gallery.moc"
