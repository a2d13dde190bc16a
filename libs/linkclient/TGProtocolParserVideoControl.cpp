/*
 * Builds read and write requests for the video registers of a sending card and turns the replies
 * into raw bytes. A Read_ or Set_ method picks an address from the constants below and passes it
 * on with the routing arguments; a Parse_ method has the reply checked against a length and copies
 * its bytes out. No state is kept between calls, so a caller must parse with the same count or
 * length it asked for. Methods that take a source, scene, count or length can refuse and return
 * null. Some registers serve two pairs of methods, whose writes then replace each other.
 */
#include "TGProtocolParser.h"

#include "CatalogueShapes.h"
#include "PackageRequestReadData.h"
#include "PackageRequestWriteData.h"

#include <limits>

// Video control of the sending card: the blocks from 0x13000000 on. The
// records inside the blocks belong to the caller; only their registers and
// sizes are fixed here. Every command addresses the sending card (device
// type 0).

namespace {

using namespace CatalogueShapes;

// The first control bytes are packed closely: status takes one byte, effect one, switch time two
// at offsets 2 and 3, display mode one at offset 4. A write carries a start address and its data,
// so a payload longer than its register reaches the neighbour's address.
constexpr quint32 kFpgaStatus = 0x13000000;
constexpr quint32 kEffect = 0x13000001;
constexpr quint32 kSwitchTime = 0x13000002;
constexpr quint32 kDisplayMode = 0x13000004;
// This block is read as 24 bytes, 0x13000006 to 0x1300001D, and so ends exactly where the cut-logo
// byte begins. It can't grow without overlapping that register.
constexpr quint32 kCommunication = 0x13000006;
// Three one-byte registers follow each other here, at offsets 0x1E, 0x1F and 0x20, each with its
// own read and write.
constexpr quint32 kCutLogo = 0x1300001E;
constexpr quint32 kSwitchOsd = 0x1300001F;
constexpr quint32 kSwitchScenes = 0x13000020;
// Two bytes are read here, 0x1300003E and 0x1300003F, the same size as the switch time, which is
// why the two replies can share a parser.
constexpr quint32 kPreset = 0x1300003E;
constexpr quint32 kInputResolution = 0x13010000;
// The three EDID areas lie 0x1000 apart, which is room for 16 blocks of 256 bytes. DVI block 15
// starts at 0x13014F00, and one more step of 256 gives the HDMI base.
constexpr quint32 kEdidDvi = 0x13014000;
constexpr quint32 kEdidHdmi = 0x13015000;
constexpr quint32 kEdidVga = 0x13016000;
// The one-byte total sits directly in front of the first record, so the window records start at
// offset 1. The crop area at 0x13024000 follows the same plan.
constexpr quint32 kFrmTotal = 0x13020000;
constexpr quint32 kFrm = 0x13020001;
constexpr quint32 kCropTotal = 0x13024000;
constexpr quint32 kCrop = 0x13024001;
// This header is read as 16 bytes rather than one, so the screen records begin at offset 0x10.
constexpr quint32 kScreenTotal = 0x13030000;
constexpr quint32 kScreen = 0x13030010;
constexpr quint32 kResolution = 0x13040000;
// The quality records and the single-value registers are two views of the same addresses. Contrast
// at offset 2, saturation at 4 and hue at 5 and 6 all lie inside the first 16-byte record, so a
// write through one view covers bytes of the other.
constexpr quint32 kImageQuality = 0x13050000;
constexpr quint32 kContrast = 0x13050002;
constexpr quint32 kSaturation = 0x13050004;
constexpr quint32 kHue = 0x13050005;
// Shared by the on-screen display and the logo methods, whose reads differ in how many bytes they
// ask for.
constexpr quint32 kOsdLogo = 0x13070000;
// The state block is 32 bytes and ends at 0x1310001F, directly before the scene data. The solidify
// methods use this same address and read just its first byte.
constexpr quint32 kScenesState = 0x13100000;
constexpr quint32 kScenes = 0x13100020;
constexpr quint32 kTimeTable = 0x13110000;
constexpr quint32 kInputBackup = 0x13120000;
// A 0x1000-byte stretch precedes the names themselves: the 32-byte state block at its start, the
// end mark in its last byte, and then scene 0 at 0x13201000.
constexpr quint32 kSceneNamesState = 0x13200000;
constexpr quint32 kSceneNamesEnd = 0x13200FFF;
constexpr quint32 kSceneNames = 0x13201000;
constexpr quint32 kSourceNames = 0x13300000;

// Each of these sizes is used twice, once to work out the length of a read and once to check its
// reply. Keeping them as shared constants makes both sides change together.
constexpr int kFrmRecord = 47;
constexpr int kCropRecord = 175;
constexpr int kScreenRecord = 12;
constexpr int kQualityRecord = 16;
constexpr int kInputRecord = 32;
constexpr int kEdidBlock = 256;
constexpr int kSceneName = 256;
// Distance between the starts of two scene names. A name is read as 256 bytes, far less than the
// stride, so a scene number must be multiplied by this value and not by kSceneName. Scene 2 starts
// at 0x13203000.
constexpr quint32 kSceneStride = 0x1000;
// Scene 255 would start at 0x13300000, the input-source names.
constexpr int kLastScene = 254;
constexpr int kSourceName = 128;
// The cast is needed because 0xC5 is 197, more than a signed char can hold; it keeps the bit
// pattern that goes into the payload.
constexpr char kSceneNamesDone = static_cast<char>(0xC5);

// Fixes the device type and reorders the arguments: tag comes before address and length here, but
// after them in read. The length is passed on untested, which works because callers give either a
// constant or a value that blockLength has accepted.
PackageRequestReadData* readR(const QString& port, unsigned char device, unsigned char portIndex,
                              unsigned short card, int timeout, const QString& tag, quint32 address, int length)
{
    return read(port, device, kSenderCard, portIndex, card, address, length, timeout, tag);
}

// The write counterpart of readR. It takes no length and doesn't look at the data, so the
// payload's own size decides how far a write reaches from the address.
PackageRequestWriteData* writeR(const QString& port, unsigned char device, unsigned char portIndex,
                                unsigned short card, int timeout, const QString& tag, bool broadcast,
                                const QByteArray& data, quint32 address)
{
    return write(port, device, kSenderCard, portIndex, card, address, timeout, tag, broadcast, data);
}

// records x size bytes, or -1 when that is no valid read length (fewer than
// one byte, or more than a package can announce).
int blockLength(qint64 records, int size)
{
    // The product is formed in 64 bits before it is tested. Records come from int counts and a
    // size is at most 256, so it can't overflow. With 47-byte windows, 3 records give 141 bytes,
    // 45691141 records still fit with 2147483627, and one more is refused.
    const qint64 length = records * size;
    // The test on records is needed as well as the upper limit, because a negative product would
    // pass that limit. It also turns away 0, so an empty list can't be read as a zero-length
    // block.
    if (records < 1 || length > std::numeric_limits<int>::max())
        return -1;
    return static_cast<int>(length);
}

// A read of `records` blocks; null for a length blockLength refuses.
PackageRequestReadData* readBlocksR(const char* builder, const QString& port, unsigned char device,
                                    unsigned char portIndex, unsigned short card, int timeout, const QString& tag,
                                    quint32 address, qint64 records, int size)
{
    // The builder text is the name of the public method, passed along so that a refusal is tied to
    // the call the user made and not to this helper.
    const int length = blockLength(records, size);
    // The -1 has to be caught here, since readR would hand it on as a length. Callers see the
    // refusal as a null request and must test for it.
    if (length < 0) {
        refuse(builder, tag, "the count gives no valid read length");
        return nullptr;
    }
    return readR(port, device, portIndex, card, timeout, tag, address, length);
}

// The common parser: clear, check against `length`, copy the bytes.
bool parseBlock(PackageRequestReadData* reply, QByteArray* out, qint64 length)
{
    // Clearing comes before the checks so that a failure leaves the caller with an empty array
    // instead of the bytes of an earlier reply.
    if (out)
        out->clear();
    // A null out counts as a failure, so this can't be used just to check a reply. The length
    // arrives in 64 bits because the callers multiply a count by a record size; a product outside
    // the int range ends here, and the cast below then loses nothing. A length of 0 passes this
    // test and is left to the next one.
    if (!reply || !out || length < 0 || length > std::numeric_limits<int>::max())
        return false;
    // The check must come first, because ParseBytes is given no length to hold the reply against.
    if (!TGProtocolParser::IsPackageIntegrated(reply, static_cast<int>(length)))
        return false;
    TGProtocolParser::ParseBytes(reply, out);
    return true;
}

// Adds an optional length output to parseBlock. It is written only after a successful parse, so
// after a failure readLength still holds whatever the caller had in it, while out is empty.
bool parseBlockWithLength(PackageRequestReadData* reply, QByteArray* out, qint64 length, int* readLength)
{
    if (!parseBlock(reply, out, length))
        return false;
    // The number is taken from the reply and not from the size of out. A null readLength is
    // allowed and simply skips the step.
    if (readLength)
        *readLength = reply->getPackageDataLength();
    return true;
}

// The replies of the overloads without a length: checked in full against
// the length the request asked for, which must be at least one byte.
bool parseAskedLength(PackageRequestReadData* reply, QByteArray* out)
{
    // parseBlock clears too, but the return just below would skip it. Without this step a null or
    // zero-length reply would leave old bytes in out.
    if (out)
        out->clear();
    // parseBlock lets a length of 0 through, so the minimum of one byte has to be enforced here.
    if (!reply || reply->getPackageDataLength() < 1)
        return false;
    // The expected length comes from the reply object itself, so one parser serves reads of
    // different sizes, such as the 48-byte display read and the 32-byte logo read. The caller
    // learns the size from the result.
    return parseBlock(reply, out, reply->getPackageDataLength());
}

} // namespace

