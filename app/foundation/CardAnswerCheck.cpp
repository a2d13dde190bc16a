/*
 * Asks the cards one at a time: start() builds the list, askAt() sends one request, and onReply()
 * notes a missing answer and asks the next card or finishes. The run number taken from the lane
 * ties each reply to its start, so replies to a stopped check are dropped.
 */
#include "CardAnswerCheck.h"

#include "CabinetInfo.h"
#include "CardName.h"
#include "DeviceBaseInfo.h"
#include "PackageRequestReadData.h"
#include "RequestLane.h"

namespace {

constexpr quint8 SourceAddress = 0xFE;
constexpr quint8 ReceivingCard = 1;
const QString Tag = QStringLiteral("CardAnswerCheckTag");

} // namespace

CardAnswerCheck::CardAnswerCheck(IPaxServerBaseProxy* proxy, QObject* parent)
    : QObject(parent)
    , m_lane(new RequestLane(proxy, this))
{
}

CardAnswerCheck::~CardAnswerCheck() = default;

bool CardAnswerCheck::start(const QList<CabinetInfo*>& cabinets)
{
    // Comes before every check, so even a start that returns false has ended the previous run.
    stop();
    if (!m_lane->proxy())
        return false;
    for (const CabinetInfo* cabinet : cabinets) {
        const DeviceBaseInfo* device = cabinet ? cabinet->getDeviceInfo() : nullptr;
        // Skips cabinets that are null, have no device or are not wired: a negative port or the
        // connection number 0xFFFF.
        if (!device || cabinet->getUnPortID() < 0 || cabinet->getUnConnectID() == 0xFFFF)
            continue;
        const Card card{device->getCommPortName(), device->getDeviceID(), cabinet->getUnPortID(),
                        cabinet->getUnConnectID(), cardName(cabinet)};
        // Cabinets with the same card name count as one card, which is asked and reported once.
        bool known = false;
        for (const Card& c : qAsConst(m_cards))
            known = known || c.name == card.name;
        if (!known)
            m_cards.append(card);
    }
    m_asked = m_cards.size();
    if (m_cards.isEmpty())
        return false;
    // Set before the first request, because onReply() ignores replies while this is false.
    m_running = true;
    askAt(0);
    return true;
}

void CardAnswerCheck::stop()
{
    m_lane->newRun();
    m_cards.clear();
    m_unanswered.clear();
    m_running = false;
    m_asked = 0;
}

QString CardAnswerCheck::namesText(const QStringList& names)
{
    // Five names a to e give "a, b, c, d, ...", while four are shown without the dots.
    constexpr int Named = 4;
    QStringList shown = names.mid(0, Named);
    if (names.size() > Named)
        shown << QStringLiteral("...");
    return shown.join(QStringLiteral(", "));
}

void CardAnswerCheck::askAt(int index)
{
    const Card& c = m_cards.at(index);
    auto* package = new PackageRequestReadData(c.port, SourceAddress, quint8(c.sender), ReceivingCard,
                                               quint8(c.outPort), quint16(c.card), 0x0000, 0x0000, 0, ReadTimeoutMs,
                                               Tag, 2);
    const int run = m_lane->run();
    // A refusal comes back through the lane like silence.
    m_lane->send(package, [this, run, index](const RequestReply& reply) { onReply(run, index, reply); });
}

void CardAnswerCheck::onReply(int run, int index, const RequestReply& reply)
{
    if (run != m_lane->run() || !m_running)
        return;
    const auto* read = dynamic_cast<const PackageRequestReadData*>(reply.package);
    // A reply of another type, or with other than two data bytes, counts as no answer.
    if (!reply.succeeded() || !read || read->data().size() != 2)
        m_unanswered << m_cards.at(index).name;
    if (index + 1 < m_cards.size()) {
        askAt(index + 1);
        return;
    }
    // The result is copied and the state cleared before the signal, so a slot may call start()
    // again without its new list being wiped.
    const QStringList unanswered = m_unanswered;
    m_cards.clear();
    m_unanswered.clear();
    m_running = false;
    emit finished(unanswered);
}
