// Screenshots of the editor view for eyes, once with the Chinese source texts
// and once in English, saved as PNG files into the gallery folder of the
// build tree: three wired port chains of one device with their frame, and a
// 20 x 12 screen wired in a serpentine.
#include "DeviceControl.h"
#include "EditorState.h"
#include "EditorTestSupport.h"
#include "SceneView.h"
#include "StyleHelper.h"
#include "fixtures/GallerySupport.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

namespace {

QString galleryPath(const QString& file)
{
    return gallery::path(QStringLiteral("editor"), file);
}

void saveShot(QWidget* widget, const QString& file)
{
    gallery::saveShot(widget, QStringLiteral("editor"), file);
}

} // namespace

class TestEditorViewGallery : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void shots_data();
    void shots();

private:
    void threePorts(const QString& suffix);
    void serpentine(const QString& suffix);

    QTemporaryDir m_dir;
    gallery::Language m_language;
};

void TestEditorViewGallery::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
    QVERIFY(QDir().mkpath(galleryPath(".")));
    qInfo("platform %s, gallery in %s", qPrintable(QGuiApplication::platformName()), qPrintable(galleryPath(".")));
    // The program sets the global style sheet for the whole application.
    qApp->setStyleSheet(StyleHelper::readStyleFile(":/qss/global_style.css"));
    editortest::loadModels(m_dir.filePath("Devices"));
}

void TestEditorViewGallery::cleanupTestCase()
{
    m_language.install(QString());
    EditorState::reset();
}


void TestEditorViewGallery::shots_data()
{
    gallery::addLanguageRows();
}

void TestEditorViewGallery::shots()
{
    QFETCH(QString, language);
    QVERIFY2(m_language.install(language), qPrintable(language));
    const QString suffix = gallery::suffixOf(language);
    threePorts(suffix);
    serpentine(suffix);
}

// Ports 0, 1 and 2 of one device, three cabinets each, wired from their
// records as a project load does: lines, port colours, centre marks, frame.
void TestEditorViewGallery::threePorts(const QString& suffix)
{
    SceneView view(1, QString(), 0);
    view.resize(1200, 760);
    view.retranslateUi();
    ScreenScene* scene = view.getScreenScene();
    scene->setMaxCabinetNum(2500);
    const DeviceBaseInfo device = editortest::device();
    QList<CabinetInfo*> records;
    const QSize size(192, 192);
    for (int port = 0; port < 3; ++port) {
        for (int i = 0; i < 3; ++i) {
            records << editortest::record(QPoint(1000 + i * size.width(), 1000 + port * size.height()), size,
                                          &device, port, quint16(i));
        }
    }
    editortest::place(scene, records);
    QCOMPARE(scene->cabinetsInScene().size(), 9);
    view.setShowCabinetSendInfo(true);
    view.setShowCabinetReciveInfo(true);
    view.setShowCabinetPortInfo(true);
    // As the main window does when the device is picked in its drawer.
    DeviceControl* frame = view.deviceControl(const_cast<DeviceBaseInfo*>(&device));
    QVERIFY(frame);
    frame->showDevice(true, false);
    scene->clearSelection(); // the frame stays; the port colours show again
    // Fitting needs the picture's real size: show first.
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.slot_zoomToFitToolButtonClicked();
    saveShot(&view, QStringLiteral("view_three_ports_%1.png").arg(suffix));
    // The same screen from the back: mirrored picture, texts still readable.
    view.setViewModel(1);
    saveShot(&view, QStringLiteral("view_three_ports_back_%1.png").arg(suffix));
    view.setViewModel(0);
    // Checked after the shot, so that the picture shows what there is.
    QCOMPARE(editortest::lines(scene).size(), 6);
    QCOMPARE(scene->getDeviceControls().size(), 1);
}

// 20 x 12 cabinets placed by the scene's grid road and wired in one
// serpentine on port 0 (small cabinets keep the port within its load).
void TestEditorViewGallery::serpentine(const QString& suffix)
{
    SceneView view(1, QString(), 0);
    view.resize(1200, 760);
    view.retranslateUi();
    ScreenScene* scene = view.getScreenScene();
    scene->setMaxCabinetNum(2500);
    const DeviceBaseInfo device = editortest::device();
    scene->setCurrentPortInfo(editortest::portRecord(device, 0), true);
    scene->getCurrentDevice()->setIsEnabled8BitLoad(true);
    scene->setAddCabinetSize(QSize(48, 48), -1);
    QVERIFY(scene->addCabinetGrid(12, 20, false, LineConnectType(0), 200, 200));
    QCOMPARE(scene->cabinetsInScene().size(), 240);
    for (CabinetControl* cabinet : scene->cabinetsInScene()) {
        cabinet->setSelected(true);
    }
    view.setConnectLineType(LineConnectType(0));
    scene->clearSelection();
    // Fitting needs the picture's real size: show first.
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.slot_zoomToFitToolButtonClicked();
    saveShot(&view, QStringLiteral("view_serpentine_%1.png").arg(suffix));
    QCOMPARE(editortest::lines(scene).size(), 239);
}

QTEST_MAIN(TestEditorViewGallery)
#include "tst_editor_view_gallery.moc"
