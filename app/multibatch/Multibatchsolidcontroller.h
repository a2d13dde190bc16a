#pragma once

#include "DeviceBase.h"
#include "HardwareInteractBase.h"

#include <QList>
#include <QString>

class CabinetInfo;
class PackageBase;
class RequestLane;

// Makes every receiving card behind the communication ports of the loaded
// screens store its coefficients in SPI flash: one write per port, all
// queued at once. A run ends with exactly one
// signal_completedSaveScanBoardParameters once every request is back: true
// only when all of them succeeded. An empty list ends at once with false.
class Multibatchsolidcontroller : public HardwareInteractBase
{
    Q_OBJECT

public:
    static constexpr int RequestTimeout = 3000;
    static constexpr unsigned char AllSenders = 0xFF;
    static constexpr unsigned char AllPorts = 0xFF;
    static constexpr unsigned short AllCards = 0xFFFF;

    explicit Multibatchsolidcontroller(IPaxServerBaseProxy* proxy);
    ~Multibatchsolidcontroller() override;

    void setCabinets(const QList<CabinetInfo*>& cabinets);
    const QList<DeviceBase>& devices() const { return m_devices; }
    bool saveCoefficientToSpiFlash();

signals:
    void signal_completedSaveScanBoardParameters(void* controller, bool ok);

private:
    const QString m_intermediateTag = QStringLiteral("scannerSolidInfo");
    const QString m_finalTag = QStringLiteral("scanner_solid_complete");
    RequestLane* m_lane = nullptr;
    QList<DeviceBase> m_devices;
};
