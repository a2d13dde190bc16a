/*
 * Builds the ribbon's device tab and passes traffic between its buttons and the rest of the window
 * in both directions. The constructor creates the three button groups and the hidden brightness
 * dialog, then initUI makes the buttons, places them and wires their clicks. A click runs through
 * a small slot, or straight from signal to signal, and leaves the tab as one of its own signals;
 * nothing here touches a device. The setters carry visibility, enabled state and brightness data
 * the other way, into the buttons and the dialog. The test picture button is the exception: it
 * opens a list instead of announcing the click.
 */
#include "DeviceToolWidget.h"

#include "ComboBoxEx.h"
#include "CommomToolWidget.h"
#include "DevicePropertyData.h"
#include "KvToolButton.h"
#include "LabelEx.h"
#include "RibbonTools.h"
#include "ScreenBrightnessAdjustDialog.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The picture folder handed to RibbonTools together with a picture name, so a button made through
// toolButton needs no full resource path here.
const QString Folder = QStringLiteral("deviceTab");
}

// The groups and the dialog must exist before initUI, which adds buttons to the groups through
// these pointers. Everything gets the tab as its parent, so Qt's object tree deletes it.
DeviceToolWidget::DeviceToolWidget(QWidget* parent)
    : QFrame(parent)
{
    m_pConnectGroup = new CommomToolWidget(this);
    m_pBackupGroup = new CommomToolWidget(this);
    m_pScreenToolGroup = new CommomToolWidget(this);
    m_pBrightnessDialog = new ScreenBrightnessAdjustDialog(this);
    // The dialog stays hidden until slot_brightnessAdjustClicked shows it, but it exists from the
    // start, so targets and data can be stored in it before it is ever opened.
    m_pBrightnessDialog->hide();
    initUI();
}

DeviceToolWidget::~DeviceToolWidget() = default;

// Runs once, from the constructor. The setters below use the button pointers without a null check
// and rely on every one of them being assigned here.
void DeviceToolWidget::initUI()
{
    m_pReconnectBtn = RibbonTools::toolButton(this, tr("重连设备"), Folder, QStringLiteral("Reconnect"));
    m_pRefreshBtn = RibbonTools::toolButton(this, tr("刷新设备"), Folder, QStringLiteral("Refresh"));
    m_pHotBackBtn = RibbonTools::toolButton(this, tr("热备份"), Folder, QStringLiteral("HotBack"));
    // The two line buttons share one pair of pictures whose paths are given in full, so they take
    // the variant with explicit normal and disabled images.
    m_pApertureBtn = RibbonTools::toolButtonWithImages(
        this, tr("亮暗线"),
        QStringLiteral(":/Resource/Image/deviceTab/ApertureCorrection/btn_ApertureCorrection_normalDouble.png"),
        QStringLiteral(":/Resource/Image/deviceTab/ApertureCorrection/btn_ApertureCorrection_disableDouble.png"));
    m_pApertureRecoverBtn = RibbonTools::toolButtonWithImages(
        this, tr("亮暗线恢复"),
        QStringLiteral(":/Resource/Image/deviceTab/ApertureCorrection/btn_ApertureCorrection_normalDouble.png"),
        QStringLiteral(":/Resource/Image/deviceTab/ApertureCorrection/btn_ApertureCorrection_disableDouble.png"));
    // With the same pictures as its neighbour, the recover button is told apart by its caption and
    // by this object name, which style sheets and findChild can use.
    m_pApertureRecoverBtn->setObjectName(QStringLiteral("ApertureRecoverBtn"));
    // "Mapping" is the same in every language.
    m_pMappingBtn = RibbonTools::toolButton(this, QStringLiteral("Mapping"), Folder, QStringLiteral("Mapping"));
    // One call yields three parts that are kept separately: the button that is clicked, the list
    // it opens and the caption that a language change must rewrite.
    const RibbonTools::ListButton testDisplay = RibbonTools::listButton(this, tr("测试画面"), "isTabWidgetComboBox");
    m_pTestDisplayBtn = testDisplay.button;
    m_pTestDisplayCombo = testDisplay.list;
    m_pTestDisplayLabel = testDisplay.caption;
    m_pToolFactoryBtn = RibbonTools::toolButton(this, tr("恢复出厂"), Folder, QStringLiteral("RestoreFactory"));
    m_pBrightnessAdjustBtn = RibbonTools::toolButton(this, tr("亮度调节"), Folder, QStringLiteral("brightnessAdjust"));
    m_pMultiBatchBtn = RibbonTools::toolButton(this, tr("多批次调节"), Folder, QStringLiteral("multiBatch"));

    // Group membership decides what setConnectGroupVisible and setScreenToolGroupVisible reach.
    // The multi-batch button joins no group, so hiding the screen tools leaves it on the ribbon.
    m_pConnectGroup->addWidget(m_pReconnectBtn);
    m_pConnectGroup->addWidget(m_pRefreshBtn);
    m_pBackupGroup->addWidget(m_pHotBackBtn);
    m_pBackupGroup->addWidget(m_pApertureBtn);
    m_pBackupGroup->addWidget(m_pApertureRecoverBtn);
    m_pScreenToolGroup->addWidget(m_pMappingBtn);
    m_pScreenToolGroup->addWidget(m_pTestDisplayBtn);
    m_pScreenToolGroup->addWidget(m_pToolFactoryBtn);
    m_pScreenToolGroup->addWidget(m_pBrightnessAdjustBtn);

    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(5, 0, 0, 0);
    layout->addWidget(m_pConnectGroup);
    layout->addWidget(m_pBackupGroup);
    layout->addWidget(m_pScreenToolGroup);
    // In the row of the groups' buttons, its picture beside theirs.
    auto* multiBatch = new QVBoxLayout;
    // Since this button sits outside the groups, the 10 px above it stand in for the offset that a
    // group gives its own buttons.
    multiBatch->setContentsMargins(0, 10, 0, 10);
    multiBatch->addWidget(m_pMultiBatchBtn, 0, Qt::AlignTop);
    layout->addLayout(multiBatch);
    // The stretch takes the spare width, which keeps the groups packed at the left edge when the
    // ribbon is wider than its buttons.
    layout->addStretch();

    connect(m_pReconnectBtn, &QToolButton::clicked, this, &DeviceToolWidget::slot_reconnectClicked);
    connect(m_pRefreshBtn, &QToolButton::clicked, this, &DeviceToolWidget::slot_refreshClicked);
    connect(m_pHotBackBtn, &QToolButton::clicked, this, &DeviceToolWidget::slot_hotBackClicked);
    connect(m_pApertureBtn, &QToolButton::clicked, this, &DeviceToolWidget::slot_apertureClicked);
    // Connected signal to signal: unlike its neighbours this click has no slot that code could
    // call. The multi-batch button below works the same way.
    connect(m_pApertureRecoverBtn, &QToolButton::clicked, this, &DeviceToolWidget::signal_apertureRecoverClicked);
    connect(m_pMappingBtn, &QToolButton::clicked, this, &DeviceToolWidget::slot_mappingClicked);
    // This button is a QPushButton from listButton, not a tool button, hence the different class
    // in the connection.
    connect(m_pTestDisplayBtn, &QPushButton::clicked, this, &DeviceToolWidget::slot_btnTestDisplay);
    connect(m_pToolFactoryBtn, &QToolButton::clicked, this, &DeviceToolWidget::slot_toolFactoryClicked);
    connect(m_pBrightnessAdjustBtn, &QToolButton::clicked, this, &DeviceToolWidget::slot_brightnessAdjustClicked);
    connect(m_pMultiBatchBtn, &QToolButton::clicked, this, &DeviceToolWidget::signal_multiBatchAdjustClicked);
}

