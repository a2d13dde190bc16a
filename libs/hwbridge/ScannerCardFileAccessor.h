#pragma once

#include "hwbridge_export.h"

#include "BackInfo.h"
#include "DeviceBase.h"
#include "HardwareInteractBase.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>

class CabinetInDevice;
class CabinetInfo;
class DeviceBaseInfo;
class HWBinDataBlockInfo;
class IPaxServerBaseProxy;
class PackageBase;
class PackageRequestReadData;
class PackageRequestWriteData;
class PortInfo;

// The registers of receiving cards around one cabinet: identity, smart
// modules, rotation angle, MCU and FPGA program information, locate beacons,
// the cabinet base information "KDCI", the correction type (with the
// hot-backup partners) and the card configuration, read back as the blocks
// of a configuration file or sent from them.
//
// Every operation is asynchronous: a start returns whether its first request
// was handed to the proxy, the outcome follows as a signal. A start that
// returns false has sent nothing and emits nothing (changeCorrectionType and
// readScannerBoardCfgFile report false through their signal as well). A
// sequence that started ends with exactly one result signal, whatever
// happens on the way: a failed reply, a reply of unexpected content, or a
// step the proxy refuses. The proxy completes every request it accepts, with
// a time-out at the latest, so no sequence waits for ever.
//
// A sequence keeps one request in flight and knows it by serial number.
// Starting a sequence again while it runs replaces it: the replies still due
// to the old run are released unseen. The data functions called on their own
// (outside a sequence) report through the signal of their operation.
//
// Completions arrive from the proxy's thread. The angle write, the
// recalculate command, the module operation command and the configuration
// data writes are connected blocking-queued (the proxy's thread waits until
// the slot has run here), so the proxy must never complete on the
// accessor's own thread.
//
// Targets are addressed by the communication port name and device index of
// their device record, an output port (0xFF: every port) and a chain
// position (0xFFFF: every card). Records passed in are not owned; cabinets
// and devices must outlive the sequences that address them. Blocks to send
// are copied.
class HWBRIDGE_EXPORT ScannerCardFileAccessor : public HardwareInteractBase
{
    Q_OBJECT

public:
    enum ScannerDataType { ScannerMcuInfo = 0, ScannerFpgaInfo = 1 };
    Q_ENUM(ScannerDataType)

    // Bytes per smart module in the serial-number read.
    static constexpr int ModuleBlockSize = 256;
    // One read carries at most 16 x 16 modules: 65536 bytes, the largest
    // request the link moves in one package. A layout beyond it is refused
    // rather than asking a card for up to 16 MB.
    static constexpr int MaxModuleRows = 16;
    static constexpr int MaxModuleColumns = 16;
    static constexpr int CabinetBaseInfoSize = 28;

    static const QString TagCorrectionOn;
    static const QString TagReadCorrectionOn;
    static const QString TagReadCorrectionOnSlv;
    static const QString TagCorrectionOnSlv;
    static const QString TagBroadCastDevSendData;
    static const QString TagBroadCastPortSendData;
    static const QString TagSingleCabinetSendData;
    static const QString TagScannerBoardModelID;
    static const QString TagScannerBoardSerialNumber;
    static const QString TagScannerSmartledEnabled;
    static const QString TagScannerSmartledNumbers;
    static const QString TagScannerSmartledSerialNumber;
    static const QString TagScannerSmartledCfgFileData;
    static const QString TagScannerBoardAngle;
    static const QString TagSendScannerBoardAngle;
    static const QString TagScannerModuleOperCmd;
    static const QString TagCloseAllScannerBeacon;
    static const QString TagOpenAllScannerBeacon;
    static const QString TagCloseScannerBeacon;
    static const QString TagOpenScannerBeacon;
    static const QString TagMcuInfo;
    static const QString TagFpgaInfo;
    static const QString TagScannerRecalculateCmd;

    explicit ScannerCardFileAccessor(IPaxServerBaseProxy* proxy);
    ~ScannerCardFileAccessor() override;

