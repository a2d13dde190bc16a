#include "BrowseMirrorFlipWidget.h"

#include "ComboBoxEx.h"
#include "CustomMegBox.h"
#include "DeviceCapability.h"
#include "DeviceDataAdapterForKrelay.h"
#include "DeviceSendCardParas.h"
#include "KRelayGlobals.h"
#include "MirrorFlipParas.h"
#include "PushButtonEx.h"
#include "RadioButtonEx.h"
#include "SystemProperty.h"
#include "ToolDialogApply.h"
#include "sendProperty.h"
#include "systemParas.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QVBoxLayout>

namespace krelay {

using namespace ToolDialogRules;

namespace {

// The width at which a box shows the widest of its entries whole, at least
// `minimum`: what the box draws beside its text, and the widest text.
int widthForEntries(QComboBox* combo, int minimum)
{
    combo->ensurePolished();
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.rect = QRect(0, 0, minimum, combo->height());
    const int field
        = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo).width();
    int widest = 0;
    for (int i = 0; i < combo->count(); ++i)
        widest = qMax(widest, combo->fontMetrics().horizontalAdvance(combo->itemText(i)));
    return qMax(minimum, widest + (minimum - field) + 4);
}

// The device whose records a dialog writes: its own when the plug-in applies
// at once, else the adapter's current device (null without one).
DeviceSendCardParas* writeTarget(DeviceSendCardParas* own)
{
    if (KRelayGlobals::isOnline())
        return own;
    return DeviceDataAdapterForKrelay::getInstance()->getCurrentDeviceSendCardParas();
}

void storeBytes(DeviceSendCardParas* paras, unsigned char ports1to3, unsigned char ports4to6)
{
    DeviceSendCardParas* target = writeTarget(paras);
    MirrorFlipParas* mirror = target ? target->getMirrorFlipParas() : nullptr;
    if (!mirror)
        return;
    mirror->setMirroVal1_3(ports1to3);
    mirror->setMirroVal4_6(ports4to6);
    if (KRelayGlobals::isOnline())
        ToolDialogApply::applyMirrorFlip(target);
}

} // namespace

// ---- all ports ---------------------------------------------------------------------------

MirrorAllPort::MirrorAllPort(QWidget* parent)
    : QWidget(parent)
{
    m_pLabel = new QLabel(this);
    m_pCombo = new ComboBoxEx(this, QString(), QString(), QString());
    m_pCombo->setFixedSize(120, 30);
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(40);
    layout->setContentsMargins(80, 0, 0, 0);
    layout->addWidget(m_pLabel);
    layout->addWidget(m_pCombo);
    layout->addStretch();
    retranslateUi();
}

void MirrorAllPort::fillMap()
{
    m_mapChoice.clear();
    m_mapChoice.insert(0, tr("不翻转"));
    m_mapChoice.insert(89, tr("左右翻转"));
    m_mapChoice.insert(90, tr("上下翻转"));
}

void MirrorAllPort::setDeviceParas(MirrorFlipParas* mirror, DeviceCapability* capability)
{
    if (!mirror || !capability)
        return;
    m_pMirror = mirror;
    m_pCapability = capability;
}

void MirrorAllPort::applyMirror(DeviceSendCardParas* paras)
{
    if (!m_pMirror || !m_pCapability)
        return;
    const int key = m_mapChoice.key(m_pCombo->currentText(), 0);
    const unsigned char byte = allPortsByte(key);
    storeBytes(paras, byte, byte);
}

void MirrorAllPort::retranslateUi()
{
    m_pLabel->setText(tr("镜像翻转设置"));
    const int index = qMax(0, m_pCombo->currentIndex());
    m_pCombo->clear();
    fillMap();
    for (const QString& text : qAsConst(m_mapChoice))
        m_pCombo->addItem(text);
    m_pCombo->setCurrentIndex(index);
    m_pCombo->setFixedWidth(widthForEntries(m_pCombo, 120));
}

// ---- port by port --------------------------------------------------------------------------

MirrorCustomPort::MirrorCustomPort(QWidget* parent)
    : QWidget(parent)
{
    m_pFrame = new QFrame(this);
    m_pFrame->setFrameShape(QFrame::NoFrame);
    m_pFrame->setFixedWidth(380);
    auto* own = new QVBoxLayout(this);
    own->setSpacing(0);
    own->setContentsMargins(0, 0, 0, 0);
    own->addWidget(m_pFrame);
    auto* frameLayout = new QVBoxLayout(m_pFrame);
    frameLayout->setSpacing(10);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    for (int port = 1; port <= MirrorRows; ++port) {
        Row row;
        row.label = new QLabel(m_pFrame);
        row.combo = new ComboBoxEx(m_pFrame, QString(), QString(), QString());
        row.combo->setFixedSize(90, 30);
        m_rows.append(row);
    }
    for (int line = 0; line < MirrorRows / 2; ++line) {
        auto* layout = new QHBoxLayout;
        layout->setSpacing(12);
        layout->setContentsMargins(25, 0, 0, 0);
        for (int k = 0; k < 2; ++k) {
            layout->addWidget(m_rows[2 * line + k].label);
            layout->addWidget(m_rows[2 * line + k].combo);
        }
        layout->addStretch();
        frameLayout->addLayout(layout);
    }
    retranslateUi();
    const int lineHeight = lineHeightOf(m_rows.first()) + 10;
    m_pFrame->setFixedHeight(MirrorRows / 2 * lineHeight);
    setFixedSize(m_pFrame->width(), m_pFrame->height() + 15);
}

