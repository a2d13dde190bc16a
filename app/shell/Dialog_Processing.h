#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QMovie;
class PushButtonEx;

// The main program's modal wait dialog: an animated wait image above one
// line of text, and on request a cancel button below them that asks the
// user to confirm before it emits cancelClicked(). The dialog never stops
// anything itself; whoever connects cancelClicked() decides.
class Dialog_Processing : public QDialog
{
    Q_OBJECT

public:
    explicit Dialog_Processing(QWidget* parent = nullptr);
    ~Dialog_Processing() override;

    void setProcessValue(QString text, bool showCancel);
    void setProcessValue(int value, bool showCancel);
    void setProcessValue(int value, QString text, bool showCancel);
    // Widens the dialog to the text, then shows or hides the cancel button.
    void setTextLabelValue(QString text, bool showCancel);
    void setShowOrHideCancelButtonFormSize(bool show);
    double processValue() const;
    void setButtonVisible();
    // Hides the dialog and always returns it to its size without the
    // cancel button.
    virtual void hide();
    void updateLanguage();
    // Escape and the window's close do nothing: the wait ends with its
    // operation (or through the cancel button), never under it.
    void reject() override;

    // For tests and the gallery.
    QString text() const;
    bool isCancelShown() const { return m_cancelShown; }
    QFrame* buttonFrame() const { return m_pButtonFrame; }
    PushButtonEx* cancelButton() const { return m_pCancelButton; }

signals:
    void cancelClicked();

private slots:
    void on_pushButton_Cancel_clicked();

private:
    QFrame* m_pButtonFrame = nullptr;
    QMovie* m_pMovie = nullptr;
    QLabel* m_pMovieLabel = nullptr;
    QLabel* m_pTextLabel = nullptr;
    PushButtonEx* m_pCancelButton = nullptr;
    double m_processValue = 0.0;
    int m_baseHeight = 0;
    bool m_cancelShown = false;
};