// Turns a source name and a block number into a register address. Names are matched exactly,
// including case, so "dvi" is an unknown source. HDMI block 2 gives 0x13015000 + 2 * 256 =
// 0x13015200.
unsigned int TGProtocolParser::GetEdidAddress(QString source, int block)
{
    // Zero can stand for an unknown source because none of the three bases is zero. The EDID read
    // and write methods both test for it.
    quint32 base = 0;
    if (source == QLatin1String("DVI"))
        base = kEdidDvi;
    else if (source == QLatin1String("HDMI"))
        base = kEdidHdmi;
    else if (source == QLatin1String("VGA"))
        base = kEdidVga;
    else
        return 0;
    // A negative block adds nothing and gives the start of the source's area. The sign test has to
    // come before the unsigned cast: -1 would wrap and land 256 bytes below the base.
    if (block >= 0)
        base += static_cast<quint32>(block) * kEdidBlock;
    return base;
}

// ---- Control bytes -------------------------------------------------------

PackageRequestReadData* TGProtocolParser::Read_VideoControlFPGAStatusData(QString portName, unsigned char senderIndex,
                                                                          unsigned char portIndex,
                                                                          unsigned short scannerIndex, int timeout,
                                                                          QString tag)
{
    // The length of 1 must agree with Parse_VideoControlFPGAStatusData, which checks the reply for
    // one byte.
    return readR(portName, senderIndex, portIndex, scannerIndex, timeout, tag, kFpgaStatus, 1);
}

// The payload goes to writeR as given, with no comparison against the register's size. As with the
// other setters built on writeR, the caller has to supply the right number of bytes, here the one
// byte that the read asks for.
PackageRequestWriteData* TGProtocolParser::Set_VideoControlFPGAStatusData(QString portName, unsigned char senderIndex,
                                                                          unsigned char portIndex,
                                                                          unsigned short scannerIndex, int timeout,
                                                                          QString tag, bool broadcast, QByteArray data)
{
    return writeR(portName, senderIndex, portIndex, scannerIndex, timeout, tag, broadcast, data, kFpgaStatus);
}

PackageRequestReadData* TGProtocolParser::Read_VideoControlEffectData(QString portName, unsigned char senderIndex,
                                                                      unsigned char portIndex,
                                                                      unsigned short scannerIndex, int timeout,
                                                                      QString tag)
{
    return readR(portName, senderIndex, portIndex, scannerIndex, timeout, tag, kEffect, 1);
}

PackageRequestWriteData* TGProtocolParser::Set_VideoControlEffectData(QString portName, unsigned char senderIndex,
                                                                      unsigned char portIndex,
                                                                      unsigned short scannerIndex, int timeout,
                                                                      QString tag, bool broadcast, QByteArray data)
{
    return writeR(portName, senderIndex, portIndex, scannerIndex, timeout, tag, broadcast, data, kEffect);
}

// Asks for two bytes, which the matching parser hands out as a raw array. Putting them together
// into a number, including the byte order, is up to the caller.
PackageRequestReadData* TGProtocolParser::Read_VideoControlSwitchTimeData(QString portName, unsigned char senderIndex,
                                                                          unsigned char portIndex,
                                                                          unsigned short scannerIndex, int timeout,
                                                                          QString tag)
{
    return readR(portName, senderIndex, portIndex, scannerIndex, timeout, tag, kSwitchTime, 2);
}

PackageRequestWriteData* TGProtocolParser::Set_VideoControlSwitchTimeData(QString portName, unsigned char senderIndex,
                                                                          unsigned char portIndex,
                                                                          unsigned short scannerIndex, int timeout,
                                                                          QString tag, bool broadcast, QByteArray data)
{
    return writeR(portName, senderIndex, portIndex, scannerIndex, timeout, tag, broadcast, data, kSwitchTime);
}

// This register also serves the test pattern methods, so the byte read here may have been written
// through either setter.
PackageRequestReadData* TGProtocolParser::Read_VideoControlDisplayModeData(QString portName,
                                                                           unsigned char senderIndex,
                                                                           unsigned char portIndex,
                                                                           unsigned short scannerIndex, int timeout,
                                                                           QString tag)
{
    return readR(portName, senderIndex, portIndex, scannerIndex, timeout, tag, kDisplayMode, 1);
}

PackageRequestWriteData* TGProtocolParser::Set_VideoControlDisplayModeData(QString portName,
                                                                           unsigned char senderIndex,
                                                                           unsigned char portIndex,
                                                                           unsigned short scannerIndex, int timeout,
                                                                           QString tag, bool broadcast,
                                                                           QByteArray data)
{
    return writeR(portName, senderIndex, portIndex, scannerIndex, timeout, tag, broadcast, data, kDisplayMode);
}

// The test pattern has no register of its own: this is the display mode read under a second name,
// and both return the same byte.
PackageRequestReadData* TGProtocolParser::Read_VideoControlTestPatternData(QString portName,
                                                                           unsigned char senderIndex,
                                                                           unsigned char portIndex,
                                                                           unsigned short scannerIndex, int timeout,
                                                                           QString tag)
{
    return Read_VideoControlDisplayModeData(portName, senderIndex, portIndex, scannerIndex, timeout, tag);
}

