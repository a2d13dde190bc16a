// Port load and resolution check of automatic wiring, with the scene's
// current device and resolution: PortLoad's.

#include "ScreenScene.h"

#include "ChainEditor.h"
#include "PortLoad.h"

// Answers the port questions of wiring by adding the scene's own state, such as device frames,
// current device and resolution, and passing them to PortLoad or the chain editor.
// filterCabinetsByPortLoad first derives a port's limit and then filters the items against it.
void ScreenScene::getPortCabinetItems(const QString& portName, quint8 deviceIndex, quint8 port,
                                      QList<QGraphicsItem*>& out)
{
    PortLoad::collectPortCabinets(m_document->deviceFrames(), this, portName, deviceIndex, port, out);
}

void ScreenScene::getPortCabinetsCorners(int type, const StructCabinet& port, QPointF& start, QPointF& end)
{
    chainEditor().portCorners(type, port, start, end);
}

QList<QGraphicsItem*> ScreenScene::filterCabinetsByPortLoad(const StructCabinet& port, QPointF start, QPointF end,
                                                            int type, const QList<QGraphicsItem*>& items)
{
    // Without a current device the 8-bit setting counts as off.
    const double limit = PortLoad::portLimit(m_wiring.sendcardSupportsCoaxial(port.deviceType),
                                             m_currentDevice && m_currentDevice->getIsEnabled8BitLoad());
    // The callback sends the filter's messages to the status bar.
    return PortLoad::filterByLoad(start, end, type, items, limit, QSizeF(m_currentResolution),
                                  [this](const QString& text) { emit updateStatusBarMessage(text, false); });
}
