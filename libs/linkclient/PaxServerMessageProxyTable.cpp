// The proxy's equipment table: refilled whole from the server's table text.

#include "PaxServerMessageProxy.h"

#include "LinkClientLog.h"

#include <QDebug>
#include <QStringList>

namespace {

// Lines of one record of the table text.
constexpr int kMinimumLines = 7;
constexpr int kPortLine = 2;
constexpr int kModuleLine = 3;
constexpr int kCountLine = 4;
constexpr int kSerialLine = 5;
constexpr int kSizeLine = 6;
constexpr int kSpareSizeLine = 7;
constexpr uint kDefaultPackageSize = 256;

int signedNumber(const QString& text)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? value : 0;
}

QString unescapePort(QString name)
{
    name.replace(QLatin1String("*#*"), QLatin1String(","));
    name.replace(QLatin1String("#*#"), QLatin1String("/"));
    return name;
}

} // namespace

bool PaxServerMessageProxy::GetInfo(QString line, QString* value)
{
    const QStringList pieces = line.split(QLatin1Char('>'), Qt::KeepEmptyParts);
    if (pieces.size() < 2)
        return false;
    const QString& second = pieces.at(1);
    const int end = second.lastIndexOf(QLatin1Char('<'));
    if (value)
        *value = end < 0 ? second : second.left(end);
    return true;
}

void PaxServerMessageProxy::ClearEquipmentTable()
{
    QMutexLocker lock(&m_tableMutex);
    m_equipmentTable.clear();
}

bool PaxServerMessageProxy::ParseEquipmentTable(QString text)
{
    QMutexLocker lock(&m_tableMutex);
    if (text.isEmpty()) {
        ClearEquipmentTable();
        return false;
    }
    try {
        const QStringList records = text.split(QLatin1Char(','), Qt::KeepEmptyParts);
        ClearEquipmentTable();
        for (const QString& record : records) {
            const QStringList lines = record.split(QLatin1Char('\n'), Qt::KeepEmptyParts);
            if (lines.size() < kMinimumLines)
                continue;
            QString value;
            if (!GetInfo(lines.at(kPortLine), &value))
                continue;
            const QString port = unescapePort(value);
            QSharedPointer<EquipmentInfo>& entry = m_equipmentTable[port];
            if (!entry)
                entry = QSharedPointer<EquipmentInfo>::create();
            // A line without a value ends the record; what it set stays.
            if (!GetInfo(lines.at(kModuleLine), &value))
                continue;
            entry->setModuleID(ushort(signedNumber(value) & 0xFFFF));
            if (!GetInfo(lines.at(kCountLine), &value))
                continue;
            entry->setEquipTypeCount(signedNumber(value));
            if (!GetInfo(lines.at(kSerialLine), &value))
                continue;
            entry->setFirstSenderSN(value);
            if (!GetInfo(lines.at(kSizeLine), &value))
                continue;
            entry->setMaxCommuPackageSize(uint(signedNumber(value)) & 0xFFFFu);
            if (entry->maxCommuPackageSize() == 0 && lines.size() > kSpareSizeLine) {
                if (!GetInfo(lines.at(kSpareSizeLine), &value))
                    continue;
                const uint size = uint(signedNumber(value)) & 0xFFFFu;
                entry->setMaxCommuPackageSize(size == 0 ? kDefaultPackageSize : size);
            }
        }
    } catch (const QString& error) {
        qCWarning(lcLinkClient).noquote() << tr("客户端更新设备表异常：") + error;
        return false;
    }
    return true;
}
