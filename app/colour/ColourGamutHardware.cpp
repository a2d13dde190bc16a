/*
 * Runs reads, sends and saves for the gamut window and turns the accessor's and queue's
 * completions into readEnded, sendEnded and saveEnded. The targets are stored first with
 * setTargets() and handed on with each later call. A read has two steps, switch and then record,
 * and the reading flag spans both; sends go through the queue, which keeps their state itself.
 */
#include "ColourGamutHardware.h"

#include "ColorRestoreInfo.h"
#include "ColourGamutAccessor.h"
#include "ColourGamutSupport.h"

ColourGamutHardware::ColourGamutHardware(IPaxServerBaseProxy* proxy, QObject* parent)
    : QObject(parent)
    , accessor(std::make_unique<ColourGamutAccessor>(proxy))
    , queue(new GamutSendQueue(accessor.get(), this))
{
    connect(queue, &GamutSendQueue::finished, this, &ColourGamutHardware::sendEnded);
    // Only a failure is handled here. After a good switch read the record is still to come, so
    // reading stays true until the second handler ends the run.
    connect(accessor.get(), &ColourGamutAccessor::signal_completedReadColorRestoreSwitch, this, [this](void*, bool ok) {
        if (ok)
            return;
        // The read ends here: the record is not asked for.
        reading = false;
        emit readEnded(false);
    });
    connect(accessor.get(), &ColourGamutAccessor::signal_completedReadColorRestoreInfo, this, [this](void*, bool ok) {
        reading = false;
        if (ok) {
            // Record and switch state are stored before the signal goes out, so a slot on
            // readEnded already finds the new values.
            lastRead = std::make_unique<ColorRestoreInfo>(*accessor->colorRestoreInfo());
            lastReadEnabled = accessor->isColorRestoreEnabled();
        }
        emit readEnded(ok);
    });
    connect(accessor.get(), &ColourGamutAccessor::signal_completedSaveScanBoardParameters, this,
            [this](void*, bool ok) {
                // Completions without a save started here are dropped, so saveEnded is not emitted
                // for them.
                if (!saving)
                    return;
                saving = false;
                emit saveEnded(ok);
            });
}

ColourGamutHardware::~ColourGamutHardware() = default;

void ColourGamutHardware::setTargets(const QList<DeviceBaseInfo*>& deviceList, const QList<PortInfo*>& portList,
                                     const QList<CabinetInfo*>& cabinetList)
{
    devices = deviceList;
    ports = portList;
    cabinets = cabinetList;
}

bool ColourGamutHardware::read(CabinetInfo* cabinet)
{
    if (reading)
        return true;
    accessor->setListDeviceBase(devices, ports, cabinets);
    reading = accessor->readColorRestore(cabinet);
    return reading;
}

void ColourGamutHardware::send(const ColorRestoreInfo& record, bool enable)
{
    queue->request(record, enable, devices, ports, cabinets);
}

bool ColourGamutHardware::save()
{
    accessor->setListDeviceBase(devices, ports, cabinets);
    saving = accessor->saveScanBoardParameters();
    return saving;
}

bool ColourGamutHardware::isBusy() const
{
    return reading || saving || !queue->isIdle();
}

const ColorRestoreInfo* ColourGamutHardware::lastCardRecord() const
{
    if (queue->lastSent())
        return queue->lastSent();
    return lastRead.get();
}
