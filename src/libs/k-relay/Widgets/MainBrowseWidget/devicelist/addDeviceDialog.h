/*
 * Declares the dialog in which ports are chosen for adding. Callers set the language with
 * updateLanguage first and then pass devices and capabilities to setDeviceList, which filters,
 * groups and fills in one go. The choice leaves through signals_addDevice, which accept emits
 * before the dialog closes.
 */
#pragma once

#include "k-relay_export.h"

#include "DeviceBaseInfo.h"

#include <QDialog>
#include <QList>
#include <QMap>
#include <QPair>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>

class DeviceCapability;
class NewTableWidget;
class PushButtonEx;
class QFrame;
class QLabel;
class QToolButton;

namespace krelay {

// (Version rounded to 6 significant digits, ModelID): version first.
using DeviceCapabilityKey = QPair<double, int>;

// The ports whose video processors can be added: one row per port (port,
// model of its lowest device, number of devices) under the interface
// language; "确定" emits the chosen ports in table order.
class KRELAY_EXPORT addDeviceDialog : public QDialog
{
    Q_OBJECT

public:
    explicit addDeviceDialog(QWidget* parent);
    ~addDeviceDialog() override;

    void updateLanguage(const QString& language);
    void setDeviceList(QList<DeviceBaseInfo> devices, QMap<DeviceCapabilityKey, DeviceCapability*> capabilities);
    NewTableWidget* table() const { return m_tableWidget; }
    PushButtonEx* okButton() const { return m_okButton; }

public slots:
    // Replaces the base slot: without a selected row it shows a message and the dialog stays open.
    void accept() override;

signals:
    void signals_addDevice(QStringList portNames);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void initUI();
    void initTitleBar();
    void initTableFrame();
    void initButtonBar();
    void setHeaderText(const QString& text, int column);
    void fitColumns(const QStringList& headers);
    bool isDeviceVisible(DeviceBaseInfo device) const;
    void groupDevicesByPort();
    void fillTable();
    void formatTableRows();

    QLabel* m_titleLabel = nullptr;
    QLabel* m_topLine = nullptr;
    QLabel* m_bottomLine = nullptr;
    PushButtonEx* m_okButton = nullptr;
    QToolButton* m_closeButton = nullptr;
    QFrame* m_titleFrame = nullptr;
    QFrame* m_tableFrame = nullptr;
    QFrame* m_buttonFrame = nullptr;
    // Cursor position relative to the frame's corner during a drag; (-1, -1) when there is none.
    QPoint m_dragOffset{-1, -1};
    NewTableWidget* m_tableWidget = nullptr;
    PushButtonEx* m_cancelButton = nullptr;
    QList<DeviceBaseInfo> m_deviceList;
    // Port name to devices by ID. Both levels are sorted, which fixes the row order and the device
    // that names a row's model.
    QMap<QString, QMap<int, DeviceBaseInfo>> m_portDeviceMap;
    // The dialog does not delete these pointers; it reads through them while setDeviceList runs.
    QMap<DeviceCapabilityKey, DeviceCapability*> m_capabilityMap;
    QString m_language;
    QString m_styleSheet;
    QSize m_closeButtonSize{30, 20};
    QSize m_okButtonSize{70, 30};
    QSize m_cancelButtonSize{70, 30};
};

} // namespace krelay
