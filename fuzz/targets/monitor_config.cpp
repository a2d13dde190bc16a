// The monitoring configuration page over a stored configuration: the bytes
// go through deserializeConfigData as config.cfg does; a screen model is
// made of the configured screens and their cabinets; then the page loads,
// every screen is shown alone, and every dialog is opened and confirmed.
//
// Input: the whole stored configuration.
#include "FuzzSupport.h"

#include "CabinetBaseItem.h"
#include "CabinetInScreenModelData.h"
#include "CabinetMonitorConfig.h"
#include "CardConfigDialogs.h"
#include "ConfigureProperty.h"
#include "DataSourceDialogs.h"
#include "MonitorConfigData.h"
#include "MonitorConfigWidget.h"
#include "MonitorDevSourceCfg.h"
#include "PushButtonEx.h"
#include "ScreenBoxSelecte.h"
#include "ScreenCanvasScene.h"
#include "ScreenCanvasView.h"
#include "ScreenModelData.h"
#include "ScreenMonitorConfig.h"
#include "ScreenUnitModelData.h"
#include "SerializeController.h"
#include "StatusModelController.h"
#include "UserConfigureInfo.h"

#include <QApplication>
#include <QCheckBox>
#include <QSpinBox>

using namespace monitorhub;

namespace {

// Counts the units built, so null screens in the configuration don't use up the limit.
constexpr int MaxScreens = 4;
// Bounds the entry index, not the cabinets made: null entries among the first 64 count too.
constexpr int MaxCabinets = 64;

// Runs first in each pass, because a QWidget can't be constructed before a QApplication exists.
// Only the first pass builds one; later passes find qApp set and return.
void ensureWidgets()
{
    if (qApp)
        return;
    // Qt reads this variable while QApplication is constructed, so it must be set beforehand. The
    // offscreen platform needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    fuzz::silenceMessages();
    // QApplication keeps a reference to argc and the argv pointer for its whole life, hence the
    // static storage.
    static int argc = 1;
    static char name[] = "fuzz_monitor_config";
    static char* argv[] = {name, nullptr};
    // Never deleted, so that later passes reuse it through qApp.
    new QApplication(argc, argv);
}

void switchEverythingOn(StatusModelController& controller)
{
    QList<ConfigureProperty*> entries;
    for (int id : {1000, 1001, 1002, 1003, 1004, 1005, 1006, 1007, 1010, 1013, 1014}) {
        auto* entry = new ConfigureProperty;
        entry->setConfigureType(id);
        entry->setIsOpen(true);
        entries.append(entry);
    }
    UserConfigureInfo info;
    info.setListConfigureProperty(entries);
    // The entries are freed before info goes to the controller, so info must not still hold these
    // pointers by then.
    qDeleteAll(entries);
    controller.setUserConfigureInfo(&info);
}

// The screens the configuration names, each with a cabinet per entry.
void modelFromConfig(StatusModelController& controller)
{
    ScreenModelData model;
    QList<ScreenUnitModelData*> units;
    const QList<ScreenMonitorConfig*> screens = controller.getMonitorConfigData()->getLsScreenConfigData();
    for (int s = 0; s < screens.size() && units.size() < MaxScreens; ++s) {
        ScreenMonitorConfig* screen = screens.at(s);
        if (!screen)
            continue;
        auto* unit = new ScreenUnitModelData;
        unit->setStrScreenName(screen->getStrScreenName());
        QList<CabinetInScreenModelData*> cabinets;
        const QList<CabinetMonitorConfig*> entries = screen->getListCabinetsInScreen();
        for (int i = 0; i < entries.size() && i < MaxCabinets; ++i) {
            CabinetMonitorConfig* entry = entries.at(i);
            if (!entry)
                continue;
            auto* cabinet = new CabinetInScreenModelData;
            cabinet->setStrScreenName(screen->getStrScreenName());
            cabinet->setStrComName(entry->getStrCommPortName());
            cabinet->setDeviceID(entry->getDeviceID());
            cabinet->setNetPortID(entry->getNetportID());
            cabinet->setConnnectID(entry->getConnectID());
            // Lays the cabinets out eight to a row in 64-unit squares: entry 10 lands at x 128, y
            // 64, and entry 63 at 448, 448. A null entry leaves its square empty, as i still
            // advances.
            cabinet->setXPos((i % 8) * 64);
            cabinet->setYPos((i / 8) * 64);
            cabinet->setWidth(64);
            cabinet->setHeight(64);
            cabinets << cabinet;
        }
        unit->setListModelScanCardUnion(cabinets);
        units << unit;
    }
    model.setListScreenUnitModelData(units, false);
    controller.setScreenModeData(&model);
}

// Calls each opening slot before its dialog is confirmed. The fan, power and monitor card dialogs
// share a base class, so one loop can also edit their pages first.
void confirmAll(MonitorConfigWidget& page)
{
    // The buttons' own slots: a disabled page would swallow the clicks.
    page.slot_pushBtnTemperatureClicked();
    page.slot_pushBtnHumidityClicked();
    page.slot_pushBtnVoltageClicked();
    page.slot_pushBtnFanClicked();
    page.slot_pushBtnPowerClicked();
    page.slot_monitorCardBtnClicked();
    page.slot_signalConfigBtnClicked();
    page.temperatureDialog()->slot_confirmBtnClicked();
    page.humidityDialog()->slot_confirmBtnClicked();
    page.voltageDialog()->slot_confirmBtnClicked();
    // The casts give the braced list a single element type, which its deduction requires.
    for (CardConfigDialog* dialog : {static_cast<CardConfigDialog*>(page.fanDialog()),
                                     static_cast<CardConfigDialog*>(page.powerDialog()),
                                     static_cast<CardConfigDialog*>(page.monitorCardDialog())}) {
        for (CardConfigPage* tab : dialog->pages()) {
            // The cabinets are selected before the spin boxes change, so edits that act on the
            // selection reach all of them.
            for (CabinetBaseItem* item : tab->getScreenCanvasView()->scene()->cabinetItems())
                item->setSelected(true);
            // A box already at its maximum emits no valueChanged, since setValue signals only a
            // real change.
            for (QSpinBox* box : tab->findChildren<QSpinBox*>())
                box->setValue(box->maximum());
        }
        dialog->slot_confirmBtnClicked();
    }
    page.sourceDialog()->accept();
}

} // namespace

