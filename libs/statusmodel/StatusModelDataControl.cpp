/*
 * Owns one value set and converts it to JSON text and back. Writing lends the set to a temporary
 * root object; reading builds records below another temporary root and hands each set found there
 * to the relinker together with the held one.
 */
#include "StatusModelDataControl.h"

#include "RecordFactories.h"
#include "RecordLists.h"
#include "RecordRelinker.h"
#include "StatusModelNames.h"

#include "SerializeToJson.h"

StatusModelDataControl::StatusModelDataControl()
    : QObject(nullptr)
    , m_set(new StatusModelDataSet)
{
}

// Delegates first so that m_set already points to a set when the assignment writes through it.
StatusModelDataControl::StatusModelDataControl(const StatusModelDataControl& other)
    : StatusModelDataControl()
{
    *this = other;
}

StatusModelDataControl::~StatusModelDataControl()
{
    delete m_set;
}

StatusModelDataControl& StatusModelDataControl::operator=(const StatusModelDataControl& other)
{
    if (this != &other)
        *m_set = *other.m_set;
    return *this;
}

void StatusModelDataControl::setMonitorDataSet(StatusModelDataSet* set)
{
    RecordLists::replaceOwned(m_set, set);
}

QByteArray StatusModelDataControl::serializeData()
{
    QByteArray bytes;
    QObject root;
    m_set->prepareForSerializeData(&root);
    SerializeToJson::saveJson(&root, bytes, QJsonDocument::Compact);
    // The set must leave the root before the root goes out of scope, because a QObject deletes its
    // children and m_set would be left dangling.
    m_set->setParent(nullptr);
    return bytes;
}

void StatusModelDataControl::deserializeData(const QByteArray& text)
{
    QObject root;
    if (text.trimmed().isEmpty() || !SerializeToJson::loadJson(&root, text, RecordFactories::cabinetValues()))
        return;
    for (StatusModelDataSet* set : RecordRelinker::find<StatusModelDataSet>(&root, QStringLiteral("StatusModelDataSet")))
        RecordRelinker::cabinetSet(set, m_set);
}
