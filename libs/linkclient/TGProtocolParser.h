/*
 * Declares static builders that turn one register access into a request package, and static
 * parsers that turn the reply bytes back into values. A caller picks a builder, tests the result
 * for null, hands the package to the server proxy and gives the answered package to the parser of
 * the same layout. Shape R functions carry a port and a receiving-card index, shape S functions
 * only the sending card. The class holds no fields, so an order that a device needs, such as
 * announcing a read or polling a finish flag, has to be kept by the caller. Parser results count
 * only when the parser returns true.
 */
#ifndef TGPROTOCOLPARSER_H
#define TGPROTOCOLPARSER_H

#include "linkclient_export.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QString>
#include <QVector>

// Forward declarations are enough for the pointers and for the by-value parameters in this header.
// A source file that calls a by-value parser, or deletes a package, needs the full class
// definition.
class PackageBase;
class PackageRequestReadData;
class PackageRequestReadFile;
class PackageRequestWriteData;
class PackageRequestWriteFile;

// The command catalogue: one builder per hardware command (register, length,
// payload) and one parser per reply layout. Stateless; every operation is a
// static member and may be called from any thread.
//
// Builders return a new package that the caller owns until the server proxy
// accepts it. A builder returns null when its arguments cannot make a valid
// command (a byte array shorter than the command's fixed length, an index
// outside the table it addresses); the reason goes to the warning output.
//
// The declarations are grouped by register area; each group is implemented
// in a source file of its own (TGProtocolParser<Area>.cpp).
class LINKCLIENT_EXPORT TGProtocolParser : public QObject
{
    Q_OBJECT

public:
    // Building an instance is not needed for any operation, since the catalogue functions are
    // static and the class has no fields.
    TGProtocolParser();
    ~TGProtocolParser() override;

    // ---- Frame -------------------------------------------------------------
    static bool IsPackageIntegrated(PackageRequestReadData* reply, int length);
    // Decodes at most four reply bytes, least significant first: 10 27 gives 10000. The target is
    // set to 0 before the reply is looked at, so a null reply leaves 0 there. The return value is
    // the announced data length, not a success flag; run IsPackageIntegrated before relying on the
    // number.
    static unsigned int ParseData(PackageRequestReadData* reply, int* value);
    // Hands out the payload as it stands, with no check of result codes or length. A null reply
    // returns 0 and leaves the array as it was; a null array is allowed when only the announced
    // length is wanted.
    static unsigned int ParseBytes(PackageRequestReadData* reply, QByteArray* out);
    // Replaces the array's content by the low bytes of the value, least significant first: count 3
    // and 0x012345 give 45 23 01. The count is limited to 4, and a negative count or a null array
    // changes nothing. ConvertInt32ToByte differs in that it appends.
    static void PatchDataWithoutUnLockCodes(QByteArray* data, int count, int value);
    // True means the package has been deleted and the pointer must not be used again. False means
    // it was null or not one of the six read and write request classes for data, files and memory
    // data; such a package still exists and remains the caller's.
    static bool DeletcPackage(PackageBase* package);

    // ---- Port and cabinet data layouts -------------------------------------
    // The area of one output port as the sending card keeps it (9 bytes on
    // the card: enabled flag inverted, width, height, x, y).
    struct PortInfo
    {
        // The flag's sense is turned round on the card, and the card stores width and height
        // before x and y. The struct must therefore be converted field by field and never copied
        // as raw memory. A default record describes a disabled port with an empty area.
        bool enabled = false;
        unsigned short x = 0;
        unsigned short y = 0;
        // Each of the four geometry values takes two bytes on the card, which with the flag byte
        // makes 1 + 4 x 2 = 9 bytes per record. The largest value is 65535.
        unsigned short width = 0;
        unsigned short height = 0;
    };

    // Appends one 9-byte record per port to what `out` already holds.
    static bool PortInfoToPortData(QList<TGProtocolParser::PortInfo*>* ports, QByteArray* out);
    // One 4-byte entry (width, height) per size; clears `out` first.
    static bool CombinePortSizeData(QByteArray* out, QList<QSize*>* sizes);
    // One 32-byte rotation entry per first point; every list must hold at
    // least as many entries as `firstPoints` (false otherwise, `out` kept).
    static bool CombineCabRotateData(QByteArray* out, QList<float>* angles, QList<QPointF*>* firstPoints,
                                     QList<QPointF*>* secondPoints, QList<QSize*>* sizes);
    // The 32-byte zone count table of ports 0 to 15.
    static bool CombinePortZoneCountData(QByteArray* out, QMap<unsigned char, unsigned short> counts);
    // The 192-byte offset table of ports 0 to 15; every port of `offsets`
    // needs a size (false otherwise, `out` kept).
    static bool CombinePortOffsetData(QByteArray* out, QMap<unsigned char, QPointF*> offsets,
                                      QMap<unsigned char, QSize*> sizes);

    // ---- Video control of the sending card (0x13xx) ------------------------
    // EDID register of an input type ("DVI", "HDMI", "VGA", case-sensitive)
    // plus block x 256 for a block of 0 or more. 0 (no valid address) for
    // any other source, so that an EDID is never written to another input.
    static unsigned int GetEdidAddress(QString source, int block);

    // Shape R unless marked: the port and receiving-card indices travel in the
    // package although the target is the sending card. Writes take the
    // broadcast flag after the tag, then the caller's bytes.
    static PackageRequestReadData* Read_VideoControlFPGAStatusData(
        QString portName, unsigned char senderIndex, unsigned char portIndex,
        unsigned short scannerIndex, int timeout, QString tag);
    // There is no separate length argument; the array brings its own size. An array prepared for
    // another register has the same C++ type, so the compiler does not notice a mix-up.
    static PackageRequestWriteData* Set_VideoControlFPGAStatusData(
        QString portName, unsigned char senderIndex, unsigned char portIndex,
        unsigned short scannerIndex, int timeout, QString tag, bool broadcast, QByteArray data);
    // The caller passes no length here, because the builder fixes it for this register.
    // Parse_VideoControlEffectData reports that length through its int.
    static PackageRequestReadData* Read_VideoControlEffectData(
        QString portName, unsigned char senderIndex, unsigned char portIndex,
        unsigned short scannerIndex, int timeout, QString tag);
    // The flag between tag and bytes has no default. Pass false when the write is meant for the
    // addressed card alone.
    static PackageRequestWriteData* Set_VideoControlEffectData(
        QString portName, unsigned char senderIndex, unsigned char portIndex,
        unsigned short scannerIndex, int timeout, QString tag, bool broadcast, QByteArray data);
    // The indices are narrow types: a port index of 300 given as an int arrives as 44 without an
    // error. Check the range before the call, not after it.
    static PackageRequestReadData* Read_VideoControlSwitchTimeData(
        QString portName, unsigned char senderIndex, unsigned char portIndex,
        unsigned short scannerIndex, int timeout, QString tag);
    // The byte array is taken by value. QByteArray shares its buffer until one side changes it, so
    // the call does not duplicate the payload and the caller may go on using its own array.
    static PackageRequestWriteData* Set_VideoControlSwitchTimeData(
        QString portName, unsigned char senderIndex, unsigned char portIndex,
        unsigned short scannerIndex, int timeout, QString tag, bool broadcast, QByteArray data);
    // Like the other fixed reads of this group it yields raw bytes through its parser; the meaning
    // of the mode byte or bytes is left to the caller.
    static PackageRequestReadData* Read_VideoControlDisplayModeData(
        QString portName, unsigned char senderIndex, unsigned char portIndex,
        unsigned short scannerIndex, int timeout, QString tag);
    static PackageRequestWriteData* Set_VideoControlDisplayModeData(
        QString portName, unsigned char senderIndex, unsigned char portIndex,
        unsigned short scannerIndex, int timeout, QString tag, bool broadcast, QByteArray data);
    // Concerns the 0x13xx area of the sending card. The processors' test pattern is set by the
    // pryl_ functions further down, which use another register block and other parameters.
    static PackageRequestReadData* Read_VideoControlTestPatternData(
        QString portName, unsigned char senderIndex, unsigned char portIndex,
        unsigned short scannerIndex, int timeout, QString tag);
    static PackageRequestWriteData* Set_VideoControlTestPatternData(
        QString portName, unsigned char senderIndex, unsigned char portIndex,
        unsigned short scannerIndex, int timeout, QString tag, bool broadcast, QByteArray data);
    // The tag is an ordinary string that accompanies the request; it is not part of the register
    // payload given to the matching write.
    static PackageRequestReadData* Read_VideoControlCommunicationData(
        QString portName, unsigned char senderIndex, unsigned char portIndex,
        unsigned short scannerIndex, int timeout, QString tag);
    static PackageRequestWriteData* Set_VideoControlCommunicationData(
        QString portName, unsigned char senderIndex, unsigned char portIndex,
        unsigned short scannerIndex, int timeout, QString tag, bool broadcast, QByteArray data);
    // Shares its parameter list with the neighbouring fixed reads, so the function name alone
    // selects the register. Copying a call and forgetting to change the name still compiles.
    static PackageRequestReadData* Read_VideoControlCutLogoData(
        QString portName, unsigned char senderIndex, unsigned char portIndex,
        unsigned short scannerIndex, int timeout, QString tag);
    static PackageRequestWriteData* Set_VideoControlCutLogoData(
        QString portName, unsigned char senderIndex, unsigned char portIndex,
        unsigned short scannerIndex, int timeout, QString tag, bool broadcast, QByteArray data);
    // Not to be confused with Read_VideoControlOSDData, which reads the register shared by
    // on-screen display and logo. This one has a parser of its own and no overload with a length.
    static PackageRequestReadData* Read_VideoControlSwitchOSDData(
        QString portName, unsigned char senderIndex, unsigned char portIndex,
        unsigned short scannerIndex, int timeout, QString tag);
    static PackageRequestWriteData* Set_VideoControlSwitchOSDData(
        QString portName, unsigned char senderIndex, unsigned char portIndex,
        unsigned short scannerIndex, int timeout, QString tag, bool broadcast, QByteArray data);
    // The three scene functions read different registers: this one, the scenes state and the
    // scenes data. Each has its own parser, declared further down.
    static PackageRequestReadData* Read_VideoControlSwitchScenesData(
        QString portName, unsigned char senderIndex, unsigned char portIndex,
        unsigned short scannerIndex, int timeout, QString tag);
    static PackageRequestWriteData* Set_VideoControlSwitchScenesData(
        QString portName, unsigned char senderIndex, unsigned char portIndex,
        unsigned short scannerIndex, int timeout, QString tag, bool broadcast, QByteArray data);
    // This preset register belongs to the video control area. The processors report their preset
    // progress elsewhere, through pryl_parsereadsendePresetState.
    static PackageRequestReadData* Read_VideoControlPresetData(
        QString portName, unsigned char senderIndex, unsigned char portIndex,
        unsigned short scannerIndex, int timeout, QString tag);
    static PackageRequestWriteData* Set_VideoControlPresetData(
        QString portName, unsigned char senderIndex, unsigned char portIndex,
        unsigned short scannerIndex, int timeout, QString tag, bool broadcast, QByteArray data);
    // Count-based reads return null for a count below 1.
    static PackageRequestReadData* Read_VideoControlInputResolutionData(
        QString portName, unsigned char senderIndex, unsigned char portIndex,
        unsigned short scannerIndex, int timeout, QString tag, int count);
    // The write has no count argument although the read has one; here the array alone tells how
    // many entries are meant.
    static PackageRequestWriteData* Set_VideoControlInputResolutionData(
        QString portName, unsigned char senderIndex, unsigned char portIndex,
        unsigned short scannerIndex, int timeout, QString tag, bool broadcast, QByteArray data);
    // Null for a source GetEdidAddress does not know; the read is also null
    // for a block below 0.
    static PackageRequestReadData* Read_VideoControlEDIDData(
        QString portName, unsigned char senderIndex, unsigned char portIndex,
        unsigned short scannerIndex, int timeout, QString tag, QString source, int block);
    // The source must be spelled exactly as GetEdidAddress knows it: "HDMI" works, "hdmi" gives
    // address 0 and so no package. The block moves the address in steps of 256, so block 2 writes
    // 512 bytes beyond the input's first block.
    static PackageRequestWriteData* Set_VideoControlEDIDData(
        QString portName, unsigned char senderIndex, unsigned char portIndex,
        unsigned short scannerIndex, int timeout, QString tag, bool broadcast, QByteArray data,
        QString source, int block);
    // The reply yields one number, which Parse_VideoControlFrmTotalData stores in its int. A count
    // is what Read_VideoControlFrmData needs, and that read refuses a count of 0, so a zero total
    // has to be handled before the second request.
    static PackageRequestReadData* Read_VideoControlFrmTotalData(
        QString portName, unsigned char senderIndex, unsigned char portIndex,
        unsigned short scannerIndex, int timeout, QString tag);
    static PackageRequestWriteData* Set_VideoControlFrmTotalData(
        QString portName, unsigned char senderIndex, unsigned char portIndex,
        unsigned short scannerIndex, int timeout, QString tag, bool broadcast, QByteArray data);
    // Keep the count until the reply is back: Parse_VideoControlFrmData takes a count as well, and
    // the two have to agree for the reply length to match.
    static PackageRequestReadData* Read_VideoControlFrmData(
        QString portName, unsigned char senderIndex, unsigned char portIndex,
        unsigned short scannerIndex, int timeout, QString tag, int count);
    // Has no count argument. After changing the number of records, the total has its own write,
    // Set_VideoControlFrmTotalData, so the two registers are updated by two separate packages.
    static PackageRequestWriteData* Set_VideoControlFrmData(
        QString portName, unsigned char senderIndex, unsigned char portIndex,
        unsigned short scannerIndex, int timeout, QString tag, bool broadcast, QByteArray data);
    // On a failed reply the matching parser sets the count to 0, unlike the parser of the frame
    // total. A caller that goes on to Read_VideoControlFrmInputSourceCropData must test the
    // result, because count 0 makes that builder return null.
    static PackageRequestReadData* Read_VideoControlFrmInputSourceCropTotalData(
        QString portName, unsigned char senderIndex, unsigned char portIndex,
        unsigned short scannerIndex, int timeout, QString tag);
    static PackageRequestWriteData* Set_VideoControlFrmInputSourceCropTotalData(
        QString portName, unsigned char senderIndex, unsigned char portIndex,
        unsigned short scannerIndex, int timeout, QString tag, bool broadcast, QByteArray data);
    // One of the reads whose size follows from the caller's count; a count below 1 gives null and
    // there is nothing to send.
    static PackageRequestReadData* Read_VideoControlFrmInputSourceCropData(
        QString portName, unsigned char senderIndex, unsigned char portIndex,
        unsigned short scannerIndex, int timeout, QString tag, int count);
    // Writes the crop records only. The number of records lives in the register written by
    // Set_VideoControlFrmInputSourceCropTotalData.
    static PackageRequestWriteData* Set_VideoControlFrmInputSourceCropData(
        QString portName, unsigned char senderIndex, unsigned char portIndex,
        unsigned short scannerIndex, int timeout, QString tag, bool broadcast, QByteArray data);
    // Unlike the two totals above, this reply is delivered as bytes:
    // Parse_VideoControlScreenTotalData fills an array and leaves the decoding to the caller.
    static PackageRequestReadData* Read_VideoControlScreenTotalData(
        QString portName, unsigned char senderIndex, unsigned char portIndex,
        unsigned short scannerIndex, int timeout, QString tag);
    static PackageRequestWriteData* Set_VideoControlScreenTotalData(
        QString portName, unsigned char senderIndex, unsigned char portIndex,
        unsigned short scannerIndex, int timeout, QString tag, bool broadcast, QByteArray data);
    // The count given here must also be given to Parse_VideoControlScreenData, so store it with
    // the request when several reads are under way.
    static PackageRequestReadData* Read_VideoControlScreenData(
        QString portName, unsigned char senderIndex, unsigned char portIndex,
        unsigned short scannerIndex, int timeout, QString tag, int count);
    static PackageRequestWriteData* Set_VideoControlScreenData(
        QString portName, unsigned char senderIndex, unsigned char portIndex,
        unsigned short scannerIndex, int timeout, QString tag, bool broadcast, QByteArray data);
    // Takes no count, whereas Read_VideoControlInputResolutionData does. The parser of this one
    // reports the length through an int instead of asking for a count.
    static PackageRequestReadData* Read_VideoControlResolutionData(
        QString portName, unsigned char senderIndex, unsigned char portIndex,
        unsigned short scannerIndex, int timeout, QString tag);
    static PackageRequestWriteData* Set_VideoControlResolutionData(
        QString portName, unsigned char senderIndex, unsigned char portIndex,
        unsigned short scannerIndex, int timeout, QString tag, bool broadcast, QByteArray data);
    // A count-based read in a group of fixed ones: count 0 gives null, so test the pointer before
    // it goes to the proxy.
    static PackageRequestReadData* Read_VideoControlImageQualityAdjustmentData(
        QString portName, unsigned char senderIndex, unsigned char portIndex,
        unsigned short scannerIndex, int timeout, QString tag, int count);
    static PackageRequestWriteData* Set_VideoControlImageQualityAdjustmentData(
        QString portName, unsigned char senderIndex, unsigned char portIndex,
        unsigned short scannerIndex, int timeout, QString tag, bool broadcast, QByteArray data);
    // Picture block, shape S. The one- and two-byte writes send the first
    // bytes of the array and return null for an array shorter than that.
    static PackageRequestReadData* Read_VideoContrastData(
        QString portName, unsigned char senderIndex, int timeout, QString tag);
    // Shape S: there is no port or receiving-card index, so the time-out follows directly after
    // the sending card. An array longer than the register is allowed; the surplus at its end is
    // not sent.
    static PackageRequestWriteData* Set_VideoContrastData(
        QString portName, unsigned char senderIndex, int timeout, QString tag, bool broadcast, QByteArray data);
    // Reads the picture block in one package. The writes of this block are separate, one each for
    // contrast, saturation and hue.
    static PackageRequestReadData* Read_VideoAllData(
        QString portName, unsigned char senderIndex, int timeout, QString tag);
    static PackageRequestReadData* Read_VideoSaturationData(
        QString portName, unsigned char senderIndex, int timeout, QString tag);
    // An empty array gives null in any case, because at least the first byte is needed.
    static PackageRequestWriteData* Set_VideoSaturationData(
        QString portName, unsigned char senderIndex, int timeout, QString tag, bool broadcast, QByteArray data);
    static PackageRequestReadData* Read_VideoHueData(
        QString portName, unsigned char senderIndex, int timeout, QString tag);
    // The bytes are sent in the array's order, so a value of two bytes must already be laid out as
    // the card stores it.
    static PackageRequestWriteData* Set_VideoHueData(
        QString portName, unsigned char senderIndex, int timeout, QString tag, bool broadcast, QByteArray data);
    // The on-screen display and the logo share one register; the overloads
    // with a length read that many bytes (null below 1).
    static PackageRequestReadData* Read_VideoControlOSDData(
        QString portName, unsigned char senderIndex, unsigned char portIndex,
        unsigned short scannerIndex, int timeout, QString tag);
    // Chosen over the overload above by the extra int at the end. The length must also reach the
    // four-argument parser Parse_VideoControlOSDData, which compares the reply with it.
    static PackageRequestReadData* Read_VideoControlOSDData(
        QString portName, unsigned char senderIndex, unsigned char portIndex,
        unsigned short scannerIndex, int timeout, QString tag, int length);
    // Since the logo uses the same register, this write and Set_VideoControlLoadLogoData act on
    // the same place. A caller that needs both has to keep them apart itself.
    static PackageRequestWriteData* Set_VideoControlOSDData(
        QString portName, unsigned char senderIndex, unsigned char portIndex,
        unsigned short scannerIndex, int timeout, QString tag, bool broadcast, QByteArray data);
    // Reads the register that Read_VideoControlOSDData reads too; the two names express what the
    // caller expects to find there.
    static PackageRequestReadData* Read_VideoControlLoadLogoData(
        QString portName, unsigned char senderIndex, unsigned char portIndex,
        unsigned short scannerIndex, int timeout, QString tag);
    // With length 0 or a negative one the result is null. The overload without a length must be
    // used when the builder's own length is wanted.
    static PackageRequestReadData* Read_VideoControlLoadLogoData(
        QString portName, unsigned char senderIndex, unsigned char portIndex,
        unsigned short scannerIndex, int timeout, QString tag, int length);
    // Targets the register shared with the on-screen display, so bytes sent here can be what a
    // later Read_VideoControlOSDData returns.
    static PackageRequestWriteData* Set_VideoControlLoadLogoData(
        QString portName, unsigned char senderIndex, unsigned char portIndex,
        unsigned short scannerIndex, int timeout, QString tag, bool broadcast, QByteArray data);
    // State and content of the scenes are separate registers; Read_VideoControlScenesData fetches
    // the content.
    static PackageRequestReadData* Read_VideoControlScenesStateData(
        QString portName, unsigned char senderIndex, unsigned char portIndex,
        unsigned short scannerIndex, int timeout, QString tag);
    static PackageRequestWriteData* Set_VideoControlScenesStateData(
        QString portName, unsigned char senderIndex, unsigned char portIndex,
        unsigned short scannerIndex, int timeout, QString tag, bool broadcast, QByteArray data);
    // A fixed-length read like that of the scenes state; its parser stores the requested length in
    // the int on success only.
    static PackageRequestReadData* Read_VideoControlSolidifyScenesData(
        QString portName, unsigned char senderIndex, unsigned char portIndex,
        unsigned short scannerIndex, int timeout, QString tag);
    static PackageRequestWriteData* Set_VideoControlSolidifyScenesData(
        QString portName, unsigned char senderIndex, unsigned char portIndex,
        unsigned short scannerIndex, int timeout, QString tag, bool broadcast, QByteArray data);
    // Leaves the length to the builder. Pair it with the three-argument
    // Parse_VideoControlScenesData, which accepts the length the request asked for.
    static PackageRequestReadData* Read_VideoControlScenesData(
        QString portName, unsigned char senderIndex, unsigned char portIndex,
        unsigned short scannerIndex, int timeout, QString tag);
    // Pair it with the four-argument Parse_VideoControlScenesData and pass the same length there;
    // a different one makes the parser reject a good reply.
    static PackageRequestReadData* Read_VideoControlScenesData(
        QString portName, unsigned char senderIndex, unsigned char portIndex,
        unsigned short scannerIndex, int timeout, QString tag, int length);
    // Takes the whole payload from the array. Neither a scene number nor an offset can be given,
    // so the caller's bytes must start where the register starts.
    static PackageRequestWriteData* Set_VideoControlScenesData(
        QString portName, unsigned char senderIndex, unsigned char portIndex,
        unsigned short scannerIndex, int timeout, QString tag, bool broadcast, QByteArray data);
    // The reply comes back as plain bytes; no time or scene number is decoded by
    // Parse_VideoControlTimeTableOfScenesData.
    static PackageRequestReadData* Read_VideoControlTimeTableOfScenesData(
        QString portName, unsigned char senderIndex, unsigned char portIndex,
        unsigned short scannerIndex, int timeout, QString tag);
    static PackageRequestWriteData* Set_VideoControlTimeTableOfScenesData(
        QString portName, unsigned char senderIndex, unsigned char portIndex,
        unsigned short scannerIndex, int timeout, QString tag, bool broadcast, QByteArray data);
    // Shape S, every port and receiving card, no broadcast flag.
    static PackageRequestWriteData* SetSender_InputBackupInfo(
        QString portName, unsigned char senderIndex, int timeout, QString tag, QByteArray data);
    // Scene names: scene 0 to 254 (null otherwise), 0x1000 apart.
    static PackageRequestReadData* Read_VideoControlReNameScenesStateData(
        QString portName, unsigned char senderIndex, unsigned char portIndex,
        unsigned short scannerIndex, int timeout, QString tag);
    // Scene names lie 0x1000 bytes apart, so scene 2 starts 0x2000 bytes after scene 0. Scene 254
    // is the last one; 255 and negative numbers give null instead of touching what follows the
    // table.
    static PackageRequestReadData* Read_VideoControlReNameScenesDontHaveCharacterLibraryData(
        QString portName, unsigned char senderIndex, unsigned char portIndex,
        unsigned short scannerIndex, int timeout, QString tag, int scene);
    // The scene number stands between the broadcast flag and the bytes. As bool and int convert
    // into each other silently, a swap of the two compiles: false and 1 would become scene 0,
    // broadcast.
    static PackageRequestWriteData* Set_VideoControlReNameScenesData(
        QString portName, unsigned char senderIndex, unsigned char portIndex,
        unsigned short scannerIndex, int timeout, QString tag, bool broadcast, int scene,
        QByteArray data);
    // Carries neither a scene number nor caller bytes; the payload comes from the builder. By its
    // place in the interface it belongs after the name writes of Set_VideoControlReNameScenesData.
    static PackageRequestWriteData* Set_VideoControlReNameScenesEndData(
        QString portName, unsigned char senderIndex, unsigned char portIndex,
        unsigned short scannerIndex, int timeout, QString tag, bool broadcast);
    // Input-source names, 128 bytes each; null for first below 0 or count
    // below 1.
    static PackageRequestReadData* Read_VideoControlReNameInputSourceData(
        QString portName, unsigned char senderIndex, unsigned char portIndex,
        unsigned short scannerIndex, int timeout, QString tag, int first, int count);
    // Has no starting index, whereas the read has first and count. At 128 bytes per name, a read
    // with first 3 and count 2 covers bytes 384 to 639 of the table; the write offers no such
    // choice of place.
    static PackageRequestWriteData* Set_VideoControlReNameInputSourceData(
        QString portName, unsigned char senderIndex, unsigned char portIndex,
        unsigned short scannerIndex, int timeout, QString tag, bool broadcast, QByteArray data);

