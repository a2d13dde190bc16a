#ifndef BACKINFO_H
#define BACKINFO_H

#include "linkclient_export.h"

#include <QString>

// One hot-backup pair: output port MSTPort of device MSTDevice is backed up
// by output port SLVPort of device SLVDevice. The indexes are 0-based and
// signed (a stored 255 reads back as -1).
class LINKCLIENT_EXPORT BackInfo
{
public:
    BackInfo() = default;
    BackInfo(const BackInfo& other);
    BackInfo& operator=(const BackInfo& other);
    ~BackInfo();

    QString GUID;
    QString MSTComName;
    qint8 MSTDevice = 0;
    qint8 MSTPort = 0;
    QString SLVComName;
    qint8 SLVDevice = 0;
    qint8 SLVPort = 0;
};

#endif // BACKINFO_H
