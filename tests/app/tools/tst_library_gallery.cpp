// Screenshots of the cabinet library dialog, the type editor (folded and
// open), the picture export dialog with its custom frame and both exported
// pictures, once with the Chinese source texts and once in English, saved
// into the gallery folder of the build tree.
#include "fixtures/GallerySupport.h"

#include "BackInfo.h"
#include "CabinetData.h"
#include "CabinetInfo.h"
#include "CabinetLibraryManager.h"
#include "DeviceBaseInfo.h"
#include "LabelEx.h"
#include "ModalSeam.h"
#include "ProgramFolder.h"
#include "ScreenDataInEditZone.h"
#include "StyleHelper.h"
#include "cabinetlibrary/CabinetEditFrame.h"
#include "cabinetlibrary/CabinetManageFrame.h"
#include "pictureexport/ExportImage.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// Fills a cabinet library once, then for each language builds the dialogs, photographs them and
// runs a real picture export whose results join the gallery. The language is installed before any
// dialog exists, and shoot() does the showing, grabbing and saving. The screen, devices and backup
// pair in shots() are handed to the export dialog as pointers, so they are declared before it and
// outlive it.
class TestLibraryGallery : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // QtTest calls shots() once per row added here; each row carries the "language" value fetched
    // there.
    void shots_data() { gallery::addLanguageRows(); }
    void shots();

private:
    void shoot(QWidget* widget, const QString& name, const QString& suffix);
    gallery::Language m_language;
};

void TestLibraryGallery::initTestCase()
{
    // Must come before the data folder is looked up below: test mode redirects QStandardPaths to a
    // separate location. Without it the removal would hit the user's own application data.
    QStandardPaths::setTestModeEnabled(true);
    // The build's program folder, with the export's logo.
    ProgramFolder::setPath(QStringLiteral(TESSMATE_BIN_DIR));
    // Drops what an earlier run left behind, before the library manager is first used.
    QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();
    qApp->setStyleSheet(StyleHelper::readStyleFile(":/qss/global_style.css"));
    QList<CabinetData*> types;
    // make_tuple turns the literals into const char pointers, so all three tuples have one type,
    // as the braced list requires.
    for (const auto& [maker, name, w, h] : {std::make_tuple("Acme", "P2", 128, 128), std::make_tuple("Acme", "P2.5", 160, 160),
                                            std::make_tuple("Lumen", "Outdoor P4", 128, 256)}) {
        auto* type = new CabinetData;
        type->setFactory(QString::fromLatin1(maker));
        type->setCabinet(QString::fromLatin1(name));
        type->setWidth(w);
        type->setheight(h);
        types << type;
    }
    CabinetLibraryManager::getInstance()->appendCabinets(types);
    // The originals are freed straight after the call, so appendCabinets() must not hold on to
    // these pointers.
    qDeleteAll(types);
}

// A failed check in here returns from shoot() only; shots() carries on with its next line,
// although the test is already marked as failed.
void TestLibraryGallery::shoot(QWidget* widget, const QString& name, const QString& suffix)
{
    widget->show();
    QVERIFY(QTest::qWaitForWindowExposed(widget));
    gallery::settle();
    const QPixmap shot = widget->grab();
    const QString file = gallery::path(QStringLiteral("tools"), QStringLiteral("%1_%2.png").arg(name, suffix));
    QVERIFY2(shot.save(file), qPrintable(file));
    // Checked after saving, so a suspicious picture stays on disk to be looked at. Eight colours
    // or fewer count as a blank or unpainted window.
    QVERIFY2(gallery::distinctColours(shot) > 8, qPrintable(file + ": nearly flat picture"));
}

