#pragma once

#include "statusutils_export.h"

#include <QString>
#include <QWidget>

#include <memory>

class DeviceModelData;
class QLabel;
class QToolButton;

// A device button of the monitoring window's device rows: a tool button on
// the right, styled by its dynamic property "class", and a line running to
// it from the left with a label above the line. The owner sizes the tool
// button and the widget and sets the texts.
//
// The button keeps a copy of the device record it is given, so that what it
// hands out stays alive when the model replaces its records.
class STATUSUTILS_EXPORT ButtonWithLine : public QWidget
{
    Q_OBJECT

public:
    explicit ButtonWithLine(QWidget* parent = nullptr);
    ~ButtonWithLine() override;

    void setStrComName(const QString& comName);
    QString getStrComName() const { return m_comName; }
    // Copies the record; none clears it.
    void setDeviceModelData(DeviceModelData* device);
    // The copy last given, or none; owned by the button.
    DeviceModelData* getDeviceModelData() const { return m_device.get(); }

    QToolButton* toolButton() const { return m_toolButton; }
    QLabel* lineTextLabel() const { return m_lineTextLabel; }
    QWidget* line() const { return m_line; }

signals:
    void signal_toolBtnClicked();

private:
    QToolButton* m_toolButton = nullptr;
    QLabel* m_lineTextLabel = nullptr;
    QWidget* m_line = nullptr;
    QString m_comName;
    std::unique_ptr<DeviceModelData> m_device;
};
