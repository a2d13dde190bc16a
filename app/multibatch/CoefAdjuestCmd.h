#pragma once

#include "PortInfo.h"
#include "ReceivingCardAddress.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class IPaxServerBaseProxy;
class RequestLane;

// Switches the correction of every receiving card behind a list of ports
// (off, chroma, brightness) and reloads their coefficients from SPI flash,
// or does the same to each card of a list of cards, and to no other.
// Each run ends with exactly one signal once all its requests are back,
// true only when every one succeeded; an empty list ends at once with
// false. A reload and a switch may run together.
class CoefAdjuestCmd : public QObject
{
    Q_OBJECT

public:
    enum CorrectionMode { ChromaMode = 0, BrightnessMode = 1 };
    static constexpr int RequestTimeout = 3000;

    static CoefAdjuestCmd* getInstance();
    static void releaseInstance();
    // The process-wide proxy unless one is given.
    void setServerProxy(IPaxServerBaseProxy* proxy);

    void setCorrectionOn(const QList<PortInfo>& ports, bool on, int mode);
    void reloadCoefsFromSpiFlash(const QList<PortInfo>& ports);
    void setCorrectionOn(const QList<ReceivingCardAddress>& cards, bool on, int mode);
    void reloadCoefsFromSpiFlash(const QList<ReceivingCardAddress>& cards);
    // bit 0 = on, the mode above it.
    static unsigned char correctionByte(bool on, int mode);

signals:
    void signal_notifyReloadCoefsResult(bool ok);
    void signal_notifyCorrectionSwitchResult(bool ok);

private:
    CoefAdjuestCmd();
    ~CoefAdjuestCmd() override;

    void sendCorrectionCommands();
    void sendReloadCommands();
    void sendCardCorrectionCommands(const QList<ReceivingCardAddress>& cards);
    void sendCardReloadCommands(const QList<ReceivingCardAddress>& cards);
    IPaxServerBaseProxy* proxy() const;

    static CoefAdjuestCmd* s_instance;
    const QString m_finalReloadTag = QStringLiteral("setCoefficientReloadFromSpiFlash");
    const QString m_finalSwitchTag = QStringLiteral("setCorrectionOn");
    const QString m_reloadTag = QStringLiteral("tag_m_ReloadCoefs");
    const QString m_switchTag = QStringLiteral("tag_m_setCorrectionOn");
    QList<PortInfo> m_reloadPorts;
    QList<PortInfo> m_switchPorts;
    bool m_on = false;
    int m_mode = 0;
    QPointer<IPaxServerBaseProxy> m_proxy;
    RequestLane* m_switchLane = nullptr;
    RequestLane* m_reloadLane = nullptr;
};
