/*
 * Edits contrast, saturation, hue and sharpness, each as a slider paired with a spin box.
 * Selecting a device makes refreshCapability show the rows the device has and set the sharpness
 * range, after which loadFrom fills in the stored values. What an edit does depends on the
 * connection: offline, pair stores each change at once in the current parameters; online, the
 * widgets just hold the values until the apply button writes them to the record and requests one
 * operation. The rows live in m_rows, and the tables here are indexed in the same order.
 */
#include "BrowsePropertyColortWidget.h"
#include "KRelaySnapshot.h"

#include "DeviceCapability.h"
#include "DeviceSendCardParas.h"
#include "KRelayPanelRules.h"
#include "KRelayPanelSupport.h"
#include "colorParas.h"

#include "LabelEx.h"
#include "PushButtonEx.h"
#include "SliderExMouse.h"
#include "SpinBoxEx.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace krelay {

using namespace KRelayPanelSupport;
using KRelayPanelRules::ColourRow;

namespace {
// Indexed by row, so the order has to match RowIndex: contrast, saturation, hue, sharpness. The
// context string has to be the class's full name for tr() to find the texts.
const char* const colourRowTexts[] = {QT_TRANSLATE_NOOP("krelay::BrowsePropertyColortWidget", "对比度"),
                                      QT_TRANSLATE_NOOP("krelay::BrowsePropertyColortWidget", "饱和度"),
                                      QT_TRANSLATE_NOOP("krelay::BrowsePropertyColortWidget", "色调"),
                                      QT_TRANSLATE_NOOP("krelay::BrowsePropertyColortWidget", "锐度")};
// Translates a row index into the kind that hasColourRow expects; it runs parallel to
// colourRowTexts, and a new row needs an entry in both.
const ColourRow colourRowKinds[] = {ColourRow::Contrast, ColourRow::Saturation, ColourRow::Hue, ColourRow::Sharpness};
} // namespace

// initUI comes first because the next two calls work on its widgets. The tab stays disabled until
// a device with parameters is selected.
BrowsePropertyColortWidget::BrowsePropertyColortWidget(QWidget* parent) : QFrame(parent)
{
    // Declarations only: appended rules would make the sheet unparsable as a
    // whole, Qt then reads it as one "*" rule and drops them anyway. The
    // global rules come from the property container.
    setStyleSheet(QStringLiteral("background:rgb(48,50,56);color:rgb(230,230,230);font:SimSun Arial;"));
    initUI();
    updateLanguage();
    updateApplyButtonVisible();
    setEnabled(false);
}

BrowsePropertyColortWidget::~BrowsePropertyColortWidget() = default;

// Builds one row and connects it. The layout is left without a parent until initUI adds it to the
// main layout.
void BrowsePropertyColortWidget::initRow(RowIndex index, int minimum, int maximum, bool percent)
{
    Row& row = m_rows[index];
    row.label = new LabelEx(this);
    // A caption takes its text's width, at least the design's.
    row.label->setMinimumWidth(70);
    row.label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row.slider = new SliderExMouse(this);
    row.slider->setOrientation(Qt::Horizontal);
    // The design's 160 pixels; a longer caption takes up to 40 of them.
    row.slider->setMinimumWidth(120);
    row.slider->setMaximumWidth(160);
    row.spin = new SpinBoxEx(this);
    row.spin->setFixedSize(60, 20);
    // The sharpness range belongs to the device, so refreshCapability sets it. In every row the
    // slider and the spin box must share one range, or pair would pass on a value that the other
    // side clamps and sends back.
    if (index != Sharpness) {
        row.slider->setRange(minimum, maximum);
        row.spin->setRange(minimum, maximum);
    }
    row.layout = new QHBoxLayout;
    row.layout->setSpacing(0);
    row.layout->setContentsMargins(0, 0, 0, 0);
    row.layout->addWidget(row.label);
    row.layout->addSpacing(15);
    row.layout->addWidget(row.slider);
    row.layout->addSpacing(30);
    row.layout->addWidget(row.spin);
    if (percent) {
        row.percent = new QLabel(QStringLiteral("%"), this);
        row.layout->addWidget(row.percent);
    }
    row.layout->addStretch();
    // Capturing the index lets one pair method serve all rows; the flag tells it which widget
    // changed and so which one to update.
    connect(row.slider, &QSlider::valueChanged, this, [this, index](int v) { pair(index, v, true); });
    connect(row.spin, QOverload<int>::of(&QSpinBox::valueChanged), this, [this, index](int v) { pair(index, v, false); });
}

