#pragma once

#include "SeamAdjustDataInLine.h"

#include <QWidget>

class AdjustRectZone;
class CheckBoxEx;
class LabelEx;
class QGraphicsView;
class QLabel;
class QPushButton;
class SeamDetailScene;

// The folding side panel "灯点详情" of the seam window: a strip with an
// arrow button that folds the panel in and out, the title, an information
// label, a "全选" box and an empty detail view.
class SeamDetailFrame : public QWidget
{
    Q_OBJECT

public:
    explicit SeamDetailFrame(QWidget* parent = nullptr);
    ~SeamDetailFrame() override;

    void clearDetail();
    void setSelectAllChecked(bool checked);
    void updateLanguage();

    bool isFolded() const { return m_folded; }
    QPushButton* arrowButton() const { return m_arrowButton; }
    CheckBoxEx* selectAllBox() const { return m_selectAll; }
    QGraphicsView* detailView() const { return m_view; }
    QWidget* panel() const { return m_panel; }

public slots:
    void slot_Hide();
    void slot_seamSetTarget(QObject* sender, AdjustRectZone* zone, SeamAdjustDataInLine::SeamType type, int start,
                            int end);
    void slot_seamCancelTarget(QObject* sender, AdjustRectZone* zone, SeamAdjustDataInLine::SeamType type,
                               int start, int end);
    void slot_adjustDataChange(QObject* sender, AdjustRectZone* zone);

signals:
    void signal_hideColorTipWidget(bool folded);

private:
    QPushButton* m_arrowButton = nullptr;
    QWidget* m_panel = nullptr;
    QLabel* m_title = nullptr;
    LabelEx* m_info = nullptr;
    CheckBoxEx* m_selectAll = nullptr;
    QGraphicsView* m_view = nullptr;
    SeamDetailScene* m_scene = nullptr;
    bool m_folded = false;
};