    // ---- Reads --------------------------------------------------------------
    // The start functions address the device record's port name and index,
    // the port record's index and the cabinet's chain position. They refuse
    // a null record, an empty port name, a negative device index and a port
    // index that is neither 0xFF nor below the device's port count.
    bool readScannerBoardModelID(DeviceBaseInfo* device, PortInfo* port, CabinetInfo* cabinet);
    bool readScannerBoardModelIDData(QString portName, uchar deviceIndex, uchar portIndex, ushort cardIndex,
                                     int timeout, QString tag);
    bool readScannerSmartLedEnable(DeviceBaseInfo* device, PortInfo* port, CabinetInfo* cabinet);
    bool readScannerSmartLedEnableData(QString portName, uchar deviceIndex, uchar portIndex, ushort cardIndex,
                                       int timeout, QString tag);
    bool readScannerSmartLedNumber(DeviceBaseInfo* device, PortInfo* port, CabinetInfo* cabinet);
    bool readScannerSmartLedNumberData(QString portName, uchar deviceIndex, uchar portIndex, ushort cardIndex,
                                       int timeout, QString tag);
    // Reads module count x 256 bytes; refused while the module count (from
    // the last layout read) is not 1 to 256.
    bool readScannerSmartLedSerialNumber(DeviceBaseInfo* device, PortInfo* port, CabinetInfo* cabinet);
    bool readScannerSmartLedSerialNumberData(QString portName, uchar deviceIndex, uchar portIndex,
                                             ushort cardIndex, int timeout, QString tag);
    bool readScannerBoardAngle(DeviceBaseInfo* device, PortInfo* port, CabinetInfo* cabinet);
    bool readScannerBoardAngleData(QString portName, uchar deviceIndex, uchar portIndex, ushort cardIndex,
                                   int timeout, QString tag);
    // Reported with this cabinet in the signal.
    bool readScannerBoardSerialNumber(CabinetInfo* cabinet);
    bool readScannerBoardSerialNumberData(QString portName, uchar deviceIndex, uchar portIndex, ushort cardIndex,
                                          int timeout, QString tag);
    // Smart modules: module operation command, layout, serial numbers. Ends
    // with signal_completedReadScannerSmartLedSerialNumber; the layout read
    // on the way is reported by signal_completedReadScannerSmartLedNumber.
    bool readModuleSerialNumber(DeviceBaseInfo* device, PortInfo* port, CabinetInfo* cabinet);
    bool sendScannerModuleOperCmd(QString portName, uchar deviceIndex, uchar portIndex, ushort cardIndex,
                                  int timeout, QString tag, bool broadcast, QByteArray data);
    bool readScannerBoardProgramInfo(CabinetInfo* cabinet, ScannerDataType type);
    // The kind of the last program-information request.
    ScannerDataType getType() const { return m_programType; }
    void setCurrentComName(QString name) { m_currentComName = name; }

    // A smart-module block: the 16-bit sum of its 240 payload bytes at 240
    // (little-endian), then 0x5A 0xA5.
    static bool isCheckOK(QByteArray block);
    // Sum of the bytes, each unsigned.
    static int getCheck(QByteArray bytes);

