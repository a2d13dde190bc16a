// The tools' writers under one failing file call each, driven in this
// process as a user drives them (the fault library is linked in): the old
// file stays whole or the new one is, a failure is said (never success),
// nothing else in the writer's folder changes, no temporary file is left,
// and the next use without the fault is a normal one. One row helper runs
// every writer over every fault kind; a writer gives its folder, the files
// its fault concerns, the use and what a whole file of its is.
#include "fixtures/ProxySettle.h"

#include "fixtures/FaultRow.h"

#include "CabinetData.h"
#include "CabinetLibraryManager.h"
#include "CustomMegBox.h"
#include "LineEditEx.h"
#include "ModalSeam.h"
#include "cabinetlibrary/CabinetEditFrame.h"
#include "cabinetlibrary/CabinetManageFrame.h"
#include "fixtures/ColourBoxes.h"
#include "fixtures/MultiBatchRigFixture.h"
#include "fixtures/SeamFixtures.h"
#include "pictureexport/ExportImage.h"

#include "AddColourGamutCustomDialog.h"
#include "ArrayOfColorRestoreInfoList.h"
#include "BatchModelManager.h"
#include "BatchStateData.h"
#include "CheckBoxEx.h"
#include "CoefAdjuestCmd.h"
#include "ColorGamutInfo.h"
#include "ColourGamutDialog.h"
#include "ColourGamutHardware.h"
#include "ColourGamutSerializeController.h"
#include "DeviceBaseInfo.h"
#include "GunMeasurementPrecision.h"
#include "KvToolButton.h"
#include "MultiBatchAdjustMainWidget.h"
#include "MultiBatchCoefficientAdjustWidget.h"
#include "MultiBatchController.h"
#include "MultiBatchFileIO.h"
#include "MultiBatchInfoListWidget.h"
#include "PacedWait.h"
#include "ProcessingWidget.h"
#include "ProgramFolder.h"
#include "ScanBoardRegionInfo.h"
#include "ScanBoardSelectedAreaInfo.h"
#include "SingleBatchData.h"

#include "AdjustRectZone.h"
#include "LinkSettings.h"
#include "PushButtonEx.h"
#include "ScreenDataInEditZone.h"
#include "SeamAdjustDataModel.h"
#include "SeamAdjustMainWidget.h"
#include "SeamAdjustSession.h"
#include "SeamDataControl.h"
#include "SeamDataSerializer.h"
#include "SeamSpinBox.h"
#include "SeamWorkFolders.h"

#include "CryptRc2.h"
#include "HWBinDataBlockInfo.h"
#include "SafeFile.h"
#include "ScannerCardFileManager.h"

#include <QDeadlineTimer>
#include <QDirIterator>
#include <QDomDocument>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

#include <csignal>
#include <functional>
#include <memory>

// Hands out two edit fields that are members of CabinetEditFrame, so addCabinetType can type into
// them as a user would. It stands at global scope, ahead of the unnamed namespace: a class of the
// same name inside that namespace would be another type, and access granted to this one would not
// reach it.
class CabinetEditFrameProbe
{
public:
    static LineEditEx* factory(CabinetEditFrame& f) { return f.m_factoryEdit; }
    static LineEditEx* name(CabinetEditFrame& f) { return f.m_nameEdit; }
};

using namespace faultrow;

