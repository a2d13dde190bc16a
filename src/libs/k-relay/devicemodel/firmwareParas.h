#pragma once

#include "ParasRecordBase.h"

#include <QString>

namespace krelay {

// The firmware update request of the firmware dialog: package folder and its text.
class KRELAY_EXPORT firmwareParas : public ParasRecordBase
{
    Q_OBJECT

public:
    // Asks the owner device to load the firmware of the package folder set before.
    void upgradeFirmware();
    firmwareParas();
    explicit firmwareParas(DeviceSendCardParas* owner);
    ~firmwareParas() override;

    QString getProgramPath() const { return m_strProgramPath; }
    void setProgramPath(const QString& value);
    QString getProgramText() const;
    void setProgramText(const QString& value);

private:

    QString m_strProgramPath;
    QString m_strProgramText;
};

} // namespace krelay
