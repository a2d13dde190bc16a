#pragma once

#include <QColor>
#include <QFrame>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QRectF>
#include <QUuid>

class RectItem;
class ScreenInfoInDevice;
class SourceGraphicsView;
class SourceScene;

// The video source of one sending device with one movable rectangle per
// screen area it drives. The rectangles' top-left corners are written into
// the caller's area records on every move; the zoom level l gives the scale
// 2^(l/50), level 1 standing for one to one.
class SourceView : public QFrame
{
    Q_OBJECT

public:
    static constexpr int UnboundedPos = 30000;

    SourceView(QWidget* parent, double sourceWidth, double sourceHeight);
    ~SourceView() override;

    // Before the list: the texts are looked up when the rectangles are built.
    void setScreenMap(const QMap<QUuid, QString>& screenMap);
    void setScreenInfoList(const QList<ScreenInfoInDevice*>& list);
    QList<ScreenInfoInDevice*> screenInfoList() const { return m_screenInfoList; }

    void setBackground(const int& type, const QColor& colour, const QString& picturePath);

    void zoomIn(int step);
    void zoomOut(int step);
    void resetZoom();
    void fitToAreas();
    bool canZoomIn() const;
    bool canZoomOut() const;
    bool canResetZoom() const;
    double zoomLevel() const { return m_zoomLevel; }
    double scale() const;

    // The areas' bounds widened by 200 on every side, kept on the source.
    QRectF mappingRect() const;

    void moveSelectedToX(int x);
    void moveSelectedToY(int y);

    SourceGraphicsView* graphicsView() const;
    SourceScene* sourceScene() const { return m_scene; }
    QList<RectItem*> rectItems() const;

signals:
    void scaleChanged();
    void sourcePosChanged(int x, int y);
    void setMappingMaxPos(int maxX, int maxY);

public slots:
    void on_itemPosChange(int x, int y);

private:
    void createRectItems();
    void applyZoom();

    // Its child; guarded, since whoever holds the view may delete it first.
    QPointer<SourceGraphicsView> m_view;
    double m_zoomLevel = 1;
    SourceScene* m_scene = nullptr;
    QList<ScreenInfoInDevice*> m_screenInfoList;
    int m_sourceWidth = 0;
    int m_sourceHeight = 0;
    QMap<QUuid, QString> m_screenMap;
};
