/*
 * Converts the owned record of sending devices to JSON text and back. Reading fills a separate
 * record first and then assigns its values, so the pointer given out by sendCardModelData stays
 * valid.
 */
#include "SendCardModelDataSet.h"

#include "RecordFactories.h"
#include "RecordLists.h"
#include "RecordRelinker.h"
#include "RecordText.h"
#include "StatusModelNames.h"

SendCardModelDataSet::SendCardModelDataSet()
    : QObject(nullptr)
    , m_record(RecordText::named<SendCardModelData>(SENDCARD_DATA_MODEL_NAME))
{
}

// The delegated constructor supplies the record that the assignment writes into.
SendCardModelDataSet::SendCardModelDataSet(const SendCardModelDataSet& other)
    : SendCardModelDataSet()
{
    *this = other;
}

SendCardModelDataSet::~SendCardModelDataSet()
{
    delete m_record;
    m_record = nullptr;
}

SendCardModelDataSet& SendCardModelDataSet::operator=(const SendCardModelDataSet& other)
{
    if (this != &other)
        *m_record = *other.m_record;
    return *this;
}

void SendCardModelDataSet::setSendCardModelData(SendCardModelData* record)
{
    RecordLists::replaceOwned(m_record, record);
}

QByteArray SendCardModelDataSet::serializeData()
{
    return RecordText::lent(m_record);
}

void SendCardModelDataSet::deserializeData(const QByteArray& text)
{
    // The record read serves as both arguments, so what the reading left in its object tree goes
    // into its own members before the assignment copies them.
    RecordText::read(m_record, text, RecordFactories::sendCards(),
                     [](SendCardModelData* reading) { RecordRelinker::sendCards(reading, reading); });
}