// The visibility setters act on one button at a time. A button made visible inside a hidden group
// stays out of sight until the group is shown again, and then appears in the state set here.
void DeviceToolWidget::setReconnectBtnVisible(bool visible)
{
    m_pReconnectBtn->setVisible(visible);
}

void DeviceToolWidget::setRefreshBtnVisible(bool visible)
{
    m_pRefreshBtn->setVisible(visible);
}

// Correction and recovery appear and disappear together; this is the one visibility setter that
// moves two buttons.
void DeviceToolWidget::setApertureBtnVisible(bool visible)
{
    m_pApertureBtn->setVisible(visible);
    m_pApertureRecoverBtn->setVisible(visible);
}

void DeviceToolWidget::setMappingBtnVisible(bool visible)
{
    m_pMappingBtn->setVisible(visible);
}

void DeviceToolWidget::setTestDisplayBtnVisible(bool visible)
{
    m_pTestDisplayBtn->setVisible(visible);
}

void DeviceToolWidget::setToolFactoryBtnVisible(bool visible)
{
    m_pToolFactoryBtn->setVisible(visible);
}

void DeviceToolWidget::setBrightnessAdjustBtnVisible(bool visible)
{
    m_pBrightnessAdjustBtn->setVisible(visible);
}

void DeviceToolWidget::setMultiBatchBtnVisible(bool visible)
{
    m_pMultiBatchBtn->setVisible(visible);
}

// Hides reconnect and refresh with their frame. The buttons' own visible flags are untouched, so a
// button hidden singly remains hidden when the group returns.
void DeviceToolWidget::setConnectGroupVisible(bool visible)
{
    m_pConnectGroup->setVisible(visible);
}

void DeviceToolWidget::setScreenToolGroupVisible(bool visible)
{
    m_pScreenToolGroup->setVisible(visible);
}

// The enabled setters go through the button's setBtnEnabled, not through QWidget::setEnabled; a
// new setter should take the same road to behave like the others.
void DeviceToolWidget::setReconnectBtnEnabled(bool enabled)
{
    m_pReconnectBtn->setBtnEnabled(enabled);
}

