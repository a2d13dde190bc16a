/*
 * Turns clicks on the tool buttons into requests to the PIP view. Each click slot emits the
 * matching signal, the zoom pair with a fixed step, and the view's constructor connects these
 * signals to the slots that do the work. The way back is the view's signalUpdateToolBtnsStatus,
 * which ends in on_updateToolBar with the view as argument.
 */
#pragma once

#include "k-relay_export.h"

#include <QFrame>

class QHBoxLayout;
class QPushButton;

namespace krelay {

class BrowseViewPipWidget;

// The strip of twelve picture buttons above the PIP canvas. It keeps no
// layout state: clicks become signals to the view, and the view tells it
// which buttons apply through on_updateToolBar.
class KRELAY_EXPORT BrowseViewPipBtnWidget : public QFrame
{
    Q_OBJECT

public:
    // Sent with both zoom signals, so a click in and a click out ask for the same step; Ctrl with
    // the wheel on the canvas passes 5.
    static constexpr int ZoomStep = 2;
    static constexpr int ButtonSize = 20;
    // The values index m_buttons, so ButtonCount must stay last: counted from Undo at 0 it is 12,
    // the array's size.
    enum Button { Undo, Redo, ZoomIn, ZoomOut, Exchange, HorizontalLay, VerticalLay, CenterLay, LeftTopLay,
                  LeftBottomLay, RightTopLay, RightBottomLay, ButtonCount };

    explicit BrowseViewPipBtnWidget(QWidget* parent = nullptr);

    QPushButton* button(Button which) const { return m_buttons[which]; }
    void retranslateUi();

signals:
    void signalUndo();
    void signalRedo();
    void signalZoomOut(int step);
    void signalZoomIn(int step);
    void signalExChangeViewData();
    void signalHorizontalLay();
    void signalVerticalLay();
    void signalCenterLay();
    void signalLeftTopLay();
    void signalLeftBottomLay();
    void signalRightTopLay();
    void signalRightBottomLay();

public slots:
    void UndoClick() { emit signalUndo(); }
    void RedoClick() { emit signalRedo(); }
    void ZoomOutClick() { emit signalZoomOut(ZoomStep); }
    void ZoomInClick() { emit signalZoomIn(ZoomStep); }
    void ExChangeViewDataClick() { emit signalExChangeViewData(); }
    void HorizontalLayClick() { emit signalHorizontalLay(); }
    void VerticalLayClick() { emit signalVerticalLay(); }
    void CenterLayClick() { emit signalCenterLay(); }
    void LeftTopClick() { emit signalLeftTopLay(); }
    void LeftBottomClick() { emit signalLeftBottomLay(); }
    void RightTopClick() { emit signalRightTopLay(); }
    void RightBottomClick() { emit signalRightBottomLay(); }
    void on_updateToolBar(krelay::BrowseViewPipWidget* view);

private:
    QHBoxLayout* m_pLayout = nullptr;
    QPushButton* m_buttons[ButtonCount] = {};
};

} // namespace krelay
