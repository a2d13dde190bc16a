/*
 * Declares a panel that holds a chip type, the current targets and one row of widgets per colour.
 * The chip type gates the work: showScanBoardParam sets it from a card's data, and until then
 * slider moves compute no current and releases send nothing. The targets set here are handed on to
 * m_targets, through which the gains go out when the panel is online.
 */
#pragma once

#include "ColourTargets.h"
#include "ScanBoardParam.h"

#include <QFrame>
#include <QMap>

class CheckBoxEx;
class DevicePropertyData;
class DoubleSpinBoxEx;
class LabelEx;
class PushButtonEx;
class SliderEx;
struct ChipGainRecord;

// Red, green and blue drive-current gain of the receiving cards of the
// current targets, in the steps of the cards' driver chip, each shown as a
// relative current. Nothing is sent before a card's chip is known.
class CustomAdjustGain : public QFrame
{
    Q_OBJECT

public:
    // The values index the widget arrays below, so they must stay 0 to 2 in this order.
    enum Channel { Red = 0, Green = 1, Blue = 2 };
    // Marks that no card has been read yet; chipKnown is false for it.
    static constexpr int NoChip = 255;
    static constexpr int PanelHeight = 187;

    explicit CustomAdjustGain(QWidget* parent = nullptr);
    ~CustomAdjustGain() override;

    void updateLanguage();
    // To be called with the state of the connection; releases and the reset do nothing while it is
    // false.
    void setOnline(bool online);
    bool isOnline() const { return m_online; }
    void setDeviceList(const QList<DeviceBaseInfo*>& devices) { m_targets.setDeviceList(devices); }
    void setPortList(const QList<PortInfo*>& ports) { m_targets.setPortList(ports); }
    void setCabinetList(const QList<CabinetInfo*>& cabinets) { m_targets.setCabinetList(cabinets); }
    QList<DeviceBaseInfo*> deviceList() const { return m_targets.deviceList(); }
    QList<PortInfo*> portList() const { return m_targets.portList(); }
    QList<CabinetInfo*> cabinetList() const { return m_targets.cabinetList(); }
    void showScanBoardParam(const QString& key, const DevicePropertyData& data);

    int redStep() const;
    int greenStep() const;
    int blueStep() const;
    bool isSync() const;
    int chipType() const { return m_chipType; }
    bool isSpare() const { return m_spare; }
    void setSpare(bool spare) { m_spare = spare; }

    // The widgets returned here and below remain owned by the panel.
    SliderEx* slider(Channel channel) const { return m_sliders[channel]; }
    DoubleSpinBoxEx* valueBox(Channel channel) const { return m_values[channel]; }
    CheckBoxEx* syncBox() const { return m_syncBox; }
    PushButtonEx* resetButton() const { return m_resetButton; }

signals:
    void signal_notifyToStatusBar(const QString& text, bool ok);

public slots:
    void on_redGainValueChanged(int value);
    void on_greenGainValueChanged(int value);
    void on_blueGainValueChanged(int value);
    void on_redGainDoubleValueChanged(double value);
    void on_greenGainDoubleValueChanged(double value);
    void on_blueGainDoubleValueChanged(double value);
    void on_redGainSliderReleased();
    void on_greenGainSliderReleased();
    void on_blueGainSliderReleased();
    void on_resetGain();

private:
    void stepChanged(Channel channel, int value);
    void sendGains();
    void showRecord(const ChipGainRecord& record);
    bool chipKnown() const;

    // Changed only by showScanBoardParam, and kept when the key it is given is not found.
    int m_chipType = NoChip;
    bool m_online = false;
    bool m_spare = false;
    ColourTargets m_targets;
    QMap<QString, ScanBoardParam> m_scanBoardParams;
    QString m_style;

    // Created in the constructor as children of the panel, so Qt deletes them with it.
    LabelEx* m_separator = nullptr;
    LabelEx* m_names[3] = {};
    SliderEx* m_sliders[3] = {};
    DoubleSpinBoxEx* m_values[3] = {};
    LabelEx* m_units[3] = {};
    CheckBoxEx* m_syncBox = nullptr;
    PushButtonEx* m_resetButton = nullptr;
};
