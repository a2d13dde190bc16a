/*
 * Names one input of one sending device by port name, device number, model number and input index,
 * together with the video source found there. StatusModelController::initSignalSourceModel fills
 * one record per input from the device capabilities, and the defaults mark a record that has not
 * been filled.
 */
#pragma once

#include "statusmodel_export.h"

#include "StatusModelEnums.h"

#include <QObject>
#include <QString>

// The input watched on one sending device; 255, -1, 255, 255 choose nothing.
class STATUSMODEL_EXPORT SignalSourceTypeConfig : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString StrCommPortName READ getStrCommPortName WRITE setStrCommPortName)
    Q_PROPERTY(int DeviceID READ getDeviceID WRITE setDeviceID)
    Q_PROPERTY(int DevModelID READ getDevModelID WRITE setDevModelID)
    Q_PROPERTY(int SignalIndex READ getSignalIndex WRITE setSignalIndex)
    Q_PROPERTY(int SourceType READ getVideoSourceType WRITE setVideoSourceType)

public:
    SignalSourceTypeConfig();
    SignalSourceTypeConfig(const SignalSourceTypeConfig& other);
    ~SignalSourceTypeConfig() override;
    SignalSourceTypeConfig& operator=(const SignalSourceTypeConfig& other);

    QString getStrCommPortName() const { return m_strCommPortName; }
    void setStrCommPortName(const QString& value) { m_strCommPortName = value; }
    unsigned char getDeviceID() const { return m_deviceID; }
    // One byte wide although the property is an int; initSignalSourceModel narrows the device
    // number to uchar itself before it calls this.
    void setDeviceID(const unsigned char& value) { m_deviceID = value; }
    int getDevModelID() const { return m_devModelID; }
    void setDevModelID(const int& value) { m_devModelID = value; }
    unsigned char getSignalIndex() const { return m_signalIndex; }
    // Counted from 0 through the inputs of a device: a device with two inputs of one kind and one
    // of another gets 0, 1 and 2.
    void setSignalIndex(const unsigned char& value) { m_signalIndex = value; }
    int getVideoSourceType() const { return m_sourceType; }
    void setVideoSourceType(int value) { m_sourceType = value; }
    enumVideoSource getSourceType() const { return enumVideoSource(m_sourceType); }
    // Goes through the int setter, so the enum view and the SourceType property share one field
    // and cannot disagree.
    void setSourceType(const enumVideoSource& value) { setVideoSourceType(value); }

    // Makes the record and its child records an object tree below parent,
    // for the serializer.
    void prepareForSerializeData(QObject* parent);
    void prepareForDeserializeData() {}

private:
    QString m_strCommPortName = QString();
    unsigned char m_deviceID = 255;
    int m_devModelID = -1;
    unsigned char m_signalIndex = 255;
    int m_sourceType = videoSourceNone;
};