// Writes the display mode register, so a test pattern takes the place of the current display mode
// and the later of the two writes counts. Nothing here remembers the earlier value; a caller who
// wants it back must read it before this call and write it again afterwards.
PackageRequestWriteData* TGProtocolParser::Set_VideoControlTestPatternData(QString portName,
                                                                           unsigned char senderIndex,
                                                                           unsigned char portIndex,
                                                                           unsigned short scannerIndex, int timeout,
                                                                           QString tag, bool broadcast,
                                                                           QByteArray data)
{
    return Set_VideoControlDisplayModeData(portName, senderIndex, portIndex, scannerIndex, timeout, tag, broadcast,
                                           data);
}

// The 24 here is repeated in Parse_VideoControlCommunicationData, and the two must change
// together.
PackageRequestReadData* TGProtocolParser::Read_VideoControlCommunicationData(QString portName,
                                                                             unsigned char senderIndex,
                                                                             unsigned char portIndex,
                                                                             unsigned short scannerIndex,
                                                                             int timeout, QString tag)
{
    return readR(portName, senderIndex, portIndex, scannerIndex, timeout, tag, kCommunication, 24);
}

// Data is written from the first byte of the block and there is no offset argument. To change a
// byte further in, a caller has to send everything before it too, for instance by reading the
// block, editing it and writing it back.
PackageRequestWriteData* TGProtocolParser::Set_VideoControlCommunicationData(QString portName,
                                                                             unsigned char senderIndex,
                                                                             unsigned char portIndex,
                                                                             unsigned short scannerIndex,
                                                                             int timeout, QString tag,
                                                                             bool broadcast, QByteArray data)
{
    return writeR(portName, senderIndex, portIndex, scannerIndex, timeout, tag, broadcast, data, kCommunication);
}

PackageRequestReadData* TGProtocolParser::Read_VideoControlCutLogoData(QString portName, unsigned char senderIndex,
                                                                       unsigned char portIndex,
                                                                       unsigned short scannerIndex, int timeout,
                                                                       QString tag)
{
    return readR(portName, senderIndex, portIndex, scannerIndex, timeout, tag, kCutLogo, 1);
}

PackageRequestWriteData* TGProtocolParser::Set_VideoControlCutLogoData(QString portName, unsigned char senderIndex,
                                                                       unsigned char portIndex,
                                                                       unsigned short scannerIndex, int timeout,
                                                                       QString tag, bool broadcast, QByteArray data)
{
    return writeR(portName, senderIndex, portIndex, scannerIndex, timeout, tag, broadcast, data, kCutLogo);
}

PackageRequestReadData* TGProtocolParser::Read_VideoControlSwitchOSDData(QString portName, unsigned char senderIndex,
                                                                         unsigned char portIndex,
                                                                         unsigned short scannerIndex, int timeout,
                                                                         QString tag)
{
    return readR(portName, senderIndex, portIndex, scannerIndex, timeout, tag, kSwitchOsd, 1);
}

PackageRequestWriteData* TGProtocolParser::Set_VideoControlSwitchOSDData(QString portName, unsigned char senderIndex,
                                                                         unsigned char portIndex,
                                                                         unsigned short scannerIndex, int timeout,
                                                                         QString tag, bool broadcast, QByteArray data)
{
    return writeR(portName, senderIndex, portIndex, scannerIndex, timeout, tag, broadcast, data, kSwitchOsd);
}

PackageRequestReadData* TGProtocolParser::Read_VideoControlSwitchScenesData(QString portName,
                                                                            unsigned char senderIndex,
                                                                            unsigned char portIndex,
                                                                            unsigned short scannerIndex, int timeout,
                                                                            QString tag)
{
    return readR(portName, senderIndex, portIndex, scannerIndex, timeout, tag, kSwitchScenes, 1);
}

PackageRequestWriteData* TGProtocolParser::Set_VideoControlSwitchScenesData(QString portName,
                                                                            unsigned char senderIndex,
                                                                            unsigned char portIndex,
                                                                            unsigned short scannerIndex, int timeout,
                                                                            QString tag, bool broadcast,
                                                                            QByteArray data)
{
    return writeR(portName, senderIndex, portIndex, scannerIndex, timeout, tag, broadcast, data, kSwitchScenes);
}

PackageRequestReadData* TGProtocolParser::Read_VideoControlPresetData(QString portName, unsigned char senderIndex,
                                                                      unsigned char portIndex,
                                                                      unsigned short scannerIndex, int timeout,
                                                                      QString tag)
{
    // Read back where the write goes, not the window records.
    return readR(portName, senderIndex, portIndex, scannerIndex, timeout, tag, kPreset, 2);
}

// Uses the same register as the preset read, so the two bytes written here can be checked with
// that read. The window records have their own methods and address.
PackageRequestWriteData* TGProtocolParser::Set_VideoControlPresetData(QString portName, unsigned char senderIndex,
                                                                      unsigned char portIndex,
                                                                      unsigned short scannerIndex, int timeout,
                                                                      QString tag, bool broadcast, QByteArray data)
{
    return writeR(portName, senderIndex, portIndex, scannerIndex, timeout, tag, broadcast, data, kPreset);
}

// ---- Inputs and EDID -----------------------------------------------------

PackageRequestReadData* TGProtocolParser::Read_VideoControlInputResolutionData(QString portName,
                                                                               unsigned char senderIndex,
                                                                               unsigned char portIndex,
                                                                               unsigned short scannerIndex,
                                                                               int timeout, QString tag, int count)
{
    // Count is a number of 32-byte records from the start of the area; a read can't begin at a
    // later input. Two inputs ask for 64 bytes, and the parser must be given 2 again.
    return readBlocksR("Read_VideoControlInputResolutionData", portName, senderIndex, portIndex, scannerIndex,
                       timeout, tag, kInputResolution, count, kInputRecord);
}

// Writing starts at the first input record, so data must hold whole 32-byte records in order from
// there, even if just a later one has changed.
PackageRequestWriteData* TGProtocolParser::Set_VideoControlInputResolutionData(QString portName,
                                                                               unsigned char senderIndex,
                                                                               unsigned char portIndex,
                                                                               unsigned short scannerIndex,
                                                                               int timeout, QString tag,
                                                                               bool broadcast, QByteArray data)
{
    return writeR(portName, senderIndex, portIndex, scannerIndex, timeout, tag, broadcast, data, kInputResolution);
}

// The size grows with the block number. Block 0 reads 256 bytes from the base; block 2 reads 3 *
// 256 = 768 bytes from base + 512. Its parser takes the number of blocks, so it needs block + 1,
// here 3. A block of -1 gives zero records and is refused by readBlocksR, and widening before the
// + 1 keeps the largest int from overflowing.
PackageRequestReadData* TGProtocolParser::Read_VideoControlEDIDData(QString portName, unsigned char senderIndex,
                                                                    unsigned char portIndex,
                                                                    unsigned short scannerIndex, int timeout,
                                                                    QString tag, QString source, int block)
{
    const unsigned int address = GetEdidAddress(source, block);
    // An unknown source has to stop here, because 0 would otherwise go into the request as if it
    // were a register address.
    if (address == 0) {
        refuse("Read_VideoControlEDIDData", tag, "unknown EDID source");
        return nullptr;
    }
    // Blocks 0 to `block`, starting at `block`'s address.
    return readBlocksR("Read_VideoControlEDIDData", portName, senderIndex, portIndex, scannerIndex, timeout, tag,
                       address, qint64(block) + 1, kEdidBlock);
}

