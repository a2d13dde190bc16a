// The plug-in's device tree built (first build), changed to a language that
// keeps its ports, and updated by the server's automatic update, once with
// nothing changed (entries kept) and once with the model renamed (entries
// made anew), for 4 ports x 32 devices and 16 ports x 127 devices, beside a plain
// widget holding as many QToolButton headers and QCheckBox rows under one
// sheet, built and rebuilt the same way; then 130 source buttons (both rows
// of the control page) built beside 130 plain QToolButtons.
//
//   bench_krelay_lists [--runs N]   (default 5)
//
// Goals: each within 3 times its plain widget (the language change and the
// update beside the plain rebuild); the large tree within 20 times the small
// one.

#include "BrowseDeviceTreeWidget.h"
#include "BrowseInfoConrtolWidget.h"
#include "DeviceSendCardAssociateBase.h"
#include "KRelayGlobals.h"
#include "inputProperty.h"
#include "DeviceCapability.h"
#include "DeviceDataAdapterForKrelay.h"
#include "DeviceSendCardParas.h"
#include "KRelayPanelTables.h"
#include "SourceTypeDisplay.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <functional>

using namespace krelay;

namespace {

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0.0 : values.at(values.size() / 2);
}

double timeIt(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    // What the event loop would do next: polish the new widgets, lay them
    // out, free the old ones (for the tree and the plain widget alike).
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return timer.nsecsElapsed() / 1e6;
}

const QString kSheet = QStringLiteral("QCheckBox{color:rgb(230,230,230);spacing:5px;}"
                                      "QToolButton{background:rgb(75,80,87);color:rgb(230,230,230);}");

void fillPlain(QWidget* host, int ports, int devices)
{
    auto* layout = new QVBoxLayout(host);
    for (int p = 0; p < ports; ++p) {
        auto* header = new QToolButton(host);
        header->setText(QStringLiteral("COM%1").arg(p));
        header->setFixedSize(300, 52);
        layout->addWidget(header);
        for (int d = 0; d < devices; ++d) {
            auto* box = new QCheckBox(QStringLiteral("M-%1").arg(d + 1), host);
            box->setFixedSize(200, 20);
            box->setChecked(p == 0);
            layout->addWidget(box);
        }
    }
}

struct Figures
{
    double build = 0, rebuild = 0, update = 0, renamed = 0, plainBuild = 0, plainRebuild = 0;
};

