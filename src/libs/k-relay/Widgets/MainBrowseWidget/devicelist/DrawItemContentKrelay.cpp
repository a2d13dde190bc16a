#include "DrawItemContentKrelay.h"

#include "CheckBoxEx.h"
#include "DeviceCapability.h"
#include "DeviceSendCardParas.h"
#include "KRelayListTables.h"

#include <QGuiApplication>
#include <QVBoxLayout>

namespace {

const int kCtrlKey = 0x01000021;

QString boxSheet(bool current)
{
    const QString dir = QStringLiteral(":/resource/image/checkbox/");
    QString sheet = QStringLiteral(
        "QCheckBox{spacing:5px;color:rgb(230,230,230);font:SimSun Arial;outline:none;border:none;}"
        "QCheckBox:hover,QCheckBox:pressed,QCheckBox:focus{color:rgb(229,229,229);}"
        "QCheckBox:disabled{color:rgb(76,80,85);}"
        "QCheckBox::indicator{width:16px;height:16px;}");
    const auto rule = [&dir](const char* state, const char* image) {
        return QStringLiteral("QCheckBox::indicator:%1{image:url(%2%3);}")
            .arg(QLatin1String(state), dir, QLatin1String(image));
    };
    sheet += rule("unchecked", "unCheck_normal.png");
    sheet += rule("unchecked:hover", "unCheck_hover.png");
    if (current)
        sheet += rule("unchecked:disabled", "unCheck_disable.png");
    sheet += rule("unchecked:pressed", "unCheck_pressed.png");
    sheet += QStringLiteral("QCheckBox:checked{color:rgb(229,229,229);}");
    sheet += rule("checked", "checked_normal.png");
    sheet += rule("checked:hover", "checked_hover.png");
    if (current)
        sheet += rule("checked:disabled", "checked_disable.png");
    sheet += rule("checked:pressed", "checked_pressed.png");
    return sheet;
}

} // namespace

DrawItemContentKrelay::DrawItemContentKrelay(QWidget* parent)
    : QWidget(parent)
    , m_currentStyleSheet(boxSheet(true))
    , m_normalStyleSheet(boxSheet(false))
{
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(50, 15, 0, 0);
    m_layout->setSpacing(15);
    m_layout->addStretch();
    setFixedHeight(15);
}

DrawItemContentKrelay::~DrawItemContentKrelay() = default;

DeviceSendCardParas* DrawItemContentKrelay::recordOf(const CheckBoxEx* box)
{
    return box ? box->data().value<DeviceSendCardParas*>() : nullptr;
}

void DrawItemContentKrelay::addDevice(DeviceSendCardParas* record)
{
    if (!record || !record->getDeviceCapability())
        return;
    m_lastDevice = record;
    auto* box = new CheckBoxEx(this);
    connect(box, &CheckBoxEx::clicked, this, &DrawItemContentKrelay::slot_itemClicked);
    box->setFixedWidth(200);
    box->setFixedHeight(20);
    box->setText(QStringLiteral("%1-%2")
                     .arg(record->getDeviceCapability()->Name)
                     .arg(int(record->getDeviceBaseInfo().getDeviceID()) + 1));
    box->setData(QVariant::fromValue(record));
    m_layout->insertWidget(m_layout->count() - 1, box);
    box->setChecked(record->isAvailable());
    box->setStyleSheet(record->isAvailable() ? m_currentStyleSheet : m_normalStyleSheet);
    setFixedHeight(height() + box->height() + m_layout->spacing());
    m_checkBoxes.append(box);
}

void DrawItemContentKrelay::clearDevices()
{
    qDeleteAll(m_checkBoxes);
    m_checkBoxes.clear();
    m_lastDevice = nullptr;
}

