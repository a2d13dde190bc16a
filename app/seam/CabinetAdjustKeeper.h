#pragma once

#include "AdjustRectInfo.h"

#include <QList>
#include <QObject>
#include <QRect>

class CabinetInfo;

// The corrected rectangles of one cabinet, with the keeper's own copy of
// the cabinet record. Two rules combine a new rectangle with those held:
// addRect multiplies the factor of an equal area and otherwise keeps both
// side by side; addRectSplit cuts the first overlapping rectangle so that
// the overlap carries the product. Both take the rectangle over, or delete
// it when it was folded in.
class CabinetAdjustKeeper : public QObject
{
    Q_OBJECT

public:
    CabinetAdjustKeeper();
    explicit CabinetAdjustKeeper(const CabinetInfo* cabinet, QObject* parent = nullptr);
    CabinetAdjustKeeper(const CabinetAdjustKeeper& other);
    CabinetAdjustKeeper& operator=(const CabinetAdjustKeeper& other);
    ~CabinetAdjustKeeper() override;

    CabinetInfo* getCabinetInfo() const { return m_cabinet; }
    void setCabinetInfo(const CabinetInfo* cabinet);
    QList<AdjustRectInfo*> getRectList() const { return m_rects; }
    void appendRects(const QList<AdjustRectInfo*>& rects);
    bool isProcessed() const { return m_processed; }
    void setProcessed(bool processed) { m_processed = processed; }

    void addRect(AdjustRectInfo* rect);
    // addRect's rule on a list of rectangles of no keeper.
    static void addRectTo(QList<AdjustRectInfo*>& rects, AdjustRectInfo* rect);
    CabinetAdjustKeeper* mergeKeeper(const CabinetAdjustKeeper* other);
    void addRectSplit(AdjustRectInfo* rect);
    void mergeKeeperSplit(const CabinetAdjustKeeper* other);
    // As mergeKeeperSplit, with the other's rectangles themselves rather
    // than copies; the other is left without rectangles.
    void takeKeeperSplit(CabinetAdjustKeeper* other);
    // The same with rectangles of no keeper, which it takes over.
    void takeRectsSplit(QList<AdjustRectInfo*> rects);

    static QRect intersectRect(QRect a, QRect b);
    static QList<QRect> subtractRect(QRect outer, QRect inner);

    // Adopts the cabinet record and the rectangles, so the object
    // serializer writes them as children.
    void prepareForSave();

private:
    // addRectSplit comparing with the held rectangles from index first on.
    void addRectSplitFrom(AdjustRectInfo* rect, int first);
    // Where addRectSplit of the incoming rectangles may start comparing.
    int firstToCompare(const QList<AdjustRectInfo*>& incoming) const;

    CabinetInfo* m_cabinet = nullptr;
    QList<AdjustRectInfo*> m_rects;
    bool m_processed = false;
};
