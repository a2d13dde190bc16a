#include "NotifyStruct.h"

#include <QUuid>

NotifyStruct::NotifyStruct()
    : m_uuid(QUuid::createUuid().toString(QUuid::WithBraces))
{
}

NotifyStruct::~NotifyStruct() = default;
