#pragma once

#include "ToolDialogFrame.h"

class DeviceCapability;
class QLabel;
class QProgressBar;

namespace krelay {

class DeviceSendCardParas;
class systemParas;

// The one-key backup of a device: started on opening, its progress shown,
// the finished backup saved where the operator chooses.
class KRELAY_EXPORT BrowseBackupWidget : public ToolDialogFrame
{
    Q_OBJECT

public:
    explicit BrowseBackupWidget(QWidget* parent = nullptr);
    ~BrowseBackupWidget() override;

    void setDeviceParas(DeviceCapability* capability, DeviceSendCardParas* paras);
    // The device model's temporary backup file.
    static QString temporaryBackupPath();

    ToolDialogRules::BackupView view() const { return m_view; }
    QLabel* statusLabel() const { return m_pStatus; }
    QLabel* percentLabel() const { return m_pPercent; }
    QLabel* hintLabel() const { return m_pHint; }
    QProgressBar* progressBar() const { return m_pBar; }
    PushButtonEx* saveButton() const { return m_pSaveButton; }
    PushButtonEx* cancelButton() const { return m_pCancelButton; }

public slots:
    void slot_updateUI(QString text);
    // Why the backup failed, as the device told it; shown in the progress
    // line's place once the backup failed.
    void slot_failureReason(const QString& reason);
    void slot_saveBtnClicked();

private:
    void onCancel();
    void showFailure();

    DeviceSendCardParas* m_pParas = nullptr;
    systemParas* m_pSystem = nullptr;
    DeviceCapability* m_pCapability = nullptr;
    ToolDialogRules::BackupView m_view;
    QString m_failureReason;
    QLabel* m_pStatus = nullptr;
    QProgressBar* m_pBar = nullptr;
    QLabel* m_pPercent = nullptr;
    QLabel* m_pHint = nullptr;
    PushButtonEx* m_pSaveButton = nullptr;
    PushButtonEx* m_pCancelButton = nullptr;
};

} // namespace krelay
