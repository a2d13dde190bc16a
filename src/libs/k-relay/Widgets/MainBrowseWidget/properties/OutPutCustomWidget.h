#pragma once

#include "k-relay_export.h"

#include <QFrame>
#include <QPointer>

class DeviceSendCardParas;
class QLabel;

// The custom scaling window of the main picture. A stand-in with the
// operations the output tab uses; the PIP layout work replaces it.
class KRELAY_EXPORT OutPutCustomWidget : public QFrame
{
    Q_OBJECT

public:
    explicit OutPutCustomWidget(QWidget* parent = nullptr);

    void setDeviceParas(DeviceSendCardParas* paras);
    // The output window back to the whole output.
    void resetWindowToOutput();
    void updateLanguage();

private:
    QPointer<DeviceSendCardParas> m_pParas;
    QLabel* m_pLabel = nullptr;
};