namespace {

// Upper limit in milliseconds for one wait, not a delay: qWaitFor returns as soon as its condition
// holds. BatchWindow names the rig fixture's own Bound instead of this one.
constexpr int Bound = 30000;

// Every label text of a dialog.
QString textOf(QDialog* dialog)
{
    // Empty labels keep their place in the result, so the texts "A", "" and "B" come back as
    // "A||B". Search the result for a part of it rather than comparing the whole.
    QStringList texts;
    for (const QLabel* label : dialog->findChildren<QLabel*>())
        texts << label->text();
    return texts.join(QLatin1Char('|'));
}

// Finds a button by its exact tool tip, so the tip texts passed by the tests have to follow the
// program's wording. Returns null when no button below the widget carries the tip.
QToolButton* toolButtonOf(QWidget* dialog, const QString& tip)
{
    for (QToolButton* button : dialog->findChildren<QToolButton*>()) {
        if (button->toolTip() == tip)
            return button;
    }
    return nullptr;
}

bool settled(RigTestProxy* proxy, int boundMs)
{
    return ProxySettle::settle(proxy, boundMs);
}

// What one use of a writer showed the user.

const QString TypeFileSource = QStringLiteral(TESSMATE_BIN_DIR "/rcfgxFile/Tessmate/Indoor_500x1000.rcfgx");
// Marks the types these tests add. The library and export checks recognise a type's file by the
// prefix "FaultMaker_", and indexHolds looks for this maker only.
const QString CabinetMaker = QStringLiteral("FaultMaker");

// Another name for each use, so that one use's record and file can be told from those of the use
// before.
QString cabinetName(int use)
{
    return QStringLiteral("T%1").arg(use);
}

// The library's file of a type added from the delivered 128 x 256 file.
QString typeFileName(int use)
{
    // Use 3 gives "FaultMaker_T3_128x256.rcfgx". The size is written out here, so a TypeFileSource
    // of another size needs this pattern changed as well.
    return QStringLiteral("%1_%2_128x256.rcfgx").arg(CabinetMaker, cabinetName(use));
}

// Serves two questions. With a cabinet name it asks whether the index parses and lists that
// cabinet under CabinetMaker; with an empty name it asks only whether the bytes are a well-formed
// index with the expected root element.
bool indexHolds(const QByteArray& bytes, const QString& cabinet)
{
    QDomDocument document;
    if (!document.setContent(bytes) || document.documentElement().tagName() != QLatin1String("CabinetsManageToFile"))
        return false;
    for (QDomElement entry = document.documentElement().firstChildElement(QStringLiteral("CabinetData"));
         !entry.isNull(); entry = entry.nextSiblingElement(QStringLiteral("CabinetData"))) {
        if (entry.firstChildElement(QStringLiteral("Factory")).text() == CabinetMaker
            && entry.firstChildElement(QStringLiteral("Cabinet")).text() == cabinet)
            return true;
    }
    // Reached when no entry matched: a named cabinet is then missing (false), while for the empty
    // name the document itself was sound and that is enough (true).
    return cabinet.isEmpty();
}

// A type added as the user adds one: the library's "添加", the maker and
// the name typed, the file chosen with the browse button, the editor's
// "添加" and the library's "确定".
Use addCabinetType(int use)
{
    Use outcome;
    QStringList boxes;
    CabinetManageFrame library;
    // Both answerers have to be in place before the click on the library's button further down,
    // because the dialogs are answered while that click is still being handled.
    ModalSeam::setFileAnswerer([](const ModalSeam::FileQuestion&) { return TypeFileSource; });
    // Answers the editor as well as plain message boxes, including a box raised by the editor's
    // own save button while the editor's answer is still being worked out. Only the boxes are
    // collected, so a non-empty list means the user was told something.
    ModalSeam::setDialogAnswerer([&](QDialog* dialog) {
        if (auto* editor = qobject_cast<CabinetEditFrame*>(dialog)) {
            LineEditEx* maker = CabinetEditFrameProbe::factory(*editor);
            QTest::mouseClick(maker, Qt::LeftButton);
            // Selects the field's old text so that the typed one replaces it instead of being
            // added to it. The name field below is treated the same way, after the file was
            // chosen, so whatever it holds by then is replaced too.
            QTest::keyClick(maker, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(maker, CabinetMaker);
            QTest::mouseClick(editor->findChild<QPushButton*>(QStringLiteral("ViewPushBtnInDialog")), Qt::LeftButton);
            LineEditEx* name = CabinetEditFrameProbe::name(*editor);
            QTest::mouseClick(name, Qt::LeftButton);
            QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(name, cabinetName(use));
            // The editor's own result is handed back as the dialog's answer. When the save was
            // refused and accept() did not run, that is QDialog's Rejected (0), so the library
            // sees a cancelled editor.
            QTest::mouseClick(editor->getSaveButton(), Qt::LeftButton);
            // Told why, the user closes the editor.
            return editor->result();
        }
        boxes << textOf(dialog);
        return 1;
    });
    QTest::mouseClick(toolButtonOf(&library, QStringLiteral("添加")), Qt::LeftButton);
    ModalSeam::setDialogAnswerer({});
    ModalSeam::setFileAnswerer({});
    outcome.said = boxes.join(QLatin1Char('/'));
    // A successful add shows no box, so any box counts as the failure being said. Whether the type
    // really was added is judged separately below.
    outcome.failed = !boxes.isEmpty();
    CabinetLibraryManager* manager = CabinetLibraryManager::getInstance();
    bool listed = false;
    for (const CabinetData* entry : manager->getCabinetList())
        listed = listed || (entry->getFactory() == CabinetMaker && entry->getCabinet() == cabinetName(use));
    // The type counts as added only when three places agree: the manager's list in memory, the
    // index on disk and a byte for byte copy of the chosen file. A copy that landed without its
    // index entry, or an entry without its copy, is not done.
    outcome.done = listed && indexHolds(bytesOf(manager->getIndexPath()), cabinetName(use))
                   && bytesOf(manager->getLibraryPath() + typeFileName(use)) == bytesOf(TypeFileSource);
    return outcome;
}

// The index is checked for its form only, since the types it lists differ from use to use. Any
// other file has to carry the test maker's prefix and equal the source exactly, so a shortened
// copy or a temporary file with a leading dot is not whole.
bool wholeInLibrary(const QString& name, const QByteArray& bytes)
{
    if (name == QFileInfo(CabinetLibraryManager::getInstance()->getIndexPath()).fileName())
        return indexHolds(bytes, QString());
    return name.startsWith(CabinetMaker + QLatin1Char('_')) && bytes == bytesOf(TypeFileSource);
}

// Only the ending of the name is tested, so callers may pass a bare file name or a full path. The
// two values the parser gives out are not needed here; its success is the answer.
bool wholeSeamFile(const QString& name, const QByteArray& bytes)
{
    QByteArray json;
    QString stored;
    return name.endsWith(QLatin1String(".saj")) && SeamDataSerializer::parseContainer(bytes, json, stored);
}

// The seam window's three writers: the working copy of what the cards hold
// (a value sent), the one of what they keep (solidified), and the saved
// file of the solidified values (the bottom "save" button).
enum class SeamWriter { ValueSent, Solidified, Saved };

const QString SeamPort = QStringLiteral("COM3");
// Looked for with filter(), which matches part of a text, so the message is found even inside a
// longer box text.
const QString SeamSaveFailed = QStringLiteral("亮暗线调节数据保存失败。");

// The seam window on the in-process rig, two 256 x 256 cabinets on
// output 0, as tst_seam_window opens it.
struct SeamWindow
{
    // Builds the rig, two cabinets side by side (x = 0 and x = 256) and the window over them. The
    // proxy is handed over before initScreens, which starts the reading from the cards that
    // ready() later waits for.
    SeamWindow()
    {
        proxy = SeamFixtures::rigProxy(SeamFixtures::senderRig(SeamPort, {{0, 2}}));
        ScreenDataInEditZone screen;
        screen.uuid = QUuid(QStringLiteral("{5eaa0003-0000-4000-8000-0000000000f1}"));
        for (int i = 0; i < 2; ++i) {
            cabinets.push_back(SeamFixtures::cabinet(256, 256, i * 256, 0, SeamPort, 0, 0, i));
            screen.cabinets << cabinets.back().get();
        }
        window = std::make_unique<SeamAdjustMainWidget>();
        window->setServerProxy(proxy.get());
        window->setMonitorRelease([] {});
        QList<ScreenDataInEditZone*> list{&screen};
        window->initScreens(&list);
        // The answers come from the event loop, never inside initScreens.
        inits = std::make_unique<QSignalSpy>(window->control(0), &SeamDataControl::signal_initializeFinished);
        // The cabinets belong to the member vector. The local record only borrowed them, so it is
        // emptied before it goes out of scope.
        screen.cabinets.clear();
        // Keeps just the last non-empty label of a box, so an entry of boxes is the bare message
        // and send() can compare it whole, without the separators textOf would put in.
        previous = ModalSeam::setDialogAnswerer([this](QDialog* dialog) {
            QString text;
            for (const QLabel* label : dialog->findChildren<QLabel*>())
                if (!label->text().isEmpty())
                    text = label->text();
            boxes << text;
            return 1;
        });
    }
    ~SeamWindow()
    {
        // A question asked while the window closes gets the answer 0 and is not recorded. Only
        // after the window is gone is the earlier answerer put back.
        ModalSeam::setDialogAnswerer([](QDialog*) { return 0; });
        window->close();
        // The spy goes before the window whose control it listens to.
        inits.reset();
        window.reset();
        ModalSeam::setDialogAnswerer(previous);
        ModalSeam::setFileAnswerer({});
    }
    // The opening is over: the gamma read, then the switch and its
    // parameters, two answers (a failure ends it early). A command started
    // before would cut its last steps off.
    bool ready()
    {
        if (!proxy || !QTest::qWaitFor([this] { return window->control(0)->isInitialized(); }, Bound))
            return false;
        // One answer with a true second argument keeps the wait going, since another is due; two
        // answers end it, and so does a single one whose second argument is false.
        if (!QTest::qWaitFor(
                [this] { return inits->count() >= 2 || (!inits->isEmpty() && !inits->last().at(1).toBool()); }, Bound))
            return false;
        // Chooses the line that the spin box values will go to. Without this choice send() would
        // have no definite target; the result says whether it was accepted.
        return window->model(0)->getRectZoneList().first()->setSeamTarget(SeamAdjustDataInLine::TopBorder);
    }
    // The value controls are back (the send is over) and the rig is done.
    bool idle()
    {
        // Both halves are needed: the enabled spin box says the window has finished its send, and
        // settled() waits for the proxy, which may still have work queued.
        return QTest::qWaitFor([this] { return window->spinBox()->isEnabled(); }, Bound) && settled(proxy.get(), Bound);
    }
    // A value sent (and solidified); false when the window did not get
    // that far.
    bool send(int use, bool solidify)
    {
        // Use 0 sends 1.04, use 1 sends 1.08, use 2 sends 1.12. The value has to differ from the
        // one before, because the tests take a use as done only when the file's bytes changed.
        window->spinBox()->setValue(1.04 + 0.04 * use);
        if (!idle())
            return false;
        if (!solidify)
            return true;
        // Only boxes shown after this point count, so the success message of an earlier use is not
        // taken for this one. The result speaks of the cards alone: a box about a failed file save
        // may have come as well, and the caller judges that for itself.
        const int shown = boxes.size();
        QTest::mouseClick(window->bottomButton(QStringLiteral("solidButton")), Qt::LeftButton);
        return QTest::qWaitFor([&] { return boxes.mid(shown).contains(QStringLiteral("固化成功！")); }, 10000);
    }

    // Members are destroyed in reverse order, so the proxy, declared first, outlives the cabinets
    // and the window that hold plain pointers to it or to each other's data. Keep this order.
    std::unique_ptr<RecordingRigProxy> proxy;
    std::vector<std::unique_ptr<CabinetInfo>> cabinets;
    std::unique_ptr<SeamAdjustMainWidget> window;
    // The initialisation answers of the screen's control.
    std::unique_ptr<QSignalSpy> inits;
    InstantWaits clock;
    QStringList boxes;
    // The answerer that was set before this window opened; the destructor puts it back.
    ModalSeam::DialogAnswerer previous;
};

// The multi-batch window on the in-process rig with two batches, as
// tst_multibatch_window opens it: B1 samples card 0 and applies to card 2,
// B2 samples card 5 and applies to card 4.
struct BatchWindow
{
    // The cards stand in one row, so card i begins at x = i * 128. The constructor and area() both
    // rely on this width and height.
    static constexpr int CardWidth = 128;
    static constexpr int CardHeight = 64;

    BatchWindow()
    {
        using namespace MultiBatchRigFixture;
        LinkSettings::setTimeoutFloorMs(50);
        LinkSettings::setTimeoutMarginMs(200);
        proxy = std::make_unique<RecordingRigProxy>();
        // An early return here or after Register leaves window null. The test checks that pointer
        // before it uses anything else.
        if (!proxy->rig()->load(rigDescription()))
            return;
        proxy->Initalize();
        if (!proxy->Register(QString(), nullptr))
            return;
        // A paced wait becomes a zero timer: its continuation still runs from the event loop and
        // not inside the caller, but no time is spent. The context object makes Qt drop the
        // continuation if that object is destroyed first.
        PacedWait::setHandler(
            [](int, QObject* context, std::function<void()> then) { QTimer::singleShot(0, context, std::move(then)); });
        // Both singletons outlive this struct and keep the plain pointer, so the destructor has to
        // set it back to null before the proxy goes.
        MultiBatchController::getInstance()->setServerProxy(proxy.get());
        CoefAdjuestCmd::getInstance()->setServerProxy(proxy.get());
        BatchModelManager* model = BatchModelManager::getInstance();
        // The model is a singleton and still holds whatever an earlier row put there, so it is
        // emptied before the window is built.
        model->clearBatches();
        model->setOpreType(BatchModelManager::WithoutColorimeter);
        model->setIsAdjustNomal(true);
        ModalSeam::setDialogAnswerer([this](QDialog* dialog) {
            QStringList texts;
            for (const QLabel* label : dialog->findChildren<QLabel*>())
                if (!label->text().isEmpty())
                    texts << label->text();
            boxes << texts.join(QLatin1Char('|'));
            return 1;
        });
        // Reads the member when the question comes, not now, so a test may set file after the
        // window has been built.
        ModalSeam::setFileAnswerer([this](const ModalSeam::FileQuestion&) { return file; });

        // The batches below refer to these places by index: 0 is output 0, card 0 of PortA at x =
        // 0, and 5 is output 0, card 1 of PortB at x = 640. Changing the order changes which cards
        // B1 and B2 use.
        const QList<CardPlace> cards{{PortA, 0, 0}, {PortA, 0, 1}, {PortA, 0, 2},
                                     {PortA, 1, 0}, {PortB, 0, 0}, {PortB, 0, 1}};
        auto* screen = new ScreenDataInEditZone;
        screen->uuid = QUuid::createUuid();
        for (int i = 0; i < cards.size(); ++i) {
            auto* c = new CabinetInfo(nullptr);
            DeviceBaseInfo device(cards.at(i).port == PortA ? 0x0101 : 0x0102, cards.at(i).port, 0, true, 4);
            c->setDeviceinfo(&device);
            c->setUnPortID(static_cast<signed char>(cards.at(i).output));
            c->setUnConnectID(static_cast<unsigned short>(cards.at(i).card));
            c->setScreenName(QStringLiteral("S1"));
            c->setWidth(CardWidth);
            c->setHeight(CardHeight);
            c->setPositionX(i * CardWidth);
            c->setPositionY(0);
            screen->cabinets << c;
        }
        screens << screen;
        window = std::make_unique<MultiBatchAdjustMainWidget>();
        window->setServerProxy(proxy.get());
        window->loadScreens(&screens);
        window->setAdjustMode(true);
        // Emptied once more after the window's set-up, so that B1 and B2 are the only batches
        // whatever the set-up made.
        model->clearBatches();
        // Each row names the sampled card, the rectangle inside that card and the card the result
        // is applied to. The applied area is the whole card.
        const struct
        {
            const char* name;
            int sample;
            QRect rect;
            int apply;
        } rows[] = {{"B1", 0, QRect(0, 0, 32, 16), 2}, {"B2", 5, QRect(16, 16, 32, 32), 4}};
        for (const auto& row : rows) {
            const QUuid uuid = QUuid::createUuid();
            model->addBatch(uuid);
            SingleBatchData* b = model->getBatchData(uuid);
            b->setBatchName(QString::fromLatin1(row.name));
            b->setIsDisplayScreen(true);
            b->setListAreaInfo({area(cards.at(row.sample), row.rect, row.sample * CardWidth)});
            b->setListApplyAreaInfo(
                {area(cards.at(row.apply), QRect(0, 0, CardWidth, CardHeight), row.apply * CardWidth)});
            auto* state = new BatchStateData;
            state->setGunMPrecision({GunMeasurementPrecision::createDefaultGunMeasurement(0)});
            b->setBatchSData({state});
            batches << uuid;
        }
        // The batches were put straight into the model, so the list is rebuilt from it before one
        // of them is selected.
        window->batchList()->reloadBatchItems();
        model->setSelectedBatchUuid(batches.first());
    }
    ~BatchWindow()
    {
        // The window was given the address of the screens member and pointers to its records, so
        // it is destroyed before they are freed. The records do not free their cabinets, hence the
        // separate qDeleteAll.
        window.reset();
        for (ScreenDataInEditZone* s : qAsConst(screens)) {
            qDeleteAll(s->cabinets);
            delete s;
        }
        ModalSeam::setDialogAnswerer({});
        ModalSeam::setFileAnswerer({});
        PacedWait::setHandler({});
        MultiBatchController::getInstance()->setServerProxy(nullptr);
        CoefAdjuestCmd::getInstance()->setServerProxy(nullptr);
        BatchModelManager::getInstance()->clearBatches();
        if (proxy)
            proxy->Terminate();
        // Objects handed to deleteLater() would otherwise wait for the event loop. They are
        // deleted here, while the proxy they may refer to still exists.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        proxy.reset();
        LinkSettings::reset();
    }
    // Describes a rectangle of one card. The rectangle is relative to the card and cardX is the
    // card's left edge on the screen; the caller gets a new object.
    static ScanBoardSelectedAreaInfo* area(const MultiBatchRigFixture::CardPlace& place, const QRect& rect, int cardX)
    {
        auto* a = new ScanBoardSelectedAreaInfo;
        ScanBoardRegionInfo* region = a->getScanBoardInfo();
        region->setPortName(place.port);
        region->setSenderIndex(0);
        region->setPortIndex(place.output);
        region->setConnectIndex(place.card);
        region->setWidth(CardWidth);
        region->setHeight(CardHeight);
        region->setScreenName(QStringLiteral("S1"));
        a->SelectedRectInSB = {rect};
        // For B2 this is 5 * 128 + 16 = 656 across and 16 down. The row of cards starts at y = 0,
        // so the vertical position needs no offset.
        a->SelectedSbPosInScreen = QPoint(cardX + rect.x(), rect.y());
        return a;
    }
    // The run started with the panel's check box.
    bool started()
    {
        MultiBatchCoefficientAdjustWidget* panel = window->parameterPanel();
        // The click ticks the box and begins the run. The wait ends when the panel neither uploads
        // nor shows its progress, then the rig has to settle. A box no longer ticked afterwards
        // counts as a run that did not start.
        panel->startCheckBox()->click();
        const bool idle
            = QTest::qWaitFor([panel] { return !panel->isUploading() && !panel->processingWidget()->isVisible(); },
                              MultiBatchRigFixture::Bound)
              && settled(proxy.get(), MultiBatchRigFixture::Bound);
        return idle && panel->startCheckBox()->isChecked();
    }
    // The second batch's name: what tells one save from the one before.
    void rename(int use)
    {
        // Use 4 names the batch "B2-4"; B1 keeps its name. The checks look for this text in the
        // written file, so a file left from the use before is not mistaken for the new one.
        BatchModelManager::getInstance()->getBatchData(batches.last())->setBatchName(QStringLiteral("B2-%1").arg(use));
    }

    std::unique_ptr<RecordingRigProxy> proxy;
    std::unique_ptr<MultiBatchAdjustMainWidget> window;
    QList<ScreenDataInEditZone*> screens;
    QList<QUuid> batches;
    QStringList boxes;
    QString file;
};

enum class BatchWriter { Export, Save };

// Being well-formed is enough here: a file cut short leaves its root element open and does not
// parse. The name has to match exactly, so a temporary file beside the target is not whole.
bool wholeBatchXml(const QString& name, const QByteArray& bytes)
{
    QDomDocument document;
    return name == QLatin1String("model.xml") && document.setContent(bytes);
}

// The loader wants a path, so the file is read again from disk rather than judged from bytes, and
// the folder has to be passed in. Two names are expected because the window always holds B1 and
// B2.
bool wholeLxy(const QString& folder, const QString& name)
{
    std::unique_ptr<ColorGamutInfo> info(MultiBatchFileIO::loadLxyFile(folder + QLatin1Char('/') + name));
    return name == QLatin1String("run.lxy") && info && info->DicBatchName.size() == 2;
}

// Looks through the map's values, which are the batch names. A file that cannot be loaded holds no
// name, so the answer is false.
bool lxyNames(const QString& path, const QString& name)
{
    std::unique_ptr<ColorGamutInfo> info(MultiBatchFileIO::loadLxyFile(path));
    if (!info)
        return false;
    for (auto it = info->DicBatchName.cbegin(); it != info->DicBatchName.cend(); ++it)
        if (it.value() == name)
            return true;
    return false;
}

enum class GamutWriter { Export, List };

// The exported file is checked as XML only, while the list has to get through the controller's own
// parser. In both cases the name must be the one the writer is meant to use.
bool wholeGamutFile(const QString& name, const QByteArray& bytes, bool exported)
{
    if (exported) {
        QDomDocument document;
        return name == QLatin1String("expert.fcg") && document.setContent(bytes);
    }
    return name == QFileInfo(ColourGamutSerializeController::colourGamutPath()).fileName()
           && ColourGamutSerializeController::parseColourGamut(bytes, nullptr) != nullptr;
}

// A screen of columns x 2 cabinets of 128 x 128 on port 0 of the device.
struct PictureScreen
{
    // Fills the grid row by row. With three columns, cabinet 4 lands at column 1, row 1, that is x
    // = 128, y = 128, with connect number 4. The device is kept by pointer and has to outlive the
    // screen.
    PictureScreen(DeviceBaseInfo* device, int columns)
    {
        record.devicePoints.insert(device, QPoint(0, 0));
        for (int i = 0; i < 2 * columns; ++i) {
            auto* cabinet = new CabinetInfo;
            cabinet->setPositionX((i % columns) * 128);
            cabinet->setPositionY((i / columns) * 128);
            cabinet->setWidth(128);
            cabinet->setHeight(128);
            cabinet->setDeviceinfo(device);
            cabinet->setUnPortID(0);
            cabinet->setUnConnectID(static_cast<unsigned short>(i));
            cabinet->setScreenName(QStringLiteral("Main"));
            record.cabinets.append(cabinet);
        }
    }
    // The cabinets are created here without another owner, and the record does not free them.
    ~PictureScreen() { qDeleteAll(record.cabinets); }
    ScreenDataInEditZone record;
};

} // namespace

// Outside the two cabinet type tests, each test first runs use 0 without a fault and requires it
// to be done. The fault then meets a file that already exists, and the row's counter starts at 1
// so that no use repeats the contents of the first.
class TestIoFaultTools : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cabinetTypeAdded_data();
    void cabinetTypeAdded();
    void cabinetTypeExported_data();
    void cabinetTypeExported();
    void seamWindowFiles_data();
    void seamWindowFiles();
    void multiBatchFiles_data();
    void multiBatchFiles();
    void colourGamutFiles_data();
    void colourGamutFiles();
    void pictureExport_data();
    void pictureExport();
    void scannerCardFile_data();
    void scannerCardFile();
    void cipherFile_data();
    void cipherFile();

private:
    // Shared by the two cabinet type tests and carried from row to row. The library is one object
    // for the whole run and keeps the types already added, so a counter starting again would add
    // "T1" a second time.
    int m_uses = 0;
};