void DrawItemContentKrelay::applyStates(const QVector<KRelayBoxState>& states)
{
    for (int i = 0; i < m_checkBoxes.size() && i < states.size(); ++i) {
        CheckBoxEx* box = m_checkBoxes.at(i);
        const KRelayBoxState& state = states.at(i);
        box->setChecked(state.checked);
        box->setLastIsSelectd(state.last);
        const QString& sheet = state.current ? m_currentStyleSheet : m_normalStyleSheet;
        if (box->styleSheet() != sheet)
            box->setStyleSheet(sheet);
        if (DeviceSendCardParas* record = recordOf(box))
            record->setAvailable(state.selected);
    }
}

static QVector<KRelayBoxState> statesOf(const QList<CheckBoxEx*>& boxes, const QString& currentSheet)
{
    QVector<KRelayBoxState> states;
    states.reserve(boxes.size());
    for (const CheckBoxEx* box : boxes) {
        KRelayBoxState state;
        state.checked = box->isChecked();
        state.last = box->isLastSelectd();
        DeviceSendCardParas* record = DrawItemContentKrelay::recordOf(box);
        state.selected = record && record->isAvailable();
        state.current = box->styleSheet() == currentSheet;
        states.append(state);
    }
    return states;
}

void DrawItemContentKrelay::setAllChecked(bool checked)
{
    QVector<KRelayBoxState> states = statesOf(m_checkBoxes, m_currentStyleSheet);
    krelayApplyCheckAll(states, checked);
    applyStates(states);
    emit signal_itemStateChandged(0);
}

void DrawItemContentKrelay::slot_itemClicked(bool checked)
{
    const int clicked = m_checkBoxes.indexOf(qobject_cast<CheckBoxEx*>(sender()));
    if (m_checkBoxes.isEmpty() || clicked < 0) {
        emit signal_itemStateChandged(0);
        return;
    }
    // The modifiers of the click itself: a Ctrl release lost to a focus
    // change must not turn every later click into a Ctrl click.
    const bool ctrl = QGuiApplication::keyboardModifiers().testFlag(Qt::ControlModifier);
    m_ctrlPressed = ctrl;
    QVector<KRelayBoxState> states = statesOf(m_checkBoxes, m_currentStyleSheet);
    krelayApplyClick(states, clicked, checked, ctrl);
    applyStates(states);
    emit signal_itemStateChandged(0);
}

void DrawItemContentKrelay::slot_keyPressEvent(int key)
{
    if (key == kCtrlKey)
        m_ctrlPressed = true;
}

void DrawItemContentKrelay::slot_keyReleaseEvent(int key)
{
    if (key == kCtrlKey)
        m_ctrlPressed = false;
}

void DrawItemContentKrelay::restoreChecks(DeviceSendCardParas* preferred)
{
    QVector<KRelayBoxState> states = statesOf(m_checkBoxes, m_currentStyleSheet);
    bool preferredChecked = false;
    for (int i = 0; i < states.size(); ++i) {
        states[i].checked = states[i].selected;
        preferredChecked = preferredChecked || (states[i].checked && recordOf(m_checkBoxes.at(i)) == preferred);
    }
    int last = -1;
    for (int i = 0; i < states.size(); ++i) {
        states[i].last = preferredChecked ? (states[i].checked && recordOf(m_checkBoxes.at(i)) == preferred)
                                          : states[i].checked;
        if (states[i].last)
            last = i;
    }
    for (int i = 0; i < states.size(); ++i)
        states[i].current = i == last;
    applyStates(states);
    emit signal_itemStateChandged(0);
}

void DrawItemContentKrelay::showChecked(DeviceSendCardParas* current, const QList<signed char>& ids)
{
    QVector<KRelayBoxState> states = statesOf(m_checkBoxes, m_currentStyleSheet);
    for (int i = 0; i < states.size(); ++i) {
        DeviceSendCardParas* record = recordOf(m_checkBoxes.at(i));
        const bool isCurrent = record && record == current;
        states[i].checked = record && (isCurrent || ids.contains(record->getDeviceBaseInfo().getDeviceID()));
        states[i].selected = states[i].checked;
        states[i].last = isCurrent;
        states[i].current = isCurrent;
    }
    applyStates(states);
}
