// Screenshots of the source mapping dialog (two areas on the grid and on a
// picture), the parameter update dialog and the device matching dialog with
// one refused row, in Chinese and in English.

#include "fixtures/GallerySupport.h"

#include "CabinetInfo.h"
#include "ComboBoxEx.h"
#include "DevicesMacthing.h"
#include "ModalSeam.h"
#include "ParametricUpdate.h"
#include "ScreenInfoInDevice.h"
#include "StyleHelper.h"
#include "sourcemap/SourceScene.h"
#include "sourcemap/SourceView.h"
#include "sourcemap/sourceMapDialog.h"

#include <QApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString Area = QStringLiteral("tools");

// All ports get model id 1 and differ in name, model name and device count. In shots() the refused
// pairing is M1 with one device against M2 with one device, so only the model name can tell the
// two apart.
PortDeviceInfo port(const QString& name, const QString& model, int count)
{
    PortDeviceInfo info;
    info.portName = name;
    info.deviceName = model;
    info.modelId = 1;
    info.deviceCount = count;
    return info;
}

} // namespace

// Renders each dialog once per language row and saves it as a picture. initTestCase() prepares the
// style and the background picture that the rows share; shots() then installs the row's language
// and drives the dialogs through their public calls. Q_OBJECT in a .cpp file is why the .moc file
// is included at the end.
class TestToolsGallery : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void shots_data() { gallery::addLanguageRows(); }
    void shots();

private:
    void mapping(const QString& suffix, int background);

    // The picture written by initTestCase() lives here, and the folder is removed with the test
    // object, so the picture stays readable through every language row.
    QTemporaryDir m_dir;
    QString m_picture;
    gallery::Language m_language;
};

void TestToolsGallery::initTestCase()
{
    // The style goes on the application before any dialog exists, so all shots share it.
    qApp->setStyleSheet(StyleHelper::readStyleFile(QStringLiteral(":/qss/global_style.css")));
    // The pixels of a new QImage are undefined; the gradient fill below covers the whole rectangle
    // before anything else is drawn.
    QImage image(1920, 1080, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 1920, 1080);
    gradient.setColorAt(0, QColor(30, 80, 150));
    gradient.setColorAt(1, QColor(220, 150, 40));
    painter.fillRect(image.rect(), gradient);
    painter.setPen(QPen(QColor(255, 255, 255), 12));
    painter.drawEllipse(QPointF(960, 540), 400, 300);
    // Painting has to finish before the image is saved.
    painter.end();
    m_picture = m_dir.filePath(QStringLiteral("source.png"));
    QVERIFY(image.save(m_picture));
}

// Takes one shot of the source mapping dialog: background 1 shows the grid, 2 the picture. The
// suffix ends the file name, as in source_mapping_grid_ plus suffix.
void TestToolsGallery::mapping(const QString& suffix, int background)
{
    // Both areas are declared before the dialog, which is given their addresses, so they are
    // destroyed after it. They fit the 1920x1080 source without overlap: this one spans x 100 to
    // 868 and y 40 to 424, the other x 900 to 1412 and y 500 to 756.
    ScreenInfoInDevice hall;
    hall.screenUuid = QUuid::createUuid();
    hall.width = 768;
    hall.height = 384;
    hall.x = 100;
    hall.y = 40;
    ScreenInfoInDevice side;
    side.screenUuid = QUuid::createUuid();
    side.width = 512;
    side.height = 256;
    side.x = 900;
    side.y = 500;
    sourceMapDialog dialog(nullptr, 1920, 1080);
    // The labels are matched to the areas by the uuid. The first label uses the dialog's own
    // translation context, so its text follows the language installed in shots().
    dialog.setScreenMap({{hall.screenUuid, QStringLiteral("Hall(") + sourceMapDialog::tr("区域:") + "768x384)"},
                         {side.screenUuid, QStringLiteral("Side(512x256)")}});
    dialog.setScreenInfoList({&hall, &side});
    dialog.setGridColor(QColor(90, 200, 120));
    dialog.setBackgroundImage(background == 2 ? m_picture : QString());
    dialog.setBackgroundType(background);
    QCOMPARE(dialog.sourceView()->sourceScene()->backgroundType(), background);
    // Without this check a picture that failed to load would still give a shot, only without its
    // background.
    if (background == 2)
        QVERIFY(!dialog.sourceView()->sourceScene()->backgroundPicture().isNull());
    dialog.resize(960, 700);
    gallery::saveShot(&dialog, Area,
                      QStringLiteral("source_mapping_%1_%2.png").arg(background == 2 ? "picture" : "grid", suffix));
}

