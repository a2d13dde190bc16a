#include "RigTopology.h"

#include "RigFault.h"
#include "RigJson.h"

namespace {

QString deviceKey(const QString& port, int device)
{
    return QStringLiteral("%1|%2").arg(port).arg(device);
}

QString chainKey(const QString& port, int device, int output)
{
    return QStringLiteral("%1|%2|%3").arg(port).arg(device).arg(output);
}

QString cardKey(const QString& port, int device, int output, int card)
{
    return QStringLiteral("%1|%2|%3|%4").arg(port).arg(device).arg(output).arg(card);
}

} // namespace

bool RigTopology::build(const RigDescription& d, RigTopology* out, QString* error)
{
    RigTopology t;
    t.m_models = d.models;
    for (const RigDescription::Port& dp : d.ports) {
        Port port;
        port.name = dp.name;
        port.maxPacket = dp.maxPacket;
        port.firstSN = dp.firstSN;
        for (const RigDescription::Device& dd : dp.devices) {
            const RigModel* model = d.model(dd.model);
            Device device;
            device.model = dd.model;
            device.dead = dd.dead;
            QMap<int, RigSpace> initial;
            initial[0] = RigSpace();
            for (const RigModel::Blob& b : model->blobs)
                initial[b.deviceType].write(b.address, b.bytes);
            for (const RigDescription::Chain& dc : dd.chains) {
                const RigModel* cardModel = d.model(dc.model);
                Chain chain;
                chain.output = dc.output;
                chain.model = dc.model;
                chain.hasBackup = dc.hasBackup;
                chain.backupPort = dc.backupPort;
                chain.backupDevice = dc.backupDevice;
                chain.backupOutput = dc.backupOutput;
                if (dc.cutAfter >= 0)
                    chain.cutsAfter.append(dc.cutAfter);
                RigSpace cardInitial;
                // The model id register (little-endian) identifies a card to its readers.
                QByteArray modelId(2, '\0');
                modelId[0] = char(cardModel->modelId & 0xFF);
                modelId[1] = char(cardModel->modelId >> 8);
                cardInitial.write(0, modelId);
                cardInitial.write(RigModel::GammaTableAt, RigModel::defaultGammaTable());
                for (const RigModel::Blob& b : cardModel->blobs)
                    cardInitial.write(b.address, b.bytes);
                chain.cards.resize(dc.count);
                for (int i = 0; i < dc.count; ++i) {
                    chain.cards[i].dead = dc.dead.contains(i);
                    RigSpace space = cardInitial;
                    for (const RigDescription::Blob& b : d.blobs) {
                        if (b.target == RigTarget::cardSpace(dp.name, port.devices.size(), dc.output, i))
                            space.write(b.address, b.bytes);
                    }
                    chain.cards[i].store.initialise(space);
                }
                device.chains.append(chain);
            }
            for (const RigDescription::Blob& b : d.blobs) {
                if (!b.target.isCard() && b.target.port == dp.name && b.target.device == port.devices.size())
                    initial[b.target.deviceType].write(b.address, b.bytes);
            }
            for (auto it = initial.constBegin(); it != initial.constEnd(); ++it)
                device.spaces[it.key()].initialise(it.value());
            port.devices.append(device);
        }
        t.m_ports.append(port);
    }
    for (const RigFault& f : d.faults) {
        if (f.isTopologyFault() && !t.checkFault(f, error))
            return false;
    }
    *out = t;
    return true;
}

RigTopology::Overlay RigTopology::overlayFromFaults(const QVector<RigFault>& faults, qint64 nowMs)
{
    Overlay o;
    o.atMs = nowMs;
    for (const RigFault& f : faults) {
        if (!f.isTopologyFault() || !f.isActive(nowMs))
            continue;
        const RigSelector& s = f.select;
        switch (f.kind) {
        case RigFault::Dead:
            if (s.deviceType == 1)
                o.deadCards.insert(cardKey(s.port, s.device, s.output, s.card));
            else
                o.deadDevices.insert(deviceKey(s.port, s.device));
            break;
        case RigFault::CutAfter:
            o.cuts[chainKey(s.port, s.device, s.output)].append(f.cutAfter);
            break;
        case RigFault::BackupMissing:
            o.backupMissing.insert(chainKey(s.port, s.device, s.output));
            break;
        default:
            break;
        }
    }
    return o;
}

