#pragma once

#include "k-relay_export.h"

#include <QDialog>
#include <QPoint>

class LabelEx;
class PushButtonEx;
class QComboBox;
class QFrame;
class QLabel;
class QToolButton;

namespace krelay {

// What the save and delete dialogs of the presets share: a frameless window
// of three bands in which a preset slot is picked by its number; the window
// is dragged by any band.
class KRELAY_EXPORT BrowseInfoTemplateDialogBase : public QDialog
{
    Q_OBJECT

public:
    // Entries for the numbers 1..n (none for n <= 0), the first one current.
    void setTemplateCount(int n);

    QComboBox* templateList() const { return m_pTemplateList; }
    PushButtonEx* confirmButton() const { return m_pConfirmBtn; }
    PushButtonEx* cancelButton() const { return m_pCancelBtn; }
    QToolButton* closeButton() const { return m_pCloseBtn; }
    QLabel* titleLabel() const { return m_pTitleLabel; }
    QLabel* promptLabel() const { return m_pPromptLabel; }
    QFrame* titleFrame() const { return m_pTitleFrame; }
    QFrame* bodyFrame() const { return m_pBodyFrame; }
    QFrame* buttonFrame() const { return m_pButtonFrame; }

protected:
    explicit BrowseInfoTemplateDialogBase(QWidget* parent);

    // The entry text for a number, in the dialog's own translation context.
    virtual QString entryWord() const = 0;
    // Every entry keeps its number and takes the word of the current language.
    void retranslateEntries();

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

    QFrame* m_pTitleFrame = nullptr;
    QFrame* m_pBodyFrame = nullptr;
    QFrame* m_pButtonFrame = nullptr;
    QLabel* m_pTopLine = nullptr;
    QLabel* m_pBottomLine = nullptr;
    QLabel* m_pTitleLabel = nullptr;
    QToolButton* m_pCloseBtn = nullptr;
    QLabel* m_pPromptLabel = nullptr;
    LabelEx* m_pTemplateLabel = nullptr;
    QComboBox* m_pTemplateList = nullptr;
    PushButtonEx* m_pConfirmBtn = nullptr;
    PushButtonEx* m_pCancelBtn = nullptr;
    bool m_bDragging = false;
    QPoint m_dragOffset;
    QString m_strGlobalStyle;
};

class KRELAY_EXPORT BrowseInfoTemplateSaveDialog : public BrowseInfoTemplateDialogBase
{
    Q_OBJECT

public:
    explicit BrowseInfoTemplateSaveDialog(QWidget* parent);
    void updateLanguage();

signals:
    void signals_saveTemplate(int index);

public slots:
    void slot_confirmClicked();

protected:
    QString entryWord() const override;
};

class KRELAY_EXPORT BrowseInfoTemplateDeleteDialog : public BrowseInfoTemplateDialogBase
{
    Q_OBJECT

public:
    explicit BrowseInfoTemplateDeleteDialog(QWidget* parent);
    void updateLanguage();

signals:
    void signals_deleteTemplate(int index);

public slots:
    void slot_deleteTemplate();

protected:
    QString entryWord() const override;
};

} // namespace krelay
