// Screenshots of a device frame in its edit mode, in Chinese and in English:
// the frame's cabinets stay bright and movable, the other device's cabinets
// and a cabinet without device are dimmed and frozen, the frame's button
// shows the close picture.
#include "DeviceControl.h"
#include "EditorState.h"
#include "EditorTestSupport.h"
#include "SceneView.h"
#include "StyleHelper.h"
#include "fixtures/GallerySupport.h"

#include <QApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

// One picture per language, all from the same layout. The run also checks the state behind the
// picture: the edit mode, the operate button, and that exactly the edited frame's cabinets are
// enabled.
class TestEditorDeviceModeGallery : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void shots_data();
    void shots();

private:
    QTemporaryDir m_dir;
    gallery::Language m_language;
};

void TestEditorDeviceModeGallery::initTestCase()
{
    // Has to come before anything asks for a standard path, so that the run uses test locations
    // and not the user's own.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
    qApp->setStyleSheet(StyleHelper::readStyleFile(":/qss/global_style.css"));
    editortest::loadModels(m_dir.filePath("Devices"));
}

void TestEditorDeviceModeGallery::cleanupTestCase()
{
    // Takes the last row's translation out again, then resets the shared editor state.
    m_language.install(QString());
    EditorState::reset();
}

void TestEditorDeviceModeGallery::shots_data()
{
    gallery::addLanguageRows();
}

void TestEditorDeviceModeGallery::shots()
{
    QFETCH(QString, language);
    QVERIFY2(m_language.install(language), qPrintable(language));

    SceneView view(1, QString(), 0);
    view.resize(1200, 760);
    // Called after the language is installed, so the view's texts match the row.
    view.retranslateUi();
    ScreenScene* scene = view.getScreenScene();
    scene->setMaxCabinetNum(2500);
    const DeviceBaseInfo edited = editortest::device(QStringLiteral("COM3"), 0);
    const DeviceBaseInfo other = editortest::device(QStringLiteral("COM3"), 1);
    const QSize size(192, 192);
    QList<CabinetInfo*> records;
    // Two devices with two ports of three cabinets make 12, and the one without device makes 13.
    // With a width of 192 the edited device's columns start at 600, 792 and 984, clear of the
    // other device's at 1500.
    for (int port = 0; port < 2; ++port) {
        for (int i = 0; i < 3; ++i) {
            records << editortest::record(QPoint(600 + i * size.width(), 600 + port * size.height()), size, &edited,
                                          port, quint16(i));
            records << editortest::record(QPoint(1500 + i * size.width(), 600 + port * size.height()), size, &other,
                                          port, quint16(i));
        }
    }
    // The second row ends at 600 + 2 * 192 = 984, so this cabinet stands apart below it.
    records << editortest::record(QPoint(600, 1100), size);
    editortest::place(scene, records);
    QCOMPARE(scene->cabinetsInScene().size(), 13);
    view.setShowCabinetReciveInfo(true);
    DeviceControl* frame = view.deviceControl(const_cast<DeviceBaseInfo*>(&edited));
    DeviceControl* otherFrame = view.deviceControl(const_cast<DeviceBaseInfo*>(&other));
    QVERIFY(frame && otherFrame);
    frame->showDevice(true, false);
    otherFrame->showDevice(true, false);

    // The frame's button, as a click reaches it.
    frame->slot_enterEidtMode();
    QVERIFY(scene->isDeviceEditMode());
    QCOMPARE(view.getOperateButtonState(), OperateExit);

    view.show();
    // The zoom to fit comes after the window is exposed, when the view has its real size.
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.slot_zoomToFitToolButtonClicked();
    gallery::saveShot(&view, QStringLiteral("editor"),
                      QStringLiteral("device_edit_mode_%1.png").arg(gallery::suffixOf(language)));
    // The cabinet without device has no frame, so it is expected to be disabled like those of the
    // other device.
    for (CabinetControl* cabinet : scene->cabinetsInScene())
        QCOMPARE(cabinet->isEnabled(), cabinet->getDeviceControl() == frame);
}

QTEST_MAIN(TestEditorDeviceModeGallery)
#include "tst_editor_devicemode_gallery.moc"
