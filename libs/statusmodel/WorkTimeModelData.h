/*
 * Holds one working-time value as plain fields with Qt properties. The time and its validity flag
 * are set separately, so storing a time does not mark it valid.
 */
#pragma once

#include "statusmodel_export.h"

#include "StatusModelEnums.h"

#include <QObject>

// The working time of a card.
class STATUSMODEL_EXPORT WorkTimeModelData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int TimeWork READ getTimeWork WRITE setTimeWork)
    Q_PROPERTY(bool IsValid READ getIsValid WRITE setIsValid)
    Q_PROPERTY(int CollectType READ getCollectType WRITE setCollectType)

public:
    WorkTimeModelData();
    WorkTimeModelData(const WorkTimeModelData& other);
    ~WorkTimeModelData() override;
    // The copy constructor goes through this too, so a field added below needs a line there to be
    // copied.
    WorkTimeModelData& operator=(const WorkTimeModelData& other);

    int getTimeWork() const { return m_timeWork; }
    void setTimeWork(const int& value) { m_timeWork = value; }
    bool getIsValid() const { return m_isValid; }
    void setIsValid(bool value) { m_isValid = value; }
    // The item type is handled as a bare int in this record; callers that want an enum_collectType
    // cast it themselves.
    int getCollectType() const { return m_collectType; }
    void setCollectType(int value) { m_collectType = value; }

    // Makes the record and its child records an object tree below parent,
    // for the serializer.
    void prepareForSerializeData(QObject* parent);
    void prepareForDeserializeData() {}

private:
    int m_timeWork = 0;
    bool m_isValid = false;
    // Starts as 1009, the number of the working-time item.
    int m_collectType = collectWorkTime;
};