    // Parsers: the out array is cleared first and holds exactly the reply
    // bytes on success. The int out-parameters are written only on success
    // (the crop count is set to 0 on failure); "read length" is the length
    // the request asked for.
    static bool Parse_VideoControlFrmTotalData(PackageRequestReadData* reply, int* count);
    // The only count in this pair that changes on failure: it becomes 0. Code that keeps an older
    // count for display has to save it before the call.
    static bool Parse_VideoControlFrmInputSourceCropTotalData(PackageRequestReadData* reply, int* count);
    // The count must be the one used to build the request. It is an expectation to check against,
    // not an output.
    static bool Parse_VideoControlFrmData(PackageRequestReadData* reply, int count, QByteArray* out);
    // Delivers the crop records undivided; splitting the array into its records is up to the
    // caller, who knows the count.
    static bool Parse_VideoControlFrmInputSourceCropData(PackageRequestReadData* reply, int count, QByteArray* out);
    // Although the name speaks of a total, no number is decoded: the result is an array, cleared
    // first and empty after a failure.
    static bool Parse_VideoControlScreenTotalData(PackageRequestReadData* reply, QByteArray* out);
    // Because the array is cleared before the check, passing the array that holds the last good
    // state loses that state on a failed reply. Parse into a temporary when it must survive.
    static bool Parse_VideoControlScreenData(PackageRequestReadData* reply, int count, QByteArray* out);
    // The int reports the length of the request, and only on success. Give the variable a start
    // value, since a failed reply leaves it as it was.
    static bool Parse_VideoControlResolutionData(PackageRequestReadData* reply, QByteArray* out, int* readLength);
    // The caller's count decides which reply length is accepted; a reply to a request for another
    // number of entries is refused.
    static bool Parse_VideoControlImageQualityAdjustmentData(PackageRequestReadData* reply, int count, QByteArray* out);
    // Matches Read_VideoControlInputResolutionData, whose count has to be handed over again here.
    static bool Parse_VideoControlInputResolutionData(PackageRequestReadData* reply, int count, QByteArray* out);
    // Returns the block undivided. Parse_VideoContrastData, Parse_VideoSaturationData and
    // Parse_VideoHueData belong to the single reads and are not meant for parts of this block.
    static bool Parse_VideoAllData(PackageRequestReadData* reply, QByteArray* out);
    static bool Parse_VideoContrastData(PackageRequestReadData* reply, QByteArray* out);
    static bool Parse_VideoSaturationData(PackageRequestReadData* reply, QByteArray* out);
    // Hands out bytes, not a number. The signed decoding of a hue is done only by
    // parsereadsenderVideoAllParas, which belongs to another read.
    static bool Parse_VideoHueData(PackageRequestReadData* reply, QByteArray* out);
    // The overloads without a length accept a good reply of the length the
    // request asked for (at least one byte).
    static bool Parse_VideoControlOSDData(PackageRequestReadData* reply, QByteArray* out, int length, int* readLength);
    // Takes the reply object itself instead of a pointer, so the argument is copied and cannot be
    // null. Dereference a pointer only after testing it; the overload above accepts the pointer
    // directly but wants the expected length.
    static bool Parse_VideoControlOSDData(PackageRequestReadData reply, QByteArray* out, int* readLength);
    // The int is not used.
    static bool Parse_VideoControlLoadLogoData(PackageRequestReadData* reply, QByteArray* out, int length, int* unused);
    // Selected by passing the reply object and leaving out the length. Because the int is not
    // used, its variable must not be read afterwards as if it held a length.
    static bool Parse_VideoControlLoadLogoData(PackageRequestReadData reply, QByteArray* out, int* unused);
    // This parser and the ten after it have the same signature. Calling the wrong one for a reply
    // compiles, so the name has to be matched with the builder by hand.
    static bool Parse_VideoControlCommunicationData(PackageRequestReadData* reply, QByteArray* out, int* readLength);
    static bool Parse_VideoControlSwitchTimeData(PackageRequestReadData* reply, QByteArray* out, int* readLength);
    static bool Parse_VideoControlPresetData(PackageRequestReadData* reply, QByteArray* out, int* readLength);
    // Success says that the reply was complete, not that the switch has taken place on the device;
    // the bytes have to be looked at for that.
    static bool Parse_VideoControlSwitchScenesData(PackageRequestReadData* reply, QByteArray* out, int* readLength);
    static bool Parse_VideoControlSolidifyScenesData(PackageRequestReadData* reply, QByteArray* out, int* readLength);
    static bool Parse_VideoControlDisplayModeData(PackageRequestReadData* reply, QByteArray* out, int* readLength);
    // The array and the int behave differently on failure: the array is empty, the int keeps its
    // earlier value. Use the return value to tell whether the int is current.
    static bool Parse_VideoControlFPGAStatusData(PackageRequestReadData* reply, QByteArray* out, int* readLength);
    static bool Parse_VideoControlCutLogoData(PackageRequestReadData* reply, QByteArray* out, int* readLength);
    static bool Parse_VideoControlTestPatternData(PackageRequestReadData* reply, QByteArray* out, int* readLength);
    static bool Parse_VideoControlEffectData(PackageRequestReadData* reply, QByteArray* out, int* readLength);
    // Fits Read_VideoControlSwitchOSDData only by name; the content read through the shared
    // display register has its own parsers with a length argument.
    static bool Parse_VideoControlSwitchOSDData(PackageRequestReadData* reply, QByteArray* out, int* readLength);
    // The int is not used.
    static bool Parse_VideoControlScenesData(PackageRequestReadData* reply, QByteArray* out, int length, int* unused);
    // Three arguments: the reply's length is compared with the one its request asked for, so no
    // length is passed. The int stays untouched, so it cannot serve as the size; take that from
    // the array.
    static bool Parse_VideoControlScenesData(PackageRequestReadData* reply, QByteArray* out, int* unused);
    // Here the int is written again, unlike in the two scenes data parsers above. The difference
    // matters when calls are copied from one to the other.
    static bool Parse_VideoControlScenesStateData(PackageRequestReadData* reply, QByteArray* out, int* readLength);
    static bool Parse_VideoControlReNameScenesStateData(PackageRequestReadData* reply, QByteArray* out, int* readLength);
    // On success the array size and the reported length describe the same bytes, since the array
    // holds exactly the reply.
    static bool Parse_VideoControlTimeTableOfScenesData(PackageRequestReadData* reply, QByteArray* out, int* readLength);
    // The last argument is named as a number of blocks, while the read takes the index of a block.
    // Do not pass the read's argument on unchanged: index 0 is a valid block, a count of 0 is not
    // the same thing.
    static bool Parse_VideoControlEDIDData(PackageRequestReadData* reply, QByteArray* out, int blocks);
    // Has no length output at all; the array size is the length, and an empty array goes with a
    // false result.
    static bool Parse_VideoControlReNameScenesDontHaveCharacterLibraryData(PackageRequestReadData* reply, QByteArray* out);
    // The count comes last here, after the length output, while most count-based parsers take it
    // before the array. The pointer between them keeps a swap from compiling.
    static bool Parse_VideoControlReNameInputSourceData(PackageRequestReadData* reply, QByteArray* out, int* readLength, int count);

    // ---- Device rename, factory reset, programs ----------------------------
    static PackageRequestWriteData* Set_ReturnFactoryValuesData(const QString& portName, unsigned char device,
                                                                unsigned char portIndex, unsigned short card,
                                                                int timeout, const QString& tag, bool broadcast);
    // Resets every sending card behind the port (destination 0xFF).
    static PackageRequestWriteData* SetSender_Reset(const QString& portName, int timeout, const QString& tag);
    // The value stands directly after the broadcast flag. Both convert into each other, so a
    // swapped call compiles and would send 0 or 1 as the value and broadcast for every value but
    // 0.
    static PackageRequestWriteData* setEnabledDeviceRenameData(const QString& portName, unsigned char device,
                                                               int timeout, const QString& tag, bool broadcast,
                                                               int value);
    // Shares its parameter list with setEnabledDeviceRenameData; only the name decides which
    // register receives the number.
    static PackageRequestWriteData* setDeviceRenameFileNumberData(const QString& portName, unsigned char device,
                                                                  int timeout, const QString& tag, bool broadcast,
                                                                  int value);
    // Takes the finished bytes, not a QString. Converting the name to the form the device stores
    // is therefore the caller's task.
    static PackageRequestWriteData* setDeviceRenameData(const QString& portName, unsigned char device, int timeout,
                                                        const QString& tag, bool broadcast, const QByteArray& data);
    // The reply has no parser of its own name in this class; use IsPackageIntegrated with the
    // expected length and then ParseBytes.
    static PackageRequestReadData* ReadDeviceRenameData(const QString& portName, unsigned char device, int timeout,
                                                        const QString& tag);
    // Has the same parameters as setDeviceRenameData but is a command of its own, so the two are
    // not interchangeable.
    static PackageRequestWriteData* setDeviceRenameFilePseudoData(const QString& portName, unsigned char device,
                                                                  int timeout, const QString& tag, bool broadcast,
                                                                  const QByteArray& data);
    // Belongs at the end of a transfer, as it tells the device that the file has been sent. The
    // class does not track the transfer, so nothing prevents a call that comes too early.
    static PackageRequestWriteData* setFileSendCompleted(const QString& portName, unsigned char device, int timeout,
                                                         const QString& tag, bool broadcast, const QByteArray& data);
    // An information block is laid out with the edition in bytes 4 to 7, followed later by the
    // remark text. ParseSender_ProgramInfo takes both out of a 256-byte block; the parser named
    // after this read returns bytes only.
    static PackageRequestReadData* ReadSender_McuProgramInfo(const QString& portName, unsigned char device,
                                                             int timeout, const QString& tag);
    // Fetches the edition alone, for callers that do not need the remark text. Its reply is far
    // shorter than an information block and must not be given to ParseSender_ProgramInfo.
    static PackageRequestReadData* ReadSender_McuProgramEdition(const QString& portName, unsigned char device,
                                                                int timeout, const QString& tag);
    // The remark arrives as bytes through ParseSender_McuProgramRemarks. Only
    // ParseSender_ProgramInfo produces a QString.
    static PackageRequestReadData* ReadSender_McuProgramRemarks(const QString& portName, unsigned char device,
                                                                int timeout, const QString& tag);
    static PackageRequestReadData* ReadSender_FPGA_ProgramInfo(const QString& portName, unsigned char device,
                                                               int timeout, const QString& tag);
    // The 8028 reads are separate from the plain FPGA read above and have parsers with 8028 in
    // their names.
    static PackageRequestReadData* ReadSender_FPGA_8028ProgramInfo(const QString& portName, unsigned char device,
                                                                   int timeout, const QString& tag);
    static PackageRequestReadData* ReadSender_FPGA_8028ProgramEdition(const QString& portName, unsigned char device,
                                                                      int timeout, const QString& tag);
    static PackageRequestReadData* ReadSender_FPGA_8028ProgramRemarks(const QString& portName, unsigned char device,
                                                                      int timeout, const QString& tag);
    // Image programs have four reads: the block, the edition, and a tail edition besides them, but
    // the fourth is the general ReadSender_ProgramInfo, which works from an edition address.
    static PackageRequestReadData* ReadSender_ImageProgramInfo(const QString& portName, unsigned char device,
                                                               int timeout, const QString& tag);
    static PackageRequestReadData* ReadSender_ImageProgramEdition(const QString& portName, unsigned char device,
                                                                  int timeout, const QString& tag);
    // Has a parser of its own, ParseSender_ImageProgramTailEdition, so that the two editions of an
    // image are not mixed up.
    static PackageRequestReadData* ReadSender_ImageProgramTailEdition(const QString& portName, unsigned char device,
                                                                      int timeout, const QString& tag);
    // editionAddress is the address of a program's edition word; the whole
    // 256-byte information block starts 4 bytes before it.
    static PackageRequestReadData* ReadSender_ProgramInfo(unsigned int editionAddress, const QString& portName,
                                                          unsigned char device, int timeout, const QString& tag);
    // Program data at the area base + offset, for every port and card.
    static PackageRequestWriteData* SetSender_Mcu(const QString& portName, unsigned char device, int timeout,
                                                  const QString& tag, bool broadcast, unsigned int offset,
                                                  const QByteArray& data);
    // The offset counts from the start of this program area, not from register 0. A file sent in
    // parts of 1024 bytes uses offsets 0, 1024, 2048 and so on; an absolute address would land far
    // outside the part that is meant.
    static PackageRequestWriteData* SetSender8028_FPGA(const QString& portName, unsigned char device, int timeout,
                                                       const QString& tag, bool broadcast, unsigned int offset,
                                                       const QByteArray& data);
    // The three program writers take the same arguments, and the name alone selects the area base.
    // Flag and offset are neighbours that convert silently, so keep an eye on their order.
    static PackageRequestWriteData* SetSender_ImageFileData(const QString& portName, unsigned char device,
                                                            int timeout, const QString& tag, bool broadcast,
                                                            unsigned int offset, const QByteArray& data);
    // Announces a length, not data, and has no broadcast flag. The length is unsigned; a failed
    // file size of -1 would turn into 4294967295, so check it before the call.
    static PackageRequestWriteData* SetSender_AllFileProgramLength(const QString& portName, unsigned char device,
                                                                   int timeout, const QString& tag,
                                                                   unsigned int length);
    // Differs from the function above only in its name and register: one length concerns all files
    // together, the other the file being sent.
    static PackageRequestWriteData* SetSender_CurrentFileProgramLength(const QString& portName, unsigned char device,
                                                                       int timeout, const QString& tag,
                                                                       unsigned int length);

    // The edition (bytes 4-7) and remark text of a 256-byte information
    // block; the text is inserted at the start of remarks. Both are left
    // as they were when the reply fails the check.
    static bool ParseSender_ProgramInfo(PackageRequestReadData* reply, QByteArray& edition, QString& remarks);
    // The parsers below clear the array first, so a failed reply leaves it
    // empty; the int is not written.
    static bool ParseSender_McuProgramInfo(PackageRequestReadData* reply, QByteArray* out, int* length);
    // Returns the block as bytes. The edition is at bytes 4 to 7 of a 256-byte block for a caller
    // that wants to take it out itself.
    static bool ParseSender_FPGA_8028ProgramInfo(PackageRequestReadData* reply, QByteArray* out, int* length);
    static bool ParseSender_ImageProgramInfo(PackageRequestReadData* reply, QByteArray* out, int* length);
    // Give the int a value before the call or ignore it: the parser does not write it, whether it
    // succeeds or not. The array size tells the length.
    static bool ParseSender_McuProgramEdition(PackageRequestReadData* reply, QByteArray* out, int* length);
    static bool ParseSender_FPGA_8028ProgramEdition(PackageRequestReadData* reply, QByteArray* out, int* length);
    static bool ParseSender_ImageProgramEdition(PackageRequestReadData* reply, QByteArray* out, int* length);
    // Clearing comes before the check, so an edition shown earlier is lost when the array is
    // reused and the reply is bad.
    static bool ParseSender_ImageProgramTailEdition(PackageRequestReadData* reply, QByteArray* out, int* length);
    // An empty array with a true result cannot be told from a failure by looking at the array
    // alone; use the returned bool.
    static bool ParseSender_McuProgramRemarks(PackageRequestReadData* reply, QByteArray* out, int* length);
    static bool ParseSender_FPGA_8028ProgramRemarks(PackageRequestReadData* reply, QByteArray* out, int* length);