QStringList RigTopology::portNames() const
{
    QStringList names;
    for (const Port& p : m_ports)
        names.append(p.name);
    return names;
}

int RigTopology::portIndex(const QString& name) const
{
    for (int i = 0; i < m_ports.size(); ++i) {
        if (m_ports.at(i).name == name)
            return i;
    }
    return -1;
}

const RigModel* RigTopology::model(const QString& name) const
{
    const auto it = m_models.constFind(name);
    return it == m_models.constEnd() ? nullptr : &it.value();
}

const RigModel* RigTopology::deviceModel(int port, int device) const
{
    if (port < 0 || port >= m_ports.size() || device < 0 || device >= m_ports.at(port).devices.size())
        return nullptr;
    return model(m_ports.at(port).devices.at(device).model);
}

int RigTopology::deviceCount(int port) const
{
    return port >= 0 && port < m_ports.size() ? m_ports.at(port).devices.size() : 0;
}

bool RigTopology::deviceAlive(int port, int device) const
{
    if (port < 0 || port >= m_ports.size() || device < 0 || device >= m_ports.at(port).devices.size())
        return false;
    const Port& p = m_ports.at(port);
    if (p.devices.at(device).dead || p.devices.at(device).rebootUntilMs > m_overlay.atMs)
        return false;
    return m_overlay.deadDevices.isEmpty() || !m_overlay.deadDevices.contains(deviceKey(p.name, device));
}

void RigTopology::setRebooting(int port, int device, qint64 untilMs)
{
    if (port < 0 || port >= m_ports.size() || device < 0 || device >= m_ports.at(port).devices.size())
        return;
    m_ports[port].devices[device].rebootUntilMs = untilMs;
}

bool RigTopology::deviceReachable(int port, int device) const
{
    if (device < 0 || device >= deviceCount(port))
        return false;
    for (int i = 0; i <= device; ++i) {
        if (!deviceAlive(port, i))
            return false;
    }
    return true;
}

int RigTopology::liveDeviceCount(int port) const
{
    int n = 0;
    while (n < deviceCount(port) && deviceAlive(port, n))
        ++n;
    return n;
}

RigTopology::Route RigTopology::route(int port, int device, int output) const
{
    Route r;
    if (device < 0 || device >= deviceCount(port))
        return r;
    const Port& p = m_ports.at(port);
    const QVector<Chain>& own = p.devices.at(device).chains;
    for (int c = 0; c < own.size(); ++c) {
        if (own.at(c).output == output) {
            r.port = port;
            r.device = device;
            r.chain = c;
            return r;
        }
    }
    // The port's own chains first, then those whose partner cable comes from here.
    for (int pass = 0; pass < 2; ++pass) {
        for (int q = 0; q < m_ports.size(); ++q) {
            if ((pass == 0) != (q == port))
                continue;
            const Port& other = m_ports.at(q);
            for (int d = 0; d < other.devices.size(); ++d) {
                const QVector<Chain>& chains = other.devices.at(d).chains;
                for (int c = 0; c < chains.size(); ++c) {
                    const Chain& chain = chains.at(c);
                    if (chain.hasBackup && backupPortIndex(q, chain) == port && chain.backupDevice == device
                        && chain.backupOutput == output) {
                        r.port = q;
                        r.device = d;
                        r.chain = c;
                        r.backup = true;
                        return r;
                    }
                }
            }
        }
    }
    return r;
}

int RigTopology::backupPortIndex(int port, const Chain& chain) const
{
    return chain.backupPort.isEmpty() ? port : portIndex(chain.backupPort);
}

