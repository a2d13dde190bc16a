#pragma once

#include "halvrig_export.h"

#include "RigBehaviour.h"

#include <QHash>
#include <QVector>

// Program upgrades as the cards take them. Program data written inside a
// special packet sequence (a write whose reserved value is not 0) to a
// program area does not reach the program: the device collects it in a
// receive buffer, and only a write to the program-save register burns what
// it received into the program area, RAM and flash alike, and only an image
// that is whole: the 256-byte program header (bytes 0-3 the data length L),
// L data bytes and two check bytes (0x5555 plus the sum of header and data,
// low byte first). An image that is incomplete or does not check is dropped
// there, so a transfer that breaks off keeps the previous program. Writes
// outside such a sequence stay plain memory.
//
// Program areas: receiving cards 0x08000000-0x09FFFFFF (FPGA, MCU);
// sending devices 0x04000000-0x0407FFFF (MCU), 0x04100000-0x04FFFFFF
// (FPGA), 0x06000000-0x06FFFFFF (image library).
class HALVRIG_EXPORT RigProgramFlash : public RigBehaviour
{
public:
    static constexpr quint32 SaveRegister = 0x01000030;
    static constexpr int HeaderLength = 256;
    static constexpr int CheckLength = 2;
    static constexpr quint16 CheckSeed = 0x5555;
    // A device buffers no more than this per target; beyond it the buffer is spoilt.
    static constexpr qint64 MaxBuffered = qint64(64) * 1024 * 1024;

    enum Devices { ReceivingCards, SendingDevices };
    explicit RigProgramFlash(Devices devices);

    bool holdsWrite(RigBehaviourContext& context) override;
    void written(RigBehaviourContext& context) override;

    // The two check bytes of an image (header and data).
    static QByteArray checkBytes(const QByteArray& image);
    bool inProgramArea(quint32 address, int length) const;

private:
    struct Run
    {
        quint32 base = 0;
        QByteArray bytes;
    };
    struct Buffer
    {
        QVector<Run> runs;
        qint64 size = 0;
        bool spoilt = false;
    };

    void receive(Buffer& buffer, quint32 address, const QByteArray& data);
    void burn(RigBehaviourContext& context, Buffer& buffer);

    Devices m_devices;
    QHash<QString, Buffer> m_buffers; // by target text
};
