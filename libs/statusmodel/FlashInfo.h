/*
 * Holds the bus and chip index, position, size and group number of one flash chip, plus pointers
 * to its cable groups. Each scalar is stored without checks, so the setters impose no order and no
 * range. The cable list is not a property and reaches the object tree only when
 * prepareForSerializeData parents the groups to this record.
 */
#pragma once

#include "statusmodel_export.h"

#include "StatusModelEnums.h"
#include "CableConnectModelData.h"

#include <QList>
#include <QObject>

// One flash chip of a smart module with its cable groups (owned); -1 and
// false mark a chip not read yet.
class STATUSMODEL_EXPORT FlashInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int BusIndex READ getBusIndex WRITE setBusIndex)
    Q_PROPERTY(int FlashIndex READ getFlashIndex WRITE setFlashIndex)
    Q_PROPERTY(bool IsFlashExist READ getBIsFlashExist WRITE setBIsFlashExist)
    Q_PROPERTY(int FlashPosX READ getFlashPosX WRITE setFlashPosX)
    Q_PROPERTY(int FlashPosY READ getFlashPosY WRITE setFlashPosY)
    Q_PROPERTY(int FlashWidth READ getFlashWidth WRITE setFlashWidth)
    Q_PROPERTY(int FlashHeight READ getFlashHeight WRITE setFlashHeight)
    Q_PROPERTY(int FlashGroupNumber READ getFlashGroupNumber WRITE setFlashGroupNumber)

public:
    FlashInfo();
    FlashInfo(const FlashInfo& other);
    ~FlashInfo() override;
    FlashInfo& operator=(const FlashInfo& other);

    int getBusIndex() const { return m_busIndex; }
    void setBusIndex(const int& value) { m_busIndex = value; }
    int getFlashIndex() const { return m_flashIndex; }
    void setFlashIndex(const int& value) { m_flashIndex = value; }
    // Independent of the other fields: setting an index or a size does not turn it true.
    bool getBIsFlashExist() const { return m_isFlashExist; }
    void setBIsFlashExist(bool value) { m_isFlashExist = value; }
    int getFlashPosX() const { return m_flashPosX; }
    void setFlashPosX(const int& value) { m_flashPosX = value; }
    int getFlashPosY() const { return m_flashPosY; }
    void setFlashPosY(const int& value) { m_flashPosY = value; }
    int getFlashWidth() const { return m_flashWidth; }
    void setFlashWidth(const int& value) { m_flashWidth = value; }
    int getFlashHeight() const { return m_flashHeight; }
    void setFlashHeight(const int& value) { m_flashHeight = value; }
    int getFlashGroupNumber() const { return m_flashGroupNumber; }
    void setFlashGroupNumber(const int& value) { m_flashGroupNumber = value; }

    // Copies the list but not the groups, so a pointer obtained here dangles once the record is
    // destroyed or a new list drops that group.
    QList<CableConnectModelData*> getListCableConnectModelData() const { return m_cables; }
    // Takes the given groups over; held ones not among them are deleted.
    void setListCableConnectModelData(QList<CableConnectModelData*>& list);

    // Makes the record and its child records an object tree below parent,
    // for the serializer.
    void prepareForSerializeData(QObject* parent);
    void prepareForDeserializeData() {}

private:
    QList<CableConnectModelData*> m_cables;
    int m_busIndex = -1;
    int m_flashIndex = -1;
    bool m_isFlashExist = false;
    int m_flashPosX = -1;
    int m_flashPosY = -1;
    // Check for -1 before using the size: an unread chip would otherwise give an area of -1 * -1 =
    // 1.
    int m_flashWidth = -1;
    int m_flashHeight = -1;
    int m_flashGroupNumber = -1;
};
