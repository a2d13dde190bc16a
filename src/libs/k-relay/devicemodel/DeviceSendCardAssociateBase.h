#pragma once

#include "k-relay_export.h"

#include <QList>
#include <QObject>

namespace krelay {

class DeviceSendCardParas;

// The handle with which the device list and the main widget announce the
// current device: its aggregate (not owned) and the associated device ids.
class KRELAY_EXPORT DeviceSendCardAssociateBase : public QObject
{
    Q_OBJECT

public:
    explicit DeviceSendCardAssociateBase(QObject* parent = nullptr);
    ~DeviceSendCardAssociateBase() override;

    DeviceSendCardParas* getParas() const { return m_pParas; }
    void setParas(DeviceSendCardParas* paras) { m_pParas = paras; }

    DeviceSendCardParas* m_pParas = nullptr;
    QList<signed char> m_listDeviceId;
};

} // namespace krelay
