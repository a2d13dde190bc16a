#pragma once

#include "CabinetModelCount.h"
#include "DeviceSourceParam.h"
#include "ReadBackCabinetInfo.h"
#include "ScanBoardParam.h"
#include "SourceFormatParam.h"
#include "VideoSourceParam.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

// What the main program knows about one sending device: the outcome of its
// last reads, its port type and program version, the parameters of its
// receiving cards, its video-source settings and the cards read back on
// each output port. Kept in memory only; a copy is a deep, independent
// snapshot with an object base of its own.
class DevicePropertyData : public QObject
{
    Q_OBJECT

public:
    DevicePropertyData();
    DevicePropertyData(const DevicePropertyData& other);
    DevicePropertyData& operator=(const DevicePropertyData& other);
    ~DevicePropertyData() override;

    // The port-type byte that marks "no port type".
    static constexpr int NoPortTypeByte = 0xFF;

    bool isReadOk() const { return m_readOk; }
    void setReadOk(bool value) { m_readOk = value; }
    // Why the last read of the device failed: the first read that did.
    enum class ReadFault { None, BaseInfo, Edid, EdidTiming };
    ReadFault readFault() const { return m_readFault; }
    // Marks the read failed; the first fault named stays.
    void failRead(ReadFault fault)
    {
        m_readOk = false;
        if (m_readFault == ReadFault::None)
            m_readFault = fault;
    }
    bool isCoaxial() const { return m_coaxial; }
    void setCoaxial(bool value) { m_coaxial = value; }
    bool isStandardDepth() const { return m_standardDepth; }
    void setStandardDepth(bool value) { m_standardDepth = value; }
    QString getDeviceKey() const { return m_deviceKey; }
    void setDeviceKey(const QString& value) { m_deviceKey = value; }
    QString getProgramVersion() const { return m_programVersion; }
    void setProgramVersion(const QString& value) { m_programVersion = value; }
    int getPortTypeRead() const { return m_portTypeRead; }
    void setPortTypeRead(int value) { m_portTypeRead = value; }
    int getPortType() const { return m_portType; }
    void setPortType(int value) { m_portType = value; }
    // Both port-type members from the card's byte (0xFF gives port type 0).
    void setPortTypeFromByte(quint8 value);

    const QMap<QString, ScanBoardParam>& getScanBoardParams() const { return m_scanBoardParams; }
    QMap<QString, ScanBoardParam>& scanBoardParams() { return m_scanBoardParams; }
    void setScanBoardParams(const QMap<QString, ScanBoardParam>& value) { m_scanBoardParams = value; }
    // The parameters under a receiving-card key; all 0 when the key is missing.
    ScanBoardParam getScanBoardParam(const QString& cabinetKey) const { return m_scanBoardParams.value(cabinetKey); }
    void setScanBoardParam(const QString& cabinetKey, const ScanBoardParam& value)
    {
        m_scanBoardParams.insert(cabinetKey, value);
    }

    const DeviceSourceParam& getSourceParam() const { return m_sourceParam; }
    DeviceSourceParam& sourceParam() { return m_sourceParam; }
    void setSourceParam(const DeviceSourceParam& value) { m_sourceParam = value; }

    const QMap<int, QList<ReadBackCabinetInfo>>& getPortCabinets() const { return m_portCabinets; }
    QMap<int, QList<ReadBackCabinetInfo>>& portCabinets() { return m_portCabinets; }
    void setPortCabinets(const QMap<int, QList<ReadBackCabinetInfo>>& value) { m_portCabinets = value; }
    // The cards read back on a port; empty when the port has no list.
    QList<ReadBackCabinetInfo> getPortCabinetList(int port) const { return m_portCabinets.value(port); }
    // Appends a card to its port's list (created when missing).
    void addPortCabinet(const ReadBackCabinetInfo& info) { m_portCabinets[info.getPortIndex()].append(info); }

    // Fills `models` with the cabinet sizes per output port; false (and
    // `models` unchanged) when no card has been read back at all.
    bool getPortCabinetModels(QMap<int, QList<CabinetModelCount>>& models);
    // Counts one card into a port's size list; true when the size was there.
    bool addCabinetModel(QList<CabinetModelCount>& models, ReadBackCabinetInfo info);

private:
    void copyFrom(const DevicePropertyData& other);

    bool m_readOk = true;
    ReadFault m_readFault = ReadFault::None;
    bool m_coaxial = false;
    bool m_standardDepth = true;
    QString m_deviceKey;
    QString m_programVersion;
    int m_portTypeRead = -1;
    int m_portType = 0;
    QMap<QString, ScanBoardParam> m_scanBoardParams;
    DeviceSourceParam m_sourceParam;
    QMap<int, QList<ReadBackCabinetInfo>> m_portCabinets;
};
