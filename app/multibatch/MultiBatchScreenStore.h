#pragma once

#include "PortInfo.h"
#include "ReceivingCardAddress.h"

#include <QList>
#include <QPoint>

class CabinetInfo;
class ScreenDataInEditZone;

// The one road by which the multi-batch windows reach the screens the main
// window handed over: their cabinets, the output ports those cabinets hang
// on, and each cabinet's origin in its sending device's picture. Holds only
// a pointer to the main window's list; the records stay the window's.
class MultiBatchScreenStore
{
public:
    static MultiBatchScreenStore* getInstance();
    static void releaseInstance();

    MultiBatchScreenStore();
    ~MultiBatchScreenStore();

    void setScreens(QList<ScreenDataInEditZone*>* screens) { m_screens = screens; }
    QList<ScreenDataInEditZone*>* getScreens() const { return m_screens; }

    QList<CabinetInfo*> getAllCabinets() const;
    // One record per distinct (device index, port index, communication port)
    // in order of first use. Cabinets without a port or a device (0xFF) are
    // left out: a command to port or device 0xFF would reach every card of
    // that link, screens outside the run included. By value, so that a
    // command still running keeps its ports whatever the next call does.
    QList<PortInfo> getAllPorts() const;
    // One record per distinct receiving card of the cabinets, in order of
    // first use, leaving out cabinets without a device, port or place
    // (0xFF, 0xFFFF). The run's commands go to these cards only: a card of
    // the same output that no screen holds is not the run's to change.
    QList<ReceivingCardAddress> getAllCards() const;
    QPoint getCabinetDevicePoint(CabinetInfo* cabinet) const;

private:
    static MultiBatchScreenStore* s_instance;
    QList<ScreenDataInEditZone*>* m_screens = nullptr;
};
