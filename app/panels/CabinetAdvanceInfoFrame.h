#pragma once

#include "ScannerBoardFirmwareInfo.h"

#include <QFrame>
#include <QList>
#include <QMap>

class KvTableWidget;
class LabelEx;
class QLabel;
class QPushButton;
class QTableWidgetItem;
class QVBoxLayout;
class ScannerCardProtocolVersionInfo;
class ToolButtonCombine;

// What the receiving card of the selected cabinet holds: the program
// version with refresh, download and upgrade buttons, the list of every
// program, the serial number and the table of the smart modules' serial
// numbers. It only shows what the main window read and asks for reads by
// signals; it sizes itself to its content and reports each new height.
class CabinetAdvanceInfoFrame : public QFrame
{
    Q_OBJECT

public:
    explicit CabinetAdvanceInfoFrame(QWidget* parent = nullptr);
    ~CabinetAdvanceInfoFrame() override;

    void setProgramInfo(const QList<ScannerBoardFirmwareInfo>& programs);
    void setSerialNumber(const QString& serialNumber);
    void setModuleRowCount(int rows);
    void setModuleColumnCount(int columns);
    void setModuleInfoVisible(bool allowed);
    void setSmartModuleSerialNumbers(const QMap<int, QString>& serialNumbers);
    void showModuleInfoTable();
    void hideModuleInfoTable();
    bool isMoreContentShown() const { return m_moduleExpanded; }
    bool isProgramListShown() const { return m_programExpanded; }
    void retranslateUI();
    void updateFrameHeight();

    // The height of the module table (and its area) for rows of modules.
    static int moduleTableHeight(int rows);
    // The remark as shown: underscores become spaces.
    static QString shownRemark(const QString& remark);

    // For the hosts' tests and galleries.
    QString programVersionText() const;
    QString serialNumberText() const;
    QList<ScannerCardProtocolVersionInfo*> programRows() const { return m_programRows; }
    KvTableWidget* moduleTable() const { return m_moduleTable; }
    QFrame* programListFrame() const { return m_programListFrame; }
    QFrame* moduleTableArea() const { return m_moduleArea; }
    ToolButtonCombine* moreButton() const { return m_moreButton; }
    ToolButtonCombine* moduleButton() const { return m_moduleButton; }

signals:
    void signal_readFirmWareInfo();
    void signal_readScannerFirmware();
    void signal_writeScannerFirmware();
    void signal_readFlashInfo();
    void signal_cabinetAdvanceHeight(int height);

public slots:
    void slot_refreshBtnClicked();
    void slot_downLoadBtnClicked();
    void slot_updateBtnClicked();
    void slot_readFlashInfo();
    void slot_moreContentShow();
    void slot_flashIDContentShow();

private:
    void buildWidgets();
    ToolButtonCombine* createCombinedButton(int width);
    void setImageLabelOpen(ToolButtonCombine* button, bool open);
    void buildModuleTable();
    void clearProgramRows();
    // The lines a remark needs in the program list's font at the remark width.
    int remarkLineCount(const QString& remark) const;

    QString m_globalStyle;
    bool m_programExpanded = false;
    bool m_moduleExpanded = false;
    bool m_moduleTableAllowed = false;
    int m_programCount = 1;
    int m_programContentHeight = 0;
    int m_moduleRows = 0;
    int m_moduleColumns = 0;
    QMap<int, QString> m_moduleSerialNumbers;
    QList<ScannerCardProtocolVersionInfo*> m_programRows;
    KvTableWidget* m_moduleTable = nullptr;
    QList<QTableWidgetItem*> m_tableCells;

    LabelEx* m_versionCaption = nullptr;
    LabelEx* m_versionValue = nullptr;
    QPushButton* m_refreshButton = nullptr;
    QPushButton* m_downloadButton = nullptr;
    QPushButton* m_uploadButton = nullptr;
    ToolButtonCombine* m_moreButton = nullptr;
    QFrame* m_programListFrame = nullptr;
    QVBoxLayout* m_programListLayout = nullptr;
    QLabel* m_separator = nullptr;
    LabelEx* m_serialCaption = nullptr;
    LabelEx* m_serialValue = nullptr;
    QPushButton* m_serialRefreshButton = nullptr;
    ToolButtonCombine* m_moduleButton = nullptr;
    QFrame* m_moduleArea = nullptr;
    QVBoxLayout* m_moduleAreaLayout = nullptr;
};
