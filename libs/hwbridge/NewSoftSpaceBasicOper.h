#pragma once

#include "hwbridge_export.h"

#include "HardwareOperResultEventArgs.h"
#include "SoftSpaceResultCallback.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

#include <memory>

class DeviceBaseInfo;
class IPaxServerBaseProxy;
class PackageBase;
class RequestLane;
class SectionFormat;
struct RequestReply;

// The sectioned layout of a sending card's software space (register
// 0x05000000 + offset): named sections of LZMA-compressed bytes, described
// by a compressed JSON table of SectionFormat descriptors, behind a header
// with the magic "KDSD" and check values.
//
//   offset 0x0000  512 bytes  header: "KDSD", u16 header check (bytes 6-21),
//                             u16 version, u16 property block length (7),
//                             u16 property block check, u32 table length,
//                             u32 table text length, u16 table check, zeros
//   offset 0x0200  7 bytes    property block: u16 5, the table's LZMA props
//   offset 0x0400  table      {"SectionFormat":[{...}, ...]} compressed
//   offset 0x2000  sections   back to back in table order, up to 0x65000,
//                             where the hot-backup table begins
// Numbers are little-endian; a check is 0x55AA plus the byte sum, in 16 bits.
//
// One chain of requests runs at a time and ends with exactly one callback
// (sender: this container; spareFlag set), also when a send is refused on
// the way (package result sendError) or the card stays silent (time-out
// codes). A failed request reports its own codes; a successful one without
// data those of a length error with a file read failure (ack 1, comm 3,
// package 248). A start while a chain runs is refused.
//
// Reading trusts nothing of the card: lengths are bounded by the room of
// their part, every check is verified, every section must decompress to its
// stated length. A read that fails keeps what the container held before; a
// successful one replaces the sections with the card's and drops the images
// of an earlier store (write again only after a store). Storing a section
// keeps the others, so a write after a read puts back every section the
// read found. A store that would not fit the card is refused and changes
// nothing.
class HWBRIDGE_EXPORT NewSoftSpaceBasicOper : public QObject
{
    Q_OBJECT

public:
    static constexpr quint32 BaseAddress = 0x05000000;
    static constexpr int HeaderLength = 512;
    static constexpr int HeaderFieldsLength = 22;
    static constexpr int PropsOffset = 0x200;
    static constexpr int PropsRoom = 0x200;
    static constexpr int PropsBlockLength = 7;
    static constexpr int TableOffset = 0x400;
    static constexpr int TableRoom = 0x1C00;
    static constexpr int SectionsOffset = 0x2000;
    static constexpr int SectionsEnd = 0x65000;
    // Bound of every decompressed length (a section's data, the table text).
    static constexpr int MaxUncompressedLength = 64 << 20;
    static constexpr int HeaderReadTimeout = 2000;
    static constexpr quint16 CheckBase = 0x55AA;

    explicit NewSoftSpaceBasicOper(IPaxServerBaseProxy* proxy, QObject* parent = nullptr);
    ~NewSoftSpaceBasicOper() override;

    // Keeps a copy; needed before any read or write.
    void setDeviceInfo(DeviceBaseInfo* device);

    // False when nothing was sent (no proxy or device, a chain running, the
    // proxy refused): no callback follows.
    bool readSoftSpace(SoftSpaceResultCallback callback, void* context);
    // Also false before any store.
    bool writeSoftSpace(SoftSpaceResultCallback callback, void* context);

    // Compress and store a section, then rebuild table, property block and
    // header. False for empty data, data beyond MaxUncompressedLength, a
    // result that does not fit the card, a running chain, or (update) no
    // section of this type and version; nothing changes then. Adding a type
    // that is listed with another version replaces that section in place:
    // the card holds one section per type.
    bool addSection(const QString& type, const QString& version, const QByteArray& data);
    bool updateSection(const QString& type, const QString& version, const QByteArray& data);