// The data starts at the block's own address, so VGA block 1 is written from 0x13016100. For a
// negative block the address is the base, the same as for block 0. The number of bytes written
// depends on data alone.
PackageRequestWriteData* TGProtocolParser::Set_VideoControlEDIDData(QString portName, unsigned char senderIndex,
                                                                    unsigned char portIndex,
                                                                    unsigned short scannerIndex, int timeout,
                                                                    QString tag, bool broadcast, QByteArray data,
                                                                    QString source, int block)
{
    const unsigned int address = GetEdidAddress(source, block);
    if (address == 0) {
        refuse("Set_VideoControlEDIDData", tag, "unknown EDID source");
        return nullptr;
    }
    return writeR(portName, senderIndex, portIndex, scannerIndex, timeout, tag, broadcast, data, address);
}

// ---- Windows, crops, screens, output resolution -------------------------

PackageRequestReadData* TGProtocolParser::Read_VideoControlFrmTotalData(QString portName, unsigned char senderIndex,
                                                                        unsigned char portIndex,
                                                                        unsigned short scannerIndex, int timeout,
                                                                        QString tag)
{
    // The number parsed from this one-byte reply can serve as the count for
    // Read_VideoControlFrmData. A total of 0 needs its own branch in the caller, as that read
    // returns null for it.
    return readR(portName, senderIndex, portIndex, scannerIndex, timeout, tag, kFrmTotal, 1);
}

// Changes the total and leaves the records to Set_VideoControlFrmData. One byte is all the room
// there is, since the first record starts at the next address.
PackageRequestWriteData* TGProtocolParser::Set_VideoControlFrmTotalData(QString portName, unsigned char senderIndex,
                                                                        unsigned char portIndex,
                                                                        unsigned short scannerIndex, int timeout,
                                                                        QString tag, bool broadcast, QByteArray data)
{
    return writeR(portName, senderIndex, portIndex, scannerIndex, timeout, tag, broadcast, data, kFrmTotal);
}

// Reading starts at the first window and the records follow each other without gaps. In the reply
// the window at index i begins at byte 47 * i, so the third one begins at byte 94.
PackageRequestReadData* TGProtocolParser::Read_VideoControlFrmData(QString portName, unsigned char senderIndex,
                                                                   unsigned char portIndex,
                                                                   unsigned short scannerIndex, int timeout,
                                                                   QString tag, int count)
{
    return readBlocksR("Read_VideoControlFrmData", portName, senderIndex, portIndex, scannerIndex, timeout, tag, kFrm,
                       count, kFrmRecord);
}

// One call can carry several windows back to back, starting with the first. There is no index, so
// reaching a later window means sending the ones before it as well. The total is a separate
// register and isn't updated here.
PackageRequestWriteData* TGProtocolParser::Set_VideoControlFrmData(QString portName, unsigned char senderIndex,
                                                                   unsigned char portIndex,
                                                                   unsigned short scannerIndex, int timeout,
                                                                   QString tag, bool broadcast, QByteArray data)
{
    return writeR(portName, senderIndex, portIndex, scannerIndex, timeout, tag, broadcast, data, kFrm);
}

// Crops have their own total, apart from the window total, and nothing here compares the two
// numbers.
PackageRequestReadData* TGProtocolParser::Read_VideoControlFrmInputSourceCropTotalData(QString portName,
                                                                                       unsigned char senderIndex,
                                                                                       unsigned char portIndex,
                                                                                       unsigned short scannerIndex,
                                                                                       int timeout, QString tag)
{
    return readR(portName, senderIndex, portIndex, scannerIndex, timeout, tag, kCropTotal, 1);
}

PackageRequestWriteData* TGProtocolParser::Set_VideoControlFrmInputSourceCropTotalData(
    QString portName, unsigned char senderIndex, unsigned char portIndex, unsigned short scannerIndex, int timeout,
    QString tag, bool broadcast, QByteArray data)
{
    return writeR(portName, senderIndex, portIndex, scannerIndex, timeout, tag, broadcast, data, kCropTotal);
}

// Each crop record takes 175 bytes, so 4 crops ask for 700. The caller must keep the count for the
// parser, which works out the same product again.
PackageRequestReadData* TGProtocolParser::Read_VideoControlFrmInputSourceCropData(QString portName,
                                                                                  unsigned char senderIndex,
                                                                                  unsigned char portIndex,
                                                                                  unsigned short scannerIndex,
                                                                                  int timeout, QString tag, int count)
{
    return readBlocksR("Read_VideoControlFrmInputSourceCropData", portName, senderIndex, portIndex, scannerIndex,
                       timeout, tag, kCrop, count, kCropRecord);
}

// Starts at the first crop record, one byte after the total. Data must be made of whole 175-byte
// records, because a wrong size would shift every record behind it.
PackageRequestWriteData* TGProtocolParser::Set_VideoControlFrmInputSourceCropData(QString portName,
                                                                                  unsigned char senderIndex,
                                                                                  unsigned char portIndex,
                                                                                  unsigned short scannerIndex,
                                                                                  int timeout, QString tag,
                                                                                  bool broadcast, QByteArray data)
{
    return writeR(portName, senderIndex, portIndex, scannerIndex, timeout, tag, broadcast, data, kCrop);
}

// The reply is a 16-byte header and not a plain number. The parser returns it raw, so a caller has
// to work out the count for Read_VideoControlScreenData from it.
PackageRequestReadData* TGProtocolParser::Read_VideoControlScreenTotalData(QString portName,
                                                                           unsigned char senderIndex,
                                                                           unsigned char portIndex,
                                                                           unsigned short scannerIndex, int timeout,
                                                                           QString tag)
{
    return readR(portName, senderIndex, portIndex, scannerIndex, timeout, tag, kScreenTotal, 16);
}

// Sixteen bytes exactly fill the space in front of the first screen record at 0x13030010; a longer
// payload would reach into the records.
PackageRequestWriteData* TGProtocolParser::Set_VideoControlScreenTotalData(QString portName,
                                                                           unsigned char senderIndex,
                                                                           unsigned char portIndex,
                                                                           unsigned short scannerIndex, int timeout,
                                                                           QString tag, bool broadcast,
                                                                           QByteArray data)
{
    return writeR(portName, senderIndex, portIndex, scannerIndex, timeout, tag, broadcast, data, kScreenTotal);
}

// Screen records are 12 bytes each, so 3 screens ask for 36 bytes. They start behind the 16-byte
// header, which is not part of this reply.
PackageRequestReadData* TGProtocolParser::Read_VideoControlScreenData(QString portName, unsigned char senderIndex,
                                                                      unsigned char portIndex,
                                                                      unsigned short scannerIndex, int timeout,
                                                                      QString tag, int count)
{
    return readBlocksR("Read_VideoControlScreenData", portName, senderIndex, portIndex, scannerIndex, timeout, tag,
                       kScreen, count, kScreenRecord);
}

