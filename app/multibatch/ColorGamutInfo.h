#pragma once

#include <QMap>
#include <QString>

class BatchAdjustColorGamut;
class BatchCoefficient;
class BatchStateData;

// The content of the adjustment file. Owns every record in its maps.
class ColorGamutInfo
{
public:
    ColorGamutInfo();
    ColorGamutInfo(const ColorGamutInfo& other);
    ColorGamutInfo& operator=(const ColorGamutInfo& other);
    ~ColorGamutInfo();

    QMap<QString, BatchAdjustColorGamut*> BatchColorGamut;
    QMap<int, BatchStateData*> BatchSData;
    QMap<int, QString> DicBatchName;
    QMap<int, BatchCoefficient*> ExtendCoefResult;
    BatchAdjustColorGamut* ExtendCG = nullptr;

private:
    void clearRecords();
};