void TestLibraryGallery::shots()
{
    QFETCH(QString, language);
    QVERIFY2(m_language.install(language), qPrintable(language));
    const QString suffix = gallery::suffixOf(language);
    {
        CabinetManageFrame library;
        QTreeWidget* tree = library.tree();
        // Relies on the types added in initTestCase(): with an empty tree topLevelItem(0) would be
        // null.
        tree->topLevelItem(0)->child(0)->setCheckState(0, Qt::Checked);
        shoot(&library, QStringLiteral("cabinet_library"), suffix);
    }
    {
        CabinetEditFrame editor;
        // The title is looked up in the translation context of CabinetManageFrame, not in that of
        // this test.
        editor.setWindowTitle(CabinetManageFrame::tr("添加箱体"));
        editor.setFactory(QStringLiteral("Acme"));
        shoot(&editor, QStringLiteral("cabinet_editor_folded"), suffix);
        editor.slot_MoreInfoOpen();
        shoot(&editor, QStringLiteral("cabinet_editor_open"), suffix);
    }

    // Three devices, one screen of 6 x 4 cabinets on two ports of the first.
    std::vector<std::unique_ptr<DeviceBaseInfo>> devices;
    // Plain pointers for the dialog's interface; the vector above owns the devices.
    QList<DeviceBaseInfo*> list;
    for (int i = 0; i < 3; ++i) {
        auto device = std::make_unique<DeviceBaseInfo>();
        device->setCommPortName(QStringLiteral("COM3"));
        device->setDeviceID(static_cast<signed char>(i));
        device->setPortCount(4);
        device->setDeviceName(QStringLiteral("S4"));
        // The pointer has to be taken before the move on the next line, which leaves device empty.
        list << device.get();
        devices.push_back(std::move(device));
    }
    ScreenDataInEditZone screen;
    // Only the first two devices are placed on the screen; the third is in the device list without
    // any cabinets.
    screen.devicePoints.insert(list.at(0), QPoint());
    screen.devicePoints.insert(list.at(1), QPoint());
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 6; ++c) {
            auto* cabinet = new CabinetInfo;
            cabinet->setPositionX(c * 128);
            cabinet->setPositionY(r * 128);
            cabinet->setWidth(128);
            cabinet->setHeight(128);
            // Columns 0 to 2 belong to the first device and columns 3 to 5 to the second.
            cabinet->setDeviceinfo(list.at(c < 3 ? 0 : 1));
            // Two rows share a port: rows 0 and 1 give port 0, rows 2 and 3 give port 1.
            cabinet->setUnPortID(static_cast<signed char>(r / 2));
            // Numbers the six cabinets of a port as a snake: the upper row runs 0, 1, 2 from left
            // to right and the lower one 5, 4, 3, so number 3 sits right below number 2. For r = 1
            // and c = 4 the result is 3 + (2 - 1) = 4.
            cabinet->setUnConnectID(static_cast<unsigned short>((r % 2) * 3 + (r % 2 ? 2 - c % 3 : c % 3)));
            cabinet->setScreenName(QStringLiteral("Main"));
            // Only the bottom right cabinet, at 640, 384, is turned, so the pictures also show a
            // rotated one.
            if (r == 3 && c == 5)
                cabinet->setRotationAngle(30);
            screen.cabinets << cabinet;
        }
    }
    // Port 2 of the first card backed up by port 1 of the second.
    BackInfo pair;
    // These numbers count from zero and match the device and port IDs set above, so MSTPort 1 is
    // the port that carries rows 2 and 3 of the first device.
    pair.MSTDevice = 0;
    pair.MSTPort = 1;
    pair.SLVDevice = 1;
    pair.SLVPort = 0;
    QList<BackInfo*> pairs{&pair};
    ExportImage dialog;
    dialog.setCabinetList({&screen});
    dialog.setDeviceList(list);
    // The key has to equal the devices' port name, and the map stores the address of pairs, which
    // therefore has to outlive the dialog.
    dialog.setBackupInfoMap({{QStringLiteral("COM3"), &pairs}});
    dialog.initDeviceColorTable();
    // setChecked() does not emit clicked(), so the slot is called by hand. The unnamed findChild()
    // expects the dialog to have a single check box.
    dialog.findChild<QCheckBox*>()->setChecked(true);
    dialog.slot_customCheckboxClicked();
    shoot(&dialog, QStringLiteral("export_dialog_custom"), suffix);
    // Every caption whole in both languages, none cut to an ellipsis.
    for (const LabelEx* label : dialog.findChildren<LabelEx*>())
        QVERIFY2(label->QLabel::text() == label->text(), qPrintable(label->text()));
    dialog.findChild<QCheckBox*>()->setChecked(false);
    dialog.slot_customCheckboxClicked();
    shoot(&dialog, QStringLiteral("export_dialog"), suffix);

    QTemporaryDir out;
    // Answers the folder question with the temporary folder, so no file dialog opens and waits for
    // a user.
    ModalSeam::setFileAnswerer([&out](const ModalSeam::FileQuestion&) { return out.path(); });
    dialog.slot_openFileDialog();
    // The answerer refers to the local out, so it is removed as soon as it has served.
    ModalSeam::setFileAnswerer({});
    dialog.hide();
    dialog.accept();
    const QString folder = dialog.lastExportFolder();
    QCOMPARE(dialog.writtenFiles().size(), 2);
    for (const QString& written : dialog.writtenFiles()) {
        // The screen picture is recognised by the screen name "Main" given to the cabinets; the
        // other file is taken as the devices picture.
        const QString name = QFileInfo(written).fileName() == QStringLiteral("Main.png") ? QStringLiteral("export_screen")
                                                                                        : QStringLiteral("export_devices");
        const QString target = gallery::path(QStringLiteral("tools"), QStringLiteral("%1_%2.png").arg(name, suffix));
        // QFile::copy() refuses to overwrite, so a picture from an earlier run has to go first.
        QFile::remove(target);
        QVERIFY2(QFile::copy(written, target), qPrintable(target));
    }
    qDeleteAll(screen.cabinets);
    // Leaves no dangling pointers in the screen, which the dialog was given and which is destroyed
    // only after it.
    screen.cabinets.clear();
    m_language.install(QString());
}

// The dialogs are widgets and need a full QApplication, which this macro creates.
QTEST_MAIN(TestLibraryGallery)
#include "tst_library_gallery.moc"
