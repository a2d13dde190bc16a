#pragma once

#include "k-relay_export.h"

#include <QDialog>

class QFrame;
class QLabel;
class QMovie;
class QToolButton;

// The plug-in's wait dialog: an animated picture above one line of text and
// an optional close button that gives up waiting (cancelClicked()). The
// picture only runs while the dialog is shown.
class KRELAY_EXPORT Dialog_Processing : public QDialog
{
    Q_OBJECT

public:
    explicit Dialog_Processing(QWidget* parent = nullptr);
    ~Dialog_Processing() override;

    void setTextLabelValue(QString text, bool showPanel);
    // The central window's name for setTextLabelValue.
    void setProcessValue(QString text, bool showPanel) { setTextLabelValue(text, showPanel); }
    void setShowOrHideCancelButtonFormSize(bool show);
    void setCancelButtonVisible(bool visible);
    void setButtonVisible(bool visible) { setCancelButtonVisible(visible); }

    QString text() const;
    bool isCancelButtonShown() const;
    bool isPanelShown() const { return m_bPanelShown; }
    bool isMovieRunning() const;

signals:
    void cancelClicked();

public slots:
    void on_pushButton_Cancel_clicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QMovie* m_pMovie = nullptr;
    QLabel* m_pMovieLabel = nullptr;
    QLabel* m_pTextLabel = nullptr;
    int m_iHeight = 130;
    bool m_bPanelShown = false;
    QFrame* m_pPanel = nullptr;
    QToolButton* m_pCloseButton = nullptr;
};