Figures measureTree(int ports, int devices, int runs, DeviceCapability* model)
{
    BrowseDeviceTreeWidget::DeviceMap map;
    QList<DeviceBaseInfo> list;
    for (int p = 0; p < ports; ++p) {
        for (int d = 0; d < devices; ++d) {
            const DeviceBaseInfo device(model->ModelID, QStringLiteral("COM%1").arg(p), static_cast<signed char>(d),
                                        true, 8);
            auto* record = new DeviceSendCardParas(device, false);
            record->setDeviceCapability(model);
            map[device.getCommPortName()].insert(d, record);
            list << device;
        }
    }
    DeviceDataAdapterForKrelay::getInstance()->setDeviceList(list);
    QList<double> build, rebuild, update, renamed, plainBuild, plainRebuild;
    for (int run = 0; run < runs; ++run) {
        for (const auto& port : qAsConst(map)) {
            for (DeviceSendCardParas* record : port)
                record->setAvailable(false);
        }
        auto* tree = new BrowseDeviceTreeWidget(307, 600, nullptr);
        tree->setStyleSheet(kSheet);
        tree->updateLanguage(QString::fromUtf8("中文(zh-cn)"));
        build << timeIt([&] { tree->setDeviceMap(map); });
        rebuild << timeIt([&] { tree->updateLanguage(QString::fromUtf8("中文(zh-cn)")); });
        delete tree;

        auto* plain = new QWidget;
        plain->setStyleSheet(kSheet);
        plainBuild << timeIt([&] { fillPlain(plain, ports, devices); });
        plainRebuild << timeIt([&] {
            qDeleteAll(plain->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
            delete plain->layout();
            fillPlain(plain, ports, devices);
        });
        delete plain;
    }
    // The update hands the map to the adapter, whose later reads would make
    // the builds above dearer: timed apart, and the adapter lets go after.
    for (int run = 0; run < runs; ++run) {
        for (const auto& port : qAsConst(map)) {
            for (DeviceSendCardParas* record : port)
                record->setAvailable(false);
        }
        auto* tree = new BrowseDeviceTreeWidget(307, 600, nullptr);
        tree->setStyleSheet(kSheet);
        tree->updateLanguage(QString::fromUtf8("中文(zh-cn)"));
        tree->setDeviceMap(map);
        QCoreApplication::sendPostedEvents();
        update << timeIt([&] { tree->slot_autoUpdateController(); });
        // A model renamed on the server: every entry is made anew.
        const QString name = model->Name;
        model->Name = name + QLatin1Char('2');
        renamed << timeIt([&] { tree->slot_autoUpdateController(); });
        model->Name = name;
        delete tree;
    }
    DeviceDataAdapterForKrelay::getInstance()->setDeviceSendCardParasMap({});
    for (const auto& port : qAsConst(map))
        qDeleteAll(port);
    return {median(build), median(rebuild), median(update), median(renamed), median(plainBuild), median(plainRebuild)};
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    int runs = 5;
    for (int i = 1; i + 1 < argc; ++i) {
        if (qstrcmp(argv[i], "--runs") == 0)
            runs = qMax(1, atoi(argv[i + 1]));
    }
    DeviceCapability model;
    model.ModelID = 0x1103;
    model.Name = QStringLiteral("M");
    model.Country = 2;
    DeviceDataAdapterForKrelay::getInstance()->setDeviceCapabilityMap({{{1.0, 0x1103}, &model}});

    bool ok = true;
    const Figures small = measureTree(4, 32, runs, &model);
    const Figures large = measureTree(16, 127, runs, &model);
    const auto report = [&ok](const char* what, double ms, double plain, double goal) {
        const double ratio = plain > 0 ? ms / plain : 0;
        std::printf("%-34s %9.2f ms  plain %9.2f ms  ratio %5.2f (goal %.0f)%s\n", what, ms, plain, ratio, goal,
                    ratio <= goal ? "" : "  MISSED");
        ok = ok && ratio <= goal;
    };
    report("tree 4x32 build", small.build, small.plainBuild, 3);
    report("tree 4x32 rebuild", small.rebuild, small.plainRebuild, 3);
    report("tree 4x32 update rebuild", small.update, small.plainRebuild, 3);
    report("tree 4x32 update, model renamed", small.renamed, small.plainRebuild, 3);
    report("tree 16x127 build", large.build, large.plainBuild, 3);
    report("tree 16x127 rebuild", large.rebuild, large.plainRebuild, 3);
    report("tree 16x127 update rebuild", large.update, large.plainRebuild, 3);
    report("tree 16x127 update, renamed", large.renamed, large.plainRebuild, 3);
    report("tree 16x127 build vs 4x32", large.build, small.build, 20);
    report("tree 16x127 rebuild vs 4x32", large.rebuild, small.rebuild, 20);
    report("tree 16x127 update vs 4x32", large.update, small.update, 20);

    // A device change of the control page: two models with different source
    // lists, so that both rows of 65 buttons are sorted out and laid out
    // again; beside it a plain widget that hides 130 tool buttons, shows as
    // many and lays them into new grids under one sheet.
    DeviceCapability first;
    first.ModelID = 0x1107;
    first.DeviceType = 1;
    first.m_inputProperty->SupportInputSwitch = true;
    DeviceCapability second;
    second.ModelID = 0x1104;
    second.DeviceType = 1;
    second.m_inputProperty->SupportInputSwitch = true;
    int n = 0;
    for (auto it = krelaySourceTable().constBegin(); it != krelaySourceTable().constEnd(); ++it, ++n) {
        const VideoSourceInput input{it.value().at(SourceName), 1, 0, 1};
        if (n % 2 == 0)
            first.m_videoSourceInputs.insert(it.key(), input);
        if (n % 3 == 0)
            second.m_videoSourceInputs.insert(it.key(), input);
    }
    DeviceSendCardParas deviceA(DeviceBaseInfo(0x1107, QStringLiteral("COM5"), 0, true, 8), false);
    deviceA.setDeviceCapability(&first);
    DeviceSendCardParas deviceB(DeviceBaseInfo(0x1104, QStringLiteral("COM6"), 0, true, 8), false);
    deviceB.setDeviceCapability(&second);
    DeviceSendCardAssociateBase handleA, handleB;
    handleA.setParas(&deviceA);
    handleB.setParas(&deviceB);
    KRelayGlobals::setOnline(true);
    QList<double> buttons, plain;
    {
        BrowseInfoConrtolWidget page(nullptr);
        page.show();
        page.slotCurrentDeviceChange(&handleA);
        QCoreApplication::processEvents();
        QWidget plainHost;
        plainHost.setStyleSheet(kSheet);
        QList<QToolButton*> plainButtons;
        auto* rows = new QVBoxLayout(&plainHost);
        for (int i = 0; i < 130; ++i) {
            auto* button = new QToolButton(&plainHost);
            button->setText(QStringLiteral("DVI1"));
            button->setFixedSize(60, 40);
            plainButtons << button;
        }
        QGridLayout* grids[2] = {nullptr, nullptr};
        plainHost.show();
        for (int run = 0; run < 2 * runs; ++run) {
            buttons << timeIt([&] {
                page.slotCurrentDeviceChange(run % 2 ? &handleA : &handleB);
                QCoreApplication::processEvents();
            });
            const int shown = run % 2 ? 33 : 22;
            plain << timeIt([&] {
                for (QToolButton* b : qAsConst(plainButtons))
                    b->hide();
                for (int g = 0; g < 2; ++g) {
                    delete grids[g];
                    grids[g] = new QGridLayout;
                    for (int i = 0; i < shown; ++i) {
                        QToolButton* b = plainButtons.at(g * 65 + i);
                        b->setStyleSheet(QString());
                        b->setEnabled(true);
                        b->show();
                        grids[g]->addWidget(b, i / 16, i % 16);
                    }
                    rows->addLayout(grids[g]);
                }
                QCoreApplication::processEvents();
            });
        }
    }
    KRelayGlobals::setOnline(false);
    report("device change, 130 source buttons", median(buttons), median(plain), 3);
    DeviceDataAdapterForKrelay::deleteInstance();
    return ok ? 0 : 1;
}
