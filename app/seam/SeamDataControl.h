#pragma once

#include "SeamAdjustHWDataSaveModel.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSet>
#include <QString>
#include <QVector>

#include <functional>
#include <memory>

class AdjustRectZone;
class CabinetAdjustKeeper;
class CabinetInfo;
class IPaxServerBaseProxy;
class PackageBase;
class PackageRequestWriteData;
class RequestLane;
struct RequestReply;
class SeamAdjustDataModel;
class SeamAdjustDataSentModel;
class SendHWInfo;

// The hardware side of seam adjustment for one screen: each command builds
// request packages for the receiving cards, runs them with one package in
// flight through a RequestLane (area records paced by their delay) and ends
// with exactly one finished signal (sender, ok), also when a package is
// refused, fails or gets no answer in time. A command that returns false
// sent nothing and signals nothing.
//
// An area record SETS the factor of its rectangle on the card; the card
// does not combine it with what it held. The queue therefore combines
// before writing: an apply writes, for every cabinet it touches, the saved
// rectangles cut with the new ones (SeamAdjustHWDataSaveModel::mergePreview).
// After a command's records all succeeded the two copies are brought to
// what the cards now hold, per cabinet key:
//   - apply: both copies take the written (combined) keeper of the cabinet;
//   - erase selected, erase all: the cabinets written to leave both copies
//     (their rectangles are back at 1.0);
//   - restore, back out: the saved copy takes the factors written (1.0,
//     the rectangle without correction, or v); the sent copy, which they
//     read, stays.
// Keepers the control puts into a copy are children of that copy.
//
// The write targets (one per output port) and their cards come from
// initialize (every cabinet) or saveSentDataToFlash (the cabinets of the sent
// copy only). Every command goes card by card to those cards alone, never to
// all cards of an output (0xFFFF): an output's other cards belong to other
// screens or sessions, and a save or erase there would put their RAM-only
// seams into flash or wipe them. Only the restore dialog saves the sent copy,
// on a control of its own that sends nothing else; it saves only the cards
// of the sent copy's rectangles.
//
// A command to every card of the screen (gamma, switch, parameters, the
// saves and loads, close, erase all) passes over a card that does not answer
// (a card of the design not on the chain), as the port-wide write it stands
// for was answered by the sending card whoever listened; it fails when no
// card answered, or when a card refuses or reports a failure. Each card's
// gamma table is read on its own and only a card whose table was read gets
// a table written.
//
// What the cards hold on the seams is read when the window needs it
// (readHeldFactors, for the seams the operator selects): for each edge or
// corner the card computes the average coefficient of the area (area
// operation 0) and it is read from 0x02000110. The factors read are where a
// step starts; a screen reopened after a solidify steps from what its cards
// show, not from 1.0. The opening reads none: it costs nothing per card.
//
// Cabinets wired to no output port or chain position are skipped with a
// warning: their key would merge them and their records would go to port
// 0xFF, card 0xFFFF.
class SeamDataControl : public QObject
{
    Q_OBJECT

public:
    static constexpr int PackageTimeoutMs = 2000;
    static constexpr int HoldMs = 14000;

    SeamDataControl(SeamAdjustDataModel* model, SeamAdjustDataSentModel* sentModel,
                    SeamAdjustHWDataSaveModel* saveModel, IPaxServerBaseProxy* proxy = nullptr);
    ~SeamDataControl() override;

    SeamAdjustDataModel* getSeamAdjustDataModel() const { return m_model; }
    SeamAdjustDataSentModel* getSeamAdjustDataSentModel() const { return m_sentModel; }
    SeamAdjustHWDataSaveModel* getSeamAdjustHWDataSaveModel() const { return m_saveModel; }
    bool isInitialized() const { return m_initialized; }
    void setInitialized(bool initialized) { m_initialized = initialized; }
    void setCurrentAdjustValue(double value) { m_currentAdjustValue = value; }
    void setServerProxy(IPaxServerBaseProxy* proxy);
    // The write targets of the last initialise (or solidify of the sent copy).
    QList<SendHWInfo*> sendTargets() const { return m_targets; }
    // The gamma table read from each card of the targets, in card order
    // (empty when not read).
    QList<QByteArray> readGammaTables() const { return m_gammaTables; }
    // The cabinets the control writes to, and its link.
    QList<CabinetInfo*> cabinets() const { return cabinetList; }
    IPaxServerBaseProxy* serverProxy() const { return proxy(); }
    QByteArray defaultGammaTable() const { return m_defaultGamma; }

