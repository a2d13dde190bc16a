#pragma once

#include "ScreenPreprocessInfo.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class IPaxServerBaseProxy;
class RequestLane;
struct RequestReply;

// Sets the cards of every screen to neutral values before a multi-batch
// correction (enter pass) and back to what they held afterwards (exit
// pass): receiving-card gamma, global brightness and red gamma table,
// sending-card 3D (on models that have it) and HD. Each receiving card is
// read once and gets its own values back, its correction switch included
// (the start switches correction off on every card). Every write goes to
// one card of the screens; other cards of the same output keep what they
// hold.
//
// Each pass ends with exactly one signal carrying screen name -> success.
// When the enter pass fails for a screen, every screen that was read gets
// its values back before the enter signal, so no card stays neutral.
class CorrectionPreprocessingAccessor : public QObject
{
    Q_OBJECT

public:
    using ModelHas3D = std::function<bool(int modelId)>;

    static constexpr int ParameterBlockLength = 512;
    static constexpr int CorrectionSwitchOffset = 0x51;
    static constexpr int RedGammaTableLength = 1024;
    static constexpr int NeutralGamma = 10;
    static constexpr int NeutralHd = 5;
    static constexpr int NeutralBrightness = 255;
    static constexpr int ShortTimeout = 3000;
    static constexpr int LongTimeout = 10000;

    explicit CorrectionPreprocessingAccessor(const QMap<QString, QList<CabinetInfo>>& screenCabinets,
                                             IPaxServerBaseProxy* proxy = nullptr);
    ~CorrectionPreprocessingAccessor() override;

    // Default: the capability collection's Display3D; a model it does not know has no 3D.
    void setModelHas3D(ModelHas3D has3D) { m_has3D = std::move(has3D); }
    void enterCorrectionPreprocessing();
    void exitCorrectionPreprocessing();
    const QList<ScreenPreprocessInfo>& screenInfos() const { return m_screenInfos; }
    // After a failed enter pass: true when some screen that was read did not
    // get its values back (the link went away), so its cards may be neutral.
    bool restoreIncomplete() const;

    // 256 entries of 16 bits (512 bytes), low byte first.
    static void buildGammaTable(int first, int last, int lowest, int highest, double gamma, QByteArray& out);
    static void buildGammaTable(double gamma, QByteArray& out);
    // The neutral table at the register's full length: 512 linear entries of
    // 16 bits, 0 to 65535, low byte first.
    static QByteArray neutralRedGammaTable();

signals:
    void signal_enterCorrectionPreprocessing(QMap<QString, bool> results);
    void signal_exitCorrectionProcessing(QMap<QString, bool> results);

private:
    enum class Pass { Enter, Exit, RestoreAfterFailedEnter };

    void readNextScreen();
    void readNextTarget();
    void onCardParameters(const RequestReply& reply);
    void onRedGammaTable(const RequestReply& reply);
    void readNextSender();
    void on3DState(const RequestReply& reply);
    void onHdEnable(const RequestReply& reply);
    void screenReadFailed(const QString& why);
    void writeNextScreen(Pass pass);
    void writeScreen(Pass pass);
    void onWriteDone(bool ok, Pass pass);
    void finishPass(Pass pass);
    QMap<QString, bool> resultMap(Pass pass) const;
    IPaxServerBaseProxy* proxy() const;
    bool has3D(int modelId) const;

    QMap<QString, QList<CabinetInfo>> m_screenCabinets;
    QList<ScreenPreprocessInfo> m_screenInfos;
    int m_readIndex = -1;
    int m_writeIndex = -1;
    int m_cardIndex = 0;
    int m_senderIndex = 0;
    int m_pendingWrites = 0;
    bool m_screenWritesOk = false;
    QPointer<IPaxServerBaseProxy> m_proxy;
    RequestLane* m_lane = nullptr;
    ModelHas3D m_has3D;
};
