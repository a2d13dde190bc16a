// Screenshots of the ribbon's strips and dialogs for eyes, once with the
// Chinese source texts and once in English, saved as PNG files into the
// gallery folder of the build tree. The strips are filled the way the main
// window fills them (language picture, view and test pattern lists, the
// nine wiring buttons).
#include "fixtures/GallerySupport.h"
#include "fixtures/RibbonTestSupport.h"

#include "AdvancedDialog.h"
#include "CheckBoxEx.h"
#include "ComboBoxEx.h"
#include "CombineToolBtnWidget.h"
#include "DeviceToolWidget.h"
#include "EditToolWidget.h"
#include "WidgetControllBoard.h"
#include "HelpToolWidget.h"
#include "MonitorWidget.h"
#include "ProjectToolWidget.h"
#include "RadioButtonEx.h"
#include "RibbonTools.h"
#include "ScreenBrightnessAdjustDialog.h"
#include "SliderEx.h"
#include "StyleHelper.h"
#include "ToolMenuWidget.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QToolButton>

namespace {

// Renders the ribbon strips and two dialogs to PNG files, once for each language row the gallery
// helper adds. A test slot installs its row's language first, then builds the widgets, saves a
// shot per state and ends by installing an empty language name, because both slots share one
// language object. Several shots come from the same widget, so a later state builds on the setters
// called before it. The slots themselves check that the language and the configuration could be
// set up; the pictures are not compared with anything.
const QString Area = QStringLiteral("mainwindow");

// The strip on a ribbon page of the main window's size and colour.
class RibbonPage : public QWidget
{
public:
    // The page takes the strip as its child, so callers create strips with new, keep the page on
    // the stack and never delete the strip. The strip must not be null. With no margins and a
    // height of 90 for both, the strip fills the page from top to bottom.
    explicit RibbonPage(QWidget* strip, int width = 1400)
    {
        setObjectName(QStringLiteral("RibbonPage"));
        // The selector uses the object name set just before, so the colour stays on the page and
        // is not inherited by the strip's own widgets. Renaming one without the other would lose
        // the background.
        setStyleSheet(QStringLiteral("QWidget#RibbonPage{background:rgb(37,38,42);}"));
        // Has Qt paint the style sheet's background for this plain widget, which has no paintEvent
        // of its own to do so.
        setAttribute(Qt::WA_StyledBackground, true);
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        strip->setParent(this);
        strip->setFixedHeight(90);
        layout->addWidget(strip);
        resize(width, 90);
    }
};

// Returns a button without a parent; whoever takes it becomes responsible for it. The pattern has
// to be the middle part of an existing resource name.
QToolButton* wiringButton(const QString& pattern)
{
    auto* button = new QToolButton;
    button->setFixedSize(36, 36);
    // One arg() call fills both %1 markers, since it replaces each occurrence of the lowest
    // marker. "TopLeftToBottomRight" gives btn_TopLeftToBottomRight_normalDouble.png and
    // btn_TopLeftToBottomRight_disableDouble.png.
    button->setStyleSheet(QStringLiteral("QToolButton{border:none;border-image:url(:/Resource/Image/editTab/CanibetLines/btn_%1_normalDouble.png);}"
                                         "QToolButton:disabled{border-image:url(:/Resource/Image/editTab/CanibetLines/btn_%1_disableDouble.png);}")
                              .arg(pattern));
    return button;
}

} // namespace

class TestMainWindowGallery : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { SystemConfigManager::deleteInstance(); }
    void strips_data() { gallery::addLanguageRows(); }
    void strips();
    void dialogs_data() { gallery::addLanguageRows(); }
    void dialogs();

private:
    gallery::Language m_language;
    // Handed to ribbon::freshSystemConfig for the whole run. The folder is removed with the test
    // object, which is after cleanupTestCase has deleted the SystemConfigManager instance.
    QTemporaryDir m_configFolder;
};

void TestMainWindowGallery::initTestCase()
{
    // Set on the application before the first widget exists, so that all widgets built by the
    // slots are drawn with it.
    qApp->setStyleSheet(StyleHelper::readStyleFile(QStringLiteral(":/qss/global_style.css")));
    QVERIFY(ribbon::freshSystemConfig(m_configFolder));
}

