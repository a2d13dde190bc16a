// Replies of the command catalogue: every parser of TGProtocolParser that
// reads a register reply. The first byte picks the parser, the second is
// the count or length a caller passes along, the third sets how the reply
// came (bit 0: the exchange failed, bit 1: the announced length differs
// from the bytes), the rest are the reply's bytes.
#include "FuzzSupport.h"

#include "PackageRequestReadData.h"
#include "TGProtocolParser.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QRect>
#include <QString>
#include <QVector>

#include <functional>
#include <type_traits>

namespace {

// The value a parser parameter gets: a number from the input for a count
// or length passed by value, empty storage for what the parser fills in.
template <typename T>
struct Arg
{
    // The cast lets one constructor serve both integer types that the table's parsers take by
    // value, int and unsigned int (parseSenderRegisterAddressData is the one with the unsigned
    // parameter). The number is passed on as it is and is not clamped to the size of the reply.
    explicit Arg(int number) : value(static_cast<T>(number)) {}
    // Hands out a copy, so whatever a parser does to its own by-value parameter stays inside that
    // parser.
    T get() { return value; }
    T value;
};

// Chosen over the general template for every pointer parameter, with T being the type pointed at:
// Arg<int*> holds an int and Arg<QByteArray*> holds a QByteArray. Without this version the general
// one would try to cast an int to a pointer, which does not compile.
template <typename T>
struct Arg<T*>
{
    // The number is accepted and dropped. The constructor has to keep the same signature as the
    // general template, because entry() writes Arg<A>(number) for each parameter without knowing
    // which version it gets.
    explicit Arg(int) {}
    // The pointer leads into this holder, so it is valid only while the holder lives. It is never
    // null, so the parsers are not tried with a missing output argument.
    T* get() { return &value; }
    // The braces matter: they make an int 0, a bool false and a QByteArray empty. A parser that
    // reads its output before writing it, or that returns early, then works on a defined value,
    // and the same input behaves the same way each time.
    T value{};
};

// Chosen for reference parameters, with T being the type without the reference. The general
// template would not do here: for int& it would bind its member to the constructor's own
// parameter, which is gone once the constructor returns, and for class types such as QByteArray&
// the cast from an int would not compile.
template <typename T>
struct Arg<T&>
{
    explicit Arg(int) {}
    // Returns an lvalue, which is what lets the result bind to a parser's non-const reference
    // parameter. The holder itself is a temporary and could not be bound that way.
    T& get() { return value; }
    // Each parameter has its own holder and so its own storage. A parser with two outputs of the
    // same type, such as parsereadsenderLinkRedundantStatus1_4 with its two QList<bool>&, gets two
    // separate empty lists that never alias.
    T value{};
};

// The port records a parser hands out belong to the caller.
template <>
struct Arg<QList<TGProtocolParser::PortInfo*>*>
{
    // As a full specialization this wins over Arg<T*> for this one list type. The plain pointer
    // version would destroy the list but not the records its elements point to, so each run that
    // parsed ports would leak them.
    explicit Arg(int) {}
    // The destructor deletes the records, so a copied holder would hold the same pointers and
    // delete them a second time. Nothing needs the copy: entry() creates the holder in place and
    // calls get() on it straight away.
    Arg(const Arg&) = delete;
    // Runs after the parser has returned, at the end of the full expression in entry(). qDeleteAll
    // deletes the elements but does not clear the list, which is fine because the list is
    // destroyed right after. An empty list, as left by a parser that refused the reply, costs
    // nothing.
    ~Arg() { qDeleteAll(value); }
    QList<TGProtocolParser::PortInfo*>* get() { return &value; }
    // Owns every PortInfo that is in it when the holder dies, whether the parser returned true or
    // false.
    QList<TGProtocolParser::PortInfo*> value;
};

using Parser = std::function<void(PackageRequestReadData*, int)>;

// Turns a parser with its own parameter list into the uniform Parser signature. R and the pack A
// are deduced from the function pointer, where A is everything after the reply; a new parser
// therefore needs only a table line, as long as Arg can supply each of its parameter types. Only
// plain function pointers match, so the parsers have to be static members.
template <typename R, typename... A>
Parser entry(R (*parse)(PackageRequestReadData*, A...))
{
    // Temporaries live to the end of the call's full expression. Parsers
    // that take no count leave the number unused.
    return [parse](PackageRequestReadData* reply, int number) {
        (void)number;
        // Expands to one holder per extra parameter. For the list (QByteArray*, int, int*) and
        // number 5 the call becomes parse(reply, Arg<QByteArray*>(5).get(), Arg<int>(5).get(),
        // Arg<int*>(5).get()): the parser sees an empty array, the count 5 and a pointer to a zero
        // int. With an empty pack, as for parseRedGammaTable, it is just parse(reply). The return
        // value is dropped, since accepting and refusing a reply are both valid outcomes. Moving
        // the holders into named pointers beforehand would leave those pointers dangling.
        parse(reply, Arg<A>(number).get()...);
    };
}

// The same adapter for parsers that take the reply by value. Deduction keeps the two overloads
// apart, because a pointer parameter does not match a value parameter. Two table entries use it,
// the shorter forms of Parse_VideoControlOSDData and Parse_VideoControlLoadLogoData.
template <typename R, typename... A>
Parser entry(R (*parse)(PackageRequestReadData, A...))
{
    // Captures the function pointer by value, so the stored Parser stays valid after entry() has
    // returned. The lambda still takes a pointer, which lets both kinds of parser share one table.
    return [parse](PackageRequestReadData* reply, int number) {
        (void)number;
        // Dereferencing here initializes the parser's by-value parameter from the reply, so
        // copying PackageRequestReadData is exercised along with the parsing.
        parse(*reply, Arg<A>(number).get()...);
    };
}

// Gives access to the one list of parsers, whose positions are what the first input byte selects.
// The reference stays valid for the whole process.
const QVector<Parser>& parsers()
{
    // Built on the first call and reused by later runs, so the std::function objects are not
    // created anew for each input. The casts are needed because some names are overloaded:
    // parseDviSelect is listed once with int* and once with QByteArray*, and entry() could not
    // deduce its types from the bare name. Position and count are part of the input format:
    // inserting, removing or reordering entries, and even appending one, changes which parser a
    // saved input reaches. One byte can address at most 256 entries.
    static const QVector<Parser> table{
        entry(static_cast<bool (*)(PackageRequestReadData*, int)>(&TGProtocolParser::IsPackageIntegrated)),
        entry(static_cast<unsigned int (*)(PackageRequestReadData*, int*)>(&TGProtocolParser::ParseData)),
        entry(static_cast<unsigned int (*)(PackageRequestReadData*, QByteArray*)>(&TGProtocolParser::ParseBytes)),
        entry(static_cast<bool (*)(PackageRequestReadData*, int*)>
            (&TGProtocolParser::Parse_VideoControlFrmTotalData)),
        entry(static_cast<bool (*)(PackageRequestReadData*, int*)>
            (&TGProtocolParser::Parse_VideoControlFrmInputSourceCropTotalData)),
        entry(static_cast<bool (*)(PackageRequestReadData*, int, QByteArray*)>
            (&TGProtocolParser::Parse_VideoControlFrmData)),
        entry(static_cast<bool (*)(PackageRequestReadData*, int, QByteArray*)>
            (&TGProtocolParser::Parse_VideoControlFrmInputSourceCropData)),
        entry(static_cast<bool (*)(PackageRequestReadData*, QByteArray*)>
            (&TGProtocolParser::Parse_VideoControlScreenTotalData)),
        entry(static_cast<bool (*)(PackageRequestReadData*, int, QByteArray*)>
            (&TGProtocolParser::Parse_VideoControlScreenData)),
        entry(static_cast<bool (*)(PackageRequestReadData*, QByteArray*, int*)>
            (&TGProtocolParser::Parse_VideoControlResolutionData)),
        entry(static_cast<bool (*)(PackageRequestReadData*, int, QByteArray*)>
            (&TGProtocolParser::Parse_VideoControlImageQualityAdjustmentData)),
        entry(static_cast<bool (*)(PackageRequestReadData*, int, QByteArray*)>
            (&TGProtocolParser::Parse_VideoControlInputResolutionData)),
        entry(static_cast<bool (*)(PackageRequestReadData*, QByteArray*)>(&TGProtocolParser::Parse_VideoAllData)),
        entry(static_cast<bool (*)(PackageRequestReadData*, QByteArray*)>
            (&TGProtocolParser::Parse_VideoContrastData)),
        entry(static_cast<bool (*)(PackageRequestReadData*, QByteArray*)>
            (&TGProtocolParser::Parse_VideoSaturationData)),
        entry(static_cast<bool (*)(PackageRequestReadData*, QByteArray*)>(&TGProtocolParser::Parse_VideoHueData)),
        entry(static_cast<bool (*)(PackageRequestReadData*, QByteArray*, int, int*)>
            (&TGProtocolParser::Parse_VideoControlOSDData)),
        entry(static_cast<bool (*)(PackageRequestReadData, QByteArray*, int*)>
            (&TGProtocolParser::Parse_VideoControlOSDData)),
        entry(static_cast<bool (*)(PackageRequestReadData*, QByteArray*, int, int*)>
            (&TGProtocolParser::Parse_VideoControlLoadLogoData)),
        entry(static_cast<bool (*)(PackageRequestReadData, QByteArray*, int*)>
            (&TGProtocolParser::Parse_VideoControlLoadLogoData)),
        entry(static_cast<bool (*)(PackageRequestReadData*, QByteArray*, int*)>
            (&TGProtocolParser::Parse_VideoControlCommunicationData)),
        entry(static_cast<bool (*)(PackageRequestReadData*, QByteArray*, int*)>
            (&TGProtocolParser::Parse_VideoControlSwitchTimeData)),
        entry(static_cast<bool (*)(PackageRequestReadData*, QByteArray*, int*)>
            (&TGProtocolParser::Parse_VideoControlPresetData)),
        entry(static_cast<bool (*)(PackageRequestReadData*, QByteArray*, int*)>
            (&TGProtocolParser::Parse_VideoControlSwitchScenesData)),
        entry(static_cast<bool (*)(PackageRequestReadData*, QByteArray*, int*)>
            (&TGProtocolParser::Parse_VideoControlSolidifyScenesData)),
        entry(static_cast<bool (*)(PackageRequestReadData*, QByteArray*, int*)>
            (&TGProtocolParser::Parse_VideoControlDisplayModeData)),
        entry(static_cast<bool (*)(PackageRequestReadData*, QByteArray*, int*)>
            (&TGProtocolParser::Parse_VideoControlFPGAStatusData)),
        entry(static_cast<bool (*)(PackageRequestReadData*, QByteArray*, int*)>
            (&TGProtocolParser::Parse_VideoControlCutLogoData)),
        entry(static_cast<bool (*)(PackageRequestReadData*, QByteArray*, int*)>
            (&TGProtocolParser::Parse_VideoControlTestPatternData)),
        entry(static_cast<bool (*)(PackageRequestReadData*, QByteArray*, int*)>
            (&TGProtocolParser::Parse_VideoControlEffectData)),
        entry(static_cast<bool (*)(PackageRequestReadData*, QByteArray*, int*)>
            (&TGProtocolParser::Parse_VideoControlSwitchOSDData)),
        entry(static_cast<bool (*)(PackageRequestReadData*, QByteArray*, int, int*)>
            (&TGProtocolParser::Parse_VideoControlScenesData)),
        entry(static_cast<bool (*)(PackageRequestReadData*, QByteArray*, int*)>
            (&TGProtocolParser::Parse_VideoControlScenesData)),
        entry(static_cast<bool (*)(PackageRequestReadData*, QByteArray*, int*)>
            (&TGProtocolParser::Parse_VideoControlScenesStateData)),
        entry(static_cast<bool (*)(PackageRequestReadData*, QByteArray*, int*)>
            (&TGProtocolParser::Parse_VideoControlReNameScenesStateData)),
        entry(static_cast<bool (*)(PackageRequestReadData*, QByteArray*, int*)>
            (&TGProtocolParser::Parse_VideoControlTimeTableOfScenesData)),
        entry(static_cast<bool (*)(PackageRequestReadData*, QByteArray*, int)>
            (&TGProtocolParser::Parse_VideoControlEDIDData)),
        entry(static_cast<bool (*)(PackageRequestReadData*, QByteArray*)>
            (&TGProtocolParser::Parse_VideoControlReNameScenesDontHaveCharacterLibraryData)),
        entry(static_cast<bool (*)(PackageRequestReadData*, QByteArray*, int*, int)>
            (&TGProtocolParser::Parse_VideoControlReNameInputSourceData)),
        entry(static_cast<bool (*)(PackageRequestReadData*, QByteArray&, QString&)>
            (&TGProtocolParser::ParseSender_ProgramInfo)),
        entry(static_cast<bool (*)(PackageRequestReadData*, QByteArray*, int*)>
            (&TGProtocolParser::ParseSender_McuProgramInfo)),
        entry(static_cast<bool (*)(PackageRequestReadData*, QByteArray*, int*)>
            (&TGProtocolParser::ParseSender_FPGA_8028ProgramInfo)),
        entry(static_cast<bool (*)(PackageRequestReadData*, QByteArray*, int*)>
            (&TGProtocolParser::ParseSender_ImageProgramInfo)),
        entry(static_cast<bool (*)(PackageRequestReadData*, QByteArray*, int*)>
            (&TGProtocolParser::ParseSender_McuProgramEdition)),
        entry(static_cast<bool (*)(PackageRequestReadData*, QByteArray*, int*)>
            (&TGProtocolParser::ParseSender_FPGA_8028ProgramEdition)),
        entry(static_cast<bool (*)(PackageRequestReadData*, QByteArray*, int*)>
            (&TGProtocolParser::ParseSender_ImageProgramEdition)),
        entry(static_cast<bool (*)(PackageRequestReadData*, QByteArray*, int*)>
            (&TGProtocolParser::ParseSender_ImageProgramTailEdition)),
        entry(static_cast<bool (*)(PackageRequestReadData*, QByteArray*, int*)>
            (&TGProtocolParser::ParseSender_McuProgramRemarks)),
        entry(static_cast<bool (*)(PackageRequestReadData*, QByteArray*, int*)>
            (&TGProtocolParser::ParseSender_FPGA_8028ProgramRemarks)),
        entry(static_cast<bool (*)(PackageRequestReadData*, int*)>(&TGProtocolParser::parseDviSelect)),
        entry(static_cast<bool (*)(PackageRequestReadData*, int*)>(&TGProtocolParser::parseGamma)),
        entry(static_cast<bool (*)(PackageRequestReadData*, int*)>(&TGProtocolParser::parseGlobalBrightness)),
        entry(static_cast<bool (*)(PackageRequestReadData*, int*)>(&TGProtocolParser::parseRedBrightness)),
        entry(static_cast<bool (*)(PackageRequestReadData*, int*)>(&TGProtocolParser::parseGreenBrightness)),
        entry(static_cast<bool (*)(PackageRequestReadData*, int*)>(&TGProtocolParser::parseBlueBrightness)),
        entry(static_cast<bool (*)(PackageRequestReadData*, int*)>(&TGProtocolParser::parseRgain)),
        entry(static_cast<bool (*)(PackageRequestReadData*, int*)>(&TGProtocolParser::parseGgain)),
        entry(static_cast<bool (*)(PackageRequestReadData*, int*)>(&TGProtocolParser::parseBgain)),
        entry(static_cast<bool (*)(PackageRequestReadData*, QByteArray*)>(&TGProtocolParser::parseScannerBase)),
        entry(static_cast<bool (*)(PackageRequestReadData*, QByteArray*)>(&TGProtocolParser::ParseBitErrorRateData)),
        entry(static_cast<bool (*)(
            PackageRequestReadData*, unsigned short&, unsigned short&, unsigned short&, unsigned short&)>
            (&TGProtocolParser::parseDVIInfo)),
        entry(static_cast<bool (*)(PackageRequestReadData*, int*)>(&TGProtocolParser::parseDviMode)),
        entry(static_cast<bool (*)(PackageRequestReadData*, int*)>(&TGProtocolParser::parseDisplayMode)),
        entry(static_cast<bool (*)(PackageRequestReadData*, bool&)>
            (&TGProtocolParser::parsesenderEdidinterlacedflag)),
        entry(static_cast<bool (*)(PackageRequestReadData*, QByteArray*)>(&TGProtocolParser::parseDviOffsetY)),
        entry(static_cast<bool (*)(PackageRequestReadData*, QByteArray*)>(&TGProtocolParser::parseDviOffsetX)),
        entry(static_cast<bool (*)(PackageRequestReadData*, QByteArray*)>(&TGProtocolParser::parsesenderChannelDVI)),
        entry(static_cast<bool (*)(PackageRequestReadData*, QByteArray*)>(&TGProtocolParser::parsesenderDVI2)),
        entry(static_cast<bool (*)(PackageRequestReadData*, QByteArray*)>(&TGProtocolParser::parsesenderDVI1)),
        entry(static_cast<bool (*)(PackageRequestReadData*, QByteArray*)>(&TGProtocolParser::parseDviOf4KInfo)),
        entry(static_cast<bool (*)(PackageRequestReadData*, QByteArray*)>(&TGProtocolParser::parseSenderEDIDSpace)),
        entry(static_cast<bool (*)(PackageRequestReadData*, QByteArray*, int*)>
            (&TGProtocolParser::ParseSender_InputEDIDInfo)),
        entry(static_cast<bool (*)(PackageRequestReadData*, QByteArray*, int*)>
            (&TGProtocolParser::ParseSender_InputBackupInfo)),
        entry(static_cast<bool (*)(PackageRequestReadData*, QByteArray*, int*)>
            (&TGProtocolParser::ParseSender_InputEDIDCmdInfo)),
        entry(static_cast<bool (*)(PackageRequestReadData*, int&, TGProtocolParser::CardType&, int*)>
            (&TGProtocolParser::parseNumberOfCardOrScanBoardInPort)),
        entry(static_cast<bool (*)(PackageRequestReadData*, int&, int&, int*)>
            (&TGProtocolParser::parseDistributeEthernetPortScannerX)),
        entry(static_cast<bool (*)(PackageRequestReadData*, int&, int&, int*)>
            (&TGProtocolParser::parseDistributeEthernetPortScannerY)),
        entry(static_cast<bool (*)(PackageRequestReadData*, int&, TGProtocolParser::CardType&, int*)>
            (&TGProtocolParser::parseDistributeNumberOfCardOrScanBoardInPort)),
        entry(static_cast<bool (*)(PackageRequestReadData*, QByteArray*)>(&TGProtocolParser::parseConfigRegister)),
        entry(static_cast<bool (*)(PackageRequestReadData*)>(&TGProtocolParser::parseRedGammaTable)),
        entry(static_cast<bool (*)(PackageRequestReadData*, QByteArray*)>
            (&TGProtocolParser::parsereadsenderVideoscreenoffset)),
        entry(static_cast<bool (*)(PackageRequestReadData*, QByteArray*)>
            (&TGProtocolParser::parsereadsenderVideowindowrect)),
        entry(static_cast<bool (*)(PackageRequestReadData*, QByteArray*)>
            (&TGProtocolParser::parsereadsenderVideoinputcut)),
        entry(static_cast<bool (*)(PackageRequestReadData*, QByteArray*)>
            (&TGProtocolParser::parsereadsenderVideosValue)),
        entry(static_cast<bool (*)(PackageRequestReadData*, bool&)>
            (&TGProtocolParser::parseSenderEnable3DStateSpace)),
        entry(static_cast<bool (*)(PackageRequestReadData*, QByteArray*)>
            (&TGProtocolParser::parseSenderThreeDPerSpace)),
        entry(static_cast<bool (*)(PackageRequestReadData*, bool&, TGProtocolParser::Model3D&)>
            (&TGProtocolParser::parseSenderThreeDPerSpaceOther)),
        entry(static_cast<bool (*)(PackageRequestReadData*, TGProtocolParser::AudioControl&)>
            (&TGProtocolParser::Parse_AudioControlOther)),
        entry(static_cast<bool (*)(PackageRequestReadData*, QByteArray*)>(&TGProtocolParser::Parse_AudioControl)),
        entry(static_cast<bool (*)(PackageRequestReadData*, QByteArray*)>
            (&TGProtocolParser::Parse_ControllerBaseInfo)),
        entry(static_cast<bool (*)(PackageRequestReadData*, unsigned int, QByteArray*)>
            (&TGProtocolParser::parseSenderRegisterAddressData)),
        entry(static_cast<bool (*)(PackageRequestReadData*, QByteArray*, int)>
            (&TGProtocolParser::parsereadsenderReadAllParas)),
        entry(static_cast<bool (*)(PackageRequestReadData*, QByteArray*, int)>
            (&TGProtocolParser::parseThresholdValueCorvaPX)),
        entry(static_cast<bool (*)(PackageRequestReadData*, unsigned short&)>
            (&TGProtocolParser::parsereadsenderCommunicationProtocol)),
        entry(static_cast<bool (*)(PackageRequestReadData*, QByteArray*)>(&TGProtocolParser::parseSourceState)),
        entry(static_cast<bool (*)(PackageRequestReadData*, QByteArray*)>(&TGProtocolParser::parseMirrorFlip1_3)),
        entry(static_cast<bool (*)(PackageRequestReadData*, QByteArray*)>(&TGProtocolParser::parseMirrorFlip4_6)),
        entry(static_cast<bool (*)(PackageRequestReadData*, QByteArray*)>(&TGProtocolParser::parseOPTPortStatus)),
        entry(static_cast<bool (*)(PackageRequestReadData*, QByteArray*)>(&TGProtocolParser::parseCascadeModeofDVI)),
        entry(static_cast<bool (*)(PackageRequestReadData*, QByteArray*)>
            (&TGProtocolParser::parseMosaicorMultiSendersType)),
        entry(static_cast<bool (*)(PackageRequestReadData*, QByteArray*)>(&TGProtocolParser::parseSelfTestMode)),
        entry(static_cast<bool (*)(PackageRequestReadData*, QByteArray*)>(&TGProtocolParser::parseSenderBKinfo)),
        entry(static_cast<bool (*)(PackageRequestReadData*, QByteArray*)>
            (&TGProtocolParser::parsereadsenderVideoscalingmode)),
        entry(static_cast<bool (*)(PackageRequestReadData*, QByteArray*)>(&TGProtocolParser::parseHDEnable)),
        entry(static_cast<bool (*)(PackageRequestReadData*, QByteArray*)>(&TGProtocolParser::parsesenderSourceType)),
        entry(static_cast<bool (*)(PackageRequestReadData*, QByteArray*)>(&TGProtocolParser::parseDviSelect)),
        entry(static_cast<bool (*)(
            PackageRequestReadData*, unsigned char*, unsigned char*, unsigned short*, unsigned short*, unsigned short*,
            unsigned short*, unsigned short*, unsigned short*, unsigned short*, unsigned char*)>
            (&TGProtocolParser::parseHardwareScreenConfig)),
        entry(static_cast<bool (*)(PackageRequestReadData*, bool*)>(&TGProtocolParser::parseComplexScreenFlag)),
        entry(static_cast<bool (*)(PackageRequestReadData*, unsigned short&, unsigned short&)>
            (&TGProtocolParser::parseScanBoardSize)),
        entry(static_cast<bool (*)(PackageRequestReadData*, QList<TGProtocolParser::PortInfo*>*)>
            (&TGProtocolParser::parsesenderPortData)),
        entry(static_cast<bool (*)(PackageRequestReadData*, QList<bool>&)>
            (&TGProtocolParser::parsereadsenderMasterOrSlavePort0_3)),
        entry(static_cast<bool (*)(PackageRequestReadData*, QList<bool>&)>
            (&TGProtocolParser::parsereadsenderMasterOrSlavePort4_7)),
        entry(static_cast<bool (*)(PackageRequestReadData*, QList<bool>&)>
            (&TGProtocolParser::parsereadsenderMasterOrSlavePort8_15)),
        entry(static_cast<bool (*)(PackageRequestReadData*, QList<bool>&)>
            (&TGProtocolParser::parsereadsenderRedundantStatus1_4)),
        entry(static_cast<bool (*)(PackageRequestReadData*, QList<bool>&)>
            (&TGProtocolParser::parsereadsenderRedundantStatus5_8)),
        entry(static_cast<bool (*)(PackageRequestReadData*, QList<bool>&)>
            (&TGProtocolParser::parsereadsenderRedundantStatus9_16)),
        entry(static_cast<bool (*)(PackageRequestReadData*, QList<bool>&)>
            (&TGProtocolParser::parsereadsenderPortLinkStatus1_4)),
        entry(static_cast<bool (*)(PackageRequestReadData*, QList<bool>&)>
            (&TGProtocolParser::parsereadsenderPortLinkStatus5_8)),
        entry(static_cast<bool (*)(PackageRequestReadData*, QList<bool>&)>
            (&TGProtocolParser::parsereadsenderPortLinkStatus9_16)),
        entry(static_cast<bool (*)(PackageRequestReadData*, QList<bool>&, QList<bool>&)>
            (&TGProtocolParser::parsereadsenderLinkRedundantStatus1_4)),
        entry(static_cast<bool (*)(PackageRequestReadData*, QList<bool>&, QList<bool>&)>
            (&TGProtocolParser::parsereadsenderLinkRedundantStatus5_8)),
        entry(static_cast<bool (*)(PackageRequestReadData*, QList<bool>&, QList<bool>&)>
            (&TGProtocolParser::parsereadsenderLinkRedundantStatus9_16)),
        entry(static_cast<bool (*)(
            PackageRequestReadData*, bool&, TGProtocolParser::DviSelectMode&, QList<unsigned char>&)>
            (&TGProtocolParser::parsereadsenderModeAndSelect)),
        entry(static_cast<bool (*)(PackageRequestReadData*, QRect&, unsigned short&)>
            (&TGProtocolParser::parsereadsenderDviAllParas)),
        entry(static_cast<bool (*)(PackageRequestReadData*, bool&)>
            (&TGProtocolParser::parsereadsenderIsHasDVISignal)),
        entry(static_cast<bool (*)(PackageRequestReadData*, bool&)>
            (&TGProtocolParser::parsereadsenderGenlockSycnSignal)),
        entry(static_cast<bool (*)(
            PackageRequestReadData*, bool&, bool&, TGProtocolParser::DviSelectMode&, QList<unsigned char>&,
            QMap<unsigned char, bool>&, QRect&)>
            (&TGProtocolParser::parsesenderSourceInfoAndScreenInfo)),
        entry(static_cast<bool (*)(
            PackageRequestReadData*, unsigned short&, unsigned short&, QList<float>&, QList<QRect>&)>
            (&TGProtocolParser::parsereadsendersourcemutiparas)),
        entry(static_cast<bool (*)(PackageRequestReadData*, QMap<unsigned char, QRect>&)>
            (&TGProtocolParser::parsereadsenderFourDvi)),
        entry(static_cast<bool (*)(PackageRequestReadData*, TGProtocolParser::PortSelDvi&)>
            (&TGProtocolParser::parsereadsenderPortSelDvi)),
        entry(static_cast<bool (*)(PackageRequestReadData*, QByteArray*, int*)>
            (&TGProtocolParser::Parse_coaxialportHWStateData)),
        entry(static_cast<bool (*)(PackageRequestReadData*, bool&)>
            (&TGProtocolParser::parsereadsenderLeftFirstThenRight)),
        entry(static_cast<bool (*)(PackageRequestReadData*, TGProtocolParser::Model3D&)>
            (&TGProtocolParser::parsereadsenderThreeDModel)),
        entry(static_cast<bool (*)(PackageRequestReadData*, TGProtocolParser::ZeroFrameDelay&)>
            (&TGProtocolParser::parseZeroFrameDelay)),
        entry(static_cast<bool (*)(
            PackageRequestReadData*, unsigned char&, unsigned char&, unsigned char&, unsigned char&, short&)>
            (&TGProtocolParser::parsereadsenderVideoAllParas)),
        entry(static_cast<bool (*)(
            PackageRequestReadData*, bool&, unsigned char&, QList<unsigned char>&, QList<unsigned char>&)>
            (&TGProtocolParser::parseInputSourceSave)),
    };
    // Callers get the table as const, so no run can change what a later run will pick.
    return table;
}

} // namespace

