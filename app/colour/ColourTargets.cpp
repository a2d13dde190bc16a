/*
 * Carries commits from the colour panels to the device adapter and tracks which edits belong to
 * the user. A send skips a value already sent, points the adapter at this panel's targets, makes
 * the call and then runs the registered end hooks. All panels share the send depth, the hook list
 * and the list of live target objects, through which one panel's send invalidates what the others
 * remember. Separate event filters watch spin boxes and sliders for keys without consuming them.
 */
#include "ColourTargets.h"

#include "DeviceDataAdapter.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>

#include <algorithm>

namespace {
// A count and not a flag, because the event loop may run during a send and start another one
// inside it; the inner return must not end the outer send.
int sendDepth = 0;

struct SendEndHook
{
    QPointer<QObject> context;
    std::function<void()> hook;
};

// Every panel's targets, so that a send forgets what the others sent.
QList<ColourTargets*>& allTargets()
{
    // Created inside the first ColourTargets constructor, so it also outlives any ColourTargets
    // with static lifetime, whose destructor still needs it.
    static QList<ColourTargets*> all;
    return all;
}

QList<SendEndHook>& sendEndHooks()
{
    static QList<SendEndHook> hooks;
    return hooks;
}

// The QPointer turns null when its context is destroyed, which marks the hook as dead.
void pruneSendEndHooks()
{
    QList<SendEndHook>& hooks = sendEndHooks();
    hooks.erase(std::remove_if(hooks.begin(), hooks.end(), [](const SendEndHook& h) { return !h.context; }),
                hooks.end());
}

void sendEnded()
{
    pruneSendEndHooks();
    // A copy: a hook may add another one.
    const QList<SendEndHook> now = sendEndHooks();
    for (const SendEndHook& h : now) {
        // Checked again for each hook, since one that ran earlier in this loop may have destroyed
        // the context of a later one.
        if (h.context)
            h.hook();
    }
}
} // namespace

ColourTargets::ColourTargets()
{
    allTargets().append(this);
}

ColourTargets::~ColourTargets()
{
    allTargets().removeAll(this);
}

bool ColourTargets::isSending()
{
    return sendDepth > 0;
}

void ColourTargets::onSendEnd(QObject* context, std::function<void()> hook)
{
    pruneSendEndHooks();
    if (context && hook)
        sendEndHooks().append({context, std::move(hook)});
}

// The key events of the watched boxes reach the box or its line edit
// (which the box also hands keys to); either way the box is the user's.
class ColourTypedBoxes::KeyWatch : public QObject
{
public:
    explicit KeyWatch(ColourTypedBoxes& boxes)
        : m_boxes(boxes)
    {
    }

    void watch(QAbstractSpinBox* box)
    {
        box->installEventFilter(this);
        if (QLineEdit* edit = box->findChild<QLineEdit*>())
            edit->installEventFilter(this);
        connect(box, &QAbstractSpinBox::editingFinished, this, [this, box] { m_boxes.m_editing.remove(box); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        switch (static_cast<QKeyEvent*>(event)->key()) {
        // A lone modifier or a move to the next box edits nothing.
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Alt:
        case Qt::Key_Meta:
        case Qt::Key_AltGr:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return false;
        default:
            break;
        }
        // The event came either to the box itself or to its line edit, whose parent is the box.
        // The set is keyed by the box in both cases.
        auto* box = qobject_cast<QAbstractSpinBox*>(watched);
        if (!box)
            box = qobject_cast<QAbstractSpinBox*>(watched->parent());
        if (box)
            m_boxes.m_editing.insert(box);
        // Returning false lets the key go on to the box; the filter only takes note of it.
        return false;
    }

private:
    ColourTypedBoxes& m_boxes;
};

namespace {

// Compares the slider's value at key press with that at release and commits once if it moved.
// Parented to the slider, it is deleted with it, so the raw pointer stays valid.
class SliderKeys : public QObject
{
public:
    SliderKeys(QAbstractSlider* slider, std::function<void()> commit)
        : QObject(slider)
        , m_slider(slider)
        , m_commit(std::move(commit))
    {
        slider->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // Auto-repeat sends extra press and release pairs while a key is held. Skipping them makes
        // a long press from 10 to 25 a single commit of 25.
        if (key->isAutoRepeat() || !movesSlider(key->key()))
            return false;
        if (event->type() == QEvent::KeyPress) {
            m_held = true;
            // The filter sees the press before the slider does, so this is still the value before
            // the move.
            m_pressedAt = m_slider->value();
            return false;
        }
        // Without a press seen here, as when the key went down in another widget, the release
        // commits nothing. Neither does Home on a slider already at its minimum.
        if (m_held && m_pressedAt != m_slider->value() && m_commit)
            m_commit();
        m_held = false;
        return false;
    }

private:
    static bool movesSlider(int key)
    {
        switch (key) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End:
            return true;
        default:
            return false;
        }
    }

    QAbstractSlider* m_slider;
    std::function<void()> m_commit;
    bool m_held = false;
    int m_pressedAt = 0;
};

} // namespace

void commitOnSliderKeys(QAbstractSlider* slider, std::function<void()> commit)
{
    if (slider)
        new SliderKeys(slider, std::move(commit));
}

ColourTypedBoxes::ColourTypedBoxes() = default;

ColourTypedBoxes::~ColourTypedBoxes() = default;

void ColourTypedBoxes::watch(QAbstractSpinBox* box)
{
    if (!box)
        return;
    if (!m_keys)
        m_keys = std::make_unique<KeyWatch>(*this);
    m_keys->watch(box);
}

void ColourTypedBoxes::changed(const QAbstractSpinBox* box)
{
    if (!isShowing())
        m_typed.insert(box);
}

void ColourTargets::setDeviceList(const QList<DeviceBaseInfo*>& devices)
{
    // Compares the pointers and their order, not the records behind them: a reordered list counts
    // as changed, while a record edited in place does not.
    if (devices == m_devices)
        return;
    m_devices = devices;
    m_sent.clear();
}

void ColourTargets::setPortList(const QList<PortInfo*>& ports)
{
    if (ports == m_ports)
        return;
    m_ports = ports;
    m_sent.clear();
}

void ColourTargets::setCabinetList(const QList<CabinetInfo*>& cabinets)
{
    if (cabinets == m_cabinets)
        return;
    m_cabinets = cabinets;
    m_sent.clear();
}

DeviceDataAdapter* ColourTargets::adapter()
{
    return DeviceDataAdapter::getInstance();
}

// With 6500 last sent under a key, a second 6500 returns Unchanged before the adapter is touched,
// and 6600 goes out. Without an adapter the result is Refused and no end hook runs.
ColourTargets::Outcome ColourTargets::send(const QString& key, const QVariant& value,
                                           const std::function<bool(DeviceDataAdapter*)>& call)
{
    const auto last = m_sent.constFind(key);
    if (last != m_sent.constEnd() && *last == value)
        return Outcome::Unchanged;
    DeviceDataAdapter* device = adapter();
    if (!device)
        return Outcome::Refused;
    // Set before each call because the adapter is shared, and another panel may have left its own
    // targets in it.
    device->setListDeviceBase(m_devices, m_ports, m_cabinets);
    ++sendDepth;
    const bool taken = call(device);
    --sendDepth;
    if (taken) {
        for (ColourTargets* other : qAsConst(allTargets())) {
            if (other != this)
                other->forgetSent();
        }
        m_sent.insert(key, value);
    } else {
        m_sent.remove(key);
    }
    sendEnded();
    return taken ? Outcome::Sent : Outcome::Refused;
}