void TestIoFaultTools::initTestCase()
{
    // Has to come before the next line: without test mode, the folder removed there would be the
    // user's real application data.
    QStandardPaths::setTestModeEnabled(true);
    // Done before the library manager is first asked for, so that types left by an earlier run
    // cannot meet the names used in this one.
    QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();
    QVERIFY(CabinetLibraryManager::getInstance());
    QVERIFY(QFileInfo::exists(TypeFileSource));
    // As the program's body does: past a file size limit a write fails
    // instead of ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
}

void TestIoFaultTools::cleanupTestCase()
{
    // A failed check leaves its test function at once and skips the steps after it, so the fault
    // and the answerers are cleared here whatever the last row left behind.
    iofault_arm(nullptr, nullptr, 0, nullptr, nullptr);
    ModalSeam::setDialogAnswerer({});
    ModalSeam::setFileAnswerer({});
}

void TestIoFaultTools::cabinetTypeAdded_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("mode");
    const QString library = CabinetLibraryManager::getInstance()->getLibraryPath();
    const QString index = QFileInfo(CabinetLibraryManager::getInstance()->getIndexPath()).fileName();
    // A read fault gives one row; a fault of any other call gives two, one on the type's file and
    // one on the index.
    for (const Fault& fault : Faults) {
        if (!strcmp(fault.call, "read")) {
            // The type's copy reads the chosen file; the index is not read.
            QTest::addRow("type file, %s", fault.tag)
                << TypeFileSource << QString::fromLatin1(fault.call) << QString::fromLatin1(fault.code)
                << QString::fromLatin1(fault.mode);
            continue;
        }
        // The type's copy and its temporary file: any file of the library
        // but the index and the index's temporary (".<index>.XXXXXX").
        QTest::addRow("type file, %s", fault.tag)
            << library + QStringLiteral("[!.V]*") << QString::fromLatin1(fault.call) << QString::fromLatin1(fault.code)
            << QString::fromLatin1(fault.mode);
        // The stars on both sides take in the index itself as well as the temporary file, whose
        // name puts a dot before the index's name and a suffix behind it.
        QTest::addRow("index, %s", fault.tag)
            << library + QStringLiteral("*") + index + QStringLiteral("*") << QString::fromLatin1(fault.call)
            << QString::fromLatin1(fault.code) << QString::fromLatin1(fault.mode);
    }
}