    // ---- Receiving-card parameters -----------------------------------------
    static PackageRequestReadData* readGamma(const QString& portName, unsigned char device, unsigned char portIndex,
                                             unsigned short card, int timeout, const QString& tag);
    // The reply to readGamma is a single byte, so a value from 0 to 255 is what can be read back.
    // Keep the argument in that range.
    static PackageRequestWriteData* writeGamma(const QString& portName, unsigned char device, unsigned char portIndex,
                                               unsigned short card, int timeout, const QString& tag, bool broadcast,
                                               int value);
    // Needs the full receiving-card address of port and card index, since the value lives on the
    // card behind the sender.
    static PackageRequestReadData* readGlobalBrightness(const QString& portName, unsigned char device,
                                                        unsigned char portIndex, unsigned short card, int timeout,
                                                        const QString& tag);
    // With the broadcast flag set, the port and card indices no longer single out one card. Pass
    // false for a change to one cabinet.
    static PackageRequestWriteData* writeGlobalBrightness(const QString& portName, unsigned char device,
                                                          unsigned char portIndex, unsigned short card, int timeout,
                                                          const QString& tag, bool broadcast, int value);
    // The writes for the red, green and blue brightness are declared further down, with the
    // colour-temperature values.
    static PackageRequestReadData* readRedBrightness(const QString& portName, unsigned char device,
                                                     unsigned char portIndex, unsigned short card, int timeout,
                                                     const QString& tag);
    static PackageRequestReadData* readGreenBrightness(const QString& portName, unsigned char device,
                                                       unsigned char portIndex, unsigned short card, int timeout,
                                                       const QString& tag);
    static PackageRequestReadData* readBlueBrightness(const QString& portName, unsigned char device,
                                                      unsigned char portIndex, unsigned short card, int timeout,
                                                      const QString& tag);
    // The three gains are separate registers with a read, a write and a parser each; there is no
    // call that moves all three in one package.
    static PackageRequestReadData* readRgain(const QString& portName, unsigned char device, unsigned char portIndex,
                                             unsigned short card, int timeout, const QString& tag);
    // The int comes last, behind the flag. Passing them the other way round compiles and would
    // write 0 or 1 as the gain.
    static PackageRequestWriteData* writeRgain(const QString& portName, unsigned char device, unsigned char portIndex,
                                               unsigned short card, int timeout, const QString& tag, bool broadcast,
                                               int value);
    static PackageRequestReadData* readGgain(const QString& portName, unsigned char device, unsigned char portIndex,
                                             unsigned short card, int timeout, const QString& tag);
    // Sent alone, it changes the balance between the colours until the other gains follow in
    // packages of their own.
    static PackageRequestWriteData* writeGgain(const QString& portName, unsigned char device, unsigned char portIndex,
                                               unsigned short card, int timeout, const QString& tag, bool broadcast,
                                               int value);
    static PackageRequestReadData* readBgain(const QString& portName, unsigned char device, unsigned char portIndex,
                                             unsigned short card, int timeout, const QString& tag);
    static PackageRequestWriteData* writeBgain(const QString& portName, unsigned char device, unsigned char portIndex,
                                               unsigned short card, int timeout, const QString& tag, bool broadcast,
                                               int value);
    // Delivers several bytes, unlike the one-byte reads around it; parseScannerBase copies them
    // and keeps the old array on a bad reply.
    static PackageRequestReadData* readScannerBase(const QString& portName, unsigned char device,
                                                   unsigned char portIndex, unsigned short card, int timeout,
                                                   const QString& tag);
    // Takes the base parameters as the card stores them. Start from the bytes of a good
    // readScannerBase reply when only some of them are to change.
    static PackageRequestWriteData* writeScannerBase(const QString& portName, unsigned char device,
                                                     unsigned char portIndex, unsigned short card, int timeout,
                                                     const QString& tag, bool broadcast, const QByteArray& data);
    // Note the order: the time-out comes before the port index.
    static PackageRequestReadData* ReadOnePackageSBParameters(const QString& portName, unsigned char device,
                                                              int timeout, unsigned char portIndex,
                                                              unsigned short card, const QString& tag, int length);
    // There is no parser named after this read. Check the reply with IsPackageIntegrated and the
    // expected length, then use ParseData for a number or ParseBytes for the raw bytes.
    static PackageRequestReadData* readScannerModeID(const QString& portName, unsigned char device,
                                                     unsigned char portIndex, unsigned short card, int timeout,
                                                     const QString& tag);
    // For a reply longer than four bytes ParseData would decode just the first four; ParseBytes
    // keeps all of them.
    static PackageRequestReadData* readScannerSerialNumber(const QString& portName, unsigned char device,
                                                           unsigned char portIndex, unsigned short card, int timeout,
                                                           const QString& tag);
    static PackageRequestReadData* readColorRestoreInfo(const QString& portName, unsigned char device,
                                                        unsigned char portIndex, unsigned short card, int timeout,
                                                        const QString& tag);
    // The switch and the information read by readColorRestoreInfo are separate requests, so the
    // two replies can reflect different moments.
    static PackageRequestReadData* readColorRestoreSwitch(const QString& portName, unsigned char device,
                                                          unsigned char portIndex, unsigned short card, int timeout,
                                                          const QString& tag);
    // Enable flag, number and serial numbers are three reads. The third needs a length from the
    // caller, so the number has to be known before it is built.
    static PackageRequestReadData* readScannerSmartLedEnable(const QString& portName, unsigned char device,
                                                             unsigned char portIndex, unsigned short card,
                                                             int timeout, const QString& tag);
    // The number read here is what a caller needs to work out the length for
    // readScannerSmartLedSerialNumber.
    static PackageRequestReadData* readScannerSmartLedNumber(const QString& portName, unsigned char device,
                                                             unsigned char portIndex, unsigned short card,
                                                             int timeout, const QString& tag);
    // Note the order: the length comes before the time-out.
    static PackageRequestReadData* readScannerSmartLedSerialNumber(const QString& portName, unsigned char device,
                                                                   unsigned char portIndex, unsigned short card,
                                                                   int length, int timeout, const QString& tag);
    // The counterpart writeScannerBoardAngle sends one byte, angle[0], whatever the size of the
    // array it is given.
    static PackageRequestReadData* readScannerBoardAngle(const QString& portName, unsigned char device,
                                                         unsigned char portIndex, unsigned short card, int timeout,
                                                         const QString& tag);
    // Writes angle[0]; null for an empty array.
    static PackageRequestWriteData* writeScannerBoardAngle(const QString& portName, unsigned char device,
                                                           unsigned char portIndex, unsigned short card, int timeout,
                                                           const QString& tag, bool broadcast,
                                                           const QByteArray& angle);
    // Information about a receiving card's program, hence shape R. The ReadSender_ functions
    // further up do the same job for the sending card.
    static PackageRequestReadData* readScannerMCUinfo(const QString& portName, unsigned char device,
                                                      unsigned char portIndex, unsigned short card, int timeout,
                                                      const QString& tag);
    static PackageRequestReadData* readScannerFPGAInfo(const QString& portName, unsigned char device,
                                                       unsigned char portIndex, unsigned short card, int timeout,
                                                       const QString& tag);
    // The bool is the switch; the write is never broadcast.
    static PackageRequestWriteData* writeScanner18BitEnable(const QString& portName, unsigned char device,
                                                            unsigned char portIndex, unsigned short card,
                                                            int timeout, const QString& tag, bool enabled);
    // Bytes: 05/00 for the switch, first level AND 0xFF, second level in
    // sign-and-magnitude form (bit 7 set for a negative value).
    static PackageRequestWriteData* setCrispViewInfo(const QString& portName, unsigned char device,
                                                     unsigned char portIndex, unsigned short card, int timeout,
                                                     const QString& tag, bool enabled, int firstLevel,
                                                     int secondLevel);
    // Note the order of these three: the time-out comes before the port index.
    static PackageRequestReadData* ReadAllStatus(const QString& portName, unsigned char device, int timeout,
                                                 unsigned char portIndex, unsigned short card, const QString& tag);
    // Port and card follow the time-out. All are numeric, so arguments in the usual shape R order
    // would compile and be read wrongly, with the time-out cut to an 8-bit port index.
    static PackageRequestReadData* ReadDoubleVoltageStatus(const QString& portName, unsigned char device,
                                                           int timeout, unsigned char portIndex, unsigned short card,
                                                           const QString& tag);
    // ParseBitErrorRateData takes the reply. Clearing the counters is a write of its own,
    // WriteBitErrorRateClearData, which needs at least one byte.
    static PackageRequestReadData* ReadBitErrorRateData(const QString& portName, unsigned char device, int timeout,
                                                        unsigned char portIndex, unsigned short card,
                                                        const QString& tag);

    // One-byte family: the reply byte as 0..255. On a failed reply the
    // out-parameter keeps its value.
    static bool parseDviSelect(PackageRequestReadData* reply, int* value);
    // The byte is given as it is stored: 0x1C yields 28. Turning it into a gamma factor is left to
    // the caller.
    static bool parseGamma(PackageRequestReadData* reply, int* value);
    // An unsigned byte: FF yields 255, not -1. The card's value 0 is a good result too, so success
    // must be read from the bool.
    static bool parseGlobalBrightness(PackageRequestReadData* reply, int* value);
    // The six colour parsers here differ in name only. Handing a green reply to the red parser
    // compiles, so the pairing lies with the caller.
    static bool parseRedBrightness(PackageRequestReadData* reply, int* value);
    static bool parseGreenBrightness(PackageRequestReadData* reply, int* value);
    static bool parseBlueBrightness(PackageRequestReadData* reply, int* value);
    // As the target keeps its value on failure, start it with a number outside 0 to 255, such as
    // -1, if a missing answer must stay visible.
    static bool parseRgain(PackageRequestReadData* reply, int* value);
    static bool parseGgain(PackageRequestReadData* reply, int* value);
    static bool parseBgain(PackageRequestReadData* reply, int* value);
    // The reply bytes; the array keeps its value on a failed reply.
    static bool parseScannerBase(PackageRequestReadData* reply, QByteArray* out);
    // The array keeps the last good counters when the reply is bad, in contrast to the
    // ParseSender_ functions above, which empty theirs.
    static bool ParseBitErrorRateData(PackageRequestReadData* reply, QByteArray* out);

    // ---- Sending-card DVI, EDID and input ----------------------------------
    static PackageRequestReadData* readDviMode(const QString& portName, unsigned char device, int timeout,
                                               const QString& tag);
    // The two int arguments, time-out and value, are separated by the tag; only the flag and the
    // value could be swapped unnoticed.
    static PackageRequestWriteData* writeDviMode(const QString& portName, unsigned char device, int timeout,
                                                 const QString& tag, bool broadcast, int value);
    // Two parsers carry the name parseDviSelect: one decodes the byte to an int, the other copies
    // it into an array.
    static PackageRequestReadData* readDviSelect(const QString& portName, unsigned char device, int timeout,
                                                 const QString& tag);
    // The value reads back as one byte, so numbers above 255 cannot make the round trip.
    static PackageRequestWriteData* writeDviSelect(const QString& portName, unsigned char device, int timeout,
                                                   const QString& tag, bool broadcast, int value);
    // Height, offset X, offset Y, width (8 bytes from 0x02000026).
    static PackageRequestReadData* readDVIInfo(const QString& portName, unsigned char device, int timeout,
                                               const QString& tag);
    // The 10-byte geometry block: width rounded up to a multiple of 8,
    // height, offset X, offset Y, exact width.
    static PackageRequestWriteData* writeDVIInfo(const QString& portName, unsigned char device, int timeout,
                                                 const QString& tag, bool broadcast, unsigned short width,
                                                 unsigned short height, unsigned short offsetX,
                                                 unsigned short offsetY);
    // Takes the width alone. writeDVIInfo sends the width twice, rounded up to a multiple of 8 and
    // exact: 1366 travels as 1368 and as 1366. Prefer that block write when the whole geometry
    // changes.
    static PackageRequestWriteData* writeDVIWidth(const QString& portName, unsigned char device, int timeout,
                                                  const QString& tag, bool broadcast, unsigned short width);
    // A single-value write: until the matching width is sent, the card holds the new height with
    // the old width.
    static PackageRequestWriteData* writeDVIHeight(const QString& portName, unsigned char device, int timeout,
                                                   const QString& tag, bool broadcast, unsigned short height);
    // The two offsets are also part of the 8 bytes that readDVIInfo fetches. Use that read when
    // width and height are needed with them.
    static PackageRequestReadData* readDviOffsetX(const QString& portName, unsigned char device, int timeout,
                                                  const QString& tag);
    static PackageRequestReadData* readDviOffsetY(const QString& portName, unsigned char device, int timeout,
                                                  const QString& tag);
    // The matching parser first sets its flag to false and raises it only for a byte of 1. A false
    // flag can therefore mean "not interlaced" or "bad reply"; the return value tells which.
    static PackageRequestReadData* readsenderEdidinterlacedflag(const QString& portName, unsigned char device,
                                                                int timeout, const QString& tag);
    // Answered with raw bytes through parsesenderChannelDVI; the array keeps its old content when
    // the reply is bad.
    static PackageRequestReadData* readsenderChannelDVI(const QString& portName, unsigned char device, int timeout,
                                                        const QString& tag);
    static PackageRequestReadData* readsenderDVI1(const QString& portName, unsigned char device, int timeout,
                                                  const QString& tag);
    static PackageRequestReadData* readsenderDVI2(const QString& portName, unsigned char device, int timeout,
                                                  const QString& tag);
    // Its parser stands apart from the others of this group, in the one-byte copy family further
    // down, and accepts a reply of exactly one byte.
    static PackageRequestReadData* readsenderSourceType(const QString& portName, unsigned char device, int timeout,
                                                        const QString& tag);
    // The parser for this reply drops the verb and is called parseDviOf4KInfo.
    static PackageRequestReadData* ReadDviOf4KInfo(const QString& portName, unsigned char device, int timeout,
                                                   const QString& tag);
    static PackageRequestReadData* readDisplayMode(const QString& portName, unsigned char device, int timeout,
                                                   const QString& tag);
    // The block read here is the one writeSenderEDIDSpace writes. The input EDID of the
    // video-control area is a different place with its own functions.
    static PackageRequestReadData* readSenderEDIDSpace(const QString& portName, unsigned char device, int timeout,
                                                       const QString& tag);
    static PackageRequestReadData* ReadSender_InputEDIDInfo(const QString& portName, unsigned char device,
                                                            int timeout, const QString& tag);
    // Information and command are two registers. The parser ParseSender_InputEDIDCmdInfo empties
    // its array before the check.
    static PackageRequestReadData* ReadSender_InputEDIDCmdInfo(const QString& portName, unsigned char device,
                                                               int timeout, const QString& tag);
    // Fixed-length writes of the caller's bytes: the first N bytes are sent;
    // an array shorter than N gives null.
    static PackageRequestWriteData* writeDviOffsetX(const QString& portName, unsigned char device, int timeout,
                                                    const QString& tag, bool broadcast, const QByteArray& data);
    // Wants bytes, not a number, so the caller fixes the byte order. A short array gives null,
    // which must be tested before sending.
    static PackageRequestWriteData* writeDviOffsetY(const QString& portName, unsigned char device, int timeout,
                                                    const QString& tag, bool broadcast, const QByteArray& data);
    // Extra bytes behind the fixed length are ignored, so an array that is too long for this
    // register does not show up as an error.
    static PackageRequestWriteData* writesenderChannelDVI(const QString& portName, unsigned char device,
                                                          int timeout, const QString& tag, bool broadcast,
                                                          const QByteArray& data);
    // The two DVI writes have separate registers and identical signatures; choose by name.
    static PackageRequestWriteData* writesenderDVI1(const QString& portName, unsigned char device, int timeout,
                                                    const QString& tag, bool broadcast, const QByteArray& data);
    static PackageRequestWriteData* writesenderDVI2(const QString& portName, unsigned char device, int timeout,
                                                    const QString& tag, bool broadcast, const QByteArray& data);
    // Takes its code as the first byte or bytes of an array. An enumeration for input connectors
    // exists further down, but it belongs to the video processors.
    static PackageRequestWriteData* writesenderSourceType(const QString& portName, unsigned char device,
                                                          int timeout, const QString& tag, bool broadcast,
                                                          const QByteArray& data);
    // Takes a broadcast flag after the tag, while the input EDID writes at the end of this group
    // have none.
    static PackageRequestWriteData* WriteDviOf4KInfo(const QString& portName, unsigned char device, int timeout,
                                                     const QString& tag, bool broadcast, const QByteArray& data);
    // setHDEnable further down has a similar name but no broadcast flag and sends one byte; the
    // two are not overloads of each other.
    static PackageRequestWriteData* writeHDEnable(const QString& portName, unsigned char device, int timeout,
                                                  const QString& tag, bool broadcast, const QByteArray& data);
    // An EDID shorter than the register's length is refused with null, so a truncated file does
    // not overwrite part of the card's EDID.
    static PackageRequestWriteData* writeSenderEDIDSpace(const QString& portName, unsigned char device,
                                                         int timeout, const QString& tag, bool broadcast,
                                                         const QByteArray& edid);
    // Input EDID of the video-control area, for every port and card.
    static PackageRequestWriteData* SetSender_InputEDIDInfo(const QString& portName, unsigned char device,
                                                            int timeout, const QString& tag, const QByteArray& data);
    // No broadcast flag and no port or card index: the builder addresses every port and card by
    // itself. It goes with SetSender_InputEDIDInfo, and the caller decides the order of the two
    // packages.
    static PackageRequestWriteData* SetSender_InputEDIDCmdInfo(const QString& portName, unsigned char device,
                                                               int timeout, const QString& tag,
                                                               const QByteArray& data);

    // Parsers of this group leave their out-parameters as they were on a
    // failed reply, except where noted.
    static bool parseDVIInfo(PackageRequestReadData* reply, unsigned short& width, unsigned short& height,
                             unsigned short& offsetX, unsigned short& offsetY);
    // Gives the mode as an int and leaves the old one in place on a bad reply, so a caller can
    // poll into the same variable.
    static bool parseDviMode(PackageRequestReadData* reply, int* value);
    // Same signature as parseDviMode. Both replies become an int, which makes a mix-up hard to see
    // in the result.
    static bool parseDisplayMode(PackageRequestReadData* reply, int* value);
    // The flag is set to false first; true only for a reply byte of 1.
    static bool parsesenderEdidinterlacedflag(PackageRequestReadData* reply, bool& interlaced);
    // The Y parser is declared before the X parser, the reverse of the reads. Pick by name, not by
    // position.
    static bool parseDviOffsetY(PackageRequestReadData* reply, QByteArray* out);
    static bool parseDviOffsetX(PackageRequestReadData* reply, QByteArray* out);
    static bool parsesenderChannelDVI(PackageRequestReadData* reply, QByteArray* out);
    // DVI2 comes before DVI1 here, whereas the reads and writes have them in rising order.
    static bool parsesenderDVI2(PackageRequestReadData* reply, QByteArray* out);
    static bool parsesenderDVI1(PackageRequestReadData* reply, QByteArray* out);
    // On failure the array still holds the bytes of the last good reply, so its being non-empty
    // proves nothing about this one.
    static bool parseDviOf4KInfo(PackageRequestReadData* reply, QByteArray* out);
    // Copies the EDID bytes without looking into them; header and checksum tests are up to the
    // caller.
    static bool parseSenderEDIDSpace(PackageRequestReadData* reply, QByteArray* out);
    // These three clear the array first; the int is not written.
    static bool ParseSender_InputEDIDInfo(PackageRequestReadData* reply, QByteArray* out, int* length);
    // The request for this reply is ReadSender_InputBackupInfo, declared in the picture option
    // group further down, and the table is 256 bytes long.
    static bool ParseSender_InputBackupInfo(PackageRequestReadData* reply, QByteArray* out, int* length);
    // Neither this function nor its two neighbours writes the int, so its earlier value stays and
    // must not be taken for a length.
    static bool ParseSender_InputEDIDCmdInfo(PackageRequestReadData* reply, QByteArray* out, int* length);

    // ---- Port distribution and rotation ------------------------------------
    // Selects one of the 16 two-byte counters each port owns in the count
    // tables (address offset 2 x type).
    enum CardType : int {
        // The only counter with a name. The enumeration has int as its fixed base, so the other
        // counters are reached with a cast: type 3 lies 6 bytes into the port's 32 bytes. Types
        // beyond 15 would belong to the next port, which is why the builders refuse them.
        CardType_ScanBoard = 0
    };

    // Port records (9 bytes each) of ports 0-3, 4-7 and 8-15. Null when the
    // range leaves the group or a write's list is missing or overruns it.
    static PackageRequestReadData* readsenderPortDataInFirst4Port(const QString& portName, unsigned char device,
                                                                  int timeout, unsigned char firstPort,
                                                                  unsigned char lastPort, const QString& tag);
    // The name counts ports from 1, the arguments from 0: this group is ports 4 to 7. First port 4
    // and last port 6 ask for three records, 27 bytes; last port 8 leaves the group and gives
    // null.
    static PackageRequestReadData* readsenderPortDataIn5To8Port(const QString& portName, unsigned char device,
                                                                int timeout, unsigned char firstPort,
                                                                unsigned char lastPort, const QString& tag);
    // Covers arguments 8 to 15, eight ports, so the full group is 72 bytes instead of the 36 of
    // the smaller groups.
    static PackageRequestReadData* readsenderPortDataIn9To16Port(const QString& portName, unsigned char device,
                                                                 int timeout, unsigned char firstPort,
                                                                 unsigned char lastPort, const QString& tag);
    // The number of records follows from the list. Starting at port 2, two records fill ports 2
    // and 3; a third would overrun the group and gives null. The records stay the caller's.
    static PackageRequestWriteData* writesenderPortDataInFirst4Port(const QString& portName, unsigned char device,
                                                                    int timeout, const QString& tag,
                                                                    bool broadcast, unsigned char firstPort,
                                                                    QList<TGProtocolParser::PortInfo*>* ports);
    // First port must be 4 to 7. A list of four fits only when it starts at port 4, so a layout
    // crossing into port 8 has to be split into two packages.
    static PackageRequestWriteData* writesenderPortDataIn5To8Port(const QString& portName, unsigned char device,
                                                                  int timeout, const QString& tag, bool broadcast,
                                                                  unsigned char firstPort,
                                                                  QList<TGProtocolParser::PortInfo*>* ports);
    // Ports 8 to 15. Convert a 16-port layout with three calls, starting at 0, 4 and 8, with lists
    // of four, four and eight records.
    static PackageRequestWriteData* writesenderPortDataIn9To16Port(const QString& portName, unsigned char device,
                                                                   int timeout, const QString& tag,
                                                                   bool broadcast, unsigned char firstPort,
                                                                   QList<TGProtocolParser::PortInfo*>* ports);

    // Receiving-card counts per port and card type (ports 0-15, types 0-15;
    // null outside).
    static PackageRequestReadData* readNumberOfCardOrScanBoardInPort(const QString& portName, unsigned char device,
                                                                     int timeout, const QString& tag, int port,
                                                                     CardType type);
    // The counter has two bytes, so the count must lie in 0 to 65535. Port, type and count are in
    // this order; an enum turns into an int silently, but an int does not turn into a CardType, so
    // most swaps are caught.
    static PackageRequestWriteData* writeNumberOfCardOrScanBoardInPort(const QString& portName,
                                                                       unsigned char device, int timeout,
                                                                       const QString& tag, bool broadcast,
                                                                       int port, CardType type, int count);
    // Port and type come back from the reply's register address; false for
    // an address outside the count table.
    static bool parseNumberOfCardOrScanBoardInPort(PackageRequestReadData* reply, int& port, CardType& type,
                                                   int* count);

