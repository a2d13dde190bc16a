/*
 * Declares the device information page and the two small widgets it repeats for its ports, each a
 * state picture beside a caption. The page owns these widgets through Qt's parent relation and
 * drives them with setText() and setPortState(). Its one input for device data is
 * slotCurrentDeviceChange(), and its accessors hand out the live child widgets.
 */
#pragma once

#include "k-relay_export.h"

#include <QFrame>
#include <QList>
#include <QPair>
#include <QWidget>

// These three types live in the global namespace, those below in krelay. Declared in the wrong
// one, a name would mean a different, undefined type.
class DeviceCapability;
class LabelEx;
class QLabel;

namespace krelay {

class DeviceSendCardAssociateBase;
class infoParas;
class thresholdParas;

// One output port of the information page: its state picture and "网口 N".
class KRELAY_EXPORT PortTypeListDispLay : public QWidget
{
    Q_OBJECT

public:
    PortTypeListDispLay(int state, bool backup, QWidget* parent);
    void setText(const QString& text);
    QString text() const;
    QPair<int, bool> getPortState() const { return {m_state, m_backup}; }
    // Stores both values and changes the icon only if they lead to another picture.
    void setPortState(int state, bool backup);
    // The path of the picture last applied, not the image itself.
    QString picture() const { return m_picture; }
    // The width of the picture, the gap and the whole caption.
    int captionWidth() const;

private:
    int m_state;
    bool m_backup;
    QString m_picture;
    QLabel* m_icon = nullptr;
    LabelEx* m_text = nullptr;
};

// One optical port of the information page.
class KRELAY_EXPORT OPTTypeListDisplay : public QWidget
{
    Q_OBJECT

public:
    OPTTypeListDisplay(int state, QWidget* parent);
    void setText(const QString& text);
    QString text() const;
    int getPortState() const { return m_state; }
    void setPortState(int state);
    QString picture() const { return m_picture; }

private:
    int m_state;
    QString m_picture;
    QLabel* m_icon = nullptr;
    LabelEx* m_text = nullptr;
};

// The "信息" page: resolution, output and optical port states, temperature,
// voltage (red outside the limits) and brightness of the current device.
class KRELAY_EXPORT BrowseInfoPreviewWidget : public QFrame
{
    Q_OBJECT

public:
    explicit BrowseInfoPreviewWidget(QWidget* parent);
    ~BrowseInfoPreviewWidget() override;

    void updateLanguage();

    // The widgets returned from here on stay owned by the page; callers must not delete them.
    QLabel* resolutionLabel() const { return m_resolution; }
    QLabel* temperatureLabel() const { return m_temperatureValue; }
    QLabel* voltageLabel() const { return m_voltageValue; }
    QLabel* brightnessLabel() const { return m_brightnessValue; }
    QFrame* portFrame() const { return m_portFrame; }
    QFrame* opticalFrame() const { return m_opticalFrame; }
    QFrame* temperatureFrame() const { return m_temperatureFrame; }
    QList<PortTypeListDispLay*> ports() const { return m_ports; }
    QList<OPTTypeListDisplay*> opticalPorts() const { return m_optical; }

public slots:
    // The parameter type is fully qualified because string-based signal and slot connections
    // compare type names as text.
    void slotCurrentDeviceChange(krelay::DeviceSendCardAssociateBase* handle);

private:
    void refreshValues();
    void refreshPorts();
    void refreshOptical();
    void updatePageSize();
    void fitPorts(int count);
    QFrame* valueFrame(const QString& icon, QLabel** value);

    QLabel* m_screenLabel = nullptr;
    QLabel* m_resolution = nullptr;
    QFrame* m_portFrame = nullptr;
    // Index i holds the port with number i + 1.
    QList<PortTypeListDispLay*> m_ports;
    // The count last passed to fitPorts(), kept so that updateLanguage() can fit the ports again
    // without a device.
    int m_portCount = 16;
    QFrame* m_temperatureFrame = nullptr;
    QFrame* m_voltageFrame = nullptr;
    QFrame* m_brightnessFrame = nullptr;
    QLabel* m_temperatureValue = nullptr;
    QLabel* m_voltageValue = nullptr;
    QLabel* m_brightnessValue = nullptr;
    QFrame* m_opticalFrame = nullptr;
    QList<OPTTypeListDisplay*> m_optical;
    // Borrowed from the current device's parameters and null while there is none.
    infoParas* m_info = nullptr;
    thresholdParas* m_threshold = nullptr;
    DeviceCapability* m_capability = nullptr;
};

} // namespace krelay