void TestIoFaultTools::cabinetTypeAdded()
{
    QFETCH(QString, pattern);
    QFETCH(QString, call);
    QFETCH(QString, code);
    QFETCH(QString, mode);
    Writer writer;
    writer.folder = CabinetLibraryManager::getInstance()->getLibraryPath();
    // The library path ends with a separator, which is why file names and patterns are simply
    // appended to it. The folder of the row is given without that last character.
    writer.folder.chop(1);
    writer.use = addCabinetType;
    writer.whole = wholeInLibrary;
    faultRow(writer, pattern, call, code, mode, &m_uses);
}

void TestIoFaultTools::cabinetTypeExported_data()
{
    faultrow::addFaultRows();
}

// A type added (before the fault), then only it ticked in the library and "导出选中箱体"
// clicked, a folder chosen.
void TestIoFaultTools::cabinetTypeExported()
{
    QFETCH(QString, call);
    QFETCH(QString, code);
    QFETCH(QString, mode);
    QTemporaryDir out;
    QVERIFY(out.isValid());
    Writer row;
    row.folder = out.path();
    row.whole = [](const QString& name, const QByteArray& bytes) {
        return name.startsWith(CabinetMaker + QLatin1Char('_')) && bytes == bytesOf(TypeFileSource);
    };
    row.prepare = [](int use) { return addCabinetType(use).done; };
    row.use = [&](int use) {
        Use outcome;
        // Built anew in each use, after prepare has added the type, so that the tree can show the
        // new entry.
        CabinetManageFrame library;
        for (QTreeWidgetItem* item :
             library.tree()->findItems(QStringLiteral("*"), Qt::MatchWildcard | Qt::MatchRecursive)) {
            // The recursive search returns the top-level rows too; only the rows below them stand
            // for a cabinet record.
            if (!item->parent())
                continue;
            const CabinetData* record = CabinetManageFrame::recordOf(item);
            // Types added by earlier uses are still in the library, so they are unticked
            // explicitly. Otherwise the export would write their files as well and not this use's
            // alone.
            item->setCheckState(0, record->getFactory() == CabinetMaker && record->getCabinet() == cabinetName(use)
                                       ? Qt::Checked
                                       : Qt::Unchecked);
        }
        QStringList boxes;
        ModalSeam::setFileAnswerer([&out](const ModalSeam::FileQuestion&) { return out.path(); });
        ModalSeam::setDialogAnswerer([&boxes](QDialog* dialog) {
            boxes << textOf(dialog);
            return 1;
        });
        QTest::mouseClick(toolButtonOf(&library, QStringLiteral("导出选中箱体")), Qt::LeftButton);
        ModalSeam::setDialogAnswerer({});
        ModalSeam::setFileAnswerer({});
        outcome.said = boxes.join(QLatin1Char('/'));
        outcome.failed = !boxes.isEmpty();
        // The export shows no box when it succeeds, and the exported file has to equal the
        // delivered one, which the library's copy was made from.
        outcome.done = boxes.isEmpty() && bytesOf(out.filePath(typeFileName(use))) == bytesOf(TypeFileSource);
        return outcome;
    };
    // The export reads the library's copy of the type.
    const QString pattern = call == QLatin1String("read") ? CabinetLibraryManager::getInstance()->getLibraryPath()
                                                                + CabinetMaker + QStringLiteral("_*")
                                                          : out.path() + QStringLiteral("/*");
    faultRow(row, pattern, call, code, mode, &m_uses);
}

