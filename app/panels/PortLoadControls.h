#pragma once

#include "PortLoadData.h"

#include <QFrame>
#include <QList>
#include <QStringList>

class PortLoadItem;
class QVBoxLayout;

// The port-load drawer: one collapsible item per sending device, each with
// the load boxes of the device's output ports. It only shows what the main
// window computed and hands it.
class PortLoadControls : public QFrame
{
    Q_OBJECT

public:
    explicit PortLoadControls(QWidget* parent = nullptr);
    ~PortLoadControls() override;

    void setPortText(const QString& word);
    QString portText() const { return m_portText; }
    void setDeviceKeys(const QStringList& keys);
    QStringList deviceKeys() const { return m_deviceKeys; }
    void createItems(const PortLoadMap& loads);
    void updateItems(const PortLoadMap& loads);
    void clearItems();
    void removeItemAt(int index);
    void setControlsWidth(int width);
    QList<PortLoadItem*> items() const { return m_items; }

    // "<port>-<model name>-<index + 1>": the item title and the key of its loads.
    static QString makeDeviceKey(const QString& portName, const QString& modelName, int deviceIndex);

public slots:
    void on_resetPortLoadControlsHeight();

private:
    QVBoxLayout* m_layout = nullptr;
    QList<PortLoadItem*> m_items;
    QString m_portText;
    QStringList m_deviceKeys;
};
