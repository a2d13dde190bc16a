#pragma once

#include "k-relay_export.h"

#include <QFrame>
#include <QList>

class DeviceCapability;
class LabelEx;
class LineEditEx;
class PushButtonEx;
class QLabel;
class QToolButton;
class QVBoxLayout;

namespace krelay {

class DeviceSendCardAssociateBase;
class PropertyPriviewProtocolVersion;
class propertyParas;

// The overview tab: model, name with rename, port, ID, protocol and program
// versions with the list of program entries and the firmware button. Its
// height follows its rows exactly (236 with the name row, 216 without, plus
// the open entry area).
class KRELAY_EXPORT BrowsePropertyPriviewWidget : public QFrame
{
    Q_OBJECT

public:
    struct VersionEntry
    {
        QString name;
        QString version;
        QString remark;
    };
    // The name shown, and sent, for a device without a name.
    static QString defaultDeviceName();

    explicit BrowsePropertyPriviewWidget(QWidget* parent = nullptr);
    ~BrowsePropertyPriviewWidget() override;

    void updateLanguage();
    void updateWidgetUI();
    // The program entries read from the device.
    void setVersionEntries(const QList<VersionEntry>& entries);
    bool isVersionAreaOpen() const;

    LineEditEx* nameEdit() const { return m_pNameEdit; }
    PushButtonEx* changeButton() const { return m_pChangeBtn; }
    QLabel* idValue() const { return m_pIdValue; }
    QLabel* protocolValue() const { return m_pProtocolValue; }
    QToolButton* moreButton() const { return m_pMoreBtn; }

signals:
    void signal_firmWareUpdate();

public slots:
    void slotCurrentDeviceChange(krelay::DeviceSendCardAssociateBase* handle);
    void slot_changeNameBtnClicked();
    void slot_moreBtnClicked();

private:
    void initUI();
    void refreshDeviceInfo();
    void adjustPanelSize();
    bool nameRowAllowed() const;

    propertyParas* m_pPropertyParas = nullptr;
    DeviceCapability* m_pCapability = nullptr;
    QFrame* m_pTopFrame = nullptr;
    LabelEx* m_pTypeLabel = nullptr;
    LineEditEx* m_pTypeEdit = nullptr;
    LabelEx* m_pNameLabel = nullptr;
    LineEditEx* m_pNameEdit = nullptr;
    PushButtonEx* m_pChangeBtn = nullptr;
    LabelEx* m_pPortLabel = nullptr;
    QLabel* m_pPortValue = nullptr;
    QLabel* m_pIdLabel = nullptr;
    QLabel* m_pIdValue = nullptr;
    QLabel* m_pLine = nullptr;
    LabelEx* m_pProtocolLabel = nullptr;
    QLabel* m_pProtocolValue = nullptr;
    LabelEx* m_pProgramLabel = nullptr;
    QLabel* m_pProgramValue = nullptr;
    QToolButton* m_pMoreBtn = nullptr;
    QToolButton* m_pFirmwareBtn = nullptr;
    QFrame* m_pVersionArea = nullptr;
    QVBoxLayout* m_pVersionLayout = nullptr;
    QList<PropertyPriviewProtocolVersion*> m_listEntries;
    QList<VersionEntry> m_entries;
    bool m_bOpenNext = true;
};

} // namespace krelay