void BrowsePropertyColortWidget::initUI()
{
    initRow(Contrast, 0, 100, true);
    initRow(Saturation, 0, 100, true);
    initRow(Hue, -180, 180, false);
    initRow(Sharpness, 0, 99, false);
    m_pLine = new QLabel(this);
    m_pLine->setFixedHeight(1);
    m_pLine->setStyleSheet(QStringLiteral("background:rgb(75,80,87);"));
    m_pApplyBtn = new PushButtonEx(this);
    m_pResetBtn = new PushButtonEx(this);
    for (PushButtonEx* b : {m_pApplyBtn, m_pResetBtn}) {
        b->setObjectName(QStringLiteral("NoActivedPushButton"));
        b->setFixedHeight(30);
        b->setMinimumWidth(80);
    }
    connect(m_pApplyBtn, &QPushButton::clicked, this, &BrowsePropertyColortWidget::slot_applayBtnClicked);
    connect(m_pResetBtn, &QPushButton::clicked, this, &BrowsePropertyColortWidget::slot_resetBtnClicked);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(15);
    buttons->setContentsMargins(0, 0, 0, 20);
    buttons->addStretch();
    buttons->addWidget(m_pResetBtn);
    buttons->addWidget(m_pApplyBtn);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(15);
    layout->setContentsMargins(5, 30, 15, 0);
    // The order of m_rows is also the order on screen, from top to bottom.
    for (const Row& row : m_rows)
        layout->addLayout(row.layout);
    layout->addWidget(m_pLine);
    layout->addLayout(buttons);
    layout->addStretch();
}

// Any row outside 0..RowCount - 1 gives null, so callers can pass an unchecked number but have to
// test the result.
SliderExMouse* BrowsePropertyColortWidget::slider(int row) const
{
    return row >= 0 && row < RowCount ? m_rows[row].slider : nullptr;
}

SpinBoxEx* BrowsePropertyColortWidget::spinBox(int row) const
{
    return row >= 0 && row < RowCount ? m_rows[row].spin : nullptr;
}

void BrowsePropertyColortWidget::updateLanguage()
{
    for (int i = 0; i < RowCount; ++i)
        m_rows[i].label->setText(tr(colourRowTexts[i]));
    m_pApplyBtn->setText(tr("应用"));
    m_pResetBtn->setText(tr("默认"));
}

// The button is for online use only, as offline edits are stored the moment they are made. Nothing
// here watches the connection, so this has to be called again when it changes.
void BrowsePropertyColortWidget::updateApplyButtonVisible()
{
    m_pApplyBtn->setVisible(isOnline());
}

void BrowsePropertyColortWidget::setFrameSize(QSize size)
{
    m_size = size;
    setFixedSize(size);
}

void BrowsePropertyColortWidget::slotCurrentDeviceChange(DeviceSendCardAssociateBase* handle)
{
    DeviceSendCardParas* paras = parasOf(handle);
    if (!paras) {
        setEnabled(false);
        m_pColorParas = nullptr;
        m_pCapability = nullptr;
        return;
    }
    setEnabled(true);
    m_pCapability = paras->getDeviceCapability();
    m_pColorParas = paras->getColorParas();
    // The sharpness range has to be in place before loadFrom, or the stored value would be clamped
    // to the previous device's range.
    refreshCapability();
    if (isOnline()) {
        loadFrom(m_pColorParas);
    } else {
        // Offline the values come from the current parameters, which is also where storeOffline
        // puts edits; rows and ranges still follow the handle.
        DeviceSendCardParas* current = currentParas();
        loadFrom(current ? current->getColorParas() : nullptr);
    }
}

