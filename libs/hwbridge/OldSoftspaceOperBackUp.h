#pragma once

#include "hwbridge_export.h"

#include "SoftSpaceBackBase.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

#include <memory>

class BackInfo;
class DeviceBaseInfo;
class IPaxServerBaseProxy;
class PackageBase;
class RequestLane;
struct RequestReply;

// The hot-backup table that a sending card keeps at 0x05065000 of its
// software space: the pairs of its communication port, little-endian.
//
//   0 "REDU" | 4 u16 head word (0) | 6 u16 check: byte sum from 8 to the end
//   8 u16 L = 16 x pairs | 10 one 16-byte entry per pair:
//     0 master device | 4 master port | 8 slave device | 12 slave port,
//     every other byte 0
//
// One operator serves one read or one write of one device and is then
// released. A read fetches the 10 head bytes, then (when L > 0) the length
// field and the entries, and checks magic, lengths and check sum before it
// keeps anything; a write sends the built record in one request. Each
// started read or write calls back exactly once (also when the table read is
// refused or the card stays silent), after which the operator touches
// nothing of its own.
class HWBRIDGE_EXPORT OldSoftspaceOperBackUp : public QObject, public SoftSpaceBackBase
{
    Q_OBJECT

public:
    static constexpr int BaseAddress = 0x05065000;
    static constexpr int HeadLength = 10;
    static constexpr int EntryLength = 16;
    // The length field is 16 bits wide.
    static constexpr int MaxEntries = 0xFFFF / EntryLength;
    static constexpr int RequestTimeout = 1000;

    explicit OldSoftspaceOperBackUp(IPaxServerBaseProxy* proxy);
    ~OldSoftspaceOperBackUp() override;

    // Keeps a copy of the device (null clears it); needed before any request.
    void setDeviceBaseInfo(DeviceBaseInfo* device);
    const DeviceBaseInfo* deviceBaseInfo() const { return m_device.get(); }

    // False when nothing was sent (no proxy or device, a request in flight,
    // the proxy refused): no callback follows.
    bool readBackupData(SoftSpaceBackCallback callback, void* requester);
    // The pairs of the last successful read, in table order, with both
    // communication port names set to the device's. The operator never
    // deletes them: whoever takes the list owns them.
    QList<BackInfo*> getBackupList() const { return m_entries; }

    // Builds the record of the port's pairs for writing. False, with
    // nothing built, when the map has no list for the port or the list has
    // more pairs than the length field can count.
    bool buildBackupData(QString comName, QMap<QString, QList<BackInfo*>*>* backupMap);
    // What buildBackupData built (or the head last read).
    QByteArray backupRecord() const { return m_headBuffer; }

    bool readBackupDataEx(SoftSpaceBackCallback callback, void* requester) override;
    // False when nothing is built, no device is set or the proxy refused.
    bool writeBackupData(SoftSpaceBackCallback callback, void* requester) override;
    bool setBackupDataList(QList<BackInfo*>* pairs) override;
    bool getBackupDataList(QList<BackInfo*>* pairs) override;

    // The pure halves of a read, for the read chain and its tests.
    // Head: magic and at least 10 bytes; gives the three fields.
    static bool parseBackupHead(const QByteArray& head, quint16* headWord, quint16* checkSum, quint16* length,
                                QString* why);
    // Table (length field and entries) against the head's length and check
    // sum; appends one new BackInfo per entry to `entries` only when it all
    // checks out.
    static bool parseBackupTable(const QByteArray& table, quint16 length, quint16 checkSum, const QString& comName,
                                 QList<BackInfo*>* entries, QString* why);
    // The record of `pairs`; empty when there are more than MaxEntries.
    static QByteArray buildBackupRecord(const QList<BackInfo*>& pairs);

public slots:
    void onCompleteReadRequestSSFlag(void* sender, PackageBase* package);
    void onCompleteWriteRequestSSFlag(void* sender, PackageBase* package);
    void onCompleteReadRequestHead(void* sender, PackageBase* package);
    void onCompleteWriteRequestHead(void* sender, PackageBase* package);

private:
    enum class Pending { None, Head, Table, Write };

    // The completions of the head and table reads and of the write.
    void onCompleteReadRequest(const RequestReply& reply);
    void onCompleteWriteRequest(const RequestReply& reply);
    void sendTableRead();
    // Calls back; the last thing a handler does.
    void report(const HardwareOperResultEventArgs& result, const char* why = nullptr);
    QString where() const;

    IPaxServerBaseProxy* m_proxy = nullptr;
    std::unique_ptr<DeviceBaseInfo> m_device;
    const QString m_headTag = QStringLiteral("readSoftwareSpace_BKHead");
    const QString m_dataTag = QStringLiteral("readSoftwareSpace_BKData");
    const QString m_writeTag = QStringLiteral("writeBKDataToSoftSpace");
    const int m_timeout = RequestTimeout;
    SoftSpaceBackCallback m_readCallback = nullptr;
    void* m_readRequester = nullptr;
    SoftSpaceBackCallback m_writeCallback = nullptr;
    void* m_writeRequester = nullptr;
    const char m_magic[4] = {'R', 'E', 'D', 'U'};
    quint16 m_headWord = 0;
    quint16 m_checkSum = 0;
    quint16 m_tableLength = 0;
    QList<BackInfo*> m_entries;
    QByteArray m_headBuffer;
    QByteArray m_tableBuffer;
    Pending m_pending = Pending::None;
    RequestLane* m_lane = nullptr;
};