void TestIoFaultTools::seamWindowFiles_data()
{
    // The writer travels as an int because a QtTest column of the enum type would need that type
    // registered with Qt's meta type system. The test turns it back into a SeamWriter.
    QTest::addColumn<int>("writer");
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("mode");
    const struct
    {
        const char* tag;
        SeamWriter writer;
    } writers[] = {
        {"working copy of a value sent", SeamWriter::ValueSent},
        {"working copy of the solidified values", SeamWriter::Solidified},
        {"saved seam file", SeamWriter::Saved},
    };
    for (const auto& writer : writers)
        for (const Fault& fault : Faults) {
            // Only the save reads first (the window's copy of what the cards keep).
            if (!strcmp(fault.call, "read") && writer.writer != SeamWriter::Saved)
                continue;
            QTest::addRow("%s, %s", writer.tag, fault.tag)
                << int(writer.writer) << QString::fromLatin1(fault.call) << QString::fromLatin1(fault.code)
                << QString::fromLatin1(fault.mode);
        }
}

void TestIoFaultTools::seamWindowFiles()
{
    QFETCH(int, writer);
    QFETCH(QString, call);
    QFETCH(QString, code);
    QFETCH(QString, mode);
    const SeamWriter which = SeamWriter(writer);
    LinkSettings::setTimeoutFloorMs(50);
    LinkSettings::setTimeoutMarginMs(200);
    SeamWorkFolders folders;
    QVERIFY(folders.prepare());
    // Files of earlier rows have to go: the working copy checks below expect exactly one file in
    // the folder. It is done before the window opens, so nothing of the new window is removed.
    for (const QString& folder : {folders.sendFolder(), folders.modelFolder(), folders.hwDataFolder()})
        for (const QString& file : folders.files(folder))
            QFile::remove(file);
    QTemporaryDir saved;
    QVERIFY(saved.isValid());
    const QString target = saved.filePath(QStringLiteral("screen.saj"));

    SeamWindow seam;
    QVERIFY(seam.ready());
    const bool solidify = which != SeamWriter::ValueSent;
    Writer row;
    row.whole = wholeSeamFile;
    QString pattern;
    if (which == SeamWriter::Saved) {
        // The answerer refers to target, which is declared before the seam window and therefore
        // outlives it; the window's destructor clears the answerer.
        ModalSeam::setFileAnswerer([&target](const ModalSeam::FileQuestion&) { return target; });
        // Use 0 of the writer below sends nothing itself, so one value (1.04) is solidified here
        // to give the first save something to write. Use 1 then solidifies 1.08 before it saves.
        QVERIFY(seam.send(0, true));
        row.folder = saved.path();
        row.use = [&](int use) {
            Use outcome;
            // A new value solidified, then saved over the file before.
            if (use > 0 && !seam.send(use, true)) {
                outcome.said = QStringLiteral("not solidified");
                return outcome;
            }
            // Taken after the new value was solidified and before the save, so a target left as it
            // was cannot pass for a finished save.
            const QByteArray before = bytesOf(target);
            const int shown = seam.boxes.size();
            QTest::mouseClick(seam.window->bottomButton(QStringLiteral("saveButton")), Qt::LeftButton);
            const QStringList said = seam.boxes.mid(shown);
            outcome.said = said.join(QLatin1Char('/'));
            outcome.failed = !said.filter(SeamSaveFailed).isEmpty();
            // Exactly one box is allowed, the success message. A save that said both success and
            // something else is not done, nor is one after which the session does not count screen
            // 0 as saved.
            outcome.done = said == QStringList{QStringLiteral("亮暗线调节数据保存成功。")}
                           && seam.window->session()->isSaved(0) && wholeSeamFile(target, bytesOf(target))
                           && bytesOf(target) != before;
            return outcome;
        };
        QVERIFY(row.use(0).done);
        // The save reads the window's copy of what the cards keep.
        pattern
            = call == QLatin1String("read") ? folders.sendFolder() + QStringLiteral("/*") : target + QLatin1Char('*');
    } else {
        row.folder = folders.seamFolder();
        const QString copies = solidify ? folders.sendFolder() : folders.hwDataFolder();
        // The folder is captured by value because copies ends with this block, while faultRow
        // calls the function after it. The references captured beside it belong to the whole test.
        row.use = [&, copies](int use) {
            Use outcome;
            const QStringList files = folders.files(copies);
            const QByteArray before = files.isEmpty() ? QByteArray() : bytesOf(files.first());
            const int shown = seam.boxes.size();
            const bool sent = seam.send(use, solidify);
            const QStringList said = seam.boxes.mid(shown);
            outcome.said = said.join(QLatin1Char('/'));
            outcome.failed = !said.filter(SeamSaveFailed).isEmpty();
            const QStringList after = folders.files(copies);
            // Exactly one file is expected: a new copy takes the place of the old one and is not
            // added beside it. The values reaching the cards is not enough, since a box about the
            // failed file rules the use out.
            outcome.done = sent && !outcome.failed && after.size() == 1 && bytesOf(after.first()) != before
                           && wholeSeamFile(after.first(), bytesOf(after.first()));
            return outcome;
        };
        QVERIFY(row.use(0).done);
        pattern = copies + QStringLiteral("/*");
    }
    int uses = 1;
    faultRow(row, pattern, call, code, mode, &uses);
}