    // Per-card tables of one port (ports 0-15; null when the cards from
    // `startPlace` on do not fit the port's table).
    static PackageRequestWriteData* writeEthernetPortScannerBoardLoad(const QString& portName,
                                                                      unsigned char device, unsigned char port,
                                                                      QList<QSize*>* sizes, int timeout,
                                                                      const QString& tag, bool broadcast,
                                                                      unsigned short startPlace);
    // Writes the count of one port, and port and count come before the time-out. The overload that
    // takes a map writes the whole table instead; use it when several ports change.
    static PackageRequestWriteData* writeEthernetPortZoneCount(const QString& portName, unsigned char device,
                                                               unsigned char port, unsigned short count,
                                                               int timeout, const QString& tag, bool broadcast);
    // The four lists run in parallel: entry i of each describes the same card.
    // CombineCabRotateData makes 32 bytes per first point, so three points give 96 bytes. The
    // lists and the objects in them must live until the call returns, and they are not taken over.
    static PackageRequestWriteData* writeEthernetPortScannerBoardRotate(
        const QString& portName, unsigned char device, unsigned char port, QList<float>* angles,
        QList<QPointF*>* firstPoints, QList<QPointF*>* secondPoints, QList<QSize*>* sizes, int timeout,
        const QString& tag, bool broadcast, unsigned short startPlace);

    // Rotation control registers (0x0270xxxx).
    static PackageRequestWriteData* writeSenderGlobalRotationControl(const QString& portName, unsigned char device,
                                                                     int timeout, const QString& tag, bool on);
    // The list names the ports that rotate; it is taken by value, so the caller's list is not
    // changed. Ports not in it are the ones that do not rotate, hence pass the complete set, not
    // just the change.
    static PackageRequestWriteData* writeSenderPortRotateControl(const QString& portName, unsigned char device,
                                                                 int timeout, const QString& tag,
                                                                 QList<unsigned char> rotatingPorts);
    // Takes no data, because it is a command. It belongs after the writes of rotation values, so
    // that the card works from the new ones.
    static PackageRequestWriteData* writeSenderRecalculateRotate(const QString& portName, unsigned char device,
                                                                 int timeout, const QString& tag);
    // Offset and length are neighbouring ints, and a swap compiles. The offset selects a place
    // within the rotation control data.
    static PackageRequestReadData* readRotationData(const QString& portName, unsigned char device, int timeout,
                                                    const QString& tag, int offset, int length);
    // Here the length stands between the offset and the bytes, so it must agree with what the
    // array holds.
    static PackageRequestWriteData* writeRotationData(const QString& portName, unsigned char device, int timeout,
                                                      const QString& tag, int offset, int length,
                                                      QByteArray data);

    // Distribution tables of device type 3 (ports 0-7; null outside the
    // tables). The count builders reduce the port modulo 8.
    static PackageRequestReadData* readDistributeEthernetPortScannerX(const QString& portName,
                                                                      unsigned char device,
                                                                      unsigned char portIndex,
                                                                      unsigned short cardIndex, int timeout,
                                                                      const QString& tag, unsigned int port,
                                                                      unsigned int place);
    // Two port numbers occur: portIndex is part of the package's address, port selects the row of
    // the distribution table. Both table indices are unsigned, so a place of -1 becomes
    // 4294967295, falls outside the table and gives null.
    static PackageRequestReadData* readDistributeEthernetPortScannerY(const QString& portName,
                                                                      unsigned char device,
                                                                      unsigned char portIndex,
                                                                      unsigned short cardIndex, int timeout,
                                                                      const QString& tag, unsigned int port,
                                                                      unsigned int place);
    // The value follows port and place, all numeric and therefore easy to mix. Broadcast stands
    // before them, directly after the tag.
    static PackageRequestWriteData* writeDistributeEthernetPortScannerY(const QString& portName,
                                                                        unsigned char device,
                                                                        unsigned char portIndex,
                                                                        unsigned short cardIndex, int timeout,
                                                                        const QString& tag, bool broadcast,
                                                                        unsigned int port, unsigned int place,
                                                                        int value);
    // The table goes into the named file, not into the reply. At two bytes for x and two for y,
    // its 4096 bytes hold 1024 places. parseDistributeEthernetPortScannerXY later checks that the
    // file exists and is complete, so do not move or delete it before that.
    static PackageRequestReadFile* readDistributeEthernetPortScannerXY(const QString& portName,
                                                                       unsigned char device,
                                                                       unsigned char portIndex,
                                                                       unsigned short cardIndex, int timeout,
                                                                       const QString& tag, int port,
                                                                       const QString& fileName);
    // The data comes from the named file, which must still be there when the package is processed.
    // The file name between port and offset keeps the two ints from being swapped.
    static PackageRequestWriteFile* writeDistributeEthernetPortScannerXY(const QString& portName,
                                                                         unsigned char device,
                                                                         unsigned char portIndex,
                                                                         unsigned short cardIndex, int timeout,
                                                                         const QString& tag, bool broadcast,
                                                                         int port, const QString& fileName,
                                                                         int offset);
    // The port is reduced modulo 8: port 9 reads the counter of port 1 and does not give null,
    // unlike readNumberOfCardOrScanBoardInPort. Check the port before the call if that must not
    // happen.
    static PackageRequestReadData* readDistributeNumberOfCardOrScanBoardInPort(
        const QString& portName, unsigned char device, unsigned char portIndex, unsigned short cardIndex,
        int timeout, const QString& tag, int port, CardType type);
    // As the port wraps at 8, a write for port 8 changes port 0. The caller has to keep the port
    // within 0 to 7 to hit the one it means.
    static PackageRequestWriteData* writeDistributeNumberOfCardOrScanBoardInPort(
        const QString& portName, unsigned char device, unsigned char portIndex, unsigned short cardIndex,
        int timeout, const QString& tag, bool broadcast, int port, CardType type, int count);
    // Port and place (or type) come back from the reply's register address;
    // false for an address outside the table.
    static bool parseDistributeEthernetPortScannerX(PackageRequestReadData* reply, int& port, int& place,
                                                    int* value);
    // Port and place are results here, not inputs: they are worked out from the address in the
    // reply. That lets a caller with many reads under way assign an answer without remembering its
    // request.
    static bool parseDistributeEthernetPortScannerY(PackageRequestReadData* reply, int& port, int& place,
                                                    int* value);
    // The port found here is the one after the modulo, 0 to 7. A request built for port 9 is
    // therefore reported as port 1.
    static bool parseDistributeNumberOfCardOrScanBoardInPort(PackageRequestReadData* reply, int& port,
                                                             CardType& type, int* value);
    // The file must exist and hold the whole 4096-byte table.
    static bool parseDistributeEthernetPortScannerXY(PackageRequestReadFile* reply, int& port, QString& file);

    // x, y of every point as 16-bit values; false (array kept) for a null
    // array or an empty list.
    static bool CombinePortLocData(QByteArray* out, QList<QPoint> points);
    // Appends the low `count` bytes (0-4) of `value`, least significant first.
    static bool ConvertInt32ToByte(QByteArray* out, uint value, uchar count);

    // ---- Receiving-card gamma tables, commands, mapping --------------------
    static PackageRequestWriteData* writeScannerBoardRecalculateCmd(const QString& portName, unsigned char device,
                                                                    unsigned char portIndex,
                                                                    unsigned short cardIndex, int timeout,
                                                                    const QString& tag);
    // Null unless `data` holds the command's 11 bytes.
    static PackageRequestWriteData* writeScannerMoudleOperCmd(const QString& portName, unsigned char device,
                                                              unsigned char portIndex, unsigned short cardIndex,
                                                              int timeout, const QString& tag, bool broadcast,
                                                              QByteArray data);
    // A command without data from the caller. With broadcast set it is not limited to the card
    // given by port and card index.
    static PackageRequestWriteData* SaveScannerFontLibToFlash(const QString& portName, unsigned char device,
                                                              unsigned char portIndex, unsigned short cardIndex,
                                                              int timeout, const QString& tag, bool broadcast);
    // Null for an empty array.
    static PackageRequestWriteData* WriteBitErrorRateClearData(const QString& portName, unsigned char device,
                                                               unsigned char portIndex, unsigned short cardIndex,
                                                               int timeout, const QString& tag, QByteArray data);
    // Two bools follow each other, broadcast first, then the switch. A swapped call compiles, and
    // "switch this card on" (false, true) would turn into "switch off" with broadcast.
    static PackageRequestWriteData* WriteScanerMapping(const QString& portName, unsigned char device,
                                                       unsigned char portIndex, unsigned short cardIndex,
                                                       int timeout, const QString& tag, bool broadcast, bool on);
    // The parser parseConfigRegister keeps the array on failure, which suits the sequence of
    // reading, changing some bits and writing back.
    static PackageRequestReadData* readConfigRegister(const QString& portName, unsigned char device,
                                                      unsigned char portIndex, unsigned short cardIndex,
                                                      int timeout, const QString& tag);
    // Writes the register as a whole from the caller's bytes. To change a part, first read the
    // present content and alter the copy.
    static PackageRequestWriteData* writeConfigRegister(const QString& portName, unsigned char device,
                                                        unsigned char portIndex, unsigned short cardIndex,
                                                        int timeout, const QString& tag, bool broadcast,
                                                        QByteArray data);
    // Writes the first `length` bytes; null when `data` is shorter.
    static PackageRequestWriteData* WriteMappingFrontToScaner(const QString& portName, unsigned char device,
                                                              unsigned char portIndex, unsigned short cardIndex,
                                                              int timeout, const QString& tag, bool broadcast,
                                                              QByteArray data, unsigned short length);
    // The 1024-byte red gamma table, into a file or as data.
    static PackageRequestReadFile* readRedGammaTable(const QString& portName, unsigned char device,
                                                     unsigned char portIndex, unsigned short cardIndex,
                                                     int timeout, const QString& tag, const QString& fileName);
    // Without a file name the 1024 bytes come back inside the package. Use the parseRedGammaTable
    // overload for a data reply, which checks it but copies nothing.
    static PackageRequestReadData* readRedGammaTable(const QString& portName, unsigned char device,
                                                     unsigned char portIndex, unsigned short cardIndex,
                                                     int timeout, const QString& tag);
    // Chosen by a file name and an offset at the end. The file has to exist until the package has
    // been processed, because the package is given its name.
    static PackageRequestWriteFile* writeRedGammaTable(const QString& portName, unsigned char device,
                                                       unsigned char portIndex, unsigned short cardIndex,
                                                       int timeout, const QString& tag, bool broadcast,
                                                       const QString& fileName, int offset);
    // Chosen by a byte array at the end and no offset. To write a table in parts, use
    // writeRedGammaTableData instead.
    static PackageRequestWriteData* writeRedGammaTable(const QString& portName, unsigned char device,
                                                       unsigned char portIndex, unsigned short cardIndex,
                                                       int timeout, const QString& tag, bool broadcast,
                                                       QByteArray data);
    // Offset builders: null for a negative offset.
    static PackageRequestWriteData* writeRedGammaTableData(const QString& portName, unsigned char device,
                                                           unsigned char portIndex, unsigned short cardIndex,
                                                           int timeout, const QString& tag, bool broadcast,
                                                           QByteArray data, int offset);
    // The 8192-byte extended gamma table.
    static PackageRequestReadFile* readSender_RedGammaTable(const QString& portName, unsigned char device,
                                                            unsigned char portIndex, unsigned short cardIndex,
                                                            int timeout, const QString& tag,
                                                            const QString& fileName);
    // The extended table has 8192 bytes, eight times the plain one, so files of the two kinds must
    // not be exchanged although the parameter lists are alike.
    static PackageRequestWriteFile* writeSender_RedGammaTable(const QString& portName, unsigned char device,
                                                              unsigned char portIndex, unsigned short cardIndex,
                                                              int timeout, const QString& tag, bool broadcast,
                                                              const QString& fileName, int offset);
    // A table sent in parts uses rising offsets: with parts of 1024 bytes, 0 to 7168 in eight
    // packages. A negative offset gives null and does not address anything before the table.
    static PackageRequestWriteData* writeSender_RedGammaTableData(const QString& portName, unsigned char device,
                                                                  unsigned char portIndex,
                                                                  unsigned short cardIndex, int timeout,
                                                                  const QString& tag, bool broadcast,
                                                                  QByteArray data, int offset);

    // `out` keeps its content on failure.
    static bool parseConfigRegister(PackageRequestReadData* reply, QByteArray* out);
    // True when the whole table arrived; the caller takes it from the reply.
    static bool parseRedGammaTable(PackageRequestReadData* reply);
    // `file` is emptied first and set to the reply's path when that file
    // holds the whole table.
    static bool parseRedGammaTable(PackageRequestReadFile* reply, QString& file);
    // Expects 8192 bytes in the file, against 1024 for parseRedGammaTable. The string is emptied
    // first, so after a failure it does not point at an old file.
    static bool parseSender_RedGammaTable(PackageRequestReadFile* reply, QString& file);

    // ---- Video window, 3D, audio, backup, controller information -----------
    // 3D model numbers the sending card knows.
    enum Model3D : int {
        // The numbers are the codes the card uses, not a running index; note the gaps between 0, 8
        // and 24. Do not derive one from the position in a list box.
        Model3D_0 = 0,
        Model3D_8 = 8,
        Model3D_24 = 24
    };
    // Audio control byte; 255 stands for a byte the card should not report.
    enum AudioControl : int {
        // Parsers return 255 as a value of its own, so compare with AudioControl_Unknown before
        // treating the result as a switch state.
        AudioControl_0 = 0,
        AudioControl_1 = 1,
        AudioControl_Unknown = 255
    };

    static PackageRequestReadData* readsenderVideoscalingmode(const QString& portName, unsigned char device,
                                                              int timeout, const QString& tag);
    // The mode goes in as a plain byte. pryl_writesenderVideoscalingmode is the processors'
    // counterpart, with a typed argument and another register block.
    static PackageRequestWriteData* writesenderVideoscalingmode(const QString& portName, unsigned char device,
                                                                int timeout, const QString& tag, bool broadcast,
                                                                unsigned char mode);
    // Its reply is copied as bytes by parsereadsenderVideosValue, whose name carries "read" as
    // well.
    static PackageRequestReadData* readsenderVideosValue(const QString& portName, unsigned char device,
                                                         int timeout, const QString& tag);
    static PackageRequestReadData* readsenderVideoscreenoffset(const QString& portName, unsigned char device,
                                                               int timeout, const QString& tag);
    // The fixed-length writes below are null when `data` is too short.
    static PackageRequestWriteData* writesenderVideoscreenoffset(const QString& portName, unsigned char device,
                                                                 int timeout, const QString& tag,
                                                                 QByteArray data);
    // A cut selects part of the input picture, the window rectangle places the result. They are
    // separate registers with separate parsers, so their bytes must not be exchanged.
    static PackageRequestReadData* readsenderVideoinputcut(const QString& portName, unsigned char device,
                                                           int timeout, const QString& tag);
    // Has a broadcast flag between tag and data, as the window rectangle write does; the screen
    // offset write above has none.
    static PackageRequestWriteData* writesenderVideoinputcut(const QString& portName, unsigned char device,
                                                             int timeout, const QString& tag, bool broadcast,
                                                             QByteArray data);
    static PackageRequestReadData* readsenderVideowindowrect(const QString& portName, unsigned char device,
                                                             int timeout, const QString& tag);
    // The bytes must be complete: a short array gives null. Start from a good
    // parsereadsenderVideowindowrect result when only one side changes.
    static PackageRequestWriteData* writesenderVideowindowrect(const QString& portName, unsigned char device,
                                                               int timeout, const QString& tag, bool broadcast,
                                                               QByteArray data);
    // The answer becomes a bool through parseSenderEnable3DStateSpace, which leaves the flag alone
    // when the reply is bad.
    static PackageRequestReadData* readSenderEnable3DStateSpace(const QString& portName, unsigned char device,
                                                                int timeout, const QString& tag);
    // Broadcast and state are two bools in a row; read the call twice, since the compiler cannot
    // tell them apart.
    static PackageRequestWriteData* writeSenderEnable3DStateSpace(const QString& portName, unsigned char device,
                                                                  int timeout, const QString& tag,
                                                                  bool broadcast, bool on);
    // The same reply can be taken in two ways: parseSenderThreeDPerSpace copies the bytes,
    // parseSenderThreeDPerSpaceOther decodes a switch and a model.
    static PackageRequestReadData* readSenderThreeDPerSpace(const QString& portName, unsigned char device,
                                                            int timeout, const QString& tag);
    // Writes the 3D parameters as one run of bytes, so a value that should stay must be filled in
    // from an earlier read.
    static PackageRequestWriteData* writeSenderThreeDPerSpace(const QString& portName, unsigned char device,
                                                              int timeout, const QString& tag, bool broadcast,
                                                              QByteArray data);
    // Parse_AudioControl gives the raw bytes, Parse_AudioControlOther the decoded control value.
    // They differ on failure: the first empties its array, the second keeps its output.
    static PackageRequestReadData* Read_AudioControl(const QString& portName, unsigned char device, int timeout,
                                                     const QString& tag);
    // Takes an array, not an AudioControl, so 255 is not filtered out by the type; do not write
    // back an unknown value.
    static PackageRequestWriteData* Set_AudioControl(const QString& portName, unsigned char device, int timeout,
                                                     const QString& tag, bool broadcast, QByteArray data);
    // The parser parseSenderBKinfo belongs to the one-byte copy family, so a reply of two bytes is
    // refused.
    static PackageRequestReadData* readSenderBKinfo(const QString& portName, unsigned char device, int timeout,
                                                    const QString& tag);
    static PackageRequestWriteData* writeSenderBKinfo(const QString& portName, unsigned char device, int timeout,
                                                      const QString& tag, bool broadcast, QByteArray data);
    // Puts a switch and two 32-bit totals into one package. Broadcast and sync are neighbouring
    // bools, and the totals are neighbours of the same type, so a swap in either pair goes
    // unnoticed.
    static PackageRequestWriteData* setSender_EnableSyncAndTotalData(const QString& portName, unsigned char device,
                                                                     int timeout, const QString& tag,
                                                                     bool broadcast, bool sync,
                                                                     unsigned int firstTotal,
                                                                     unsigned int secondTotal);
    // Parse_ControllerBaseInfo empties the array before the check, unlike most parsers of this
    // group.
    static PackageRequestReadData* Read_ControllerBaseInfo(const QString& portName, unsigned char device,
                                                           int timeout, const QString& tag);
    // Hot-backup table at base + offset; null for a negative length or, for
    // the write, an array shorter than `length`.
    static PackageRequestReadData* readHotBackUpInfo(const QString& portName, unsigned char device, int timeout,
                                                     const QString& tag, int base, int offset, int length);
    // The address is the sum of base and offset, for example 0x100 and 0x20 give 0x120. Three ints
    // stand side by side; only a negative length or a short array is refused, so the order of
    // base, offset and length needs care.
    static PackageRequestWriteData* writeHotBackUpInfo(const QString& portName, unsigned char device,
                                                       int timeout, const QString& tag, bool broadcast, int base,
                                                       int offset, int length, QByteArray data);

    // Unless a parser says otherwise, its out-parameters keep their values
    // when the reply fails the check.
    static bool parsereadsenderVideoscreenoffset(PackageRequestReadData* reply, QByteArray* out);
    // Keeps the previous rectangle on a bad reply. The bytes are in the form that
    // writesenderVideowindowrect takes, so the two fit together for a change of one value.
    static bool parsereadsenderVideowindowrect(PackageRequestReadData* reply, QByteArray* out);
    static bool parsereadsenderVideoinputcut(PackageRequestReadData* reply, QByteArray* out);
    // The result is undecoded; split it only after a true result, as an old array may still be in
    // place otherwise.
    static bool parsereadsenderVideosValue(PackageRequestReadData* reply, QByteArray* out);
    // The flag is a reference and keeps its value on failure. Start it with the state that should
    // count while the card has not answered.
    static bool parseSenderEnable3DStateSpace(PackageRequestReadData* reply, bool& enabled);
    static bool parseSenderThreeDPerSpace(PackageRequestReadData* reply, QByteArray* out);
    // Fills both outputs on success. The model codes are 0, 8 and 24, so it should be compared
    // with the enumeration and not used as an index.
    static bool parseSenderThreeDPerSpaceOther(PackageRequestReadData* reply, bool& enabled, Model3D& model);
    // AudioControl_Unknown is a possible result of a good reply; a true result alone does not mean
    // that the state is 0 or 1.
    static bool Parse_AudioControlOther(PackageRequestReadData* reply, AudioControl& control);
    // These two clear `out` first.
    static bool Parse_AudioControl(PackageRequestReadData* reply, QByteArray* out);
    // The array is empty after a failure, so nothing of an earlier controller remains in it when
    // the same variable is used for several devices.
    static bool Parse_ControllerBaseInfo(PackageRequestReadData* reply, QByteArray* out);

    // ---- Software space, parameter saving, raw registers -------------------
    // Device kinds a special packet can address; the value goes unchanged
    // into the package's device type.
    enum DeviceTypes : int {
        // The codes go into the package unchanged, so they must not be renumbered. There is no 2
        // in the list; the distribution tables use device type 3.
        DeviceType_SenderCard = 0,
        DeviceType_ScanBoard = 1,
        DeviceType_PortDistribution = 3
    };

