#pragma once

#include "k-relay_export.h"

#include <QFrame>
#include <QPointer>

class CheckBoxEx;
class DeviceSendCardParas;
class QWidget;

// The second picture section of the output tab. A stand-in with the
// operations the output tab uses; the PIP layout work replaces it.
class KRELAY_EXPORT OutPutSecondScreenWidget : public QFrame
{
    Q_OBJECT

public:
    explicit OutPutSecondScreenWidget(QWidget* parent = nullptr);

    void setParentPanel(QWidget* panel) { m_pPanel = panel; }
    void setDeviceParas(DeviceSendCardParas* paras);
    // Keeps the section's choice in the PIP record (offline only).
    void savePipParas();
    void updateLanguage();

signals:
    void signals_cutCheckedClicked(bool checked);

private:
    QPointer<QWidget> m_pPanel;
    QPointer<DeviceSendCardParas> m_pParas;
    CheckBoxEx* m_pShowBox = nullptr;
};
