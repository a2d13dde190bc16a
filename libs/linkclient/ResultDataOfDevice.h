#ifndef RESULTDATAOFDEVICE_H
#define RESULTDATAOFDEVICE_H

#include "linkclient_export.h"

#include "ResultDataBase.h"

#include <cstddef>

// One-byte flags naming the kinds of operation a result concerns: in a
// failure report the operation that failed, in a success report every
// operation sent. The main program reads them by index, so the order and
// the count of 34 are fixed; spare slots stay false.
struct LINKCLIENT_EXPORT ResultOperationFlags
{
    bool edidWritten = false;             // 0
    bool sourceTypeSet = false;           // 1
    bool audioControlSet = false;         // 2
    bool hueSet = false;                  // 3
    bool saturationSet = false;           // 4
    bool contrastSet = false;             // 5
    bool scalingWritten = false;          // 6
    bool deviceInfoRead = false;          // 7
    bool edidRead = false;                // 8
    bool dviOffsetXWritten = false;       // 9
    bool dviOffsetYWritten = false;       // 10
    bool globalBrightnessWritten = false; // 11
    bool redBrightnessWritten = false;    // 12
    bool greenBrightnessWritten = false;  // 13
    bool blueBrightnessWritten = false;   // 14
    bool gainWritten = false;             // 15
    bool gammaWritten = false;            // 16
    bool spare17 = false;                 // 17
    bool senderParamsSaved = false;       // 18
    bool scannerParamsSaved = false;      // 19
    bool selfTestWritten = false;         // 20
    bool mappingWritten = false;          // 21
    bool bitModeWritten = false;          // 22
    bool crispViewWritten = false;        // 23
    bool frontMappingSolidified = false;  // 24
    bool scannerMappingClosed = false;    // 25
    bool scannerMappingOpened = false;    // 26
    bool spare27 = false;                 // 27
    bool spare28 = false;                 // 28
    bool spare29 = false;                 // 29
    bool colorTempRedWritten = false;     // 30
    bool colorTempVRedWritten = false;    // 31
    bool colorTempGreenWritten = false;   // 32
    bool colorTempBlueWritten = false;    // 33

    // The index of each flag, for by-index access.
    enum Index {
        EdidWrittenIndex = 0,
        SourceTypeSetIndex = 1,
        AudioControlSetIndex = 2,
        HueSetIndex = 3,
        SaturationSetIndex = 4,
        ContrastSetIndex = 5,
        ScalingWrittenIndex = 6,
        DeviceInfoReadIndex = 7,
        EdidReadIndex = 8,
        DviOffsetXWrittenIndex = 9,
        DviOffsetYWrittenIndex = 10,
        GlobalBrightnessWrittenIndex = 11,
        RedBrightnessWrittenIndex = 12,
        GreenBrightnessWrittenIndex = 13,
        BlueBrightnessWrittenIndex = 14,
        GainWrittenIndex = 15,
        GammaWrittenIndex = 16,
        SenderParamsSavedIndex = 18,
        ScannerParamsSavedIndex = 19,
        SelfTestWrittenIndex = 20,
        MappingWrittenIndex = 21,
        BitModeWrittenIndex = 22,
        CrispViewWrittenIndex = 23,
        FrontMappingSolidifiedIndex = 24,
        ScannerMappingClosedIndex = 25,
        ScannerMappingOpenedIndex = 26,
        ColorTempRedWrittenIndex = 30,
        ColorTempVRedWrittenIndex = 31,
        ColorTempGreenWrittenIndex = 32,
        ColorTempBlueWrittenIndex = 33
    };

    static constexpr int Count = 34;
    // Flag by index, 0 to 33; out of range gives false.
    bool at(int index) const;
    bool& operator[](int index);
};
static_assert(sizeof(ResultOperationFlags) == ResultOperationFlags::Count,
              "the flags are 34 single bytes");

class LINKCLIENT_EXPORT ResultDataOfDevice : public ResultDataBase
{
    Q_OBJECT

public:
    ResultDataOfDevice();
    ~ResultDataOfDevice() override;

    ResultOperationFlags operationFlags;
    // A failure report of a write with hot-backup copies: one of the failed
    // writes went to the partner device.
    bool partnerFailed = false;
};

#endif // RESULTDATAOFDEVICE_H