void TestMainWindowGallery::strips()
{
    QFETCH(QString, language);
    // Installed before the widgets are created, so texts looked up during construction, in
    // updateLanguage and in the translate calls below come from this row's language.
    QVERIFY2(m_language.install(language), qPrintable(language));
    const QString suffix = gallery::suffixOf(language);

    auto* project = new ProjectToolWidget;
    project->updateLanguage();
    ComboBoxEx* languages = project->getLanguageComboBox();
    languages->setIsChangeImg(true);
    languages->setDefaultPixMap(QPixmap(QStringLiteral(":/Resource/Image/projectTab/Languages/btn_Language_normalDouble.png")), 6, 5);
    languages->addImageItem(QString(), QStringLiteral("中文"));
    languages->addImageItem(QString(), QStringLiteral("English"));
    RibbonPage projectPage(project);
    gallery::saveShot(&projectPage, Area, QStringLiteral("project_%1.png").arg(suffix));

    auto* help = new HelpToolWidget;
    help->updateLanguage();
    RibbonPage helpPage(help);
    gallery::saveShot(&helpPage, Area, QStringLiteral("help_%1.png").arg(suffix));

    auto* tools = new ToolMenuWidget;
    tools->updateLanguage();
    RibbonPage toolsPage(tools);
    gallery::saveShot(&toolsPage, Area, QStringLiteral("tools_%1.png").arg(suffix));

    auto* monitor = new MonitorWidget;
    monitor->updateLanguage();
    RibbonPage monitorPage(monitor);
    gallery::saveShot(&monitorPage, Area, QStringLiteral("monitor_start_%1.png").arg(suffix));
    // After the main window's service start-up step, with version information chosen.
    const QList<QPair<KvToolButton*, QString>> later{{monitor->getErrorRateTestBtn(), QStringLiteral("ErrorRateTest")},
                                                     {monitor->getVersionInfoBtn(), QStringLiteral("VersionInfo")},
                                                     {monitor->getMonitorConfigureBtn(), QStringLiteral("MonitorConfigure")}};
    for (const auto& entry : later) {
        // The images are given for both states under one name, and the buttons must be enabled
        // here already: a click on a disabled Qt button does nothing, so the click after the loop
        // would have no effect.
        entry.first->setEnabled(true);
        entry.first->setUpLabelImg(RibbonTools::normalImage(QStringLiteral("monitorTab"), entry.second),
                                   RibbonTools::disabledImage(QStringLiteral("monitorTab"), entry.second));
    }
    monitor->getVersionInfoBtn()->click();
    gallery::saveShot(&monitorPage, Area, QStringLiteral("monitor_running_%1.png").arg(suffix));

    auto* edit = new EditToolWidget;
    edit->updateLanguage();
    // The board's title as the main window gives it (the same text is translated for the project form).
    edit->getCabinetBoard()->setTitleText(QCoreApplication::translate("CreateProjectForm", "箱体管理"));
    // Eight different patterns, with the first repeated to make up nine buttons. The names are
    // plain ASCII, which QLatin1String needs.
    for (const char* pattern : {"LeftTopToRightBottom", "RightTopToLeftBottom", "RightBottomToLeftTop",
                                "LeftBottomToRightTop", "TopRightToBottomLeft", "TopLeftToBottomRight",
                                "BottomLeftToTopRight", "BottomRightToTopLeft", "LeftTopToRightBottom"})
        edit->addCabinetLineWidget(wiringButton(QLatin1String(pattern)));
    edit->getViewComboBox()->addImageItem(QStringLiteral(":/Resource/Image/editTab/btn_FrontView_normal.png"),
                                          QCoreApplication::translate("MainWindow", "正视图"));
    edit->getViewComboBox()->addImageItem(QStringLiteral(":/Resource/Image/editTab/btn_BackView_normal.png"),
                                          QCoreApplication::translate("MainWindow", "背视图"));
    edit->getViewComboBox()->setCurrentIndex(0);
    RibbonPage editPage(edit);
    gallery::saveShot(&editPage, Area, QStringLiteral("edit_%1.png").arg(suffix));
    // The hardware tools switched off (a device of the screen in edit mode).
    edit->setBreakConnectionBtnEnabled(false);
    edit->setCabinetLineGroupEnabled(false);
    edit->setCabinetBoardEnabled(false);
    // Same page as the shot before, so the two pictures differ in the three switches above and
    // nothing else.
    gallery::saveShot(&editPage, Area, QStringLiteral("edit_locked_%1.png").arg(suffix));

    auto* device = new DeviceToolWidget;
    device->updateLanguage();
    for (int i = 0; i < 3; ++i)
        device->getTestDisplayComboBox()->addImageItem(
            QStringLiteral(":/Resource/Image/deviceTab/testImage/%1.png").arg(i), QStringLiteral("%1").arg(i));
    device->getTestDisplayComboBox()->setCurrentIndex(0);
    RibbonPage devicePage(device);
    gallery::saveShot(&devicePage, Area, QStringLiteral("device_online_%1.png").arg(suffix));
    device->setHotBackBtnEnabled(false);
    device->setToolFactoryBtnEnabled(false);
    device->setApertureBtnEnabled(false);
    device->setBrightnessAdjustBtnEnabled(false);
    device->setMultiBatchBtnEnabled(false);
    gallery::saveShot(&devicePage, Area, QStringLiteral("device_locked_%1.png").arg(suffix));
    // Of the five buttons locked for the previous shot, this is the one still visible in the next.
    // The loop below hides the other four, so their disabled state need not be undone.
    device->setHotBackBtnEnabled(true);
    // The braced list becomes one initializer_list of member pointers, so each setter in it must
    // have the same signature. A setter with another parameter list has to be called separately.
    for (auto setter : {&DeviceToolWidget::setApertureBtnVisible, &DeviceToolWidget::setTestDisplayBtnVisible,
                        &DeviceToolWidget::setReconnectBtnVisible, &DeviceToolWidget::setRefreshBtnVisible,
                        &DeviceToolWidget::setConnectGroupVisible, &DeviceToolWidget::setMappingBtnVisible,
                        &DeviceToolWidget::setToolFactoryBtnVisible, &DeviceToolWidget::setBrightnessAdjustBtnVisible,
                        &DeviceToolWidget::setScreenToolGroupVisible, &DeviceToolWidget::setMultiBatchBtnVisible})
        (device->*setter)(false);
    gallery::saveShot(&devicePage, Area, QStringLiteral("device_offline_%1.png").arg(suffix));

    CombineToolBtnWidget combined;
    // The name has to match the QFrame#RibbonPage selector in the next statement. This widget
    // stands alone and is not placed in a RibbonPage.
    combined.setObjectName(QStringLiteral("RibbonPage"));
    combined.setStyleSheet(QStringLiteral("QFrame#RibbonPage{background:rgb(48,50,56);}"));
    combined.setToolBtnFixedSize(40, 40);
    combined.setLabelFixedSize(70, 16);
    // The first three images are the same normal picture; the last one differs and is the disabled
    // picture.
    combined.setBtnStyleSheet(RibbonTools::normalImage(QStringLiteral("deviceTab"), QStringLiteral("Refresh")),
                              RibbonTools::normalImage(QStringLiteral("deviceTab"), QStringLiteral("Refresh")),
                              RibbonTools::normalImage(QStringLiteral("deviceTab"), QStringLiteral("Refresh")),
                              RibbonTools::disabledImage(QStringLiteral("deviceTab"), QStringLiteral("Refresh")));
    combined.setLabelText(QCoreApplication::translate("DeviceToolWidget", "刷新设备"));
    combined.resize(90, 70);
    gallery::saveShot(&combined, Area, QStringLiteral("combined_%1.png").arg(suffix));
    m_language.install(QString());
}

void TestMainWindowGallery::dialogs()
{
    QFETCH(QString, language);
    QVERIFY2(m_language.install(language), qPrintable(language));
    const QString suffix = gallery::suffixOf(language);

    AdvancedDialog advanced;
    advanced.updateLanguage();
    gallery::saveShot(&advanced, Area, QStringLiteral("advanced_%1.png").arg(suffix));
    // The offline shot is taken from the dialog already photographed, with the online check
    // disabled and the grid option clicked, so the first shot has to come before these calls.
    advanced.setOnlineStateCheckDisabled(true);
    advanced.snapToGridRadio()->click();
    gallery::saveShot(&advanced, Area, QStringLiteral("advanced_offline_%1.png").arg(suffix));
    advanced.hide();

    ScreenBrightnessAdjustDialog brightness;
    brightness.updateLanguage();
    brightness.brightnessSlider()->setValue(178);
    gallery::saveShot(&brightness, Area, QStringLiteral("brightness_%1.png").arg(suffix));
    brightness.hide();
    m_language.install(QString());
}

// Supplies a main() with a QApplication, which widgets require. The moc file is included below it
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestMainWindowGallery)
#include "tst_mainwindow_gallery.moc"
