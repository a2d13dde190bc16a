/*
 * Declares a panel that holds its controls, its online flag and the lists of targets it sends to.
 * The target lists live in the ColourTargets member, and the panel merely passes them on. Nothing
 * goes out before setOnline(true), because the flag starts as false.
 */
#pragma once

#include "ColourTargets.h"

#include <QFrame>

class CheckBoxEx;
class QLabel;
class SliderEx;
class SpinBoxEx;

// The 18-bit mode and the CrispView picture enhancement with its level,
// sent to the current targets as soon as chosen (the level on a release or
// the end of an edit), while sending is allowed.
class AdjustRecvingParam : public QFrame
{
    Q_OBJECT

public:
    // Matches the level row: 20 pixels for the controls and 16 for the column's spacing.
    static constexpr int LevelRowHeight = 36;

    explicit AdjustRecvingParam(QWidget* parent = nullptr);
    ~AdjustRecvingParam() override;

    void setOnline(bool online);
    bool isOnline() const { return m_online; }
    void setDeviceList(const QList<DeviceBaseInfo*>& devices) { m_targets.setDeviceList(devices); }
    void setPortList(const QList<PortInfo*>& ports) { m_targets.setPortList(ports); }
    void setCabinetList(const QList<CabinetInfo*>& cabinets) { m_targets.setCabinetList(cabinets); }
    QList<DeviceBaseInfo*> deviceList() const { return m_targets.deviceList(); }
    QList<PortInfo*> portList() const { return m_targets.portList(); }
    QList<CabinetInfo*> cabinetList() const { return m_targets.cabinetList(); }
    void updateLanguage();

    CheckBoxEx* bitModeBox() const { return m_bitBox; }
    CheckBoxEx* crispViewBox() const { return m_crispBox; }
    SliderEx* levelSlider() const { return m_slider; }
    SpinBoxEx* levelSpinBox() const { return m_spin; }

signals:
    // Sent on every update of the level row, so each change of the CrispView box gives one,
    // offline as well.
    void signal_crispViewEnabled(bool enabled);
    void signal_notifyToStatusBar(const QString& text, bool ok);

public slots:
    void slot_bitEnabledStateChanged(int state);
    void slot_bitEnabledCrispViewStateChanged(int state);
    void slot_crispViewValueChanged(int value);
    void slot_crispViewSpinBoxValueChanged(int value);
    void slot_crispViewSliderReleased();
    void slot_crispViewSpinBoxReleased();

private:
    void updateLevelControls();
    void sendCrispView();
    void report(ColourTargets::Outcome outcome);

    // Holds the targets and remembers what was last sent under each key.
    ColourTargets m_targets;
    CheckBoxEx* m_bitBox = nullptr;
    CheckBoxEx* m_crispBox = nullptr;
    SliderEx* m_slider = nullptr;
    SpinBoxEx* m_spin = nullptr;
    QLabel* m_separator = nullptr;
    bool m_online = false;
    QString m_boxStyle;
    // Marks the spin box while it holds a change that has not been committed.
    ColourTypedBoxes m_typed;
};
