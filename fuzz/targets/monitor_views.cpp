// The monitoring window's views over what the monitor link delivers: a
// screen payload (answer 2) and a sending-card payload (answer 10) go into a
// model controller as the main program's link puts them there; then every
// cabinet of every screen is drawn, hovered and opened on its cabinet page,
// and every sending device is drawn on both of its pages.
//
// Input: one byte, the fan pulses per revolution given to every cabinet
// (signed: 0 and below must show N/A and divide nothing); three bytes, the
// screen payload's length (little-endian); the screen payload; the rest,
// the sending-card payload.
#include "FuzzSupport.h"

#include "CabinetBaseItem.h"
#include "CabinetInScreenModelData.h"
#include "CabinetMonitorConfig.h"
#include "CabinetMonitorWidget.h"
#include "ConfigureProperty.h"
#include "DeviceModelData.h"
#include "DeviceSourceAndPortInfoWidget.h"
#include "FanConfigInfo.h"
#include "FanMonitorWidget.h"
#include "LampPanelMonitorWidget.h"
#include "MonitorConfigData.h"
#include "PowerMonitorWidget.h"
#include "PowerScannerCardWidget.h"
#include "ScreenCanvasScene.h"
#include "ScreenCanvasView.h"
#include "ScreenModelData.h"
#include "ScreenMonitorConfig.h"
#include "ScreenMonitorWidget.h"
#include "ScreenUnitModelData.h"
#include "ScrollWidget.h"
#include "ScrollWidgetContent.h"
#include "SendCardModelData.h"
#include "SendCardPortModelData.h"
#include "SerializeController.h"
#include "StatusModelController.h"
#include "UserConfigureInfo.h"
#include "WindingMonitorWidget.h"

#include <QApplication>
#include <QToolButton>

#include <memory>

using namespace monitorhub;

namespace {

// Bounds that keep one input quick; the payloads may name thousands.
constexpr int MaxScreens = 4;
constexpr int MaxCabinets = 64;
constexpr int MaxDevices = 16;

void ensureWidgets()
{
    if (qApp)
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    fuzz::silenceMessages();
    static int argc = 1;
    static char name[] = "fuzz_monitor_views";
    static char* argv[] = {name, nullptr};
    // Lives until the process ends, as the fuzzer never returns.
    new QApplication(argc, argv);
}

// Every feature on, so that every panel and row is drawn.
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
    qDeleteAll(entries);
    controller.setUserConfigureInfo(&info);
}

void collectEverything(StatusModelController& controller, int pulses)
{
    for (ScreenMonitorConfig* screen : controller.getMonitorConfigData()->getLsScreenConfigData()) {
        if (!screen)
            continue;
        screen->setIsCollectMonitorCardInfo(true);
        screen->setIsCollectHubCardInfo(true);
        screen->setIsCollectGateStatus(true);
        screen->setIsCollectFogStatus(true);
        screen->setIsCollectCableStatus(true);
        for (CabinetMonitorConfig* cabinet : screen->getListCabinetsInScreen()) {
            if (cabinet && cabinet->getFanConfigInfo())
                cabinet->getFanConfigInfo()->setPaulsNum(pulses);
        }
    }
}

void drawScreen(StatusModelController& controller, const QString& name)
{
    auto page = std::make_unique<ScreenMonitorWidget>(&controller);
    page->resize(800, 600);
    page->show();
    page->setScreenName(name);
    page->updateData(name);
    page->setShrink(false);
    int drawn = 0;
    for (CabinetBaseItem* item : page->canvas()->scene()->cabinetItems()) {
        if (++drawn > MaxCabinets)
            break;
        emit item->signal_itemHoverEnter(item->boundingRect().center());
        emit item->signal_itemHoverLeave();
        emit item->signal_itemDoubleClick();
        fuzz::settle();
        if (CabinetMonitorWidget* detail = page->detailWidget()) {
            if (detail->isVisible())
                detail->returnButton()->click();
        }
    }
    // A second notification over the same page, as the next refresh brings.
    page->updateData(name);
    page->updateLanguage();
    page->releaseCabinetWidget();
    page.reset();
    fuzz::settle();
}

void drawDevice(StatusModelController& controller, DeviceModelData* device)
{
    auto page = std::make_unique<DeviceSourceAndPortInfoWidget>(&controller);
    page->resize(900, 320);
    page->show();
    page->setDeviceModelData(device);
    page->setInputSourcePage(true);
    page->slot_inputSourceBtnClicked();
    page->slot_backUpBtnClicked();
    page->updateDeviceInfo();
    page->updateLanguage();
    page.reset();
    fuzz::settle();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ensureWidgets();
    fuzz::InputCursor input(data, size);
    const int pulses = int(static_cast<int8_t>(input.byte()));
    const int length = int(input.word()) | (int(input.byte()) << 16);
    const QByteArray rest = input.rest();
    const QByteArray screens = rest.left(length);
    const QByteArray cards = rest.mid(qMin(length, rest.size()));

    StatusModelController controller;
    switchEverythingOn(controller);
    SerializeController serializer;
    serializer.modelController = &controller;
    serializer.monitorClientDeserializeJsonData(Cmd_ScreenData, screens);
    controller.slot_receiveMPNotifyData(true, Cmd_ScreenData);
    serializer.monitorClientDeserializeJsonData(Cmd_SendCardRefresh, cards);
    controller.slot_receiveMPNotifyData(true, Cmd_SendCardRefresh);
    collectEverything(controller, pulses);

    // Names first: the pages read the controller, which they never change.
    QStringList names;
    for (ScreenUnitModelData* screen : controller.getScreenModeData()->getListScreenUnitModelData()) {
        if (screen && names.size() < MaxScreens)
            names.append(screen->getStrScreenName());
    }
    for (const QString& name : qAsConst(names))
        drawScreen(controller, name);

    int devices = 0;
    const QMap<QString, SendCardPortModelData*> ports = controller.getSendCardModelData()->getMapModelSendCardPort();
    for (SendCardPortModelData* port : ports) {
        if (!port)
            continue;
        for (DeviceModelData* device : port->getListModelSendCardUnit()) {
            if (device && devices++ < MaxDevices)
                drawDevice(controller, device);
        }
    }
    return 0;
}
