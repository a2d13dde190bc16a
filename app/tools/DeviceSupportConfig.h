#pragma once

#include <QList>
#include <QObject>
#include <QString>

class DeviceSupportRealTime;
class DevicesSurpportRotation;
class ScannerFirmwareSurpportRead;
class ScannerSurpportRotation;
class SendcardSurpportCoaxial;

// Which device models support which feature, as the program folder's
// "/deciveSupport/deviceSupport.xml" lists them: five lists of entries, each
// naming one model id. Entries read from the file are children of the
// configuration; the lists only point to them.
class DeviceSupportConfig : public QObject
{
    Q_OBJECT

public:
    explicit DeviceSupportConfig(QObject* parent = nullptr);
    // New entries of the same values, owned by the copy.
    DeviceSupportConfig(const DeviceSupportConfig& other);
    DeviceSupportConfig& operator=(const DeviceSupportConfig& other);
    ~DeviceSupportConfig() override;

    QList<DevicesSurpportRotation*> getDevicesSurpportRotationList() const { return m_devicesRotation; }
    QList<ScannerSurpportRotation*> getScannerSurpportRotationList() const { return m_scannerRotation; }
    QList<ScannerFirmwareSurpportRead*> getScannerFirmwareSurpportReadList() const { return m_firmwareRead; }
    QList<SendcardSurpportCoaxial*> getSendcardSurpportCoaxialList() const { return m_coaxial; }
    QList<DeviceSupportRealTime*> getDeviceSupportRealTimeList() const { return m_realTime; }
    // The previous entries are neither deleted nor re-parented.
    void setDevicesSurpportRotationList(const QList<DevicesSurpportRotation*>& list);
    void setScannerSurpportRotationList(const QList<ScannerSurpportRotation*>& list);
    void setScannerFirmwareSurpportReadList(const QList<ScannerFirmwareSurpportRead*>& list);
    void setSendcardSurpportCoaxialList(const QList<SendcardSurpportCoaxial*>& list);
    void setDeviceSupportRealTimeList(const QList<DeviceSupportRealTime*>& list);

    // The program folder's file.
    void loadDeviceSupportFile();
    void loadDeviceSupportFile(const QString& path);
    static QString defaultFilePath();

    // Sets the parent, then adopts every entry of the five lists.
    void setParentWithEntries(QObject* parent);

    // Whether a list has an entry with the model id.
    bool isDeviceRotationSupported(int modelId) const;
    bool isScannerRotationSupported(int modelId) const;
    bool isScannerFirmwareReadSupported(int modelId) const;
    bool isSendcardCoaxialSupported(int modelId) const;

private:
    void copyEntriesFrom(const DeviceSupportConfig& other);
    void deleteEntries();

    QList<DevicesSurpportRotation*> m_devicesRotation;
    QList<ScannerSurpportRotation*> m_scannerRotation;
    QList<ScannerFirmwareSurpportRead*> m_firmwareRead;
    QList<SendcardSurpportCoaxial*> m_coaxial;
    QList<DeviceSupportRealTime*> m_realTime;
};