// Writes records from the first screen on and leaves the 16-byte header alone, so a change in the
// number of screens takes a second write to the header.
PackageRequestWriteData* TGProtocolParser::Set_VideoControlScreenData(QString portName, unsigned char senderIndex,
                                                                      unsigned char portIndex,
                                                                      unsigned short scannerIndex, int timeout,
                                                                      QString tag, bool broadcast, QByteArray data)
{
    return writeR(portName, senderIndex, portIndex, scannerIndex, timeout, tag, broadcast, data, kScreen);
}

// The block is requested as a fixed 256 bytes. The same number stands in
// Parse_VideoControlResolutionData, so a change here needs one there.
PackageRequestReadData* TGProtocolParser::Read_VideoControlResolutionData(QString portName, unsigned char senderIndex,
                                                                          unsigned char portIndex,
                                                                          unsigned short scannerIndex, int timeout,
                                                                          QString tag)
{
    return readR(portName, senderIndex, portIndex, scannerIndex, timeout, tag, kResolution, 256);
}

PackageRequestWriteData* TGProtocolParser::Set_VideoControlResolutionData(QString portName, unsigned char senderIndex,
                                                                          unsigned char portIndex,
                                                                          unsigned short scannerIndex, int timeout,
                                                                          QString tag, bool broadcast, QByteArray data)
{
    return writeR(portName, senderIndex, portIndex, scannerIndex, timeout, tag, broadcast, data, kResolution);
}

// ---- Picture quality -----------------------------------------------------

PackageRequestReadData* TGProtocolParser::Read_VideoControlImageQualityAdjustmentData(QString portName,
                                                                                      unsigned char senderIndex,
                                                                                      unsigned char portIndex,
                                                                                      unsigned short scannerIndex,
                                                                                      int timeout, QString tag,
                                                                                      int count)
{
    // Counts 16-byte records from 0x13050000. The first record already contains the contrast,
    // saturation and hue bytes, at offsets 2, 4 and 5 to 6.
    return readBlocksR("Read_VideoControlImageQualityAdjustmentData", portName, senderIndex, portIndex,
                       scannerIndex, timeout, tag, kImageQuality, count, kQualityRecord);
}

// Data is written from 0x13050000, so a full record also replaces contrast, saturation and hue. A
// caller who means to change one of these alone should use its own setter, or fill the record with
// the current values first.
PackageRequestWriteData* TGProtocolParser::Set_VideoControlImageQualityAdjustmentData(
    QString portName, unsigned char senderIndex, unsigned char portIndex, unsigned short scannerIndex, int timeout,
    QString tag, bool broadcast, QByteArray data)
{
    return writeR(portName, senderIndex, portIndex, scannerIndex, timeout, tag, broadcast, data, kImageQuality);
}

// The single-value methods take no port index or card number, since readSender is called with the
// sender alone. The address lies two bytes into the first quality record.
PackageRequestReadData* TGProtocolParser::Read_VideoContrastData(QString portName, unsigned char senderIndex,
                                                                 int timeout, QString tag)
{
    return readSender(portName, senderIndex, kContrast, 1, timeout, tag);
}

// Goes through writeFixed and gives it the payload size of the register, 1, which the setters
// based on writeR don't do. The two zeros take the places of the port index and the card.
PackageRequestWriteData* TGProtocolParser::Set_VideoContrastData(QString portName, unsigned char senderIndex,
                                                                 int timeout, QString tag, bool broadcast,
                                                                 QByteArray data)
{
    return writeFixed(portName, senderIndex, kSenderCard, 0, 0, kContrast, timeout, tag, broadcast, data, 1);
}

// Starts at the contrast register and not at the start of the quality record, so the offsets in
// the reply are two lower than in a record: contrast is byte 0, saturation byte 2, hue bytes 3 and
// 4. The 32 bytes run to 0x13050021, past the end of the first record.
PackageRequestReadData* TGProtocolParser::Read_VideoAllData(QString portName, unsigned char senderIndex, int timeout,
                                                            QString tag)
{
    return readSender(portName, senderIndex, kContrast, 32, timeout, tag);
}

PackageRequestReadData* TGProtocolParser::Read_VideoSaturationData(QString portName, unsigned char senderIndex,
                                                                   int timeout, QString tag)
{
    return readSender(portName, senderIndex, kSaturation, 1, timeout, tag);
}

// The size of 1 matters here because hue begins at the very next address, 0x13050005.
PackageRequestWriteData* TGProtocolParser::Set_VideoSaturationData(QString portName, unsigned char senderIndex,
                                                                   int timeout, QString tag, bool broadcast,
                                                                   QByteArray data)
{
    return writeFixed(portName, senderIndex, kSenderCard, 0, 0, kSaturation, timeout, tag, broadcast, data, 1);
}

// Hue is the one value of these three that takes two bytes. They come back raw, so the caller
// decides how they combine.
PackageRequestReadData* TGProtocolParser::Read_VideoHueData(QString portName, unsigned char senderIndex, int timeout,
                                                            QString tag)
{
    return readSender(portName, senderIndex, kHue, 2, timeout, tag);
}

// The payload size given to writeFixed is 2, matching the two bytes the hue read asks for. The
// bytes are passed on in the order the caller put them.
PackageRequestWriteData* TGProtocolParser::Set_VideoHueData(QString portName, unsigned char senderIndex, int timeout,
                                                            QString tag, bool broadcast, QByteArray data)
{
    return writeFixed(portName, senderIndex, kSenderCard, 0, 0, kHue, timeout, tag, broadcast, data, 2);
}

// ---- On-screen display and logos (one register) -------------------------

PackageRequestReadData* TGProtocolParser::Read_VideoControlOSDData(QString portName, unsigned char senderIndex,
                                                                   unsigned char portIndex,
                                                                   unsigned short scannerIndex, int timeout,
                                                                   QString tag)
{
    // Asks for 48 bytes from the address where the logo read asks for 32, so the first 32 bytes of
    // both are the same registers. The reply is to be parsed with a length of 48, or with the
    // overload that takes the length from the reply.
    return readR(portName, senderIndex, portIndex, scannerIndex, timeout, tag, kOsdLogo, 48);
}

// Forwards to the logo read because the register is the same. A refused length is therefore
// reported under the logo method's name.
PackageRequestReadData* TGProtocolParser::Read_VideoControlOSDData(QString portName, unsigned char senderIndex,
                                                                   unsigned char portIndex,
                                                                   unsigned short scannerIndex, int timeout,
                                                                   QString tag, int length)
{
    return Read_VideoControlLoadLogoData(portName, senderIndex, portIndex, scannerIndex, timeout, tag, length);
}

// Writes where the logo setter writes, so display data and logo data replace each other. Nothing
// here records which of the two was written last.
PackageRequestWriteData* TGProtocolParser::Set_VideoControlOSDData(QString portName, unsigned char senderIndex,
                                                                   unsigned char portIndex,
                                                                   unsigned short scannerIndex, int timeout,
                                                                   QString tag, bool broadcast, QByteArray data)
{
    return Set_VideoControlLoadLogoData(portName, senderIndex, portIndex, scannerIndex, timeout, tag, broadcast,
                                        data);
}

// This overload is tied to 32 bytes. The one that takes a length starts at the same address and is
// the way to fetch more or less.
PackageRequestReadData* TGProtocolParser::Read_VideoControlLoadLogoData(QString portName, unsigned char senderIndex,
                                                                        unsigned char portIndex,
                                                                        unsigned short scannerIndex, int timeout,
                                                                        QString tag)
{
    return readR(portName, senderIndex, portIndex, scannerIndex, timeout, tag, kOsdLogo, 32);
}

