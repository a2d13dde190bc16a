#pragma once

#include "EdgelessDialog.h"

#include <QList>
#include <QString>
#include <QStringList>

class ComboBoxEx;
class LineEditEx;
class QComboBox;
class QFrame;
class Ui_DevicesMacthing;

// One communication port and the devices reached through it.
struct PortDeviceInfo
{
    QString portName;
    // The model's name in the capability collection; empty when it has none.
    QString deviceName;
    int modelId = 0;
    int deviceCount = 0;

    // "COM3 - M1 (2 台)".
    QString text() const;
};

// Pairs the ports of an offline project with the ports on which devices are
// connected now. Each row offers every online port or "未知"; a pairing that
// cannot be right is refused and the row goes back to "未知". Every row keeps
// its records: the results are taken from them, never read back from text.
class DevicesMacthing : public TessmateSpace::EdgelessDialog
{
    Q_OBJECT

public:
    // Why a choice was refused; None when it stands.
    enum class Refusal { None, PortMatched, ModelDiffers, ChosenTwice, TooFewDevices };

    explicit DevicesMacthing(QWidget* parent = nullptr);
    ~DevicesMacthing() override;

    void addPortRow(const PortDeviceInfo& fileDevice, const QList<PortDeviceInfo>& onlineDevices);
    void setMatchedPortList(const QStringList& ports);
    // Rows left at "未知" are in neither list, so entry k of one is paired with entry k of the other.
    QList<PortDeviceInfo> getFileDevices() const;
    QList<PortDeviceInfo> getOnlineDevices() const;

    int rowCount() const { return m_choices.size(); }
    ComboBoxEx* rowChoice(int row) const { return m_choices.value(row); }
    LineEditEx* rowLabel(int row) const { return m_labels.value(row); }
    // The first rule the choice of that online entry breaks in that row.
    Refusal check(int row, int onlineIndex) const;
    static QString refusalText(Refusal refusal);
    void setVisible(bool visible) override;

public slots:
    void on_currentIndexChanged(const QString& text);

private:
    struct Row
    {
        PortDeviceInfo file;
        QList<PortDeviceInfo> online;
    };
    // The online record a row shows, or null at "未知".
    const PortDeviceInfo* chosen(int row) const;
    void choiceChanged(int row);
    // The dialog as wide as its widest row needs, within its screen.
    void fitRows();
    static int choiceWidth(const QComboBox* choice);

    Ui_DevicesMacthing* m_ui = nullptr;
    QList<QFrame*> m_rows;
    QList<LineEditEx*> m_labels;
    QList<ComboBoxEx*> m_choices;
    QList<Row> m_records;
    QStringList m_matchedPorts;
    QString m_styleSheet;
    int m_rowHeight = 40;
    int m_itemHeight = 40;
};
