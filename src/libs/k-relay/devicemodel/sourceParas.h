#pragma once

#include "ParasRecordBase.h"
#include "SourceBackup.h"

#include <QList>

namespace krelay {

// Input backup: the backup pairs and the state (0x5B on, 0xFF off).
class KRELAY_EXPORT sourceParas : public ParasRecordBase
{
    Q_OBJECT

public:
    // Stores the list (unless it is already this one) and asks the owner device to take a copy.
    void setBackupSources(const QList<SourceBackup>& list, ApplyToDevice);
    static constexpr int BackupOn = 0x5B;
    static constexpr int BackupOff = 0xFF;

    sourceParas();
    explicit sourceParas(DeviceSendCardParas* owner);
    ~sourceParas() override;

    QList<SourceBackup> getBackupSources() const;
    void setBackupSources(const QList<SourceBackup>& list);
    int getBackupState() const;
    void setBackupState(int state);

private:
    QList<SourceBackup> m_listBackup;
    int m_iBackupState = BackupOff;
};

} // namespace krelay
