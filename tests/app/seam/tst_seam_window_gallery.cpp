// Screenshots of the seam adjustment window in Chinese and English: the
// window as opened, in the administrator mode, with the selection area
// hidden (1100 x 210), with the detail panel folded and unfolded; the test
// pattern with marks, zone numbers, a message and the key hint; the area
// split dialog; the shortcut key dialog with a row that failed its check.

#include "AdjustRectZone.h"
#include "LineEdit.h"
#include "SeamAdjustDataModel.h"
#include "SeamAdjustMainWidget.h"
#include "SeamDataControl.h"
#include "SeamDataPreviewer.h"
#include "SeamDataWidget.h"
#include "SeamDetailFrame.h"
#include "SeamRectZoneViewWidget.h"
#include "SeamShortCutKeyDialog.h"
#include "SeamSlider.h"
#include "SeamSpinBox.h"
#include "SpliteCabinetFrame.h"
#include "TableWidgetEx.h"
#include "fixtures/GallerySupport.h"
#include "fixtures/SeamFixtures.h"

#include "LinkSettings.h"
#include "ModalSeam.h"
#include "Rig.h"
#include "ScreenDataInEditZone.h"
#include "fixtures/RecordingRigProxy.h"

#include <QDialog>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <memory>
#include <vector>

using Seam = SeamAdjustDataInLine;

namespace {

const QUuid ScreenId(QStringLiteral("{6f1c2a3e-0000-4000-8000-00000000a003}"));

} // namespace

class TestSeamWindowGallery : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void window_data() { gallery::addLanguageRows(); }
    void window();
    void testPattern_data() { gallery::addLanguageRows(); }
    void testPattern();
    void splitDialog_data() { gallery::addLanguageRows(); }
    void splitDialog();
    void keyDialog_data() { gallery::addLanguageRows(); }
    void keyDialog();

private:
    std::unique_ptr<SeamAdjustMainWidget> openWindow();

    std::unique_ptr<RecordingRigProxy> m_proxy;
    std::vector<std::unique_ptr<CabinetInfo>> m_cabinets;
    InstantWaits m_clock;
};

void TestSeamWindowGallery::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    // Working copies a killed earlier run left behind would make the window
    // ask whether to load them, and the shots wait on that question.
    QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/Seam")).removeRecursively();
    LinkSettings::setTimeoutFloorMs(50);
    m_proxy = SeamFixtures::rigProxy(SeamFixtures::senderRig(QStringLiteral("COM3"), {{0, 8}}));
    QVERIFY(m_proxy);
}

// A screen of 4 x 2 cabinets of 128 x 128 on output 0.
std::unique_ptr<SeamAdjustMainWidget> TestSeamWindowGallery::openWindow()
{
    ScreenDataInEditZone screen;
    screen.uuid = ScreenId;
    m_cabinets.clear();
    for (int i = 0; i < 8; ++i) {
        m_cabinets.push_back(SeamFixtures::cabinet(128, 128, 0, 0, QStringLiteral("COM3"), 0, 0, i));
        m_cabinets.back()->setPositionX(double((i % 4) * 128));
        m_cabinets.back()->setPositionY(double((i / 4) * 128));
        m_cabinets.back()->setStrUuid(QStringLiteral("{6f1c2a3e-0000-4000-8000-0000000001%1}").arg(i, 2, 10,
                                                                                                   QLatin1Char('0')));
        screen.cabinets << m_cabinets.back().get();
    }
    auto window = std::make_unique<SeamAdjustMainWidget>();
    window->setServerProxy(m_proxy.get());
    window->setMonitorRelease([] {});
    window->updateLanguage();
    QList<ScreenDataInEditZone*> list{&screen};
    window->initScreens(&list);
    // The answers come from the event loop, never inside initScreens.
    QSignalSpy answers(window->control(0), &SeamDataControl::signal_initializeFinished);
    window->updateScreenNames({{ScreenId.toString(), QStringLiteral("LED-A")}});
    screen.cabinets.clear();
    if (!QTest::qWaitFor([&] { return window->control(0)->isInitialized(); }, 30000))
        return nullptr;
    // The opening's last steps (the switch and its parameters) are over
    // before a send starts: the gamma read, then them, two answers.
    if (!QTest::qWaitFor([&] { return answers.count() >= 2; }, 30000))
        return nullptr;
    window->previewer(0)->getSeamDataWidget()->hide();
    return window;
}

