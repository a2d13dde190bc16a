// Screenshots of the seam windows in Chinese and English: the restore
// dialog at both sizes, a zone view of 4 x 3 cabinets with split zones in
// the four seam colours, and the value slider with its spin box.

#include "AdjustRectInfo.h"
#include "AdjustRectZone.h"
#include "CabinetAdjustKeeper.h"
#include "SeamAdjustRestoreDialog.h"
#include "SeamDataSerializer.h"
#include "SeamRectZoneViewWidget.h"
#include "SeamSlider.h"
#include "SeamSpinBox.h"
#include "fixtures/GallerySupport.h"
#include "fixtures/SeamFixtures.h"

#include "CabinetInfo.h"
#include "ModalSeam.h"
#include "ScreenDataInEditZone.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <vector>

using Seam = SeamAdjustDataInLine;

namespace {

// The string form is used as the file name, as the key of the screen names and as the id of the
// zone view, so all of them have to come from this one value.
const QUuid ScreenId = QUuid(QStringLiteral("{6f1c2a3e-0000-4000-8000-00000000a002}"));

} // namespace

// Each test has a _data slot that adds the language rows, so it runs once per language and puts
// the language's suffix into the names of its pictures.
class TestSeamGallery : public QObject
{
    Q_OBJECT

private slots:
    void restoreDialog_data() { gallery::addLanguageRows(); }
    void restoreDialog();
    void zoneView_data() { gallery::addLanguageRows(); }
    void zoneView();
    void valueControls_data() { gallery::addLanguageRows(); }
    void valueControls();
};

// Shows the dialog twice per language: first with a file whose ports all belong to the screen,
// then with one that names a port the screen lacks, which brings up the area for matching.
void TestSeamGallery::restoreDialog()
{
    QFETCH(QString, language);
    gallery::Language lang;
    QVERIFY(lang.install(language));
    const QString suffix = gallery::suffixOf(language);
    QTemporaryDir dir;

    // The screen keeps plain pointers to the devices and cabinets, while these vectors own them
    // and outlive both dialogs.
    std::vector<std::unique_ptr<DeviceBaseInfo>> devices;
    ScreenDataInEditZone screen;
    screen.uuid = ScreenId;
    std::vector<std::unique_ptr<CabinetInfo>> cabinets;
    for (const char* port : {"net/10.0.0.5,2", "net/10.0.0.6,2"}) {
        devices.push_back(std::make_unique<DeviceBaseInfo>());
        devices.back()->setCommPortName(QString::fromLatin1(port));
        devices.back()->setDeviceName(QStringLiteral("SC-4"));
        devices.back()->setDeviceID(0);
        screen.devicePoints.insert(devices.back().get(), QPoint());
        cabinets.push_back(SeamFixtures::cabinet(128, 128, 0, 0, QString::fromLatin1(port)));
        screen.cabinets << cabinets.back().get();
    }
    QList<ScreenDataInEditZone*> screens{&screen};
    // Writes one keeper per port and returns the path. Both rounds use the same path, so the
    // second file replaces the first.
    auto write = [&dir](const QStringList& ports) {
        QList<CabinetAdjustKeeper*> keepers;
        for (const QString& port : ports) {
            auto cabinet = SeamFixtures::cabinet(128, 128, 0, 0, port);
            cabinet->getDeviceInfo()->setDeviceName(QStringLiteral("SC-4"));
            auto* keeper = new CabinetAdjustKeeper(cabinet.get());
            keeper->addRect(new AdjustRectInfo(QRect(0, 0, 128, 1), 0.9f));
            keepers << keeper;
        }
        QByteArray json;
        SeamDataSerializer::saveKeepers(keepers, json);
        qDeleteAll(keepers);
        // The base name of the path is stored in the container as its name, so it has to be the
        // string that the dialog's map of screen names uses as key.
        const QString path = dir.filePath(ScreenId.toString() + QStringLiteral(".saj"));
        SeamDataSerializer::writeSajFile(json, path);
        return path;
    };
    // Answers dialogs in place of a user, as a modal one would otherwise wait for input and stop
    // the run. The previous answerer is put back at the end.
    const auto previous = ModalSeam::setDialogAnswerer([](QDialog*) { return 1; });
    for (int large = 0; large < 2; ++large) {
        auto* dialog = new SeamAdjustRestoreDialog();
        // The loop deletes the dialog itself, so closing it must not delete it as well.
        dialog->setAttribute(Qt::WA_DeleteOnClose, false);
        // The dialog gets the address of the list, so the list has to outlive it.
        dialog->setCabinetListSource(&screens);
        dialog->setScreenNameMap({{ScreenId.toString(), QStringLiteral("Screen 1")}});
        // The address ending in 9 belongs to none of the screen's devices, so its two cabinets
        // have no counterpart.
        const QStringList ports = large ? QStringList{"net/10.0.0.5,2", "net/10.0.0.9,2", "net/10.0.0.9,2"}
                                        : QStringList{"net/10.0.0.5,2", "net/10.0.0.6,2"};
        QVERIFY(dialog->loadFile(write(ports)));
        QCOMPARE(dialog->isMatchAreaShown(), bool(large));
        gallery::saveShot(dialog, QStringLiteral("seam"),
                          QStringLiteral("restore_%1_%2.png").arg(large ? "matching" : "plain", suffix));
        delete dialog;
    }
    ModalSeam::setDialogAnswerer(previous);
}

