#pragma once

#include "pollcontrol_export.h"

#include "CabinetWalk.h"
#include "HWDataControllerBase.h"

class CabinetInScreenModelData;
struct RequestReply;

// The bit-error counter of every cabinet's receiving card, appended to the
// cabinet's error-rate list once per pass; with an appointed refresh of
// scope 0 only that screen is read. A cabinet that is not read in a pass
// (its read failed, or one before it on its net port did) gets -1, so the
// lists of all cabinets of a check stay aligned pass by pass.
class POLLCONTROL_EXPORT ScannerBoardErrorRate : public HWDataControllerBase
{
    Q_OBJECT

public:
    static constexpr int Timeout = 5000;
    static constexpr int NotRead = -1;

    explicit ScannerBoardErrorRate(en_dev_Factory_Type kind);
    ScannerBoardErrorRate(IPaxServerBaseProxy* proxy, en_dev_Factory_Type kind);
    ScannerBoardErrorRate(const ScannerBoardErrorRate& other);

    void readDeviceInfo(en_dev_Factory_Type kind) override;
    CabinetInScreenModelData* getCabinet() const;

private:
    void readNextCabinet();
    void replied(const RequestReply& reply);
    static void append(CabinetInScreenModelData* cabinet, int value);

    CabinetWalk m_walk;
    QString m_appointedScreen;
    bool m_appointed = false;
};