    // The decompressed bytes the last read found for the first section of
    // this type and version; the descriptor's byte form when it has none.
    // False, with the output unchanged, when no such section is listed.
    bool getSectionData(const QString& type, const QString& version, QByteArray* out) const;
    bool hasSection(const QString& type, const QString& version) const;
    int sectionCount() const;
    const SectionFormat* sectionAt(int index) const;
    bool isBusy() const { return m_chain != Chain::Idle; }

    // What a write would put on the card; empty before a store.
    QByteArray headerImage() const { return m_headerImage; }
    QByteArray propsImage() const { return m_propsImage; }
    QByteArray tableImage() const { return m_tableImage; }
    QByteArray compressedSection(const QString& type) const { return m_compressed.value(type); }
    // The current LZMA property bytes.
    QByteArray propsBytes() const { return m_props; }

    static quint16 checkValue(const QByteArray& bytes, int from = 0);
    // 1000 ms for every started block of 256 bytes.
    static int timeoutFor(qint64 length);

private:
    enum class Chain { Idle, Reading, Writing };
    // The step that hears of a request: its reply, its refusal or its time-out.
    using Step = void (NewSoftSpaceBasicOper::*)(const RequestReply&);

    void HeaderReadComplete(const RequestReply& reply);
    void UncompressDataReadComplete(const RequestReply& reply);
    void CompressFileInfoDataReadComplete(const RequestReply& reply);
    void CompressFileDataReadComplete(const RequestReply& reply);
    void HeaderWriteComplete(const RequestReply& reply);
    void UncompressDataWriteComplete(const RequestReply& reply);
    void CompressFileInfoDataWriteComplete(const RequestReply& reply);
    void CompressFileDataWriteComplete(const RequestReply& reply);

    struct Header
    {
        quint16 version = 0;
        quint16 propsLength = 0;
        quint16 propsCheck = 0;
        quint32 tableLength = 0;
        quint32 tableTextLength = 0;
        quint16 tableCheck = 0;
    };

    // "KDSD", the header check and the fields, zero-filled to 512 bytes.
    static QByteArray headerImageOf(const Header& header);
    bool storeSection(const QString& type, const QString& version, const QByteArray& data, bool update);
    int findSection(const QString& type, const QString& version) const;

    // False when the proxy did not take the request (the step still hears of it).
    bool sendRead(int offset, int length, int timeout, Step step);
    bool sendWrite(int offset, const QByteArray& data, Step step);
    // False, with the chain ended, when the step's request was refused, never
    // built, or not answered in time; `what` names the request.
    bool answered(const RequestReply& reply, const char* what);
    void readNextSection(const PackageBase* current);
    void writeNextSection(const PackageBase* current);
    void commitRead();
    void discardReadStage();

    // Reports; the last thing a step does.
    void endChain(const HardwareOperResultEventArgs& result);
    void failWith(const PackageBase* package, const char* why, int commResult = -1, int packageResult = -1);
    void failWithoutReply(const char* why);
    void failToSend(const char* what, const RequestReply& reply);
    QString where() const;

    RequestLane* m_lane = nullptr;
    std::unique_ptr<DeviceBaseInfo> m_device;

    // What the last store built, for the next write.
    Header m_header;
    QByteArray m_headerImage;
    QByteArray m_propsImage;
    QByteArray m_tableImage;
    QByteArray m_props;
    QList<SectionFormat*> m_sections;
    QMap<QString, QByteArray> m_compressed;
    QMap<QString, QByteArray> m_decompressed;

    // A read in progress; taken over only when the whole read succeeded.
    Header m_readHeader;
    QByteArray m_readProps;
    QList<SectionFormat*> m_readSections;
    QMap<QString, QByteArray> m_readCompressed;
    QMap<QString, QByteArray> m_readDecompressed;

    Chain m_chain = Chain::Idle;
    int m_index = 0;
    SoftSpaceResultCallback m_readCallback = nullptr;
    void* m_readContext = nullptr;
    SoftSpaceResultCallback m_writeCallback = nullptr;
    void* m_writeContext = nullptr;
};
