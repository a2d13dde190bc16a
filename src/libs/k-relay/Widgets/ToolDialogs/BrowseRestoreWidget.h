#pragma once

#include "ToolDialogFrame.h"

#include <QPointer>

class DeviceCapability;
class LabelEx;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class RadioButtonEx;

namespace krelay {

class DeviceSendCardParas;
class systemParas;

// The progress of one restore, shown modally over the restore dialog.
class KRELAY_EXPORT RestoreDialog : public QDialog
{
    Q_OBJECT

public:
    explicit RestoreDialog(QWidget* parent = nullptr);
    ~RestoreDialog() override;

    void setRestoreType(int part);
    void updateProgress(QString text);

    ToolDialogRules::RestoreView view() const { return m_view; }
    QLabel* statusLabel() const { return m_pStatus; }
    QLabel* percentLabel() const { return m_pPercent; }
    QProgressBar* progressBar() const { return m_pBar; }
    PushButtonEx* okButton() const { return m_pOkButton; }

private:
    QString m_strGlobalStyle;
    ToolDialogRules::RestoreView m_view;
    QLabel* m_pStatus = nullptr;
    QProgressBar* m_pBar = nullptr;
    QLabel* m_pPercent = nullptr;
    PushButtonEx* m_pOkButton = nullptr;
};

// Restores one part of a device's configuration from a ".pbk" backup.
class KRELAY_EXPORT BrowseRestoreWidget : public ToolDialogFrame
{
    Q_OBJECT

public:
    explicit BrowseRestoreWidget(QWidget* parent = nullptr);
    ~BrowseRestoreWidget() override;

    void setDeviceParas(DeviceCapability* capability, DeviceSendCardParas* paras);
    int restorePart() const { return m_iPart; }
    QLineEdit* pathEdit() const { return m_pPathEdit; }
    QPushButton* browseButton() const { return m_pBrowseButton; }
    RadioButtonEx* partButton(int part) const;
    RestoreDialog* progressDialog() const { return m_pProgress; }

public slots:
    void slot_filePathBtnClicked();
    void slot_restoreBtnClicked();
    void slot_updateUI(QString text);

private:
    DeviceSendCardParas* m_pParas = nullptr;
    systemParas* m_pSystem = nullptr;
    DeviceCapability* m_pCapability = nullptr;
    int m_iPart = 0;
    QPointer<RestoreDialog> m_pProgress;
    RadioButtonEx* m_pParts[3] = {nullptr, nullptr, nullptr};
    LabelEx* m_pFileLabel = nullptr;
    QLineEdit* m_pPathEdit = nullptr;
    QPushButton* m_pBrowseButton = nullptr;
    QLabel* m_pNote = nullptr;
};

} // namespace krelay
