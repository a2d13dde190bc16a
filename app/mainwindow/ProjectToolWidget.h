#pragma once

#include <QFrame>

class ComboBoxEx;
class CommomToolWidget;
class KvToolButton;
class LabelEx;
class QPushButton;

// The ribbon's project tab: New, Open, Save, Save as and Export, and the
// language selector. Each click becomes a signal for the main window; the
// language list is filled and read by the main window only.
class ProjectToolWidget : public QFrame
{
    Q_OBJECT

public:
    explicit ProjectToolWidget(QWidget* parent = nullptr);
    ~ProjectToolWidget() override;

    ComboBoxEx* getLanguageComboBox() const { return m_pLanguageCombo; }
    void updateLanguage();

    KvToolButton* getNewBtn() const { return m_pNewBtn; }
    KvToolButton* getOpenBtn() const { return m_pOpenBtn; }
    KvToolButton* getSaveBtn() const { return m_pSaveBtn; }
    KvToolButton* getSaveasBtn() const { return m_pSaveasBtn; }
    KvToolButton* getExportBtn() const { return m_pExportBtn; }
    QPushButton* getLanguageBtn() const { return m_pLanguageBtn; }

signals:
    void signal_fileNew();
    void signal_fileOpen();
    void signal_fileSave();
    void signal_fileSaveas();
    void signal_fileExport();

public slots:
    void slot_fileNewAction();
    void slot_fileOpenAction();
    void slot_fileSaveAction();
    void slot_fileSaveasAction();
    void slot_fileExportAction();
    void slot_btnLanguageSelected();

private:
    void initUI();

    CommomToolWidget* m_pFileGroup = nullptr;
    CommomToolWidget* m_pLanguageGroup = nullptr;
    KvToolButton* m_pNewBtn = nullptr;
    KvToolButton* m_pOpenBtn = nullptr;
    KvToolButton* m_pSaveBtn = nullptr;
    KvToolButton* m_pSaveasBtn = nullptr;
    KvToolButton* m_pExportBtn = nullptr;
    ComboBoxEx* m_pLanguageCombo = nullptr;
    LabelEx* m_pLanguageLabel = nullptr;
    QPushButton* m_pLanguageBtn = nullptr;
};
