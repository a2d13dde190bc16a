// Pictures of the monitoring configuration page for eyes, in Chinese and in
// English: the page with its defaults before any screen data, the page with
// three screens, and every dialog it opens, the card dialogs with a
// selection on their canvas.
#include "ConfigPageFixture.h"

#include "CabinetBaseItem.h"
#include "CardConfigDialogs.h"
#include "CheckBoxEx.h"
#include "DataSourceDialogs.h"
#include "MonitorDevSourceCfg.h"
#include "MonitorHub.h"
#include "PushButtonEx.h"
#include "ScreenBoxSelecte.h"
#include "ScreenCanvasScene.h"
#include "ScreenCanvasView.h"
#include "fixtures/GallerySupport.h"

#include <QtTest>

using namespace monitorhub;

// Runs once per language row and takes one hub through the whole sequence, so each picture starts
// from the state the steps before it left. The model is filled first, then the page is driven
// through its own buttons, and each dialog is rejected before the next one is photographed.
class TestMonitorHubConfigGallery : public QObject
{
    Q_OBJECT
private slots:
    void configurationPage_data() { gallery::addLanguageRows(); }
    void configurationPage();
};

namespace {

// A failed check in here returns from this helper only; the caller goes on to its next picture.
// Name and suffix are joined by an underscore, so config_fans with suffix xx is saved as
// config_fans_xx.png.
void shoot(QWidget* widget, const QString& name, const QString& suffix)
{
    widget->show();
    QVERIFY(QTest::qWaitForWindowExposed(widget));
    // The layouts and repaints the last changes posted, done before the picture.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    gallery::saveShot(widget, QStringLiteral("monitorhub"), QStringLiteral("%1_%2.png").arg(name, suffix));
}

// Selects every second item of the dialog's first page: of five items, those at 0, 2 and 4. An
// empty canvas selects nothing, but the dialog must have at least one page.
void selectSome(CardConfigDialog* dialog)
{
    CardConfigPage* page = dialog->pages().first();
    QList<CabinetBaseItem*> items = page->getScreenCanvasView()->scene()->cabinetItems();
    for (int i = 0; i < items.size(); i += 2)
        items.at(i)->setSelected(true);
}

} // namespace

void TestMonitorHubConfigGallery::configurationPage()
{
    QFETCH(QString, language);
    gallery::Language translation;
    QVERIFY(translation.install(language));
    const QString suffix = gallery::suffixOf(language);
    // Declared before the hub, so it is destroyed after it; the hub holds a pointer to it.
    StatusModelController controller;
    MonitorHub hub(&controller);
    hub.resize(1400, 860);
    hub.setCurrentMonitorType(MonitorType_MonitorConfig);
    hub.updateLanguage();
    shoot(&hub, QStringLiteral("config_defaults"), suffix);

    QList<screenfixture::Cabinet> cabinets;
    for (int i = 0; i < 12; ++i) {
        screenfixture::Cabinet c;
        // Cabinets 4 and 9 get no monitoring card, the other ten get one, so the pictures hold
        // both cases.
        c.monitorCards = i % 5 == 4 ? 0 : 1;
        cabinets << c;
    }
    configfixture::deliverScreens(controller,
                                  {QStringLiteral("Lobby"), QStringLiteral("Hall"), QStringLiteral("Roof")}, cabinets);
    ScreenMonitorConfig* lobby = configfixture::screenConfig(controller, QStringLiteral("Lobby"));
    // The switches are set straight on the model object, so the notification below has to follow
    // them before the page is photographed.
    lobby->setIsCollectMonitorCardInfo(true);
    lobby->setIsCollectHubCardInfo(true);
    configfixture::notify(controller);
    auto* page = hub.findChild<MonitorConfigWidget*>();
    QVERIFY(page);
    page->screenSelector()->screenBoxes().at(1)->click();
    page->screenSelector()->screenBoxes().at(2)->click();
    hub.updateLanguage();
    shoot(&hub, QStringLiteral("config_screens"), suffix);

    // The input-signal dialog with two devices.
    page->signalConfigButton()->setEnabled(true);
    page->signalConfigButton()->click();
    DevSourceEntry device;
    device.name = QStringLiteral("VX600");
    device.commPortName = QStringLiteral("COM3");
    device.signalCount = 4;
    device.sources = QStringList{QStringLiteral("---"), QStringLiteral("DVI"), QStringLiteral("HDMI"),
                                 QStringLiteral("DP")};
    device.selections = {{0, QStringLiteral("DVI")}, {1, QStringLiteral("HDMI")}, {2, QStringLiteral("---")},
                         {3, QStringLiteral("DP")}};
    // The copy keeps name, port and source list and differs in device id, signal count and
    // selections. Its selections again cover the indexes from 0 to signalCount - 1.
    DevSourceEntry second = device;
    second.deviceId = 1;
    second.signalCount = 2;
    second.selections = {{0, QStringLiteral("HDMI")}, {1, QStringLiteral("---")}};
    page->sourceDialog()->setDevSourceEntries({device, second});
    shoot(page->sourceDialog(), QStringLiteral("config_sources"), suffix);
    page->sourceDialog()->reject();

    for (int row : {int(MonitorConfigWidget::RowTemperature), int(MonitorConfigWidget::RowHumidity),
                    int(MonitorConfigWidget::RowVoltage)}) {
        page->rowButton(row)->setEnabled(true);
        page->rowButton(row)->click();
    }
    shoot(page->temperatureDialog(), QStringLiteral("config_temperature"), suffix);
    page->temperatureDialog()->reject();
    shoot(page->humidityDialog(), QStringLiteral("config_humidity"), suffix);
    page->humidityDialog()->reject();
    shoot(page->voltageDialog(), QStringLiteral("config_voltage"), suffix);
    page->voltageDialog()->reject();

    const QList<QPair<PushButtonEx*, QString>> cards{
        {page->rowButton(MonitorConfigWidget::RowFan), QStringLiteral("config_fans")},
        {page->rowButton(MonitorConfigWidget::RowPower), QStringLiteral("config_power")},
        {page->monitorCardButton(), QStringLiteral("config_monitorcards")}};
    for (const auto& card : cards) {
        card.first->setEnabled(true);
        card.first->click();
    }
    // Must stay in the order of the cards list above: the loop pairs dialog and picture name by
    // index.
    const QList<CardConfigDialog*> dialogs{page->fanDialog(), page->powerDialog(), page->monitorCardDialog()};
    for (int i = 0; i < dialogs.size(); ++i) {
        dialogs.at(i)->resize(900, 560);
        dialogs.at(i)->show();
        // The selection is made on a dialog already shown; the second show() inside shoot changes
        // nothing on a visible widget.
        selectSome(dialogs.at(i));
        shoot(dialogs.at(i), cards.at(i).second, suffix);
        dialogs.at(i)->reject();
    }
}

QTEST_MAIN(TestMonitorHubConfigGallery)
#include "tst_monitorhub_configgallery.moc"
