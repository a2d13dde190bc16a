#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

class CabinetInfo;
class DeviceBaseInfo;
class ScannerCardFileAccessor;

// What the maintenance actions of the main window keep between a request
// and its answer: the locate blink's cabinets, the mapping display, the
// receiving-card angle being written, the factory reset running, and the
// window's shared receiving-card accessor. Also the rules these actions
// follow (test pattern commands, port capacity, settling times).
//
// Knows no widget; the window asks, writes through the accessor and shows
// the outcome.
class CabinetMaintenance : public QObject
{
    Q_OBJECT

public:
    explicit CabinetMaintenance(QObject* parent = nullptr);
    ~CabinetMaintenance() override;
    // Drops the accessor and the angle copies at once (the window closes).
    void release();

    // Device equality of the maintenance and backup rules: model,
    // communication port and index.
    static bool sameDevice(const DeviceBaseInfo* a, const DeviceBaseInfo* b);
    // An unwired cabinet's card address (output 0xFF, card 0xFFFF) names
    // every card of its device; such a cabinet is never a target of its own.
    static bool isWired(const CabinetInfo* cabinet);
    static QList<CabinetInfo*> wiredOnly(const QList<CabinetInfo*>& cabinets);

    // The receiving-card accessor the window's maintenance, backup and
    // configuration-file reads share; owned here once handed in.
    ScannerCardFileAccessor* cardAccessor() const { return m_pCardAccessor; }
    void setCardAccessor(ScannerCardFileAccessor* accessor);

    // ---- locate blink ----
    bool toggleBeacon() { return m_beaconOn = !m_beaconOn; }
    bool isBeaconOn() const { return m_beaconOn; }
    void setBeaconOn(bool on) { m_beaconOn = on; }
    // The cabinets of the write under way and whether it switches on.
    QList<CabinetInfo*>& beaconCabinets() { return m_beaconCabinets; }
    bool beaconSwitchState() const { return m_beaconSwitchState; }
    void setBeaconSwitchState(bool on) { m_beaconSwitchState = on; }
    // The write is over: no cabinet and no switch remain.
    void endBeaconWrite();
    void forgetBeaconCabinet(CabinetInfo* cabinet) { m_beaconCabinets.removeAll(cabinet); }

    // ---- mapping display and test patterns ----
    bool toggleMapping() { return m_mappingOn = !m_mappingOn; }
    bool isMappingOn() const { return m_mappingOn; }
    struct SelfTestCommand
    {
        bool mappingOffFirst = false;
        int mode = 0;
        int blackScreen = 0;
        int freeze = 0;
    };
    // The command of a test display choice; false for an index out of 0..11.
    static bool selfTestCommand(int index, SelfTestCommand* command);

    // ---- port loads ----
    // Capacity of one output port in pixels.
    static double portCapacity(bool coaxial, bool enabled8BitLoad);

    // ---- receiving-card angle ----
    // The new codes go to the cards on copies; the records take them only
    // when the cards did, so that the layout never shows an angle the cards
    // lack. Prepares the next angle of every wired, rotatable cabinet of
    // selected; false when none qualifies or a write is under way.
    bool prepareReorient(const QList<CabinetInfo*>& selected);
    bool isReorientRunning() const { return !m_reorientCopies.isEmpty(); }
    // The copies the accessor writes, until finishReorient.
    const QList<CabinetInfo*>& reorientCopies() const { return m_reorientCopies; }
    // The cards answered: on success the records take their codes (those
    // deleted meanwhile are skipped); the copies go in any case.
    void finishReorient(bool ok);

    // ---- factory reset ----
    bool isResetRunning() const { return m_resetRunning; }
    void setResetRunning(bool running) { m_resetRunning = running; }
    // How long a device of the model needs after a reset.
    static int resetSettlingMs(int modelId);
    // Waits out the settling time after a reset, through PacedWait.
    static void waitSettling(QObject* context, int ms, std::function<void()> done);

private:
    ScannerCardFileAccessor* m_pCardAccessor = nullptr;
    bool m_beaconOn = false;
    bool m_beaconSwitchState = false;
    QList<CabinetInfo*> m_beaconCabinets;
    bool m_mappingOn = false;
    QList<QPointer<CabinetInfo>> m_reorientTargets;
    QList<unsigned char> m_reorientCodes;
    QList<CabinetInfo*> m_reorientCopies;
    bool m_resetRunning = false;
};