    // What the cards hold on one edge or corner of a zone.
    struct HeldFactor
    {
        AdjustRectZone* zone = nullptr;
        int seamType = 0; // SeamAdjustDataInLine::SeamType
        float factor = 1.0f;
    };
    // Reads what the cards hold on these edges and corners (factor unused),
    // one after the other; a read still running is dropped for it. An edge
    // with no area to read, or on a card that does not answer, is settled
    // as 1.0. False when nothing went out: another command runs, or nothing
    // was left to read.
    bool readHeldFactors(const QVector<HeldFactor>& seams);
    // The edges settled since the last take, with what their cards hold;
    // those of a read cut short by another command are kept for the take.
    QVector<HeldFactor> takeHeldFactors();
    bool isReadingHeld() const { return m_command == Command::ReadHeld; }
    // A command (the opening's steps included) is running.
    bool isBusy() const { return m_command != Command::None; }
    // The opening has run to its end (well or not).
    bool hasOpened() const { return m_opened; }

    bool initialize();
    bool recoverInitialize();
    bool writeGammaTable(bool useDefault);
    bool openCorrectSwitch(bool on, bool variant);
    bool correctionOn(const QByteArray value);
    bool savePara();
    bool saveToFlash();
    bool saveToFactory();
    bool closeAdjust();
    bool recoverToUser();
    bool recoverToFactory();
    bool saveSentDataToFlash();
    // The cards of the sent copy take their coefficients back from the user
    // area (signal_recoverToUserFinished): what they hold in RAM only is
    // dropped before a restore keeps what it wrote.
    bool reloadSentFromFlash();
    bool applySelectedSeamData();
    bool applyAllSeamData();
    bool eraseSelectedSeamEffect();
    bool eraseAllSeamEffect();
    bool restore();
    bool backOutRestore();

signals:
    void signal_applyFinished(QObject* sender, bool ok);
    void signal_eraseSeamEffectFinished(QObject* sender, bool ok);
    void signal_eraseSelectSeamEffectFinished(QObject* sender, bool ok);
    void signal_restoreFinished(QObject* sender, bool ok);
    void signal_backOutRestoreFinished(QObject* sender, bool ok);
    void signal_saveToFlashFinished(QObject* sender, bool ok);
    void signal_saveToFactoryFinished(QObject* sender, bool ok);
    void signal_closeAdjustFinished(QObject* sender, bool ok);
    void signal_recoverToFactoryFinished(QObject* sender, bool ok);
    void signal_recoverToUserFinished(QObject* sender, bool ok);
    void signal_correctionOnFinished(QObject* sender, bool ok);
    void signal_oneDataPackSendFinish(QObject* sender, bool ok);
    void signal_initializeFinished(QObject* sender, bool ok);
    void signal_recoverInitializeFinished(QObject* sender, bool ok);
    // Every writeGammaTable ends here, apart from the initialisation.
    void signal_writeGammaTableFinished(QObject* sender, bool ok);
    // A read of the factors the cards hold ran to its end (ok false: it
    // failed; the edges not read stay unknown). A read cut short by another
    // command says nothing.
    void signal_heldFactorsRead(QObject* sender, bool ok);
    // Any command is over, after its own signal.
    void signal_commandEnded(QObject* sender);
    // The opening is over: run to its end, failed, or cut short by another
    // command; after its last other signal.
    void signal_openingEnded(QObject* sender);

private:
    enum class Command {
        None,
        ReadGamma,
        WriteGamma,
        OpenSwitch,
        SavePara,
        ReadHeld,
        CorrectionOn,
        SaveToFlash,
        SaveToFactory,
        CloseAdjust,
        RecoverToUser,
        RecoverToFactory,
        Apply,
        EraseSelected,
        EraseAll,
        Restore,
        BackOut
    };

    // Where writes go: a receiving card.
    struct Address
    {
        QString port;
        quint8 sender = 0;
        quint8 outPort = 0;
        quint16 card = 0;

        bool sameCard(const Address& o) const
        {
            return sender == o.sender && outPort == o.outPort && card == o.card && port == o.port;
        }
    };
    static Address addressOf(const CabinetInfo* cabinet);
    // One area record to the receiving card of an address (an index into
    // the command's addresses: thousands of records share a few).
    struct Record
    {
        int address = 0;
        QRect area;
        int coefficient = 0;
        quint16 word = 0;
        double factor = 1.0;
    };

