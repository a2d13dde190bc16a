// The cabinet base information "KDCI": the 28-byte record of each entry,
// each followed by its commit flag.

#include "ScannerCardFileAccessor.h"

#include "CabinetInDevice.h"
#include "HwBridgeLog.h"

#include "IPaxServerBaseProxy.h"
#include "PackageRequestWriteData.h"
#include "RequestLane.h"
#include "TGProtocolParser.h"

#include <QtEndian>

#include <cmath>
#include <limits>

namespace {

constexpr uchar BaseInfoCommit = 0x05;

void putLe16(QByteArray* bytes, int at, qint64 value)
{
    qToLittleEndian<quint16>(quint16(quint64(value) & 0xFFFF), bytes->data() + at);
}

// A number of the record as whole units and hundredths. Hundredths are
// rounded half up (trunc(fraction + 0.005)); a fraction that rounds up to
// a whole unit carries, since the readers take a hundredths byte of 100 or
// more for thousandths.
struct Hundredths
{
    qint64 whole = 0;
    int hundredths = 0;
};

Hundredths splitHundredths(float value)
{
    double v = double(value);
    // Negative or not a number: nothing a cabinet can weigh or measure.
    if (!(v > 0.0))
        v = 0.0;
    v = qMin(v, 4294967295.0);
    Hundredths out;
    const double whole = std::trunc(v);
    out.whole = qint64(whole);
    out.hundredths = int(std::trunc((v - whole + 0.005) * 100.0));
    if (out.hundredths >= 100) {
        out.whole += 1;
        out.hundredths -= 100;
    }
    return out;
}

// A float as an integer, clamped into int's range (and 0 for NaN).
int toInt(double value)
{
    if (!(value == value))
        return 0;
    if (value >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (value <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(value);
}

} // namespace

int ScannerCardFileAccessor::convertFloatToInt(float value)
{
    return toInt(std::trunc((double(value) + 0.005) * 100.0));
}

QByteArray ScannerCardFileAccessor::cabinetBaseInfoBytes(float weight, int power, int voltage, float width,
                                                         float height, int pixelWidth, int pixelHeight, float pitch)
{
    QByteArray bytes(CabinetBaseInfoSize, '\0');
    bytes.replace(0, 4, "KDCI");
    bytes[4] = char(0x01);
    bytes[5] = char(0x01);
    const Hundredths w = splitHundredths(weight);
    putLe16(&bytes, 6, w.whole);
    putLe16(&bytes, 8, w.hundredths);
    putLe16(&bytes, 10, power);
    putLe16(&bytes, 12, voltage);
    const Hundredths x = splitHundredths(width);
    putLe16(&bytes, 14, x.whole);
    putLe16(&bytes, 16, x.hundredths);
    const Hundredths y = splitHundredths(height);
    putLe16(&bytes, 18, y.whole);
    putLe16(&bytes, 20, y.hundredths);
    putLe16(&bytes, 22, pixelWidth);
    putLe16(&bytes, 24, pixelHeight);
    const Hundredths p = splitHundredths(pitch);
    bytes[26] = char(quint64(p.whole) & 0xFF);
    bytes[27] = char(p.hundredths);
    return bytes;
}

QByteArray ScannerCardFileAccessor::cabinetBaseInfoBytes(const CabinetInDevice& entry)
{
    return cabinetBaseInfoBytes(float(entry.getCabinetweight()), toInt(double(entry.getCabinetpower())),
                                entry.getCabinetVoltage(), float(entry.getCabinetsize()),
                                float(entry.getCabinetHsize()), int(entry.getWidth() & 0xFFFF),
                                int(entry.getHeight() & 0xFFFF), float(entry.getCabinetPointspace()));
}

bool ScannerCardFileAccessor::sendCabinetBaseInfo(QList<CabinetInDevice*> entries)
{
    if (entries.isEmpty()) {
        qCWarning(lcHwBridge, "sendCabinetBaseInfo: no cabinet entry");
        return false;
    }
    DeviceBase a;
    for (const CabinetInDevice* entry : qAsConst(entries)) {
        if (!entryAddress(entry, &a, "sendCabinetBaseInfo"))
            return false;
    }
    m_baseInfoEntries = entries;
    if (!writeNextBaseInfo(Step::First)) {
        m_baseInfoEntries.clear();
        m_currentEntry = nullptr;
        return false;
    }
    return true;
}

bool ScannerCardFileAccessor::writeNextBaseInfo(Step step)
{
    if (m_baseInfoEntries.isEmpty())
        return false;
    m_currentEntry = m_baseInfoEntries.takeFirst();
    DeviceBase a;
    if (!entryAddress(m_currentEntry, &a, "sendCabinetBaseInfo"))
        return false;
    return post(Sequence::BaseInfo, step,
                TGProtocolParser::writeCabinetBaseInfo(a.portName, a.senderIndex, a.portIndex, a.scannerIndex,
                                                       m_writeTimeout, QString(),
                                                       cabinetBaseInfoBytes(*m_currentEntry)),
                [this](const RequestReply& reply) { slot_completedCabinetBaseInfo(reply); });
}

bool ScannerCardFileAccessor::sendCabinetBaseInfoFlag(CabinetInDevice* entry)
{
    return writeBaseInfoFlag(entry, Sequence::Single, Step::First);
}

bool ScannerCardFileAccessor::writeBaseInfoFlag(const CabinetInDevice* entry, Sequence sequence, Step step)
{
    DeviceBase a;
    if (!entryAddress(entry, &a, "sendCabinetBaseInfoFlag"))
        return false;
    return post(sequence, step,
                TGProtocolParser::writeCabinetBaseInfoFlag(a.portName, a.senderIndex, a.portIndex, a.scannerIndex,
                                                           m_writeTimeout, QString(),
                                                           QByteArray(1, char(BaseInfoCommit))),
                [this, sequence](const RequestReply& reply) {
                    slot_completedCabinetBaseInfoFlag(sequence, reply);
                });
}

void ScannerCardFileAccessor::endBaseInfo(bool success)
{
    m_baseInfoEntries.clear();
    m_currentEntry = nullptr;
    emit signal_completeWriteCainetBaseInfo(this, success);
}

void ScannerCardFileAccessor::slot_completedCabinetBaseInfo(const RequestReply& reply)
{
    if (!replyOf(reply).success || !writeBaseInfoFlag(m_currentEntry, Sequence::BaseInfo, Step::Next))
        endBaseInfo(false);
}

void ScannerCardFileAccessor::slot_completedCabinetBaseInfoFlag(Sequence sequence, const RequestReply& reply)
{
    const Reply r = replyOf(reply);
    if (sequence == Sequence::Single) {
        emit signal_completeWriteCainetBaseInfo(this, r.success);
        return;
    }
    if (!r.success) {
        endBaseInfo(false);
        return;
    }
    if (m_baseInfoEntries.isEmpty()) {
        endBaseInfo(true);
        return;
    }
    if (!writeNextBaseInfo(Step::Next))
        endBaseInfo(false);
}
