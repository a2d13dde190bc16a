/*
 * Sends two kinds of write to receiving cards, the correction switch and the coefficient reload,
 * and reports each command by one signal. A command given by ports is first reduced to distinct
 * broadcast addresses, while one given by cards goes out to the addresses as they are. Both paths
 * meet in the sendCard functions, which queue one request per address on the lane of their kind
 * and count the replies. An empty list is reported as a failure at once, before the call returns.
 */
#include "CoefAdjuestCmd.h"

#include "MultiBatchLog.h"

#include "IPaxServerBaseProxy.h"
#include "InstanceServer.h"
#include "PackageRequestWriteData.h"
#include "PaxServerMessageProxy.h"
#include "RequestLane.h"
#include "TGProtocolParser.h"

#include <QSet>

#include <algorithm>
#include <QTimer>

#include <memory>

namespace {

constexpr unsigned char AllSenders = 0xFF;
constexpr unsigned char AllPorts = 0xFF;
constexpr unsigned short AllCards = 0xFFFF;

// The tally of one command, shared by its reply callbacks and freed with the last of them. Since
// each command has its own, overlapping commands don't mix their counts.
struct Run
{
    int pending = 0;
    bool ok = true;
};

} // namespace

CoefAdjuestCmd* CoefAdjuestCmd::s_instance = nullptr;

// Created on first use without a lock, so first calls must not race. After releaseInstance the
// next call makes a new object, and pointers kept from before are invalid.
CoefAdjuestCmd* CoefAdjuestCmd::getInstance()
{
    if (!s_instance)
        s_instance = new CoefAdjuestCmd;
    return s_instance;
}

void CoefAdjuestCmd::releaseInstance()
{
    delete s_instance;
    s_instance = nullptr;
}

CoefAdjuestCmd::CoefAdjuestCmd()
    : QObject(), m_switchLane(new RequestLane(nullptr, this)), m_reloadLane(new RequestLane(nullptr, this))
{
}

CoefAdjuestCmd::~CoefAdjuestCmd() = default;

void CoefAdjuestCmd::setServerProxy(IPaxServerBaseProxy* proxy)
{
    m_proxy = proxy;
}

IPaxServerBaseProxy* CoefAdjuestCmd::proxy() const
{
    // A proxy that was set takes precedence; otherwise the InstanceServer is used.
    return m_proxy ? m_proxy.data() : static_cast<IPaxServerBaseProxy*>(InstanceServer::getInstance());
}

unsigned char CoefAdjuestCmd::correctionByte(bool on, int mode)
{
    // Bit 0 is the switch and the mode starts at bit 1: mode 2 gives 5 when on and 4 when off. A
    // mode above 127 loses its high bits in the cast.
    return static_cast<unsigned char>((on ? 1 : 0) | (mode << 1));
}

void CoefAdjuestCmd::setCorrectionOn(const QList<PortInfo>& ports, bool on, int mode)
{
    m_on = on;
    m_mode = mode;
    if (ports.isEmpty()) {
        emit signal_notifyCorrectionSwitchResult(false);
        return;
    }
    m_switchPorts = ports;
    sendCorrectionCommands();
}

void CoefAdjuestCmd::sendCorrectionCommands()
{
    // Every write addresses the whole communication port: one per port does it.
    QList<ReceivingCardAddress> targets;
    for (const PortInfo& port : m_switchPorts) {
        // Sender, output and card are all wildcards, so only the port name tells targets apart:
        // four ports on one communication port give a single write.
        const ReceivingCardAddress all{port.getCommPortName(), AllSenders, AllPorts, AllCards};
        if (!targets.contains(all))
            targets.append(all);
    }
    sendCardCorrectionCommands(targets);
}

void CoefAdjuestCmd::reloadCoefsFromSpiFlash(const QList<PortInfo>& ports)
{
    if (ports.isEmpty()) {
        emit signal_notifyReloadCoefsResult(false);
        return;
    }
    m_reloadPorts = ports;
    sendReloadCommands();
}

