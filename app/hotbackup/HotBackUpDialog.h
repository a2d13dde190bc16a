/*
 * Keeps hot-backup pairs in two shapes: BackInfo pointers and devices grouped by communication
 * port, and plain BackUpParam rows for the table to show and edit. Rows are held per port in one
 * map, beside a second map of the rows last handed over. The public slots take the button clicks,
 * port changes and cell edits, and sendHotBackUpInfo carries a port's pairs out as pointers.
 */
#pragma once

#include "AddHotBackUpInfo.h"
#include "BackUpParam.h"
#include "EdgelessDialog.h"

#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class BackInfo;
class ComboBoxEx;
class DeviceBaseInfo;
class LabelEx;
class PushButtonEx;
class QHBoxLayout;
class QTableWidgetItem;
class TableWidgetCustom;

// The table form of the hot-backup set-up: the pairs of one communication
// port as rows of four 1-based numbers, with add, delete, clear, a checked
// cell edit and an apply that hands the port's pairs to the main window.
// It works on its own copies; the main window's entries change only on
// sendHotBackUpInfo.
class HotBackUpDialog : public TessmateSpace::EdgelessDialog
{
    Q_OBJECT

public:
    HotBackUpDialog(const QList<DeviceBaseInfo*>& devices, const QMap<QString, QList<BackInfo*>*>& backInfo,
                    QWidget* parent = nullptr);
    // Defined out of line because m_ownedDevices holds unique_ptrs to DeviceBaseInfo, which is
    // just forward-declared here; deleting one needs the complete type.
    ~HotBackUpDialog() override;

    void setLoadedPortList(const QStringList& keys) { m_loadedPortList = keys; }
    void setOnline(bool online);
    void updateLanguage();

    // Reached by tests and the gallery.
    TableWidgetCustom* table() const { return m_tableWidget; }
    ComboBoxEx* portBox() const { return m_commPortComboBox; }
    PushButtonEx* addButton() const { return m_addBtn; }
    PushButtonEx* applyButton() const { return m_applyBtn; }
    PushButtonEx* confirmButton() const { return m_confirmBtn; }
    PushButtonEx* saveButton() const { return m_saveBtn; }
    PushButtonEx* cancelButtonOfDialog() const { return m_cancelBtn; }
    AddHotBackUpInfo* addDialog() const { return m_addHotBackUpInfo; }
    // Returned by value, as in allRows, so a caller that changes the result does not change the
    // dialog's rows.
    QList<BackUpParam> rows() const { return m_backUpParamList; }
    QMap<QString, QList<BackUpParam>> allRows() const { return m_backUpParamMap; }
    bool isEditArmed() const { return !m_isEditLocked; }

    void accept() override;
    void reject() override;

signals:
    // Both list and all carry pointers rather than copies of the BackInfo objects, so those
    // objects have to outlive every slot that reads them, including queued ones.
    void sendHotBackUpInfo(QList<BackInfo*>* list, QString port, QList<BackInfo*> all, bool online);
    void signal_simpleModeBtnClicked();
    void signal_closeWindows();

public slots:
    void on_addHotBackUpInfo();
    void on_delHotBackUpInfo();
    void on_clearHotBackUpInfo();
    void on_currentTextChange(const QString& port);
    void on_applyBtnClicked();
    void on_confirmBtnClicked();
    void on_itemChanged(QTableWidgetItem* item);
    void on_itemDoubleClicked(QTableWidgetItem* item);
    void on_saveBtnClicked();
    void slot_addHotbackUpData(BackUpParam row);
    void slot_simpleModeBtnClicked();
    void slot_closeWidget();

private:
    QString currentPort() const;
    void showRows(const QList<BackUpParam>& rows);
    void storeRows();
    void markSelectedRows();
    bool checkEditedItem(int row, int column, QTableWidgetItem* item);
    void restoreItemText(int column, int row, QTableWidgetItem* item);
    bool applyBackUpInfo();
    void setHeaderItemText(const QString& text, int column);

    QList<DeviceBaseInfo*> m_deviceList;
    // The values are pointers to lists: copying this map copies the pointers, and the lists
    // themselves stay shared with whoever else holds them.
    QMap<QString, QList<BackInfo*>*> m_backInfoMap;
    QMap<QString, QList<DeviceBaseInfo*>> m_commPortDeviceMap;
    // Devices whose lifetime is tied to the dialog; a raw pointer to one of them must not be kept
    // once the dialog is gone.
    std::vector<std::unique_ptr<DeviceBaseInfo>> m_ownedDevices;
    QMap<QString, QList<BackUpParam>> m_backUpParamMap;
    // Rows per port as last handed to the main window (or as opened).
    QMap<QString, QList<BackUpParam>> m_appliedParamMap;
    QList<BackUpParam> m_backUpParamList;
    QStringList m_headerList;
    QStringList m_loadedPortList;
    bool m_isOnline = false;
    bool m_isFillingCommPorts = true;
    bool m_isEditLocked = true;
    int m_selectedCount = 0;
    TableWidgetCustom* m_tableWidget = nullptr;
    LabelEx* m_commPortLabel = nullptr;
    ComboBoxEx* m_commPortComboBox = nullptr;
    PushButtonEx* m_addBtn = nullptr;
    PushButtonEx* m_delBtn = nullptr;
    PushButtonEx* m_clearBtn = nullptr;
    PushButtonEx* m_applyBtn = nullptr;
    PushButtonEx* m_confirmBtn = nullptr;
    PushButtonEx* m_cancelBtn = nullptr;
    PushButtonEx* m_saveBtn = nullptr;
    PushButtonEx* m_simpleModeBtn = nullptr;
    // Becomes null by itself when the add dialog is deleted, so callers of addDialog() have to be
    // ready for null.
    QPointer<AddHotBackUpInfo> m_addHotBackUpInfo;
    QHBoxLayout* m_bottomLayout = nullptr;
};
