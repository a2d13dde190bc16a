// The seam files (".saj"): exported by other installations, copied around
// and picked by the operator for a restore. The first byte picks the form:
// odd, the rest is the JSON document and is put into a sound container
// first (so that the document readers are reached); even, the rest is the
// file as it lies on disk. A refusal must say why; what is read must give
// zones and keepers whose documents survive a save and a second load
// unchanged, zones whose every seam the card can take as the window sends
// it, and a container written back must read the same.
#include "FuzzSupport.h"

#include "AdjustRectZone.h"
#include "CabinetAdjustKeeper.h"
#include "SeamAdjustDataInLine.h"
#include "SeamAreaRecord.h"
#include "SeamDataSerializer.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

namespace {

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

template<typename Item, typename Save, typename Load>
void roundTrip(const QByteArray& json, Save save, Load load)
{
    QList<Item*> items;
    load(json, items);
    QByteArray first;
    save(items, first);
    QList<Item*> again;
    load(first, again);
    QByteArray second;
    save(again, second);
    if (first != second || items.size() != again.size())
        std::abort();
    qDeleteAll(items);
    qDeleteAll(again);
}

// Zones the reader takes reach the cards as they stand: each seam gives a
// coefficient and a rectangle inside the card's fields.
void zonesAreWritable(const QByteArray& json)
{
    QList<AdjustRectZone*> zones;
    QString why;
    if (!SeamDataSerializer::loadRectZones(json, zones, &why)) {
        if (!zones.isEmpty() || why.isEmpty())
            std::abort();
        return;
    }
    for (const AdjustRectZone* zone : qAsConst(zones)) {
        for (const SeamAdjustDataInLine* seam : zone->getAdjustSeamList()) {
            qint64 x = 0;
            qint64 y = 0;
            qint64 width = 0;
            qint64 height = 0;
            if (!SeamDataSerializer::seamArea(*zone, *seam, &x, &y, &width, &height)
                || SeamAreaRecord::coefficient(seam->AdjustValue) == SeamAreaRecord::NoCoefficient
                || SeamAreaRecord::reciprocalCoefficient(seam->AdjustValue) == SeamAreaRecord::NoCoefficient || x < 0
                || y < 0 || width < 1 || height < 1 || x + width > SeamDataSerializer::CardPositions
                || y + height > SeamDataSerializer::CardPositions)
                std::abort();
        }
    }
    qDeleteAll(zones);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::ensureApplication();
    static QTemporaryDir* dir = new QTemporaryDir;
    if (!dir->isValid())
        std::abort();
    fuzz::InputCursor input(data, size);
    const bool plain = input.byte() & 1;
    QByteArray bytes = input.rest();
    if (plain)
        bytes = SeamDataSerializer::container(QStringLiteral("{fuzz}"), bytes);
    const QString path = dir->filePath(QStringLiteral("input.saj"));
    if (!writeFile(path, bytes))
        std::abort();

    QByteArray json;
    QString name;
    QString error;
    if (!SeamDataSerializer::readSajFile(path, json, name, &error)) {
        if (error.isEmpty() || plain)
            std::abort();
        return 0;
    }
    roundTrip<AdjustRectZone>(json, &SeamDataSerializer::saveRectZones,
                              [](const QByteArray& text, QList<AdjustRectZone*>& zones) {
                                  return SeamDataSerializer::loadRectZones(text, zones);
                              });
    zonesAreWritable(json);
    roundTrip<CabinetAdjustKeeper>(json, &SeamDataSerializer::saveKeepers, &SeamDataSerializer::loadKeepers);

    // Written back under the name it carried, it reads the same.
    const QString again = dir->filePath(QStringLiteral("again.saj"));
    QFile::remove(again);
    const QByteArray written = SeamDataSerializer::container(name, json);
    if (!writeFile(again, written))
        std::abort();
    QByteArray json2;
    QString name2;
    if (!SeamDataSerializer::readSajFile(again, json2, name2, &error) || json2 != json || name2 != name)
        std::abort();
    return 0;
}
