#include "DrawItemContentKrelay.h"

#include "CheckBoxEx.h"
#include "DeviceCapability.h"
#include "DeviceSendCardParas.h"
#include "KRelayListTables.h"

#include <QEvent>
#include <QGuiApplication>
#include <QStyle>
#include <QVBoxLayout>

namespace krelay {

namespace {

const int kCtrlKey = 0x01000021;
const int kBoxHeight = 20;

// One sheet for all boxes of a content: the box checked last (the current
// one) differs by a property, so a click re-polishes boxes instead of parsing
// a sheet per box.
QString contentSheet()
{
    const QString dir = QStringLiteral(":/resource/image/checkbox/");
    QString sheet = QStringLiteral(
        "QCheckBox{spacing:5px;color:rgb(230,230,230);font:SimSun Arial;outline:none;border:none;}"
        "QCheckBox:hover,QCheckBox:pressed,QCheckBox:focus{color:rgb(229,229,229);}"
        "QCheckBox:disabled{color:rgb(76,80,85);}"
        "QCheckBox::indicator{width:16px;height:16px;}");
    const auto rule = [&dir](const char* selector, const char* state, const char* image) {
        return QStringLiteral("QCheckBox%1::indicator:%2{image:url(%3%4);}")
            .arg(QLatin1String(selector), QLatin1String(state), dir, QLatin1String(image));
    };
    sheet += rule("", "unchecked", "unCheck_normal.png");
    sheet += rule("", "unchecked:hover", "unCheck_hover.png");
    sheet += rule("[current=\"true\"]", "unchecked:disabled", "unCheck_disable.png");
    sheet += rule("", "unchecked:pressed", "unCheck_pressed.png");
    sheet += QStringLiteral("QCheckBox:checked{color:rgb(229,229,229);}");
    sheet += rule("", "checked", "checked_normal.png");
    sheet += rule("", "checked:hover", "checked_hover.png");
    sheet += rule("[current=\"true\"]", "checked:disabled", "checked_disable.png");
    sheet += rule("", "checked:pressed", "checked_pressed.png");
    return sheet;
}

bool isCurrent(const QWidget* box)
{
    return box->property("current").toBool();
}

void setCurrent(QWidget* box, bool current)
{
    if (isCurrent(box) == current)
        return;
    box->setProperty("current", current);
    // A box not polished yet takes the property when it is.
    if (box->testAttribute(Qt::WA_WState_Polished) && box->style()) {
        box->style()->unpolish(box);
        box->style()->polish(box);
    }
}

} // namespace

DrawItemContentKrelay::DrawItemContentKrelay(QWidget* parent)
    : DrawItemContentKrelay(parent, true)
{
}

DrawItemContentKrelay::DrawItemContentKrelay(QWidget* parent, bool styled)
    : QWidget(parent)
{
    if (styled)
        applySheet();
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(50, 15, 0, 0);
    m_layout->setSpacing(15);
    m_layout->addStretch();
    setFixedHeight(15);
}

DrawItemContentKrelay::~DrawItemContentKrelay() = default;

DeviceSendCardParas* DrawItemContentKrelay::recordOf(const CheckBoxEx* box)
{
    return box ? qobject_cast<DeviceSendCardParas*>(box->data().value<QObject*>()) : nullptr;
}

static QString boxText(const DeviceSendCardParas* record)
{
    return QStringLiteral("%1-%2")
        .arg(record->getDeviceCapability()->Name)
        .arg(int(record->getDeviceBaseInfo().getDeviceID()) + 1);
}

bool DrawItemContentKrelay::showsDevices(const QMap<int, DeviceSendCardParas*>& devices) const
{
    int i = 0;
    for (DeviceSendCardParas* record : devices) {
        if (!record || !record->getDeviceCapability())
            continue;
        if (i >= m_rows.size() || recordAt(i) != record
            || (m_made ? m_checkBoxes.at(i)->text() : m_rows.at(i).text) != boxText(record))
            return false;
        ++i;
    }
    return i == m_rows.size();
}

void DrawItemContentKrelay::addDevice(DeviceSendCardParas* record)
{
    if (!record || !record->getDeviceCapability())
        return;
    m_lastDevice = record;
    Row row;
    row.record = record;
    row.text = boxText(record);
    row.state.checked = record->isAvailable();
    row.state.current = record->isAvailable();
    m_rows.append(row);
    if (m_made)
        makeBox(row);
    setFixedHeight(height() + kBoxHeight + m_layout->spacing());
}

CheckBoxEx* DrawItemContentKrelay::makeBox(const Row& row)
{
    auto* box = new CheckBoxEx(this);
    connect(box, &CheckBoxEx::clicked, this, &DrawItemContentKrelay::slot_itemClicked);
    // At least the design's width, more for a longer caption.
    box->setMinimumWidth(200);
    box->setFixedHeight(kBoxHeight);
    box->setText(row.text);
    // As the built-in QObject* type: a type registered from this library
    // would keep its helpers' addresses after an unload and a new load.
    box->setData(QVariant::fromValue<QObject*>(row.record));
    m_layout->insertWidget(m_layout->count() - 1, box);
    box->setChecked(row.state.checked);
    box->setLastIsSelectd(row.state.last);
    box->setProperty("current", row.state.current);
    m_checkBoxes.append(box);
    return box;
}

// Most entries stay collapsed: their boxes would be made, polished and freed
// again at the next rebuild without ever being seen.
void DrawItemContentKrelay::ensureBoxes()
{
    if (m_made)
        return;
    m_made = true;
    // In the focus chain right after the content, where boxes made with it
    // sat (setTabOrder ignores a widget without focus: the content's policy
    // is lent for the moment).
    const Qt::FocusPolicy policy = focusPolicy();
    setFocusPolicy(Qt::TabFocus);
    QWidget* previous = this;
    for (const Row& row : qAsConst(m_rows)) {
        CheckBoxEx* box = makeBox(row);
        QWidget::setTabOrder(previous, box);
        previous = box;
    }
    setFocusPolicy(policy);
}

QList<CheckBoxEx*> DrawItemContentKrelay::checkBoxes() const
{
    const_cast<DrawItemContentKrelay*>(this)->ensureBoxes();
    return m_checkBoxes;
}

// Made before the content is polished and laid out for its first show, so
// they take part in its first look.
void DrawItemContentKrelay::setVisible(bool visible)
{
    if (visible)
        ensureBoxes();
    QWidget::setVisible(visible);
}

bool DrawItemContentKrelay::event(QEvent* event)
{
    // The boxes sit under the device name; a longer caption than the room
    // there takes up to 30 pixels of the indent.
    if (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest) {
        int widest = 0;
        for (CheckBoxEx* box : qAsConst(m_checkBoxes))
            widest = qMax(widest, box->sizeHint().width());
        const int indent = qBound(20, width() - widest, 50);
        QMargins margins = m_layout->contentsMargins();
        if (widest > 0 && margins.left() != indent) {
            margins.setLeft(indent);
            m_layout->setContentsMargins(margins);
        }
    }
    // Shown with its parent without an explicit show of its own.
    if (event->type() == QEvent::Show && !m_made) {
        ensureBoxes();
        for (CheckBoxEx* box : qAsConst(m_checkBoxes))
            box->show();
    }
    return QWidget::event(event);
}

bool DrawItemContentKrelay::isCheckedAt(int index) const
{
    return m_made ? m_checkBoxes.at(index)->isChecked() : m_rows.at(index).state.checked;
}

bool DrawItemContentKrelay::isLastAt(int index) const
{
    return m_made ? m_checkBoxes.at(index)->isLastSelectd() : m_rows.at(index).state.last;
}

bool DrawItemContentKrelay::isCurrentAt(int index) const
{
    return m_made ? isCurrent(m_checkBoxes.at(index)) : m_rows.at(index).state.current;
}

bool DrawItemContentKrelay::anyChecked() const
{
    for (int i = 0; i < m_rows.size(); ++i) {
        if (isCheckedAt(i))
            return true;
    }
    return false;
}

bool DrawItemContentKrelay::allChecked() const
{
    for (int i = 0; i < m_rows.size(); ++i) {
        if (!isCheckedAt(i))
            return false;
    }
    return true;
}

void DrawItemContentKrelay::applySheet()
{
    static const QString sheet = contentSheet();
    setStyleSheet(sheet);
}

// A box created under the content's sheet matches its rules at construction
// and again when it is polished; created before the sheet is set (which, the
// content not yet polished, only stores it), it matches them once. The look
// is the same: polishing starts from a clean rule cache.
DrawItemContentKrelay* DrawItemContentKrelay::create(QWidget* entry, const QMap<int, DeviceSendCardParas*>& devices)
{
    auto* content = new DrawItemContentKrelay(entry, false);
    content->setFixedHeight(15);
    content->clearDevices();
    for (DeviceSendCardParas* record : devices) {
        if (record)
            content->addDevice(record);
    }
    content->applySheet();
    return content;
}

void DrawItemContentKrelay::clearDevices()
{
    qDeleteAll(m_checkBoxes);
    m_checkBoxes.clear();
    m_rows.clear();
    m_lastDevice = nullptr;
}

void DrawItemContentKrelay::applyStates(const QVector<KRelayBoxState>& states)
{
    for (int i = 0; i < m_rows.size() && i < states.size(); ++i) {
        const KRelayBoxState& state = states.at(i);
        if (m_made) {
            CheckBoxEx* box = m_checkBoxes.at(i);
            box->setChecked(state.checked);
            box->setLastIsSelectd(state.last);
            setCurrent(box, state.current);
        } else {
            m_rows[i].state = state;
        }
        if (DeviceSendCardParas* record = recordAt(i))
            record->setAvailable(state.selected);
    }
}

QVector<KRelayBoxState> DrawItemContentKrelay::boxStates() const
{
    QVector<KRelayBoxState> states;
    states.reserve(m_rows.size());
    for (int i = 0; i < m_rows.size(); ++i) {
        KRelayBoxState state;
        state.checked = isCheckedAt(i);
        state.last = isLastAt(i);
        DeviceSendCardParas* record = recordAt(i);
        state.selected = record && record->isAvailable();
        state.current = isCurrentAt(i);
        states.append(state);
    }
    return states;
}

void DrawItemContentKrelay::setAllChecked(bool checked)
{
    QVector<KRelayBoxState> states = boxStates();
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
    QVector<KRelayBoxState> states = boxStates();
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
    QVector<KRelayBoxState> states = boxStates();
    bool preferredChecked = false;
    for (int i = 0; i < states.size(); ++i) {
        states[i].checked = states[i].selected;
        preferredChecked = preferredChecked || (states[i].checked && recordAt(i) == preferred);
    }
    int last = -1;
    for (int i = 0; i < states.size(); ++i) {
        states[i].last = preferredChecked ? (states[i].checked && recordAt(i) == preferred)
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
    QVector<KRelayBoxState> states = boxStates();
    for (int i = 0; i < states.size(); ++i) {
        DeviceSendCardParas* record = recordAt(i);
        const bool chosen = record && record == current;
        states[i].checked = record && (chosen || ids.contains(record->getDeviceBaseInfo().getDeviceID()));
        states[i].selected = states[i].checked;
        states[i].last = chosen;
        states[i].current = chosen;
    }
    applyStates(states);
}

} // namespace krelay
