#pragma once

#include <QGraphicsObject>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

class QGraphicsTextItem;

// The translucent placement area of the add-cabinets mode: a grid of
// columns x rows cells (one cell per cabinet) with its position, its block
// size and, with automatic connection on, the serpentine wiring preview.
// In row-add mode it shows three information lines instead.
class OpacityControl : public QGraphicsObject
{
    Q_OBJECT

public:
    enum { Type = UserType + 6 };

    OpacityControl(QPointF origin, int columns, int rows, QSizeF cellSize);
    ~OpacityControl() override;

    void setOrigin(QPointF origin);
    QPointF origin() const;
    // anchor: 0 top-left, 1 bottom-right, 2 bottom-left, 3 top-right cell on the origin.
    void setGridSize(int columns, int rows, int anchor);
    int columns() const;
    int rows() const;
    int anchorCorner() const;
    void setCellSize(int width, int height);
    QSizeF cellSize() const;
    void setAutoConnectPreview(bool on);
    bool autoConnectPreview() const;
    void setRowAddMode(bool on);
    bool isRowAddMode() const;
    void setInfoTexts(const QString& line1, const QString& line2, const QString& line3);
    QStringList infoTexts() const;
    QString languageName() const;
    QRectF areaRect() const;
    QGraphicsTextItem* positionLabel() const;
    QGraphicsTextItem* sizeLabel() const;
    // The arrow of the wiring preview drawn by the last paint (empty without one).
    QList<QPointF> arrowPoints() const;

    int type() const override;
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget = nullptr) override;

public slots:
    void slot_sysLanguageChanged(void* sender, QString name);

private:
    void refreshPositionLabel();
    void refreshSizeLabel();
    void drawWiringPreview(QPainter* painter);

    QPointF m_origin;
    int m_columns = 1;
    int m_rows = 1;
    bool m_autoConnectPreview = true;
    QSizeF m_cellSize;
    QRectF m_areaRect;
    int m_anchorCorner = 0;
    QGraphicsTextItem* m_positionLabel = nullptr;
    QGraphicsTextItem* m_sizeLabel = nullptr;
    QString m_positionText;
    QString m_sizeText;
    QList<QPointF> m_arrowPoints;
    double m_lastHorizontalScale = 0;
    bool m_rowAddMode = false;
    QString m_infoLine1;
    QString m_infoLine2;
    QString m_infoLine3;
    QString m_languageName;
};