// Runs one parser on one reply per input. It makes no check of its own on the result, so a problem
// shows only as a crash, a hang or a report from a sanitizer the target is built with. The fuzzer
// calls this many times in one process, which is why the reply and the output storage are made
// afresh each time and only the table is kept.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::ensureApplication();
    // The reads below must keep their order, because each one takes the next part of the input:
    // parser, number, flags, then the reply. Swapping two of them would give every saved input
    // another meaning.
    fuzz::InputCursor input(data, size);
    const QVector<Parser>& table = parsers();
    // The remainder maps any byte to a valid index, so no input is wasted on an unknown parser.
    // With 136 entries, byte 1 and byte 137 both give index 1, ParseData, and byte 0 gives
    // IsPackageIntegrated. The table is never empty, so the division is always defined.
    const int pick = input.byte() % table.size();
    // Comes from a single byte and is independent of how many reply bytes follow. A parser can
    // thus be told to expect 200 items while the reply holds three bytes, or 0 items while it
    // holds many. Parsers without a by-value parameter ignore it, but the byte is used up all the
    // same.
    const int number = input.byte();
    // Only the two lowest bits count: 0 is an orderly reply, 1 a failed exchange, 2 a wrong length
    // and 3 both at once. Higher bits are ignored, so 4 acts like 0.
    const uint8_t how = input.byte();
    // May be empty, which gives a reply without any data. Being declared before the reply, the
    // array also outlives it.
    const QByteArray bytes = input.rest();

    PackageRequestReadData reply;
    reply.setData(bytes);
    // With the bit set the announced length is one more than the bytes present: 10 bytes are
    // announced as 11, and an empty reply as 1. That is the case where a parser trusting the
    // announced length would read past the end. The difference goes only upwards; a length shorter
    // than the data is not produced.
    reply.setDataLength(unsigned(bytes.size()) + ((how & 2) ? 1u : 0u));
    // The bytes stay in the reply even when the exchange is marked as timed out. This shows how a
    // parser acts when a failed result comes with data that looks complete.
    reply.setCommResult((how & 1) ? CommResults::timeout : CommResults::ok);
    // at() reads the shared table without detaching it. The reply lives on this stack frame, and
    // the argument holders are created and destroyed inside the call, so neither outlasts the run.
    table.at(pick)(&reply, number);
    // Returned whether the parser accepted the reply or not; to libFuzzer, 0 means the input was
    // run and may be kept in the corpus if it reached new code.
    return 0;
}