void TestSeamWindowGallery::window()
{
    QFETCH(QString, language);
    gallery::Language lang;
    QVERIFY(lang.install(language));
    const QString suffix = gallery::suffixOf(language);
    std::unique_ptr<SeamAdjustMainWidget> seam = openWindow();
    QVERIFY(seam);
    seam->resize(1280, 720);
    // Some seams adjusted, some selected.
    QList<AdjustRectZone*> zones = seam->model(0)->getRectZoneList();
    zones.at(1)->setSeamTarget(Seam::RightBorder);
    zones.at(5)->setSeamTarget(Seam::TopBorder);
    seam->spinBox()->setValue(1.05);
    QVERIFY(QTest::qWaitFor([&] { return seam->spinBox()->isEnabled(); }, 30000));
    seam->zoneView(0)->slot_Scale();
    gallery::saveShot(seam.get(), QStringLiteral("seam"), QStringLiteral("window_%1.png").arg(suffix));
    QCOMPARE(seam->screenTabs()->tabText(0), QStringLiteral("LED-A"));

    for (QChar letter : QStringLiteral("QORVY"))
        QTest::keyClick(seam.get(), Qt::Key(letter.unicode()));
    QVERIFY(seam->isAdministratorMode());
    gallery::saveShot(seam.get(), QStringLiteral("seam"), QStringLiteral("window_admin_%1.png").arg(suffix));
    QTest::mouseClick(seam->leaveAdminButton(), Qt::LeftButton);

    // The detail panel shown folded, then unfolded with the legend.
    seam->toolButton(QStringLiteral("hideButton"))->setChecked(false);
    seam->slot_Hide();
    seam->detailFrame()->show();
    gallery::saveShot(seam.get(), QStringLiteral("seam"), QStringLiteral("window_detail_folded_%1.png").arg(suffix));
    QTest::mouseClick(seam->detailFrame()->arrowButton(), Qt::LeftButton);
    QVERIFY(!seam->detailFrame()->isFolded());
    QVERIFY(!seam->legend()->isHidden());
    gallery::saveShot(seam.get(), QStringLiteral("seam"), QStringLiteral("window_detail_open_%1.png").arg(suffix));
    // At the smallest width, with the legend beside it, the factor row keeps
    // its slider whole, clear of the spin box, and its scale readable.
    QCOMPARE(seam->width(), 1100);
    QCOMPARE(seam->slider()->width(), 240);
    QVERIFY2(seam->slider()->geometry().right() < seam->spinBox()->geometry().left(),
             qPrintable(QStringLiteral("slider %1..%2, spin box from %3")
                            .arg(seam->slider()->geometry().left())
                            .arg(seam->slider()->geometry().right())
                            .arg(seam->spinBox()->geometry().left())));

    seam->toolButton(QStringLiteral("hideButton"))->setChecked(true);
    seam->slot_Hide();
    QCOMPARE(seam->size(), QSize(1100, 210));
    gallery::saveShot(seam.get(), QStringLiteral("seam"), QStringLiteral("window_hidden_%1.png").arg(suffix));

    ModalSeam::setDialogAnswerer([](QDialog*) { return 0; });
    seam->close();
    ModalSeam::setDialogAnswerer(ModalSeam::DialogAnswerer());
}

void TestSeamWindowGallery::testPattern()
{
    QFETCH(QString, language);
    gallery::Language lang;
    QVERIFY(lang.install(language));
    std::vector<std::unique_ptr<CabinetInfo>> cabinets;
    QList<CabinetInfo*> list;
    for (int i = 0; i < 6; ++i) {
        cabinets.push_back(SeamFixtures::cabinet(160, 160, 0, 0, QStringLiteral("COM3"), 0, 0, i));
        cabinets.back()->setPositionX(double((i % 3) * 160));
        cabinets.back()->setPositionY(double((i / 3) * 160));
        list << cabinets.back().get();
    }
    SeamAdjustDataModel model(list, {});
    model.resetRectZones();
    SeamDataPreviewer previewer(&model);
    previewer.updateLanguage();
    previewer.setDashLineShown(true);
    previewer.setScreenColor(Qt::white);
    const QList<AdjustRectZone*> zones = model.getRectZoneList();
    zones.at(0)->setSeamTarget(Seam::RightBorder);
    zones.at(1)->setSeamTarget(Seam::LeftBorder);
    zones.at(4)->setSeamTarget(Seam::TopBorder);
    zones.at(1)->setSeamTarget(Seam::BottomBorder);
    previewer.setNumberShown(true);
    SeamDataWidget* window = previewer.getSeamDataWidget();
    window->setLoadingVisible(true);
    window->setMessageColor(QColor(0, 0, 0));
    window->showMessage(QCoreApplication::translate("SeamAdjustMainWidget", "提示：正在发送，请稍候。"));
    QVERIFY(previewer.isHintVisible());
    QVERIFY(!window->messageLabelWidget()->isHidden());
    gallery::saveShot(window, QStringLiteral("seam"),
                      QStringLiteral("testpattern_%1.png").arg(gallery::suffixOf(language)));
    window->hide();
}

void TestSeamWindowGallery::splitDialog()
{
    QFETCH(QString, language);
    gallery::Language lang;
    QVERIFY(lang.install(language));
    SpliteCabinetFrame dialog;
    QCOMPARE(dialog.getRowCount(), 2);
    QCOMPARE(dialog.getColCount(), 2);
    gallery::saveShot(&dialog, QStringLiteral("seam"), QStringLiteral("split_%1.png").arg(gallery::suffixOf(language)));
    QCOMPARE(dialog.size(), QSize(400, 200));
}

void TestSeamWindowGallery::keyDialog()
{
    QFETCH(QString, language);
    gallery::Language lang;
    QVERIFY(lang.install(language));
    SeamShortCutKeyDialog dialog;
    dialog.initShortcutKeys();
    dialog.updateLanguage();
    dialog.keyField(1)->setText(QStringLiteral("Up,Down,"));
    ModalSeam::setDialogAnswerer([](QDialog*) { return 1; });
    QVERIFY(!dialog.checkAllShortcutKeys());
    ModalSeam::setDialogAnswerer(ModalSeam::DialogAnswerer());
    QCOMPARE(dialog.keyField(1)->look(), LineEdit::Look::Error);
    QTest::keyClick(dialog.keyField(3), Qt::Key_A);
    gallery::saveShot(&dialog, QStringLiteral("seam"), QStringLiteral("keys_%1.png").arg(gallery::suffixOf(language)));
}

QTEST_MAIN(TestSeamWindowGallery)
#include "tst_seam_window_gallery.moc"
