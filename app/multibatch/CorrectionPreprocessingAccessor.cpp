/*
 * Puts the cards and senders of several screens into a neutral state for correction and later
 * gives them their own values back. Entering collects the distinct targets of each screen, reads
 * them one request after another, and only when all screens are through writes the neutral values.
 * Exiting writes the values that were read. The read chain moves on from reply to reply through
 * m_readIndex, m_cardIndex and m_senderIndex; the write passes go screen by screen through
 * m_writeIndex and count replies. If any screen fails to enter, the ones that were read are
 * restored before the result is signalled.
 */
#include "CorrectionPreprocessingAccessor.h"

#include "MultiBatchLog.h"

#include "DeviceBaseInfo.h"
#include "DeviceCapability.h"
#include "DeviceCapabilityCollection.h"
#include "IPaxServerBaseProxy.h"
#include "InstanceServer.h"
#include "PackageBase.h"
#include "PackageRequestReadData.h"
#include "PackageRequestWriteData.h"
#include "PaxServerMessageProxy.h"
#include "RequestLane.h"
#include "TGProtocolParser.h"

#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

// Any gap on the way, from the collection to the system property, counts as no 3D, and then no 3D
// request is sent to that sender.
bool capabilityHas3D(int modelId)
{
    const DeviceCapabilityCollection* collection = DeviceCapabilityCollection::getInstance();
    if (!collection)
        return false;
    const DeviceCapability* cap = collection->getDeviceCapMap().value(modelId, nullptr);
    return cap && cap->m_systemProperty && cap->m_systemProperty->Display3D;
}

// A reply that carries no read package gives an empty array, which the length check of the caller
// turns down.
QByteArray replyData(const RequestReply& reply)
{
    const auto* read = dynamic_cast<const PackageRequestReadData*>(reply.package);
    return read ? read->data() : QByteArray();
}

} // namespace

CorrectionPreprocessingAccessor::CorrectionPreprocessingAccessor(
    const QMap<QString, QList<CabinetInfo>>& screenCabinets, IPaxServerBaseProxy* proxy)
    : QObject(), m_screenCabinets(screenCabinets), m_proxy(proxy), m_lane(new RequestLane(proxy, this)),
      m_has3D(capabilityHas3D)
{
    // Lets the result map travel through queued connections, which need the type registered under
    // its name.
    qRegisterMetaType<QMap<QString, bool>>("QMap<QString,bool>");
}

CorrectionPreprocessingAccessor::~CorrectionPreprocessingAccessor() = default;

// Asked at the start of each enter and exit and not stored, so a pass works with the proxy that is
// valid at that time.
IPaxServerBaseProxy* CorrectionPreprocessingAccessor::proxy() const
{
    return m_proxy ? m_proxy.data() : static_cast<IPaxServerBaseProxy*>(InstanceServer::getInstance());
}

// An unset predicate answers false and is not called.
bool CorrectionPreprocessingAccessor::has3D(int modelId) const
{
    return m_has3D && m_has3D(modelId);
}

// Builds 256 entries of 16 bits: lowest before first, a power curve from first to last, highest
// from there on. All arguments are clamped, the gamma to 1 through 4. With 0, 255, 0, 65535 and
// gamma 2, entry 51 has f = 0.2, so 0.04 * 65535 + 0.5 is cut to 2621.
void CorrectionPreprocessingAccessor::buildGammaTable(int first, int last, int lowest, int highest, double gamma,
                                                      QByteArray& out)
{
    const int s = qBound(0, first, 255), e = qBound(0, last, 255);
    const int lo = qBound(0, lowest, 65535), hi = qBound(0, highest, 65535);
    const double g = qBound(1.0, gamma, 4.0);
    int table[256];
    for (int i = 0; i < 256; ++i)
        table[i] = i < s ? lo : hi;
    if (e >= s)
        for (int i = s; i <= e; ++i) {
            // With a single point the general formula would divide zero by zero; f = 1 gives that
            // entry the highest value.
            const double f = e == s ? 1.0 : double(i - s) / double(e - s);
            table[i] = int(std::pow(f, g) * (hi - lo) + lo + 0.5);
        }
    // Matters when last lies before first and no curve is drawn: with first 100 and last 50, the
    // entries 50 to 99 were set to the lowest value above and become the highest here.
    for (int i = e; i < 256; ++i)
        table[i] = hi;
    out.resize(512);
    for (int i = 0; i < 256; ++i) {
        // Low byte first: 2621 is 0x0A3D and is stored as 3D 0A.
        out[2 * i] = char(table[i] & 0xFF);
        out[2 * i + 1] = char((table[i] >> 8) & 0xFF);
    }
}