    // Software space from 0x05000000 + offset (a 32-bit sum). The write sends
    // the first `length` bytes and is null when `data` is shorter; the read
    // is null for a negative length.
    static PackageRequestReadData* readSoftwareSpace(const QString& portName, unsigned char device, int timeout,
                                                     const QString& tag, int offset, int length);
    // An offset of 0x100 addresses 0x05000100. Offset and length are neighbouring ints, and the
    // array has to hold at least length bytes; a longer one is cut, a shorter one gives null.
    static PackageRequestWriteData* writeSoftwareSpace(const QString& portName, unsigned char device, int timeout,
                                                       const QString& tag, bool broadcast, int offset, int length,
                                                       QByteArray data);
    // Make the card keep its current parameters over a power cycle.
    static PackageRequestWriteData* writeSaveSendCardsParameters(const QString& portName, unsigned char device,
                                                                 int timeout, const QString& tag, bool broadcast);
    // Works on receiving cards and so needs port and card index. Parameters of the sending card
    // are kept by writeSaveSendCardsParameters; after changes to both, both are needed.
    static PackageRequestWriteData* writeSaveScanBoardParameters(const QString& portName, unsigned char device,
                                                                 unsigned char portIndex, unsigned short cardIndex,
                                                                 int timeout, const QString& tag, bool broadcast);
    // Raw access at the caller's address; reads are null for a length that
    // does not fit a package (above INT_MAX, or negative).
    static PackageRequestReadData* ReadSenderRegisterAddressData(const QString& portName, unsigned char device,
                                                                 unsigned int address, int timeout,
                                                                 const QString& tag, unsigned int length);
    // The address is absolute and not compared with any table, so a typing error writes to
    // whatever register lies there. The whole array is meant to be sent, as there is no length
    // argument.
    static PackageRequestWriteData* WriteSenderRegisterAddressData(const QString& portName, unsigned char device,
                                                                   unsigned int address, int timeout,
                                                                   const QString& tag, QByteArray data);
    // The address is a signed int here, while the sending card's version takes an unsigned one. It
    // also stands before the port and card index, not after them.
    static PackageRequestWriteData* WriteScannerRegisterAddressData(const QString& portName, unsigned char device,
                                                                    int address, unsigned char portIndex,
                                                                    unsigned short cardIndex, int timeout,
                                                                    const QString& tag, QByteArray data);
    // A write of the sending card's backup information; the hot-backup table with base and offset
    // has its own pair, readHotBackUpInfo and writeHotBackUpInfo.
    static PackageRequestWriteData* SetSender_HardWareBackupInfos(const QString& portName, unsigned char device,
                                                                  int timeout, const QString& tag, bool broadcast,
                                                                  QByteArray data);
    // Keep the length: parsereadsenderReadAllParas wants it again and refuses a reply of another
    // size.
    static PackageRequestReadData* readsenderReadAllParas(const QString& portName, unsigned char device,
                                                          int timeout, const QString& tag, int length);
    // Address and length come last, in this order, after the tag. In ReadSenderRegisterAddressData
    // the address stands before the time-out.
    static PackageRequestReadData* readThresholdValueCorvaPX(const QString& portName, unsigned char device,
                                                             int timeout, const QString& tag, unsigned int address,
                                                             int length);
    // The parser gives a 16-bit version number, not text; formatting it is left to the caller.
    static PackageRequestReadData* readsenderCommunicationProtocol(const QString& portName, unsigned char device,
                                                                   int timeout, const QString& tag);
    // The reply has no parser of this name. Check it with IsPackageIntegrated and take the value
    // with ParseData or ParseBytes.
    static PackageRequestReadData* readHWVersionFlag(const QString& portName, unsigned char device, int timeout,
                                                     const QString& tag);
    // Packets of a firmware update; the server's special-packet mode around
    // them is opened and closed by the special package requests.
    static PackageRequestWriteData* WriteupdateStartspecialpack(const QString& portName, unsigned char device,
                                                                int timeout, const QString& tag, bool broadcast,
                                                                unsigned int address, QByteArray data);
    // Addresses a chosen device kind, with the kind before port and card index. The shorter
    // overload has neither; the number of arguments decides between them. The address is absolute,
    // and the server mode must be open while these packets travel.
    static PackageRequestWriteData* WriteupdateStartspecialpack(const QString& portName, unsigned char device,
                                                                DeviceTypes deviceType, unsigned char portIndex,
                                                                unsigned short cardIndex, int timeout,
                                                                const QString& tag, bool broadcast,
                                                                unsigned int address, QByteArray data);
    // Here the device type comes after port and card index, while the write above has it before
    // them. An int is not accepted as a DeviceTypes, so a copied argument order mostly fails to
    // compile.
    static PackageRequestReadData* readspecialpack(const QString& portName, unsigned char device,
                                                   unsigned char portIndex, unsigned short cardIndex,
                                                   DeviceTypes deviceType, int timeout, const QString& tag,
                                                   unsigned int address, int length);

    // The parsers of this group leave every out-parameter as it was when the
    // reply fails the check (or an out-parameter is null).
    static bool parseSenderRegisterAddressData(PackageRequestReadData* reply, unsigned int length, QByteArray* out);
    // The expected length comes last, after the array; parseSenderRegisterAddressData has it
    // before the array.
    static bool parsereadsenderReadAllParas(PackageRequestReadData* reply, QByteArray* out, int length);
    // The length is an expectation. When it does not match the reply, the result is false and the
    // array keeps its earlier content.
    static bool parseThresholdValueCorvaPX(PackageRequestReadData* reply, QByteArray* out, int length);
    // The version is a reference and stays as it was on failure, so a start value of 0 can mark
    // "not read yet".
    static bool parsereadsenderCommunicationProtocol(PackageRequestReadData* reply, unsigned short& version);
    // The one-byte copy family: a complete reply of exactly one byte leaves
    // `out` holding that byte. The names say which reply the caller expects.
    static bool parseSourceState(PackageRequestReadData* reply, QByteArray* out);
    // "Exactly one byte" also shuts out replies that are too long, which catches a reply of a
    // multi-byte read handed over by mistake.
    static bool parseMirrorFlip1_3(PackageRequestReadData* reply, QByteArray* out);
    static bool parseMirrorFlip4_6(PackageRequestReadData* reply, QByteArray* out);
    // Copies the status byte without splitting it into ports; the bits are for the caller to test.
    static bool parseOPTPortStatus(PackageRequestReadData* reply, QByteArray* out);
    static bool parseCascadeModeofDVI(PackageRequestReadData* reply, QByteArray* out);
    // The byte is raw. writesenderMosaicorMultiSendersType takes a bool for the same setting, so
    // read and write use different forms.
    static bool parseMosaicorMultiSendersType(PackageRequestReadData* reply, QByteArray* out);
    static bool parseSelfTestMode(PackageRequestReadData* reply, QByteArray* out);
    // Goes with readSenderBKinfo in the video window group; the read and its parser stand in
    // different parts of the class.
    static bool parseSenderBKinfo(PackageRequestReadData* reply, QByteArray* out);
    static bool parsereadsenderVideoscalingmode(PackageRequestReadData* reply, QByteArray* out);
    // Serves replies of one byte, whichever of the HD enable reads they come from; the result does
    // not say which.
    static bool parseHDEnable(PackageRequestReadData* reply, QByteArray* out);
    static bool parsesenderSourceType(PackageRequestReadData* reply, QByteArray* out);
    // An overload of the int version further up. A literal nullptr as second argument would fit
    // both and does not compile; pass a typed pointer. This one yields a byte array of size 1, the
    // other a number.
    static bool parseDviSelect(PackageRequestReadData* reply, QByteArray* out);

    // ---- Screen configuration and port layout ------------------------------
    // The 15-byte hardware screen configuration record at 0x02100000 and its
    // two flag bytes at the same address.
    static PackageRequestReadData* readHardwareScreenConfig(const QString& portName, unsigned char device,
                                                            int timeout, const QString& tag);
    // The two flag bytes sit at the same address as the 15-byte record, so they are its first two
    // bytes. Reading the flags spares the rest when only the state matters.
    static PackageRequestReadData* readHardwareScreenConfigFlag(const QString& portName, unsigned char device,
                                                                int timeout, const QString& tag);
    // The order is unusual: both flag bytes come first, then broadcast, then the time-out. A bool
    // accepts any number, so a time-out placed before the flag compiles and leaves a time-out of 0
    // or 1. The write touches the start of the configuration record.
    static PackageRequestWriteData* WriteHardwareScreenConfigFlag(const QString& portName, unsigned char device,
                                                                  unsigned char first, unsigned char second,
                                                                  bool broadcast, int timeout, const QString& tag);
    // Its answer is decoded to a bool by parseComplexScreenFlag, which takes a pointer and fails
    // on a null one.
    static PackageRequestReadData* readComplexScreenFlag(const QString& portName, unsigned char device,
                                                         int timeout, const QString& tag);
    // Flag, time-out, broadcast, tag: the two bools are separated by an int that converts to bool
    // as well. Compare a call with this line argument by argument.
    static PackageRequestWriteData* WriteComplexScreenFlag(const QString& portName, unsigned char device, bool flag,
                                                           int timeout, bool broadcast, const QString& tag);
    // Sends the first 5 bytes of `data`; null when it holds fewer.
    static PackageRequestWriteData* WriteApplyScreenInfoFlag(const QString& portName, unsigned char device,
                                                             int timeout, bool broadcast, const QString& tag,
                                                             QByteArray data);
    // Load size of a receiving card (width, height).
    static PackageRequestReadData* readScanBoardSize(const QString& portName, unsigned char device,
                                                     unsigned char portIndex, unsigned short cardIndex, int timeout,
                                                     const QString& tag);
    // Width and height are 16-bit numbers, given last and in this order. parseScanBoardSize
    // returns them in the same order, so a read and a write can use the same two variables.
    static PackageRequestWriteData* writeScanBoardSize(const QString& portName, unsigned char device,
                                                       unsigned char portIndex, unsigned short cardIndex,
                                                       int timeout, const QString& tag, bool broadcast,
                                                       unsigned short width, unsigned short height);
    // The value is a 16-bit number and there is no broadcast flag; the package goes to the sending
    // card given by device.
    static PackageRequestWriteData* writeRotateTpFlag(const QString& portName, unsigned char device, int timeout,
                                                      const QString& tag, unsigned short value);
    // The 9-byte record of output port 0-15 (null for another port, whose
    // address would land in other settings).
    static PackageRequestReadData* readsenderPortData(const QString& portName, unsigned char device, int timeout,
                                                      unsigned char port, const QString& tag);
    // The record is passed by value and converted to the card's 9 bytes, with the enabled flag
    // inverted. The port number is written as 0 to 15 and is not part of PortInfo, so the caller
    // keeps track of which record belongs to which port.
    static PackageRequestWriteData* writesenderPortData(const QString& portName, unsigned char device, int timeout,
                                                        const QString& tag, bool broadcast, unsigned char port,
                                                        TGProtocolParser::PortInfo info);
    // Positions of the receiving cards of output port 0-15 from place
    // `firstPlace` on; null when they leave the port's 1024 places.
    static PackageRequestWriteData* writeEthernetPortDistribute(const QString& portName, unsigned char device,
                                                                unsigned char port, QList<QPoint> positions,
                                                                int timeout, const QString& tag, bool broadcast,
                                                                unsigned short firstPlace);
    // The whole zone count table; an empty map writes no bytes.
    static PackageRequestWriteData* writeEthernetPortZoneCount(const QString& portName, unsigned char device,
                                                               QMap<unsigned char, unsigned short> counts,
                                                               int timeout, const QString& tag, bool broadcast);
    // The port offset table; an empty offset map writes no bytes, a port
    // without a size makes the builder return null.
    static PackageRequestWriteData* writesenderPortOffsetDataForRotate(const QString& portName,
                                                                       unsigned char device, int timeout,
                                                                       const QString& tag, bool broadcast,
                                                                       QMap<unsigned char, QPointF*> offsets,
                                                                       QMap<unsigned char, QSize*> sizes);

    // Out-parameters keep their values on a failed reply (or a null one).
    // Note the order: columns (byte 11) before rows (byte 10).
    static bool parseHardwareScreenConfig(PackageRequestReadData* reply, unsigned char* state,
                                          unsigned char* marker, unsigned short* screenX, unsigned short* screenY,
                                          unsigned short* cabinetWidth, unsigned short* cabinetHeight,
                                          unsigned short* columns, unsigned short* rows,
                                          unsigned short* cabinetsPerPort, unsigned char* wiringType);
    // Writes through the pointer only on a good reply. A false flag left from before looks the
    // same as a false flag read now, so use the return value.
    static bool parseComplexScreenFlag(PackageRequestReadData* reply, bool* flag);
    // Both references are changed together or not at all, as a failed check leaves them as they
    // were.
    static bool parseScanBoardSize(PackageRequestReadData* reply, unsigned short& width, unsigned short& height);
    // Appends one new record per 9 reply bytes (the caller owns them).
    static bool parsesenderPortData(PackageRequestReadData* reply, QList<TGProtocolParser::PortInfo*>* ports);

    // ---- Redundancy, master/slave, link status -----------------------------
    // Role of output port 0-15 (null for another port): 0x00 master, 0x80
    // slave.
    static PackageRequestWriteData* SetMasterOrSlave(const QString& portName, unsigned char device, int timeout,
                                                     const QString& tag, bool broadcast, int port, bool master);
    // The whole bank (ports 0-3, 4-7 or 8-15) that holds `port`.
    static PackageRequestWriteData* setMasterOrSlaveForDevMaster(const QString& portName, unsigned char device,
                                                                 int timeout, const QString& tag, bool broadcast,
                                                                 int port, bool master);
    // The three reads follow the banks that setMasterOrSlaveForDevMaster writes: port 5 lies in
    // the bank 4 to 7, so that function gives ports 4, 5, 6 and 7 the same role.
    static PackageRequestReadData* readsenderMasterOrSlavePort0_3(const QString& portName, unsigned char device,
                                                                  int timeout, const QString& tag);
    // Ports are counted from 0 in this name, as in the role functions; the status reads below
    // count from 1.
    static PackageRequestReadData* readsenderMasterOrSlavePort4_7(const QString& portName, unsigned char device,
                                                                  int timeout, const QString& tag);
    // The last bank is twice as wide as the others and its parser adds eight flags instead of
    // four.
    static PackageRequestReadData* readsenderMasterOrSlavePort8_15(const QString& portName, unsigned char device,
                                                                   int timeout, const QString& tag);
    // The name counts from 1, so 1_4 is the bank of ports 0 to 3. Position 0 of the parsed list is
    // the first port.
    static PackageRequestReadData* readsenderRedundantStatus1_4(const QString& portName, unsigned char device,
                                                                int timeout, const QString& tag);
    static PackageRequestReadData* readsenderRedundantStatus5_8(const QString& portName, unsigned char device,
                                                                int timeout, const QString& tag);
    // Ports 8 to 15 by index. A device with fewer ports has no use for this request, so the caller
    // decides from the port count whether to send it.
    static PackageRequestReadData* readsenderRedundantStatus9_16(const QString& portName, unsigned char device,
                                                                 int timeout, const QString& tag);
    // Link state only. When redundancy is wanted as well, readsenderLinkRedundantStatus1_4 fetches
    // both in one request.
    static PackageRequestReadData* readsenderPortLinkStatus1_4(const QString& portName, unsigned char device,
                                                               int timeout, const QString& tag);
    static PackageRequestReadData* readsenderPortLinkStatus5_8(const QString& portName, unsigned char device,
                                                               int timeout, const QString& tag);
    static PackageRequestReadData* readsenderPortLinkStatus9_16(const QString& portName, unsigned char device,
                                                                int timeout, const QString& tag);
    // One request instead of two, so both states come from the same reply and belong to the same
    // moment.
    static PackageRequestReadData* readsenderLinkRedundantStatus1_4(const QString& portName, unsigned char device,
                                                                    int timeout, const QString& tag);
    static PackageRequestReadData* readsenderLinkRedundantStatus5_8(const QString& portName, unsigned char device,
                                                                    int timeout, const QString& tag);
    static PackageRequestReadData* readsenderLinkRedundantStatus9_16(const QString& portName, unsigned char device,
                                                                     int timeout, const QString& tag);
    // One byte for the optical ports, copied by parseOPTPortStatus; it is not a list of flags like
    // the other status replies.
    static PackageRequestReadData* readOPTPortStatus(const QString& portName, unsigned char device, int timeout,
                                                     const QString& tag);

    // One flag per port, first port first, appended to what the lists hold;
    // nothing is appended when the reply fails the check.
    static bool parsereadsenderMasterOrSlavePort0_3(PackageRequestReadData* reply, QList<bool>& slaves);
    // Appends four flags behind what is there. Parsing the banks 0-3, 4-7 and 8-15 in turn into
    // one empty list gives 16 flags with the port as index, but only if every call succeeds: a
    // failed one adds nothing and shifts those after it.
    static bool parsereadsenderMasterOrSlavePort4_7(PackageRequestReadData* reply, QList<bool>& slaves);
    // Appends eight flags. A true flag means slave, the role written as 0x80; GetIsSalve tests
    // that bit 7.
    static bool parsereadsenderMasterOrSlavePort8_15(PackageRequestReadData* reply, QList<bool>& slaves);
    // Clear the list before each poll. Without that the second reply lands at positions 4 to 7,
    // and the first port still shows its old state.
    static bool parsereadsenderRedundantStatus1_4(PackageRequestReadData* reply, QList<bool>& redundant);
    static bool parsereadsenderRedundantStatus5_8(PackageRequestReadData* reply, QList<bool>& redundant);
    // Ports 9 to 16 in the name are indices 8 to 15; in a fresh list they stand at positions 0 to
    // 7.
    static bool parsereadsenderRedundantStatus9_16(PackageRequestReadData* reply, QList<bool>& redundant);
    // A failed reply and a reply with no link are different: the first adds nothing and returns
    // false, the second adds false flags and returns true.
    static bool parsereadsenderPortLinkStatus1_4(PackageRequestReadData* reply, QList<bool>& link);
    static bool parsereadsenderPortLinkStatus5_8(PackageRequestReadData* reply, QList<bool>& link);
    static bool parsereadsenderPortLinkStatus9_16(PackageRequestReadData* reply, QList<bool>& link);
    // Fills two lists from one reply. Both are QList<bool>, redundancy first and link second, so a
    // swap compiles. On success they grow by the same number of flags.
    static bool parsereadsenderLinkRedundantStatus1_4(PackageRequestReadData* reply, QList<bool>& redundant,
                                                      QList<bool>& link);
    static bool parsereadsenderLinkRedundantStatus5_8(PackageRequestReadData* reply, QList<bool>& redundant,
                                                      QList<bool>& link);
    // Appends to both lists for the upper eight ports. Use lists of equal length on entry, or the
    // two no longer share an index per port.
    static bool parsereadsenderLinkRedundantStatus9_16(PackageRequestReadData* reply, QList<bool>& redundant,
                                                       QList<bool>& link);
    // Bit 7 of a master/slave byte.
    static bool GetIsSalve(unsigned char value);

    // ---- DVI layout, input selection, signal state -------------------------
    // Codes that travel as one byte; the callers give them their meaning.
    enum DviSelectMode : int {};
    // 1, 2 or 3; 255 when the port takes no DVI input.
    enum PortSelDvi : int {};
    // Has no named values, but with int as fixed base it can hold any int through a cast. As the
    // code travels in one byte, only 0 to 255 can be represented on the card.
    enum CascadeModeofDVI : int {};

    // Sending card, shape S, all writes without a broadcast flag.
    static PackageRequestReadData* readsenderModeAndSelect(const QString& portName, unsigned char device,
                                                           int timeout, const QString& tag);
    // The switch comes before the mode. A bool is not accepted as a DviSelectMode, so the reversed
    // order does not compile.
    static PackageRequestWriteData* writesenderModeAndSelect(const QString& portName, unsigned char device,
                                                             int timeout, const QString& tag, bool on,
                                                             DviSelectMode mode);
    // Its parser delivers a rectangle and a separate width; the exact and the rounded width need
    // not be equal, as writeDVIInfo shows.
    static PackageRequestReadData* readsenderDviAllParas(const QString& portName, unsigned char device,
                                                         int timeout, const QString& tag);
    // Gives one yes or no for DVI presence. The state by connector comes from
    // readSourceSingalState, whose byte is tested with isSourceSignal.
    static PackageRequestReadData* readsenderIsHasDVISignal(const QString& portName, unsigned char device,
                                                            int timeout, const QString& tag);
    // The switch reads as 0x20 for on and 0x00 for off. For another byte the parser returns true
    // without touching the flag, so the flag needs a sensible value before the call.
    static PackageRequestReadData* readsenderGenlockSycnSignal(const QString& portName, unsigned char device,
                                                               int timeout, const QString& tag);
    // Takes a plain bool; the code 0x20 seen in the reply does not concern the caller.
    static PackageRequestWriteData* writesenderGenlockSycnSignal(const QString& portName, unsigned char device,
                                                                 int timeout, const QString& tag, bool on);
    // The 46 bytes from the genlock switch to the source signal state.
    static PackageRequestReadData* readsenderSourceInfoAndScreenInfo(const QString& portName, unsigned char device,
                                                                     int timeout, const QString& tag);
    // The reply is copied by parseSourceState, a byte in which isSourceSignal can test several
    // bits at once: with mask 0x03 both low bits must be set.
    static PackageRequestReadData* readSourceSingalState(const QString& portName, unsigned char device,
                                                         int timeout, const QString& tag);
    // The parser of this reply appends to its lists, so both must be emptied before a repeated
    // read.
    static PackageRequestReadData* readsendersourcemutiparas(const QString& portName, unsigned char device,
                                                             int timeout, const QString& tag);
    // Parsed by parseCascadeModeofDVI into an array of one byte; cast that byte to
    // CascadeModeofDVI to write it back.
    static PackageRequestReadData* readsenderCascadeModeofDVI(const QString& portName, unsigned char device,
                                                              int timeout, const QString& tag);
    // An int must be cast explicitly to the enumeration, which keeps a time-out or port number
    // from slipping in here.
    static PackageRequestWriteData* writesenderCascadeModeofDVI(const QString& portName, unsigned char device,
                                                                int timeout, const QString& tag,
                                                                CascadeModeofDVI mode);
    // The one-byte reply goes to parseMosaicorMultiSendersType, which does not turn it into a
    // bool.
    static PackageRequestReadData* readSenderMosaicorMultiSendersType(const QString& portName, unsigned char device,
                                                                      int timeout, const QString& tag);
    // Writes a yes or no and has no broadcast flag, so several sending cards need one package
    // each.
    static PackageRequestWriteData* writesenderMosaicorMultiSendersType(const QString& portName,
                                                                        unsigned char device, int timeout,
                                                                        const QString& tag, bool on);
    // The four 8-byte source rectangles (width, height, x, y).
    static PackageRequestReadData* readsenderFourDvi(const QString& portName, unsigned char device, int timeout,
                                                     const QString& tag);
    // The rectangle of DVI source `source` (0 to 3).
    static PackageRequestWriteData* writesenderDVISingelSource(const QString& portName, unsigned char device,
                                                               int timeout, const QString& tag,
                                                               unsigned short width, unsigned short height,
                                                               unsigned short x, unsigned short y, int source);
    // Note the order: the port comes before the time-out.
    static PackageRequestReadData* readsenderPortSelDvi(const QString& portName, unsigned char device, int port,
                                                        int timeout, const QString& tag);
    // The port is the last argument here, but stands before the time-out in the read. The value
    // 255 switches the port's DVI input off; 1, 2 and 3 are not zero-based, unlike the port.
    static PackageRequestWriteData* writesenderPortSelDvi(const QString& portName, unsigned char device,
                                                          int timeout, const QString& tag, PortSelDvi value,
                                                          int port);
    // The matching parser empties its array even for a bad reply and sets its count to 1 on
    // success; it never reports a higher number.
    static PackageRequestReadData* Read_coaxialportHWStateData(const QString& portName, unsigned char device,
                                                               int timeout, const QString& tag);

