#pragma once

#include "tessmatecontrols_export.h"

#include <QDialog>

class QFrame;
class QLabel;
class QMovie;
class PushButtonEx;
class QToolButton;

// The suite's modal wait dialog, used by the main program, the monitoring
// window and the plug-in: an animated wait image above one line of text,
// and on request a cancel button below them that asks the user to confirm
// before it emits cancelClicked(). The dialog never stops anything itself;
// whoever connects cancelClicked() decides.
class TESSMATECONTROLS_EXPORT Dialog_Processing : public QDialog
{
    Q_OBJECT

public:
    explicit Dialog_Processing(QWidget* parent = nullptr);
    ~Dialog_Processing() override;

    // The wait dialog of a page, parented to the page's top-level window
    // (none for none).
    static Dialog_Processing* createForWindow(QWidget* page);

    void setProcessValue(QString text, bool showCancel);
    void setProcessValue(int value, bool showCancel);
    void setProcessValue(int value, QString text, bool showCancel);
    // Widens the dialog to the text, then shows or hides the cancel button.
    void setTextLabelValue(QString text, bool showCancel);
    void setShowOrHideCancelButtonFormSize(bool show);
    double processValue() const;
    // A small close button in the top right corner that gives the wait up
    // at once: it emits cancelClicked(), without the question, and hides
    // the dialog. Hidden by default.
    void setCloseButtonVisible(bool visible);
    bool isCloseButtonShown() const;
    // Hides the dialog and always returns it to its size without the
    // cancel button.
    virtual void hide();
    void updateLanguage();
    // Escape and the window's close do nothing: the wait ends with its
    // operation (or through the cancel button), never under it, unless
    // setEscapeCancels() made Escape give up the wait.
    void reject() override;
    // Escape then emits cancelClicked() at once, without the question, and
    // hides the dialog: for a wait whose owner can always stop it.
    void setEscapeCancels(bool cancels) { m_escapeCancels = cancels; }

    // For tests and the gallery.
    QString text() const;
    bool isCancelShown() const { return m_cancelShown; }
    QFrame* buttonFrame() const { return m_pButtonFrame; }
    PushButtonEx* cancelButton() const { return m_pCancelButton; }
    QMovie* movie() const { return m_pMovie; }

signals:
    void cancelClicked();

public slots:
    void slot_pushButton_Cancel_clicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // The wait image runs only while the dialog is shown.
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // Room beside the text: the animation above it and the margins.
    static constexpr int TextMargin = 209;

    void giveUp();

    QFrame* m_pButtonFrame = nullptr;
    QMovie* m_pMovie = nullptr;
    QLabel* m_pMovieLabel = nullptr;
    QLabel* m_pTextLabel = nullptr;
    PushButtonEx* m_pCancelButton = nullptr;
    QToolButton* m_pCloseButton = nullptr;
    double m_processValue = 0.0;
    int m_baseHeight = 0;
    bool m_cancelShown = false;
    bool m_escapeCancels = false;
};