// A record size of 1 makes length the byte count itself while keeping the checks of readBlocksR:
// zero or a negative length gives null, and 100 asks for 100 bytes.
PackageRequestReadData* TGProtocolParser::Read_VideoControlLoadLogoData(QString portName, unsigned char senderIndex,
                                                                        unsigned char portIndex,
                                                                        unsigned short scannerIndex, int timeout,
                                                                        QString tag, int length)
{
    return readBlocksR("Read_VideoControlLoadLogoData", portName, senderIndex, portIndex, scannerIndex, timeout, tag,
                       kOsdLogo, length, 1);
}

PackageRequestWriteData* TGProtocolParser::Set_VideoControlLoadLogoData(QString portName, unsigned char senderIndex,
                                                                        unsigned char portIndex,
                                                                        unsigned short scannerIndex, int timeout,
                                                                        QString tag, bool broadcast, QByteArray data)
{
    return writeR(portName, senderIndex, portIndex, scannerIndex, timeout, tag, broadcast, data, kOsdLogo);
}

// ---- Scenes --------------------------------------------------------------

PackageRequestReadData* TGProtocolParser::Read_VideoControlScenesStateData(QString portName,
                                                                           unsigned char senderIndex,
                                                                           unsigned char portIndex,
                                                                           unsigned short scannerIndex, int timeout,
                                                                           QString tag)
{
    // Fetches the whole 32-byte block. Its first byte is also what the solidify methods read and
    // write.
    return readR(portName, senderIndex, portIndex, scannerIndex, timeout, tag, kScenesState, 32);
}

PackageRequestWriteData* TGProtocolParser::Set_VideoControlScenesStateData(QString portName,
                                                                           unsigned char senderIndex,
                                                                           unsigned char portIndex,
                                                                           unsigned short scannerIndex, int timeout,
                                                                           QString tag, bool broadcast,
                                                                           QByteArray data)
{
    return writeR(portName, senderIndex, portIndex, scannerIndex, timeout, tag, broadcast, data, kScenesState);
}

// Reads just the first byte of the scenes state block, so its reply needs the one-byte parser and
// not the 32-byte one.
PackageRequestReadData* TGProtocolParser::Read_VideoControlSolidifyScenesData(QString portName,
                                                                              unsigned char senderIndex,
                                                                              unsigned char portIndex,
                                                                              unsigned short scannerIndex,
                                                                              int timeout, QString tag)
{
    return readR(portName, senderIndex, portIndex, scannerIndex, timeout, tag, kScenesState, 1);
}

// The same write as the scenes state setter. With one byte of data the other 31 bytes of the state
// block are outside the write; longer data runs on into them.
PackageRequestWriteData* TGProtocolParser::Set_VideoControlSolidifyScenesData(QString portName,
                                                                              unsigned char senderIndex,
                                                                              unsigned char portIndex,
                                                                              unsigned short scannerIndex,
                                                                              int timeout, QString tag,
                                                                              bool broadcast, QByteArray data)
{
    return Set_VideoControlScenesStateData(portName, senderIndex, portIndex, scannerIndex, timeout, tag, broadcast,
                                           data);
}

// Without a length, 255 bytes are read, 0x13100020 to 0x1310011E. The overload below starts at the
// same address for other sizes.
PackageRequestReadData* TGProtocolParser::Read_VideoControlScenesData(QString portName, unsigned char senderIndex,
                                                                      unsigned char portIndex,
                                                                      unsigned short scannerIndex, int timeout,
                                                                      QString tag)
{
    return readR(portName, senderIndex, portIndex, scannerIndex, timeout, tag, kScenes, 255);
}

// Length is in bytes and not in scenes, which is why the record size is 1. Zero and negative
// values are refused and give null.
PackageRequestReadData* TGProtocolParser::Read_VideoControlScenesData(QString portName, unsigned char senderIndex,
                                                                      unsigned char portIndex,
                                                                      unsigned short scannerIndex, int timeout,
                                                                      QString tag, int length)
{
    return readBlocksR("Read_VideoControlScenesData", portName, senderIndex, portIndex, scannerIndex, timeout, tag,
                       kScenes, length, 1);
}

// Data goes to the start of the scene data, behind the 32-byte state block. There is no scene
// number, so the caller's payload has to begin with the first byte of the area.
PackageRequestWriteData* TGProtocolParser::Set_VideoControlScenesData(QString portName, unsigned char senderIndex,
                                                                      unsigned char portIndex,
                                                                      unsigned short scannerIndex, int timeout,
                                                                      QString tag, bool broadcast, QByteArray data)
{
    return writeR(portName, senderIndex, portIndex, scannerIndex, timeout, tag, broadcast, data, kScenes);
}

// The 128 bytes asked for here are also the fixed length in the time table parser, so both have to
// change together.
PackageRequestReadData* TGProtocolParser::Read_VideoControlTimeTableOfScenesData(QString portName,
                                                                                 unsigned char senderIndex,
                                                                                 unsigned char portIndex,
                                                                                 unsigned short scannerIndex,
                                                                                 int timeout, QString tag)
{
    return readR(portName, senderIndex, portIndex, scannerIndex, timeout, tag, kTimeTable, 128);
}

PackageRequestWriteData* TGProtocolParser::Set_VideoControlTimeTableOfScenesData(QString portName,
                                                                                 unsigned char senderIndex,
                                                                                 unsigned char portIndex,
                                                                                 unsigned short scannerIndex,
                                                                                 int timeout, QString tag,
                                                                                 bool broadcast, QByteArray data)
{
    return writeR(portName, senderIndex, portIndex, scannerIndex, timeout, tag, broadcast, data, kTimeTable);
}

// The caller can't choose a port, a card or broadcasting here: the write is addressed to kAllPorts
// and kAllCards with the broadcast flag off.
PackageRequestWriteData* TGProtocolParser::SetSender_InputBackupInfo(QString portName, unsigned char senderIndex,
                                                                     int timeout, QString tag, QByteArray data)
{
    return write(portName, senderIndex, kSenderCard, kAllPorts, kAllCards, kInputBackup, timeout, tag, false, data);
}

// ---- Scene and input-source names ---------------------------------------

PackageRequestReadData* TGProtocolParser::Read_VideoControlReNameScenesStateData(QString portName,
                                                                                 unsigned char senderIndex,
                                                                                 unsigned char portIndex,
                                                                                 unsigned short scannerIndex,
                                                                                 int timeout, QString tag)
{
    // Reads the 32 bytes at the start of the name area. The end mark at 0x13200FFF lies far behind
    // them and isn't part of this reply.
    return readR(portName, senderIndex, portIndex, scannerIndex, timeout, tag, kSceneNamesState, 32);
}

// Reads one name per call, 256 bytes from the start of the scene's 0x1000-byte slot. Scene 254,
// the last one allowed, is read from 0x132FF000.
PackageRequestReadData* TGProtocolParser::Read_VideoControlReNameScenesDontHaveCharacterLibraryData(
    QString portName, unsigned char senderIndex, unsigned char portIndex, unsigned short scannerIndex, int timeout,
    QString tag, int scene)
{
    // The range has to be tested before the unsigned cast. Scene -1 would wrap to 0x13200000, the
    // state block, and be read as if it were a name.
    if (scene < 0 || scene > kLastScene) {
        refuse("Read_VideoControlReNameScenesDontHaveCharacterLibraryData", tag, "scene outside the name table");
        return nullptr;
    }
    return readR(portName, senderIndex, portIndex, scannerIndex, timeout, tag,
                 kSceneNames + static_cast<quint32>(scene) * kSceneStride, kSceneName);
}

