#pragma once

#include "hwbridge_export.h"

#include "SenderConfigImage.h"

#include "HardwareInteractBase.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

class BackInfo;
class IPaxServerBaseProxy;
class RequestLane;
struct RequestReply;

// The end of a redundancy send: the accessor, a copy of its communication
// port name (valid during the call), the outcome and the user data given
// with the start. The callee may schedule the accessor's deletion.
typedef void (*ReduConfigCallback)(QObject* accessor, QString* comName, bool ok, void* userData);

// Writes the hot-backup pairs of one communication port into its sending
// cards, in four phases of requests (time-out 3000 ms each):
//  1. mark the master port of every pair as master (0x00 in its byte);
//  2. read the parameter block, port loads and receiving-card positions of
//     every master card, one card after the other;
//  3. give every backup card an image in which each backup port is a copy
//     of its master port, marked 0x80 (backup), and write these images;
//  4. send the port's hardware backup table (0x02300000, to every card).
// Every mark and every image write counts: one that the proxy refused or the
// card failed fails the send, decided once the phase's last request is back;
// a failed read of a master card ends the send before anything is written.
//
// Every started send ends with exactly one callback, also when the proxy
// refuses a step on the way (reported once the current step has returned),
// stays silent, or a card answers with fewer or more bytes than asked; after
// it the accessor ignores whatever still completes. Pairs are
// checked before anything is sent: a port outside the cards' port count or a
// device index of 0xFF refuses the send.
class HWBRIDGE_EXPORT ReduConfigAccessor : public HardwareInteractBase
{
    Q_OBJECT

public:
    static constexpr int RequestTimeout = 3000;
    static constexpr quint8 MasterByte = 0x00;
    static constexpr quint8 BackupByte = 0x80;
    static constexpr int PortRecordLength = 9;
    static constexpr int PortLoadRecordLength = 32;
    static constexpr int PositionBlockLength = 0x1000;
    static constexpr int MaxPorts = 16;
    // The card's own master/slave role in the parameter block (0x0200009D).
    static constexpr int CardRoleOffset = 0x9D;

    explicit ReduConfigAccessor(IPaxServerBaseProxy* proxy);
    Q_DISABLE_COPY(ReduConfigAccessor)
    // Deletes every image.
    ~ReduConfigAccessor() override;

    void setComName(const QString& name);
    QString comName() const { return m_comName; }
    // Above 8 adds the second parameter read and lengthens the port loads.
    void setPortCount(int count);
    int portCount() const { return m_portCount; }

    // Starts the send of `pairs` (not owned; they must stay valid until the
    // callback). A null list calls back at once with ok = true and returns
    // true; an empty one sends only the empty hardware backup table, so no
    // pair deleted from the port stays on its cards. False when nothing
    // could be sent (no proxy, bad pairs, every mark refused): no callback
    // follows.
    bool sendReduConfig(QList<BackInfo*>* pairs, ReduConfigCallback callback, void* userData);

    // Offsets of port p's fields in an image (-1 for a port outside 0-15).
    static int roleOffset(int port);
    static int portRecordOffset(int port);
    static int portLoadOffset(int port);
    static int positionOffset(int port);
    // Makes port pair.SLVPort of `backup` a copy of port pair.MSTPort of
    // `master`, marked as backup. False, with `backup` unchanged, when a
    // field lies outside an image.
    static bool applyPair(const SenderConfigImage& master, SenderConfigImage* backup, const BackInfo& pair);
    // The hardware backup table of `pairs` for `deviceCount` cards: 0x9A,
    // u16 count, per card u16 offset and u8 pair count, then the 4-byte
    // records of the pairs that stay within one card, sorted descending by
    // (master card, master port).
    static QByteArray buildHardwareBackupTable(const QList<BackInfo*>& pairs, int deviceCount);

private:
    // The completions of the three kinds of request.
    void completedSendMasterOrSlaveEvent(const RequestReply& reply);
    void completedWriteSenderRegisterAddressDataEvent(const RequestReply& reply);
    void completedReadSenderRegisterAddressDataEvent(unsigned char device, const RequestReply& reply);

    bool checkPairs(const QList<BackInfo*>& pairs) const;
    // Whether the proxy took the request; a refusal comes back to the handler.
    bool queueRead(unsigned char device, unsigned int address, const QString& tag, int length);
    bool queueWrite(unsigned char device, unsigned int address, const QString& tag, const QByteArray& data);
    // False when nothing could be asked (report at once); a read or write
    // that the proxy refuses ends the send through its handler.
    bool startReads(unsigned char device);
    // Reads the role byte of every backup card whose image was not read;
    // false when nothing could be asked. Builds and writes when none is needed.
    bool startRoleReads();
    void completedRoleRead(unsigned char device, const RequestReply& reply);
    bool buildAndWrite();
    bool buildBackupImages();
    bool startWrites();
    void sendHardwareBackupTable();
    int parametersLength() const;
    int portLoadsLength() const;
    int positionsLength() const;
    void clearImages();
    // The single callback; the last thing the caller does.
    void report(bool ok);

    const QString m_tagMasterFlag = QStringLiteral("SendMasterFlag");
    const QString m_tagMasterComplete = QStringLiteral("SendMasterComplete");
    const QString m_tagReadParameters = QStringLiteral("ReadSenderParameters");
    const QString m_tagRead16Parameters = QStringLiteral("ReadSender16Parameters");
    const QString m_tagReadLoads = QStringLiteral("ReadSenderLoadedInfo");
    const QString m_tagReadPositions = QStringLiteral("ReadScannerPositionInfo");
    const QString m_tagReadRole = QStringLiteral("ReadSenderRoleByte");
    const QString m_tagWriteParameters = QStringLiteral("WriteSenderParameters");
    const QString m_tagWrite16Parameters = QStringLiteral("WriteSender16Parameters");
    const QString m_tagWritePositions = QStringLiteral("WriteScannerPositionInfo");
    const QString m_tagWriteLoads = QStringLiteral("WriteSenderLoadedInfo");
    const QString m_tagWriteComplete = QStringLiteral("WriteReduComplete");
    const QString m_tagHardwareTable = QStringLiteral("WriteHardWareBackupFlagComplete");

    const unsigned int m_parametersRegister = 0x02000000;
    const unsigned int m_parameters16Register = 0x02000100;
    const unsigned int m_portLoadsRegister = 0x03100000;
    const unsigned int m_positionsRegister = 0x03000000;
    const int m_parametersReadLength = 256;

    bool m_ok = false;
    QString m_comName;
    int m_portCount = 2;
    // Index of the pair whose master card is being read.
    int m_cursor = 0;
    QList<BackInfo*>* m_pairs = nullptr;
    QMap<unsigned char, SenderConfigImage*> m_masterImages;
    QMap<unsigned char, SenderConfigImage*> m_backupImages;
    // Role bytes of backup cards that are no master card, and how many reads are out.
    QMap<unsigned char, char> m_backupRoles;
    int m_roleReadsOut = 0;
    void* m_userData = nullptr;
    ReduConfigCallback m_callback = nullptr;
    bool m_running = false;
    // Each send is a run of its own: what an earlier one still has out is dropped.
    RequestLane* m_lane = nullptr;
};
