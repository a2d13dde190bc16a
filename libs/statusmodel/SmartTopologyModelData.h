#pragma once

#include "statusmodel_export.h"

#include "StatusModelEnums.h"
#include "FlashInfo.h"

#include <QList>
#include <QObject>

// Rows, columns and flash chips (owned) of a smart module.
class STATUSMODEL_EXPORT SmartTopologyModelData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int FlashRow READ getFlashRow WRITE setFlashRow)
    Q_PROPERTY(int FlashCol READ getFlashCol WRITE setFlashCol)

public:
    SmartTopologyModelData();
    SmartTopologyModelData(const SmartTopologyModelData& other);
    ~SmartTopologyModelData() override;
    SmartTopologyModelData& operator=(const SmartTopologyModelData& other);

    int getFlashRow() const { return m_flashRow; }
    void setFlashRow(const int& value) { m_flashRow = value; }
    int getFlashCol() const { return m_flashCol; }
    void setFlashCol(const int& value) { m_flashCol = value; }

    QList<FlashInfo*> getListFlashInfo() const { return m_flashes; }

    // Makes the record and its child records an object tree below parent,
    // for the serializer.
    void prepareForSerializeData(QObject* parent);
    void prepareForDeserializeData() {}

private:
    QList<FlashInfo*> m_flashes;
    int m_flashRow = -1;
    int m_flashCol = -1;
};