void TestIoFaultTools::multiBatchFiles_data()
{
    QTest::addColumn<int>("writer");
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("mode");
    // Neither reads a file first.
    for (const auto& writer : {std::make_pair("batch export (.xml)", BatchWriter::Export),
                               std::make_pair("adjustment save (.lxy)", BatchWriter::Save)})
        for (const Fault& fault : Faults)
            if (strcmp(fault.call, "read"))
                QTest::addRow("%s, %s", writer.first, fault.tag)
                    << int(writer.second) << QString::fromLatin1(fault.call) << QString::fromLatin1(fault.code)
                    << QString::fromLatin1(fault.mode);
}

void TestIoFaultTools::multiBatchFiles()
{
    QFETCH(int, writer);
    QFETCH(QString, call);
    QFETCH(QString, code);
    QFETCH(QString, mode);
    const bool exported = BatchWriter(writer) == BatchWriter::Export;
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    BatchWindow batch;
    QVERIFY(batch.window);
    const QString target = folder.filePath(exported ? QStringLiteral("model.xml") : QStringLiteral("run.lxy"));
    batch.file = target;
    if (!exported)
        QVERIFY(batch.started());
    Writer row;
    row.folder = folder.path();
    const QString path = folder.path();
    // Captures the folder as a string because the .lxy check opens the file by its path and
    // ignores the bytes it is given.
    row.whole = [exported, path](const QString& name, const QByteArray& bytes) {
        return exported ? wholeBatchXml(name, bytes) : wholeLxy(path, name);
    };
    row.use = [&](int use) {
        Use outcome;
        batch.rename(use);
        // Only the boxes of this use may count. The two buttons are cast to a common base below
        // because both branches of a conditional expression have to give one type.
        batch.boxes.clear();
        (exported ? static_cast<QAbstractButton*>(batch.window->exportButton())
                  : static_cast<QAbstractButton*>(batch.window->saveButton()))
            ->click();
        outcome.said = batch.boxes.join(QLatin1Char('/'));
        outcome.failed = !batch.boxes.filter(QStringLiteral("Save fault!")).isEmpty();
        const QString name = QStringLiteral("B2-%1").arg(use);
        // The messages are matched letter for letter as the program shows them, so they have to
        // follow its spelling. The new batch name is searched in the raw text of the export, but
        // read through the loader for the .lxy file.
        outcome.done = batch.boxes.size() == 1
                       && batch.boxes.first().contains(exported ? QStringLiteral("Save sucess!")
                                                                : QStringLiteral("Save successful!"))
                       && (exported ? bytesOf(target).contains(name.toUtf8()) : lxyNames(target, name));
        return outcome;
    };
    QVERIFY2(row.use(0).done, qPrintable(batch.boxes.join(QLatin1Char('/'))));
    int uses = 1;
    faultRow(row, target + QLatin1Char('*'), call, code, mode, &uses);
}

void TestIoFaultTools::colourGamutFiles_data()
{
    QTest::addColumn<int>("writer");
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("mode");
    for (const auto& writer : {std::make_pair("expert file export (.fcg)", GamutWriter::Export),
                               std::make_pair("gamut list, a custom gamut added", GamutWriter::List)})
        for (const Fault& fault : Faults)
            // Only the list is read first (the other screens' entries are kept).
            if (strcmp(fault.call, "read") || writer.second == GamutWriter::List)
                QTest::addRow("%s, %s", writer.first, fault.tag)
                    << int(writer.second) << QString::fromLatin1(fault.call) << QString::fromLatin1(fault.code)
                    << QString::fromLatin1(fault.mode);
}

