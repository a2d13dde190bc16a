#pragma once

#include "k-relay_export.h"

#include <QColor>
#include <QFrame>
#include <QGraphicsView>
#include <QPointer>

#include "ST_OperationRes.h"

class QAbstractSpinBox;
class QVBoxLayout;

namespace krelay {

class BrowseViewPipBtnWidget;
class BrowseViewPipWidget;
class DeviceSendCardAssociateBase;
class DeviceSendCardParas;
class PipParas;
class RectItem;
class ScalingParas;
class SourceScene;
class infoParas;
class outputParas;

// The canvas of the PIP page: Ctrl with the wheel zooms, Ctrl+Z and Ctrl+Y
// undo and redo; everything else goes to the scene.
class KRELAY_EXPORT BroseGraphicsView : public QGraphicsView
{
    Q_OBJECT

public:
    explicit BroseGraphicsView(BrowseViewPipWidget* owner);

    // The colour around the canvas, as the canvas's style sheet gives it.
    static QColor surroundColor() { return QColor(91, 96, 106); }

protected:
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void drawBackground(QPainter* painter, const QRectF& rect) override;

private:
    BrowseViewPipWidget* m_pOwner;
};

// The page "PIP": the device's output as a canvas of one unit per output
// pixel with the main and the second picture window. Committed changes go
// into the records with this view as sender; changes made by others are
// loaded back as one undo step, and a number typed into a panel's box is one
// step however many keystrokes changed the records on the way (until the
// box finishes editing: Return, focus out). The undo history belongs to the
// shown device's output and is emptied when another output is shown.
class KRELAY_EXPORT BrowseViewPipWidget : public QFrame
{
    Q_OBJECT

public:
    BrowseViewPipWidget(int width, int height, QWidget* parent = nullptr);
    ~BrowseViewPipWidget() override;

    bool canZoomIn() const;
    bool canZoomOut() const;
    bool canUndo() const;
    bool canRedo() const;
    bool isLayoutSupported() const { return m_bLayoutSupported; }
    bool isExchangeSupported() const { return m_bExchangeSupported; }
    bool isPipShown() const { return m_bPipShown; }
    bool isMainEditable() const { return m_bMainEditable; }
    double zoomFactor() const { return m_dZoom; }

    RectItem* mainItem() const { return m_pMainItem; }
    RectItem* secondItem() const { return m_pSecondItem; }
    SourceScene* scene() const { return m_pScene; }
    BroseGraphicsView* canvas() const { return m_pView; }
    BrowseViewPipBtnWidget* toolBar() const { return m_pToolBar; }
    outputParas* shownOutput() const { return m_pOutput; }

    // The output record a write goes to: the shown device's online, the
    // adapter's current device offline, null when there is none.
    outputParas* targetOutput() const;

    void retranslateUi();
    void updateViewFromParas();

signals:
    void signalSetIsHidePipTab(bool hide);
    void signalUpdateToolBtnsStatus(krelay::BrowseViewPipWidget* view);

public slots:
    void slotUndo();
    void slotRedo();
    void slotZoomOut(int step);
    void slotZoomIn(int step);
    void slotExChangeViewData();
    void slotHorizontalLay();
    void slotVerticalLay();
    void slotCenterLay();
    void slotLeftTopLay();
    void slotLeftBottomLay();
    void slotRightTopLay();
    void slotRightBottomLay();
    void slotCurrentDeviceChange(krelay::DeviceSendCardAssociateBase* device);
    void slotFirstItemChange();
    void slotSecondItemChange();
    void slotViewParasChanged(void* sender);
    void slotSendHardWare();
    void slot_syncMainForm();
    // The end of a preset layout or an exchange: the device's picture block
    // has been read back into the records, which are loaded as one step.
    void slotOperationFinished(krelay::ST_OperationRes result);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void storeUndoneWindows();
    void showNothing();
    void requestPreset(int preset);
    void addUndoIfChanged(void* sender);
    // The box of a panel (the sender) that has the keyboard focus, null when
    // the change is not being typed there.
    QAbstractSpinBox* typingBox(void* sender) const;
    void entryFinished();
    void closeEntry();
    void connectRecords(outputParas* output);
    void requestWithReadBack(int tag, int value);

    int m_iPageWidth;
    int m_iPageHeight;
    BrowseViewPipBtnWidget* m_pToolBar = nullptr;
    SourceScene* m_pScene = nullptr;
    BroseGraphicsView* m_pView = nullptr;
    RectItem* m_pMainItem = nullptr;
    RectItem* m_pSecondItem = nullptr;
    QVBoxLayout* m_pLayout = nullptr;
    double m_dZoom = 1.0;
    QPointer<DeviceSendCardParas> m_pDevice;
    QPointer<outputParas> m_pOutput;
    QPointer<outputParas> m_pPreviousOutput;
    QPointer<infoParas> m_pInfo;
    bool m_bLayoutSupported = true;
    bool m_bExchangeSupported = true;
    bool m_bPipShown = false;
    bool m_bMainEditable = true;
    int m_iPendingTag = -1;
    // The entry being typed: its box and its number (0: none open).
    QPointer<QAbstractSpinBox> m_pEntryBox;
    int m_iEntry = 0;
    int m_iEntryCount = 0;
};

} // namespace krelay
