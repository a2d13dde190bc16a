#ifndef VELLENUMDEFINE_H
#define VELLENUMDEFINE_H

#include "linkclient_export.h"

#include <QObject>

// Enumerations shared by the client library and its callers. The class only
// carries them and their meta-object (key names are looked up at run time);
// it is never instantiated.
class LINKCLIENT_EXPORT VellEnumDefine : public QObject
{
    Q_OBJECT

public:
    // High byte groups related kinds (0x61 for Pryl, Tarn and Kelp devices,
    // 0x71 for the Omni devices); the declaration order is not the value order.
    enum KDCardType {
        CorvaL = 0x0001,
        CorvaM = 0x0101,
        HDMICard = 0x1101,
        Scanner = 0x4101,
        TVCard = 0x2101,
        FunctionCard = 0x8101,
        VirtualSender = 0x3101,
        VeloraHD = 0x6101,
        VantaA = 0x6102,
        TarnB = 0x6103,
        TarnC = 0x6104,
        PrylA = 0x6105,
        PrylB = 0x6106,
        PrylD = 0x6107,
        TarnA = 0x6108,
        VelDeep = 0x6110,
        HDMICard6P = 0x9101,
        Emra = 0x1102,
        PrylC = 0x6109,
        CorvaU = 0x1103,
        KelpA = 0x6112,
        KelpB = 0x6113,
        Dorin = 0x6114,
        OmniA = 0x7101,
        OmniB = 0x7102,
        OmniC = 0x7103,
        TKRelay = 0x6115,
        D_Quill = 0x7201,
        VantaB = 0x7105,
        CorvaW = 0x1104,
        PrylF = 0x6117,
        PrylE = 0x6116,
        KelpC = 0x6118,
        KelpD = 0x6119,
        Unknown = 0x00FF
    };
    Q_ENUM(KDCardType)

    enum EquipmentCommunicationType {
        COMPort = 0,
        EthernetMACDirectly = 1,
        WanLanNet = 2,
        UsbDevice = 3
    };
    Q_ENUM(EquipmentCommunicationType)

    // Dense from 0 to 83; the low byte is the first byte of every chip
    // register image, so the values must never be renumbered.
    enum ChipType {
        Chip_CommonBase = 0,
        Chip_MBI5028,
        Chip_MBI5030,
        Chip_MBI5036,
        Chip_MBI5040,
        Chip_MBI5042,
        Chip_MBI5050,
        Chip_MBI5167,
        Chip_DM13H,
        Chip_P2518,
        Chip_SUM2017,
        Chip_P2510,
        Chip_RFT3630,
        Chip_MBI5034,
        Chip_SUM2018,
        Chip_SUM2030,
        Chip_MBI5037,
        Chip_MBI5039,
        Chip_MY9268,
        Chip_SCL8060,
        Chip_MBI5224,
        Chip_MBI5051,
        Chip_MBI5052,
        Chip_MBI5053,
        Chip_MY9266,
        Chip_MY9269,
        Chip_MBI5042B,
        Chip_MBI5045,
        Chip_SUM2032,
        Chip_MBI5152,
        Chip_MY9221,
        Chip_MBI5124,
        Chip_MBI5151,
        Chip_MBI5153,
        Chip_MY9163,
        Chip_MBI6030,
        Chip_RT5924,
        Chip_MY9262,
        Chip_SM16136,
        Chip_MY9868,
        Chip_SUM2028,
        Chip_TLC5958,
        Chip_MBI5266,
        Chip_SM16158,
        Chip_TLC5929,
        Chip_MBI5166,
        Chip_MBI5155,
        Chip_MBI5122,
        Chip_MBI6023,
        Chip_MBI5124A,
        Chip_MY9366,
        Chip_MBI5252,
        Chip_MBI5043,
        Chip_MBIA043,
        Chip_MY9862,
        Chip_MBI5041B,
        Chip_MBI5041Q,
        Chip_MBI5038,
        Chip_ICN2038,
        Chip_ICN2027,
        Chip_SM16027,
        Chip_SM16159,
        Chip_TLS3001,
        Chip_TLC59581,
        Chip_MBI5353,
        Chip_GW6205,
        Chip_GW6202B,
        Chip_SUM2017T,
        Chip_SUM2033,
        Chip_MY9231,
        Chip_SUM2130,
        Chip_SUM2131,
        Chip_MY9868A,
        Chip_MY9862A,
        Chip_ICN2038A,
        Chip_MY9263,
        Chip_UCS9812,
        Chip_MBI5051B,
        Chip_MBI6020,
        Chip_MBI5253,
        Chip_MBI6120,
        Chip_ICN2053,
        Chip_MY9373,
        Chip_SM16017S,
        UnknownChip = 255
    };
    Q_ENUM(ChipType)

    explicit VellEnumDefine(QObject *parent = nullptr);
    ~VellEnumDefine() override;
};

#endif // VELLENUMDEFINE_H
