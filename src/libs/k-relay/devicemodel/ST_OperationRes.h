#pragma once

#include "KRelayTagApply.h"

#include <QMetaType>
#include <QString>

namespace krelay {

// One progress or result report of an operation.
struct ST_OperationRes
{
    enum_TagApply m_eTag = Tag_None;
    bool m_bSuccess = true;
    bool m_bInProgress = false;
    bool m_bQuiet = true;
    bool m_bUpdateProgress = false;
    QString m_strMessage;
    QString m_strDevice;
};

} // namespace krelay

Q_DECLARE_METATYPE(krelay::ST_OperationRes)
