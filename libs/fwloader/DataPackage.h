#pragma once

#include "fwloader_export.h"

#include <QList>
#include <QObject>
#include <QString>

namespace Kv {
namespace NLoad {

class BeforeStartCmd;
class EndSendCmd;
class FileInfo;

// The description of a firmware package as a whole: which devices it is
// for, its program files in sending order, and the commands run before the
// first and after the last file. It owns its files and both groups; they
// are also its child objects, so that the serialiser writes the tree the
// description file holds.
class FWLOADER_EXPORT DataPackage : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString DeviceTypes READ DeviceTypes WRITE setDeviceTypes)
    Q_PROPERTY(QString Version READ Version WRITE setVersion)
    Q_PROPERTY(QString ModuleID READ ModuleID WRITE setModuleID)
    Q_PROPERTY(bool IsSupportFromScratch READ IsSupportFromScratch WRITE setIsSupportFromScratch)
    Q_PROPERTY(int StepType READ StepType WRITE setStepType)

public:
    // DeviceTypes of a package for receiving cards.
    static const QString ScannerDeviceTypes;
    // The command that a first-level package runs last for a non-MCU file.
    static const QString EndSpecialPackCmd;

    DataPackage();
    // Properties and deep copies of files and groups; the copy has no parent.
    DataPackage(const DataPackage& other);
    DataPackage& operator=(const DataPackage& other);
    ~DataPackage() override;

    // The five properties only.
    void copyPropertiesFrom(const DataPackage& other);

    QString DeviceTypes() const { return m_deviceTypes; }
    void setDeviceTypes(const QString& value) { m_deviceTypes = value; }
    QString Version() const { return m_version; }
    void setVersion(const QString& value) { m_version = value; }
    QString ModuleID() const { return m_moduleID; }
    void setModuleID(const QString& value) { m_moduleID = value; }
    bool IsSupportFromScratch() const { return m_isSupportFromScratch; }
    void setIsSupportFromScratch(bool value) { m_isSupportFromScratch = value; }
    int StepType() const { return m_stepType; }
    void setStepType(int value) { m_stepType = value; }

    bool isForReceivingCards() const { return m_deviceTypes == ScannerDeviceTypes; }

    const QList<FileInfo*>& files() const { return m_files; }
    // Takes ownership; null is ignored.
    void appendFile(FileInfo* file);
    void clearFiles();
    // Never null.
    BeforeStartCmd* beforeStartCmd() const { return m_beforeStart; }
    EndSendCmd* endSendCmd() const { return m_endSend; }

    // The order of a whole-package load of a first-level package: every
    // non-MCU file runs its first "EndSpecialPack" last. Receiving-card
    // packages and MCU files keep the written order.
    void adjustCommandOrder();

    // Makes the groups, the files and their commands child objects again
    // (in list order), after someone re-parented them.
    void adoptChildren();

private:
    QString m_deviceTypes;
    QString m_version;
    QString m_moduleID = QStringLiteral("0");
    bool m_isSupportFromScratch = false;
    int m_stepType = 0;

    BeforeStartCmd* m_beforeStart = nullptr;
    EndSendCmd* m_endSend = nullptr;
    QList<FileInfo*> m_files;
};

} // namespace NLoad
} // namespace Kv
