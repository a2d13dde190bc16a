#pragma once

#include "statusmodel_export.h"

#include "ScreenModelData.h"

#include <QByteArray>
#include <QObject>

// The screens with their cabinets and values as one JSON text. The
// statistics of the screens come back too.
class STATUSMODEL_EXPORT ScreenModelDataSet : public QObject
{
    Q_OBJECT

public:
    ScreenModelDataSet();
    ScreenModelDataSet(const ScreenModelDataSet& other);
    ~ScreenModelDataSet() override;
    ScreenModelDataSet& operator=(const ScreenModelDataSet& other);

    ScreenModelData* screenData() const { return m_record; }
    // Takes the given record over; the one held before is deleted. Null is
    // refused.
    void setscreenData(ScreenModelData* record);

    // The JSON text of the whole group.
    QByteArray serializeData();
    // Replaces the held values by the group read from text; a text that
    // holds no group resets them to a new record's.
    void deserializeData(const QByteArray& text);

private:
    ScreenModelData* m_record = nullptr;
};