void CorrectionPreprocessingAccessor::buildGammaTable(double gamma, QByteArray& out)
{
    buildGammaTable(0, 255, 0, 65535, gamma, out);
}

// A straight line from 0 to 65535 over all entries, in the same low byte first layout as
// buildGammaTable. The divisor is entries - 1 so that the last entry reaches exactly 65535.
QByteArray CorrectionPreprocessingAccessor::neutralRedGammaTable()
{
    constexpr int entries = RedGammaTableLength / 2;
    QByteArray out(RedGammaTableLength, '\0');
    for (int i = 0; i < entries; ++i) {
        const int v = int(std::lround(double(i) * 65535.0 / double(entries - 1)));
        out[2 * i] = char(v & 0xFF);
        out[2 * i + 1] = char((v >> 8) & 0xFF);
    }
    return out;
}

void CorrectionPreprocessingAccessor::enterCorrectionPreprocessing()
{
    m_lane->newRun();
    m_lane->setProxy(proxy());
    // One before the first screen, since readNextScreen advances before it looks.
    m_readIndex = -1;
    // Drops everything read by an earlier enter; from here on an exit can restore only what this
    // run reads.
    m_screenInfos.clear();
    for (auto it = m_screenCabinets.cbegin(); it != m_screenCabinets.cend(); ++it) {
        ScreenPreprocessInfo info;
        info.screenName = it.key();
        info.cabinets = it.value();
        for (const CabinetInfo& cabinet : it.value()) {
            // A cabinet without a device has no address and is passed over. A screen whose
            // cabinets are all like that ends up without card targets.
            const DeviceBaseInfo* device = cabinet.getDeviceInfo();
            if (!device)
                continue;
            ScreenPreprocessInfo::CardTarget card;
            card.portName = device->getCommPortName();
            card.sender = static_cast<unsigned char>(device->getDeviceID());
            card.output = static_cast<unsigned char>(cabinet.getUnPortID());
            card.card = cabinet.getUnConnectID();
            // Cabinets may share a receiving card. Each address is kept once, so that it is read
            // and written once; all four parts must agree for two to be the same card.
            const bool cardKnown = std::any_of(info.cardTargets.cbegin(), info.cardTargets.cend(), [&](const auto& t) {
                return t.portName == card.portName && t.sender == card.sender && t.output == card.output
                    && t.card == card.card;
            });
            if (!cardKnown)
                info.cardTargets.append(card);
            // Senders are told apart by port and sender alone, as 3D and HD are addressed without
            // output and card. Every card target therefore has its sender in senderTargets.
            const bool senderKnown =
                std::any_of(info.senderTargets.cbegin(), info.senderTargets.cend(),
                            [&](const auto& t) { return t.portName == card.portName && t.sender == card.sender; });
            if (!senderKnown) {
                ScreenPreprocessInfo::SenderTarget sender;
                sender.portName = card.portName;
                sender.sender = card.sender;
                sender.modelId = device->getDevModelID();
                sender.has3D = has3D(sender.modelId);
                info.senderTargets.append(sender);
            }
        }
        m_screenInfos.append(info);
    }
    readNextScreen();
}

// Reads all screens before the first write. Writing in between could change a card that another
// screen has yet to read, and its neutral value would then be kept as the one to restore.
void CorrectionPreprocessingAccessor::readNextScreen()
{
    ++m_readIndex;
    if (m_readIndex >= m_screenInfos.size()) {
        m_writeIndex = -1;
        return writeNextScreen(Pass::Enter);
    }
    // Such a screen must not get as far as readNextSender, which takes the first card and the
    // first sender.
    if (m_screenInfos.at(m_readIndex).cardTargets.isEmpty())
        return readNextScreen();
    m_cardIndex = 0;
    m_senderIndex = 0;
    readNextTarget();
}

