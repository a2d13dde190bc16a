#include "SendCardModelDataSet.h"

#include "RecordFactories.h"
#include "RecordLists.h"
#include "RecordRelinker.h"
#include "StatusModelNames.h"

#include "SerializeToJson.h"

SendCardModelDataSet::SendCardModelDataSet()
    : QObject(nullptr)
    , m_record(new SendCardModelData)
{
    m_record->setObjectName(SENDCARD_DATA_MODEL_NAME);
}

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
    QByteArray bytes;
    QObject root;
    m_record->prepareForSerializeData(&root);
    SerializeToJson::saveJson(&root, bytes, QJsonDocument::Compact);
    m_record->setParent(nullptr);
    return bytes;
}

void SendCardModelDataSet::deserializeData(const QByteArray& text)
{
    SendCardModelData reading;
    SerializeToJson::loadJson(&reading, text, RecordFactories::sendCards());
    RecordRelinker::sendCards(&reading, &reading);
    *m_record = reading;
}