// A line is as high as its label or its combo box, whichever is higher.
int MirrorCustomPort::lineHeightOf(const Row& row)
{
    return qMax(row.label->sizeHint().height(), row.combo->height());
}

QStringList MirrorCustomPort::choiceList() const
{
    return {tr("不翻转"), tr("左右翻转"), tr("上下翻转")};
}

ComboBoxEx* MirrorCustomPort::rowComboBox(int port) const
{
    return port >= 1 && port <= m_rows.size() ? m_rows.at(port - 1).combo : nullptr;
}

void MirrorCustomPort::setDeviceParas(MirrorFlipParas* mirror, DeviceCapability* capability)
{
    if (!mirror || !capability)
        return;
    m_pMirror = mirror;
    m_pCapability = capability;
    const int ports = capability->m_sendProperty ? capability->m_sendProperty->getNetCount() : -1;
    m_iRowsInUse = mirrorRowCount(ports);
    for (int i = 0; i < m_rows.size(); ++i) {
        m_rows[i].label->setVisible(i < m_iRowsInUse);
        m_rows[i].combo->setVisible(i < m_iRowsInUse);
    }
    const int lines = (m_iRowsInUse + 1) / 2;
    const int lineHeight = lineHeightOf(m_rows.first()) + 10;
    m_pFrame->setFixedHeight(lines * lineHeight);
    setFixedSize(m_pFrame->width(), m_pFrame->height() + 15);
    updateFromParas();
}

void MirrorCustomPort::updateFromParas()
{
    DeviceSendCardParas* target =
        KRelayGlobals::isOnline() ? nullptr : DeviceDataAdapterForKrelay::getInstance()->getCurrentDeviceSendCardParas();
    const MirrorFlipParas* mirror = KRelayGlobals::isOnline() ? m_pMirror
                                                              : (target ? target->getMirrorFlipParas() : nullptr);
    if (!mirror)
        return;
    const unsigned char low = mirror->getMirroVal1_3();
    const unsigned char high = mirror->getMirroVal4_6();
    for (int port = 1; port <= m_iRowsInUse; ++port)
        m_rows[port - 1].combo->setCurrentIndex(codeToComboIndex(decodeMirror(low, high, port)));
}

void MirrorCustomPort::applyMirror(DeviceSendCardParas* paras)
{
    if (!m_pMirror || !m_pCapability)
        return;
    QList<int> codes;
    for (int port = 1; port <= m_iRowsInUse; ++port)
        codes.append(comboIndexToCode(m_rows[port - 1].combo->currentIndex()));
    const QPair<unsigned char, unsigned char> bytes = encodeMirror(codes);
    storeBytes(paras, bytes.first, bytes.second);
}

void MirrorCustomPort::retranslateUi()
{
    const QStringList choices = choiceList();
    for (int i = 0; i < m_rows.size(); ++i) {
        m_rows[i].label->setText(tr("网口") + QString::number(i + 1) + tr("设置"));
        const int index = qMax(0, m_rows[i].combo->currentIndex());
        m_rows[i].combo->clear();
        for (const QString& text : choices)
            m_rows[i].combo->addItem(text);
        m_rows[i].combo->setCurrentIndex(index);
    }
    // The boxes as wide as the language's widest choice, all alike so that
    // the columns line up; the rows' frame grows with them.
    int comboWidth = 0;
    for (const Row& row : qAsConst(m_rows))
        comboWidth = qMax(comboWidth, widthForEntries(row.combo, 90));
    for (const Row& row : qAsConst(m_rows))
        row.combo->setFixedWidth(comboWidth);
    m_pFrame->setFixedWidth(qMax(380, m_pFrame->layout()->sizeHint().width()));
    setFixedWidth(m_pFrame->width());
}

// ---- the dialog ----------------------------------------------------------------------------

