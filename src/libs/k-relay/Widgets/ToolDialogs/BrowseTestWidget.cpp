#include "BrowseTestWidget.h"

#include "ComboBoxEx.h"
#include "DeviceCapability.h"
#include "DeviceSendCardParas.h"
#include "LabelEx.h"
#include "PushButtonEx.h"
#include "SelfTestCfg.h"
#include "SliderEx.h"
#include "SpinBoxEx.h"
#include "ToolDialogApply.h"
#include "controlParas.h"
#include "selfTestParas.h"
#include "selfTestParasPrylOther.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QListView>
#include <QScrollBar>
#include <QVBoxLayout>

namespace krelay {

using ToolDialogRules::TestParam;

namespace {

LabelEx* rowLabel(QWidget* parent, int width, Qt::Alignment align)
{
    auto* label = new LabelEx(parent);
    // A caption takes its text's width, at least the design's.
    label->setMinimumWidth(width);
    label->setAlignment(align | Qt::AlignVCenter);
    return label;
}

} // namespace

BrowseTestWidget::BrowseTestWidget(QWidget* parent)
    : ToolDialogFrame(ToolDialogRules::Dialog::Test, parent)
{
    setObjectName(QStringLiteral("BrowseTestWidget"));
    initSelfTestModeMap();
    body()->setStyleSheet(QStringLiteral("color:rgb(230,230,230);font:SimSun Arial;"));

    m_pTypeLabel = rowLabel(body(), 110, Qt::AlignRight);
    m_pTypeList = new QComboBox(body());
    m_pTypeList->setView(new QListView(m_pTypeList));
    m_pTypeList->setFixedSize(230, 30);
    m_pTypeList->setStyleSheet(m_strGlobalStyle);
    auto* typeRow = new QHBoxLayout;
    typeRow->setSpacing(15);
    typeRow->addWidget(m_pTypeLabel);
    typeRow->addWidget(m_pTypeList);
    typeRow->addStretch();

    m_pPictureLabel = rowLabel(body(), 110, Qt::AlignRight);
    m_pPictureList = new ComboBoxEx(body(), QString(), QString(), QString());
    m_pPictureList->setIsDrawText(true);
    m_pPictureList->setFixedSize(230, 30);
    auto* pictureRow = new QHBoxLayout;
    pictureRow->setSpacing(15);
    pictureRow->addWidget(m_pPictureLabel);
    pictureRow->addWidget(m_pPictureList);
    pictureRow->addStretch();

    m_pParamLabel = rowLabel(body(), 120, Qt::AlignLeft);
    m_pResetButton = new PushButtonEx(body());
    // At least the design's width, more for a longer caption.
    m_pResetButton->setMinimumWidth(70);
    m_pResetButton->setFixedHeight(30);
    m_pResetButton->setObjectName(QStringLiteral("NoActivedPushButton"));
    connect(m_pResetButton, &QPushButton::clicked, this, &BrowseTestWidget::slot_resetSelfTestPara);
    auto* header = new QHBoxLayout;
    header->setSpacing(0);
    header->setContentsMargins(60, 0, 50, 0);
    header->addWidget(m_pParamLabel);
    header->addStretch();
    header->addWidget(m_pResetButton);

    m_pParamPanel = new QFrame(body());
    m_pParamPanel->setStyleSheet(QStringLiteral("background:rgb(56,58,63);"));
    auto* panelLayout = new QVBoxLayout(m_pParamPanel);
    panelLayout->setSpacing(15);
    panelLayout->setContentsMargins(0, 15, 0, 15);
    const TestParam params[3] = {TestParam::Brightness, TestParam::Spacing, TestParam::Speed};
    for (int i = 0; i < 3; ++i) {
        ParamRow& row = m_rows[i];
        row.label = rowLabel(m_pParamPanel, 85, Qt::AlignRight);
        row.slider = new SliderEx(m_pParamPanel);
        row.slider->setOrientation(Qt::Horizontal);
        row.slider->setFixedWidth(160);
        row.slider->setRange(0, ToolDialogRules::paramMaximum(params[i]));
        row.spin = new SpinBoxEx(m_pParamPanel);
        row.spin->setFixedSize(60, 20);
        row.spin->setRange(0, ToolDialogRules::paramMaximum(params[i]));
        auto* line = new QHBoxLayout;
        line->setSpacing(0);
        line->addWidget(row.label);
        line->addSpacing(15);
        line->addWidget(row.slider);
        // The panel's rows fill the design's 450 pixels (50 of margin each side).
        line->addSpacing(20);
        line->addWidget(row.spin);
        line->addStretch();
        panelLayout->addLayout(line);
    }
    connect(m_rows[0].slider, &QSlider::valueChanged, this, &BrowseTestWidget::slot_brightNessSliderValueChanged);
    connect(m_rows[0].spin, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &BrowseTestWidget::slot_brightNessSpinBoxValueChanged);
    connect(m_rows[1].slider, &QSlider::valueChanged, this, &BrowseTestWidget::slot_spaceSliderValueChanged);
    connect(m_rows[1].spin, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &BrowseTestWidget::slot_spaceSpinBoxValueChanged);
    connect(m_rows[2].slider, &QSlider::valueChanged, this, &BrowseTestWidget::slot_speedSliderValueChanged);
    connect(m_rows[2].spin, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &BrowseTestWidget::slot_speedSpinBoxValueChanged);
    auto* panelRow = new QHBoxLayout;
    panelRow->setContentsMargins(50, 0, 50, 0);
    panelRow->addWidget(m_pParamPanel);

    auto* layout = new QVBoxLayout(body());
    layout->setSpacing(15);
    layout->setContentsMargins(0, 15, 0, 15);
    layout->addLayout(typeRow);
    layout->addLayout(pictureRow);
    layout->addLayout(header);
    layout->addLayout(panelRow);
    layout->addStretch();

    m_pNormalButton = addBottomButton(tr("正常显示"), true);
    // At least the design's width, more for a longer caption.
    m_pNormalButton->setMinimumWidth(110); // "Normal display" in English
    m_pConfirmButton = addBottomButton(tr("确定"), true);
    m_pCancelButton = addBottomButton(tr("取消"), false);
    connect(m_pNormalButton, &QPushButton::clicked, this, &BrowseTestWidget::slot_normalBtnClicked);
    connect(m_pConfirmButton, &QPushButton::clicked, this, &BrowseTestWidget::slot_confirmBtnClicked);
    connect(m_pCancelButton, &QPushButton::clicked, this, &QDialog::close);

    for (QComboBox* box : {static_cast<QComboBox*>(m_pTypeList), static_cast<QComboBox*>(m_pPictureList)}) {
        if (QScrollBar* bar = box->view() ? box->view()->verticalScrollBar() : nullptr) {
            bar->setObjectName(QStringLiteral("ComBoboxScrollBar"));
            bar->setStyleSheet(m_strGlobalStyle);
        }
    }
    updateLanguage();
}

BrowseTestWidget::~BrowseTestWidget() = default;

SliderEx* BrowseTestWidget::slider(TestParam param) const
{
    return m_rows[int(param)].slider;
}

SpinBoxEx* BrowseTestWidget::spinBox(TestParam param) const
{
    return m_rows[int(param)].spin;
}

QWidget* BrowseTestWidget::resetButton() const
{
    return m_pResetButton;
}

bool BrowseTestWidget::isPatternMode() const
{
    return m_pCapability && m_pCapability->IsSupport0220Address;
}

void BrowseTestWidget::initSelfTestModeMap()
{
    m_mapSelfTestMode.clear();
    for (const ToolDialogRules::SimpleScreen& s : ToolDialogRules::simpleCatalogue())
        m_mapSelfTestMode.insert(s.code, qMakePair(ToolDialogRules::testPicturePath(s.picture), tr(s.name)));
}

void BrowseTestWidget::fillSimpleList()
{
    m_pPictureList->clear();
    for (auto it = m_mapSelfTestMode.cbegin(); it != m_mapSelfTestMode.cend(); ++it)
        m_pPictureList->addImageItem(it.value().first, it.value().second);
}

void BrowseTestWidget::setCurrentDevice(DeviceCapability* capability, DeviceSendCardParas* paras)
{
    if (!capability || !paras) {
        m_pCapability = nullptr;
        m_pParas = nullptr;
        m_pSelfTest = nullptr;
        m_pSelfTestOther = nullptr;
        m_pControl = nullptr;
        return;
    }
    m_pCapability = capability;
    m_pParas = paras;
    m_pSelfTest = paras->getSelfTestParas();
    m_pSelfTestOther = paras->getSelfTestParasPrylOther();
    m_pControl = paras->getControlParas();
    initView();
    initData();
}

void BrowseTestWidget::setParamRowVisible(ParamRow& row, bool visible)
{
    row.label->setVisible(visible);
    row.slider->setVisible(visible);
    row.spin->setVisible(visible);
}

void BrowseTestWidget::initView()
{
    if (!m_pCapability)
        return;
    if (!m_pCapability->IsSupport0220Address) {
        m_pTypeLabel->hide();
        m_pTypeList->hide();
        for (ParamRow& row : m_rows)
            setParamRowVisible(row, false);
        m_pParamLabel->hide();
        m_pResetButton->hide();
        m_pParamPanel->hide();
        m_pPictureLabel->show();
        m_pPictureList->show();
        fillSimpleList();
        setFixedHeight(300);
        fitWidth(spec().width);
        return;
    }
    m_mapTestType.clear();
    initTestTypeMap();
    m_pTypeLabel->show();
    m_pTypeList->show();
    m_pPictureLabel->show();
    m_pPictureList->show();
    const SelfTestCfg* cfg = m_pCapability->m_selfTestCfg;
    const bool flags[3] = {cfg && cfg->IsSupportBrighting, cfg && cfg->IsSupportSpacing, cfg && cfg->IsSupportSpeed};
    for (int i = 0; i < 3; ++i)
        setParamRowVisible(m_rows[i], flags[i]);
    const bool any = flags[0] || flags[1] || flags[2];
    m_pParamLabel->setVisible(any);
    m_pResetButton->setVisible(any);
    m_pParamPanel->setVisible(any);
    setFixedHeight(400);
    fitWidth(spec().width);
}

void BrowseTestWidget::initTestTypeMap()
{
    for (int type = 0; type <= 3; ++type) {
        if (isTestTypeSupported(type))
            m_mapTestType.insert(type, tr(ToolDialogRules::testTypeName(type)));
    }
}

bool BrowseTestWidget::isTestTypeSupported(int type) const
{
    if (!m_pCapability || !m_pCapability->m_selfTestCfg)
        return false;
    return !ToolDialogRules::offeredPatterns(m_pCapability->m_selfTestCfg, type).isEmpty();
}

void BrowseTestWidget::initData()
{
    if (!m_pCapability || !m_pSelfTest || !m_pSelfTestOther)
        return;
    if (!m_pCapability->IsSupport0220Address) {
        const int code = m_pSelfTestOther->getTestPicture();
        if (code == 255) {
            m_pPictureList->setCurrentIndex(0);
            return;
        }
        if (!m_mapSelfTestMode.contains(code))
            return;
        const QString name = m_mapSelfTestMode.value(code).second;
        for (int i = 0; i < m_pPictureList->count(); ++i) {
            if (m_pPictureList->getItemText(i) == name)
                m_pPictureList->setCurrentIndex(i);
        }
        return;
    }
    m_pTypeList->blockSignals(true);
    m_pTypeList->clear();
    for (const QString& name : qAsConst(m_mapTestType))
        m_pTypeList->addItem(name);
    m_pTypeList->blockSignals(false);
    if (!m_bTypeConnected) {
        connect(m_pTypeList, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &BrowseTestWidget::slot_currentIndexChanged);
        m_bTypeConnected = true;
    }
    const QString typeName = m_mapTestType.value(m_pSelfTest->getTestType());
    for (int i = 0; i < m_pTypeList->count(); ++i) {
        if (m_pTypeList->itemText(i) == typeName)
            m_pTypeList->setCurrentIndex(i);
    }
    updatePatternList(m_pTypeList->currentIndex());
    const int values[3] = {m_pSelfTest->getBrightness(), m_pSelfTest->getSpacing(), m_pSelfTest->getSpeed()};
    for (int i = 0; i < 3; ++i) {
        m_rows[i].slider->setValue(values[i]);
        m_rows[i].spin->setValue(values[i]);
    }
    // The pattern the device holds (read with the device, or the last one
    // confirmed), not the first of the list.
    const QString pictureName = m_mapPattern.value(m_pSelfTest->getTestPicture()).second;
    for (int i = 0; i < m_pPictureList->count(); ++i) {
        if (!pictureName.isEmpty() && m_pPictureList->getItemText(i) == pictureName)
            m_pPictureList->setCurrentIndex(i);
    }
}

int BrowseTestWidget::currentTestType() const
{
    const QString text = m_pTypeList->currentText();
    for (auto it = m_mapTestType.cbegin(); it != m_mapTestType.cend(); ++it) {
        if (it.value() == text)
            return it.key();
    }
    return 0;
}

void BrowseTestWidget::updatePatternList(int index)
{
    if (!m_pPictureList || !m_pCapability || !m_pCapability->m_selfTestCfg)
        return;
    const QString text = m_pTypeList->itemText(index);
    int type = 0;
    for (auto it = m_mapTestType.cbegin(); it != m_mapTestType.cend(); ++it) {
        if (it.value() == text) {
            type = it.key();
            break;
        }
    }
    m_pPictureList->clear();
    m_mapPattern.clear();
    for (const ToolDialogRules::TestPattern& p : ToolDialogRules::offeredPatterns(m_pCapability->m_selfTestCfg, type))
        m_mapPattern.insert(p.code, qMakePair(ToolDialogRules::testPicturePath(p.picture), tr(p.name)));
    for (auto it = m_mapPattern.cbegin(); it != m_mapPattern.cend(); ++it)
        m_pPictureList->addImageItem(it.value().first, it.value().second);
    m_pPictureList->setCurrentIndex(0);
}

void BrowseTestWidget::slot_currentIndexChanged(int index)
{
    if (index != -1)
        updatePatternList(index);
}

void BrowseTestWidget::slot_brightNessSliderValueChanged(int value)
{
    m_rows[0].spin->setValue(value);
}

void BrowseTestWidget::slot_brightNessSpinBoxValueChanged(int value)
{
    m_rows[0].slider->setValue(value);
}

void BrowseTestWidget::slot_spaceSliderValueChanged(int value)
{
    m_rows[1].spin->setValue(value);
}

void BrowseTestWidget::slot_spaceSpinBoxValueChanged(int value)
{
    m_rows[1].slider->setValue(value);
}

void BrowseTestWidget::slot_speedSliderValueChanged(int value)
{
    m_rows[2].spin->setValue(value);
}

void BrowseTestWidget::slot_speedSpinBoxValueChanged(int value)
{
    m_rows[2].slider->setValue(value);
}

void BrowseTestWidget::slot_confirmBtnClicked()
{
    if (!m_pCapability || m_pPictureList->count() == 0)
        return; // without a chosen picture nothing defined can be written
    const QString picture = m_pPictureList->getItemText(m_pPictureList->currentIndex());
    if (!m_pCapability->IsSupport0220Address) {
        int code = -1;
        for (auto it = m_mapSelfTestMode.cbegin(); it != m_mapSelfTestMode.cend(); ++it) {
            if (it.value().second == picture)
                code = it.key();
        }
        if (code < 0 || !m_pSelfTestOther)
            return;
        m_pSelfTestOther->setTestPicture(code);
        ToolDialogApply::applySelfTestMode(m_pParas);
        return;
    }
    if (!m_pSelfTest)
        return;
    int code = -1;
    for (auto it = m_mapPattern.cbegin(); it != m_mapPattern.cend(); ++it) {
        if (it.value().second == picture)
            code = it.key();
    }
    if (code < 0)
        return;
    m_pSelfTest->setTestType(currentTestType());
    m_pSelfTest->setTestPicture(code);
    m_pSelfTest->setBrightness(m_rows[0].slider->value());
    m_pSelfTest->setSpacing(m_rows[1].slider->value());
    m_pSelfTest->setSpeed(m_rows[2].slider->value());
    ToolDialogApply::applySelfTest(m_pParas);
}

void BrowseTestWidget::slot_normalBtnClicked()
{
    if (!m_pControl)
        return;
    m_pControl->setDisplayMode(0);
    ToolDialogApply::setDisplayMode(m_pParas, 0);
    // The test is over: nothing is left to choose here.
    close();
}

void BrowseTestWidget::slot_resetSelfTestPara()
{
    if (!m_pCapability || !m_pCapability->m_selfTestCfg)
        return;
    const SelfTestCfg* cfg = m_pCapability->m_selfTestCfg;
    const int values[3] = {cfg->Brightness, cfg->Spacing, cfg->Speed};
    for (int i = 0; i < 3; ++i) {
        m_rows[i].slider->setValue(values[i]);
        m_rows[i].spin->setValue(values[i]);
    }
}

void BrowseTestWidget::moveEvent(QMoveEvent* event)
{
    ToolDialogFrame::moveEvent(event);
    update();
}

void BrowseTestWidget::updateLanguage()
{
    setTitleText(tr("自测试"));
    m_pConfirmButton->setText(tr("确定"));
    m_pCancelButton->setText(tr("取消"));
    m_pPictureLabel->setText(tr("测试画面"));
    m_rows[0].label->setText(tr("亮度"));
    m_rows[1].label->setText(tr("间距"));
    m_rows[2].label->setText(tr("速度"));
    m_pTypeLabel->setText(tr("测试类型"));
    m_pNormalButton->setText(tr("正常显示"));
    m_pParamLabel->setText(tr("自测参数"));
    m_pResetButton->setText(tr("重置"));
    alignCaptions({m_pTypeLabel, m_pPictureLabel}, 110);
    alignCaptions({m_rows[0].label, m_rows[1].label, m_rows[2].label}, 85);
    fitWidth(spec().width);
    initSelfTestModeMap();
    const int typeIndex = m_pTypeList->currentIndex();
    m_pTypeList->blockSignals(true);
    m_pTypeList->clear();
    for (const QString& name : qAsConst(m_mapTestType))
        m_pTypeList->addItem(name);
    m_pTypeList->setCurrentIndex(typeIndex);
    m_pTypeList->blockSignals(false);
    if (!m_pCapability)
        return;
    if (m_pCapability->IsSupport0220Address) {
        updatePatternList(m_pTypeList->currentIndex());
        return;
    }
    const int pictureIndex = m_pPictureList->currentIndex();
    fillSimpleList();
    if (pictureIndex > 0 && pictureIndex < m_pPictureList->count())
        m_pPictureList->setCurrentIndex(pictureIndex);
}

} // namespace krelay
