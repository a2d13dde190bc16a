#pragma once

#include <QFrame>
#include <QList>
#include <QPointer>
#include <QString>

#include <memory>

class AddColorRestoreInfo;
class CabinetInfo;
class ColorRestoreInfo;
class ColourGamutAccessor;
class ColourGamutDialog;
class DeviceBaseInfo;
class GamutSendQueue;
class IPaxServerBaseProxy;
class MultiFunctionButton;
class PortInfo;
class QAbstractButton;
class QButtonGroup;
class QHBoxLayout;
class QLabel;
class QLayout;
class QPushButton;
class RGBCIE;

// The colour page's gamut panel: "不启用", "PAL", "NTSC" and the screen's
// custom gamuts, four a row; a click sends the choice to the target cards
// at once. "不启用" keeps the cards' colour restore record and switches the
// conversion off. "自定义" opens the colour gamut dialog.
class ColourGamutWidget : public QFrame
{
    Q_OBJECT

public:
    static constexpr int RowHeight = 46;
    static constexpr int OneRowHeight = 133;

    explicit ColourGamutWidget(QWidget* parent = nullptr);
    ~ColourGamutWidget() override;

    void setScreenName(const QString& name);
    QString screenName() const { return m_ScreenName; }
    void loadGamutList();
    void setDeviceList(const QList<DeviceBaseInfo*>& list);
    void setPortList(const QList<PortInfo*>& list);
    void setCabinetList(const QList<CabinetInfo*>& list);
    QList<DeviceBaseInfo*> deviceList() const { return m_DeviceList; }
    QList<PortInfo*> portList() const { return m_PortList; }
    QList<CabinetInfo*> cabinetList() const { return m_CabinetList; }
    QList<CabinetInfo*> screenCabinetList() const { return m_ScreenCabinetList; }
    void setScreenCabinetList(const QList<CabinetInfo*>& list);
    void setColorAdjustSwitch(bool isColorAdjust);
    void setScreenDeviceList(const QList<DeviceBaseInfo*>& list);
    void updateLanguage();

    // For the page, tests and the gallery. The dialog is built on its first
    // use, over the window the panel was built in.
    ColourGamutDialog* dialog();
    QButtonGroup* gamutButtonGroup() const { return m_GamutBtnGroup; }
    QPushButton* customButton() const { return m_CustomBtn; }
    MultiFunctionButton* gamutButton(const QString& text) const;
    QList<AddColorRestoreInfo*> gamutEntries() const { return m_GamutEntries; }
    int panelHeight() const { return m_height; }
    int rowOf(const MultiFunctionButton* button) const;
    bool isSending() const;

signals:
    void signal_colourGamutWidgetHeightChanged(int height);
    void signal_notifyToStatusBar(QString text, bool success);
    void signal_sendColorSwitch(bool isSwitch);
    void signal_customBtnClicked();

public slots:
    void slot_customBtnClicked();
    void slot_buttonToggled(int index);
    void slot_addCustomBtn(QString text);
    void slot_deleteCustomBtn(int removeIndex);
    void slot_completedSendSetColorRestoreInfo(bool res);
    void slot_updateCustomBtn(QList<AddColorRestoreInfo*> entries);

private:
    void initUI();
    void initTitleRow();
    void setCustomText();
    void initGamutButtons();
    void fitNotEnabledButton();
    bool sendGamut(bool enable);
    void sendDisable();
    // The choice whose record the cards were last given or read back; null when none is known.
    QAbstractButton* heldGamutButton() const;
    void renumberButtons();
    void rebuildCustomButtons();
    void setHeight(int height);
    static void clearLayout(QLayout* layout);
    MultiFunctionButton* makeButton(const QString& text);
    void replaceEntries(const QList<AddColorRestoreInfo*>& copies);

    QLabel* m_TitleLabel = nullptr;
    QPushButton* m_CustomBtn = nullptr;
    MultiFunctionButton* m_PalBtn = nullptr;
    MultiFunctionButton* m_NtscBtn = nullptr;
    MultiFunctionButton* m_NotEnableBtn = nullptr;
    QButtonGroup* m_GamutBtnGroup = nullptr;
    QFrame* m_TitleFrame = nullptr;
    QHBoxLayout* m_FirstRowLayout = nullptr;
    QHBoxLayout* m_SecondRowLayout = nullptr;
    QHBoxLayout* m_ThirdRowLayout = nullptr;
    ColourGamutDialog* m_ColourGamutDialog = nullptr;
    // What the dialog is built with when first used: the window and the
    // link of the panel's construction, the screen's devices handed in.
    QPointer<QWidget> m_DialogParent;
    IPaxServerBaseProxy* m_DialogProxy = nullptr;
    QList<DeviceBaseInfo*> m_ScreenDeviceList;
    QList<DeviceBaseInfo*> m_DeviceList;
    QList<PortInfo*> m_PortList;
    QList<CabinetInfo*> m_CabinetList;
    QList<CabinetInfo*> m_ScreenCabinetList;
    QList<AddColorRestoreInfo*> m_GamutEntries;
    const RGBCIE* m_CurrentOriginalCIE = nullptr;
    const RGBCIE* m_CurrentTargetCIE = nullptr;
    int m_CurrentGamutType = 0;
    std::unique_ptr<ColourGamutAccessor> m_ColourGamutAccessor;
    GamutSendQueue* m_SendQueue = nullptr;
    // The record the cards were last given or read back, kept for "不启用".
    std::unique_ptr<ColorRestoreInfo> m_cardRecord;
    bool m_disableReadRunning = false;
    QString m_ScreenName;
    int m_height = OneRowHeight;
};
