// The cabinet library on the user's road, against the communication server
// the device data adapter starts: the edit tab's add button opens the
// library, a type is added from a type file of 128 x 256 whose card block
// carries marker bytes, ticked and confirmed; a 4 x 3 block of it is placed,
// wired and sent online (an online send writes no type files: it asks
// nothing about them); the rig's software space holds the 128 x 256
// cabinets and, after the screen's parameter update, its cards the marker;
// Export writes the two pictures; a restarted library still lists the type.
// A matched send writes a type's file to the cards on the user's yes, and a
// type file broken before a matched send ends it with one failure.

#include "fixtures/RibbonTestSupport.h"
#include "fixtures/SendTestSupport.h"

#include "CabinetButton.h"
#include "CabinetInDevice.h"
#include "CabinetLibraryManager.h"
#include "ComboBoxEx.h"
#include "DevicesMacthing.h"
#include "Dialog_Processing.h"
#include "EditToolWidget.h"
#include "ExportModels.h"
#include "HWBinDataBlockInfo.h"
#include "ProgramFolder.h"
#include "ProjectConfig.h"
#include "ProjectToolWidget.h"
#include "KvToolButton.h"
#include "ScannerCardFileManager.h"
#include "ScreenDataConvertor.h"
#include "ScreenDataInSoftSpace.h"
#include "ScreenSendJob.h"
#include "SystemConfigManager.h"
#include "cabinetlibrary/CabinetEditFrame.h"
#include "cabinetlibrary/CabinetManageFrame.h"
#include "pictureexport/ExportImage.h"

#include <JlCompress.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QTreeWidget>
#include <QtTest>

using sendtest::Bound;

namespace {

constexpr int Cards = 12;
const QByteArray marker("E2E-LIBRARY-MARKER");
// The matched send's type carries its own, as long.
const QByteArray matchedMarker("E2E-MATCHED-MARKER");

void check(const char* what)
{
    qInfo("check: %s", what);
}

} // namespace

class TestEndToEndLibrary : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void libraryTypeToTheHardwareAndPictures();
    void matchedSendWritesTheTypeFile();
    void brokenTypeFileEndsTheSend();

private:
    MainWindow* newDesign(CabinetData* type, bool wired);
    // A copy of the delivered type file, 128 x 256, whose longest card block
    // starts with the given marker, named after the type.
    QString makeMarkedTypeFile(const QString& name, const QByteArray& bytes);
    // An offline design of the rig's card model of the given type, its
    // devices matched to the connected card when it is sent.
    MainWindow* offlineDesign(CabinetData* type);
    // Sends it, answering the matching and the type file questions; the questions and messages shown.
    QStringList sendMatched(MainWindow* window);
    // Adds the type through the board's add button and ticks only it.
    CabinetData* addThroughLibrary(MainWindow* window, const QString& typeFile);
    QList<ScreenDataInSoftSpace*> readStoredScreens();

    AdapterTest::Environment m_env;
    AdapterTest::ProgramFolder m_folder;
    QTemporaryDir m_caps;
    QTemporaryDir m_config;
    QTemporaryDir m_files;
    DeviceDataAdapter* m_adapter = nullptr;
    std::unique_ptr<MainWindow> m_window;
    int m_markerRegister = -1;
};

void TestEndToEndLibrary::initTestCase()
{
    QVERIFY(m_env.setUp());
    QStandardPaths::setTestModeEnabled(true);
    // A library of this run only: an earlier run's types and files would
    // answer for this one's.
    QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();
    qApp->setQuitOnLastWindowClosed(false);
    ProgramFolder::setPath(QStringLiteral(TESSMATE_BIN_DIR));
    QVERIFY(ribbon::freshSystemConfig(m_config));
    QVERIFY(sendtest::Bench::deliveredType());
    QVERIFY(m_folder.create(sendtest::rigText(Cards)));
    bool linked = false;
    m_adapter = AdapterTest::startAdapter(m_folder, AdapterTest::loadCapabilities(m_caps.path()), &linked);
    QVERIFY(linked);
    QList<DeviceBaseInfo*> known;
    m_adapter->updateDeviceList(&known);
    QCOMPARE(known.size(), 1);
    qDeleteAll(known);
    check("the adapter started HalvServerProvider from the program folder and found its sending card");
    ScreenSendJob::setSendStageTimeoutMs(20000);
}

void TestEndToEndLibrary::cleanupTestCase()
{
    m_window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    AdapterTest::stopAdapter(m_folder);
    ModalSeam::setDialogAnswerer(ModalSeam::DialogAnswerer());
    ModalSeam::setFileAnswerer(ModalSeam::FileAnswerer());
    SystemConfigManager::deleteInstance();
}