    IPaxServerBaseProxy* proxy() const;
    bool wiredCabinet(const CabinetInfo* cabinet, const char* what) const;
    void rebuildTargets(const QList<CabinetInfo*>& cabinets);
    void clearQueue();
    // One queued write. The package itself is made when it is handed over:
    // a command of thousands of area records keeps only these values.
    struct Pending
    {
        int address = 0; // in m_addresses
        quint16 high = 0;
        quint16 low = 0;
        QByteArray data; // empty once handed over
        int delay = 0;
    };
    PackageRequestWriteData* makePackage(const Pending& pending) const;
    // One package per card of the targets (dataPerCard: one for all, or one
    // per card, an empty one skipping its card); silent cards passed over.
    void appendToCards(quint16 high, quint16 low, const QString& tag, const QList<QByteArray>& dataPerCard);
    // A reply of a card that is not there (the link answered for it).
    bool passesOver(const RequestReply& reply) const;
    // Starts the queue with its first package; false (and nothing pending)
    // when the proxy refused it.
    bool startQueue(Command command);
    // Queues one byte 0xA2 to 0x0100xxxx for every card the sent copy
    // wrote; false without a proxy or a target.
    bool queueSentCards(quint16 registerLow);
    // Sends the whole queue at once; the command ends with the last answer.
    bool startAllAtOnce(Command command);
    bool sendAt(int index);
    void onReply(int generation, int index, const RequestReply& reply);
    void onQueueDone();
    void finish(Command command, bool ok);
    void hold(Command command);

    bool readGammaAt(int card);
    void onGammaRead(int generation, int card, const RequestReply& reply);

    // The read of the held factors: one probe an edge or corner of a zone.
    struct Probe
    {
        Address address;
        QRect area;
        AdjustRectZone* zone = nullptr;
        int seamType = 0;
    };
    void probeAt(int index);
    void onProbeCalculated(int generation, int index, const RequestReply& reply);
    void onProbeRead(int generation, int index, const RequestReply& reply);
    // A probe's card did not answer: its other probes are settled as 1.0.
    void probeNext(int index, bool cardAbsent);
    void endOpening();
    void cutOpening();

    // The rectangles of the chosen seams, zone by zone, into rects.
    QVector<SeamAdjustHWDataSaveModel::ZoneRects> buildZoneRects(bool useAdjustSeams,
                                                                 CabinetAdjustKeeper::Rects& rects) const;
    // Records of the chosen seams, combined with the saved copy, in passes,
    // each with the factor of its rectangle; m_written takes the combined
    // keepers (unwidened) for the copies.
    QVector<Record> takeRecordsInPasses(bool useAdjustSeams, QVector<Address>& addresses);
    bool startAreaCommand(Command command, const QString& tag, const QVector<Address>& addresses,
                          const QVector<Record>& records, bool restoreForm);
    bool setAreaAdjustMatrix(bool useAdjustSeams);
    bool eraseSelectSeamEffect(bool useAdjustSeams);
    bool eraseAreaAdjustMatrix();
    bool buildRestorePackages(bool backOut);
    void updateCopies(Command command);
    void clearWritten();

    QPointer<IPaxServerBaseProxy> m_proxy;
    SeamAdjustDataModel* m_model = nullptr;
    SeamAdjustDataSentModel* m_sentModel = nullptr;
    SeamAdjustHWDataSaveModel* m_saveModel = nullptr;
    QList<CabinetInfo*> cabinetList;
    QList<AdjustRectZone*>* zoneList = nullptr;
    QByteArray m_defaultGamma;
    QList<QByteArray> m_gammaTables;
    QVector<Pending> m_queue;
    // The queue's addresses and the tag of all its packages.
    QVector<Address> m_addresses;
    QString m_tag;
    QList<SendHWInfo*> m_targets;
    // The wired cards of the targets' cabinets, each once, in cabinet order.
    QVector<Address> m_cards;
    // Whether the running command passes over silent cards, and how many
    // cards answered it.
    bool m_passOver = false;
    int m_answered = 0;
    int m_sendIndex = 0;
    int m_generation = 0;
    int m_outstanding = 0;
    bool m_allOk = true;
    bool m_recoverInitialize = false;
    bool useDefaultGamma = false;
    bool m_initialized = false;
    bool m_opened = false;
    QVector<Probe> m_probes;
    QVector<HeldFactor> m_heldFactors;
    double m_currentAdjustValue = 1.0;
    Command m_command = Command::None;
    // What a running area command wrote, per cabinet key, for the copies.
    QMap<QString, CabinetAdjustKeeper*> m_written;
    RequestLane* m_lane = nullptr;
};
