// Screenshots of a group turned by 30 degrees in its device frame's edit
// mode, in Chinese and in English: the turned group frame, its rotation-centre
// handle on the group's centre and the lever with its knob, the cabinets
// turned with the group.
#include "CommonFunction.h"
#include "DeviceControl.h"
#include "DeviceSupportConfig.h"
#include "DeviceSupportControl.h"
#include "EditorState.h"
#include "EditorTestSupport.h"
#include "GroupControl.h"
#include "RotationCenterControl.h"
#include "RotationControl.h"
#include "SceneView.h"
#include "StyleHelper.h"
#include "fixtures/GallerySupport.h"

#include <QApplication>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

// Builds one scene per language, puts a 3 x 2 block of cabinets into a device frame, enters the
// frame's edit mode, groups the cabinets and turns the group by 30 degrees. Angles and handle
// positions are checked before the picture is saved, so a wrong rotation fails the row and no
// picture is written for it. The device support singleton is shared state: it is pointed at a
// configuration owned by this object for the whole run and given its former one at the end.
class TestEditorRotationGallery : public QObject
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
    // Configuration found at the start, which cleanupTestCase() puts back.
    DeviceSupportConfig* m_initialSupport = nullptr;
    // A member and not a local, because the singleton holds its address through all the rows.
    DeviceSupportConfig m_support;
};

void TestEditorRotationGallery::initTestCase()
{
    // Qt then resolves the standard locations to test folders, so the run leaves the user's own
    // settings and data alone.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
    qApp->setStyleSheet(StyleHelper::readStyleFile(":/qss/global_style.css"));
    editortest::loadModels(m_dir.filePath("Devices"));
    // The gallery's device model turns its cabinets.
    const QString path = m_dir.filePath(QStringLiteral("deviceSupport.xml"));
    QVERIFY(editortest::writeRotationSupport(path, editortest::NetModel));
    m_support.loadDeviceSupportFile(path);
    // Has to be read before the next line replaces it, or there would be nothing to restore.
    m_initialSupport = DeviceSupportControl::getInstance()->getDeviceSupportConfig();
    DeviceSupportControl::getInstance()->setDeviceSupportConfig(&m_support);
    QVERIFY(CommonFunction::isDeviceSurpportRotation(editortest::NetModel));
}

void TestEditorRotationGallery::cleanupTestCase()
{
    // Must happen before this object is destroyed, since m_support goes with it.
    DeviceSupportControl::getInstance()->setDeviceSupportConfig(m_initialSupport);
    m_language.install(QString());
    EditorState::reset();
}

void TestEditorRotationGallery::shots_data()
{
    gallery::addLanguageRows();
}

void TestEditorRotationGallery::shots()
{
    QFETCH(QString, language);
    QVERIFY2(m_language.install(language), qPrintable(language));
    EditorState::reset();

    SceneView view(1, QString(), 0);
    view.resize(1200, 760);
    view.retranslateUi();
    ScreenScene* scene = view.getScreenScene();
    const DeviceBaseInfo d = editortest::device(QStringLiteral("COM3"), 0);
    const QSize size(160, 160);
    QList<CabinetInfo*> records;
    // Positions step by the cabinet size, from (800, 700) to (1120, 860), so the six cabinets
    // adjoin without gaps.
    for (int row = 0; row < 2; ++row) {
        for (int i = 0; i < 3; ++i)
            records << editortest::record(QPoint(800 + i * size.width(), 700 + row * size.height()), size, &d, row,
                                          quint16(i));
    }
    const QList<CabinetControl*> cabinets = editortest::place(scene, records);
    QCOMPARE(cabinets.size(), 6);
    DeviceControl* frame = cabinets.first()->getDeviceControl();
    QVERIFY(frame);
    frame->showDevice(true, false);
    frame->slot_enterEidtMode();
    QVERIFY(scene->isDeviceEditMode());

    for (CabinetControl* cabinet : cabinets)
        cabinet->setSelected(true);
    // The group action works on the collected selection, so selecting and collecting come first.
    scene->collectSelectedItems(true);
    scene->cabinetSetGroupAction();
    GroupControl* group = scene->getGroups().value(0);
    QVERIFY(group);
    // Selected again so that the rotation starts from all six, whatever grouping left selected.
    for (CabinetControl* cabinet : cabinets)
        cabinet->setSelected(true);
    scene->rotateSelectedGroups(30, false);
    QVERIFY(qAbs(group->getGroupAngle() - 30) < 1e-6);
    for (CabinetControl* cabinet : cabinets)
        QVERIFY(qAbs(cabinet->rotation() - 30) < 1e-6);

    // The group selected, as a click on it leaves it: handle and lever shown.
    for (CabinetControl* cabinet : cabinets)
        cabinet->setSelected(true);
    scene->slot_setGroupProperty(group);
    RotationCenterControl* handle = group->getRotationCenterControl();
    QVERIFY(handle->isVisible());
    QVERIFY(handle->rotationControl()->isVisible());
    QCOMPARE(handle->scenePos(), group->getGroupCenter());

    view.show();
    // Zooming and grabbing wait for the exposed window, so both work on its shown size.
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.slot_zoomToFitToolButtonClicked();
    // The suffix keeps the rows from overwriting each other's picture.
    gallery::saveShot(&view, QStringLiteral("editor"),
                      QStringLiteral("rotated_group_%1.png").arg(gallery::suffixOf(language)));
}

QTEST_MAIN(TestEditorRotationGallery)
#include "tst_editor_rotation_gallery.moc"
