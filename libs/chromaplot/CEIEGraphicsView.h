/*
 * Declares a QFrame that keeps the diagram's settings (image size, drawing switches, triangles,
 * temperatures, zoom) beside the scene it owns and a separate graphics view. Callers push state in
 * through setters and hear of changes through signals. Triangles and event arguments cross this
 * interface as copies, so a change to a received object doesn't reach the widget.
 */
#pragma once

#include "chromaplot_export.h"

#include "AddCxCyPointEventArgs.h"
#include "ColorTriangleObject.h"
#include "MouseCursorStyle.h"
#include "TargetInfoChangedEventArgs.h"
#include "TriangleObjecIinitializedEventArgs.h"

#include <QCursor>
#include <QFrame>
#include <QList>

#include <memory>

class CEIEBaseGraphicsView;
class CEIEGraphicsScene;

// The CIE 1931 chromaticity diagram widget: shows the gamut triangles over the
// diagram, lets the user edit the target triangle, zooms, and passes the
// scene's signals on. The first triangle is the reference, the second the target.
class CHROMAPLOT_EXPORT CEIEGraphicsView : public QFrame
{
    Q_OBJECT
public:
    explicit CEIEGraphicsView(QWidget* parent = nullptr);
    // Defined out of line because unique_ptr needs the complete CEIEGraphicsScene to delete it,
    // and this header has only a forward declaration.
    ~CEIEGraphicsView() override;

    void buildUI();
    void initData();
    CEIEBaseGraphicsView* getCEIEBaseGraphicsView();
    // The unique_ptr keeps ownership, so callers must not delete the result.
    CEIEGraphicsScene* scene() const;

    int imageWidth() const;
    int imageHeight() const;
    void setImageWidth(int width);
    void setImageHeight(int height);
    bool isDrawWaveLength() const;
    bool isDrawBBRLine() const;
    bool isDrawCoordinate() const;
    void setIsDrawWaveLength(bool on);
    void setIsDrawBBRLine(bool on);
    void setIsDrawCoordinate(bool on);
    // Returns a copy of the list; edits have to go back through setLsColorTriangleObject.
    QList<ColorTriangleObject> lsColorTriangleObject() const;
    void setLsColorTriangleObject(const QList<ColorTriangleObject>& triangles);
    QList<int> lsColorTempertureValuePoints() const;
    void setLsColorTempertureValuePoints(const QList<int>& kelvins);
    void setColorTempertureChecked(bool on);
    void setRGBPointEnable(bool enabled);
    void zoomIn(int steps);
    void zoomOut(int steps);
    double zoomLevel() const;

public slots:
    void slot_mouseCursorChange(QCursor cursor);

signals:
    // Passing by value works because ColorTriangleObject defines its own copy constructor;
    // QObject's is disabled.
    void signal_colorGamutValueChanged(ColorTriangleObject colorTriangleObject);
    void signal_colorTempertrueValueChang(double colorTempertureValue);
    void signal_addCxCyPoint(AddCxCyPointEventArgs addCxCyPointEventArgs);
    void signal_mouseCursorChange(MouseCursorStyle mouseCursorStyle);
    void signal_targetInfoChanged(TargetInfoChangedEventArgs targetInfoChangedEventArgs);
    void signal_triangleObjecIinitialized(TriangleObjecIinitializedEventArgs triangleObjecIinitializedEventArgs);
    void signal_mouseRelease();

private:
    void applyZoom();

    std::unique_ptr<CEIEGraphicsScene> m_scene;
    // Null until assigned, unlike m_scene not deleted through this member.
    CEIEBaseGraphicsView* m_graphicsView = nullptr;
    int m_imageWidth = 512;
    int m_imageHeight = 512;
    bool m_isDrawCoordinate = true;
    bool m_isDrawBBRLine = true;
    bool m_isDrawWaveLength = true;
    QList<ColorTriangleObject> m_triangles;
    QList<int> m_colorTemperatures;
    double m_zoomLevel = 1.0;
};
