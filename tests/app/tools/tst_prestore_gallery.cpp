// Pictures of the pre-stored picture windows in Chinese and English: the
// panel open and folded, the output window with its hint, the output window
// placed beside the primary screen, and the screen previewer.

#include "fixtures/GallerySupport.h"

#include "ScreenPreviewerWidget.h"
#include "prestore/PrestorePicDataWidget.h"
#include "prestore/PrestorePictureSettingFrame.h"

#include "CabinetInfo.h"
#include "DeviceBaseInfo.h"
#include "LineEditEx.h"
#include "ScreenDataInEditZone.h"
#include "StyleHelper.h"
#include "SystemConfigManager.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>

namespace {

// Handed to each saveShot and path call below, so the pictures of this program land under one area
// name.
const QString Area = QStringLiteral("tools");

// The picture has the size of one cabinet of the Screen below, 160 x 90. On the 640 x 180 screen
// it therefore leaves a border when centred, while a stretch to one cabinet needs no scaling.
QImage logo()
{
    // A new QImage holds undefined pixels; the gradient fills the whole rectangle, so none of them
    // remain.
    QImage image(160, 90, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient g(0, 0, 160, 90);
    g.setColorAt(0, QColor(30, 90, 200));
    g.setColorAt(1, QColor(240, 170, 40));
    p.fillRect(image.rect(), g);
    p.setPen(Qt::white);
    p.setFont(QFont(QStringLiteral("Sans"), 20, QFont::Bold));
    p.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("LOGO"));
    return image;
}

// A screen of 4 x 2 cabinets of 160 x 90 on one device at the desktop's origin.
struct Screen
{
    Screen()
    {
        // The record keeps the bare device pointer as a map key and the cabinets are handed the
        // same pointer, so the device has to live as long as both.
        device = std::make_unique<DeviceBaseInfo>(0x0101, QStringLiteral("COM3"), 0, false, 4);
        record.devicePoints.insert(device.get(), QPoint(0, 0));
        // Cabinets run row by row: i = 5 gives column 1 and row 1, which is position (160, 90).
        for (int i = 0; i < 8; ++i) {
            auto* cabinet = new CabinetInfo(160, 90);
            cabinet->setPositionX((i % 4) * 160);
            cabinet->setPositionY((i / 4) * 90);
            cabinet->setDeviceinfo(device.get());
            record.cabinets.append(cabinet);
        }
    }
    // The list holds plain pointers, so the cabinets are deleted here. The body of the destructor
    // runs before the members go, so the device still exists while they are deleted.
    ~Screen() { qDeleteAll(record.cabinets); }
    std::unique_ptr<DeviceBaseInfo> device;
    ScreenDataInEditZone record;
};

} // namespace

// The test functions share the temporary folder, the loaded configuration and the application
// style sheet, all prepared once in initTestCase. Each function builds its own screen and widgets,
// so no window state passes from one picture to the next.
class TestPrestoreGallery : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    // Qt Test runs a _data function before the test of the same name and repeats the test for each
    // row, here for each language.
    void panel_data() { gallery::addLanguageRows(); }
    void panel();
    void outputWindow_data() { gallery::addLanguageRows(); }
    void outputWindow();
    void besidePrimaryScreen_data() { gallery::addLanguageRows(); }
    void besidePrimaryScreen();
    void previewer();

private:
    // Holds the configuration and logo.png; the folder is removed together with the test object.
    QTemporaryDir m_dir;
};

void TestPrestoreGallery::initTestCase()
{
    // Test mode points QStandardPaths at separate locations, so a run leaves the user's own
    // settings alone.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
    QVERIFY(SystemConfigManager::getInstance()->loadSystemConfig(QStringLiteral("config.cfg"), m_dir.path()));
    // Set on the application before any widget exists, so it applies to every window pictured
    // later.
    qApp->setStyleSheet(StyleHelper::readStyleFile(QStringLiteral(":/qss/global_style.css")));
    // The panel takes its picture as a file path, so panel() needs the logo on disk.
    QVERIFY(logo().save(m_dir.filePath(QStringLiteral("logo.png"))));
}

void TestPrestoreGallery::cleanupTestCase()
{
    SystemConfigManager::deleteInstance();
}

