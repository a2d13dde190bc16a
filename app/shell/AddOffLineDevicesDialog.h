#pragma once

#include "EdgelessDialog.h"

#include <QList>
#include <QString>
#include <QStringList>

class LabelEx;
class NewTableWidget;
class QFrame;
class QLabel;
class QTableWidgetItem;
class ToolButtonCombine;

// Adds sending devices to an offline design: the available models on the
// left, one virtual communication port "A<n>" per chosen row on the right,
// each with its number of cascaded devices (1 to 20). OK refuses a design
// of more than 200 devices in all.
class AddOffLineDevicesDialog : public TessmateSpace::EdgelessDialog
{
    Q_OBJECT

public:
    explicit AddOffLineDevicesDialog(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~AddOffLineDevicesDialog() override;

    // The counter behind the last "A" port name given out; class-wide.
    static void setDeviceNameIndex(int index);
    static int deviceNameIndex();

    void setExistingDeviceCount(int count);
    int getExistingDeviceCount() const;

    // Per chosen row: port name, model name, model id in decimal, count.
    QList<QStringList> getTableRows() const;

    NewTableWidget* availableTable() const;
    NewTableWidget* chosenTable() const;

    // The largest cascade count of one port and the most devices of a design.
    static const int kMaxCascade = 20;
    static const int kMaxDevices = 200;
    // Model ids are kept in the type cells under this role.
    static const int kModelIdRole = Qt::UserRole + 10;

public slots:
    void accept() override;
    void on_itemChanged(QTableWidgetItem* item);
    void on_cellChanged(int row, int column);
    void on_addDevice();
    void on_removeDevice();
    void on_cellDoubleClicked(int row, int column);

private:
    void loadAvailableModels();
    void addAvailableRow(quint16 modelId, const QString& name);
    void addChosenCell(int row, const QString& port, QTableWidgetItem* typeCell, QTableWidgetItem* countCell);
    // The refusal text for a cascade count, empty when it is good.
    static QString cascadeError(const QString& text);
    bool checkCascadeCell(int row, int column);
    void information(const QString& text);

    LabelEx* m_availableLabel = nullptr;
    LabelEx* m_chosenLabel = nullptr;
    QLabel* m_bottomLine = nullptr;
    ToolButtonCombine* m_addButton = nullptr;
    ToolButtonCombine* m_removeButton = nullptr;
    NewTableWidget* m_availableTable = nullptr;
    NewTableWidget* m_chosenTable = nullptr;
    QFrame* m_availableFrame = nullptr;
    QFrame* m_chosenFrame = nullptr;
    QString m_oldCellText;
    int m_existingDeviceCount = 0;
    const int m_rowHeight = 40;

    static int s_deviceNameIndex;
};