void TestIoFaultTools::colourGamutFiles()
{
    QFETCH(int, writer);
    QFETCH(QString, call);
    QFETCH(QString, code);
    QFETCH(QString, mode);
    const bool exported = GamutWriter(writer) == GamutWriter::Export;
    ProgramFolder::setPath(QStringLiteral(TESSMATE_BIN_DIR));
    const QString list = ColourGamutSerializeController::colourGamutPath();
    // Each row counts its uses from the start and so adds the same names, "G0", "G1" and on. A
    // list left by the row before would already hold them and make an unwritten one look done.
    QFile::remove(list);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    ColourBoxes boxes;
    boxes.file = folder.filePath(QStringLiteral("expert.fcg"));
    const QString target = exported ? boxes.file : list;
    ColourGamutDialog dialog(new ColourGamutHardware(nullptr));
    dialog.setScreenName(QStringLiteral("faults"));
    dialog.loadGamutList();
    // The timer is queued before the click because the click may not return until the add dialog
    // is closed. The timer then fires in that dialog's event loop, types the name and accepts.
    const auto add = [&dialog](const QString& name) {
        QTimer::singleShot(0, dialog.addCustomDialog(), [&dialog, name] {
            dialog.addCustomDialog()->setName(name);
            dialog.addCustomDialog()->accept();
        });
        dialog.addButton()->click();
    };
    Writer row;
    row.folder = QFileInfo(target).path();
    row.whole
        = [exported](const QString& name, const QByteArray& bytes) { return wholeGamutFile(name, bytes, exported); };
    const QString warning = exported ? QStringLiteral("导出配置文件失败！") : QStringLiteral("色域信息保存失败！");
    row.use = [&](int use) {
        Use outcome;
        const QString name = QStringLiteral("G%1").arg(use);
        boxes.clear();
        if (exported) {
            // A new entry (its list saved outside the row's folder), then the export.
            add(name);
            // Adding the entry writes the gamut list and may raise warnings of its own. They are
            // dropped here so that the export is judged by its own boxes.
            boxes.clear();
            dialog.exportButton()->click();
        } else {
            add(name);
        }
        // Without cards the added entry's setting fails, and says so.
        const QStringList said = boxes.warnings.filter(QRegularExpression(QStringLiteral("^(?!设置失败！$)")));
        // The pattern drops a warning only when its whole text is the setting failure. A longer
        // text that merely starts with those words is kept.
        outcome.said = said.join(QLatin1Char('/'));
        // Any warning that is left counts as a failure told, the expected one or another; the
        // second condition includes the first.
        outcome.failed = !said.filter(warning).isEmpty() || !said.isEmpty();
        outcome.done = said.isEmpty() && bytesOf(target).contains(name.toUtf8())
                       && wholeGamutFile(QFileInfo(target).fileName(), bytesOf(target), exported);
        return outcome;
    };
    QVERIFY2(row.use(0).done, qPrintable(boxes.warnings.join(QLatin1Char('/'))));
    int uses = 1;
    faultRow(row, target + QLatin1Char('*'), call, code, mode, &uses);
}

void TestIoFaultTools::pictureExport_data()
{
    // The pictures are drawn, not read.
    faultrow::addFaultRows(false);
}

// The export dialog's folder chosen, then "确定" as the editor's ribbon
// opens it; a later export answers "replace" for the folder of the first.
void TestIoFaultTools::pictureExport()
{
    QFETCH(QString, call);
    QFETCH(QString, code);
    QFETCH(QString, mode);
    QTemporaryDir out;
    QVERIFY(out.isValid());
    DeviceBaseInfo device;
    device.setCommPortName(QStringLiteral("COM1"));
    device.setDeviceID(0);
    device.setPortCount(4);
    device.setDeviceName(QStringLiteral("Dev"));
    ExportImage dialog;
    dialog.setDeviceList({&device});
    dialog.initDeviceColorTable();
    ModalSeam::setFileAnswerer([&out](const ModalSeam::FileQuestion&) { return out.path(); });
    dialog.slot_openFileDialog();
    ModalSeam::setFileAnswerer({});
    // The folder that appears below the chosen one. It is built here only for the checks and the
    // fault pattern; the dialog itself was given just the parent.
    const QString folder = out.filePath(QStringLiteral("ScreenExport"));
    const auto previous = ModalSeam::setDialogAnswerer([](QDialog*) { return 1; });
    Writer row;
    row.folder = out.path();
    // Names are relative to the chosen folder, so the export folder itself turns up as an entry
    // and is accepted without contents. A file has to lie inside it and decode as a PNG, which a
    // picture without its beginning does not.
    row.whole = [](const QString& name, const QByteArray& bytes) {
        return (name == QStringLiteral("ScreenExport")
                || (name.startsWith(QStringLiteral("ScreenExport/")) && name.endsWith(QStringLiteral(".png"))
                    && !QImage::fromData(bytes, "PNG").isNull()));
    };
    row.use = [&](int use) {
        Use outcome;
        // Use 0 draws two columns of cabinets, 256 across, and use 1 three, 384 across. The
        // picture therefore differs from the one before, as the check on its bytes requires.
        PictureScreen screen(&device, 2 + use);
        const QString picture = folder + QStringLiteral("/Main.png");
        const QByteArray before = bytesOf(picture);
        // A new spy for each use, so messages of earlier exports are not counted again.
        QSignalSpy told(&dialog, &ExportImage::exportImageIsSuccess);
        dialog.setCabinetList({&screen.record});
        dialog.accept();
        QStringList said;
        // The signal's second argument is read as a failure flag, although the signal's name
        // speaks of success. One set flag among several signals is enough to make the use a failed
        // one.
        for (const QList<QVariant>& one : qAsConst(told)) {
            said << one.at(0).toString();
            outcome.failed = outcome.failed || one.at(1).toBool();
        }
        outcome.said = said.join(QLatin1Char('/'));
        // Exactly one message is accepted, the one naming the export folder; a further message of
        // any kind means the use is not done.
        outcome.done = said == QStringList{QStringLiteral("已导出到目录") + folder} && bytesOf(picture) != before
                       && !QImage(picture).isNull();
        return outcome;
    };
    const Use first = row.use(0);
    QVERIFY2(first.done, qPrintable(first.said));
    int uses = 1;
    faultRow(row, folder + QStringLiteral("/*"), call, code, mode, &uses);
    ModalSeam::setDialogAnswerer(previous);
}

void TestIoFaultTools::scannerCardFile_data()
{
    // The file is built from the blocks in memory, not read.
    faultrow::addFaultRows(false);
}

