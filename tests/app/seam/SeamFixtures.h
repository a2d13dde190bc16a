#pragma once

// Cabinet records for the seam tests: size, scene position and wiring.

#include "CabinetInfo.h"
#include "DeviceBaseInfo.h"

#include <QString>

#include <memory>

namespace SeamFixtures {

inline std::unique_ptr<CabinetInfo> cabinet(int width, int height, int x = 0, int y = 0,
                                            const QString& port = QStringLiteral("COM3"), int device = 0,
                                            int outPort = 0, int connect = 0)
{
    auto cab = std::make_unique<CabinetInfo>(uint(width), uint(height));
    cab->setPositionX(x);
    cab->setPositionY(y);
    cab->getDeviceInfo()->setCommPortName(port);
    cab->getDeviceInfo()->setDeviceID(static_cast<signed char>(device));
    cab->setPortID(static_cast<signed char>(outPort));
    cab->setUnConnectID(static_cast<unsigned short>(connect));
    return cab;
}

} // namespace SeamFixtures