// The order matters: the bytes fill the controller's configuration, modelFromConfig reads the
// screens back from it, and only then is the page attached.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ensureWidgets();
    StatusModelController controller;
    SerializeController serializer;
    serializer.modelController = &controller;
    serializer.deserializeConfigData(QByteArray(reinterpret_cast<const char*>(data), int(size)));
    modelFromConfig(controller);
    switchEverythingOn(controller);

    // Declared after the controller, so it is destroyed first, while the controller it points to
    // still exists.
    MonitorConfigWidget page;
    page.setModelController(&controller);
    // Emitted by hand to announce screen data, after the page has its controller and before the
    // screen boxes are fetched.
    emit controller.signal_realTimeModelNotifyData(true, Cmd_ScreenData);
    ScreenBoxSelecte* selector = page.screenSelector();
    const QList<QCheckBox*> boxes = selector->screenBoxes();
    for (int i = 0; i < boxes.size(); ++i) {
        // Leaves the select-all box unchecked from either start: if this click checks it, the
        // second clears it. Clicking box i then acts on a cleared selection.
        selector->selectAllBox()->click();
        if (selector->selectAllBox()->isChecked())
            selector->selectAllBox()->click();
        boxes.at(i)->click();
    }
    // The reverse of the loop's step: the box ends checked, so the dialogs are confirmed with
    // select-all on.
    selector->selectAllBox()->click();
    if (!selector->selectAllBox()->isChecked())
        selector->selectAllBox()->click();
    confirmAll(page);
    // The result must still serialize.
    (void)serializer.serializeConfigData();
    return 0;
}
