#pragma once

#include "DeviceBaseInfo.h"
#include "InputSourceParam.h"
#include "KRelayTagApply.h"
#include "SourceBackup.h"

#include <QList>
#include <QMetaType>
#include <QPointer>
#include <QSharedPointer>

namespace krelay {

class DeviceSendCardParas;
class MirrorFlipParas;
class MosaicParas;
class PipParas;
class ScalingParas;
class colorParas;
class propertyParas;
class selfTestParas;
class selfTestParasPrylOther;
class thresholdParas;

// One setting to apply. The record pointers name records of a device's
// aggregate (never freed through the setting) and are guarded: a record
// freed while the setting waits reads as null. The device the setting is for
// travels with it, so that a later setting never redirects a running one.
struct KRELAY_EXPORT ST_AdapterSetting
{
    ST_AdapterSetting();
    ST_AdapterSetting(const ST_AdapterSetting& other);
    ST_AdapterSetting& operator=(const ST_AdapterSetting& other);
    ~ST_AdapterSetting();

    enum_TagApply m_eTagApply = Tag_None;
    enum_RollbackType m_eRollbackType = Rollback_None;
    QPointer<DeviceSendCardParas> m_pDeviceParas;
    QPointer<colorParas> m_pColorParas;
    QPointer<thresholdParas> m_pThresholdParas;
    QPointer<selfTestParas> m_pSelfTestParas;
    QPointer<selfTestParasPrylOther> m_pSelfTestParasOther;
    QPointer<PipParas> m_pPipParas;
    QPointer<MosaicParas> m_pMosaicParas;
    QPointer<ScalingParas> m_pScalingParas;
    // An input's record as it was queued (the EDID write's values), when
    // m_bInputSourceParam says it was filled.
    InputSourceParam m_inputSourceParam;
    bool m_bInputSourceParam = false;
    QList<SourceBackup> m_listSourceBackup;
    double m_dValue = 0.0;
    int m_iValue = 0;
    bool m_bValue = false;
    QPointer<propertyParas> m_pRenameParas;
    QPointer<MirrorFlipParas> m_pMirrorFlipParas;
    // The device the setting is applied to.
    DeviceBaseInfo m_device;
    // A record standing alone that a record pointer above may name instead of
    // the aggregate's: the values as they were when the setting was queued,
    // alive while any copy of the setting is.
    QSharedPointer<QObject> m_pSnapshot;
};

} // namespace krelay

Q_DECLARE_METATYPE(krelay::ST_AdapterSetting)
