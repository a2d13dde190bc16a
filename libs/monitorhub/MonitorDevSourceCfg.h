#pragma once

#include <kvwidgets/EdgelessDialog.h>

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace monitorhub {

// One sending device of the input-signal dialog: the source chosen per
// signal ("---" for none) and the names its combo boxes offer.
class DevSourceEntry
{
public:
    quint8 deviceId = 0;
    int modelId = 0;
    QString name;
    QString commPortName;
    int signalCount = 0;
    QMap<int, QString> selections;
    QStringList sources;

    bool operator==(const DevSourceEntry& other) const
    {
        return deviceId == other.deviceId && modelId == other.modelId && name == other.name
               && commPortName == other.commPortName && signalCount == other.signalCount
               && selections == other.selections && sources == other.sources;
    }
};

// The input-signal dialog: one row per sending device, one combo box per
// signal. It keeps its own copy of the entries; OK refuses a device with
// one source on two signals and otherwise announces the choice.
class MonitorDevSourceCfg : public Kv::Widgets::EdgelessDialog
{
    Q_OBJECT
public:
    explicit MonitorDevSourceCfg(QWidget* parent = nullptr);
    ~MonitorDevSourceCfg() override;

    void setDevSourceEntries(const QList<DevSourceEntry>& entries);
    QList<DevSourceEntry> devSourceEntries() const { return m_entries; }
    QTableWidget* table() const { return m_table; }
    QComboBox* comboAt(int row, int signal) const;
    void updateLanguage();

signals:
    void signal_sourceSignalChanged();

public slots:
    void slot_indexChanged(int row, int column, QComboBox* box, QString text);
    void accept() override;

private:
    void rebuildTable();
    void setElidedText(int kind, const QString& text, int row, int column);
    void applyHeaderTexts();

    QList<DevSourceEntry> m_entries;
    QTableWidget* m_table = nullptr;
    QLabel* m_lines[2] = {};
    QWidget* m_content = nullptr;
    bool m_filling = true;
    int m_maxSignals = 0;
    const int m_headerHeight = 40;
    const int m_rowHeight = 50;
    const int m_deviceWidth = 140;
    const int m_portWidth = 205;
    QString m_styleSheet;
};

} // namespace monitorhub
