#include "TestScreenDialog.h"

#include "SliderEx.h"
#include "TitleBar.h"

#include <QButtonGroup>
#include <QFile>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

TestScreenDialog::TestScreenDialog(QWidget* parent)
    : TessmateSpace::EdgelessDialog(parent)
{
    titleBar()->titleButton(TessmateSpace::TitleBar::CloseButton)->setToolTip(tr("关闭"));
    titleBar()->setTitleButtonIcon(TessmateSpace::TitleBar::CloseButton,
                                   QIcon(QStringLiteral(":/Resource/Image/titleBar/btn_close_normal@2x.png")));
    titleBar()->setTitleButtonVisible(TessmateSpace::TitleBar::LogoButton, false);
    setDialogResizable(false);
    setOKButtonVisible(false);
    setCancelButtonVisible(false);
    setWindowTitle(tr("屏显颜色"));
    setFixedSize(400, 200);

    m_line = new QLabel(this);
    m_line->setObjectName(QStringLiteral("lableLine"));
    m_line->setFixedHeight(2);

    m_group = new QButtonGroup(this);
    m_group->setExclusive(true);
    auto* colourRow = new QHBoxLayout;
    colourRow->setSpacing(16);
    colourRow->setContentsMargins(85, 10, 30, 0);
    const char* const names[] = {"RedToolBtn", "GreenToolBtn", "BlueToolBtn", "WhiteToolBtn"};
    for (int id = Red; id <= White; ++id) {
        auto* button = new QToolButton(this);
        button->setObjectName(QString::fromLatin1(names[id]));
        button->setFixedSize(35, 35);
        button->setCheckable(true);
        m_group->addButton(button, id);
        colourRow->addWidget(button);
    }
    colourRow->addStretch();

    m_brightnessLabel = new QLabel(this);
    m_slider = new SliderEx(this);
    m_slider->setOrientation(Qt::Horizontal);
    m_slider->setFixedWidth(120);
    m_slider->setRange(0, 255);
    m_slider->setSingleStep(1);
    m_slider->setValue(200);
    m_spinBox = new QSpinBox(this);
    m_spinBox->setFixedSize(50, 20);
    m_spinBox->setRange(0, 255);
    m_spinBox->setSingleStep(1);
    m_spinBox->setValue(200);
    m_spinBox->setAttribute(Qt::WA_MacShowFocusRect, false);
    auto* brightnessRow = new QHBoxLayout;
    brightnessRow->setSpacing(24);
    brightnessRow->setContentsMargins(85, 0, 30, 0);
    brightnessRow->addWidget(m_brightnessLabel);
    brightnessRow->addWidget(m_slider);
    brightnessRow->addWidget(m_spinBox);
    brightnessRow->addStretch();

    auto* main = new QVBoxLayout;
    main->setSpacing(24);
    main->setContentsMargins(4, 0, 4, 25);
    main->addWidget(m_line);
    main->addLayout(colourRow);
    main->addLayout(brightnessRow);
    main->addStretch();
    setLayout(main);

    connect(m_group, &QButtonGroup::idClicked, this, &TestScreenDialog::slot_buttonGroupClicked);
    connect(m_slider, &QSlider::sliderReleased, this, &TestScreenDialog::slot_sliderReleased);
    connect(m_slider, &QSlider::valueChanged, this, &TestScreenDialog::slot_sliderValueChanged);
    connect(m_spinBox, &QSpinBox::editingFinished, this, &TestScreenDialog::slot_editingFinished);
    connect(m_spinBox, QOverload<int>::of(&QSpinBox::valueChanged), this, &TestScreenDialog::slot_spinboxValueChanged);

    setObjectName(QStringLiteral("TestScreenDialog"));
    // The main program's global style sheet, from its resources.
    QFile style(QStringLiteral(":/qss/global_style.css"));
    setStyleSheet(style.open(QIODevice::ReadOnly | QIODevice::Text) ? QString::fromUtf8(style.readAll()) : QString());
    updateLanguage();
}

TestScreenDialog::~TestScreenDialog() = default;

void TestScreenDialog::updateLanguage()
{
    setWindowTitle(tr("屏显颜色"));
    m_brightnessLabel->setText(tr("亮度"));
}

QButtonGroup* TestScreenDialog::colourGroup() const
{
    return m_group;
}

SliderEx* TestScreenDialog::slider() const
{
    return m_slider;
}

QSpinBox* TestScreenDialog::spinBox() const
{
    return m_spinBox;
}

void TestScreenDialog::slot_buttonGroupClicked(int id)
{
    if (QAbstractButton* button = m_group->button(id)) {
        button->setChecked(true);
    }
    emit signal_buttonClicked(id);
}

void TestScreenDialog::slot_sliderReleased()
{
    emit signal_valueChange(m_slider->value());
}

void TestScreenDialog::slot_sliderValueChanged(int value)
{
    m_spinBox->setValue(value);
}

void TestScreenDialog::slot_editingFinished()
{
    emit signal_valueChange(m_spinBox->value());
}

void TestScreenDialog::slot_spinboxValueChanged(int value)
{
    m_slider->setValue(value);
}