// The scene picks the slot, and data is written from its start without padding. Since the read
// fetches 256 bytes, the bytes behind a shorter name aren't covered by this write, so a caller who
// wants them cleared must include them in data.
PackageRequestWriteData* TGProtocolParser::Set_VideoControlReNameScenesData(QString portName,
                                                                            unsigned char senderIndex,
                                                                            unsigned char portIndex,
                                                                            unsigned short scannerIndex, int timeout,
                                                                            QString tag, bool broadcast, int scene,
                                                                            QByteArray data)
{
    // These are the same limits as in the name read, so the two accept the same scenes. A scene
    // past the limit would overwrite input-source names instead.
    if (scene < 0 || scene > kLastScene) {
        refuse("Set_VideoControlReNameScenesData", tag, "scene outside the name table");
        return nullptr;
    }
    return writeR(portName, senderIndex, portIndex, scannerIndex, timeout, tag, broadcast, data,
                  kSceneNames + static_cast<quint32>(scene) * kSceneStride);
}

// Sends a fixed one-byte mark, so there is no data argument. The name setter doesn't write this
// mark itself; a caller who needs it after the last name has to make this call as a separate step.
PackageRequestWriteData* TGProtocolParser::Set_VideoControlReNameScenesEndData(QString portName,
                                                                               unsigned char senderIndex,
                                                                               unsigned char portIndex,
                                                                               unsigned short scannerIndex,
                                                                               int timeout, QString tag,
                                                                               bool broadcast)
{
    // In this QByteArray constructor the size comes first and the fill byte second, giving an
    // array of exactly one byte.
    return writeR(portName, senderIndex, portIndex, scannerIndex, timeout, tag, broadcast,
                  QByteArray(1, kSceneNamesDone), kSceneNamesEnd);
}

// Reads neighbouring 128-byte names from any starting source. With first 3 and count 2 the offset
// is 384, so 256 bytes are read from 0x13300180.
PackageRequestReadData* TGProtocolParser::Read_VideoControlReNameInputSourceData(QString portName,
                                                                                 unsigned char senderIndex,
                                                                                 unsigned char portIndex,
                                                                                 unsigned short scannerIndex,
                                                                                 int timeout, QString tag, int first,
                                                                                 int count)
{
    // A negative first source would start inside the scene names.
    const qint64 offset = qint64(first) * kSourceName;
    // The sum is made in 64 bits because it can exceed a 32-bit address, which the cast further
    // down would wrap. The highest first that passes is 31039487. The test covers the start
    // address; the count is checked separately in readBlocksR.
    if (first < 0 || kSourceNames + offset > 0xFFFFFFFFLL) {
        refuse("Read_VideoControlReNameInputSourceData", tag, "first source outside the name area");
        return nullptr;
    }
    return readBlocksR("Read_VideoControlReNameInputSourceData", portName, senderIndex, portIndex, scannerIndex,
                       timeout, tag, kSourceNames + static_cast<quint32>(offset), count, kSourceName);
}

// Unlike the read, this has no first argument: writing begins with source 0. Renaming a later
// source means sending the names before it too, 128 bytes each.
PackageRequestWriteData* TGProtocolParser::Set_VideoControlReNameInputSourceData(QString portName,
                                                                                 unsigned char senderIndex,
                                                                                 unsigned char portIndex,
                                                                                 unsigned short scannerIndex,
                                                                                 int timeout, QString tag,
                                                                                 bool broadcast, QByteArray data)
{
    return writeR(portName, senderIndex, portIndex, scannerIndex, timeout, tag, broadcast, data, kSourceNames);
}

// ---- Parsers -------------------------------------------------------------

bool TGProtocolParser::Parse_VideoControlFrmTotalData(PackageRequestReadData* reply, int* count)
{
    // On failure count keeps its old value, whereas the crop total parser sets it to 0. The return
    // value has to be tested before the count is used.
    if (!IsPackageIntegrated(reply, 1))
        return false;
    // Parsing into a local lets count be null, in which case the call just checks the reply.
    int value = 0;
    ParseData(reply, &value);
    if (count)
        *count = value;
    return true;
}

// The count is set to 0 before the check, so a failed reply and a real total of 0 give the same
// number. The return value tells them apart.
bool TGProtocolParser::Parse_VideoControlFrmInputSourceCropTotalData(PackageRequestReadData* reply, int* count)
{
    if (count)
        *count = 0;
    if (!IsPackageIntegrated(reply, 1))
        return false;
    ParseData(reply, count);
    return true;
}

// The count must be the one given to Read_VideoControlFrmData. Widening it before the
// multiplication means a count too large for an int length is turned away in parseBlock and not
// wrapped into a plausible small one.
bool TGProtocolParser::Parse_VideoControlFrmData(PackageRequestReadData* reply, int count, QByteArray* out)
{
    return parseBlock(reply, out, qint64(count) * kFrmRecord);
}

// Expects 175 bytes for each crop, so 3 crops need a reply of 525 bytes. The records stay joined
// in out, and splitting them is up to the caller.
bool TGProtocolParser::Parse_VideoControlFrmInputSourceCropData(PackageRequestReadData* reply, int count,
                                                                QByteArray* out)
{
    return parseBlock(reply, out, qint64(count) * kCropRecord);
}

// Expects the 16-byte header alone. The records come from a separate read and go through
// Parse_VideoControlScreenData.
bool TGProtocolParser::Parse_VideoControlScreenTotalData(PackageRequestReadData* reply, QByteArray* out)
{
    return parseBlock(reply, out, 16);
}

// The 12-byte records start at byte 0 of out, since the header isn't in this reply. Screen index 2
// is found at byte 24.
bool TGProtocolParser::Parse_VideoControlScreenData(PackageRequestReadData* reply, int count, QByteArray* out)
{
    return parseBlock(reply, out, qint64(count) * kScreenRecord);
}

bool TGProtocolParser::Parse_VideoControlResolutionData(PackageRequestReadData* reply, QByteArray* out,
                                                        int* readLength)
{
    return parseBlockWithLength(reply, out, 256, readLength);
}

// In each 16-byte record of out the bytes keep their register offsets, so for the first record
// contrast is byte 2, saturation byte 4 and hue bytes 5 and 6.
bool TGProtocolParser::Parse_VideoControlImageQualityAdjustmentData(PackageRequestReadData* reply, int count,
                                                                    QByteArray* out)
{
    return parseBlock(reply, out, qint64(count) * kQualityRecord);
}

// The records follow each other in out, so the input at index i starts at byte 32 * i.
bool TGProtocolParser::Parse_VideoControlInputResolutionData(PackageRequestReadData* reply, int count,
                                                             QByteArray* out)
{
    return parseBlock(reply, out, qint64(count) * kInputRecord);
}

// Belongs to the read that starts at the contrast register, so byte 0 of out is contrast. The
// offsets of a quality record don't apply here.
bool TGProtocolParser::Parse_VideoAllData(PackageRequestReadData* reply, QByteArray* out)
{
    return parseBlock(reply, out, 32);
}

bool TGProtocolParser::Parse_VideoContrastData(PackageRequestReadData* reply, QByteArray* out)
{
    return parseBlock(reply, out, 1);
}

bool TGProtocolParser::Parse_VideoSaturationData(PackageRequestReadData* reply, QByteArray* out)
{
    return parseBlock(reply, out, 1);
}

