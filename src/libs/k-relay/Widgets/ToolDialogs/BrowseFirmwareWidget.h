#pragma once

#include "ToolDialogFrame.h"

class LabelEx;
class LineEditEx;
class QLabel;
class QPushButton;

namespace krelay {

class DeviceSendCardParas;
class firmwareParas;

// Firmware program update: the operator picks a package folder, sees its
// version, and "更新" queues the update of every device of the model.
class KRELAY_EXPORT BrowseFirmwareWidget : public ToolDialogFrame
{
    Q_OBJECT

public:
    explicit BrowseFirmwareWidget(QWidget* parent = nullptr);
    ~BrowseFirmwareWidget() override;

    void updateLanguage();
    void setCurrentDevice(DeviceSendCardParas* device);

    QString programPath() const;
    QString versionText() const;
    QString moduleId() const { return m_strModuleId; }

public slots:
    void slot_programPathBtnClicked();
    void slot_confirmBtnClicked();

private:
    bool readPackageInfo(const QString& folder);
    void refreshPackageInfo();
    void message(const QString& text);

    DeviceSendCardParas* m_pDevice = nullptr;
    firmwareParas* m_pFirmware = nullptr;
    QString m_strModuleId;
    LabelEx* m_pPathCaption = nullptr;
    LineEditEx* m_pPathEdit = nullptr;
    QPushButton* m_pBrowseButton = nullptr;
    LabelEx* m_pVersionCaption = nullptr;
    QLabel* m_pVersionLabel = nullptr;
    PushButtonEx* m_pUpdateButton = nullptr;
};

} // namespace krelay
