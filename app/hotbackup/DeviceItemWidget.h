/*
 * Declares a strip widget that stands for a device pointer it does not own, keeps the texts and
 * state shown, and reports clicks by a signal carrying that pointer.
 */
#pragma once

#include <QString>
#include <QWidget>

class DeviceBaseInfo;
class QFrame;
class QLabel;

// One sending device in the editor's device list: an online lamp, the
// device line and the port line. A click asks the editor to place the
// device; an unavailable strip (its device is placed) takes no clicks.
class DeviceItemWidget : public QWidget
{
    Q_OBJECT

public:
    explicit DeviceItemWidget(DeviceBaseInfo* device, QWidget* parent = nullptr);
    ~DeviceItemWidget() override;

    DeviceBaseInfo* getDeviceBaseInfo() const { return m_pDeviceBaseInfo; }
    // Changes the pointer alone; the texts and the lamp stay as they are until their own setters
    // are called.
    void setDeviceBaseInfo(DeviceBaseInfo* device) { m_pDeviceBaseInfo = device; }
    void setDeviceText(const QString& text);
    // The full text as it was set, not the shortened one on the label.
    QString getDeviceText() const { return m_deviceText; }
    void setPortText(const QString& text);
    QString getPortText() const { return m_portText; }
    void setOnlineState(int state);
    int getOnlineState() const { return m_onlineState; }
    void setItemAvailable(bool available);
    bool isItemAvailable() const { return m_available; }

signals:
    void signal_deviceItemWidgetClicked(DeviceBaseInfo* device);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QString m_deviceText;
    QString m_portText;
    int m_onlineState = 0;
    QLabel* m_pDeviceLabel = nullptr;
    QLabel* m_pPortLabel = nullptr;
    QLabel* m_pLampLabel = nullptr;
    QFrame* m_pLampFrame = nullptr;
    QFrame* m_pTextFrame = nullptr;
    DeviceBaseInfo* m_pDeviceBaseInfo = nullptr;
    // These styles and the sizes below have their values before the constructor body runs, which
    // already uses them.
    QString m_normalStyle = QStringLiteral("background:rgb(82,91,98);");
    QString m_unavailableStyle = QStringLiteral("background:rgb(37,38,40);");
    QString m_pressedStyle = QStringLiteral("background:rgb(216,118,45);");
    QString m_hoverStyle = QStringLiteral("background:rgb(68,72,79);");
    bool m_available = true;
    // Set by a press and cleared by the next leave, not by the release.
    bool m_pressed = false;
    int m_lampFrameWidth = 30;
    int m_lampSize = 8;
    int m_leftMargin = 5;
    // The editor sizes its strip column from this width and height, so a change here shifts that
    // column too.
    int m_stripWidth = 220;
    int m_stripHeight = 45;
};