bool TGProtocolParser::Parse_VideoHueData(PackageRequestReadData* reply, QByteArray* out)
{
    return parseBlock(reply, out, 2);
}

// The length must be the one the request used, which is 48 after the display read without a
// length. The last argument receives the reply's length on success and may be null.
bool TGProtocolParser::Parse_VideoControlOSDData(PackageRequestReadData* reply, QByteArray* out, int length,
                                                 int* readLength)
{
    return parseBlockWithLength(reply, out, length, readLength);
}

// Works on its own copy of the reply, whose address is good for the length of this call. Since the
// length is taken from that copy, the caller needn't remember which size was requested.
bool TGProtocolParser::Parse_VideoControlOSDData(PackageRequestReadData reply, QByteArray* out, int* readLength)
{
    if (!parseAskedLength(&reply, out))
        return false;
    if (readLength)
        *readLength = reply.getPackageDataLength();
    return true;
}

// The last argument is never written, so a caller who needs the number of bytes has to take it
// from out. The length must match the request, which is 32 for the logo read without a length.
bool TGProtocolParser::Parse_VideoControlLoadLogoData(PackageRequestReadData* reply, QByteArray* out, int length,
                                                      int* unused)
{
    Q_UNUSED(unused)
    return parseBlock(reply, out, length);
}

// Checks against the length held in the reply and refuses one of less than a byte. As in the
// overload above, the last argument is left untouched.
bool TGProtocolParser::Parse_VideoControlLoadLogoData(PackageRequestReadData reply, QByteArray* out, int* unused)
{
    Q_UNUSED(unused)
    return parseAskedLength(&reply, out);
}

bool TGProtocolParser::Parse_VideoControlCommunicationData(PackageRequestReadData* reply, QByteArray* out,
                                                           int* readLength)
{
    return parseBlockWithLength(reply, out, 24, readLength);
}

// Also does the work for the preset reply, so the expected two bytes here belong to both
// registers.
bool TGProtocolParser::Parse_VideoControlSwitchTimeData(PackageRequestReadData* reply, QByteArray* out,
                                                        int* readLength)
{
    return parseBlockWithLength(reply, out, 2, readLength);
}

// The forward holds as long as preset and switch time are both two bytes. If one of them changes
// size, this needs its own length.
bool TGProtocolParser::Parse_VideoControlPresetData(PackageRequestReadData* reply, QByteArray* out, int* readLength)
{
    return Parse_VideoControlSwitchTimeData(reply, out, readLength);
}

// The common parser for one-byte registers: seven other methods below forward to it. Changing the
// length here changes what all of them expect.
bool TGProtocolParser::Parse_VideoControlSwitchScenesData(PackageRequestReadData* reply, QByteArray* out,
                                                          int* readLength)
{
    return parseBlockWithLength(reply, out, 1, readLength);
}

// Fits the one-byte solidify read. A reply of the 32-byte state read starts at the same address
// but belongs to Parse_VideoControlScenesStateData.
bool TGProtocolParser::Parse_VideoControlSolidifyScenesData(PackageRequestReadData* reply, QByteArray* out,
                                                            int* readLength)
{
    return Parse_VideoControlSwitchScenesData(reply, out, readLength);
}

bool TGProtocolParser::Parse_VideoControlDisplayModeData(PackageRequestReadData* reply, QByteArray* out,
                                                         int* readLength)
{
    return Parse_VideoControlSwitchScenesData(reply, out, readLength);
}

bool TGProtocolParser::Parse_VideoControlFPGAStatusData(PackageRequestReadData* reply, QByteArray* out,
                                                        int* readLength)
{
    return Parse_VideoControlSwitchScenesData(reply, out, readLength);
}

bool TGProtocolParser::Parse_VideoControlCutLogoData(PackageRequestReadData* reply, QByteArray* out, int* readLength)
{
    return Parse_VideoControlSwitchScenesData(reply, out, readLength);
}

// The test pattern and display mode replies are the same byte from the same register, so this and
// the display mode parser give equal results.
bool TGProtocolParser::Parse_VideoControlTestPatternData(PackageRequestReadData* reply, QByteArray* out,
                                                         int* readLength)
{
    return Parse_VideoControlSwitchScenesData(reply, out, readLength);
}

bool TGProtocolParser::Parse_VideoControlEffectData(PackageRequestReadData* reply, QByteArray* out, int* readLength)
{
    return Parse_VideoControlSwitchScenesData(reply, out, readLength);
}

bool TGProtocolParser::Parse_VideoControlSwitchOSDData(PackageRequestReadData* reply, QByteArray* out,
                                                       int* readLength)
{
    return Parse_VideoControlSwitchScenesData(reply, out, readLength);
}

// The length must repeat that of the request, which is 255 after the read without a length. The
// last argument isn't written; the size of out tells how many bytes came.
bool TGProtocolParser::Parse_VideoControlScenesData(PackageRequestReadData* reply, QByteArray* out, int length,
                                                    int* unused)
{
    Q_UNUSED(unused)
    return parseBlock(reply, out, length);
}

// Takes the expected length from the reply. Both overloads accept a pointer to the reply, so the
// third argument picks between them: an int means a length and goes to the one above, an int
// pointer comes here.
bool TGProtocolParser::Parse_VideoControlScenesData(PackageRequestReadData* reply, QByteArray* out, int* unused)
{
    Q_UNUSED(unused)
    return parseAskedLength(reply, out);
}

// Expects the full state block of 32 bytes and also serves the scene names state, which has the
// same size.
bool TGProtocolParser::Parse_VideoControlScenesStateData(PackageRequestReadData* reply, QByteArray* out,
                                                         int* readLength)
{
    return parseBlockWithLength(reply, out, 32, readLength);
}

bool TGProtocolParser::Parse_VideoControlReNameScenesStateData(PackageRequestReadData* reply, QByteArray* out,
                                                               int* readLength)
{
    return Parse_VideoControlScenesStateData(reply, out, readLength);
}

// The bytes come back as one raw table of 128, with no split into entries; readLength may be null.
bool TGProtocolParser::Parse_VideoControlTimeTableOfScenesData(PackageRequestReadData* reply, QByteArray* out,
                                                               int* readLength)
{
    return parseBlockWithLength(reply, out, 128, readLength);
}

// The last argument is a number of blocks and not a block number. After a read with block 1, which
// asks for two blocks, it must be 2, giving 512 bytes. A negative value fails in parseBlock.
bool TGProtocolParser::Parse_VideoControlEDIDData(PackageRequestReadData* reply, QByteArray* out, int blocks)
{
    return parseBlock(reply, out, qint64(blocks) * kEdidBlock);
}

// Returns all 256 bytes that were read, with no search for the end of the name and no text
// conversion, so both are left to the caller.
bool TGProtocolParser::Parse_VideoControlReNameScenesDontHaveCharacterLibraryData(PackageRequestReadData* reply,
                                                                                  QByteArray* out)
{
    return parseBlock(reply, out, kSceneName);
}

// The count comes last here, behind readLength, while the window and crop parsers take it before
// out. The first source isn't needed because it moves the address and not the size: out begins
// with that source's name, and the next one follows at byte 128.
bool TGProtocolParser::Parse_VideoControlReNameInputSourceData(PackageRequestReadData* reply, QByteArray* out,
                                                               int* readLength, int count)
{
    return parseBlockWithLength(reply, out, qint64(count) * kSourceName, readLength);
}
