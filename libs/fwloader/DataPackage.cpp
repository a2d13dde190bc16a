#include "DataPackage.h"

#include "BeforeStartCmd.h"
#include "CommandConfig.h"
#include "EndSendCmd.h"
#include "FileInfo.h"

namespace Kv {
namespace NLoad {

const QString DataPackage::ScannerDeviceTypes = QStringLiteral("Scanner");
const QString DataPackage::EndSpecialPackCmd = QStringLiteral("EndSpecialPack");

DataPackage::DataPackage() : QObject(), m_beforeStart(new BeforeStartCmd), m_endSend(new EndSendCmd)
{
    setObjectName(QStringLiteral("DataPackage"));
    m_beforeStart->setParent(this);
    m_endSend->setParent(this);
}

DataPackage::DataPackage(const DataPackage& other) : DataPackage()
{
    *this = other;
}

DataPackage& DataPackage::operator=(const DataPackage& other)
{
    if (this == &other)
        return *this;
    copyPropertiesFrom(other);
    QList<FileInfo*> copies;
    copies.reserve(other.m_files.size());
    for (const FileInfo* file : other.m_files)
        copies.append(new FileInfo(*file));
    clearFiles();
    for (FileInfo* copy : copies)
        appendFile(copy);
    m_beforeStart->copyCommandsFrom(*other.m_beforeStart);
    m_endSend->copyCommandsFrom(*other.m_endSend);
    return *this;
}

DataPackage::~DataPackage()
{
    clearFiles();
    delete m_beforeStart;
    delete m_endSend;
}

void DataPackage::copyPropertiesFrom(const DataPackage& other)
{
    m_deviceTypes = other.m_deviceTypes;
    m_version = other.m_version;
    m_moduleID = other.m_moduleID;
    m_isSupportFromScratch = other.m_isSupportFromScratch;
    m_stepType = other.m_stepType;
}

void DataPackage::appendFile(FileInfo* file)
{
    if (!file)
        return;
    file->setParent(this);
    m_files.append(file);
}

void DataPackage::clearFiles()
{
    const QList<FileInfo*> files = m_files;
    m_files.clear();
    qDeleteAll(files);
}

void DataPackage::adjustCommandOrder()
{
    if (isForReceivingCards())
        return;
    for (FileInfo* file : qAsConst(m_files)) {
        if (!file->IsMCUFile())
            file->moveCommandLast(EndSpecialPackCmd);
    }
}

void DataPackage::adoptChildren()
{
    const auto adopt = [](CommandGroup* group, QObject* parent) {
        group->setParent(parent);
        for (CommandConfig* command : group->commands())
            command->setParent(group);
    };
    adopt(m_beforeStart, this);
    adopt(m_endSend, this);
    for (FileInfo* file : qAsConst(m_files))
        adopt(file, this);
}

} // namespace NLoad
} // namespace Kv
