#include "DataCommand.h"

#include "FwLoaderLog.h"

namespace Kv {
namespace NLoad {

void DataCommand::execute(const UpdateStep& step)
{
    adoptStep(step);
    sendWrite(ownStep().config, ownStep().config.dataBytes(), m_tag);
}

void SenderNoForeReset_Command::execute(const UpdateStep& step)
{
    adoptStep(step);
    if (ownStep().currentFileIndex + 1 < ownStep().fileCount) {
        finishAfterWait(&IupdatCommand::slot_timeout_doThing);
        return;
    }
    qCDebug(lcFwLoader) << "SenderNoForeReset after the last file" << ownStep().currentFileIndex;
    DataCommand::execute(ownStep());
}

QByteArray SendFileCount_Command::countBytes(int fileCount, int currentFileIndex)
{
    QByteArray bytes(4, '\0');
    bytes[0] = char(fileCount & 0xFF);
    bytes[2] = char((currentFileIndex + 1) & 0xFF);
    return bytes;
}

void SendFileCount_Command::execute(const UpdateStep& step)
{
    adoptStep(step);
    sendWrite(ownStep().config, countBytes(ownStep().fileCount, ownStep().currentFileIndex), tag());
}

} // namespace NLoad
} // namespace Kv
