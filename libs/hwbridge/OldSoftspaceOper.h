#pragma once

#include "hwbridge_export.h"

#include "HardwareOperResultEventArgs.h"
#include "SoftSpaceOperBase.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

#include <memory>

class DeviceBaseInfo;
class IPaxServerBaseProxy;
class PackageBase;
class RequestLane;
struct RequestReply;

// The old fixed layout of a sending card's software space (register
// 0x05000000 + offset), numbers little-endian, checksums plain 16-bit byte
// sums:
//
//   0        54 bytes       head: magic, u16 total checksum, u32 DVI block
//                           length, u32 W (screen head + records, 0 = no
//                           screens), u16 U (parameter block length), zeros
//   54       128 bytes      DVI block: u16 version 1001, u16 checksum, settings
//   182      133 + 4N       screen head: u16 version 1101, u16 screen checksum,
//                           zeros, u8 N at 132, u32 record length L(i) at 133 + 4i
//   ...      L(i)           screen records back to back: type 0 (port loads),
//                           1 (cabinet grid) or 2 (cabinet list)
//   182 + W  U = 133 + 40N  parameter block: u16 version 1002, u16 checksum,
//                           N at 132, screen identifiers at 138 + 40i
//
// The total checksum covers head bytes 6-53, the DVI block, the screen head
// and the records; the screen checksum the screen head from byte 4 on and
// the records. The screen head is read as 256 bytes, so at most 31 screens
// come back.
//
// Nothing read from the card is trusted: every length must keep its block
// inside the software space, a record must hold what its counts announce,
// and a record of length 0 is not read (it is empty, which does not parse).
// One read or write runs at a time and ends with exactly one callback
// (sender: this operator), also when a send is refused or left unanswered
// on the way; a start that returns false sent nothing and does not call back.
class HWBRIDGE_EXPORT OldSoftspaceOper : public QObject, public SoftSpaceOperBase
{
    Q_OBJECT

public:
    // The first four bytes of the layout. The layout's name reads otherwise,
    // but cards carry these bytes.
    static const QByteArray LayoutMagic;

    static constexpr int HeadLength = 54;
    static constexpr int DviOffset = 54;
    static constexpr int DviBlockLength = 128;
    static constexpr int ScreenHeadOffset = 182;
    static constexpr int ScreenHeadFixedLength = 133;
    static constexpr int ScreenHeadReadLength = 256;
    static constexpr int IdentifierStride = 40;
    static constexpr int CabinetRecordLength = 16;
    static constexpr int PortLoadRecordLength = 10;
    static constexpr quint16 ScreenHeadVersion = 1101;
    static constexpr quint16 DviBlockVersion = 1001;
    static constexpr quint16 ScreenParamVersion = 1002;
    // Screen head versions above this carry the cabinets' group byte.
    static constexpr quint16 GroupByteFromVersion = 1100;
    static constexpr int WritePieceLength = 4096;
    static constexpr int TimeoutUnit = 1000;
    // The software space ends where the hot-backup table begins.
    static constexpr qint64 SoftSpaceLength = 0x65000;

    explicit OldSoftspaceOper(IPaxServerBaseProxy* proxy);
    ~OldSoftspaceOper() override;

    void setDeviceInfo(DeviceBaseInfo* device) override;
    bool readScreenData(SoftSpaceResultCallback callback, void* context) override;
    // Builds the image from the screens of setScreenDataList and writes it
    // in pieces of 4096 bytes. False for a null screen, an image the
    // software space cannot hold, no device or proxy, or a refused first piece.
    bool writeScreenData(SoftSpaceResultCallback callback, void* context) override;
    // Deep copies; always true.
    bool setScreenDataList(QList<ScreenDataInSoftSpace*>* screens) override;
    // Deep copies of what the last read found (or the last list set); true
    // for any non-null list, also when there are no screens.
    bool getScreenDataList(QList<ScreenDataInSoftSpace*>* screens) override;

    bool isBusy() const { return m_step != Step::None; }
    // What the last writeScreenData built.
    QByteArray image() const { return m_image; }
    // The screen head version the last read found.
    quint16 screenHeadVersion() const { return m_screenHeadVersion; }

    // Builds the whole image of these screens; false for a null screen.
    static bool buildImage(const QList<ScreenDataInSoftSpace*>& screens, const QByteArray& dviBlock,
                           QByteArray* image);
    // 1000 ms for every started block of 256 bytes, at least 1000 ms.
    static int timeoutFor(qint64 length);
    static quint16 byteSum(const QByteArray& bytes, int from = 0, int to = -1);

private:
    // Where a read or write is; None when idle.
    enum class Step { None, Head, Dvi, ScreenHead, Record, ScreenParam, Write };

    void onCompleteReadRequest(const RequestReply& reply);
    void onCompleteWriteRequest(const RequestReply& reply);
    // False when the proxy did not take the request (its step still hears of it).
    bool sendRead(int offset, int length, const QString& tag, Step step);
    bool sendPiece();
    void readNextRecord(PackageBase* current);
    void finishRead(PackageBase* current);
    bool parseRecords(QList<ScreenDataInSoftSpace*>* screens) const;
    void applyScreenParams();

    // The last thing a step does: the receiver may delete us inside.
    void report(const HardwareOperResultEventArgs& outcome);
    void succeed(const PackageBase* package);
    // With the package's codes.
    void fail(const PackageBase* package, const QString& why);
    void failWith(const QString& why, const HardwareOperResultEventArgs& result);
    // The step's request was refused, never built, or not answered in time.
    void failUnanswered(const RequestReply& reply);
    QString where() const;

    void deleteScreens();

    const QString m_tagHead = QStringLiteral("readSoftwareSpace_Head");
    const QString m_tagDvi = QStringLiteral("readSoftwareSpace_readDVIData");
    const QString m_tagScreenHead = QStringLiteral("readSoftwareSpace_readScreenHead");
    const QString m_tagRecord = QStringLiteral("readSoftwareSpace_readSpecScreenData");
    const QString m_tagScreenParam = QStringLiteral("readSoftwareSpace_readScreenParam");
    const QString m_tagWrite = QStringLiteral("writeByteDataToSoftSpace");
    const QString m_nullIdentifier = QStringLiteral("{00000000-0000-0000-0000-000000000000}");

    RequestLane* m_lane = nullptr;
    std::unique_ptr<DeviceBaseInfo> m_device;
    QList<ScreenDataInSoftSpace*> m_screens;

    SoftSpaceResultCallback m_readCallback = nullptr;
    void* m_readContext = nullptr;
    SoftSpaceResultCallback m_writeCallback = nullptr;
    void* m_writeContext = nullptr;

    QByteArray m_head;
    QByteArray m_dviBlock;
    QByteArray m_screenHead;
    QList<QByteArray> m_records;
    QByteArray m_screenParam;

    QByteArray m_image;
    qint64 m_written = 0;

    quint16 m_totalChecksum = 0;
    quint32 m_dviLength = 0;
    quint32 m_screensLength = 0;
    quint16 m_screenParamLength = 0;
    quint16 m_screenHeadVersion = 0;
    quint16 m_screenChecksum = 0;

    QList<quint32> m_recordLengths;
    int m_recordIndex = 0;

    Step m_step = Step::None;
};