    // ---- Angle, beacons, base information --------------------------------------
    // Angle write and recalculate command, cabinet after cabinet; one
    // signal_completedSendScannerBoardAngle at the end.
    bool sendScannerBoardAgnle(QList<CabinetInfo*> cabinets);
    bool sendScannerBoardAngleData(QString portName, uchar deviceIndex, uchar portIndex, ushort cardIndex,
                                   int timeout, QString tag, bool broadcast, QByteArray data);
    bool sendRecalculateCmd(QString portName, uchar deviceIndex, uchar portIndex, ushort cardIndex, int timeout,
                            QString tag);
    // Locate beacon of each cabinet: on 0xA1, off 0x05.
    bool sendBeaconStatus(QList<CabinetInfo*> cabinets, bool on);
    // Beacon of every card of each device: flag true writes 0x05, false 0x00.
    bool setAllCabinetBeaconStatus(QList<DeviceBaseInfo*> devices, bool flag);
    // The "KDCI" record of each entry, each followed by its commit flag 0x05.
    bool sendCabinetBaseInfo(QList<CabinetInDevice*> entries);
    bool sendCabinetBaseInfoFlag(CabinetInDevice* entry);
    // trunc((value + 0.005) x 100): the value in hundredths.
    static int convertFloatToInt(float value);
    // The 28-byte record, little-endian: "KDCI", 01, 01, weight (integer and
    // hundredths, 16 bits each), power, voltage, width and height in mm
    // (integer and hundredths each), width and height in pixels, pixel pitch
    // (integer and hundredths, 8 bits each). A fraction rounds to the
    // nearest hundredth, 0 to 99 (2.996 is 3 and 0); a negative value is
    // written as 0. Integers keep their low 16 (pitch: 8) bits.
    static QByteArray cabinetBaseInfoBytes(float weight, int power, int voltage, float width, float height,
                                           int pixelWidth, int pixelHeight, float pitch);
    static QByteArray cabinetBaseInfoBytes(const CabinetInDevice& entry);

    // ---- Correction type ---------------------------------------------------------
    // Reads the card; when it does not answer, the hot-backup partner's card
    // (a pair of setSysBackInfoList whose slave device is in setDeviceList).
    // One signal_completedCabinetCorrectionOn(bool, int).
    bool readCorrectionType(DeviceBaseInfo* device, PortInfo* port, CabinetInfo* cabinet);
    bool readCorrectionTypeData(QString portName, uchar deviceIndex, uchar portIndex, ushort cardIndex, int timeout,
                                QString tag);
    // Writes data[0] to every target of setListDeviceBase, then to the
    // partners of the targets that have one in the device list (not for a
    // whole device), one write at a time; stops at the first failure. One
    // signal_completedCabinetCorrectionOn(void*, bool) once the last reply
    // is in, or at once when nothing can be sent.
    bool changeCorrectionType(QByteArray data);
    void setListDeviceBase(QList<DeviceBaseInfo*> devices, QList<PortInfo*> ports, QList<CabinetInfo*> cabinets);
    void setDeviceList(QList<DeviceBaseInfo*> devices);
    void setSysBackInfoList(QList<BackInfo*> pairs);