    // Out-parameters keep their values on a failed reply, except where noted.
    // Off: `inputs` gets 5F 05 58 01 appended (not cleared), `mode` is kept.
    static bool parsereadsenderModeAndSelect(PackageRequestReadData* reply, bool& on, DviSelectMode& mode,
                                             QList<unsigned char>& inputs);
    // Rectangle and width change only on a good reply. The width is an output of its own besides
    // the one inside the QRect, so decide which of the two a caller needs.
    static bool parsereadsenderDviAllParas(PackageRequestReadData* reply, QRect& rect, unsigned short& width);
    // False in the flag is a measured state only when the function returned true; otherwise it is
    // the old value.
    static bool parsereadsenderIsHasDVISignal(PackageRequestReadData* reply, bool& present);
    // A byte other than 0x20 or 0x00 leaves the flag as it was (still true).
    static bool parsereadsenderGenlockSycnSignal(PackageRequestReadData* reply, bool& on);
    // Off: `inputs` is replaced by 01 5F 05 58, `mode` is kept. Every input
    // key of `sourceSignals` (0x01, 0x05, 0x58, 0x5F, 0x61) is written on success.
    static bool parsesenderSourceInfoAndScreenInfo(PackageRequestReadData* reply, bool& genlock, bool& selectOn,
                                                   DviSelectMode& mode, QList<unsigned char>& inputs,
                                                   QMap<unsigned char, bool>& sourceSignals, QRect& screen);
    // Both lists are appended to; the fifth value of a record is in tenths,
    // the remainder dropped.
    static bool parsereadsendersourcemutiparas(PackageRequestReadData* reply, unsigned short& first,
                                               unsigned short& second, QList<float>& values, QList<QRect>& rects);
    // Keys 0 to 3 are inserted or replaced; other keys are left alone.
    static bool parsereadsenderFourDvi(PackageRequestReadData* reply, QMap<unsigned char, QRect>& rects);
    // On success the value can be 255 for a port without DVI input, so test for it before using
    // the value as a source number.
    static bool parsereadsenderPortSelDvi(PackageRequestReadData* reply, PortSelDvi& value);
    // Clears `out` first, also when the reply fails; `count` becomes 1 only
    // on success.
    static bool Parse_coaxialportHWStateData(PackageRequestReadData* reply, QByteArray* out, int* count);
    // True when every bit of `mask` is set in the source signal state byte.
    static bool isSourceSignal(unsigned char state, unsigned char mask);

    // ---- Receiving-card mode, correction, colour, cabinet ------------------
    // Receiving card, shape R. The writes of the caller's bytes send the
    // command's fixed length from the start of `data` and are null when
    // `data` is shorter.
    static PackageRequestWriteData* writeSetLockMode(const QString& portName, unsigned char device,
                                                     unsigned char portIndex, unsigned short cardIndex, int timeout,
                                                     const QString& tag, bool broadcast, const QByteArray& data);
    // The fixed length is taken from the start of the array. This write and the lock mode write
    // above have a broadcast flag; the neighbouring setters without one act on the addressed card.
    static PackageRequestWriteData* writeSetKillMode(const QString& portName, unsigned char device,
                                                     unsigned char portIndex, unsigned short cardIndex, int timeout,
                                                     const QString& tag, bool broadcast, const QByteArray& data);
    // The parser parseSelfTestMode stands in the one-byte copy family and wants exactly one byte.
    static PackageRequestReadData* readSelfTestMode(const QString& portName, unsigned char device,
                                                    unsigned char portIndex, unsigned short cardIndex, int timeout,
                                                    const QString& tag);
    // Has the broadcast flag that setSelfTestMode lacks. Apart from it the parameters are the
    // same.
    static PackageRequestWriteData* writeSelfTestMode(const QString& portName, unsigned char device,
                                                      unsigned char portIndex, unsigned short cardIndex, int timeout,
                                                      const QString& tag, bool broadcast, const QByteArray& data);
    // Without a broadcast flag in the signature, a call cannot ask for a broadcast; use
    // writeSelfTestMode for that.
    static PackageRequestWriteData* setSelfTestMode(const QString& portName, unsigned char device,
                                                    unsigned char portIndex, unsigned short cardIndex, int timeout,
                                                    const QString& tag, const QByteArray& data);
    // Addresses one receiving card by port and card index, which suits a command meant to pick out
    // a single card.
    static PackageRequestWriteData* writeBeaconStatus(const QString& portName, unsigned char device,
                                                      unsigned char portIndex, unsigned short cardIndex, int timeout,
                                                      const QString& tag, const QByteArray& data);
    static PackageRequestReadData* readCorrectionType(const QString& portName, unsigned char device,
                                                      unsigned char portIndex, unsigned short cardIndex, int timeout,
                                                      const QString& tag);
    // Switching correction on and choosing its type are two commands, this one and
    // writeCorrectionType. The class does not link them; the caller sends what is needed.
    static PackageRequestWriteData* setCorrectionOn(const QString& portName, unsigned char device,
                                                    unsigned char portIndex, unsigned short cardIndex, int timeout,
                                                    const QString& tag, const QByteArray& data);
    // The type is given as bytes in the form readCorrectionType delivers them, not as a number.
    static PackageRequestWriteData* writeCorrectionType(const QString& portName, unsigned char device,
                                                        unsigned char portIndex, unsigned short cardIndex,
                                                        int timeout, const QString& tag, const QByteArray& data);
    // Effective without a signal, so its result cannot be judged from the picture while an input
    // is present.
    static PackageRequestWriteData* setDisplayModeWhenNoSignal(const QString& portName, unsigned char device,
                                                               unsigned char portIndex, unsigned short cardIndex,
                                                               int timeout, const QString& tag,
                                                               const QByteArray& data);
    static PackageRequestWriteData* setStoreStartingLogoImage(const QString& portName, unsigned char device,
                                                              unsigned char portIndex, unsigned short cardIndex,
                                                              int timeout, const QString& tag,
                                                              const QByteArray& data);
    // Colour-temperature values: the low byte of `value`.
    static PackageRequestWriteData* writeColorTempRedValue(const QString& portName, unsigned char device,
                                                           unsigned char portIndex, unsigned short cardIndex,
                                                           int timeout, const QString& tag, bool broadcast,
                                                           int value);
    // Only the low byte travels: 300 would be sent as 44 and -1 as 255. Limit the value to 0 to
    // 255 before the call when it comes from a calculation.
    static PackageRequestWriteData* writeRedBrightness(const QString& portName, unsigned char device,
                                                       unsigned char portIndex, unsigned short cardIndex,
                                                       int timeout, const QString& tag, bool broadcast, int value);
    // The colour-temperature value and the brightness of a colour are separate functions with
    // equal parameters; check the name when copying a call.
    static PackageRequestWriteData* writeColorTempGreenValue(const QString& portName, unsigned char device,
                                                             unsigned char portIndex, unsigned short cardIndex,
                                                             int timeout, const QString& tag, bool broadcast,
                                                             int value);
    // The reply to readGreenBrightness gives the byte back through parseGreenBrightness as 0 to
    // 255, the same range this write can carry.
    static PackageRequestWriteData* writeGreenBrightness(const QString& portName, unsigned char device,
                                                         unsigned char portIndex, unsigned short cardIndex,
                                                         int timeout, const QString& tag, bool broadcast,
                                                         int value);
    static PackageRequestWriteData* writeColorTempBlueValue(const QString& portName, unsigned char device,
                                                            unsigned char portIndex, unsigned short cardIndex,
                                                            int timeout, const QString& tag, bool broadcast,
                                                            int value);
    // The three colours are sent in three packages. If one of them fails, the card is left with a
    // mixed colour setting until it is repeated.
    static PackageRequestWriteData* writeBlueBrightness(const QString& portName, unsigned char device,
                                                        unsigned char portIndex, unsigned short cardIndex,
                                                        int timeout, const QString& tag, bool broadcast, int value);
    // There is a V value for red alone, with no counterpart for green or blue in this group.
    static PackageRequestWriteData* writeColorTempVRedValue(const QString& portName, unsigned char device,
                                                            unsigned char portIndex, unsigned short cardIndex,
                                                            int timeout, const QString& tag, bool broadcast,
                                                            int value);
    // Starts an operation chosen by the bytes; it does not carry coefficient data itself, as there
    // is no address or offset to place it.
    static PackageRequestWriteData* setAreaCoefsOperate(const QString& portName, unsigned char device,
                                                        unsigned char portIndex, unsigned short cardIndex,
                                                        int timeout, const QString& tag, const QByteArray& data);
    // The matrix has no parser of its own here; check the length with IsPackageIntegrated and take
    // the bytes with ParseBytes.
    static PackageRequestReadData* readAverMatrix(const QString& portName, unsigned char device,
                                                  unsigned char portIndex, unsigned short cardIndex, int timeout,
                                                  const QString& tag);
    // Brings back coefficients from flash, the reverse of setCoefficientStore2SpiFlash. Changes
    // that were not stored before are replaced by what the flash holds.
    static PackageRequestWriteData* setCoefficientReloadFromSpiFlash(const QString& portName, unsigned char device,
                                                                     unsigned char portIndex,
                                                                     unsigned short cardIndex, int timeout,
                                                                     const QString& tag, const QByteArray& data);
    // Storing and saving are two functions with the same parameters and different commands. Do not
    // replace one by the other.
    static PackageRequestWriteData* setCoefficientStore2SpiFlash(const QString& portName, unsigned char device,
                                                                 unsigned char portIndex, unsigned short cardIndex,
                                                                 int timeout, const QString& tag,
                                                                 const QByteArray& data);
    static PackageRequestWriteData* saveCoefficientToSpiFlash(const QString& portName, unsigned char device,
                                                              unsigned char portIndex, unsigned short cardIndex,
                                                              int timeout, const QString& tag,
                                                              const QByteArray& data);
    // An erase removes what reloading would need. Send it only when new coefficients are at hand,
    // and wait for its answer before storing them.
    static PackageRequestWriteData* setCoefficientInSpiFlashErase(const QString& portName, unsigned char device,
                                                                  unsigned char portIndex,
                                                                  unsigned short cardIndex, int timeout,
                                                                  const QString& tag, const QByteArray& data);
    // Erases a different memory than the function above; the two names differ only in the middle.
    static PackageRequestWriteData* SetCoefficientInIIcFlashErase(const QString& portName, unsigned char device,
                                                                  unsigned char portIndex,
                                                                  unsigned short cardIndex, int timeout,
                                                                  const QString& tag, const QByteArray& data);
    static PackageRequestWriteData* sendSetColorRestoreMatrixAndEnable(const QString& portName,
                                                                       unsigned char device,
                                                                       unsigned char portIndex,
                                                                       unsigned short cardIndex, int timeout,
                                                                       const QString& tag,
                                                                       const QByteArray& data);
    // Sends the information part; matrix and enable switch go together through
    // sendSetColorRestoreMatrixAndEnable.
    static PackageRequestWriteData* sendSetColorRestoreInfo(const QString& portName, unsigned char device,
                                                            unsigned char portIndex, unsigned short cardIndex,
                                                            int timeout, const QString& tag,
                                                            const QByteArray& data);
    // Always sends 0xA5, which announces a read of the base information.
    static PackageRequestWriteData* writeCabinetBaseInfoFlagWhileRead(const QString& portName, unsigned char device,
                                                                      unsigned char portIndex,
                                                                      unsigned short cardIndex, int timeout,
                                                                      const QString& tag);
    // Sends the caller's flag byte or bytes. For reading, writeCabinetBaseInfoFlagWhileRead
    // supplies the fixed 0xA5 itself, so a caller does not need to know that code.
    static PackageRequestWriteData* writeCabinetBaseInfoFlag(const QString& portName, unsigned char device,
                                                             unsigned char portIndex, unsigned short cardIndex,
                                                             int timeout, const QString& tag,
                                                             const QByteArray& data);
    // Send writeCabinetBaseInfoFlagWhileRead first: its 0xA5 announces this read to the card. The
    // builder does not do so by itself.
    static PackageRequestReadData* readCabinetBaseInfo(const QString& portName, unsigned char device,
                                                       unsigned char portIndex, unsigned short cardIndex,
                                                       int timeout, const QString& tag);
    // The array must hold the complete fixed-length record; a shorter one gives null and leaves
    // the card unchanged.
    static PackageRequestWriteData* writeCabinetBaseInfo(const QString& portName, unsigned char device,
                                                         unsigned char portIndex, unsigned short cardIndex,
                                                         int timeout, const QString& tag, const QByteArray& data);
    // The number identifies a cabinet and is read card by card, as a read cannot be answered by
    // many cards in one reply.
    static PackageRequestReadData* readScannerCabinetID(const QString& portName, unsigned char device,
                                                        unsigned char portIndex, unsigned short cardIndex,
                                                        int timeout, const QString& tag);
    // Has no broadcast flag, which fits an identifier that should differ from card to card.
    static PackageRequestWriteData* setScannerCabinetID(const QString& portName, unsigned char device,
                                                        unsigned char portIndex, unsigned short cardIndex,
                                                        int timeout, const QString& tag, const QByteArray& data);
    static PackageRequestReadData* readCabinetCorrectLocationSize(const QString& portName, unsigned char device,
                                                                  unsigned char portIndex,
                                                                  unsigned short cardIndex, int timeout,
                                                                  const QString& tag);
    // Location and size are written together in one array, so read them first if only one of them
    // is to change.
    static PackageRequestWriteData* setCabinetCorrectLocationSize(const QString& portName, unsigned char device,
                                                                  unsigned char portIndex,
                                                                  unsigned short cardIndex, int timeout,
                                                                  const QString& tag, const QByteArray& data);
    static PackageRequestReadData* readBrigntnessModeParameters(const QString& portName, unsigned char device,
                                                                unsigned char portIndex, unsigned short cardIndex,
                                                                int timeout, const QString& tag);
    // The one write at the end of this group with a broadcast flag; the cabinet writes above
    // address a single card.
    static PackageRequestWriteData* writeBrigntnessModeParameters(const QString& portName, unsigned char device,
                                                                  unsigned char portIndex,
                                                                  unsigned short cardIndex, int timeout,
                                                                  const QString& tag, bool broadcast,
                                                                  const QByteArray& data);

    // ---- Sending-card picture options, input backup, U-disk playback -------
    // 120 (on) or 0 (off).
    enum ZeroFrameDelay : int {};

    // Sending card, shape S. The writes of the caller's bytes send one byte,
    // the first of `data`, and are null for an empty array.
    static PackageRequestReadData* readsenderLeftFirstThenRight(const QString& portName, unsigned char device,
                                                                int timeout, const QString& tag);
    // The argument states an order: true for left first. parsereadsenderLeftFirstThenRight gives
    // the flag back in the same sense.
    static PackageRequestWriteData* writesenderLeftFirstThenRight(const QString& portName, unsigned char device,
                                                                  int timeout, const QString& tag, bool leftFirst);
    // The model is also part of the 3D parameter block; parseSenderThreeDPerSpaceOther takes it
    // from there together with the switch.
    static PackageRequestReadData* readsenderThreeDModel(const QString& portName, unsigned char device, int timeout,
                                                         const QString& tag);
    // Takes the enumeration, so a bare number has to be cast; the codes the card knows are 0, 8
    // and 24.
    static PackageRequestWriteData* writesenderThreeDModel(const QString& portName, unsigned char device,
                                                           int timeout, const QString& tag, Model3D model);
    // Two registers share the mirror settings, 1_3 and 4_6. A complete picture of the state needs
    // both reads.
    static PackageRequestReadData* readMirrorFlip1_3(const QString& portName, unsigned char device, int timeout,
                                                     const QString& tag);
    // Sends data[0] as the whole register, so settings that share the byte are overwritten. Change
    // bits in a copy of the byte read before.
    static PackageRequestWriteData* writeMirrorFlip1_3(const QString& portName, unsigned char device, int timeout,
                                                       const QString& tag, bool broadcast, const QByteArray& data);
    static PackageRequestReadData* readMirrorFlip4_6(const QString& portName, unsigned char device, int timeout,
                                                     const QString& tag);
    // Independent of writeMirrorFlip1_3: a change that concerns both registers takes two packages.
    static PackageRequestWriteData* writeMirrorFlip4_6(const QString& portName, unsigned char device, int timeout,
                                                       const QString& tag, bool broadcast, const QByteArray& data);
    // The parser turns the byte into a ZeroFrameDelay, where 120 (0x78) is on and 0 is off.
    static PackageRequestReadData* readZeroFrameDelay(const QString& portName, unsigned char device, int timeout,
                                                      const QString& tag);
    // Takes the raw byte, so on is 0x78. An array holding 01, the usual form of "true", is neither
    // of the two codes.
    static PackageRequestWriteData* writeZeroFrameDelay(const QString& portName, unsigned char device, int timeout,
                                                        const QString& tag, bool broadcast, const QByteArray& data);
    // The write of the same name sends 00, three single bytes and a signed 16-bit value, six bytes
    // in all. A hue of -5 travels as FB FF.
    static PackageRequestReadData* readsenderVideoAllParas(const QString& portName, unsigned char device,
                                                           int timeout, const QString& tag);
    // 00, a, b, c, then d as a signed 16-bit little-endian value.
    static PackageRequestWriteData* writesenderVideoAllParas(const QString& portName, unsigned char device,
                                                             int timeout, const QString& tag, unsigned char a,
                                                             unsigned char b, unsigned char c, short d);
    // Reads the prestored state, while readHDEnable reads the present one. Both are one question
    // with two registers, so do not compare a write with the wrong read.
    static PackageRequestReadData* readHDEnablePrestore(const QString& portName, unsigned char device, int timeout,
                                                        const QString& tag);
    static PackageRequestReadData* readHDEnable(const QString& portName, unsigned char device, int timeout,
                                                const QString& tag);
    // Sends one byte and has no broadcast flag; writeHDEnable in the DVI group is the variant with
    // one.
    static PackageRequestWriteData* setHDEnable(const QString& portName, unsigned char device, int timeout,
                                                const QString& tag, const QByteArray& data);
    // The time goes in as one byte taken from the array, so the range is 0 to 255 in the card's
    // own unit.
    static PackageRequestWriteData* setHoldTime(const QString& portName, unsigned char device, int timeout,
                                                const QString& tag, const QByteArray& data);
    // The 256-byte input backup table.
    static PackageRequestReadData* readInputSourceSave(const QString& portName, unsigned char device, int timeout,
                                                       const QString& tag);
    // Names the same kind of table as readInputSourceSave, but its reply goes to
    // ParseSender_InputBackupInfo, which copies bytes. parseInputSourceSave decodes switch, count
    // and both source lists.
    static PackageRequestReadData* ReadSender_InputBackupInfo(const QString& portName, unsigned char device,
                                                              int timeout, const QString& tag);
    // At most 60 entries fit the table, and an entry needs both sources:
    // the count written is `count` bounded by 60 and by both lists' sizes.
    static PackageRequestWriteData* writeInputSourceSave(const QString& portName, unsigned char device,
                                                         int timeout, const QString& tag, bool on,
                                                         unsigned char count, QList<unsigned char> firstSources,
                                                         QList<unsigned char> secondSources);
    // The command is a raw byte without an enumeration, so the builder cannot tell a wrong code
    // from a right one by its type.
    static PackageRequestWriteData* writesender_UdiskPlayControl(const QString& portName, unsigned char device,
                                                                 int timeout, const QString& tag,
                                                                 unsigned char command);
    // Switches the sound; the volume is a separate register and is not changed by this call's
    // arguments.
    static PackageRequestWriteData* writesender_UDiskPlaySound(const QString& portName, unsigned char device,
                                                               int timeout, const QString& tag, bool on);
    // One byte, so an int of 256 would arrive as 0. Limit the number before the call.
    static PackageRequestWriteData* writesender_UDiskPlayVolume(const QString& portName, unsigned char device,
                                                                int timeout, const QString& tag,
                                                                unsigned char volume);
    // The third of the playback settings; each is sent in a package of its own, without a
    // broadcast flag.
    static PackageRequestWriteData* writesender_UDiskPlayRoundMode(const QString& portName, unsigned char device,
                                                                   int timeout, const QString& tag,
                                                                   unsigned char mode);
    // Sends 0x00 when the interface is chosen, 0x01 otherwise.
    static PackageRequestWriteData* writesender_UDiskInterfaceChoose(const QString& portName, unsigned char device,
                                                                     int timeout, const QString& tag, bool chosen);