BrowseMirrorFlipWidget::BrowseMirrorFlipWidget(QWidget* parent)
    : ToolDialogFrame(Dialog::MirrorFlip, parent)
{
    setObjectName(QStringLiteral("BrowseMirrorFlipWidget"));
    m_iBaseWidth = width();
    body()->setStyleSheet(QStringLiteral("color: rgb(210,210,210);font: SimSun Arial;"));
    m_pRadioFrame = new QFrame(body());
    m_pRadioFrame->setFixedHeight(20);
    m_pAllRadio = new RadioButtonEx(m_pRadioFrame);
    m_pCustomRadio = new RadioButtonEx(m_pRadioFrame);
    for (RadioButtonEx* radio : {m_pAllRadio, m_pCustomRadio})
        radio->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* radioLayout = new QHBoxLayout(m_pRadioFrame);
    radioLayout->setSpacing(95);
    radioLayout->setContentsMargins(30, 0, 10, 0);
    radioLayout->addWidget(m_pCustomRadio);
    radioLayout->addWidget(m_pAllRadio);
    m_pAllPort = new MirrorAllPort(body());
    m_pAllPort->hide();
    m_pScrollArea = new QScrollArea(body());
    m_pScrollArea->setFixedHeight(120);
    m_pScrollArea->setStyleSheet(QStringLiteral("background:rgb(56,58,63);border:0px;font:SimSun Arial;"));
    m_pScrollArea->verticalScrollBar()->setStyleSheet(m_strGlobalStyle);
    m_pScrollArea->horizontalScrollBar()->setStyleSheet(m_strGlobalStyle);
    m_pCustomPort = new MirrorCustomPort;
    m_pScrollArea->setWidget(m_pCustomPort);

    auto* layout = new QVBoxLayout(body());
    layout->setSpacing(10);
    layout->setContentsMargins(20, 15, 0, 45);
    layout->addWidget(m_pRadioFrame);
    auto* allRow = new QHBoxLayout;
    allRow->setSpacing(0);
    allRow->setContentsMargins(0, 0, 0, 0);
    allRow->addWidget(m_pAllPort);
    layout->addLayout(allRow);
    auto* customRow = new QHBoxLayout;
    customRow->setSpacing(0);
    customRow->setContentsMargins(0, 0, 0, 0);
    customRow->addWidget(m_pScrollArea);
    layout->addLayout(customRow);

    m_pCustomRadio->setChecked(true);
    connect(m_pAllRadio, &QAbstractButton::clicked, this, &BrowseMirrorFlipWidget::slot_allFlipBtn);
    connect(m_pCustomRadio, &QAbstractButton::clicked, this, &BrowseMirrorFlipWidget::slot_customFlipBtn);

    m_pConfirmButton = addBottomButton(tr("确定"), true);
    m_pCancelButton = addBottomButton(tr("取消"), false);
    connect(m_pConfirmButton, &QPushButton::clicked, this, &BrowseMirrorFlipWidget::slot_confirmBtn);
    connect(m_pCancelButton, &QPushButton::clicked, this, &QDialog::close);
    retranslateUi();
}

BrowseMirrorFlipWidget::~BrowseMirrorFlipWidget() = default;

void BrowseMirrorFlipWidget::retranslateUi()
{
    setTitleText(tr("镜像翻转"));
    m_pAllRadio->setText(tr("全部网口"));
    m_pCustomRadio->setText(tr("自定义网口"));
    m_pConfirmButton->setText(tr("确定"));
    m_pCancelButton->setText(tr("取消"));
    m_pAllPort->retranslateUi();
    m_pCustomPort->retranslateUi();
    // Wider than the design where the language's port rows need it.
    const int rowsWidth = 20 + m_pCustomPort->width() + m_pScrollArea->verticalScrollBar()->sizeHint().width() + 10;
    setFixedWidth(qMax(m_iBaseWidth, rowsWidth + 10));
}

void BrowseMirrorFlipWidget::setDeviceParas(DeviceCapability* capability, DeviceSendCardParas* paras)
{
    if (!capability || !paras)
        return;
    m_pCapability = capability;
    m_pParas = paras;
    if (!capability->m_systemProperty || !capability->m_systemProperty->MirrorMode) {
        m_pAllRadio->hide();
        m_pCustomRadio->hide();
        m_pAllPort->hide();
        m_pCustomPort->hide();
        m_pScrollArea->hide();
    }
    m_pCustomPort->setDeviceParas(paras->getMirrorFlipParas(), capability);
    m_pAllPort->setDeviceParas(paras->getMirrorFlipParas(), capability);
}

DeviceSendCardParas* BrowseMirrorFlipWidget::targetParas() const
{
    return m_pParas ? writeTarget(m_pParas) : nullptr;
}

void BrowseMirrorFlipWidget::slot_confirmBtn()
{
    DeviceSendCardParas* target = targetParas();
    systemParas* system = target ? target->getSystemParas() : nullptr;
    // No device: nothing to store.
    if (!system) {
        accept();
        return;
    }
    if (system->getZeroDelay() == 120) {
        CustomMegBox::waringMessageBox(this, tr("提示"), tr("零帧延迟已开启！"), tr("确定"));
        return;
    }
    if (!m_pAllPort->isHidden()) {
        m_pAllPort->applyMirror(m_pParas);
        m_pCustomPort->updateFromParas();
    } else if (!m_pCustomPort->isHidden() && !m_pScrollArea->isHidden()) {
        m_pCustomPort->applyMirror(m_pParas);
    }
    if (!KRelayGlobals::isOnline())
        system->setNeedToSend(true);
    accept();
}

void BrowseMirrorFlipWidget::slot_allFlipBtn()
{
    m_pAllPort->show();
    m_pCustomPort->hide();
    m_pScrollArea->hide();
}

void BrowseMirrorFlipWidget::slot_customFlipBtn()
{
    m_pScrollArea->show();
    m_pCustomPort->show();
    m_pAllPort->hide();
}

} // namespace krelay
