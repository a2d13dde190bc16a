#ifndef CHIPINFO_H
#define CHIPINFO_H

#include "linkclient_export.h"
#include "CurrentGainStepInfo.h"

#include <QObject>

// Description of one LED driver chip model: its type, whether its gain can
// be set through the register image, and its current-gain steps.
class LINKCLIENT_EXPORT ChipInfo : public QObject
{
    Q_OBJECT

public:
    ChipInfo(int type, bool supportsGain);
    ChipInfo(int type, bool supportsGain, const CurrentGainStepInfo& stepInfo);
    ChipInfo(const ChipInfo& other);
    ChipInfo& operator=(const ChipInfo& other);
    ~ChipInfo() override;

    int chipType = 0;
    bool supportsGain = false;
    CurrentGainStepInfo stepInfo;
};

#endif // CHIPINFO_H
