#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

class QAbstractSlider;
class QAbstractSpinBox;
class CabinetInfo;
class DeviceBaseInfo;
class DeviceDataAdapter;
class PortInfo;

// The adjustment targets of one colour panel (lists of records the main
// window owns) and the rule by which a commit reaches them: a value goes
// out only when it differs from what was last sent to these targets, and
// only through the device data adapter, to exactly these targets. The
// adapter hands each command over and returns; its results arrive through
// its completion table.
class ColourTargets
{
public:
    enum class Outcome { Sent, Unchanged, Refused };

    ColourTargets();
    ~ColourTargets();
    ColourTargets(const ColourTargets&) = delete;
    ColourTargets& operator=(const ColourTargets&) = delete;

    // Each replaces its list; a changed list forgets what was sent.
    void setDeviceList(const QList<DeviceBaseInfo*>& devices);
    void setPortList(const QList<PortInfo*>& ports);
    void setCabinetList(const QList<CabinetInfo*>& cabinets);
    QList<DeviceBaseInfo*> deviceList() const { return m_devices; }
    QList<PortInfo*> portList() const { return m_ports; }
    QList<CabinetInfo*> cabinetList() const { return m_cabinets; }
    bool isEmpty() const { return m_devices.isEmpty() && m_ports.isEmpty() && m_cabinets.isEmpty(); }

    // Hands the targets to the adapter and calls send unless value is what
    // was last sent under key and no other panel has sent since (panels
    // share registers: a colour temperature is red, green and blue). A
    // refused send forgets the key, so that the next commit tries again.
    Outcome send(const QString& key, const QVariant& value, const std::function<bool(DeviceDataAdapter*)>& call);
    // The next commit of every kind goes out whatever it holds.
    void forgetSent() { m_sent.clear(); }
    // The next commit of this kind goes out whatever it holds: a value the
    // user typed is written as typed.
    void forgetSent(const QString& key) { m_sent.remove(key); }

    // The process's adapter; tests may put their own in its place.
    static DeviceDataAdapter* adapter();

    // Whether a send of any colour panel is under way: the adapter waits for
    // its writes with the event loop running, and what the cards hold is
    // known again only once it has returned.
    static bool isSending();
    // Calls hook, while context lives, once every send that reached the
    // adapter has returned: the cards' values in the adapter's records are
    // then up to date.
    static void onSendEnd(QObject* context, std::function<void()> hook);

private:
    QList<DeviceBaseInfo*> m_devices;
    QList<PortInfo*> m_ports;
    QList<CabinetInfo*> m_cabinets;
    QHash<QString, QVariant> m_sent;
};

// The boxes of a colour panel that hold a value the user put there (typed,
// stepped, or set by the panel's own controls) and that is not committed
// yet. The end of an edit commits only such a value: leaving a box that
// shows what the cards hold writes nothing. While the panel shows values it
// did not get from the user (Showing), changes are not the user's, and a
// box holding the user's value keeps it. A watched box is also the user's
// from his first key in it to the end of the edit, while its text is not a
// value yet ("65" on the way to 6500): a value shown then would replace
// what he typed so far, and Return would commit the shown value.
class ColourTypedBoxes
{
public:
    ColourTypedBoxes();
    ~ColourTypedBoxes();
    ColourTypedBoxes(const ColourTypedBoxes&) = delete;
    ColourTypedBoxes& operator=(const ColourTypedBoxes&) = delete;

    class Showing
    {
    public:
        explicit Showing(ColourTypedBoxes& boxes)
            : m_boxes(boxes)
        {
            ++m_boxes.m_showing;
        }
        ~Showing() { --m_boxes.m_showing; }
        Showing(const Showing&) = delete;
        Showing& operator=(const Showing&) = delete;

    private:
        ColourTypedBoxes& m_boxes;
    };

    // The box's value changed: the user's unless the panel is showing values.
    void changed(const QAbstractSpinBox* box);
    // Whether the box holds the user's value; the commit that takes it clears it.
    bool isTyped(const QAbstractSpinBox* box) const { return m_typed.contains(box); }
    void clear(const QAbstractSpinBox* box) { m_typed.remove(box); }
    bool isShowing() const { return m_showing > 0; }
    // Follows the user's keys in the box; connect the box's commit on
    // editingFinished before, so that the commit still finds it his.
    void watch(QAbstractSpinBox* box);
    // A value the panel shows may go into the box: not into one the user is still typing in.
    bool mayShow(const QAbstractSpinBox* box) const { return !isTyped(box) && !m_editing.contains(box); }

private:
    class KeyWatch;

    QSet<const QAbstractSpinBox*> m_typed;
    QSet<const QAbstractSpinBox*> m_editing;
    int m_showing = 0;
    std::unique_ptr<KeyWatch> m_keys;
};

// A key that moves the slider (an arrow, Page Up or Down, Home, End), let
// go, commits where it took the slider, as a mouse release does: the box
// beside it shows that value already. A key that leaves the slider where
// it was commits nothing.
void commitOnSliderKeys(QAbstractSlider* slider, std::function<void()> commit);