// Sends one request and returns; the replies carry the chain on. Each card takes two reads,
// parameter block and then red gamma table, and after the last card the senders follow.
void CorrectionPreprocessingAccessor::readNextTarget()
{
    const ScreenPreprocessInfo& info = m_screenInfos.at(m_readIndex);
    if (m_cardIndex >= info.cardTargets.size())
        return readNextSender();
    const ScreenPreprocessInfo::CardTarget& t = info.cardTargets.at(m_cardIndex);
    m_lane->send(TGProtocolParser::ReadOnePackageSBParameters(t.portName, t.sender, ShortTimeout, t.output, t.card,
                                                              QStringLiteral("ReadOnePackageSBParameters"),
                                                              ParameterBlockLength),
                 [this](const RequestReply& reply) { onCardParameters(reply); });
}

void CorrectionPreprocessingAccessor::onCardParameters(const RequestReply& reply)
{
    const QByteArray data = replyData(reply);
    // Exactly the requested length is demanded because the values are picked from fixed offsets in
    // the block.
    if (!reply.succeeded() || data.size() != ParameterBlockLength)
        return screenReadFailed(QStringLiteral("the parameter block read failed"));
    ScreenPreprocessInfo::CardTarget& t = m_screenInfos[m_readIndex].cardTargets[m_cardIndex];
    // The bytes pass through quint8 because a plain char may be signed: 0xC8 has to give 200 and
    // not -56.
    t.gamma = quint8(data.at(0));
    t.globalBrightness = quint8(data.at(1));
    t.correctionSwitch = quint8(data.at(CorrectionSwitchOffset));
    m_lane->send(TGProtocolParser::readRedGammaTable(t.portName, t.sender, t.output, t.card, LongTimeout,
                                                     QStringLiteral("ReadRedGammaTable")),
                 [this](const RequestReply& reply) { onRedGammaTable(reply); });
}

void CorrectionPreprocessingAccessor::onRedGammaTable(const RequestReply& reply)
{
    auto* read = dynamic_cast<PackageRequestReadData*>(reply.package);
    if (!reply.succeeded() || !read || !TGProtocolParser::parseRedGammaTable(read))
        return screenReadFailed(QStringLiteral("the red gamma table read failed"));
    m_screenInfos[m_readIndex].cardTargets[m_cardIndex].redGammaTable = read->data();
    // The card is complete only now, so the index moves here and not after the parameter block.
    ++m_cardIndex;
    readNextTarget();
}

void CorrectionPreprocessingAccessor::readNextSender()
{
    ScreenPreprocessInfo& info = m_screenInfos[m_readIndex];
    if (m_senderIndex >= info.senderTargets.size()) {
        // The values of the first card and first sender stand for the screen as a whole. Restoring
        // does not use them: writeScreen gives each target its own.
        const ScreenPreprocessInfo::CardTarget& first = info.cardTargets.first();
        info.gamma = first.gamma;
        info.globalBrightness = first.globalBrightness;
        info.redGammaTable = first.redGammaTable;
        info.enable3D = info.senderTargets.first().enable3D;
        info.hdEnable = info.senderTargets.first().hdEnable;
        // Set only after every card and sender of the screen has answered. The write passes rely
        // on it: a screen without it has incomplete values and is never written.
        info.parametersRead = true;
        return readNextScreen();
    }
    const ScreenPreprocessInfo::SenderTarget& s = info.senderTargets.at(m_senderIndex);
    // Senders with 3D take two reads, the 3D state and then HD from on3DState; the others start
    // with HD at once.
    if (s.has3D)
        m_lane->send(TGProtocolParser::readSenderEnable3DStateSpace(s.portName, s.sender, ShortTimeout,
                                                                    QStringLiteral("Read3DSwitchState")),
                     [this](const RequestReply& reply) { on3DState(reply); });
    else
        m_lane->send(
            TGProtocolParser::readHDEnable(s.portName, s.sender, ShortTimeout, QStringLiteral("ReadHDEnable")),
            [this](const RequestReply& reply) { onHdEnable(reply); });
}

// Reached only for senders with 3D. The sender index stays where it is, because the HD read for
// the same sender comes next.
void CorrectionPreprocessingAccessor::on3DState(const RequestReply& reply)
{
    auto* read = dynamic_cast<PackageRequestReadData*>(reply.package);
    bool enabled = false;
    if (!reply.succeeded() || !read || !TGProtocolParser::parseSenderEnable3DStateSpace(read, enabled))
        return screenReadFailed(QStringLiteral("the 3D state read failed"));
    ScreenPreprocessInfo::SenderTarget& s = m_screenInfos[m_readIndex].senderTargets[m_senderIndex];
    s.enable3D = enabled;
    m_lane->send(TGProtocolParser::readHDEnable(s.portName, s.sender, ShortTimeout, QStringLiteral("ReadHDEnable")),
                 [this](const RequestReply& reply) { onHdEnable(reply); });
}