void RigTopology::chainLimits(int port, int device, int chain, int* mainEnd, int* backupStart) const
{
    const Port& p = m_ports.at(port);
    const Chain& c = p.devices.at(device).chains.at(chain);
    const int n = c.cards.size();
    *mainEnd = n;
    *backupStart = 0;
    QVector<int> cuts = c.cutsAfter;
    if (!m_overlay.cuts.isEmpty())
        cuts += m_overlay.cuts.value(chainKey(p.name, device, c.output));
    for (const int k : cuts) {
        *mainEnd = qMin(*mainEnd, k + 1);
        *backupStart = qMax(*backupStart, k + 1);
    }
    // Card keys are only worth building while a card fault is armed.
    const bool cardFaults = !m_overlay.deadCards.isEmpty();
    for (int i = 0; i < n; ++i) {
        if (c.cards.at(i).dead || (cardFaults && m_overlay.deadCards.contains(cardKey(p.name, device, c.output, i)))) {
            *mainEnd = qMin(*mainEnd, i);
            *backupStart = qMax(*backupStart, i + 1);
        }
    }
}

QVector<int> RigTopology::reachablePlaces(int port, int device, int output) const
{
    QVector<int> places;
    if (!deviceReachable(port, device))
        return places;
    const Route r = route(port, device, output);
    if (!r.isValid())
        return places;
    const Port& p = m_ports.at(r.port);
    const Chain& c = p.devices.at(r.device).chains.at(r.chain);
    int mainEnd = 0;
    int backupStart = 0;
    chainLimits(r.port, r.device, r.chain, &mainEnd, &backupStart);
    if (!r.backup) {
        for (int i = 0; i < mainEnd; ++i)
            places.append(i);
    } else if (m_overlay.backupMissing.isEmpty()
               || !m_overlay.backupMissing.contains(chainKey(p.name, r.device, c.output))) {
        for (int i = backupStart; i < c.cards.size(); ++i)
            places.append(i);
    }
    return places;
}

bool RigTopology::cardReachable(int port, int device, int output, int card) const
{
    return reachablePlaces(port, device, output).contains(card);
}

bool RigTopology::isCardReachable(const QString& port, int device, int output, int card) const
{
    return cardReachable(portIndex(port), device, output, card);
}

RigStore* RigTopology::deviceStore(int port, int device, int deviceType, bool create)
{
    if (deviceType == 1 || device < 0 || device >= deviceCount(port))
        return nullptr;
    QMap<int, RigStore>& spaces = m_ports[port].devices[device].spaces;
    auto it = spaces.find(deviceType);
    if (it == spaces.end()) {
        if (!create)
            return nullptr;
        it = spaces.insert(deviceType, RigStore());
    }
    return &it.value();
}

RigStore* RigTopology::cardStore(int port, int chainDevice, int chain, int place)
{
    if (chainDevice < 0 || chainDevice >= deviceCount(port))
        return nullptr;
    Device& d = m_ports[port].devices[chainDevice];
    if (chain < 0 || chain >= d.chains.size() || place < 0 || place >= d.chains.at(chain).cards.size())
        return nullptr;
    return &d.chains[chain].cards[place].store;
}

RigStore* RigTopology::store(const RigTarget& target, bool create)
{
    const int p = portIndex(target.port);
    if (!target.isCard())
        return deviceStore(p, target.device, target.deviceType, create);
    if (target.device < 0 || target.device >= deviceCount(p))
        return nullptr;
    const QVector<Chain>& chains = m_ports.at(p).devices.at(target.device).chains;
    for (int c = 0; c < chains.size(); ++c) {
        if (chains.at(c).output == target.output)
            return cardStore(p, target.device, c, target.card);
    }
    return nullptr;
}

const RigStore* RigTopology::store(const RigTarget& target) const
{
    return const_cast<RigTopology*>(this)->store(target, false);
}