void BrowsePropertyColortWidget::refreshCapability()
{
    if (!m_pCapability)
        return;
    for (int i = 0; i < RowCount; ++i) {
        const bool shown = KRelayPanelRules::hasColourRow(m_pCapability, colourRowKinds[i]);
        Row& row = m_rows[i];
        // The percent label exists only in rows built with one, hence the null check.
        for (QWidget* w : {static_cast<QWidget*>(row.label), static_cast<QWidget*>(row.slider),
                           static_cast<QWidget*>(row.spin), static_cast<QWidget*>(row.percent)})
            if (w)
                w->setVisible(shown);
    }
    if (const Color* c = m_pCapability->m_color) {
        // Narrowing a range clamps the value and emits valueChanged. With 80 shown and a new
        // maximum of 50, an unblocked slider would go through pair and, offline, store 50 before
        // the real value was loaded.
        const QSignalBlocker a(m_rows[Sharpness].slider);
        const QSignalBlocker b(m_rows[Sharpness].spin);
        m_rows[Sharpness].slider->setRange(c->Sharpnessmin, c->Sharpnessmax);
        m_rows[Sharpness].spin->setRange(c->Sharpnessmin, c->Sharpnessmax);
    }
}

void BrowsePropertyColortWidget::loadFrom(colorParas* record)
{
    if (!record || !m_pCapability)
        return;
    // In row order like the tables above; the record's acutance is the sharpness row.
    const int values[RowCount] = {record->getContrast(), record->getSaturation(), record->getHue(), record->getAcutance()};
    for (int i = 0; i < RowCount; ++i) {
        if (!KRelayPanelRules::hasColourRow(m_pCapability, colourRowKinds[i]))
            continue;
        // Loading shows the stored values; it stores nothing back.
        const QSignalBlocker a(m_rows[i].slider);
        const QSignalBlocker b(m_rows[i].spin);
        m_rows[i].slider->setValue(values[i]);
        m_rows[i].spin->setValue(values[i]);
    }
}

// Setting the other widget calls pair once more from that side. Moving a slider to 30 sets the
// spin box to 30, whose signal sets the slider to 30 again; that is no change, so Qt emits nothing
// and the chain ends. Offline the same value is therefore stored twice, which does no harm.
void BrowsePropertyColortWidget::pair(RowIndex index, int value, bool fromSlider)
{
    Row& row = m_rows[index];
    if (fromSlider)
        row.spin->setValue(value);
    else
        row.slider->setValue(value);
    if (!isOnline())
        storeOffline(index, value);
}

// Writes to the current parameters, not to m_pColorParas, and does nothing when there are none.
void BrowsePropertyColortWidget::storeOffline(RowIndex index, int value)
{
    DeviceSendCardParas* current = currentParas();
    colorParas* record = current ? current->getColorParas() : nullptr;
    if (!record)
        return;
    switch (index) {
    case Contrast: record->setContrast(value); break;
    case Saturation: record->setSaturation(value); break;
    case Hue: record->setHue(value); break;
    case Sharpness: record->setAcutance(value); break;
    default: break;
    }
}

