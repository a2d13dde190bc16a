/*
 * Steps through the cabinets of a model that may change between calls. A poller calls seek() to
 * settle the indexes on a cabinet, fetches it with current(), and moves on itself with
 * nextCabinet() or nextGroup() before the next seek(). Each lookup takes the lists from the model
 * again and checks the indexes against them. The backup helpers are separate from the walk and
 * describe a cabinet's own link or its partner's in the same struct.
 */
#include "CabinetWalk.h"

#include "BackInfoModelData.h"
#include "CabinetInScreenModelData.h"
#include "ScreenModelData.h"
#include "ScreenUnitModelData.h"
#include "SendCardModelData.h"
#include "SendCardPortModelData.h"
#include "StatusModelController.h"

namespace {

QList<ScreenUnitModelData*> screensOf(StatusModelController* model)
{
    if (!model || !model->getScreenModeData())
        return {};
    return model->getScreenModeData()->getListScreenUnitModelData();
}

QList<CabinetInScreenModelData*> groupAt(ScreenUnitModelData* screen, int group)
{
    // Holding the map in a local keeps the iterator valid until the group's list has been copied
    // out.
    const QMap<QString, QList<CabinetInScreenModelData*>> groups = screen->getCabMap();
    if (group < 0 || group >= groups.size())
        return {};
    return std::next(groups.constBegin(), group).value();
}

} // namespace

CabinetWalk::Stop CabinetWalk::seek(StatusModelController* model,
                                    const std::function<bool(ScreenUnitModelData*)>& accept)
{
    const QList<ScreenUnitModelData*> screens = screensOf(model);
    // Tested before the indexes, so a model emptied in the middle of a pass reports NoScreens and
    // not Finished.
    if (screens.isEmpty())
        return Stop::NoScreens;
    for (;;) {
        if (screen >= screens.size())
            return Stop::Finished;
        ScreenUnitModelData* s = screens.at(screen);
        if (!s)
            return Stop::NullScreen;
        const int groups = s->getCabMap().size();
        // accept is asked only at the very start of a screen; a pass resumed further in does not
        // drop the screen half way. A refused screen and one with no groups left are passed over
        // alike.
        if ((accept && group == 0 && cabinet == 0 && !accept(s)) || group >= groups) {
            ++screen;
            group = cabinet = 0;
            continue;
        }
        const QList<CabinetInScreenModelData*> cabinets = groupAt(s, group);
        // With groups of 0 and 2 cabinets and a null first entry in the second, a walk from 0/0/0
        // goes to 0/1/0, then 0/1/1, and stops there.
        if (cabinet >= cabinets.size()) {
            nextGroup();
            continue;
        }
        if (!cabinets.at(cabinet)) {
            nextCabinet();
            continue;
        }
        // The indexes stay on this cabinet: without a step by the caller the next seek() returns
        // it again.
        return Stop::Cabinet;
    }
}

bool CabinetWalk::hasScreens(StatusModelController* model)
{
    return !screensOf(model).isEmpty();
}

CabinetInScreenModelData* CabinetWalk::current(StatusModelController* model) const
{
    const QList<ScreenUnitModelData*> screens = screensOf(model);
    if (screen < 0 || screen >= screens.size() || !screens.at(screen))
        return nullptr;
    const QList<CabinetInScreenModelData*> cabinets = groupAt(screens.at(screen), group);
    // Null here also covers a list that has become shorter since seek().
    return cabinet >= 0 && cabinet < cabinets.size() ? cabinets.at(cabinet) : nullptr;
}

void CabinetWalk::markRestOffline(StatusModelController* model) const
{
    const QList<ScreenUnitModelData*> screens = screensOf(model);
    if (screen < 0 || screen >= screens.size() || !screens.at(screen))
        return;
    const QList<CabinetInScreenModelData*> cabinets = groupAt(screens.at(screen), group);
    // Cabinets before the index keep their state, and the walk itself does not move.
    for (int i = qMax(0, cabinet); i < cabinets.size(); ++i) {
        if (cabinets.at(i))
            cabinets.at(i)->setIsOnline(false);
    }
}

bool CabinetWalk::passSucceeded(Stop stop, bool emptySucceeds)
{
    switch (stop) {
    case Stop::Finished:
        return true;
    case Stop::NoScreens:
        return emptySucceeds;
    case Stop::NullScreen:
    case Stop::Cabinet:
        break;
    }
    return false;
}

// The cabinet must not be null here, unlike in findBackup().
CabinetWalk::Backup CabinetWalk::linkOf(const CabinetInScreenModelData* cabinet)
{
    Backup own;
    own.port = cabinet->getStrComName();
    own.device = cabinet->getDeviceID();
    own.output = cabinet->getNetPortID();
    return own;
}

bool CabinetWalk::findBackup(StatusModelController* model, const CabinetInScreenModelData* cabinet, Backup* out)
{
    if (!model || !cabinet || !model->getSendCardModelData())
        return false;
    const QMap<QString, SendCardPortModelData*> ports = model->getSendCardModelData()->getMapModelSendCardPort();
    const SendCardPortModelData* port = ports.value(cabinet->getStrComName());
    if (!port)
        return false;
    for (const BackInfoModelData* link : port->getListModelSendCardRedundancy()) {
        // Matches the master side alone, so a cabinet on the partner's end of a link does not find
        // it from there. The first match wins, and out is written only when the result is true.
        if (link && link->getMstDevice() == cabinet->getDeviceID() && link->getMstPort() == cabinet->getNetPortID()) {
            // The partner may sit on another communication port.
            out->port = link->getSlvComName().isEmpty() ? cabinet->getStrComName() : link->getSlvComName();
            // The cast keeps the low eight bits: 0 to 255 pass unchanged.
            out->device = static_cast<unsigned char>(link->getSlvDevice());
            out->output = static_cast<unsigned char>(link->getSlvPort());
            return true;
        }
    }
    return false;
}