// Builds twelve cabinets in three rows of four. Ten have one zone and two are split into four,
// which makes 18 zones, and a few of them get seams or targets for the colours.
void TestSeamGallery::zoneView()
{
    QFETCH(QString, language);
    gallery::Language lang;
    QVERIFY(lang.install(language));
    // Cabinets and zones are declared before the view, so they are destroyed after it. The list
    // handed to the view only holds plain pointers.
    std::vector<std::unique_ptr<CabinetInfo>> cabinets;
    std::vector<std::unique_ptr<AdjustRectZone>> zones;
    QList<AdjustRectZone*> list;
    int number = 0;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 4; ++col) {
            ++number;
            cabinets.push_back(SeamFixtures::cabinet(128, 128, col * 128, row * 128));
            CabinetInfo* cabinet = cabinets.back().get();
            // Number 6 is the second cabinet of the middle row and 11 the third of the bottom row.
            // For part 2 the column is 2 % 2 = 0 and the row 2 / 2 = 1, so that zone starts at (0,
            // 64) and is called 6-3.
            if (number == 6 || number == 11) {
                // Split 2 x 2.
                for (int part = 0; part < 4; ++part)
                    zones.push_back(std::make_unique<AdjustRectZone>(cabinet, (part % 2) * 64, (part / 2) * 64, 64,
                                                                     64,
                                                                     QStringLiteral("%1-%2").arg(number).arg(part + 1)));
            } else {
                zones.push_back(std::make_unique<AdjustRectZone>(cabinet, 0, 0, 128, 128, QString::number(number)));
            }
        }
    }
    for (auto& zone : zones)
        list << zone.get();
    // Green: adjusted; partial: the three-part line; blue: target; dark green: both.
    zones.at(0)->appendAdjustSeams({new SeamAdjustDataInLine(Seam::RightBorder, 0, 125, 1.05f)});
    // Indexes 0 to 125 cover a whole border of 128 points without its corners. 20 to 80 covers
    // only the middle, which leaves a stretch on either side.
    zones.at(1)->appendAdjustSeams({new SeamAdjustDataInLine(Seam::LeftBorder, 0, 125, 1.05f),
                                    new SeamAdjustDataInLine(Seam::BottomBorder, 20, 80, 0.95f)});
    // The border and its two corners are separate targets, so marking the whole top edge takes
    // three calls.
    zones.at(2)->setSeamTarget(Seam::TopBorder);
    zones.at(2)->setSeamTarget(Seam::LeftTopPos);
    zones.at(2)->setSeamTarget(Seam::RightTopPos);
    zones.at(3)->appendAdjustSeams({new SeamAdjustDataInLine(Seam::BottomBorder, 0, 125, 0.9f)});
    zones.at(3)->setSeamTarget(Seam::BottomBorder);
    // Index 5 is the first part of the split cabinet 6, and index 6 its second part. Their borders
    // are 64 long, so a whole one ends at 61.
    zones.at(5)->appendAdjustSeams({new SeamAdjustDataInLine(Seam::RightBorder, 0, 61, 1.1f)});
    zones.at(6)->setSeamTarget(Seam::LeftBorder);
    SeamRectZoneViewWidget view(ScreenId.toString());
    view.resize(760, 520);
    view.slot_addCabinetItem(nullptr, list);
    view.show();
    // Waits until the window system has really shown the window and fails after a timeout, so that
    // the picture is not taken of a window still on its way.
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.slot_Adjust();
    gallery::saveShot(&view, QStringLiteral("seam"),
                      QStringLiteral("zoneview_%1.png").arg(gallery::suffixOf(language)));
}

void TestSeamGallery::valueControls()
{
    QFETCH(QString, language);
    gallery::Language lang;
    QVERIFY(lang.install(language));
    // The host is on the stack and is the parent of the controls and the layout, so they are
    // deleted along with it.
    QWidget host;
    host.setStyleSheet(QStringLiteral("QWidget{background:rgb(45,45,48);}"));
    auto* layout = new QHBoxLayout(&host);
    auto* slider = new SeamSlider(&host, Qt::Horizontal);
    slider->setFixedWidth(220);
    // The slider only knows whole numbers and works in thousandths: 300 to 1200 matches the 0.3 to
    // 1.2 of the spin box, 1000 matches 1.000, and one step of 10 is 0.010.
    slider->setRange(300, 1200);
    slider->setValue(1000);
    slider->setSingleStep(10);
    auto* spin = new SeamSpinBox(&host);
    // With tracking off, typing reports a new value only once the entry is finished, not after
    // each key.
    spin->setKeyboardTracking(false);
    spin->setFixedSize(80, 22);
    spin->setRange(0.3, 1.2);
    spin->setDecimals(3);
    spin->setValue(1.0);
    spin->setStyleColor3(QColor(210, 210, 210));
    auto* empty = new SeamSpinBox(&host);
    empty->setFixedSize(80, 22);
    // Hides the number, so the box shows dashes even though a value of 0.5 is set afterwards.
    empty->setShowValue(false);
    empty->setValue(0.5);
    auto* vertical = new SeamSlider(&host, Qt::Vertical);
    vertical->setFixedHeight(80);
    layout->addWidget(slider);
    layout->addWidget(spin);
    layout->addWidget(empty);
    layout->addWidget(vertical);
    host.resize(520, 110);
    gallery::saveShot(&host, QStringLiteral("seam"),
                      QStringLiteral("controls_%1.png").arg(gallery::suffixOf(language)));
    QCOMPARE(spin->text(), QStringLiteral("1.000"));
    QCOMPARE(empty->text(), QStringLiteral("---"));
}

// Widgets need a full application object, so this test also needs a platform on which windows can
// be shown.
QTEST_MAIN(TestSeamGallery)
#include "tst_seam_gallery.moc"
