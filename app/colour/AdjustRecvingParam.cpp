/*
 * Shows two check boxes and a level row, and sends a change to the chosen targets while the panel
 * is online. The slider and the spin box mirror each other through their valueChanged slots; a
 * slider release, a slider key or the end of an edit then commits the level. Both CrispView
 * controls end in sendCrispView, which sends the switch and the level together. m_typed tells an
 * edit still to be committed from one that has already gone out.
 */
#include "AdjustRecvingParam.h"

#include "CheckBoxEx.h"
#include "ColourPanelStyle.h"
#include "DeviceDataAdapter.h"
#include "SliderEx.h"
#include "SpinBoxEx.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

AdjustRecvingParam::AdjustRecvingParam(QWidget* parent)
    : QFrame(parent)
    , m_boxStyle(ColourPanelStyle::globalStyle())
{
    setStyleSheet(ColourPanelStyle::panelSheet());
    m_separator = new QLabel(this);
    m_separator->setFixedHeight(1);
    m_separator->setStyleSheet(QLatin1String(ColourPanelStyle::SeparatorSheet));
    auto* row1 = new QHBoxLayout;
    row1->setSpacing(0);
    row1->setContentsMargins(0, 24, 20, 8);
    row1->addWidget(m_separator);

    // Builds both boxes alike. Unticking a new box changes nothing, so the slot does not run
    // during construction.
    const auto box = [this](void (AdjustRecvingParam::*slot)(int)) {
        auto* check = new CheckBoxEx(this);
        check->setStyleSheet(m_boxStyle);
        connect(check, &QCheckBox::stateChanged, this, slot);
        check->setFixedSize(300, 20);
        check->setChecked(false);
        return check;
    };
    m_bitBox = box(&AdjustRecvingParam::slot_bitEnabledStateChanged);
    m_crispBox = box(&AdjustRecvingParam::slot_bitEnabledCrispViewStateChanged);
    const auto boxRow = [](QWidget* widget) {
        auto* layout = new QHBoxLayout;
        layout->setContentsMargins(24, 0, 0, 0);
        layout->setSpacing(0);
        layout->addWidget(widget);
        layout->addStretch();
        return layout;
    };

    m_slider = new SliderEx(this);
    m_slider->setOrientation(Qt::Horizontal);
    connect(m_slider, &SliderEx::sliderMouseRealse, this, &AdjustRecvingParam::slot_crispViewSliderReleased);
    commitOnSliderKeys(m_slider, [this] { slot_crispViewSliderReleased(); });
    // Connected before the spin box exists, which is why the slot tests m_spin.
    connect(m_slider, &QSlider::valueChanged, this, &AdjustRecvingParam::slot_crispViewValueChanged);
    m_slider->setRange(-6, 6);
    m_slider->setValue(0);
    m_slider->setFixedSize(148, 20);
    m_spin = new SpinBoxEx(this);
    // The end of an edit commits what the user put into the box, once.
    connect(m_spin, &QSpinBox::editingFinished, this, [this] {
        // Qt reports editingFinished on Return and again when the box loses the focus. The first
        // commit clears the mark, so the second report stops here.
        if (!m_typed.isTyped(m_spin))
            return;
        // Without this, a level equal to the last one sent could be held back although the user
        // entered it again.
        m_targets.forgetSent(QStringLiteral("crispView"));
        slot_crispViewSpinBoxReleased();
    });
    connect(m_spin, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &AdjustRecvingParam::slot_crispViewSpinBoxValueChanged);
    connect(m_spin, QOverload<int>::of(&QSpinBox::valueChanged), this, [this] { m_typed.changed(m_spin); });
    m_spin->setFixedSize(60, 20);
    m_spin->setRange(-6, 6);
    m_spin->setValue(0);
    m_spin->setSingleStep(1);
    // Needs both level controls. As the box starts unticked, the row starts hidden.
    updateLevelControls();
    auto* row4 = new QHBoxLayout;
    row4->setContentsMargins(68, 0, 0, 0);
    row4->setSpacing(8);
    row4->addWidget(m_slider);
    row4->addWidget(m_spin);
    row4->addStretch();

    auto* column = new QVBoxLayout(this);
    column->setSpacing(16);
    column->setContentsMargins(0, 0, 0, 0);
    column->addLayout(row1);
    column->addLayout(boxRow(m_bitBox));
    column->addLayout(boxRow(m_crispBox));
    column->addLayout(row4);
    updateLanguage();
}

AdjustRecvingParam::~AdjustRecvingParam() = default;

void AdjustRecvingParam::updateLanguage()
{
    m_bitBox->setText(tr("启用18位模式"));
    m_crispBox->setText(tr("启用CrispView"));
}

void AdjustRecvingParam::setOnline(bool online)
{
    // Only opens or closes the way out: choices made while offline are not sent from here on going
    // online.
    m_online = online;
}

void AdjustRecvingParam::report(ColourTargets::Outcome outcome)
{
    // The other outcomes are passed over in silence, so the status bar hears only of a refusal.
    if (outcome == ColourTargets::Outcome::Refused)
        emit signal_notifyToStatusBar(tr("颜色参数未能发送：没有连接的设备。"), false);
}

void AdjustRecvingParam::updateLevelControls()
{
    const bool on = m_crispBox->checkState() == Qt::Checked;
    m_slider->setVisible(on);
    m_spin->setVisible(on);
    emit signal_crispViewEnabled(on);
}

void AdjustRecvingParam::slot_bitEnabledStateChanged(int state)
{
    if (!m_online)
        return;
    const bool on = state == Qt::Checked;
    // A box click is always a change the user asked for: it always goes out.
    m_targets.forgetSent();
    report(m_targets.send(QStringLiteral("bit18"), on,
                          [on](DeviceDataAdapter* adapter) { return adapter->SendenableBitCmd(on ? 1 : 0); }));
}

void AdjustRecvingParam::slot_bitEnabledCrispViewStateChanged(int state)
{
    Q_UNUSED(state)
    if (!m_spin)
        return;
    // The level row follows the box offline too; only the sending depends on the online state.
    updateLevelControls();
    if (m_online)
        sendCrispView();
}

void AdjustRecvingParam::slot_crispViewValueChanged(int value)
{
    if (m_spin)
        m_spin->setValue(value);
}

// The two controls set each other without looping, because Qt emits valueChanged only for a value
// that differs.
void AdjustRecvingParam::slot_crispViewSpinBoxValueChanged(int value)
{
    m_slider->setValue(value);
}

void AdjustRecvingParam::slot_crispViewSliderReleased()
{
    // Dragging the slider also changes the spin box and so marks it. Clearing the mark keeps a
    // later editingFinished from committing the same level again.
    m_typed.clear(m_spin);
    if (m_online)
        sendCrispView();
}

void AdjustRecvingParam::slot_crispViewSpinBoxReleased()
{
    m_typed.clear(m_spin);
    if (m_online)
        sendCrispView();
}

void AdjustRecvingParam::sendCrispView()
{
    m_typed.clear(m_spin);
    const bool on = m_crispBox->isChecked();
    const int level = m_spin->value();
    // Switch and level are remembered as one value, so a change of either counts as new. Ticked at
    // level 3 this sends (1, 3); unticked it sends (0, 3), so the level goes along even when off.
    report(m_targets.send(QStringLiteral("crispView"), QVariantList{on, level}, [on, level](DeviceDataAdapter* adapter) {
        return adapter->SendBitCrispViewCmd(on ? 1 : 0, level);
    }));
}