QVector<RigTarget> RigTopology::targets() const
{
    QVector<RigTarget> out;
    for (const Port& p : m_ports) {
        for (int d = 0; d < p.devices.size(); ++d) {
            const Device& device = p.devices.at(d);
            for (auto it = device.spaces.constBegin(); it != device.spaces.constEnd(); ++it)
                out.append(RigTarget::deviceSpace(p.name, d, it.key()));
            for (const Chain& c : device.chains) {
                for (int i = 0; i < c.cards.size(); ++i)
                    out.append(RigTarget::cardSpace(p.name, d, c.output, i));
            }
        }
    }
    return out;
}

void RigTopology::powerCycle()
{
    for (Port& port : m_ports) {
        for (Device& device : port.devices) {
            for (RigStore& space : device.spaces)
                space.powerCycle();
            for (Chain& chain : device.chains) {
                for (Card& card : chain.cards)
                    card.store.powerCycle();
            }
        }
    }
}

QVector<RigStore*> RigTopology::deviceStores(int port, int device)
{
    QVector<RigStore*> out;
    if (device < 0 || device >= deviceCount(port))
        return out;
    for (RigStore& s : m_ports[port].devices[device].spaces)
        out.append(&s);
    return out;
}

QVector<RigStore*> RigTopology::cardStoresBehind(int port, int device)
{
    QVector<RigStore*> out;
    if (device < 0 || device >= deviceCount(port))
        return out;
    for (Chain& c : m_ports[port].devices[device].chains) {
        for (Card& card : c.cards)
            out.append(&card.store);
    }
    return out;
}

bool RigTopology::checkFault(const RigFault& f, QString* error) const
{
    if (!f.isTopologyFault())
        return true;
    const RigSelector& s = f.select;
    const int p = portIndex(s.port);
    const QString what = RigFault::kindName(f.kind) + QLatin1Char(' ') + s.targetText();
    if (p < 0 || s.device < 0 || s.device >= deviceCount(p)) {
        RigJson::fail(error, QStringLiteral("%1: no such device in the rig").arg(what));
        return false;
    }
    if (f.kind == RigFault::Dead && s.deviceType != 1)
        return true;
    const QVector<Chain>& chains = m_ports.at(p).devices.at(s.device).chains;
    for (const Chain& c : chains) {
        if (c.output != s.output)
            continue;
        if (f.kind == RigFault::Dead && (s.card < 0 || s.card >= c.cards.size()))
            break;
        if (f.kind == RigFault::BackupMissing && !c.hasBackup)
            break;
        return true;
    }
    RigJson::fail(error, QStringLiteral("%1: no such chain or card (chains are named by their main output)").arg(what));
    return false;
}

QString RigTopology::escapePortName(const QString& name)
{
    QString s = name;
    s.replace(QLatin1String("/"), QLatin1String("#*#"));
    s.replace(QLatin1String(","), QLatin1String("*#*"));
    return s;
}

QString RigTopology::equipmentTableText() const
{
    QStringList records;
    for (int p = 0; p < m_ports.size(); ++p) {
        const int live = liveDeviceCount(p);
        if (live == 0)
            continue;
        const Port& port = m_ports.at(p);
        const RigModel* m = deviceModel(p, 0);
        const QStringList lines{
            QStringLiteral("<Index>%1</Index>").arg(records.size()),
            QStringLiteral("<Kind>%1</Kind>").arg(RigModel::kindName(m->kind)),
            QStringLiteral("<PortName>%1</PortName>").arg(escapePortName(port.name)),
            QStringLiteral("<ModuleID>%1</ModuleID>").arg(m->modelId),
            QStringLiteral("<EquipTypeCount>%1</EquipTypeCount>").arg(live),
            QStringLiteral("<FirstSenderSN>%1</FirstSenderSN>").arg(port.firstSN),
            QStringLiteral("<MaxCommuPackageSize>%1</MaxCommuPackageSize>").arg(port.maxPacket),
        };
        records.append(lines.join(QLatin1Char('\n')));
    }
    return records.join(QLatin1Char(','));
}
