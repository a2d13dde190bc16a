#include "SendFileLength_Command.h"

#include "FwLoaderLog.h"

#include "RequestLane.h"

#include <QFileInfo>
#include <QtEndian>

namespace Kv {
namespace NLoad {

namespace {

QByteArray le32(qint64 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian<quint32>(quint32(value), bytes.data());
    return bytes;
}

} // namespace

void SendFileLength_Command::execute(const UpdateStep& step)
{
    adoptStep(step);
    QFileInfo file(m_filePath);
    if (m_filePath.isEmpty() || !file.isFile() || !file.isReadable()) {
        qCWarning(lcFwLoader).noquote() << "the decrypted program file" << m_filePath << "cannot be opened";
        finish(false, Kv::NCDEFINE::Load_FileOpenError);
        return;
    }
    const CommandConfig& config = ownStep().config;
    const quint32 address = quint32(config.Address());
    m_repliesLeft = 4;
    m_offsetFailed = false;
    sendWrite(m_tags.SendFileLengthTemp_Tag, config.TimeOut(), config.SpecialPackID(), address + 4, le32(0));
    qCDebug(lcFwLoader).nospace() << "UpdateStep::<<updataAllFileLength:  " << ownStep().updataAllFileLength
                                  << "  currentSendFileLength:  " << ownStep().currentSendFileLength;
    sendWrite(m_tags.SendFileLengthTemp_Tag, config.TimeOut(), config.SpecialPackID(), address,
              le32(ownStep().updataAllFileLength));
    sendWrite(m_tags.SendFileLength_Tag, config.TimeOut(), config.SpecialPackID(), address + 4,
              le32(ownStep().currentSendFileLength));
    sendWrite(m_tags.SendFileLengthTemp_Tag, config.TimeOut(), config.SpecialPackID(), address + 12,
              le32(file.size()));
}

void SendFileLength_Command::slot_cmdNotifyEvent(const RequestReply& reply)
{
    if (isDiscarded())
        return;
    if (exitFlag()) {
        IupdatCommand::slot_cmdNotifyEvent(reply);
        return;
    }
    if (reply.tag == m_tags.SendFileLength_Tag && !reply.succeeded())
        m_offsetFailed = true;
    if (--m_repliesLeft > 0)
        return;
    if (m_offsetFailed) {
        qCWarning(lcFwLoader) << "the device did not take the file offset";
        failStep(Kv::NCDEFINE::Load_RequestFailed);
    } else {
        finishAfterWait(&IupdatCommand::slot_timeout_doThing);
    }
}

} // namespace NLoad
} // namespace Kv