QString TestEndToEndLibrary::makeMarkedTypeFile(const QString& name, const QByteArray& bytes)
{
    CabinetLibraryManager* library = CabinetLibraryManager::getInstance();
    const QStringList files = library->extractToTempFolder(sendtest::Bench::deliveredType()->getFilePath());
    const QString bin = CabinetLibraryManager::findFileBySuffix(files, QStringLiteral(".bin"));
    QList<HWBinDataBlockInfo*> blocks;
    if (bin.isEmpty() || !ScannerCardFileManager::loadScannerCardFile(bin, blocks) || blocks.isEmpty()) {
        qWarning() << "no card blocks in" << files;
        return QString();
    }
    HWBinDataBlockInfo* block = blocks.first();
    for (HWBinDataBlockInfo* candidate : qAsConst(blocks))
        block = candidate->RealDataLength > block->RealDataLength ? candidate : block;
    if (block->RealDataLength < marker.size()) {
        qWarning() << "card blocks too short" << block->RealDataLength;
        return QString();
    }
    block->Data.replace(0, bytes.size(), bytes);
    m_markerRegister = block->Register;
    const QString folder = m_files.filePath(name);
    QDir().mkpath(folder);
    const bool written = ScannerCardFileManager::creatScannerCardFile(folder + QLatin1Char('/') + name + QStringLiteral(".bin"), blocks);
    qDeleteAll(blocks);
    QDir(QFileInfo(bin).absolutePath()).removeRecursively();
    QFile xml(folder + QLatin1Char('/') + name + QStringLiteral(".xml"));
    if (!written || !xml.open(QIODevice::WriteOnly)) {
        qWarning() << "card file not written" << written;
        return QString();
    }
    xml.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ParseHalv>\n <Height>256</Height>\n <Width>128</Width>\n</ParseHalv>\n");
    xml.close();
    const QString archive = m_files.filePath(name + QStringLiteral(".rcfgx"));
    return JlCompress::compressDir(archive, folder, false) ? archive : QString();
}

CabinetData* TestEndToEndLibrary::addThroughLibrary(MainWindow* window, const QString& typeFile)
{
    bool opened = false;
    ModalSeam::setFileAnswerer([typeFile](const ModalSeam::FileQuestion&) { return typeFile; });
    const auto previous = ModalSeam::setDialogAnswerer([&opened](QDialog* dialog) {
        if (auto* editor = qobject_cast<CabinetEditFrame*>(dialog)) {
            editor->setFactory(QStringLiteral("E2E"));
            editor->slotReadRCFGFile();
            editor->accept();
            return editor->result();
        }
        auto* library = qobject_cast<CabinetManageFrame*>(dialog);
        if (!library)
            return 1; // message boxes: yes
        opened = true;
        library->slotAddCabinet();
        // Only the new type stays ticked.
        QTreeWidget* tree = library->tree();
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            for (int j = 0; j < tree->topLevelItem(i)->childCount(); ++j) {
                QTreeWidgetItem* row = tree->topLevelItem(i)->child(j);
                row->setCheckState(0, CabinetManageFrame::recordOf(row)->getFactory() == QLatin1String("E2E")
                                          ? Qt::Checked : Qt::Unchecked);
            }
        }
        library->accept();
        return library->result();
    });
    window->on_addCabinetClicked();
    ModalSeam::setDialogAnswerer(previous);
    ModalSeam::setFileAnswerer(ModalSeam::FileAnswerer());
    if (!opened)
        return nullptr;
    for (CabinetData* entry : CabinetLibraryManager::getInstance()->getCabinetList()) {
        if (entry->getFactory() == QLatin1String("E2E") && entry->getCabinet() == QLatin1String("Marked"))
            return entry;
    }
    return nullptr;
}

MainWindow* TestEndToEndLibrary::newDesign(CabinetData* type, bool wired)
{
    m_window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_window = std::make_unique<MainWindow>(nullptr);
    ScreenCreateParam param;
    param.isOnline = true;
    param.columnCount = 4;
    param.rowCount = 3;
    param.lineDirection = -1;
    param.cabinetList = {type};
    if (!m_window->createNewProject(param, false, true))
        return nullptr;
    if (!QTest::qWaitFor([this] { return !m_adapter->isUpdating(); }, Bound))
        return nullptr;
    if (wired) {
        // Wired as a user does: all selected, the first pattern button.
        for (CabinetControl* item : m_window->currentScene()->cabinetsInScene())
            item->setSelected(true);
        m_window->widgets().lineButtons().first()->click();
    }
    return m_window.get();
}

