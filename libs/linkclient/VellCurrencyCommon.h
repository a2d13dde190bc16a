#ifndef VELLCURRENCYCOMMON_H
#define VELLCURRENCYCOMMON_H

#include "linkclient_export.h"
#include "VellEnumDefine.h"
#include "VellHelperEnums.h"

#include <QByteArray>
#include <QList>
#include <QString>

// Stand-alone helpers of the client library: byte packing, version and
// remark texts, parameter-block checksums, card-kind queries, whole-file
// reads and writes, and the gamma curves written to receiving cards.
// Everything is static and keeps no state. Relative paths are taken from the
// executable's folder.
class LINKCLIENT_EXPORT VellCurrencyCommon
{
public:
    VellCurrencyCommon();

    // Bytes and numbers.
    static bool ArrayCopy(QByteArray source, int sourceIndex, QByteArray *target, int targetIndex,
                          int count);
    static bool setBytesFromInt(QByteArray *array, int index, int count, int value, int *nextIndex);
    static int getVauleFromBytes(QByteArray array, int index, int count, int *nextIndex);
    static int DectoBCD(int number);
    static int BCDtoDec(int code);
    static bool CalculateSum(QByteArray *block);
    static QString GetVerInfo(QByteArray bytes);
    static QString GetRemarks(QByteArray bytes);

    // Card kinds and frame rates.
    static VellEnumDefine::KDCardType modelIdToKDCarType(int modelId);
    static bool IsOmniCardType(int modelId);
    static bool isSupportInputSource(VellEnumDefine::KDCardType type);
    static int getOmniCInputSourceCount(VellEnumDefine::KDCardType type);
    static int getOmniCMaxWindowsCount(VellEnumDefine::KDCardType type);
    static int getOmniCMaxOuputCount(VellEnumDefine::KDCardType type);
    static int getOmniCMaxScreenCount(VellEnumDefine::KDCardType type);
    static QString getOmniCOupputNameByIndex(int index);
    static bool IsSupportLoadProgram(VellEnumDefine::KDCardType type, ProgramType programType);
    static bool IsSupportThisRelution(double frameRate, int width, int height, int widthAddition,
                                      int heightAddition, int limit);
    static double GetInputFrequencyValue(EquipFreType type);
    static EquipFreType GetInputFrequencyEnum(int frameRate, bool *found);

    // Files. No helper ever creates a file.
    static bool GetFileValue(QString path, QByteArray *content);
    static bool OpenFile(QString path, QByteArray *content);
    static bool GetDisplayInfo(QByteArray &content, QString path);
    static bool SaveFile(QString path, QByteArray data);
    // One-byte XOR over a whole file: obfuscation only, applying it twice
    // gives the original bytes back.
    static bool EncryptionOrDecryption(QString path, unsigned char key, QByteArray *result);
    static bool GetPropertyFileValue(QString path, int *modelValue, QList<QString> *fileNames);
    // The program file is read with the one-byte XOR key of the setting
    // "linkclient/programEditionKey" (0 to 255, decimal or 0x-hex) in the
    // application's settings, or 0xA5 when the setting is absent.
    static bool GetProgramEdition(QString folder, QString *edition, int *modelValue);

    // Gamma curves: 256 entries on a 16-bit scale.
    static int *CountGammaCurve(int *count, double gamma, int grayDepth, double ratio,
                                bool endSmoothing, bool weightedLift, int maximum);
    static int *CountGammaCurve(int *count, double gamma, int grayDepth, double ratio,
                                bool endSmoothing, bool weightedLift, LowGrayQueryMode lowGrayMode,
                                GrayRealizeType realizeType, int maximum);
    static int GetGammaBaseParameters(int grayDepth, LowGrayQueryMode lowGrayMode,
                                      GrayRealizeType realizeType);
    static void GetGammaTable(int *values, int count, QByteArray *table);
    static QByteArray GetGammaTable(QByteArray bytes);
    // 256 entries of two bytes each, low byte first (512 bytes), the same
    // table form as CountGammaCurve packed by GetGammaTable.
    static QByteArray GetGammaValue(int startLevel, int endLevel, int lowValue, int highValue,
                                    double gamma);
    static QByteArray GetGammaValue(int startLevel, int lowValue, double gamma);
};

#endif // VELLCURRENCYCOMMON_H
