/*
 * Holds the type and status of an input as plain ints for the property system, with enum accessors
 * that read and write the same two fields. A new record starts as videoSourceNone with status
 * videoSignalUnread and keeps these until a setter or an assignment changes them.
 */
#pragma once

#include "statusmodel_export.h"

#include "StatusModelEnums.h"

#include <QObject>

// The input signal of a sending device.
class STATUSMODEL_EXPORT SignalSourceModelData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int SignalType READ getSignalType WRITE setSignalTypeValue)
    Q_PROPERTY(int StatusType READ getStatusType WRITE setStatusType)
    Q_PROPERTY(int StatusBackup READ getIStatusBackup WRITE setIStatusBackup)
    Q_PROPERTY(int DviFlagFor4K READ getIDviFlagFor4K WRITE setIDviFlagFor4K)

public:
    SignalSourceModelData();
    SignalSourceModelData(const SignalSourceModelData& other);
    ~SignalSourceModelData() override;
    SignalSourceModelData& operator=(const SignalSourceModelData& other);

    int getSignalType() const { return m_signalType; }
    void setSignalTypeValue(int value) { m_signalType = value; }
    int getStatusType() const { return m_statusType; }
    void setStatusType(int value) { m_statusType = value; }
    int getIStatusBackup() const { return m_statusBackup; }
    void setIStatusBackup(const int& value) { m_statusBackup = value; }
    unsigned char getIDviFlagFor4K() const { return m_dviFlagFor4K; }
    // One byte holds 0 to 255, while the DviFlagFor4K property is an int: a larger number written
    // through it wraps, so 256 would be stored as 0.
    void setIDviFlagFor4K(const unsigned char& value) { m_dviFlagFor4K = value; }
    // The stored int is cast without a range check. A number outside enumVideoSource, written
    // through the SignalType property, comes back as a value with no enumerator, so a switch on
    // the result needs a default.
    enumVideoSource getVideoSource() const { return enumVideoSource(m_signalType); }
    void setSignalType(enumVideoSource value) { setSignalTypeValue(value); }
    enumVideoSourceStatus getIStatusSignal() const { return enumVideoSourceStatus(m_statusType); }
    void setIStatusSignal(const enumVideoSourceStatus& value) { setStatusType(value); }

    // Makes the record and its child records an object tree below parent,
    // for the serializer.
    void prepareForSerializeData(QObject* parent);
    void prepareForDeserializeData() {}

private:
    int m_signalType = videoSourceNone;
    int m_statusType = videoSignalUnread;
    int m_statusBackup = 0;
    unsigned char m_dviFlagFor4K = 255;
};
