#pragma once

#include "k-relay_export.h"

#include "WindowFrameGeometry.h"

#include <QCursor>
#include <QMainWindow>
#include <QPointF>
#include <QRect>
#include <QSizeF>

class QDialog;
class QVBoxLayout;

namespace krelay {

class WindowTitle;

// A frameless window with its own title bar, a white border, resize cursors
// on its eight border regions and a window drag shown as an outline until
// release. The border geometry lives in WindowFrameGeometry, which the PIP
// layout view uses without any window; these operations forward to it.
class KRELAY_EXPORT WindowFrame : public QMainWindow
{
    Q_OBJECT

public:
    explicit WindowFrame(QWidget* parent);
    WindowFrame(QSizeF size, QSizeF areaSize, QSizeF minimumSize, QWidget* parent = nullptr);
    ~WindowFrame() override;

    bool checkCursorRegion(QPointF point, QCursor& cursor);
    QRectF calculateResizeRect(QPointF topLeft, QPointF mouse) const;
    void setItemPos(QSizeF size);
    void setItemSize(QSizeF areaSize);
    void setItemMinSize(QSizeF minimumSize);
    int getCursorRegion() const;
    void resetCursorRegion();
    QRectF innerCursorRegion(int region) const { return m_geometry.innerRegionRect(region); }
    QPointF limitItemPos(QPointF topLeft) const;
    const WindowFrameGeometry& geometryModel() const { return m_geometry; }

    void SetRubberBandShape(int shape);
    void setRubberBandStyleSheet(const QString& sheet);
    void setTitleVisible(bool visible);
    WindowTitle* getTitleWidget() const { return m_pTitle; }
    QVBoxLayout* getMainLayout() const { return m_pLayout; }
    bool isNormalState() const { return m_bNormal; }
    QSizeF restoreSize() const { return m_restoreSize; }

public slots:
    void slot_close();
    void slot_showMinimized();
    void slot_showMaximized();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void initUI();
    void updateFrameSize();

    WindowFrameGeometry m_geometry;
    QDialog* m_pOutline = nullptr;
    QRect m_outlineGeometry;
    bool m_bLeftPressed = false;
    WindowTitle* m_pTitle = nullptr;
    int m_iTitleWidth = -1;
    int m_iTitleHeight = -1;
    bool m_bNormal = false;
    QSizeF m_restoreSize{-1, -1};
    double m_dOffsetX = 0;
    double m_dOffsetY = 0;
    QVBoxLayout* m_pLayout = nullptr;
    bool m_bPressedOnTitle = false;
};

} // namespace krelay
