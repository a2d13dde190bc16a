#pragma once

#include "pollcontrol_export.h"

#include "HWDataControllerBase.h"

#include <QList>
#include <QPair>

#include <memory>

class FirmwareVersionInfo;
struct RequestReply;

// Program information of every sending device: one request per program
// unit ("name#address") of its model's capability description, one version
// entry per device whose model is described. A unit whose address is no
// hexadecimal number of at least 4 is skipped: the block is read at
// address - 4.
class POLLCONTROL_EXPORT SenderCardInfoController : public HWDataControllerBase
{
    Q_OBJECT

public:
    using ProgramUnit = QPair<QString, QString>; // name, address text
    static constexpr int Timeout = 3000;

    explicit SenderCardInfoController(en_dev_Factory_Type kind);
    SenderCardInfoController(IPaxServerBaseProxy* proxy, en_dev_Factory_Type kind);
    SenderCardInfoController(const SenderCardInfoController& other);
    ~SenderCardInfoController() override;

    void readDeviceInfo(en_dev_Factory_Type kind) override;
    DeviceModelData* getDevModel() const;
    // The register address of a unit, false when its text is no usable address.
    static bool programAddress(const QString& text, unsigned int* address);

private:
    bool getProgramTypeList();
    void readNextDev();
    void readNextType();
    void replied(const RequestReply& reply);

    std::unique_ptr<FirmwareVersionInfo> m_pending;
    int m_deviceIndex = 0;
    int m_programIndex = 0;
    QList<ProgramUnit> m_programs;
    PollDeviceKey m_current;
};