    // ---- Configuration -----------------------------------------------------------
    // Reads the standard block list from the cabinet's card. The blocks in
    // the signal stay the accessor's until the next read-back or its end.
    void readScannerBoardCfgFile(CabinetInfo* cabinet);
    void readNextScannerBoardCfg(CabinetInfo* cabinet);
    void deleteReadBlockCfg();
    // Sends every block to every device (all ports and cards), port (all
    // cards) and cabinet, in this order. Refused without a write unless
    // every block is of Type 1, names a register of the standard block list
    // with that block's length, and carries that many bytes.
    bool sendAllScannerDataPackage(QList<HWBinDataBlockInfo*> blocks, QList<DeviceBaseInfo*> devices,
                                   QList<PortInfo*> ports, QList<CabinetInfo*> cabinets);
    bool sendDataToRegisterAddr(QString portName, uchar deviceIndex, int reg, uchar portIndex, ushort cardIndex,
                                QString tag, QByteArray data);
    bool sendDataToRegisterAddrByDev(int blockIndex, int targetIndex);
    bool sendDataToRegisterAddrByPort(int blockIndex, int targetIndex);
    bool sendDataToRegisterAddrByCabinet(int blockIndex, int targetIndex);
    // Whether the block may be sent to a card (see sendAllScannerDataPackage).
    static bool isSendableBlock(const HWBinDataBlockInfo* block, QString* why = nullptr);

signals:
    void sendScannerBinDataToRegisterAddrComplete(bool success);
    void signal_completedReadScannerModeID(bool success, const int& modelId);
    void signal_completedReadScannerSerialNumber(bool success, const int& serialNumber, CabinetInfo* cabinet);
    void signal_completedReadScannerSmartLedEnable(bool success, const bool& enabled);
    void signal_completedReadScannerSmartLedNumber(bool success, const int& rows, const int& columns);
    void signal_completedReadScannerSmartLedSerialNumber(bool success, QMap<int, QString> serialNumbers);
    void signal_completedReadScannerCfgFile(bool success, QList<HWBinDataBlockInfo*> blocks);
    void signal_completedReadScannerBoardAngle(bool success, const int& angle);
    void signal_completedSendScannerBoardAngle(bool success);
    void signal_completeWriteAllScannerBeaconStatus(void* sender, bool success);
    void signal_completeWriteScannerBeaconStatus(void* sender, bool success);
    void signal_completeReadProgramInfo(bool success, CabinetInfo* cabinet, const QString& version,
                                        const QString& remarks);
    void signal_completeWriteCainetBaseInfo(void* sender, bool success);
    void signal_completedCabinetCorrectionOn(void* sender, bool success);
    void signal_completedCabinetCorrectionOn(bool success, const int& correctionType);

public slots:
    void completeSendDataToRegisterAddr(void* sender, PackageBase* package);
    void slot_completedReadScannerModeID(void* sender, PackageBase* package);
    void slot_completedReadScannerSerialNumber(void* sender, PackageBase* package);
    void slot_completedReadScannerSmartLedEnable(void* sender, PackageBase* package);
    void slot_completedReadScannerSmartLedNumber(void* sender, PackageBase* package);
    void slot_completedReadScannerSmartLedSerialNumber(void* sender, PackageBase* package);
    void slot_completedReadScannerCfgFileData(void* sender, PackageBase* package);
    void slot_completedReadScannerBoardAngle(void* sender, PackageBase* package);
    void slot_completedWriteScannerBoardAngle(void* sender, PackageBase* package);
    void slot_completedWriteScannerModuleOperCmd(void* sender, PackageBase* package);
    void slot_completedWriteAllScannerBeacon(void* sender, PackageBase* package);
    void slot_completedWriteScannerBeacon(void* sender, PackageBase* package);
    void slot_completedReadProgaemInfo(void* sender, PackageBase* package);
    void slot_completedSendRecalculateCmd(void* sender, PackageBase* package);
    void slot_completedCabinetBaseInfo(void* sender, PackageBase* package);
    void slot_completedCabinetBaseInfoFlag(void* sender, PackageBase* package);
    void slot_completedCabinetCorrectionOn(void* sender, PackageBase* package);
    void slot_completedReadCorrectionTypeData(void* sender, PackageBase* package);

private:
    using Slot = void (ScannerCardFileAccessor::*)(void*, PackageBase*);
    // Whose reply a completion is.
    enum class Claim { Current, Standalone, Stale };
    // One correction write: the target and its tag.
    struct CorrectionWrite
    {
        DeviceBase target;
        QString tag;
    };

    // Hands the request over; null, or a refusal, frees it and returns false.
    // The request counts as the step of the sequence whose serial m_track
    // points to (set for one call), otherwise as a standalone request.
    bool post(PackageRequestReadData* request, Slot slot, Qt::ConnectionType type);
    bool post(PackageRequestWriteData* request, Slot slot, Qt::ConnectionType type);
    bool post(PackageBase* request, bool read, Slot slot, Qt::ConnectionType type);
    // Marks the next post() as the step whose serial goes into *serial.
    void track(int* serial) { m_track = serial; }
    Claim claim(const PackageBase* reply, int* current);

    // Address checks; false with a warning naming the operation.
    // A start: device record, port record's index, cabinet's chain position.
    static bool startAddress(const DeviceBaseInfo* device, const PortInfo* port, const CabinetInfo* cabinet,
                             DeviceBase* out, const char* operation);
    // The cabinet's device record, output port and chain position.
    static bool cabinetAddress(const CabinetInfo* cabinet, DeviceBase* out, const char* operation);
    // Every port and card of the device.
    static bool deviceAddress(const DeviceBaseInfo* device, DeviceBase* out, const char* operation);
    // Every card of the port.
    static bool portAddress(const PortInfo* port, DeviceBase* out, const char* operation);
    static bool entryAddress(const CabinetInDevice* entry, DeviceBase* out, const char* operation);

