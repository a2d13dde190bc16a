#pragma once

#include "EditorTypes.h"

#include <QDialog>
#include <QPoint>

class QLabel;
class QPushButton;
class QToolButton;

// The small frameless tool window with six alignment buttons; a click asks
// the current scene to line up its selection. Not modal; dragged by any free
// spot of its surface.
class CabinetsAlignmentDialog : public QDialog
{
    Q_OBJECT

public:
    explicit CabinetsAlignmentDialog(QWidget* parent = nullptr);
    ~CabinetsAlignmentDialog() override;

    // The six alignment buttons together; the close button stays enabled.
    void setButtonsEnabled(bool enabled);
    void setClosedByUser(bool closed) { m_closedByUser = closed; }
    bool isClosedByUser() const { return m_closedByUser; }
    void retranslate();

signals:
    void signals_alignmentType(CabinetAlignMentType type);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private slots:
    void on_toolButton_close_clicked();
    void on_pushButton_top_clicked();
    void on_pushButton_vercenter_clicked();
    void on_pushButton_bottom_clicked();
    void on_pushButton_left_clicked();
    void on_pushButton_horcenter_clicked();
    void on_pushButton_right_clicked();

private:
    QLabel* m_title = nullptr;
    QToolButton* m_close = nullptr;
    QPushButton* m_top = nullptr;
    QPushButton* m_verCenter = nullptr;
    QPushButton* m_bottom = nullptr;
    QPushButton* m_left = nullptr;
    QPushButton* m_horCenter = nullptr;
    QPushButton* m_right = nullptr;
    QPoint m_dragOffset{-1, -1};
    bool m_closedByUser = false;
};
