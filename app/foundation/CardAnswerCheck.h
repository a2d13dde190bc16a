#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class CabinetInfo;
class IPaxServerBaseProxy;
class RequestLane;
struct RequestReply;

// After a save sent to every receiving card at once: each card is asked for
// its model id, one after the other. The cards keep no record of a save that
// could be read back, so this finds the cards that were not there to save,
// not a card that answered yet kept its old values. Ends with exactly one
// finished signal, the cards that did not answer named as the cabinet pane
// names a connection ("COM3 1-1-2").
class CardAnswerCheck : public QObject
{
    Q_OBJECT

public:
    static constexpr int ReadTimeoutMs = 1000;

    CardAnswerCheck(IPaxServerBaseProxy* proxy, QObject* parent = nullptr);
    ~CardAnswerCheck() override;

    // The wired cabinets of the list (copies kept); false when there is no
    // card to ask or no link, and nothing is signalled.
    bool start(const QList<CabinetInfo*>& cabinets);
    bool isRunning() const { return m_running; }
    // The cards the last start asked, also once it finished.
    int cardCount() const { return m_asked; }
    // Drops a running check without signalling.
    void stop();

    // At most four names, then "...": a screen of dead cards must not make
    // the message endless.
    static QString namesText(const QStringList& names);

signals:
    void finished(const QStringList& unanswered);

private:
    struct Card
    {
        QString port;
        int sender = 0;
        int outPort = 0;
        int card = 0;
        QString name;
    };

    void askAt(int index);
    void onReply(int run, int index, const RequestReply& reply);

    RequestLane* m_lane = nullptr;
    QList<Card> m_cards;
    QStringList m_unanswered;
    bool m_running = false;
    int m_asked = 0;
};
