#pragma once

#include <QList>
#include <QObject>

#include <memory>

class CabinetInfo;
class ColorRestoreInfo;
class ColourGamutAccessor;
class DeviceBaseInfo;
class GamutSendQueue;
class IPaxServerBaseProxy;
class PortInfo;

// The gamut dialog's road to the cards, without a widget: one accessor on
// the link, the send queue over it, the targets, and the state of the runs.
// Every read, send and save that started ends with one signal.
class ColourGamutHardware : public QObject
{
    Q_OBJECT

public:
    explicit ColourGamutHardware(IPaxServerBaseProxy* proxy, QObject* parent = nullptr);
    ~ColourGamutHardware() override;

    // The devices, ports and cabinets a send or save goes to.
    void setTargets(const QList<DeviceBaseInfo*>& devices, const QList<PortInfo*>& ports,
                    const QList<CabinetInfo*>& cabinets);
    // Reads the switch and the record from the cabinet's card; false when
    // nothing started (no link, or a read runs already).
    bool read(CabinetInfo* cabinet);
    // One send at a time; a later one while one runs replaces the waiting one.
    void send(const ColorRestoreInfo& record, bool enable);
    // The receiving cards' save; false when nothing started.
    bool save();

    bool isReading() const { return reading; }
    bool isSaving() const { return saving; }
    bool isBusy() const;
    // What the last good read found on the card; null before one.
    const ColorRestoreInfo* readRecord() const { return lastRead.get(); }
    bool readEnabled() const { return lastReadEnabled; }
    // The record last sent with success, else the one read; null before either.
    const ColorRestoreInfo* lastCardRecord() const;

signals:
    void readEnded(bool ok);
    void sendEnded(bool ok);
    void saveEnded(bool ok);

private:
    std::unique_ptr<ColourGamutAccessor> accessor;
    GamutSendQueue* queue = nullptr;
    QList<DeviceBaseInfo*> devices;
    QList<PortInfo*> ports;
    QList<CabinetInfo*> cabinets;
    std::unique_ptr<ColorRestoreInfo> lastRead;
    bool lastReadEnabled = false;
    bool reading = false;
    bool saving = false;
};
