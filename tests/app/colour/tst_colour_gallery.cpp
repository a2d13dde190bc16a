// Gallery of the Colour page, in Chinese and in English: the main window's
// page online with the custom colour temperature folded and open, CrispView
// on, the gain section shown and hidden, and the page offline; and a row of
// gamut entry buttons in each face.
#include "fixtures/GallerySupport.h"

#include "AdjustRecvingParam.h"
#include "CheckBoxEx.h"
#include "ColorAdjustFrame.h"
#include "ColourPage.h"
#include "CustomAdjustGain.h"
#include "DevicePropertyData.h"
#include "MainWindow.h"
#include "MainWindowWidgets.h"
#include "MultiFunctionButton.h"
#include "ProgramFolder.h"
#include "SystemConfigManager.h"
#include "ToolButtonCombine.h"

#include <QHBoxLayout>
#include <QTemporaryDir>
#include <QtTest>

// Renders the Colour page and a row of gamut buttons to PNG files, once per language row, and
// checks a few heights, hidden states and pixel colours along the way. Qt Test runs initTestCase
// first, so the configuration is loaded before a window is built. The page test drives one window
// through successive states, each building on the one before, so its steps cannot be reordered
// freely. The button test needs no main window.
class TestColourGallery : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void colourPage_data() { gallery::addLanguageRows(); }
    void colourPage();
    void gamutButtons_data() { gallery::addLanguageRows(); }
    void gamutButtons();

private:
    // Deleted with its contents when the test object goes, so the path given to loadSystemConfig
    // stays valid through both tests.
    QTemporaryDir m_config;
};

void TestColourGallery::initTestCase()
{
    // Must come before the configuration loads, so that QStandardPaths lookups resolve to Qt's
    // test locations, not the user's own.
    QStandardPaths::setTestModeEnabled(true);
    ProgramFolder::setPath(QStringLiteral(TESSMATE_BIN_DIR));
    QVERIFY(SystemConfigManager::getInstance()->loadSystemConfig(QStringLiteral("config.cfg"), m_config.path()));
}

void TestColourGallery::colourPage()
{
    QFETCH(QString, language);
    // Declared before the window, so it is destroyed after it.
    gallery::Language lang;
    QVERIFY(lang.install(language));
    const QString suffix = gallery::suffixOf(language);
    MainWindow window(nullptr);
    window.updateLanguage();
    window.resize(1500, 900);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QWidget* content = window.widgets().colourTabContent();
    ColourPage* page = window.widgets().colourPage();

    window.setOnlineMode(true);
    gallery::settle();
    QVERIFY(content->grab().save(gallery::path(QStringLiteral("colour"), QStringLiteral("page_online_folded_%1.png").arg(suffix))));
    page->colorAdjustFrame()->customColorTempButton()->click();
    // isHidden() reads the widget's own hidden flag, so the result does not depend on whether its
    // parents are on screen.
    QVERIFY(!page->customAdjustGain()->isHidden());
    page->adjustRecvingParam()->crispViewBox()->setChecked(true);
    gallery::settle();
    // The sum is 955, taller than the 900 pixel window; grab() renders the whole widget, not just
    // the part in view.
    QCOMPARE(content->height(), 269 + 144 + 187 + 105 + 36 + 81 + 133);
    const QPixmap open = content->grab();
    QVERIFY(open.save(gallery::path(QStringLiteral("colour"), QStringLiteral("page_online_open_crispview_gain_%1.png").arg(suffix))));
    QVERIFY(gallery::distinctColours(open) > 8);

    // A card whose chip has no gain: the gain section goes.
    DevicePropertyData record;
    ScanBoardParam param;
    param.setChipType(0);
    record.setScanBoardParam(QStringLiteral("0-0"), param);
    // The key must match the one the parameters were stored under just above.
    page->showCabinetParameters(record, QStringLiteral("0-0"));
    QVERIFY(page->customAdjustGain()->isHidden());
    gallery::settle();
    QVERIFY(content->grab().save(gallery::path(QStringLiteral("colour"), QStringLiteral("page_online_open_nogain_%1.png").arg(suffix))));

    window.setOnlineMode(false);
    gallery::settle();
    // Only the first term of the open sum remains, although the test never folded the custom
    // section again.
    QCOMPARE(content->height(), 269);
    QVERIFY(content->grab().save(gallery::path(QStringLiteral("colour"), QStringLiteral("page_offline_%1.png").arg(suffix))));
}

void TestColourGallery::gamutButtons()
{
    QFETCH(QString, language);
    gallery::Language lang;
    QVERIFY(lang.install(language));
    QWidget row;
    row.setStyleSheet(QStringLiteral("background:rgb(36,36,43);"));
    auto* layout = new QHBoxLayout(&row);
    const QStringList names{QCoreApplication::translate("ColourGallery", "不启用"), QStringLiteral("PAL"),
                            QStringLiteral("NTSC"), QStringLiteral("一个很长的自定义色域")};
    QList<MultiFunctionButton*> buttons;
    for (const QString& name : names) {
        auto* button = new MultiFunctionButton(&row);
        button->setButtonSize(70, 46);
        button->setCheckable(true);
        button->enableHoverStyle();
        button->setText(name);
        layout->addWidget(button);
        buttons << button;
    }
    buttons.at(1)->setSelected(true);
    // Sent directly, so hover shows without a real pointer; sendEvent is synchronous and takes no
    // ownership, so a stack event will do.
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(buttons.at(3), &enter);
    gallery::saveShot(&row, QStringLiteral("colour"), QStringLiteral("gamut_buttons_%1.png").arg(gallery::suffixOf(language)));
    // The selected entry shows the pressed face, the others the normal one.
    const QImage pressed = buttons.at(1)->contentButton()->grab().toImage();
    // Index 2 is neither selected nor hovered, unlike 1 and 3.
    const QImage normal = buttons.at(2)->contentButton()->grab().toImage();
    const QColor centre = pressed.pixelColor(5, pressed.height() / 2);
    // A tint test, not an exact colour: the row background (36,36,43) differs by 7, which would
    // fail here and pass the plain check below.
    QVERIFY(centre.blue() > centre.red() + 40);
    const QColor plain = normal.pixelColor(5, normal.height() / 2);
    QVERIFY(qAbs(plain.blue() - plain.red()) < 20);
}

QTEST_MAIN(TestColourGallery)
#include "tst_colour_gallery.moc"
