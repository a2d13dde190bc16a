#pragma once

#include "statusmodel_export.h"

#include "SendCardModelData.h"

#include <QByteArray>
#include <QObject>

// The sending devices with their ports as one JSON text.
class STATUSMODEL_EXPORT SendCardModelDataSet : public QObject
{
    Q_OBJECT

public:
    SendCardModelDataSet();
    SendCardModelDataSet(const SendCardModelDataSet& other);
    ~SendCardModelDataSet() override;
    SendCardModelDataSet& operator=(const SendCardModelDataSet& other);

    SendCardModelData* sendCardModelData() const { return m_record; }
    // Takes the given record over; the one held before is deleted. Null is
    // refused.
    void setSendCardModelData(SendCardModelData* record);

    // The JSON text of the whole group.
    QByteArray serializeData();
    // Replaces the held values by the group read from text; a text that
    // holds no group resets them to a new record's.
    void deserializeData(const QByteArray& text);

private:
    SendCardModelData* m_record = nullptr;
};
