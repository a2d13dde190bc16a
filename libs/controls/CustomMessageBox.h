#pragma once

#include "tessmatecontrols_export.h"

#include <QDialog>
#include <QPixmap>
#include <QPoint>

class PushButtonEx;

namespace Ui {
class CustomMessageBox;
}

// Frameless modal message box with a drawn shadow, a title bar, an icon, a
// text and up to three buttons. exec() returns 1 for OK (and Return), 0 for
// Cancel (and Escape), 2 for Apply and 255 for the title bar's close button.
// Callers use the static functions of CustomMegBox.
class TESSMATECONTROLS_EXPORT CustomMessageBox : public QDialog
{
    Q_OBJECT
public:
    explicit CustomMessageBox(QWidget* parent = nullptr);
    ~CustomMessageBox() override;

    void setBoxInformation(QString title, QString text, QPixmap icon, bool noCloseOnApply,
                           bool hideOk, bool hideCancel, bool hideApply,
                           QString applyText, QString okText, QString cancelText);
    void setCloseBtnIsVisible(bool visible);
    void setAppltBtnSize(int w, int h);
    void setOkBtnSize(int w, int h);
    void setCancleBtnSize(int w, int h);

public slots:
    void on_handleOkClicked();
    void on_handleCancelClicked();
    void on_handleApplyClicked();
    void slot_closeBtnClicked();

protected:
    void createControls();
    void moveWindow(QWidget* parent);

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    Ui::CustomMessageBox* form;
    PushButtonEx* applyButton = nullptr;
    PushButtonEx* okButton = nullptr;
    PushButtonEx* cancelButton = nullptr;
    bool dragging = false;
    QPoint dragOffset;
    bool noCloseOnApply = false;
    QWidget* parentWidget = nullptr; // not owned; the box is centred on it after a resize
};