    // Out-parameters keep their values on a failed reply.
    static bool parsereadsenderLeftFirstThenRight(PackageRequestReadData* reply, bool& leftFirst);
    // On a bad reply the model stays as it was, so Model3D_0 as start value cannot be told from a
    // read 0 without the return value.
    static bool parsereadsenderThreeDModel(PackageRequestReadData* reply, Model3D& model);
    // Compare the result with 120 and 0, not with true and false: 120 converts to true, but it is
    // not equal to 1.
    static bool parseZeroFrameDelay(PackageRequestReadData* reply, ZeroFrameDelay& delay);
    // Three of the five outputs are of the same type and stand near each other, so keep the order.
    // The hue is signed: bytes C4 FF, least significant first, are -60.
    static bool parsereadsenderVideoAllParas(PackageRequestReadData* reply, unsigned char& first,
                                             unsigned char& contrast, unsigned char& third,
                                             unsigned char& saturation, short& hue);
    // The lists are appended to; a code GetIsInputsource refuses reads as
    // 0xFF. `count` is the device's count bounded by the 60 entries the
    // table holds, so it matches what was appended.
    static bool parseInputSourceSave(PackageRequestReadData* reply, bool& on, unsigned char& count,
                                     QList<unsigned char>& firstSources, QList<unsigned char>& secondSources);
    // Input codes of the backup table: high nibble 0x0 to 0xA, low nibble 0
    // to 4.
    static bool GetIsInputsource(unsigned char code);

    // ---- Device backup and restore -----------------------------------------
    // Sending card, shape S. The flag and header writes have a fixed length
    // (1, 256 bytes) and are null when `data` is shorter. Every part of the
    // file moves through the one data register, which does not advance; a
    // negative part length gives null.
    static PackageRequestWriteData* writeBackupStartEn(const QString& portName, unsigned char device, int timeout,
                                                       const QString& tag, bool broadcast, const QByteArray& data);
    // Poll this after starting a backup. The class offers no waiting function, so the pause
    // between two requests and the time to give up are the caller's decision.
    static PackageRequestReadData* readBackupFinishFlag(const QString& portName, unsigned char device, int timeout,
                                                        const QString& tag);
    // Finish flags of backup and restore are separate; asking the wrong one can show the result of
    // an earlier action.
    static PackageRequestReadData* readRestoreFinishFlag(const QString& portName, unsigned char device, int timeout,
                                                         const QString& tag);
    // The flag can be written as well as read. One byte is taken from the array; an empty array
    // gives null.
    static PackageRequestWriteData* writeRestoreFinishFlag(const QString& portName, unsigned char device,
                                                           int timeout, const QString& tag, bool broadcast,
                                                           const QByteArray& data);
    // A third state besides the two finish flags, for the time the device works on restored data
    // after the transfer.
    static PackageRequestReadData* readRestoreWaitFinish(const QString& portName, unsigned char device, int timeout,
                                                         const QString& tag);
    // The header is 256 bytes and apart from the file data, which moves through the data register.
    static PackageRequestReadData* readBackupFileHeader(const QString& portName, unsigned char device, int timeout,
                                                        const QString& tag);
    // Needs the full 256 bytes; pad a shorter header before the call, because it is refused and
    // not filled up.
    static PackageRequestWriteData* writeBackupFileHeader(const QString& portName, unsigned char device,
                                                          int timeout, const QString& tag, bool broadcast,
                                                          const QByteArray& data);
    // There is no offset: the data register keeps its address, and the device supplies the next
    // part with each read. Requests must therefore go out one after the other in file order, and a
    // repeated request does not necessarily return the same part.
    static PackageRequestReadData* readBackupFile(const QString& portName, unsigned char device, int timeout,
                                                  const QString& tag, int length);
    // Sends the first `length` bytes of `data`.
    static PackageRequestWriteData* writeBackupFile(const QString& portName, unsigned char device, int timeout,
                                                    const QString& tag, bool broadcast, const QByteArray& data,
                                                    int length);

    // ---- Video processors: scaling, window, mosaic -------------------------
    // The processor's parameter block lives at 0x02200000, one byte per
    // register; two-byte values are little-endian. Every builder of the
    // processor groups addresses the sending card at `device` (shape S, no
    // broadcast). Enumerations travel as their low byte; a parser gives 255
    // for a reply byte outside the enumeration's range.
    enum ScalingMode : int {};
    enum MosaicMode : int {
        // A parser result for a byte outside the range. Passing it to a write would send FF, since
        // enumerations travel as their low byte; sort it out first.
        MosaicMode_Unknown = 255
    };

    // The enumeration has no named values, so a number must be cast. Only its low byte is sent:
    // 258 would arrive as 2.
    static PackageRequestWriteData* pryl_writesenderVideoscalingmode(const QString& portName, unsigned char device,
                                                                     int timeout, const QString& tag,
                                                                     ScalingMode mode);
    // The offset is signed and sent least significant byte first: -10 becomes F6 FF. An int
    // outside -32768 to 32767 is changed by the conversion before the builder sees it.
    static PackageRequestWriteData* pryl_writesenderVideoscreenoffsetX(const QString& portName, unsigned char device,
                                                                       int timeout, const QString& tag, short x);
    // Same form as the X write, with a register pair of its own. Moving both axes by single writes
    // shows the picture at an intermediate place; the next function avoids that.
    static PackageRequestWriteData* pryl_writesenderVideoscreenoffsetY(const QString& portName, unsigned char device,
                                                                       int timeout, const QString& tag, short y);
    // Puts both axes, 4 bytes, into one package. X comes first.
    static PackageRequestWriteData* pryl_writesenderVideoscreenoffsetX_Y(const QString& portName,
                                                                         unsigned char device, int timeout,
                                                                         const QString& tag, short x, short y);
    // Width, height and offsets of a cut are unsigned, as a cut lies inside the input picture; the
    // screen and window offsets are signed.
    static PackageRequestWriteData* pryl_writesenderVideoinputcutWidth(const QString& portName, unsigned char device,
                                                                       int timeout, const QString& tag,
                                                                       unsigned short width);
    // Changes one side of the cut. The processor may see an intermediate rectangle when several
    // such writes follow each other.
    static PackageRequestWriteData* pryl_writesenderVideoinputcutHeight(const QString& portName,
                                                                        unsigned char device, int timeout,
                                                                        const QString& tag, unsigned short height);
    // An offset computed as a negative int would arrive as a large number: -1 becomes 65535. Limit
    // it to 0 first.
    static PackageRequestWriteData* pryl_writesenderVideoinputcutOffsetX(const QString& portName,
                                                                         unsigned char device, int timeout,
                                                                         const QString& tag, unsigned short x);
    static PackageRequestWriteData* pryl_writesenderVideoinputcutOffsetY(const QString& portName,
                                                                         unsigned char device, int timeout,
                                                                         const QString& tag, unsigned short y);
    // The complete cut in one package, 8 bytes: width, height, x, y. This is not the order of a
    // QRect constructor, which takes x and y first.
    static PackageRequestWriteData* pryl_writesenderVideoinputcutRect(const QString& portName, unsigned char device,
                                                                      int timeout, const QString& tag,
                                                                      unsigned short width, unsigned short height,
                                                                      unsigned short x, unsigned short y);
    // Together with the height it gives the size of the output window, while the cut functions
    // above concern the input side.
    static PackageRequestWriteData* pryl_writesenderVideoWindowWidth(const QString& portName, unsigned char device,
                                                                     int timeout, const QString& tag,
                                                                     unsigned short width);
    static PackageRequestWriteData* pryl_writesenderVideoWindowHeight(const QString& portName, unsigned char device,
                                                                      int timeout, const QString& tag,
                                                                      unsigned short height);
    // Signed, so that a window can start left of the screen: -1 is sent as FF FF. The cut offset
    // would read the same bytes as 65535.
    static PackageRequestWriteData* pryl_writesenderVideoWindowOffsetX(const QString& portName, unsigned char device,
                                                                       int timeout, const QString& tag, short x);
    static PackageRequestWriteData* pryl_writesenderVideoWindowOffsetY(const QString& portName, unsigned char device,
                                                                       int timeout, const QString& tag, short y);
    // The size is unsigned and the position signed. Four neighbouring numbers convert freely into
    // each other, so the order width, height, x, y has to be checked by eye.
    static PackageRequestWriteData* pryl_writesenderVideoWindowRect(const QString& portName, unsigned char device,
                                                                    int timeout, const QString& tag,
                                                                    unsigned short width, unsigned short height,
                                                                    short x, short y);
    // The mosaic parameters form one run of 13 bytes from 0x02200015, with the mode as first byte.
    // The reads split it into mode, total size and area rectangle.
    static PackageRequestReadData* pryl_readsenderVideosMosaicModel(const QString& portName, unsigned char device,
                                                                    int timeout, const QString& tag);
    // Changes the mode byte alone; sizes already on the device stay and take effect with the new
    // mode. Use pryl_writesenderVideoMosaicAllParas to change them in the same package.
    static PackageRequestWriteData* pryl_writesenderVideoMosaicModel(const QString& portName, unsigned char device,
                                                                     int timeout, const QString& tag,
                                                                     MosaicMode mode);
    // Four bytes that follow the mode in the block: total width at 0x02200016, total height at
    // 0x02200018, each least significant byte first.
    static PackageRequestReadData* pryl_readsenderVideoMosaicTotalWidthAndHeight(const QString& portName,
                                                                                 unsigned char device, int timeout,
                                                                                 const QString& tag);
    // Total size of the whole mosaic, not of one device's share; that share is the area rectangle.
    // Width 3840 travels as 00 0F.
    static PackageRequestWriteData* pryl_writesenderVideoMosaicTotalWidthAndHeight(
        const QString& portName, unsigned char device, int timeout, const QString& tag, unsigned short totalWidth,
        unsigned short totalHeight);
    // Only the total width; the height keeps the value on the device. After a change of both, the
    // two-value write spares the intermediate state.
    static PackageRequestWriteData* pryl_writesenderVideoMosaicTotalWidth(const QString& portName,
                                                                          unsigned char device, int timeout,
                                                                          const QString& tag,
                                                                          unsigned short totalWidth);
    static PackageRequestWriteData* pryl_writesenderVideoMosaicTotalHeight(const QString& portName,
                                                                           unsigned char device, int timeout,
                                                                           const QString& tag,
                                                                           unsigned short totalHeight);
    // Eight bytes in the order width, height, x, y. In the block they follow the total size, from
    // 0x0220001A to 0x02200021.
    static PackageRequestReadData* pryl_readsenderVideoMosaicAreaRect(const QString& portName, unsigned char device,
                                                                      int timeout, const QString& tag);
    // The area should lie inside the total: with a total of 3840, a second half has width 1920 and
    // x 1920. The signature does not include the total, so the caller has to check this.
    static PackageRequestWriteData* pryl_writesenderVideoMosaicAreaRect(const QString& portName,
                                                                        unsigned char device, int timeout,
                                                                        const QString& tag, unsigned short width,
                                                                        unsigned short height, unsigned short x,
                                                                        unsigned short y);
    // One of four single writes for the area. Each changes one two-byte value and leaves the other
    // three as they are on the device.
    static PackageRequestWriteData* pryl_writesenderVideoMosaicAreaWidth(const QString& portName,
                                                                         unsigned char device, int timeout,
                                                                         const QString& tag, unsigned short width);
    static PackageRequestWriteData* pryl_writesenderVideoMosaicAreaHeight(const QString& portName,
                                                                          unsigned char device, int timeout,
                                                                          const QString& tag,
                                                                          unsigned short height);
    // Unsigned, like the area size, because the area is a part of the total picture and cannot
    // begin before it.
    static PackageRequestWriteData* pryl_writesenderVideoMosaicAreaOffsetX(const QString& portName,
                                                                           unsigned char device, int timeout,
                                                                           const QString& tag, unsigned short x);
    static PackageRequestWriteData* pryl_writesenderVideoMosaicAreaOffsetY(const QString& portName,
                                                                           unsigned char device, int timeout,
                                                                           const QString& tag, unsigned short y);
    // Mode, total size, area size, area offset: 13 bytes from 0x02200015.
    static PackageRequestWriteData* pryl_writesenderVideoMosaicAllParas(
        const QString& portName, unsigned char device, int timeout, const QString& tag, MosaicMode mode,
        unsigned short totalWidth, unsigned short totalHeight, unsigned short areaWidth, unsigned short areaHeight,
        unsigned short areaX, unsigned short areaY);
    // Takes a switch, in contrast to pryl_writesenderApplytoALL, which has none and writes 0. The
    // names are close; the extra bool tells the calls apart.
    static PackageRequestWriteData* pryl_writesenderApplyAll(const QString& portName, unsigned char device,
                                                             int timeout, const QString& tag, bool on);
    // Always writes 0 (apply to all off).
    static PackageRequestWriteData* pryl_writesenderApplytoALL(const QString& portName, unsigned char device,
                                                               int timeout, const QString& tag);

    // The processor parsers leave their out-parameters as they were when the
    // reply fails the check.
    static bool pryl_parsereadsenderVideoMosaicModel(PackageRequestReadData* reply, MosaicMode& mode);
    // Both values come from one reply, so they fit together. On failure both keep their old
    // values.
    static bool pryl_parsereadsenderVideoMosaicTotalWidthAndHeight(PackageRequestReadData* reply,
                                                                   unsigned short& totalWidth,
                                                                   unsigned short& totalHeight);
    // Outputs in the order width, height, x, y, as the write takes them, so the same four
    // variables can be used for reading, changing and writing.
    static bool pryl_parsereadsenderVideoMosaicAreaRect(PackageRequestReadData* reply, unsigned short& width,
                                                        unsigned short& height, unsigned short& x,
                                                        unsigned short& y);

    // ---- Video processors: input source, picture-in-picture ----------------
    // Input connector code: kind in the high four bits, instance 0 to 4 in
    // the low four (0 = the connector of that kind without a number).
    enum InputVedioSourceType : int {
        // The code 0 is a real input, so a variable that is merely set to zero already names VGA.
        // Start with InputVedioSource_Unknown when no source has been read.
        InputVedioSource_VGA = 0x00,
        // Add the instance to the kind: DVI number 2 is 0x12, which is 18. With 0x15 the instance
        // would be 5, beyond the allowed 4, and IsVideoSource says false.
        InputVedioSource_DVI = 0x10,
        InputVedioSource_HDMI20 = 0x20,
        InputVedioSource_DP12 = 0x30,
        InputVedioSource_SDI = 0x40,
        InputVedioSource_DualDVI = 0x50,
        // HDMI occurs three times, as 0x20, 0x60 and 0xA0. Compare the high nibble with the right
        // one; a test for one of them does not find the others.
        InputVedioSource_HDMI14 = 0x60,
        InputVedioSource_CVBS = 0x70,
        InputVedioSource_YPbPr = 0x80,
        InputVedioSource_DP = 0x90,
        InputVedioSource_HDMI = 0xA0,
        // The last kind IsVideoSource accepts. GetIsInputsource, for the backup table, already
        // stops at 0xA, so a USB code is valid here but refused there.
        InputVedioSource_USB = 0xB0,
        // Has a code but is refused by IsVideoSource, so a list of choices built with that
        // function does not contain it.
        InputVedioSource_HDBaseT = 0xC0,
        // 255 has F in both nibbles and so can never be a kind with an instance of 0 to 4.
        InputVedioSource_Unknown = 255
    };
    enum PIPLayout : int {
        // The layouts have no names here; 255 stands for a byte the parser does not accept as a
        // layout.
        PIPLayout_Unknown = 255
    };

    // True for the 60 codes of kinds VGA to USB with instance 0 to 4
    // (HDBaseT is not a video source here).
    static bool IsVideoSource(unsigned char code);

    // Main picture source. The source of the second picture has its own pair,
    // pryl_readsenderInputVedioSourceofCHB and the matching write.
    static PackageRequestReadData* pryl_readsenderVideoSource(const QString& portName, unsigned char device,
                                                              int timeout, const QString& tag);
    // Codes with an instance have no enumerator, so cast them: 0x12 becomes an
    // InputVedioSourceType by static_cast. Test the code with IsVideoSource first, as the type
    // allows any int.
    static PackageRequestWriteData* pryl_writesenderVideoSource(const QString& portName, unsigned char device,
                                                                int timeout, const QString& tag,
                                                                InputVedioSourceType source);
    // The switch is one byte and comes back as a bool; window, crop and layout are stored
    // separately and can be read while the function is off.
    static PackageRequestReadData* pryl_readsenderPIPOnOff(const QString& portName, unsigned char device,
                                                           int timeout, const QString& tag);
    // Switches the picture-in-picture without touching its window or source. Send those first if
    // the window must appear in its final place.
    static PackageRequestWriteData* pryl_writesenderPIPOnOff(const QString& portName, unsigned char device,
                                                             int timeout, const QString& tag, bool on);
    static PackageRequestReadData* pryl_readsenderInputVedioSourceofCHB(const QString& portName,
                                                                        unsigned char device, int timeout,
                                                                        const QString& tag);
    // Same argument type as the main source write, so only the name says which picture changes.
    static PackageRequestWriteData* pryl_writesenderInputVedioSourceofCHB(const QString& portName,
                                                                          unsigned char device, int timeout,
                                                                          const QString& tag,
                                                                          InputVedioSourceType source);
    static PackageRequestReadData* pryl_readsenderVideoPIPTransparency(const QString& portName,
                                                                       unsigned char device, int timeout,
                                                                       const QString& tag);
    // One raw byte. Whether the device uses the whole range 0 to 255 is not checked by the type,
    // and a percentage has to be converted by the caller if needed.
    static PackageRequestWriteData* pryl_writesenderVideoPIPTransparency(const QString& portName,
                                                                         unsigned char device, int timeout,
                                                                         const QString& tag,
                                                                         unsigned char transparency);
    // Width, height and both offsets are four separate reads of two bytes. There is no rectangle
    // read for this window, so the four replies may stem from different moments.
    static PackageRequestReadData* pryl_readsenderVideoPIPWindowWidth(const QString& portName, unsigned char device,
                                                                      int timeout, const QString& tag);
    // Sent least significant byte first: 640 becomes 80 02.
    static PackageRequestWriteData* pryl_writesenderVideoPIPWindowWidth(const QString& portName,
                                                                        unsigned char device, int timeout,
                                                                        const QString& tag, unsigned short width);
    static PackageRequestReadData* pryl_readsenderVideoPIPWindowHeight(const QString& portName,
                                                                       unsigned char device, int timeout,
                                                                       const QString& tag);
    static PackageRequestWriteData* pryl_writesenderVideoPIPWindowHeight(const QString& portName,
                                                                         unsigned char device, int timeout,
                                                                         const QString& tag,
                                                                         unsigned short height);
    static PackageRequestReadData* pryl_readsenderVideoPIPWindowOffsetX(const QString& portName,
                                                                        unsigned char device, int timeout,
                                                                        const QString& tag);
    // Unsigned here, while the main window's offsets are signed. A position left of the edge
    // cannot be expressed; -1 would be sent as 65535.
    static PackageRequestWriteData* pryl_writesenderVideoPIPWindowOffsetX(const QString& portName,
                                                                          unsigned char device, int timeout,
                                                                          const QString& tag, unsigned short x);
    static PackageRequestReadData* pryl_readsenderVideoPIPWindowOffsetY(const QString& portName,
                                                                        unsigned char device, int timeout,
                                                                        const QString& tag);
    static PackageRequestWriteData* pryl_writesenderVideoPIPWindowOffsetY(const QString& portName,
                                                                          unsigned char device, int timeout,
                                                                          const QString& tag, unsigned short y);
    // Eight bytes in one package, so that size and position change together. The reads, by
    // contrast, exist for the single values only.
    static PackageRequestWriteData* pryl_writesenderVideoPIPWindowRect(const QString& portName,
                                                                       unsigned char device, int timeout,
                                                                       const QString& tag, unsigned short width,
                                                                       unsigned short height, unsigned short x,
                                                                       unsigned short y);
    // The crop switch is the first byte of the 9-byte crop block at 0x0220003B. Values behind it
    // can be set while it is off.
    static PackageRequestReadData* pryl_readsenderPIPCropEnableOrDisable(const QString& portName,
                                                                         unsigned char device, int timeout,
                                                                         const QString& tag);
    // Changes the byte at 0x0220003B alone. To switch on with new values,
    // pryl_writesenderVideoPIPCropRect sends switch and rectangle at once.
    static PackageRequestWriteData* pryl_writesenderPIPCropEnableOrDisable(const QString& portName,
                                                                           unsigned char device, int timeout,
                                                                           const QString& tag, bool on);
    // In the crop block the width follows the switch, at 0x0220003C and 0x0220003D; the height is
    // next, then the two offsets.
    static PackageRequestReadData* pryl_readsenderVideoPIPCropWidth(const QString& portName, unsigned char device,
                                                                    int timeout, const QString& tag);
    static PackageRequestWriteData* pryl_writesenderVideoPIPCropWidth(const QString& portName, unsigned char device,
                                                                      int timeout, const QString& tag,
                                                                      unsigned short width);
    static PackageRequestReadData* pryl_readsenderVideoPIPCropHeight(const QString& portName, unsigned char device,
                                                                     int timeout, const QString& tag);
    // Two bytes at 0x0220003E in the block's order. The switch is not part of this package, so a
    // height sent while cropping is off does not turn it on.
    static PackageRequestWriteData* pryl_writesenderVideoPIPCropHeight(const QString& portName,
                                                                       unsigned char device, int timeout,
                                                                       const QString& tag, unsigned short height);
    static PackageRequestReadData* pryl_readsenderVideoPIPCropOffsetX(const QString& portName, unsigned char device,
                                                                      int timeout, const QString& tag);
    // The offsets take the last four bytes of the block, X at 0x02200040 and Y at 0x02200042.
    static PackageRequestWriteData* pryl_writesenderVideoPIPCropOffsetX(const QString& portName,
                                                                        unsigned char device, int timeout,
                                                                        const QString& tag, unsigned short x);
    static PackageRequestReadData* pryl_readsenderVideoPIPCropOffsetY(const QString& portName, unsigned char device,
                                                                      int timeout, const QString& tag);
    static PackageRequestWriteData* pryl_writesenderVideoPIPCropOffsetY(const QString& portName,
                                                                        unsigned char device, int timeout,
                                                                        const QString& tag, unsigned short y);
    // Crop flag, then width, height, offset X, offset Y: 9 bytes from 0x0220003B.
    static PackageRequestWriteData* pryl_writesenderVideoPIPCropRect(const QString& portName, unsigned char device,
                                                                     int timeout, const QString& tag, bool on,
                                                                     unsigned short width, unsigned short height,
                                                                     unsigned short x, unsigned short y);
    // The reply byte becomes a PIPLayout, with 255 for a byte outside the range of layouts.
    static PackageRequestReadData* pryl_readsenderVideoPIPLayout(const QString& portName, unsigned char device,
                                                                 int timeout, const QString& tag);
    // A layout is a number chosen by cast. PIPLayout_Unknown should not be passed, as its low byte
    // FF would be written.
    static PackageRequestWriteData* pryl_writesenderVideoPIPLayout(const QString& portName, unsigned char device,
                                                                   int timeout, const QString& tag,
                                                                   PIPLayout layout);
    // A command without a value. As it exchanges the present state, a repeat after a lost answer
    // may undo the first one; read the sources before repeating.
    static PackageRequestWriteData* pryl_writesenderWindowSwap(const QString& portName, unsigned char device,
                                                               int timeout, const QString& tag);

