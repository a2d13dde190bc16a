#pragma once

#include "pollcontrol_export.h"

#include "CabinetWalk.h"
#include "HWDataControllerBase.h"

#include <QByteArray>

class CabinetInScreenModelData;
class StatusModelDataSet;
struct RequestReply;

// Receiving-card and monitor-card status of every cabinet: a probe of the
// card's parameter block (retried once over the net port's backup link),
// its 82-byte status package and the state of its power supplies. A card
// that cannot be reached cuts its chain for the pass; its values and those
// of the cards behind it are kept as they were, marked offline.
class POLLCONTROL_EXPORT ScannerAndMonitorCardDataCOntroller : public HWDataControllerBase
{
    Q_OBJECT

public:
    static constexpr int StatusPackageSize = 82;
    static constexpr int SupplyStateSize = 4;
    static constexpr int ParameterReadLength = 512;
    static constexpr int Timeout = 3000;

    explicit ScannerAndMonitorCardDataCOntroller(en_dev_Factory_Type kind);
    ScannerAndMonitorCardDataCOntroller(IPaxServerBaseProxy* proxy, en_dev_Factory_Type kind);
    ScannerAndMonitorCardDataCOntroller(const ScannerAndMonitorCardDataCOntroller& other);

    void readDeviceInfo(en_dev_Factory_Type kind) override;

    static int InfoIsValid(unsigned int value) { return (value & 0x80) ? 1 : 0; }
    CabinetInScreenModelData* getCabinet() const;
    // One status package into the current cabinet's values.
    void ParseScanBdPackData(const QByteArray& data);
    // One status package into a value set: false (nothing written) unless
    // it holds exactly 82 bytes. Without a monitor card (byte 32 not 0xFF)
    // the monitor card's values are written but none of them is valid, so
    // an absent card never counts as a warning.
    static bool applyStatusPackage(const QByteArray& data, StatusModelDataSet* values);
    // The power-supply state bytes into the receiving card's values.
    static bool applySupplyStates(const QByteArray& data, StatusModelDataSet* values);

private:
    enum class Request { Probe, Status, Supplies };

    void readNextCabinet();
    void sendRequest(Request request);
    void replied(Request request, const RequestReply& reply);
    void cabinetDone();
    void cutChain(CabinetInScreenModelData* cabinet);
    void sendProcessResult();

    CabinetWalk m_walk;
    int m_step = 0;
    CabinetWalk::Backup m_route;
};
