/*
 * Holds the collect and connect switches and the card count of one record, published as Qt
 * properties. The accessors are plain reads and writes without checks, so callers see just what
 * was stored last.
 */
#pragma once

#include "statusmodel_export.h"

#include "StatusModelEnums.h"

#include <QObject>

// The monitor cards of a cabinet.
class STATUSMODEL_EXPORT MonitorCardConfigInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool IsCollect READ getIsCollect WRITE setIsCollect)
    Q_PROPERTY(int IsConnect READ getIsConnect WRITE setIsConnect)
    Q_PROPERTY(uint MonitorCardCount READ getMonitorCardCount WRITE setMonitorCardCount)

public:
    MonitorCardConfigInfo();
    MonitorCardConfigInfo(const MonitorCardConfigInfo& other);
    ~MonitorCardConfigInfo() override;
    MonitorCardConfigInfo& operator=(const MonitorCardConfigInfo& other);

    bool getIsCollect() const { return m_isCollect; }
    void setIsCollect(bool value) { m_isCollect = value; }
    bool getIsConnect() const { return m_isConnect; }
    void setIsConnect(bool value) { m_isConnect = value; }
    // The count is held in one byte, so its range is 0 to 255.
    unsigned char getMonitorCardCount() const { return m_monitorCardCount; }
    void setMonitorCardCount(const unsigned char& value) { m_monitorCardCount = value; }

    // Makes the record and its child records an object tree below parent,
    // for the serializer.
    void prepareForSerializeData(QObject* parent);
    void prepareForDeserializeData() {}

private:
    // A new record is not blank: it reads as collecting, connected and with one card until the
    // setters or an assignment change it.
    bool m_isCollect = true;
    bool m_isConnect = true;
    unsigned char m_monitorCardCount = 1;
};
