#pragma once

#include <QFrame>
#include <QList>
#include <QMap>
#include <QString>

class ButtonWithLine;
class DeviceModelData;
class QLabel;
class SendCardPortModelData;
class StatusModelController;

namespace monitorhub {

// The overview of the sending-device pane: the control PC on the left and,
// joined to it by connector lines, one row per comm port with a port button
// and a button per sending device, coloured by the device's status.
//
// A device is named by its (comm port, device id) key, never by a record of
// the model: the model frees its records whenever new sending-device data
// arrive, so a click passes on the key and the status goes to the button
// whose key it is.
class DeviceMonitorInfoWidget : public QFrame
{
    Q_OBJECT
public:
    DeviceMonitorInfoWidget(StatusModelController* controller, QWidget* parent = nullptr);
    ~DeviceMonitorInfoWidget() override;

    void buildDeviceRows();
    void updateDeviceStatus();
    void updateLanguage();

    // The look of a port button by the port's name: "ComLabel", "USBLabel" or
    // "IPLabel" (case-sensitive, "COM" tested first).
    static QString portStyleClass(const QString& commPortName);
    static QSize portButtonSize(const QString& commPortName);
    // "DeviceNormalStatus", "DeviceWarning", or empty for an unknown status.
    static QString statusStyleClass(int deviceStatus);
    QString statusToolTip(int deviceStatus) const;

    QList<ButtonWithLine*> deviceButtons() const { return m_deviceButtons; }
    QList<ButtonWithLine*> allButtons() const { return m_allButtons; }
    QFrame* rowFrame() const { return m_rowFrame; }
    QLabel* leftConnector() const { return m_leftLabel; }
    QLabel* rightConnector() const { return m_rightLabel; }

signals:
    void signal_buttonWithLineClicked(const QString& commPortName, int deviceId);

public slots:
    void slot_buttonWithLineClicked();

private:
    void initUI();
    void updateWidgetSize();
    void clearDeviceRows();
    void applyStatus(ButtonWithLine* button, DeviceModelData* device);
    int deviceToolWidth(const QMap<QString, SendCardPortModelData*>& ports);

    StatusModelController* m_controller = nullptr;
    QLabel* m_pcLabel = nullptr;
    QLabel* m_leftLabel = nullptr;
    QLabel* m_rightLabel = nullptr;
    QFrame* m_rowFrame = nullptr;
    int m_leftMargin = 40;
    int m_bottomMargin = 10;
    int m_pcSpacing = 20;
    QList<ButtonWithLine*> m_deviceButtons;
    QList<ButtonWithLine*> m_allButtons;
    QString m_styleText;
};

} // namespace monitorhub
