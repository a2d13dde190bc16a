// The monitoring window's error-rate and version pages over what the monitor
// link delivers: a screen payload (answer 2) builds the error-rate page's
// tabs; then either an error-rate answer (3) comes for a check of the first
// screen, whose cabinets are judged, hovered and relabelled, or a version
// answer (4, 5 or 6) comes for a refresh of the version page, whose tables
// are filled, folded and resized. Each answer comes twice, as the next
// refresh brings it, the second time unasked.
//
// Input: one byte, the answer (bits 0-1: 3, 4, 5, 6) and the reads of the
// check (bits 2-3: 2 to 5); three bytes, the screen payload's length
// (little-endian); the screen payload; the rest, the answer's payload.
#include "FuzzSupport.h"

#include "AppointRefreshModel.h"
#include "CabinetBaseItem.h"
#include "CardBasicInformation.h"
#include "CustomTableWidget.h"
#include "DeviceScanCardBase.h"
#include "ErrorRateCheck.h"
#include "LoadDeviceScanCardXml.h"
#include "MonitorConfigData.h"
#include "PushButtonEx.h"
#include "ScreenCanvasScene.h"
#include "ScreenCanvasView.h"
#include "ScreenMonitorConfig.h"
#include "SerializeController.h"
#include "StatusModelController.h"
#include "VersionInfo.h"

#include <QApplication>
#include <QSpinBox>
#include <QToolButton>

#include <memory>

using namespace monitorhub;

namespace {

// Bounds that keep one input quick; the payloads may name thousands.
constexpr int MaxHovered = 64;

void ensureWidgets()
{
    if (qApp)
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    fuzz::silenceMessages();
    static int argc = 1;
    static char name[] = "fuzz_monitor_pages";
    static char* argv[] = {name, nullptr};
    // Lives until the process ends, as the fuzzer never returns.
    new QApplication(argc, argv);
}

// Receiving-card names for the version page, as the card catalogue gives them.
void giveCatalogue(StatusModelController& controller)
{
    auto* catalogue = new LoadDeviceScanCardXml;
    QMap<int, DeviceScanCardBase*> cards;
    for (int model : {0x4101, 0x6106, 0x0101}) {
        auto* base = new DeviceScanCardBase;
        CardBasicInformation basic;
        basic.setName(QStringLiteral("card %1").arg(model, 4, 16));
        base->setBasicInformation(basic);
        cards.insert(model, base);
    }
    catalogue->setMapDeviceScanCardBase(cards);
    controller.setLoadDeviceScanCard(catalogue);
}

void collectErrorRates(StatusModelController& controller)
{
    for (ScreenMonitorConfig* screen : controller.getMonitorConfigData()->getLsScreenConfigData()) {
        if (screen)
            screen->setIsCollectErrorRate(true);
    }
}

void checkErrorRate(StatusModelController& controller, SerializeController& serializer, const QByteArray& payload,
                    int reads)
{
    auto page = std::make_unique<ErrorRateCheck>(&controller);
    page->resize(900, 600);
    page->show();
    page->updateErrorRateData();
    page->readCountBox()->setValue(reads);
    for (int pass = 0; pass < 2; ++pass) {
        // Each answer to a check of its own: the page takes no other.
        page->refreshButton()->click();
        serializer.monitorClientDeserializeJsonData(Cmd_ErrorRateData, payload);
        controller.slot_receiveMPNotifyData(true, Cmd_ErrorRateData);
        fuzz::settle();
        int hovered = 0;
        for (ScreenCanvasView* view : page->views()) {
            for (CabinetBaseItem* item : view->scene()->cabinetItems()) {
                if (++hovered > MaxHovered)
                    break;
                emit item->signal_itemHoverEnter(item->boundingRect().center());
                emit item->signal_itemHoverLeave();
            }
        }
    }
    page->updateLanguage();
    page->updateCabinetStates();
    page.reset();
    fuzz::settle();
}

void refreshVersions(StatusModelController& controller, SerializeController& serializer, const QByteArray& payload,
                     enum_socket_cmd_Type type)
{
    auto page = std::make_unique<VersionInfo>(&controller);
    page->resize(1000, 600);
    page->show();
    if (type == Cmd_SenderVersion)
        page->sendingRefreshButton()->click();
    else if (type == Cmd_ScannerVersion)
        page->receivingRefreshButton()->click();
    else
        page->refreshAllButton()->click();
    for (int pass = 0; pass < 2; ++pass) {
        serializer.monitorClientDeserializeJsonData(type, payload);
        controller.slot_receiveMPNotifyData(true, type);
        fuzz::settle();
    }
    page->sendingFoldButton()->click();
    page->receivingFoldButton()->click();
    page->resize(640, 400);
    page->updateLanguage();
    page->receivingFoldButton()->click();
    // A failed answer after all: the tables keep what they show.
    controller.slot_receiveMPNotifyData(false, type);
    page.reset();
    fuzz::settle();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ensureWidgets();
    fuzz::InputCursor input(data, size);
    const int choice = input.byte();
    const auto answer = enum_socket_cmd_Type(Cmd_ErrorRateData + (choice & 0x3));
    const int reads = 2 + ((choice >> 2) & 0x3);
    const int length = int(input.word()) | (int(input.byte()) << 16);
    const QByteArray rest = input.rest();
    const QByteArray screens = rest.left(length);
    const QByteArray payload = rest.mid(qMin(length, rest.size()));

    StatusModelController controller;
    giveCatalogue(controller);
    SerializeController serializer;
    serializer.modelController = &controller;
    serializer.monitorClientDeserializeJsonData(Cmd_ScreenData, screens);
    controller.slot_receiveMPNotifyData(true, Cmd_ScreenData);
    collectErrorRates(controller);

    if (answer == Cmd_ErrorRateData)
        checkErrorRate(controller, serializer, payload, reads);
    else
        refreshVersions(controller, serializer, payload, answer);
    return 0;
}