void DeviceToolWidget::setRefreshBtnEnabled(bool enabled)
{
    m_pRefreshBtn->setBtnEnabled(enabled);
}

void DeviceToolWidget::setHotBackBtnEnabled(bool enabled)
{
    m_pHotBackBtn->setBtnEnabled(enabled);
}

// Reaches the correction button alone, unlike setApertureBtnVisible. The recover button is
// switched through getApertureRecoverBtn.
void DeviceToolWidget::setApertureBtnEnabled(bool enabled)
{
    m_pApertureBtn->setBtnEnabled(enabled);
}

void DeviceToolWidget::setMappingBtnEnabled(bool enabled)
{
    m_pMappingBtn->setBtnEnabled(enabled);
}

void DeviceToolWidget::setToolFactoryBtnEnabled(bool enabled)
{
    m_pToolFactoryBtn->setBtnEnabled(enabled);
}

void DeviceToolWidget::setBrightnessAdjustBtnEnabled(bool enabled)
{
    m_pBrightnessAdjustBtn->setBtnEnabled(enabled);
}

void DeviceToolWidget::setMultiBatchBtnEnabled(bool enabled)
{
    m_pMultiBatchBtn->setBtnEnabled(enabled);
}

// Hands the dialog the devices, ports and cabinets it is to work on. The tab keeps no copy of the
// lists, and the objects they point to are not taken over here. An empty list is passed on like
// any other, so it replaces the earlier targets.
void DeviceToolWidget::setBrightnessTargets(QList<DeviceBaseInfo*> devices, QList<PortInfo*> ports,
                                            QList<CabinetInfo*> cabinets)
{
    if (!m_pBrightnessDialog)
        return;
    m_pBrightnessDialog->setDeviceList(devices);
    m_pBrightnessDialog->setPortList(ports);
    m_pBrightnessDialog->setCabinetList(cabinets);
}

// Delivers one cabinet's record under its key; several cabinets need one call each.
void DeviceToolWidget::setBrightnessData(QString cabinetKey, DevicePropertyData record)
{
    if (m_pBrightnessDialog)
        m_pBrightnessDialog->setCabinetBrightness(cabinetKey, record);
}

void DeviceToolWidget::setScreenColorParamConfig(ScreenColorParamConfig* config)
{
    if (m_pBrightnessDialog)
        m_pBrightnessDialog->setScreenColorParamConfig(config);
}

void DeviceToolWidget::setScreenUuid(QString uuid)
{
    if (m_pBrightnessDialog)
        m_pBrightnessDialog->setScreenId(uuid);
}

// The captions are looked up again under the same source texts that initUI uses, so a changed text
// must be changed in both places. The list button keeps its caption in a separate label and
// therefore goes through setListCaption.
void DeviceToolWidget::updateLanguage()
{
    m_pReconnectBtn->setStrDownText(tr("重连设备"));
    m_pRefreshBtn->setStrDownText(tr("刷新设备"));
    m_pHotBackBtn->setStrDownText(tr("热备份"));
    m_pApertureBtn->setStrDownText(tr("亮暗线"));
    m_pApertureRecoverBtn->setStrDownText(tr("亮暗线恢复"));
    m_pToolFactoryBtn->setStrDownText(tr("恢复出厂"));
    m_pBrightnessAdjustBtn->setStrDownText(tr("亮度调节"));
    m_pBrightnessDialog->updateLanguage();
    RibbonTools::setListCaption(m_pTestDisplayBtn, m_pTestDisplayLabel, tr("测试画面"));
    m_pMultiBatchBtn->setStrDownText(tr("多批次调节"));
}

// This slot and the plain forwarding ones below check nothing: called from code, they emit their
// signal even while the button is disabled or hidden.
void DeviceToolWidget::slot_reconnectClicked()
{
    emit signal_reconnectClicked();
}

void DeviceToolWidget::slot_refreshClicked()
{
    emit signal_refreshClicked();
}

void DeviceToolWidget::slot_hotBackClicked()
{
    emit signal_hotBackClicked();
}

void DeviceToolWidget::slot_apertureClicked()
{
    emit signal_apertureCorrectClicked();
}

void DeviceToolWidget::slot_mappingClicked()
{
    emit signal_mappingClicked();
}

void DeviceToolWidget::slot_toolFactoryClicked()
{
    emit signal_toolFactoryClicked();
}

// The button stands in for the combo box, whose popup it opens. The choice is then reported by the
// combo box itself, so whoever wants it connects to getTestDisplayComboBox.
void DeviceToolWidget::slot_btnTestDisplay()
{
    if (m_pTestDisplayCombo)
        m_pTestDisplayCombo->showPopup();
}

// The dialog is shown before the signal goes out, so a directly connected receiver already finds
// it visible. show() does not wait for the dialog to close, so the signal marks the opening, not a
// finished adjustment.
void DeviceToolWidget::slot_brightnessAdjustClicked()
{
    m_pBrightnessDialog->show();
    emit signal_setScreenBrightnessSenderObject();
}
