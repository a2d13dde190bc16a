#pragma once

#include "monitorhub_export.h"

#include <QDialog>

class QFrame;
class QLabel;
class QMovie;
class QPushButton;

// The monitoring pages' wait dialog: an animated wait image above one line
// of text and, on request, a cancel button below them that asks the user to
// confirm and then emits cancelClicked(). The dialog stops nothing itself;
// the page that connected cancelClicked() decides.
//
// The main program has a class of this name too; this library binds to its
// own (it is linked with -Bsymbolic), and its pages make theirs through
// createForWindow().
class MONITORHUB_EXPORT Dialog_Processing : public QDialog
{
    Q_OBJECT

public:
    explicit Dialog_Processing(QWidget* parent = nullptr);
    ~Dialog_Processing() override;

    // The wait dialog of a monitoring page, parented to the page's top-level
    // window (none for none).
    static Dialog_Processing* createForWindow(QWidget* page);

    void setProcessValue(QString text, bool showCancel);
    void setProcessValue(int value, bool showCancel);
    void setProcessValue(int value, QString text, bool showCancel);
    // Widens the dialog to the text, then shows or hides the cancel button.
    void setTextLabelValue(QString text, bool showCancel);
    void setShowOrHideCancelButtonFormSize(bool show);
    double processValue() const;
    void setButtonVisible();
    // Hides the dialog and returns it to its size without the cancel button.
    virtual void hide();
    // Escape and the window's close do nothing: the wait ends with its
    // operation (or through the cancel button), never under it.
    void reject() override;
    void updateLanguage();

    QString text() const;
    bool isCancelShown() const { return m_cancelShown; }
    QFrame* buttonFrame() const { return m_pButtonFrame; }
    QPushButton* cancelButton() const { return m_pCancelButton; }

signals:
    void cancelClicked();

public slots:
    void slot_pushButton_Cancel_clicked();

private:
    QFrame* m_pButtonFrame = nullptr;
    QMovie* m_pMovie = nullptr;
    QLabel* m_pMovieLabel = nullptr;
    QLabel* m_pTextLabel = nullptr;
    double m_processValue = 0.0;
    int m_baseHeight = 0;
    bool m_cancelShown = false;
    QPushButton* m_pCancelButton = nullptr;
};
