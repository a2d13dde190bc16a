#pragma once

#include "halvrig_export.h"

#include "RigDescription.h"
#include "RigModel.h"
#include "RigStore.h"
#include "RigTarget.h"

#include <QHash>
#include <QMap>
#include <QSet>
#include <QStringList>
#include <QVector>

struct RigFault;

// What is wired to what, with the register spaces of every device and card.
//
// A port is a cascade of sending devices: device d answers only while it and
// every device before it are alive. Each chain of receiving cards hangs on
// one output of its device (the main route, entering at place 0) and may have
// a backup route from an output of some device of the port (or of a partner
// on another port), entering from the
// far end but addressed with the same place numbers. A cut after card k leaves
// places 0..k to the main route and k+1.. to the backup route; a dead card is
// a cut on both sides of it.
class HALVRIG_EXPORT RigTopology
{
public:
    struct Card
    {
        RigStore store;
        bool dead = false;
    };
    struct Chain
    {
        int output = 0;
        QString model;
        QVector<Card> cards;
        bool hasBackup = false;
        QString backupPort; // empty: the chain's own port
        int backupDevice = 0;
        int backupOutput = 0;
        QVector<int> cutsAfter;
    };
    struct Device
    {
        QString model;
        bool dead = false;
        qint64 rebootUntilMs = 0; // rig time; answers nothing before it
        QMap<int, RigStore> spaces; // by device type; type 0 always present
        QVector<Chain> chains;
    };
    struct Port
    {
        QString name;
        int maxPacket = 512;
        QString firstSN;
        QVector<Device> devices;
    };
    // Breaks the armed topology faults add, keyed by the RigTarget key texts.
    struct Overlay
    {
        QSet<QString> deadDevices;          // "port|device"
        QSet<QString> deadCards;            // "port|device|output|card" (main output)
        QHash<QString, QVector<int>> cuts;  // "port|device|output" -> cut after k
        QSet<QString> backupMissing;        // "port|device|output"
        qint64 atMs = 0;                    // the rig time it holds for
    };
    // How one output of a device reaches a chain.
    struct Route
    {
        int port = -1;   // the port of that device (another one for a partner's backup cable)
        int device = -1; // the device whose main output carries the chain
        int chain = -1;
        bool backup = false;
        bool isValid() const { return chain >= 0; }
    };

    static bool build(const RigDescription& description, RigTopology* out, QString* error);
    static Overlay overlayFromFaults(const QVector<RigFault>& faults, qint64 nowMs);

    QStringList portNames() const;
    int portIndex(const QString& name) const;
    const QVector<Port>& ports() const { return m_ports; }
    const RigModel* model(const QString& name) const;
    const RigModel* deviceModel(int port, int device) const;
    int deviceCount(int port) const;

    bool deviceAlive(int port, int device) const;
    // The device answers nothing until the rig time untilMs (a restart).
    void setRebooting(int port, int device, qint64 untilMs);
    bool deviceReachable(int port, int device) const;
    int liveDeviceCount(int port) const;
    Route route(int port, int device, int output) const;
    // Places of the chain behind output that answer through it, ascending.
    QVector<int> reachablePlaces(int port, int device, int output) const;
    bool cardReachable(int port, int device, int output, int card) const;
    bool isCardReachable(const QString& port, int device, int output, int card) const;

    RigStore* deviceStore(int port, int device, int deviceType, bool create);
    RigStore* cardStore(int port, int chainDevice, int chain, int place);
    // Cards are named by their chain's main output.
    RigStore* store(const RigTarget& target, bool create);
    const RigStore* store(const RigTarget& target) const;
    QVector<RigTarget> targets() const;
    QVector<RigStore*> deviceStores(int port, int device);
    // Every device and card starts again from what it saved: RAM = flash.
    void powerCycle();
    // Every card of the chains on the device's own outputs.
    QVector<RigStore*> cardStoresBehind(int port, int device);

    void setOverlay(const Overlay& overlay) { m_overlay = overlay; }
    const Overlay& overlay() const { return m_overlay; }
    // A topology fault must name a device, chain or card that exists.
    bool checkFault(const RigFault& fault, QString* error) const;

    // Records of the live ports as the client library reads them: 7 lines
    // "<x>value</x>" each (index, kind, escaped port, model id, device count,
    // first serial, largest package), records separated by ",".
    QString equipmentTableText() const;
    static QString escapePortName(const QString& name);

private:
    void chainLimits(int port, int device, int chain, int* mainEnd, int* backupStart) const;
    // The port whose device carries the chain's backup cable.
    int backupPortIndex(int port, const Chain& chain) const;

    QMap<QString, RigModel> m_models;
    QVector<Port> m_ports;
    Overlay m_overlay;
};