    // A true result says that the reply was good; the source may still be
    // InputVedioSource_Unknown, so both have to be tested.
    static bool pryl_parsereadsenderVideoSource(PackageRequestReadData* reply, InputVedioSourceType& source);
    static bool pryl_parsereadsenderInputVedioSourceofCHB(PackageRequestReadData* reply,
                                                          InputVedioSourceType& source);
    // The flag keeps its value on a bad reply, which allows a display to stay as it is until the
    // next good answer.
    static bool pryl_parsereadsenderPIPOnOff(PackageRequestReadData* reply, bool& on);
    static bool pryl_parsereadsenderPIPCropEnableOrDisable(PackageRequestReadData* reply, bool& on);
    // Delivers the byte unscaled, in the form pryl_writesenderVideoPIPTransparency takes.
    static bool pryl_parsereadsenderVideoPIPTransparency(PackageRequestReadData* reply,
                                                         unsigned char& transparency);
    // The eight two-byte parsers from here on have the same signature, so a width reply given to
    // the height parser compiles. Bytes 80 02 give 640.
    static bool pryl_parsereadsenderVideoPIPWindowWidth(PackageRequestReadData* reply, unsigned short& value);
    static bool pryl_parsereadsenderVideoPIPWindowHeight(PackageRequestReadData* reply, unsigned short& value);
    // Unsigned: bytes FF FF are 65535, not -1. This matches the write for the same offset.
    static bool pryl_parsereadsenderVideoPIPWindowOffsetX(PackageRequestReadData* reply, unsigned short& value);
    static bool pryl_parsereadsenderVideoPIPWindowOffsetY(PackageRequestReadData* reply, unsigned short& value);
    static bool pryl_parsereadsenderVideoPIPCropWidth(PackageRequestReadData* reply, unsigned short& value);
    static bool pryl_parsereadsenderVideoPIPCropHeight(PackageRequestReadData* reply, unsigned short& value);
    // A position within the source picture, not on the screen; the window offsets have parsers of
    // their own above.
    static bool pryl_parsereadsenderVideoPIPCropOffsetX(PackageRequestReadData* reply, unsigned short& value);
    static bool pryl_parsereadsenderVideoPIPCropOffsetY(PackageRequestReadData* reply, unsigned short& value);
    static bool pryl_parsereadsenderVideoPIPLayout(PackageRequestReadData* reply, PIPLayout& layout);

    // ---- Video processors: display, test pattern, preset, keys, audio ------
    enum DisplayControl : int {
        // The one display control with a name. pryl_writesenderTestPatternAllParas sends it along
        // with the pattern bytes, so the pattern shows at once.
        DisplayControl_TestPattern = 3,
        DisplayControl_Unknown = 255
    };
    enum FunctionofFn : int {
        // Both function keys use this type. The functions have no names here, so a known one is
        // given by cast.
        FunctionofFn_Unknown = 255
    };
    enum VoiceMode : int {
        VoiceMode_Unknown = 255
    };
    // State of the last preset load, save or delete as the device reports it.
    enum PresetOperStatus : int {
        // The value comes from the parser and covers load, save and delete alike. It does not tell
        // which of the three was meant; that follows from the read that was sent.
        PresetOperStatus_Finished = 2,
        // Stands for every state but finished, so an operation that has failed looks like one that
        // is still running. A polling loop needs a limit of its own.
        PresetOperStatus_NotFinished = 3
    };

    // Read this before showing a test pattern if the former display state is to be restored
    // afterwards.
    static PackageRequestReadData* pryl_readsenderDisplayControl(const QString& portName, unsigned char device,
                                                                 int timeout, const QString& tag);
    // Writing 3 shows the test pattern with the bytes already on the device. Another control value
    // ends it.
    static PackageRequestWriteData* pryl_writesenderDisplayControl(const QString& portName, unsigned char device,
                                                                   int timeout, const QString& tag,
                                                                   DisplayControl control);
    // Changes one of the five pattern bytes. The display control is not among the parameters, so
    // this call alone does not ask for the pattern to be shown.
    static PackageRequestWriteData* pryl_writesenderTestPatternType(const QString& portName, unsigned char device,
                                                                    int timeout, const QString& tag,
                                                                    unsigned char type);
    // Type and exact pattern are two bytes: the first chooses the family, this one the member.
    // Send the type first when both change by single writes.
    static PackageRequestWriteData* pryl_writesenderTheExactPattern(const QString& portName, unsigned char device,
                                                                    int timeout, const QString& tag,
                                                                    unsigned char pattern);
    // Applies to the pattern only; the picture's own brightness is set elsewhere.
    static PackageRequestWriteData* pryl_writesenderBrightnessofTestPattern(const QString& portName,
                                                                            unsigned char device, int timeout,
                                                                            const QString& tag,
                                                                            unsigned char brightness);
    // All five pattern values are plain bytes, so a value above 255 is cut by the conversion
    // before the builder sees it.
    static PackageRequestWriteData* pryl_writesenderIntervalofTestPattern(const QString& portName,
                                                                          unsigned char device, int timeout,
                                                                          const QString& tag,
                                                                          unsigned char interval);
    static PackageRequestWriteData* pryl_writesenderSpeedofTestPattern(const QString& portName,
                                                                       unsigned char device, int timeout,
                                                                       const QString& tag, unsigned char speed);
    // Display control 3 (show the test pattern) and the five pattern bytes.
    static PackageRequestWriteData* pryl_writesenderTestPatternAllParas(const QString& portName,
                                                                        unsigned char device, int timeout,
                                                                        const QString& tag, unsigned char type,
                                                                        unsigned char pattern,
                                                                        unsigned char brightness,
                                                                        unsigned char interval,
                                                                        unsigned char speed);
    // Starts the loading and returns a package, not the outcome. Ask
    // pryl_readsenderPresetLoadState repeatedly until the parser gives PresetOperStatus_Finished.
    static PackageRequestWriteData* pryl_writesenderPresetLoad(const QString& portName, unsigned char device,
                                                               int timeout, const QString& tag,
                                                               unsigned char preset);
    // Overwrites the preset with the given number by what is set now. Ask for the state with
    // pryl_readsenderPresetSaveState, not with the load state.
    static PackageRequestWriteData* pryl_writesenderPresetSave(const QString& portName, unsigned char device,
                                                               int timeout, const QString& tag,
                                                               unsigned char preset);
    // Takes the same arguments as load and save, so a wrong name deletes instead of loading. The
    // progress is in the delete state register.
    static PackageRequestWriteData* pryl_writesenderPresetDelete(const QString& portName, unsigned char device,
                                                                 int timeout, const QString& tag,
                                                                 unsigned char preset);
    // One of three state reads with a common parser. Set the status variable to
    // PresetOperStatus_NotFinished before the loop: a failed reply leaves it alone, and an old
    // "finished" would end the loop early.
    static PackageRequestReadData* pryl_readsenderPresetLoadState(const QString& portName, unsigned char device,
                                                                  int timeout, const QString& tag);
    // Belongs to pryl_writesenderPresetSave. Start asking after the write has been answered, or
    // the state may still be that of an earlier save.
    static PackageRequestReadData* pryl_readsenderPresetSaveState(const QString& portName, unsigned char device,
                                                                  int timeout, const QString& tag);
    static PackageRequestReadData* pryl_readsenderPresetDeleteState(const QString& portName, unsigned char device,
                                                                    int timeout, const QString& tag);
    // The keys Fn1 and Fn2 have separate registers and parsers but share the type FunctionofFn.
    static PackageRequestReadData* pryl_readsenderFunctionofFn1(const QString& portName, unsigned char device,
                                                                int timeout, const QString& tag);
    // An unknown function read from the device is 255 and would be written back as FF; skip the
    // write in that case.
    static PackageRequestWriteData* pryl_writesenderFunctionofFn1(const QString& portName, unsigned char device,
                                                                  int timeout, const QString& tag,
                                                                  FunctionofFn function);
    static PackageRequestReadData* pryl_readsenderFunctionofFn2(const QString& portName, unsigned char device,
                                                                int timeout, const QString& tag);
    static PackageRequestWriteData* pryl_writesenderFunctionofFn2(const QString& portName, unsigned char device,
                                                                  int timeout, const QString& tag,
                                                                  FunctionofFn function);
    // Sound switch, volume and mode are three registers. Muting through the switch does not lose
    // the volume.
    static PackageRequestReadData* pryl_readsenderVoiceEnble(const QString& portName, unsigned char device,
                                                             int timeout, const QString& tag);
    static PackageRequestWriteData* pryl_writesenderVoiceEnble(const QString& portName, unsigned char device,
                                                               int timeout, const QString& tag, bool on);
    static PackageRequestReadData* pryl_readsenderVolume(const QString& portName, unsigned char device,
                                                         int timeout, const QString& tag);
    // One byte; a slider position above 255 has to be limited by the caller, since 256 would
    // become 0.
    static PackageRequestWriteData* pryl_writesenderVolume(const QString& portName, unsigned char device,
                                                           int timeout, const QString& tag, unsigned char volume);
    static PackageRequestReadData* pryl_readsenderVoiceMode(const QString& portName, unsigned char device,
                                                            int timeout, const QString& tag);
    // Takes the enumeration's low byte. As no mode has a name but VoiceMode_Unknown, the codes
    // come from the caller.
    static PackageRequestWriteData* pryl_writesenderVoiceMode(const QString& portName, unsigned char device,
                                                              int timeout, const QString& tag, VoiceMode mode);

    // A byte that is no known control gives DisplayControl_Unknown with a true result. Restore a
    // former state only if it is not that value.
    static bool pryl_parsereadsendeDisplayControl(PackageRequestReadData* reply, DisplayControl& control);
    // 2 when the device reports the operation finished, 3 for any other state.
    static bool pryl_parsereadsendePresetState(PackageRequestReadData* reply, PresetOperStatus& status);
    // One of two parsers with the same signature; the reply does not reveal to the compiler which
    // key it belongs to.
    static bool pryl_parsereadsendeFunctionofFn1(PackageRequestReadData* reply, FunctionofFn& function);
    static bool pryl_parsereadsendeFunctionofFn2(PackageRequestReadData* reply, FunctionofFn& function);
    static bool pryl_parsereadsendeVoiceEnble(PackageRequestReadData* reply, bool& on);
    // The volume as the device holds it, 0 to 255; it says nothing about whether the sound is
    // switched on.
    static bool pryl_parsereadsendeVolume(PackageRequestReadData* reply, unsigned char& volume);
    static bool pryl_parsereadsendeVoiceMode(PackageRequestReadData* reply, VoiceMode& mode);

    // ---- Video processors: picture processing, system, network, panel ------
    enum ChannelEffect : int {
        // As for the other processor enumerations, 255 marks a byte outside the known range and is
        // not a code to be written.
        ChannelEffect_Unknown = 255
    };
    enum LanguageCode : int {
        LanguageCode_Unknown = 255
    };
    enum CommunicationPriority : int {
        CommunicationPriority_Unknown = 255
    };
    // Used by the pair with 3DSet in its name; it has nothing to do with Model3D and its codes 0,
    // 8 and 24.
    enum NoiseReductionSetting : int {
        NoiseReductionSetting_Unknown = 255
    };

    static PackageRequestReadData* pryl_readsenderVideoChannelEffect(const QString& portName, unsigned char device,
                                                                     int timeout, const QString& tag);
    // Sends the low byte of the effect in shape S; several processors have to be set one after the
    // other, as there is no broadcast flag.
    static PackageRequestWriteData* pryl_writesenderVideoChannelEffect(const QString& portName,
                                                                       unsigned char device, int timeout,
                                                                       const QString& tag, ChannelEffect effect);
    static PackageRequestReadData* pryl_readsenderLanguageCode(const QString& portName, unsigned char device,
                                                               int timeout, const QString& tag);
    // A language unknown to the program reads as 255. Do not send that value, or the panel gets
    // the code FF.
    static PackageRequestWriteData* pryl_writesenderLanguageCode(const QString& portName, unsigned char device,
                                                                 int timeout, const QString& tag,
                                                                 LanguageCode language);
    static PackageRequestReadData* pryl_readsenderDMX(const QString& portName, unsigned char device, int timeout,
                                                      const QString& tag);
    // A 16-bit value, least significant byte first: 300 travels as 2C 01. The parser
    // pryl_parsereadsenderDMX puts it together again.
    static PackageRequestWriteData* pryl_writesenderDMX(const QString& portName, unsigned char device, int timeout,
                                                        const QString& tag, unsigned short value);
    static PackageRequestReadData* pryl_readsenderCommunicationPriority(const QString& portName,
                                                                        unsigned char device, int timeout,
                                                                        const QString& tag);
    // An int is not accepted without a cast, so a time-out or port number cannot get here by a
    // wrong order of arguments.
    static PackageRequestWriteData* pryl_writesenderCommunicationPriority(const QString& portName,
                                                                          unsigned char device, int timeout,
                                                                          const QString& tag,
                                                                          CommunicationPriority priority);
    // The first four bytes of `address`, in the caller's order; null for a
    // shorter array.
    static PackageRequestWriteData* pryl_writesenderIpAddress(const QString& portName, unsigned char device,
                                                              int timeout, const QString& tag, QByteArray address);
    // Wants raw bytes, not text: the mask of a network with 24 prefix bits is FF FF FF 00. A mask
    // in host byte order would be turned round on many machines.
    static PackageRequestWriteData* pryl_writesenderSubnet1Mask(const QString& portName, unsigned char device,
                                                                int timeout, const QString& tag, QByteArray mask);
    // Address, mask and gateway are three packages. The device may hold a mixed setting between
    // them, and a new address can cut a network connection, so think about the order.
    static PackageRequestWriteData* pryl_writesenderGateway(const QString& portName, unsigned char device,
                                                            int timeout, const QString& tag, QByteArray gateway);
    // Whole degrees, truncated toward zero; null for a limit that is not a
    // number or does not fit a signed 16-bit value.
    static PackageRequestWriteData* pryl_writesenderLimitforTemperatureMonitor(const QString& portName,
                                                                               unsigned char device, int timeout,
                                                                               const QString& tag, double upper,
                                                                               double lower);
    // Tenths of a volt, rounded (value x 10 + 0.5, truncated), low 16 bits;
    // null for a limit that is not a number or is far beyond any voltage.
    static PackageRequestWriteData* pryl_writesenderLimitforVoltageMonitor(const QString& portName,
                                                                           unsigned char device, int timeout,
                                                                           const QString& tag, double upper,
                                                                           double lower);
    // A command without a value: it starts an adjustment on the device. Its answer confirms the
    // command and carries no picture values.
    static PackageRequestWriteData* pryl_writesenderVGAautio(const QString& portName, unsigned char device,
                                                             int timeout, const QString& tag);
    // Takes no value either, like the VGA command above. The two are separate registers and are
    // not sent together.
    static PackageRequestWriteData* pryl_writesenderADC(const QString& portName, unsigned char device, int timeout,
                                                        const QString& tag);
    static PackageRequestReadData* pryl_readsender3DSet(const QString& portName, unsigned char device, int timeout,
                                                        const QString& tag);
    // Despite the 3D in the name it takes a NoiseReductionSetting. The stereo functions are
    // writesenderThreeDModel and writeSenderEnable3DStateSpace.
    static PackageRequestWriteData* pryl_writesender3DSet(const QString& portName, unsigned char device,
                                                          int timeout, const QString& tag,
                                                          NoiseReductionSetting setting);
    static PackageRequestReadData* pryl_readsenderSmartGrey(const QString& portName, unsigned char device,
                                                            int timeout, const QString& tag);
    // One bool and no broadcast flag, so the last argument is the state itself. Calls copied from
    // writes with a flag have one bool too many.
    static PackageRequestWriteData* pryl_writesenderSmartGrey(const QString& portName, unsigned char device,
                                                              int timeout, const QString& tag, bool on);
    static PackageRequestReadData* pryl_readsenderDeInterlace(const QString& portName, unsigned char device,
                                                              int timeout, const QString& tag);
    // Same parameter list as the grey and sync switches next to it; only the name separates them.
    static PackageRequestWriteData* pryl_writesenderDeInterlace(const QString& portName, unsigned char device,
                                                                int timeout, const QString& tag, bool on);
    static PackageRequestReadData* pryl_readsenderVedioSync(const QString& portName, unsigned char device,
                                                            int timeout, const QString& tag);
    // Concerns the processor's own sync switch, not the genlock of the sending card, which has
    // writesenderGenlockSycnSignal.
    static PackageRequestWriteData* pryl_writesenderVedioSync(const QString& portName, unsigned char device,
                                                              int timeout, const QString& tag, bool on);
    static PackageRequestReadData* pryl_readsenderHardwareLCDLockUnlock(const QString& portName,
                                                                        unsigned char device, int timeout,
                                                                        const QString& tag);
    // True locks the panel. The read back counts a byte of exactly 1 as locked, so other values on
    // the device show as unlocked.
    static PackageRequestWriteData* pryl_writesenderHardwareLCDLockUnlock(const QString& portName,
                                                                          unsigned char device, int timeout,
                                                                          const QString& tag, bool locked);
    // Resets without a further question, so ask the user before building it. It reaches the one
    // device addressed, whereas SetSender_Reset goes to every sending card behind the port.
    static PackageRequestWriteData* pryl_writesenderHardwareFactoryReset(const QString& portName,
                                                                         unsigned char device, int timeout,
                                                                         const QString& tag);

    // The effect keeps its old value when the reply is bad and becomes ChannelEffect_Unknown when
    // the reply is good but the byte is outside the range.
    static bool pryl_parsereadsenderVideoChannelEffect(PackageRequestReadData* reply, ChannelEffect& effect);
    static bool pryl_parsereadsendeLanguageCode(PackageRequestReadData* reply, LanguageCode& language);
    // Two bytes, least significant first: 2C 01 gives 300. The old value stays on a bad reply.
    static bool pryl_parsereadsenderDMX(PackageRequestReadData* reply, unsigned short& value);
    static bool pryl_parsereadsendeCommunicationPriority(PackageRequestReadData* reply,
                                                         CommunicationPriority& priority);
    // Returns a noise reduction setting, in the type its write takes, so a value that is not 255
    // can be written back unchanged.
    static bool pryl_parsereadsende3DSet(PackageRequestReadData* reply, NoiseReductionSetting& setting);
    // The three switches from here on are bool references. Give them a start value, because a bad
    // reply does not set them to false.
    static bool pryl_parsereadsendeSmartGrey(PackageRequestReadData* reply, bool& on);
    static bool pryl_parsereadsendeDeInterlace(PackageRequestReadData* reply, bool& on);
    static bool pryl_parsereadsenderVedioSync(PackageRequestReadData* reply, bool& on);
    // Locked only for a state byte of exactly 1.
    static bool pryl_parsereadsendeHardwareLCDLockUnlock(PackageRequestReadData* reply, bool& locked);
};

#endif // TGPROTOCOLPARSER_H
