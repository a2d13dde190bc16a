/*
 * Fills a catalogue of receiving-card types from XML files and owns the cards in it. Each file is
 * read into a new card, its basic information and parameters are moved from loaded child objects
 * into the card's own parts, and the card is filed under its model id. Repeated loads add to the
 * catalogue rather than clearing it.
 */
#include "LoadDeviceScanCardXml.h"

#include "RecordFactories.h"
#include "StatusModelLog.h"

#include "SerializeToXML.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

LoadDeviceScanCardXml::LoadDeviceScanCardXml()
    : QObject(nullptr)
{
}

LoadDeviceScanCardXml::~LoadDeviceScanCardXml()
{
    qDeleteAll(m_cards);
}

void LoadDeviceScanCardXml::loadDevicesFromXML(QString folder)
{
    const QDir dir(folder);
    // The empty test is needed because QDir takes an empty path as the current directory, which
    // exists.
    if (folder.isEmpty() || !dir.exists()) {
        qCWarning(lcStatusModel) << "receiving-card folder not found:" << folder;
        return;
    }
    const QFileInfoList files = dir.entryInfoList(QDir::Files, QDir::Name);
    qCDebug(lcStatusModel) << "receiving-card files:" << files.size();
    const Serializer::ObjectFactory factory = RecordFactories::scanCards();
    SerializeToXML reader;
    for (const QFileInfo& file : files) {
        if (!file.fileName().endsWith(QLatin1String(".xml"), Qt::CaseSensitive))
            continue;
        auto* card = new DeviceScanCardBase;
        const bool read = reader.loadXml(card, file.absoluteFilePath(), factory);
        // Matches by type and object name at any depth below the card.
        const auto basics = card->findChildren<CardBasicInformation*>(QStringLiteral("CardBasicInformation"));
        // A broken file, or one that describes no card type, would otherwise
        // enter a nameless type under model id 0 and hide that id's number.
        if (!read || basics.isEmpty()) {
            qCWarning(lcStatusModel).noquote() << "receiving-card file skipped, no card type in it:" << file.fileName();
            delete card;
            continue;
        }
        card->setBasicInformation(*basics.first());
        const auto paras = card->findChildren<DeviceScanCardParas*>(QStringLiteral("DeviceScanCardParas"));
        if (!paras.isEmpty())
            card->setCardParas(*paras.first());
        // The loaded elements have served; the card keeps its own two parts.
        const QObjectList loaded = card->children();
        // Iterates over a copy, since each deleted child removes itself from the card's child
        // list.
        qDeleteAll(loaded);
        const int modelId = card->basicInformation()->getModelID();
        qCDebug(lcStatusModel).noquote() << modelId << "  " << file.fileName();
        // For a new id value() yields null and the delete does nothing. If a.xml and b.xml both
        // hold id 7, the card from b.xml remains.
        delete m_cards.value(modelId);
        m_cards.insert(modelId, card);
    }
}

void LoadDeviceScanCardXml::setMapDeviceScanCardBase(QMap<int, DeviceScanCardBase*> map)
{
    // Collected first so that a card present in both maps survives. Give each card one id only,
    // since the destructor deletes once per entry.
    QSet<DeviceScanCardBase*> kept;
    for (DeviceScanCardBase* card : qAsConst(map))
        kept.insert(card);
    for (DeviceScanCardBase* card : qAsConst(m_cards)) {
        if (!kept.contains(card))
            delete card;
    }
    m_cards = map;
}
