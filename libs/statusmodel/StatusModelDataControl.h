#pragma once

#include "statusmodel_export.h"

#include "StatusModelDataSet.h"

#include <QByteArray>
#include <QObject>

// One cabinet's values as a JSON text of their own, outside the screen
// model: the values of all four cards travel.
class STATUSMODEL_EXPORT StatusModelDataControl : public QObject
{
    Q_OBJECT

public:
    StatusModelDataControl();
    StatusModelDataControl(const StatusModelDataControl& other);
    ~StatusModelDataControl() override;
    StatusModelDataControl& operator=(const StatusModelDataControl& other);

    StatusModelDataSet* monitorDataSet() const { return m_set; }
    // Takes the given set over; the one held before is deleted. Null is refused.
    void setMonitorDataSet(StatusModelDataSet* set);

    QByteArray serializeData();
    // A text without a set leaves the values unchanged, a card the set does
    // not hold keeps its values; of several sets the last one wins.
    void deserializeData(const QByteArray& text);

private:
    StatusModelDataSet* m_set = nullptr;
};
