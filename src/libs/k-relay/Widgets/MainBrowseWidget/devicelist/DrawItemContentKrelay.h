#pragma once

#include "k-relay_export.h"

#include "KRelayListTables.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QWidget>

class CheckBoxEx;
class QVBoxLayout;

namespace krelay {

class DeviceSendCardParas;

// The content of one port's entry: a check box per device. A plain click
// keeps the clicked device as the only checked one, Ctrl adds or removes one.
// The boxes are made when the content is first shown or asked for them
// (checkBoxes()); until then each device's state is kept in a small record
// and the state accessors below read it without making any widget.
class KRELAY_EXPORT DrawItemContentKrelay : public QWidget
{
    Q_OBJECT

public:
    explicit DrawItemContentKrelay(QWidget* parent);
    ~DrawItemContentKrelay() override;

    // A content of `entry` (fixed height 15 to start) holding a box for every
    // non-null record of `devices` in ascending id order.
    static DrawItemContentKrelay* create(QWidget* entry, const QMap<int, DeviceSendCardParas*>& devices);

    void addDevice(DeviceSendCardParas* record);
    void clearDevices();
    // Makes the boxes if they are not made yet.
    QList<CheckBoxEx*> checkBoxes() const;
    // The devices' states, by index, without making a box.
    int deviceCount() const { return m_rows.size(); }
    DeviceSendCardParas* recordAt(int index) const { return m_rows.at(index).record; }
    bool isCheckedAt(int index) const;
    bool isLastAt(int index) const;
    bool isCurrentAt(int index) const;
    bool anyChecked() const;
    bool allChecked() const;
    bool boxesMade() const { return m_made; }
    // What checkBoxes() does, for callers that know the content only by its meta-object.
    Q_INVOKABLE void ensureBoxes();
    void setVisible(bool visible) override;
    void setAllChecked(bool checked);
    // Checks exactly the boxes whose records are selected; `preferred`, when
    // among them, keeps the last-selected mark (so stays the current device).
    void restoreChecks(DeviceSendCardParas* preferred);
    // Shows `current` with `ids` checked (after a failed read of another).
    void showChecked(DeviceSendCardParas* current, const QList<signed char>& ids);

    static DeviceSendCardParas* recordOf(const CheckBoxEx* box);
    // Whether the boxes are exactly those `addDevice` gives these devices.
    bool showsDevices(const QMap<int, DeviceSendCardParas*>& devices) const;

signals:
    void signal_itemStateChandged(int state);

public slots:
    void slot_itemClicked(bool checked);
    void slot_keyPressEvent(int key);
    void slot_keyReleaseEvent(int key);

protected:
    bool event(QEvent* event) override;

private:
    // A device before its box is made; once made, the box holds the state.
    struct Row
    {
        DeviceSendCardParas* record = nullptr;
        QString text;
        KRelayBoxState state;
    };

    DrawItemContentKrelay(QWidget* parent, bool styled);
    CheckBoxEx* makeBox(const Row& row);
    QVector<KRelayBoxState> boxStates() const;
    void applySheet();
    void applyStates(const QVector<KRelayBoxState>& states);

    QVBoxLayout* m_layout = nullptr;
    QVector<Row> m_rows;
    QList<CheckBoxEx*> m_checkBoxes;
    bool m_made = false;
    bool m_ctrlPressed = false;
    DeviceSendCardParas* m_lastDevice = nullptr;
};

} // namespace krelay