void CorrectionPreprocessingAccessor::onHdEnable(const RequestReply& reply)
{
    auto* read = dynamic_cast<PackageRequestReadData*>(reply.package);
    QByteArray value;
    // A short reply would bring the preset back in place of the card's value.
    if (!reply.succeeded() || !read || !TGProtocolParser::parseHDEnable(read, &value) || value.size() != 1)
        return screenReadFailed(QStringLiteral("the HD state read failed"));
    m_screenInfos[m_readIndex].senderTargets[m_senderIndex].hdEnable = quint8(value.at(0));
    ++m_senderIndex;
    readNextSender();
}

// Gives up the rest of this screen and goes on with the next. parametersRead stays unset, so
// nothing is written to the screen and its enter result cannot become true.
void CorrectionPreprocessingAccessor::screenReadFailed(const QString& why)
{
    qCWarning(lcMultiBatch).noquote() << "correction pre-processing: screen" << m_screenInfos.at(m_readIndex).screenName
                                      << "not read:" << why;
    readNextScreen();
}

// Works on the values kept from the last enter and leaves them in place, so the exit can be run
// again, for instance when restoreIncomplete still answers true.
void CorrectionPreprocessingAccessor::exitCorrectionPreprocessing()
{
    m_lane->newRun();
    m_lane->setProxy(proxy());
    // Each exit pass reports its own results.
    for (ScreenPreprocessInfo& info : m_screenInfos)
        info.exitSucceeded = false;
    m_writeIndex = -1;
    writeNextScreen(Pass::Exit);
}

// Advances to the next fully read screen, or ends the pass. Callers set m_writeIndex to -1 first,
// since the loop increments before its first test.
void CorrectionPreprocessingAccessor::writeNextScreen(Pass pass)
{
    for (++m_writeIndex; m_writeIndex < m_screenInfos.size(); ++m_writeIndex)
        if (m_screenInfos.at(m_writeIndex).parametersRead)
            return writeScreen(pass);
    finishPass(pass);
}

void CorrectionPreprocessingAccessor::writeScreen(Pass pass)
{
    m_screenWritesOk = true;
    const ScreenPreprocessInfo& info = m_screenInfos.at(m_writeIndex);
    // The other two passes, Exit and RestoreAfterFailedEnter, both write the stored values and
    // share the exit tags.
    const bool enter = pass == Pass::Enter;
    const QString passTag = enter ? QStringLiteral("WriteData_Enter") : QStringLiteral("WriteData_Exit");
    const QString endTag = enter ? QStringLiteral("EndWriteData_Enter") : QStringLiteral("EndWriteData_Exit");
    QList<PackageBase*> writes;
    QList<QString> written;
    // Each card of the screen by its own address: a write to all cards of an
    // output would reach cards of it that no screen holds, and give them
    // values that are not theirs.
    const QList<ScreenPreprocessInfo::CardTarget>& targets = info.cardTargets;
    // Two cards behind one sender with 3D make 8 writes on enter: gamma, red table and brightness
    // for each card, plus one 3D and one HD write. Restoring adds the correction switch of each
    // card, which makes 10.
    for (int i = 0; i < targets.size(); ++i) {
        const ScreenPreprocessInfo::CardTarget& t = targets.at(i);
        const unsigned short card = t.card;
        writes << TGProtocolParser::writeGamma(t.portName, t.sender, t.output, card, ShortTimeout,
                                               QStringLiteral("SetGammaBright_Gamma"), false,
                                               enter ? NeutralGamma : t.gamma);
        writes << TGProtocolParser::writeRedGammaTable(t.portName, t.sender, t.output, card, LongTimeout,
                                                       QStringLiteral("SetRedGammaTable"), false,
                                                       enter ? neutralRedGammaTable() : t.redGammaTable);
        // Entering does not touch the switch, but the value read before is put back on the way
        // out.
        if (!enter)
            writes << TGProtocolParser::setCorrectionOn(t.portName, t.sender, t.output, card, ShortTimeout,
                                                        QStringLiteral("SetCorrectionSwitch"),
                                                        QByteArray(1, char(t.correctionSwitch)));
        // Sender settings are written once per screen, together with the first card of that
        // sender. The key joins port and number, such as COM3|0.
        const QString senderKey = t.portName + QLatin1Char('|') + QString::number(t.sender);
        if (!written.contains(senderKey)) {
            written << senderKey;
            for (const ScreenPreprocessInfo::SenderTarget& s : info.senderTargets) {
                if (s.portName != t.portName || s.sender != t.sender)
                    continue;
                if (s.has3D)
                    writes << TGProtocolParser::writeSenderEnable3DStateSpace(s.portName, s.sender, ShortTimeout,
                                                                              QStringLiteral("Set3DSwitchState"), false,
                                                                              enter ? false : s.enable3D);
                writes << TGProtocolParser::setHDEnable(
                    s.portName, s.sender, LongTimeout, QStringLiteral("SetHDEnable"),
                    QByteArray(1, char(enter ? NeutralHd : (s.hdEnable & 0xFF))));
            }
        }
        // The brightness of the last card is the last write queued and carries the end tag.
        // Completion does not hang on that tag but on the count in onWriteDone.
        const bool last = i + 1 == targets.size();
        writes << TGProtocolParser::writeGlobalBrightness(t.portName, t.sender, t.output, card, ShortTimeout,
                                                          last ? endTag : passTag, false,
                                                          enter ? NeutralBrightness : t.globalBrightness);
    }
    // Set before the first send, so that a reply always finds the full count. It cannot be 0,
    // because a screen that was read has at least one card.
    m_pendingWrites = writes.size();
    for (PackageBase* package : writes)
        m_lane->send(package, [this, pass](const RequestReply& reply) { onWriteDone(reply.succeeded(), pass); });
}

