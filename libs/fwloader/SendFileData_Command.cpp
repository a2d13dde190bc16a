#include "SendFileData_Command.h"

#include "FwLoaderLog.h"

#include <QFile>

namespace Kv {
namespace NLoad {

double SendFileData_Command::percentOf(qint64 sent, qint64 length)
{
    if (length <= 0)
        return 100.0;
    return double(qBound<qint64>(0, sent, length) * 100 / length);
}

void SendFileData_Command::execute(const UpdateStep& step)
{
    adoptStep(step);
    if (!m_fileLoaded) {
        qCDebug(lcFwLoader).nospace() << "process.currentFileIndex:    " << ownStep().currentFileIndex;
        QFile file(m_filePath);
        if (m_filePath.isEmpty() || !file.open(QIODevice::ReadOnly) || file.size() > MaxFileLength) {
            qCWarning(lcFwLoader).noquote() << "the decrypted program file" << m_filePath << "cannot be opened";
            finish(false, Kv::NCDEFINE::Load_FileOpenError);
            return;
        }
        m_fileBytes = file.readAll();
        m_fileLength = m_fileBytes.size();
        m_sentOffset = 0;
        m_fileLoaded = true;
    }
    const CommandConfig& config = ownStep().config;
    quint32 address = quint32(config.Address());
    if (!m_addressFixed)
        address += quint32(m_sentOffset);
    qint64 n = m_partSize;
    QString tag = m_tags.SendFileData_Tag;
    if (n + m_sentOffset >= m_fileLength) {
        n = m_fileLength - m_sentOffset;
        tag = m_tags.SendFileDataEnd_Tag;
    }
    const QByteArray part = m_fileBytes.mid(int(m_sentOffset), int(n));
    m_sentOffset += n;
    sendWrite(tag, config.TimeOut(), config.SpecialPackID(), address, part);
    ownStep().currentSendFileLength += n;

    Kv::NCDEFINE::ST_DATAPROCESS process;
    process.fileCount = ownStep().fileCount;
    process.currentFileIndex = ownStep().currentFileIndex;
    process.percent = percentOf(m_sentOffset, m_fileLength);
    process.programType = ownStep().programType;
    process.reserved = 0;
    process.broadcast = m_broadcast;
    process.deviceIndex = m_deviceCursor;
    emit signal_updatePercent(process);
}

} // namespace NLoad
} // namespace Kv