// These slots take the same path through pair as the connections made in initRow, each with its
// row fixed; acuity means the sharpness row.
void BrowsePropertyColortWidget::slot_hueSliderValueChanged(int value) { pair(Hue, value, true); }
void BrowsePropertyColortWidget::slot_hueSpinBoxValueChanged(int value) { pair(Hue, value, false); }
void BrowsePropertyColortWidget::slot_contrastSliderValueChanged(int value) { pair(Contrast, value, true); }
void BrowsePropertyColortWidget::slot_contrastSpinBoxValueChanged(int value) { pair(Contrast, value, false); }
void BrowsePropertyColortWidget::slot_saturationSliderValueChanged(int value) { pair(Saturation, value, true); }
void BrowsePropertyColortWidget::slot_saturationSpinBoxValueChanged(int value) { pair(Saturation, value, false); }
void BrowsePropertyColortWidget::slot_acuitySliderValueChanged(int value) { pair(Sharpness, value, true); }
void BrowsePropertyColortWidget::slot_acuitySpinBoxValueChanged(int value) { pair(Sharpness, value, false); }

// Only rows the device has are copied, so the record keeps its old values for hidden ones. The
// spin boxes can be read alone because pair keeps the sliders equal to them.
void BrowsePropertyColortWidget::slot_applayBtnClicked()
{
    if (!m_pColorParas || !m_pCapability)
        return;
    if (KRelayPanelRules::hasColourRow(m_pCapability, ColourRow::Hue))
        m_pColorParas->setHue(m_rows[Hue].spin->value());
    if (KRelayPanelRules::hasColourRow(m_pCapability, ColourRow::Contrast))
        m_pColorParas->setContrast(m_rows[Contrast].spin->value());
    if (KRelayPanelRules::hasColourRow(m_pCapability, ColourRow::Saturation))
        m_pColorParas->setSaturation(m_rows[Saturation].spin->value());
    if (KRelayPanelRules::hasColourRow(m_pCapability, ColourRow::Sharpness))
        m_pColorParas->setAcutance(m_rows[Sharpness].spin->value());
    // All four values travel in one operation. The callback captures the pointer and takes the
    // snapshot when it runs, so the record has to exist until then.
    colorParas* record = m_pColorParas;
    requestOperation(m_pColorParas->getOwner(), Tag_SetColor,
                     [record](ST_AdapterSetting& s) { s.m_pColorParas = KRelaySnapshot::snapshot(s, record); });
}

// Online this changes just the widgets, and the defaults reach the device with the next apply.
// Contrast and saturation go to 50, the middle of 0..100, hue to 0, the middle of -180..180, and
// sharpness to the device's own default.
void BrowsePropertyColortWidget::slot_resetBtnClicked()
{
    const bool online = isOnline();
    // Signals are blocked, so pair does not run: both widgets have to be set here, and offline the
    // record has to be written separately below.
    auto reset = [this](RowIndex i, int v) {
        const QSignalBlocker a(m_rows[i].slider);
        const QSignalBlocker b(m_rows[i].spin);
        m_rows[i].slider->setValue(v);
        m_rows[i].spin->setValue(v);
    };
    reset(Contrast, 50);
    reset(Saturation, 50);
    reset(Hue, 0);
    if (!m_pCapability || !m_pCapability->m_color)
        return;
    const int sharpness = m_pCapability->m_color->Sharpnessdefault;
    reset(Sharpness, sharpness);
    if (online)
        return;
    DeviceSendCardParas* current = currentParas();
    if (colorParas* record = current ? current->getColorParas() : nullptr) {
        record->setHue(0);
        record->setContrast(50);
        record->setSaturation(50);
        record->setAcutance(sharpness);
    }
}

// The three mouse handlers pass the event on as a signal and do not call the base class. Qt's
// event object is valid only during the handler, so a receiver must use it at once and not through
// a queued connection.
void BrowsePropertyColortWidget::mousePressEvent(QMouseEvent* event) { emit signal_mousePressEvent(event); }
void BrowsePropertyColortWidget::mouseReleaseEvent(QMouseEvent* event) { emit signal_mouseReleaseEvent(event); }
void BrowsePropertyColortWidget::mouseMoveEvent(QMouseEvent* event) { emit signal_mouseMoveEvent(event); }

} // namespace krelay
