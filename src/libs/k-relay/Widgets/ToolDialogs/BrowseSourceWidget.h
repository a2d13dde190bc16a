#pragma once

#include "ToolDialogFrame.h"

#include <QMap>

class CheckBoxEx;
class DeviceCapability;
class LineEditEx;
class QComboBox;
class QLabel;
class QScrollArea;
class QVBoxLayout;

namespace krelay {

class DeviceSendCardParas;
class sourceParas;

// One row of the input backup dialog: the input's name and its backup.
// The codes travel as item data, never as names.
class KRELAY_EXPORT SourceBackupRow : public QWidget
{
    Q_OBJECT

public:
    explicit SourceBackupRow(const QString& styleText, QWidget* parent = nullptr);
    // The choices: every input of the table, then "no backup" (-1), chosen.
    void setChoices(const QMap<int, QString>& inputs);
    void setInput(int code, const QString& name);
    int input() const { return m_iInput; }
    QString inputName() const;
    int backup() const;
    // False when the code is not among the choices.
    bool setBackup(int code);
    QComboBox* comboBox() const { return m_pCombo; }

signals:
    void backupChanged(int code);

private:
    LineEditEx* m_pName = nullptr;
    QComboBox* m_pCombo = nullptr;
    int m_iInput = -1;
};

// Input source hot backup: for every input, which other input backs it up,
// and whether hot backup is on.
class KRELAY_EXPORT BrowseSourceWidget : public ToolDialogFrame
{
    Q_OBJECT

public:
    explicit BrowseSourceWidget(QWidget* parent = nullptr);
    ~BrowseSourceWidget() override;

    void retranslateUi();
    void setDeviceData(DeviceCapability* capability, DeviceSendCardParas* paras);
    void updateSourceRows();
    void loadSourceBackup();

    QList<SourceBackupRow*> rows() const { return m_rows; }
    CheckBoxEx* enableBox() const { return m_pEnable; }
    QWidget* rowsFrame() const { return m_pRowsFrame; }

public slots:
    void slot_currentTextChanged(QString text);
    void slot_confirmBtnClicked();

private:
    void createSourceRows();
    void clearSourceRows();
    void checkDuplicate(int code);
    void message(const QString& text);

    DeviceCapability* m_pCapability = nullptr;
    DeviceSendCardParas* m_pParas = nullptr;
    sourceParas* m_pSource = nullptr;
    QMap<int, QString> m_mapInputs;
    QList<SourceBackupRow*> m_rows;
    bool m_bLoading = false;
    bool m_bDuplicateSeen = false;
    CheckBoxEx* m_pEnable = nullptr;
    QLabel* m_pInputHeader = nullptr;
    QLabel* m_pBackupHeader = nullptr;
    QScrollArea* m_pScrollArea = nullptr;
    QWidget* m_pRowsFrame = nullptr;
    QVBoxLayout* m_pRowsLayout = nullptr;
    PushButtonEx* m_pConfirmButton = nullptr;
    PushButtonEx* m_pCancelButton = nullptr;
};

} // namespace krelay