void TestPrestoreGallery::panel()
{
    QFETCH(QString, language);
    gallery::Language lang;
    // The language is installed before the panel is built and updateLanguage is called, so that
    // the texts are set with it in force.
    QVERIFY(lang.install(language));
    const QString suffix = gallery::suffixOf(language);
    PrestorePictureSettingFrame panel;
    panel.connectSignals();
    panel.updateLanguage();
    panel.widgets().pathEdit->setText(m_dir.filePath(QStringLiteral("logo.png")));
    panel.setFixedSize(330, 523);
    gallery::saveShot(&panel, Area, QStringLiteral("prestore_panel_open_%1.png").arg(suffix));
    // Folded as the main window folds it.
    QObject::connect(&panel, &PrestorePictureSettingFrame::signal_isShowPrestorePictureFrame, &panel, [&](bool show) {
        panel.setPictureFrameVisible(show);
        panel.setFunctionFrameVisible(show);
        panel.setFixedSize(330, show ? 523 : 54);
    });
    panel.slot_pictureSettingClicked();
    QVERIFY(!panel.widgets().pictureFrame->isVisible());
    gallery::saveShot(&panel, Area, QStringLiteral("prestore_panel_folded_%1.png").arg(suffix));
}

void TestPrestoreGallery::outputWindow()
{
    QFETCH(QString, language);
    gallery::Language lang;
    QVERIFY(lang.install(language));
    Screen screen;
    // Declared after the screen, so it is destroyed first and the pointer to the record stays
    // valid for the window's whole life.
    PrestorePicDataWidget window;
    window.updateLanguage();
    window.setScreenDataModel(&screen.record);
    window.setPicture(logo());
    window.setEffectScope(PrestorePicDataWidget::ScreenScope);
    window.setEffectType(PrestorePicDataWidget::CenterEffect);
    window.showDataWidget(true, false);
    // The window is 640 x 180, above the 320 x 55 that the hint needs.
    QVERIFY(window.hintLabel()->isVisible());
    gallery::saveShot(&window, Area, QStringLiteral("prestore_output_hint_%1.png").arg(gallery::suffixOf(language)));
    window.setEffectScope(PrestorePicDataWidget::CabinetScope);
    window.setEffectType(PrestorePicDataWidget::StretchEffect);
    // Without the hint nothing covers the cabinets in the second picture.
    window.setHintVisible(false);
    gallery::saveShot(&window, Area,
                      QStringLiteral("prestore_output_cabinets_%1.png").arg(gallery::suffixOf(language)));
    window.hide();
}

void TestPrestoreGallery::besidePrimaryScreen()
{
    QFETCH(QString, language);
    gallery::Language lang;
    QVERIFY(lang.install(language));
    Screen screen;
    PrestorePicDataWidget window;
    window.updateLanguage();
    window.setScreenDataModel(&screen.record);
    window.setPicture(logo());
    window.setEffectScope(PrestorePicDataWidget::ScreenScope);
    window.setEffectType(PrestorePicDataWidget::TileEffect);
    window.showDataWidget(true, true);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Placed, laid out and painted.
    gallery::settle();
    // The window's left edge goes just past the available width: at 1920 pixels it stands at
    // (1920, 0).
    const int primaryWidth = QGuiApplication::primaryScreen()->availableGeometry().width();
    QCOMPARE(window.pos(), QPoint(primaryWidth, 0));
    const QString suffix = gallery::suffixOf(language);
    // grab renders the widget itself, so the picture does not depend on a monitor being there.
    const QPixmap shot = window.grab();
    QVERIFY(shot.save(gallery::path(Area, QStringLiteral("prestore_output_beside_%1.png").arg(suffix))));
    window.hide();
}

void TestPrestoreGallery::previewer()
{
    Screen screen;
    ScreenPreviewerWidget previewer(screen.record.cabinets, screen.record.devicePoints, false);
    // Four columns of 160 and two rows of 90; the size is settled by the constructor, before show.
    QCOMPARE(previewer.size(), QSize(640, 180));
    previewer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&previewer));
    gallery::settle();
    QVERIFY(previewer.grab().save(gallery::path(Area, QStringLiteral("prestore_previewer.png"))));
}

// Supplies main with the application object that the widgets need, then runs the private slots in
// the order of their declaration.
QTEST_MAIN(TestPrestoreGallery)
#include "tst_prestore_gallery.moc"
