#pragma once

#include "halvrig_export.h"

#include "RigBehaviour.h"

#include <QHash>

// The backup area of a video processor (0x1A00xxxx):
// - 0x9A to 0x1A000000 starts a backup: the state 0x1A000001 reads 0 (busy)
//   for BackupDelayMs, then 0x58, or 0x59 when no receiving card answers
//   behind the device. The image is a whole ".pbk": header at 0x1A000100,
//   then the stream 0x1A000101, whose reads give the next bytes of the image
//   after the header (sending-card section = the video block, receiving-card
//   records = the first card's parameter block and its large area, the two
//   trailers, correct checks; the large area as far as the card holds it);
// - 0xBA starts a restore: writes to 0x1A000100 set the header, writes to
//   the stream append; 0x78 to 0x1A000002 reads back 0x80 when the sending
//   part's length and check match the header (0x81 otherwise), and
//   RestoreDelayMs later the section is applied to the video block and
//   0x1A000003 reads 0x64.
class HALVRIG_EXPORT RigDeviceBackup : public RigBehaviour
{
public:
    static constexpr quint32 Start = 0x1A000000;
    static constexpr quint32 State = 0x1A000001;
    static constexpr quint32 Finish = 0x1A000002;
    static constexpr quint32 RestoreState = 0x1A000003;
    static constexpr quint32 Header = 0x1A000100;
    static constexpr quint32 Stream = 0x1A000101;
    static constexpr int BackupDelayMs = 100;
    static constexpr int RestoreDelayMs = 100;
    // Bytes of the first card's large area in the image.
    static constexpr int LargeAreaBytes = 4096 * 2;
    static constexpr int MaxLargeAreaBytes = 16 * 1024 * 1024;

    RigDeviceBackup();
    bool holdsWrite(RigBehaviourContext& context) override;
    void written(RigBehaviourContext& context) override;
    void reading(RigBehaviourContext& context, QByteArray& data) override;

    // The image of a device as a backup gives it (exposed for tests).
    static QByteArray image(const QByteArray& videoBlock, const QByteArray& cardBlock, const QByteArray& cardArea,
                            quint16 modelId);

private:
    struct Session
    {
        QByteArray image;   // backup: the whole file
        int readAt = 256;   // backup: next stream byte
        qint64 readyAt = 0; // backup state / restore state due
        bool noCards = false;
        QByteArray header;  // restore
        QByteArray data;    // restore: sending part as received
        bool accepted = false;
        bool finishing = false;
    };
    QHash<QString, Session> m_sessions;
};
