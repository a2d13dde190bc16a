#pragma once

#include "k-relay_export.h"

#include "KRelayListTables.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QWidget>

class CheckBoxEx;
class DeviceSendCardParas;
class QVBoxLayout;

// The content of one port's entry: a check box per device. A plain click
// keeps the clicked device as the only checked one, Ctrl adds or removes one.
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
    QList<CheckBoxEx*> checkBoxes() const { return m_checkBoxes; }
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

private:
    DrawItemContentKrelay(QWidget* parent, bool styled);
    void applySheet();
    void applyStates(const QVector<KRelayBoxState>& states);

    QVBoxLayout* m_layout = nullptr;
    QList<CheckBoxEx*> m_checkBoxes;
    bool m_ctrlPressed = false;
    DeviceSendCardParas* m_lastDevice = nullptr;
};