    // Sequence steps and ends.
    bool writeAngleStep();
    void endAngle(bool success);
    // The cabinet beacons and the all-card beacons are one kind of run: the
    // same write to a list of addresses taken at the start, one at a time.
    struct BeaconRun
    {
        QList<DeviceBase> pending;
        QString tag;
        QByteArray data;
        int serial = 0;
        Slot slot = nullptr;
        void (ScannerCardFileAccessor::*done)(void*, bool) = nullptr;
    };
    bool startBeacons(BeaconRun& run, const QList<DeviceBase>& targets);
    bool writeNextBeacon(BeaconRun& run);
    void endBeacons(BeaconRun& run, bool success);
    void continueBeacons(BeaconRun& run, PackageBase* package);
    bool writeNextBaseInfo();
    void endBaseInfo(bool success);
    bool writeNextCorrection();
    void endCorrectionWrite(bool success);
    void endCorrectionRead(bool success, int value);
    bool retryCorrectionOnPartner();
    void endModules(bool success);
    void endCfgRead(bool success);
    bool sendStep();
    void endSend(bool success);
    void clearSendBlocks();

    QString m_currentComName;
    int m_sendTargetIndex = 0;
    int m_sendBlockIndex = 0;
    QList<HWBinDataBlockInfo*> m_sendBlocks; // copies, owned
    QList<DeviceBaseInfo*> m_sendDevices;
    BeaconRun m_cabinetBeacons;
    BeaconRun m_allBeacons;
    QList<PortInfo*> m_sendPorts;
    QList<CabinetInfo*> m_sendCabinets;
    int m_modelId = -1;
    int m_serialNumber = -1;
    bool m_smartLedEnabled = false;
    int m_moduleRows = 0;
    int m_moduleColumns = 0;
    QMap<int, QString> m_moduleSerialNumbers;
    int m_moduleCount = 0;
    unsigned char m_angle = 0;
    int m_angleWriteIndex = 0;
    QList<CabinetInfo*> m_angleCabinets;
    DeviceBaseInfo* m_moduleDevice = nullptr;
    PortInfo* m_modulePort = nullptr;
    CabinetInfo* m_moduleCabinet = nullptr;
    QList<HWBinDataBlockInfo*> m_cfgBlocks; // owned
    int m_cfgBlockIndex = 0;
    QList<DeviceBaseInfo*> m_deviceList;
    QList<CabinetInDevice*> m_baseInfoEntries;
    CabinetInDevice* m_currentEntry = nullptr;
    QList<DeviceBase> m_correctionTargets;
    bool m_lastCorrectionWriteOk = true;
    QList<BackInfo> m_backInfos;
    DeviceBase m_correctionWriteTarget;
    DeviceBase m_correctionPartner;
    DeviceBase m_correctionReadTarget;
    ScannerDataType m_programType = ScannerMcuInfo;
    int m_moduleBlockSize = ModuleBlockSize;
    int m_writeTimeout = 1000;
    int m_correctionTimeout = 2000;

    int m_correctionValue = -1;
    QByteArray m_correctionData;
    QList<CorrectionWrite> m_correctionWrites;
    int m_correctionWriteIndex = 0;
    // Which send phase runs: 0 devices, 1 ports, 2 cabinets.
    int m_sendPhase = 0;

    // Serial number of the request each sequence waits for (0: none).
    int m_moduleSerial = 0;
    int m_angleSerial = 0;
    int m_baseInfoSerial = 0;
    int m_correctionWriteSerial = 0;
    int m_correctionReadSerial = 0;
    int m_cfgReadSerial = 0;
    int m_sendSerial = 0;
    int* m_track = nullptr;
    QSet<int> m_standalone;
};
