// What the hot-backup editor reads from outside: the port-state and role
// replies of the sending cards, and the payload of a port drag. The first
// byte is the device's port count, the rest is both the card's parameter
// area (from 0x02000000: states at 0x1E, 0x9E and 0x120, the role at 0x9D)
// and the bytes of a drag payload.
#include "FuzzImageProxy.h"
#include "FuzzSupport.h"

#include "BackInfo.h"
#include "DeviceBaseInfo.h"
#include "HotBackupGeometry.h"
#include "SenderPortStateAccessor.h"
#include "SingleSenderRedunantAccessor.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::ensureApplication();
    fuzz::InputCursor input(data, size);
    const int ports = input.byte();
    const QByteArray rest = input.rest();
    FuzzImageProxy proxy(0x02000000, rest);
    DeviceBaseInfo device(0x0101, QStringLiteral("COM3"), 0, true, static_cast<unsigned char>(ports));

    bool statesDone = false;
    auto* states = new SenderPortStateAccessor(&proxy);
    QObject::connect(states, &SenderPortStateAccessor::signal_allPortMesReturn, states,
                     [&](QMap<DeviceBaseInfo*, QMap<int, LinkBKinfo>>& map) {
                         if (map.value(&device).size() > 16)
                             abort();
                         statesDone = true;
                     });
    states->setDeviceList({&device});
    states->startReadRedundancy();
    if (!fuzz::runUntil(statesDone))
        abort(); // every run ends with its signal
    delete states;

    bool rolesDone = false;
    enumDevMStypeReult role = devNone;
    auto* roles = new SingleSenderRedunantAccessor(&proxy);
    QObject::connect(roles, &SingleSenderRedunantAccessor::signal_allMesReturn, roles,
                     [&](QMap<DeviceBaseInfo*, enumDevMStypeReult> map) {
                         role = map.value(&device, devNone);
                         rolesDone = true;
                     });
    roles->setDeviceList({&device});
    roles->startRead();
    if (!fuzz::runUntil(rolesDone))
        abort();
    delete roles;

    bool written = false;
    auto* writer = new SingleSenderRedunantAccessor(&proxy);
    QObject::connect(writer, &SingleSenderRedunantAccessor::signal_allSetMesReturn, writer,
                     [&](QMap<DeviceBaseInfo*, bool>) { written = true; });
    writer->setDevMStypeMap({{&device, role}});
    writer->startWrite();
    if (!fuzz::runUntil(written))
        abort();
    delete writer;

    HotBackupGeometry::PortDrag drag;
    if (HotBackupGeometry::decodeDrag(rest, &drag)) {
        if (drag.portNumber < 1 || drag.portNumber > drag.portCount || drag.device < 0 || drag.device > 255)
            abort();
        BackInfo held;
        held.MSTComName = held.SLVComName = drag.commPort;
        HotBackupGeometry::canAcceptDrop({held}, drag.commPort, 0, 1, drag.commPort, drag.device, drag.portNumber);
    }
    fuzz::settle();
    return 0;
}