void TestToolsGallery::shots()
{
    QFETCH(QString, language);
    // The language must be in place before the first tr() call and before a dialog is built.
    QVERIFY2(m_language.install(language), qPrintable(language));
    const QString suffix = gallery::suffixOf(language);
    mapping(suffix, 1);
    mapping(suffix, 2);

    // Declared outside the block so that it outlives the update dialog that holds its address.
    CabinetInfo cabinet;
    cabinet.setFactory(QStringLiteral("Maker1"));
    cabinet.setWidth(128);
    cabinet.setHeight(128);
    {
        ParametricUpdate update;
        update.setCabinets({&cabinet});
        // The answerer replies to the file question raised by the click, so the run doesn't wait
        // for a user. The setter returns the previous answerer, which is put back right after the
        // click.
        const ModalSeam::FileAnswerer before = ModalSeam::setFileAnswerer(
            [](const ModalSeam::FileQuestion&) { return QStringLiteral("/data/types/Maker1_P2_128x128.rcfgx"); });
        update.browseButton()->click();
        ModalSeam::setFileAnswerer(before);
        gallery::saveShot(&update, Area, QStringLiteral("parameter_update_%1.png").arg(suffix));
    }
    {
        const ModalSeam::DialogAnswerer before = ModalSeam::setDialogAnswerer([](QDialog*) { return 1; });
        DevicesMacthing matching;
        const QList<PortDeviceInfo> online{port("COM3", "M1", 2), port("COM4", "M2", 1)};
        matching.addPortRow(port("COM1", "M1", 2), online);
        matching.addPortRow(port("COM2", "M1", 1), online);
        // Index 0 is the unknown entry, so online ports start at 1: index 1 is COM3, whose model
        // M1 fits this row, and index 2 below is COM4 with model M2.
        matching.rowChoice(0)->setCurrentIndex(1);
        // The second row asks for another model: refused, back at "未知".
        matching.rowChoice(1)->setCurrentIndex(2);
        QCOMPARE(matching.rowChoice(1)->currentIndex(), 0);
        ModalSeam::setDialogAnswerer(before);
        gallery::saveShot(&matching, Area, QStringLiteral("device_matching_%1.png").arg(suffix));
    }
    {
        // The delivered models on network ports: the dialog as wide as its rows.
        const QString card = QStringLiteral("TS-S4 sending card (rev. B)");
        DevicesMacthing matching;
        const QList<PortDeviceInfo> online{
            port("net/192.168.100.210,5200", card, 4),
            port("net/192.168.100.211,5200", QStringLiteral("TS-V6 video processor"), 2)};
        matching.addPortRow(port("net/192.168.100.10,5200", card, 4), online);
        matching.addPortRow(port("net/192.168.100.11,5200", QStringLiteral("TS-V6 video processor"), 2), online);
        matching.addPortRow(port("/dev/ttyUSB1", card, 1), online);
        // Only the first row gets a port, the one with the same card name and device count; the
        // other two rows show the dialog with no choice made.
        matching.rowChoice(0)->setCurrentIndex(1);
        gallery::saveShot(&matching, Area, QStringLiteral("device_matching_long_%1.png").arg(suffix));
    }
    m_language.install(QString());
}

// The dialogs are widgets, so the test needs a full QApplication.
QTEST_MAIN(TestToolsGallery)
#include "tst_tools_gallery.moc"
