// The hot-backup ("REDU") table of a sending card: the head, then the
// length field and the entries, through the same two parsers the read
// chain uses. The first byte is a mode: with bit 0 set the harness puts
// the table's own byte sum into the head, so that mutations reach the
// entries.
#include "FuzzSupport.h"

#include "BackInfo.h"
#include "OldSoftspaceOperBackUp.h"

#include <QList>
#include <QString>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::ensureApplication();
    fuzz::InputCursor input(data, size);
    const uint8_t mode = input.byte();
    const QByteArray bytes = input.rest();
    const QByteArray head = bytes.left(OldSoftspaceOperBackUp::HeadLength);
    const QByteArray table = bytes.mid(OldSoftspaceOperBackUp::HeadLength - 2);

    quint16 headWord = 0;
    quint16 checkSum = 0;
    quint16 length = 0;
    QString why;
    if (!OldSoftspaceOperBackUp::parseBackupHead(head, &headWord, &checkSum, &length, &why))
        return 0;
    if (mode & 1) {
        quint32 sum = 0;
        for (char byte : table)
            sum += quint8(byte);
        checkSum = quint16(sum);
    }
    QList<BackInfo*> entries;
    if (OldSoftspaceOperBackUp::parseBackupTable(table, length, checkSum, QStringLiteral("COM1"), &entries, &why))
        OldSoftspaceOperBackUp::buildBackupRecord(entries);
    qDeleteAll(entries);
    return 0;
}
