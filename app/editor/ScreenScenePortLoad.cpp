// Port load and resolution check of automatic wiring, with the scene's
// current device and resolution: PortLoad's.

#include "ScreenScene.h"

#include "DeviceBaseInfo.h"
#include "PortLoad.h"

void ScreenScene::getPortCabinetItems(const QString& portName, quint8 deviceIndex, quint8 port,
                                      QList<QGraphicsItem*>& out)
{
    PortLoad::collectPortCabinets(m_document->deviceFrames(), this, portName, deviceIndex, port, out);
}

void ScreenScene::getPortCabinetsCorners(int type, const StructCabinet& port, QPointF& start, QPointF& end)
{
    QList<QGraphicsItem*> items;
    if (type >= 0 && type <= 7)
        getPortCabinetItems(port.portName, static_cast<quint8>(port.deviceIndex), static_cast<quint8>(port.portIndex),
                            items);
    PortLoad::cabinetsCorners(type, items, start, end);
}

QList<QGraphicsItem*> ScreenScene::filterCabinetsByPortLoad(const StructCabinet& port, QPointF start, QPointF end,
                                                            int type, const QList<QGraphicsItem*>& items)
{
    double limit = PortLoad::portLoadPixels(m_wiring.sendcardSupportsCoaxial(port.deviceType));
    if (!m_currentDevice || !m_currentDevice->getIsEnabled8BitLoad())
        limit *= 0.5;
    return PortLoad::filterByLoad(start, end, type, items, limit, QSizeF(m_currentResolution),
                                  [this](const QString& text) { emit updateStatusBarMessage(text, false); });
}
