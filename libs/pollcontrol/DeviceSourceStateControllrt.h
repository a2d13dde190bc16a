#pragma once

#include "pollcontrol_export.h"

#include "HWDataControllerBase.h"

class DeviceCapability;
struct RequestReply;

// Which video input every sending device shows and whether it carries a
// signal. The registers read follow the model's capability description:
// [hardware version flag] -> signal present -> source information ->
// [video parameter block] -> [4K DVI state]. Devices whose model is not
// described are skipped.
class POLLCONTROL_EXPORT DeviceSourceStateControllrt : public HWDataControllerBase
{
    Q_OBJECT

public:
    static constexpr int Timeout = 3000;
    static constexpr unsigned char NoSource = 255;

    explicit DeviceSourceStateControllrt(en_dev_Factory_Type kind);
    DeviceSourceStateControllrt(IPaxServerBaseProxy* proxy, en_dev_Factory_Type kind);
    DeviceSourceStateControllrt(const DeviceSourceStateControllrt& other);

    void readDeviceInfo(en_dev_Factory_Type kind) override;
    static int GetCurrentSourceType(unsigned char code);
    // The source of a source-information reply that names no selected
    // input: the last of the candidates whose signal flag is set. The dual
    // DVI input (0x61), which the reply flags in bits 2-5 but does not list,
    // is a candidate too.
    static int sourceOfCandidates(QList<unsigned char> candidates, const QMap<unsigned char, bool>& flags);
    // Signal on the current source from the 4K DVI state byte.
    static bool signalFor4K(int sourceType, unsigned char state);
    DeviceModelData* getDevModel() const;

private:
    enum class Request { VersionFlag, Signal, SourceInfo, VideoBlock, Dvi4K };

    void readNextDev();
    void nextDevice();
    void sendRequest(Request request);
    void replied(Request request, const RequestReply& reply);
    void sendProcessResult();

    int m_deviceIndex = 0;
    const DeviceCapability* m_capability = nullptr;
    PollDeviceKey m_current;
    int m_videoBlockLength = 249;
};