QList<ScreenDataInSoftSpace*> TestEndToEndLibrary::readStoredScreens()
{
    HWScreenDataAccessor::DeviceScreenMap map;
    QList<ScreenDataInSoftSpace*> screens;
    HWScreenDataAccessor reader(m_adapter->serverProxy(), &map);
    bool ended = false;
    QObject::connect(&reader, &HWAccessorResData::notifySendBkResult, [&](QList<DataSendRes*>, bool) { ended = true; });
    DeviceBaseInfo card(0x0101, QStringLiteral("COM3"), 0, true, 4);
    card.setDevOnlineState(1);
    reader.readScreenDataFromSoftwareSpace({&card});
    if (!QTest::qWaitFor([&] { return ended; }, Bound))
        return screens;
    reader.getSoftSpaceMapByEveryScreen(screens);
    ScreenDataConvertor::deleteObject(&map);
    return screens;
}

void TestEndToEndLibrary::libraryTypeToTheHardwareAndPictures()
{
    const QString typeFile = makeMarkedTypeFile(QStringLiteral("Marked"), marker);
    QVERIFY(!typeFile.isEmpty());
    MainWindow* window = newDesign(sendtest::Bench::deliveredType(), false);
    QVERIFY(window);
    CabinetData* type = addThroughLibrary(window, typeFile);
    QVERIFY(type);
    QCOMPARE(type->getWidth(), 128);
    QCOMPARE(type->getheight(), 256);
    QCOMPARE(QFileInfo(type->getFilePath()).fileName(), QStringLiteral("E2E_Marked_128x256.rcfgx"));
    QVERIFY2(QFileInfo::exists(type->getFilePath()), qPrintable(type->getFilePath()));
    QStringList board;
    for (CabinetButton* button : window->controlBoardCabinetButtons())
        board << button->getMakerName() + QLatin1Char('/') + button->getCabinetName();
    QCOMPARE(board, QStringList{QStringLiteral("E2E/Marked")});
    check("the edit tab's add button opened the library; the type added from the file is the board's only type");

    // A 4 x 3 block of the board's type (the library's record: the board's
    // copy goes with its window), wired and sent.
    QCOMPARE(window->widgets().projectConfig()->cabinetEntries().first()->getUUID(), type->getUUID());
    window = newDesign(type, true);
    QVERIFY(window);
    QVERIFY2(QFileInfo::exists(type->getFilePath()), "after the new design");
    ScreenScene* scene = window->currentScene();
    QVERIFY2(scene->cabinetsInScene().size() == Cards, qPrintable(window->statusText()));
    for (CabinetControl* item : scene->cabinetsInScene())
        QVERIFY2(item->getCabinetInfo()->isConnected(),
                 qPrintable(QStringLiteral("%1 port %2 / %3").arg(window->statusText()).arg(window->currentPortInfo().portIndex)
                                .arg(int(scene->getCurrentPortIndex()))));
    sendtest::Boxes boxes;
    window->on_sendToHW();
    QVERIFY(sendtest::waitIdle(window, 60000));
    QCOMPARE(boxes.texts(), QStringList{QStringLiteral("屏体信息发送成功!")});
    QList<ScreenDataInSoftSpace*> screens = readStoredScreens();
    QCOMPARE(screens.size(), 1);
    QCOMPARE(screens.first()->cabinetInDeviceList.size(), Cards);
    for (const CabinetInDevice* cabinet : qAsConst(screens.first()->cabinetInDeviceList)) {
        QCOMPARE(int(cabinet->getWidth()), 128);
        QCOMPARE(int(cabinet->getHeight()), 256);
    }
    for (ScreenDataInSoftSpace* screen : qAsConst(screens)) {
        screen->clearChildLists();
        delete screen;
    }
    check("the rig's software space holds twelve 128 x 256 cabinets");

    // The type's card configuration on the cards (the whole screen's parameters).
    boxes.clear();
    window->on_setCabinetsPara(scene->getAllCabinetInfos());
    QVERIFY(QTest::qWaitFor([&] { return !boxes.texts().isEmpty(); }, 60000));
    QVERIFY(QTest::qWaitFor([this] { return !m_adapter->isUpdating(); }, Bound));
    for (int card : {0, Cards - 1}) {
        const QByteArray held = AdapterTest::peek(m_folder, RigTarget::cardSpace(QStringLiteral("COM3"), 0, 0, card),
                                                  quint32(m_markerRegister), marker.size());
        QCOMPARE(held, marker);
    }
    check("the receiving cards hold the marker bytes of the type's card block (read from the rig)");

    // Export: both pictures, sized by their rules, the rig's device in the table.
    QTemporaryDir out;
    ExportImage* dialog = window->exportModels()->exportImage();
    ModalSeam::setFileAnswerer([&out](const ModalSeam::FileQuestion&) { return out.path(); });
    dialog->slot_openFileDialog();
    ModalSeam::setFileAnswerer(ModalSeam::FileAnswerer());
    const auto previous = ModalSeam::setDialogAnswerer([](QDialog* shown) {
        if (auto* exporter = qobject_cast<ExportImage*>(shown)) {
            exporter->accept();
            return exporter->result();
        }
        return 1;
    });
    QTest::mouseClick(window->widgets().projectToolWidget()->getExportBtn(), Qt::LeftButton);
    ModalSeam::setDialogAnswerer(previous);
    const QString folder = out.filePath(QStringLiteral("ScreenExport"));
    const QString devices = folder + QString::fromUtf8("/设备.png");
    QVERIFY2(QFileInfo::exists(devices), qPrintable(QDir(folder).entryList().join(',')));
    const QImage table(devices);
    QCOMPARE(table.size(), QSize(1100 + 160 * 4, 1000 + 160));
    // The first device row's colour cell: the first palette colour.
    QCOMPARE(table.pixelColor(985, 130), QColor("#f6bfbc"));
    const QString screenName = scene->getScreenName();
    const QSize screenSize = QImageReader(folder + QLatin1Char('/') + screenName + QStringLiteral(".png")).size();
    QCOMPARE(screenSize, QSize(4 * 128 + 80 < 1000 ? 1100 : 4 * 128 + 80, 3 * 256 + 540));
    QVERIFY(window->statusText().contains(folder));
    QCOMPARE(window->statusColor(), QColor(230, 230, 230));
    check("Export wrote ScreenExport/设备.png and the screen's picture, sized by their rules, with the rig's device");

    // A restart of the library reads the type back.
    const CabinetLibraryManager restarted(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
                                          QStringLiteral(TESSMATE_BIN_DIR));
    bool listed = false;
    for (const CabinetData* entry : restarted.getCabinetList())
        listed = listed || (entry->getFactory() == QLatin1String("E2E") && entry->getWidth() == 128 && entry->getheight() == 256);
    QVERIFY(listed);
    check("after a restart the library lists the type");
}