// The receiving card's configuration written over the one of the previous
// use, as the card file's save does: each use other data bytes.
void TestIoFaultTools::scannerCardFile()
{
    QFETCH(QString, call);
    QFETCH(QString, code);
    QFETCH(QString, mode);
    QTemporaryDir out;
    QVERIFY(out.isValid());
    const QString path = out.filePath(QStringLiteral("cabinet.bin"));
    // Use 0 fills the blocks with 0x11, use 1 with 0x22. The factor is odd, so after the value
    // wraps round in a byte (use 15 gives 0x10) it still does not repeat within 256 uses. The
    // caller has to delete the blocks.
    const auto blocksOf = [](int use) {
        QList<HWBinDataBlockInfo*> blocks = ScannerCardFileManager::standardBlockList();
        for (HWBinDataBlockInfo* block : qAsConst(blocks))
            block->Data = QByteArray(block->RealDataLength, char(0x11 * (use + 1)));
        return blocks;
    };
    Writer row;
    row.folder = out.path();
    // Loading hands out blocks that are deleted even when it fails, since some may have been made
    // by then. The name check keeps a sound file under another name from counting as whole.
    row.whole = [](const QString& name, const QByteArray& bytes) {
        QList<HWBinDataBlockInfo*> loaded;
        const bool sound = ScannerCardFileManager::loadScannerCardData(bytes, loaded);
        qDeleteAll(loaded);
        return name == QStringLiteral("cabinet.bin") && sound;
    };
    row.use = [&](int use) {
        Use outcome;
        const QList<HWBinDataBlockInfo*> blocks = blocksOf(use);
        const bool written = ScannerCardFileManager::creatScannerCardFile(path, blocks);
        QList<HWBinDataBlockInfo*> loaded;
        const bool read = ScannerCardFileManager::loadScannerCardFile(path, loaded);
        QByteArray wanted, got;
        // Both lists are laid out as one run of bytes and compared as a whole. After a failed
        // write the file of the use before may still load, but it gives other bytes. The lists are
        // deleted only after this step.
        ScannerCardFileManager::ParseAllBlockDataToBytes(blocks, wanted);
        ScannerCardFileManager::ParseAllBlockDataToBytes(loaded, got);
        qDeleteAll(blocks);
        qDeleteAll(loaded);
        // This writer has no window; its return value is how it tells of a failure, and the text
        // below serves the test's own messages.
        outcome.failed = !written;
        outcome.done = written && read && got == wanted;
        outcome.said = written ? QStringLiteral("written") : QStringLiteral("not written");
        return outcome;
    };
    const Use first = row.use(0);
    QVERIFY2(first.done, qPrintable(first.said));
    int uses = 1;
    faultRow(row, out.path() + QStringLiteral("/*"), call, code, mode, &uses);
}

void TestIoFaultTools::cipherFile_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("mode");
    for (const Fault& fault : Faults) {
        QTest::addRow("encrypt, %s", fault.tag) << int(CRYPT_ENCRYPT) << QString::fromLatin1(fault.call)
                                                << QString::fromLatin1(fault.code) << QString::fromLatin1(fault.mode);
        QTest::addRow("decrypt, %s", fault.tag) << int(CRYPT_DECRYPT) << QString::fromLatin1(fault.call)
                                                << QString::fromLatin1(fault.code) << QString::fromLatin1(fault.mode);
    }
}

// A file encrypted or decrypted in chunks into an output file that holds
// the result of the use before; a read fault is one on the input.
void TestIoFaultTools::cipherFile()
{
    QFETCH(int, style);
    QFETCH(QString, call);
    QFETCH(QString, code);
    QFETCH(QString, mode);
    constexpr int PlainBytes = 20000;
    // Use 0 gives 20000 times 'a', use 1 gives 'b'; use 26 comes round to 'a' again. With one
    // repeated byte, a file mixed from two uses shows two different bytes and a cut one is too
    // short. The size is tested first, so the first byte is not read from an empty array.
    const auto plainOf = [](int use) { return QByteArray(PlainBytes, char('a' + use % 26)); };
    // A plain file of one repeated byte.
    const auto uniformPlain
        = [](const QByteArray& bytes) { return bytes.size() == PlainBytes && bytes.count(bytes.at(0)) == PlainBytes; };
    // Decrypted and encrypted outside the writer's folder.
    const auto decrypted = [](const QByteArray& bytes) {
        QTemporaryDir dir;
        const QString in = dir.filePath(QStringLiteral("in"));
        const QString out = dir.filePath(QStringLiteral("out"));
        CryptRc2 rc2;
        // An empty array stands for any failure on the way. As it does not have the size of a
        // plain file, it cannot pass for a whole one.
        if (!dir.isValid() || !SafeFile::write(in, bytes)
            || !rc2.ReadFileToEncryptOrDecrypt(in, out, CRYPT_DECRYPT, CRYPT_CBC_CHUNKED))
            return QByteArray();
        return bytesOf(out);
    };
    const auto encrypted = [](const QByteArray& plain) {
        QTemporaryDir dir;
        const QString in = dir.filePath(QStringLiteral("in"));
        const QString out = dir.filePath(QStringLiteral("out"));
        CryptRc2 rc2;
        if (!dir.isValid() || !SafeFile::write(in, plain)
            || !rc2.ReadFileToEncryptOrDecrypt(in, out, CRYPT_ENCRYPT, CRYPT_CBC_CHUNKED))
            return QByteArray();
        return bytesOf(out);
    };
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString input = folder.filePath(QStringLiteral("in.bin"));
    const QString output = folder.filePath(QStringLiteral("out.bin"));
    const bool encrypting = style == CRYPT_ENCRYPT;
    Writer row;
    row.folder = folder.path();
    // Puts this use's input in place while the output still holds the result of the use before.
    // When decrypting, the input first has to be made by encrypting the plain bytes; an empty
    // result stops the use here.
    row.prepare = [&](int use) {
        const QByteArray content = encrypting ? plainOf(use) : encrypted(plainOf(use));
        return !content.isEmpty() && SafeFile::write(input, content);
    };
    // The input is accepted whatever it holds, because prepare replaces it for each use. An
    // encrypted output cannot be judged by its look, so it is decrypted before the check for one
    // repeated byte.
    row.whole = [&](const QString& name, const QByteArray& bytes) {
        return (name == QLatin1String("in.bin")
                || (name == QLatin1String("out.bin") && uniformPlain(encrypting ? decrypted(bytes) : bytes)));
    };
    row.use = [&](int use) {
        Use outcome;
        CryptRc2 rc2;
        const bool written = rc2.ReadFileToEncryptOrDecrypt(input, output, CRYPTSTYLE(style), CRYPT_CBC_CHUNKED);
        const QByteArray result = bytesOf(output);
        outcome.failed = !written;
        // Compared with the plain bytes of this very use: the output of the use before is whole
        // too, but holds another letter and so is not done.
        outcome.done = written && (encrypting ? decrypted(result) : result) == plainOf(use);
        outcome.said = written ? QStringLiteral("written") : QStringLiteral("not written");
        return outcome;
    };
    // The first use runs outside faultRow, so its input has to be written by hand.
    QVERIFY(row.prepare(0));
    const Use first = row.use(0);
    QVERIFY2(first.done, qPrintable(first.said));
    // The stars take in the output and a temporary file named after it, with something before or
    // behind the name. The input does not match, so in these rows the fault stays on the writing
    // side.
    const QString pattern = call == QLatin1String("read") ? input : folder.path() + QStringLiteral("/*out.bin*");
    int uses = 1;
    faultRow(row, pattern, call, code, mode, &uses);
}

QTEST_MAIN(TestIoFaultTools)
#include "tst_iofault_tools.moc"