// A failed write does not stop the others; it only spoils the result of the screen, and the pass
// still goes on with the next one.
void CorrectionPreprocessingAccessor::onWriteDone(bool ok, Pass pass)
{
    if (!ok)
        m_screenWritesOk = false;
    // The screen is done when every one of its writes is back, in whatever order.
    if (--m_pendingWrites > 0)
        return;
    ScreenPreprocessInfo& info = m_screenInfos[m_writeIndex];
    if (m_screenWritesOk) {
        // A restore after a failed enter counts as an exit here, so the enter results stay as they
        // were and can still be reported.
        if (pass == Pass::Enter)
            info.enterSucceeded = true;
        else
            info.exitSucceeded = true;
    }
    writeNextScreen(pass);
}

// Screens that were never fully read do not count, as nothing was written to them. Entering does
// not set exitSucceeded, so the answer is true between a successful enter and its exit.
bool CorrectionPreprocessingAccessor::restoreIncomplete() const
{
    return std::any_of(m_screenInfos.cbegin(), m_screenInfos.cend(),
                       [](const ScreenPreprocessInfo& info) { return info.parametersRead && !info.exitSucceeded; });
}

// Has an entry for each screen, also for those without cards or with a failed read. After an exit
// those show false, because the flag was cleared and they were skipped.
QMap<QString, bool> CorrectionPreprocessingAccessor::resultMap(Pass pass) const
{
    QMap<QString, bool> out;
    for (const ScreenPreprocessInfo& info : m_screenInfos)
        out.insert(info.screenName, pass == Pass::Enter ? info.enterSucceeded : info.exitSucceeded);
    return out;
}

// Runs when no screen is left to write, and each enter or exit ends here with one signal. A failed
// enter comes through twice: first to start the restore, then to report.
void CorrectionPreprocessingAccessor::finishPass(Pass pass)
{
    if (pass == Pass::Enter) {
        const QMap<QString, bool> results = resultMap(Pass::Enter);
        // One failed screen makes the whole enter fail. With no screens at all the map is empty,
        // holds no false and is reported at once.
        if (!results.values().contains(false))
            return emit signal_enterCorrectionPreprocessing(results);
        // The adjustment will not go on: give back what was read.
        qCWarning(lcMultiBatch) << "correction pre-processing failed; the screens that were read are restored";
        m_writeIndex = -1;
        return writeNextScreen(Pass::RestoreAfterFailedEnter);
    }
    // The signal carries the results of the enter, not of the restore; restoreIncomplete tells
    // whether the restore went through.
    if (pass == Pass::RestoreAfterFailedEnter)
        return emit signal_enterCorrectionPreprocessing(resultMap(Pass::Enter));
    emit signal_exitCorrectionProcessing(resultMap(Pass::Exit));
}
