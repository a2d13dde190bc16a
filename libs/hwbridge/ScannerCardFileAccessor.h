#pragma once

#include "hwbridge_export.h"

#include "BackInfo.h"
#include "DeviceBase.h"
#include "HardwareInteractBase.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

#include <array>
#include <functional>

class CabinetInDevice;
class CabinetInfo;
class DeviceBaseInfo;
class HWBinDataBlockInfo;
class IPaxServerBaseProxy;
class PackageBase;
class PortInfo;
class RequestLane;
struct RequestReply;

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
// happens on the way: a failed reply, a reply of unexpected content, a step
// the proxy refuses (reported once the current step has returned), or a
// proxy that stays silent past the request's time-out.
//
// A sequence keeps one request in flight. Starting a sequence again while it
// runs replaces it: the replies still due to the old run are released
// unseen. The data functions called on their own (outside a sequence)
// report through the signal of their operation.
//
// Completions reach the accessor on its own thread, whichever thread the
// proxy completes on.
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
    Q_DISABLE_COPY(ScannerCardFileAccessor)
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
    // Beacon of every card of each device: flag true (a locate starts) writes
    // 0x05 tagged "OpenAllScannerBeacon", false (it ends) 0x00 "CloseAllScannerBeacon".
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

private:
    // The operations that run on their own, each on a lane of its own: a
    // restart drops only the replies of its own earlier run. Single carries
    // the data functions called on their own and never starts a new run.
    enum class Sequence {
        Single,
        Modules,
        Angle,
        CabinetBeacons,
        AllBeacons,
        BaseInfo,
        CorrectionWrite,
        CorrectionRead,
        CfgRead,
        Send,
        Count
    };
    // Whether a request opens its operation, so that a refusal is the
    // start's false and reaches no handler, or continues it, so that a
    // refusal ends it through the handler like a failed reply.
    enum class Step { First, Next };
    // The four one-register reads that differ only in tag, size and field.
    enum class RegisterRead { ModelId, SerialNumber, SmartLedEnabled, BoardAngle };
    // One correction write: the target and its tag.
    struct CorrectionWrite
    {
        DeviceBase target;
        QString tag;
    };
    // What a handler needs of a reply.
    struct Reply
    {
        QString tag;
        bool success = false;
        QByteArray data;
        bool refused = false; // never handed over (refused, or not built)
    };
    using Handler = std::function<void(const RequestReply& reply)>;

    static constexpr int ShortTimeout = 3000; // identity, layout, angle, module command, data writes
    static constexpr int LongTimeout = 5000;  // module serials, program information, configuration reads
    static constexpr uchar AllPorts = 0xFF;
    static constexpr ushort AllCards = 0xFFFF;

    // Hands the request to the sequence's lane; a sequence's new request
    // replaces whatever of it is still out. True when the handler will
    // report: the request was taken, or it continues its operation.
    bool post(Sequence sequence, Step step, PackageBase* request, Handler handler);
    static Reply replyOf(const RequestReply& reply);

    static DeviceBase address(const QString& portName, uchar deviceIndex, uchar portIndex, ushort cardIndex);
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

    // Reads and smart modules.
    bool readRegister(RegisterRead read, const DeviceBase& target, int timeout, const QString& tag);
    void slot_completedReadScannerRegister(RegisterRead read, const RequestReply& reply);
    void slot_completedReadProgaemInfo(CabinetInfo* cabinet, const RequestReply& reply);
    bool readModuleLayout(const DeviceBase& target, int timeout, const QString& tag, Sequence sequence, Step step);
    bool readModuleSerials(const DeviceBase& target, int timeout, const QString& tag, Sequence sequence, Step step);
    bool moduleCountReadable() const;
    bool writeModuleOperCmd(const DeviceBase& target, int timeout, const QString& tag, bool broadcast,
                            const QByteArray& data, Sequence sequence, Step step);
    void slot_completedWriteScannerModuleOperCmd(const RequestReply& reply);
    void slot_completedReadScannerSmartLedNumber(Sequence sequence, const RequestReply& reply);
    void slot_completedReadScannerSmartLedSerialNumber(Sequence sequence, const RequestReply& reply);
    void endModules(bool success);

    // Angle.
    bool writeAngleStep(Step step);
    bool writeAngle(const DeviceBase& target, int timeout, const QString& tag, bool broadcast,
                    const QByteArray& data, Sequence sequence, Step step);
    bool writeRecalculate(const DeviceBase& target, int timeout, const QString& tag, Sequence sequence, Step step);
    void slot_completedWriteScannerBoardAngle(Sequence sequence, const RequestReply& reply);
    void slot_completedSendRecalculateCmd(Sequence sequence, const RequestReply& reply);
    void endAngle(bool success);

    // The cabinet beacons and the all-card beacons are one kind of run: the
    // same write to a list of addresses taken at the start, one at a time.
    struct BeaconRun
    {
        Sequence sequence = Sequence::CabinetBeacons;
        QList<DeviceBase> pending;
        QString tag;
        QByteArray data;
        void (ScannerCardFileAccessor::*done)(void*, bool) = nullptr;
    };
    bool startBeacons(BeaconRun& run, const QList<DeviceBase>& targets);
    bool writeNextBeacon(BeaconRun& run, Step step);
    void continueBeacons(BeaconRun& run, const RequestReply& reply);
    void endBeacons(BeaconRun& run, bool success);

    // Cabinet base information.
    bool writeNextBaseInfo(Step step);
    bool writeBaseInfoFlag(const CabinetInDevice* entry, Sequence sequence, Step step);
    void slot_completedCabinetBaseInfo(const RequestReply& reply);
    void slot_completedCabinetBaseInfoFlag(Sequence sequence, const RequestReply& reply);
    void endBaseInfo(bool success);

    // Correction type.
    bool readCorrection(const DeviceBase& target, int timeout, const QString& tag, Sequence sequence, Step step);
    bool retryCorrectionOnPartner();
    void slot_completedReadCorrectionTypeData(Sequence sequence, const RequestReply& reply);
    void endCorrectionRead(bool success, int value);
    bool writeNextCorrection(Step step);
    void slot_completedCabinetCorrectionOn(const RequestReply& reply);
    void endCorrectionWrite(bool success);

    // Configuration read-back and send.
    void slot_completedReadScannerCfgFileData(CabinetInfo* cabinet, const RequestReply& reply);
    void endCfgRead(bool success);
    bool sendStep(Step step);
    // Block `blockIndex` to target `targetIndex` of the phase (0 devices, 1 ports, 2 cabinets).
    bool sendBlock(int phase, int blockIndex, int targetIndex, Sequence sequence, Step step);
    bool writeRegisterData(const DeviceBase& target, int reg, const QString& tag, const QByteArray& data,
                           Sequence sequence, Step step);
    void completeSendDataToRegisterAddr(Sequence sequence, const RequestReply& reply);
    void endSend(bool success);
    void clearSendBlocks();

    std::array<RequestLane*, int(Sequence::Count)> m_lanes{};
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
};