MainWindow* TestEndToEndLibrary::offlineDesign(CabinetData* type)
{
    m_window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_window = std::make_unique<MainWindow>(nullptr);
    MainWindow* window = m_window.get();
    ScreenCreateParam param;
    param.isOnline = false;
    param.deviceModelId = 0x0101;
    param.columnCount = 4;
    param.rowCount = 3;
    param.lineDirection = 0;
    param.hasLineDirection = true;
    param.cabinetList = {type};
    if (!window->createNewProject(param, false, false))
        return nullptr;
    if (!QTest::qWaitFor([this] { return !m_adapter->isUpdating(); }, Bound))
        return nullptr;
    window->setServerConnected(true);
    QList<DeviceBaseInfo> online;
    for (int i = 0; DeviceBaseInfo* device = m_adapter->getDevice(i); ++i)
        online << *device;
    window->takeOnlineDevices(online);
    if (!QTest::qWaitFor([this] { return !m_adapter->isUpdating(); }, Bound))
        return nullptr;
    return window;
}

QStringList TestEndToEndLibrary::sendMatched(MainWindow* window)
{
    QStringList asked;
    const auto previous = ModalSeam::setDialogAnswerer([&asked](QDialog* dialog) {
        if (auto* matching = qobject_cast<DevicesMacthing*>(dialog)) {
            // The first online entry after "未知".
            matching->rowChoice(0)->setCurrentIndex(1);
            matching->okButton()->click();
            asked << QStringLiteral("matching");
            return matching->result();
        }
        QStringList texts;
        for (const QLabel* label : dialog->findChildren<QLabel*>())
            if (!label->text().isEmpty())
                texts << label->text();
        const QString text = texts.isEmpty() ? QString() : texts.last();
        asked << text;
        return text == QStringLiteral("是否进行设备匹配?") ? 2 : 1;
    });
    window->on_sendToHW();
    const bool idle = sendtest::waitIdle(window, 60000);
    ModalSeam::setDialogAnswerer(previous);
    if (!idle)
        asked << QStringLiteral("(the send did not end)");
    return asked;
}