void CoefAdjuestCmd::sendReloadCommands()
{
    // One write per output port, to all its cards.
    QList<ReceivingCardAddress> targets;
    for (const PortInfo& port : m_reloadPorts) {
        // Here sender and output stay specific and only the card is a wildcard, so two outputs of
        // one sender give two writes.
        const ReceivingCardAddress all{port.getCommPortName(), static_cast<unsigned char>(port.getDeviceID()),
                                       static_cast<unsigned char>(port.getPortIndex()), AllCards};
        if (!targets.contains(all))
            targets.append(all);
    }
    sendCardReloadCommands(targets);
}

void CoefAdjuestCmd::setCorrectionOn(const QList<ReceivingCardAddress>& cards, bool on, int mode)
{
    m_on = on;
    m_mode = mode;
    if (cards.isEmpty()) {
        emit signal_notifyCorrectionSwitchResult(false);
        return;
    }
    // The addresses are used as given: duplicates are written twice, and the ports remembered from
    // the other overload stay unchanged.
    sendCardCorrectionCommands(cards);
}

void CoefAdjuestCmd::reloadCoefsFromSpiFlash(const QList<ReceivingCardAddress>& cards)
{
    if (cards.isEmpty()) {
        emit signal_notifyReloadCoefsResult(false);
        return;
    }
    sendCardReloadCommands(cards);
}

void CoefAdjuestCmd::sendCardCorrectionCommands(const QList<ReceivingCardAddress>& cards)
{
    // The proxy is looked up for every command, so a change by setServerProxy takes effect with
    // the next one.
    m_switchLane->setProxy(proxy());
    auto run = std::make_shared<Run>();
    // The full count is set before the first send, so an early reply cannot bring it to 0 while
    // others are still to be sent. The list must not be empty, or no callback would run and no
    // result would be signalled; the callers test for that.
    run->pending = cards.size();
    const QByteArray data(1, char(correctionByte(m_on, m_mode)));
    for (int i = 0; i < cards.size(); ++i) {
        const ReceivingCardAddress& c = cards.at(i);
        // The last request carries the final tag: of three cards, the first two get m_switchTag
        // and the third m_finalSwitchTag.
        const QString tag = i + 1 == cards.size() ? m_finalSwitchTag : m_switchTag;
        PackageRequestWriteData* package
            = TGProtocolParser::setCorrectionOn(c.portName, c.sender, c.output, c.card, RequestTimeout, tag, data);
        m_switchLane->send(package, [this, run, tag](const RequestReply& reply) {
            if (!reply.succeeded()) {
                // One failure makes the whole result false, but the other requests still go out
                // and are waited for.
                run->ok = false;
                qCWarning(lcMultiBatch).noquote() << "CoefAdjuestCmd: a correction switch failed," << tag;
            }
            // The result depends on the count and not on the final tag, so the order of the
            // replies doesn't matter.
            if (--run->pending == 0)
                emit signal_notifyCorrectionSwitchResult(run->ok);
        });
    }
}

void CoefAdjuestCmd::sendCardReloadCommands(const QList<ReceivingCardAddress>& cards)
{
    // Works like the correction switch, but on its own lane and with its own tags and signal.
    m_reloadLane->setProxy(proxy());
    auto run = std::make_shared<Run>();
    run->pending = cards.size();
    // The payload is a single zero byte, the same for every card.
    const QByteArray data(1, '\0');
    for (int i = 0; i < cards.size(); ++i) {
        const ReceivingCardAddress& c = cards.at(i);
        const QString tag = i + 1 == cards.size() ? m_finalReloadTag : m_reloadTag;
        PackageRequestWriteData* package = TGProtocolParser::setCoefficientReloadFromSpiFlash(
            c.portName, c.sender, c.output, c.card, RequestTimeout, tag, data);
        m_reloadLane->send(package, [this, run, tag](const RequestReply& reply) {
            if (!reply.succeeded()) {
                run->ok = false;
                qCWarning(lcMultiBatch).noquote() << "CoefAdjuestCmd: a coefficient reload failed," << tag;
            }
            if (--run->pending == 0)
                emit signal_notifyReloadCoefsResult(run->ok);
        });
    }
}