// The send writes a type's file to the cards where the Parts have it do so:
// after the devices of a design were matched, on the user's yes.
void TestEndToEndLibrary::matchedSendWritesTheTypeFile()
{
    const QString typeFile = makeMarkedTypeFile(QStringLiteral("Matched"), matchedMarker);
    QVERIFY(!typeFile.isEmpty());
    CabinetLibraryManager* library = CabinetLibraryManager::getInstance();
    CabinetData record;
    record.setFactory(QStringLiteral("E2E"));
    record.setCabinet(QStringLiteral("Matched"));
    record.setWidth(128);
    record.setheight(256);
    record.setUUID(QUuid::createUuid());
    record.setFilePath(library->getLibraryPath() + QStringLiteral("E2E_Matched_128x256.rcfgx"));
    QVERIFY(QFile::copy(typeFile, record.getFilePath()));
    const QList<CabinetData*> stored = library->appendCabinets({&record});
    QCOMPARE(stored.size(), 1);
    for (int card : {0, Cards - 1}) {
        QVERIFY(AdapterTest::peek(m_folder, RigTarget::cardSpace(QStringLiteral("COM3"), 0, 0, card),
                                  quint32(m_markerRegister), matchedMarker.size())
                != matchedMarker);
    }

    MainWindow* window = offlineDesign(stored.first());
    QVERIFY(window);
    const QStringList asked = sendMatched(window);
    QVERIFY2(asked.contains(QStringLiteral("是否发送接收卡配置文件？")), qPrintable(asked.join('|')));
    QVERIFY2(asked.endsWith(QStringLiteral("屏体信息发送成功!")), qPrintable(asked.join('|')));
    QCOMPARE(asked.filter(QStringLiteral("失败")), QStringList());
    QVERIFY(QTest::qWaitFor([this] { return !m_adapter->isUpdating(); }, Bound));
    for (int card : {0, Cards - 1}) {
        const QByteArray held = AdapterTest::peek(m_folder, RigTarget::cardSpace(QStringLiteral("COM3"), 0, 0, card),
                                                  quint32(m_markerRegister), matchedMarker.size());
        QCOMPARE(held, matchedMarker);
    }
    QCOMPARE(sendtest::monitorCommand(), QStringLiteral("ResumeMonitorDataSend"));
    check("a matched send writes the type's file: the receiving cards hold its marker bytes (read from the rig)");
}

void TestEndToEndLibrary::brokenTypeFileEndsTheSend()
{
    CabinetData* type = nullptr;
    for (CabinetData* entry : CabinetLibraryManager::getInstance()->getCabinetList()) {
        if (entry->getFactory() == QLatin1String("E2E") && entry->getCabinet() == QLatin1String("Marked"))
            type = entry;
    }
    QVERIFY(type);
    // An offline design of the rig's card model: the send matches it to the
    // connected card and then writes the type file to the cards.
    MainWindow* window = offlineDesign(type);
    QVERIFY(window);

    // Broken behind the program's back.
    QFile file(type->getFilePath());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("PK\x03\x04 broken");
    file.close();
    const QStringList asked = sendMatched(window);
    QVERIFY2(!asked.contains(QStringLiteral("(the send did not end)")), qPrintable(asked.join('|')));
    QVERIFY2(asked.contains(QStringLiteral("是否发送接收卡配置文件？")), qPrintable(asked.join('|')));
    const QStringList results = asked.mid(asked.indexOf(QStringLiteral("是否发送接收卡配置文件？")) + 1);
    QVERIFY2(results.size() == 1 && results.first() != QStringLiteral("屏体信息发送成功!"), qPrintable(asked.join('|')));
    // A matched send reads the hardware again after its result; that read has its own wait.
    QVERIFY(QTest::qWaitFor([this] { return !m_adapter->isUpdating(); }, Bound));
    QVERIFY(QTest::qWaitFor([window] { return !window->processingDialog()->isVisible(); }, Bound));
    QVERIFY2(!window->processingDialog()->isVisible(),
             qPrintable(asked.join('|') + QStringLiteral(" / ") + window->processingDialog()->text()));
    QCOMPARE(sendtest::monitorCommand(), QStringLiteral("ResumeMonitorDataSend"));
    check("a broken type file ends the send with one failure message, the wait dialog closed, monitoring resumed");
}

QTEST_MAIN(TestEndToEndLibrary)
#include "tst_e2e_library.moc"
