#pragma once

#include "AdjustRectInfo.h"

#include <QList>
#include <QObject>
#include <QRect>
#include <QVector>

#include <utility>

class CabinetInfo;

// The corrected rectangles of one cabinet, with the keeper's own copy of
// the cabinet record. Two rules combine a new rectangle with those held:
// addRect multiplies the factor of an equal area and otherwise keeps both
// side by side; addRectSplit cuts the first overlapping rectangle so that
// the overlap carries the product. Both take the rectangle over, or delete
// it when it was folded in. The cutting rule can also replace: the overlap
// then carries the new factor alone. A card sets the factor of a rectangle
// it is sent, so what a write leaves on the cards is the held rectangles
// with the new ones put in their place.
//
// The rectangles are held as plain values: a write of thousands of them
// would otherwise make and free as many objects. They become AdjustRectInfo
// objects, the keeper's own, the first time a caller asks for objects
// (getRectList, prepareForSave) or hands objects in (appendRects, addRect,
// addRectSplit, takeKeeperSplit of a keeper holding objects); from then on
// the keeper works on those objects, so a pointer handed out or taken over
// stays that rectangle for the keeper's life. Copies hold values again.
class CabinetAdjustKeeper : public QObject
{
    Q_OBJECT

public:
    using Rects = QVector<AdjustRectData>;
    // What the cutting rule puts on the overlap.
    enum class Overlap { Multiply, Replace };

    CabinetAdjustKeeper();
    explicit CabinetAdjustKeeper(const CabinetInfo* cabinet, QObject* parent = nullptr);
    CabinetAdjustKeeper(const CabinetAdjustKeeper& other);
    CabinetAdjustKeeper& operator=(const CabinetAdjustKeeper& other);
    ~CabinetAdjustKeeper() override;

    CabinetInfo* getCabinetInfo() const { return m_cabinet; }
    void setCabinetInfo(const CabinetInfo* cabinet);
    QList<AdjustRectInfo*> getRectList() const;
    // The rectangles in list order as values; makes no objects.
    Rects rects() const;
    int rectCount() const;
    void appendRects(const QList<AdjustRectInfo*>& rects);
    // appendRects with values.
    void appendRectData(const Rects& rects);
    void appendRectData(const AdjustRectData* begin, const AdjustRectData* end);
    // Room for this many rectangles in all (values only; a hint).
    void reserveRects(int count);
    bool isProcessed() const { return m_processed; }
    void setProcessed(bool processed) { m_processed = processed; }

    void addRect(AdjustRectInfo* rect);
    // addRect's rule on a list of rectangles of no keeper, on those from
    // index from on.
    static void addRectTo(Rects& rects, AdjustRectData rect, int from = 0)
    {
        for (int i = from; i < rects.size(); ++i) {
            if (rects.at(i).area == rect.area) {
                rects[i].AdjustValue *= rect.AdjustValue;
                return;
            }
        }
        rects.append(std::move(rect));
    }
    CabinetAdjustKeeper* mergeKeeper(const CabinetAdjustKeeper* other);
    void addRectSplit(AdjustRectInfo* rect, Overlap overlap = Overlap::Multiply);
    void mergeKeeperSplit(const CabinetAdjustKeeper* other, Overlap overlap = Overlap::Multiply);
    // As mergeKeeperSplit, with the other's rectangles themselves rather
    // than copies; the other is left without rectangles.
    void takeKeeperSplit(CabinetAdjustKeeper* other, Overlap overlap = Overlap::Multiply);
    // addRectSplit of each of the rectangles, in order.
    void takeRectsSplit(const Rects& rects, Overlap overlap = Overlap::Multiply);
    void takeRectsSplit(const AdjustRectData* begin, const AdjustRectData* end, Overlap overlap = Overlap::Multiply);

    static QRect intersectRect(QRect a, QRect b);
    static QList<QRect> subtractRect(QRect outer, QRect inner);

    // Adopts the cabinet record and the rectangles, so the object
    // serializer writes them as children.
    void prepareForSave();

private:
    // Consecutive held values (up to end) with their bounds; apart is false
    // when one of them is empty. They cover a leading part of the values
    // and are dropped when a value is removed.
    struct Run
    {
        int end = 0;
        QRect bounds;
        bool apart = true;
    };

    // From values to objects, once.
    void makeObjects() const;
    // Where addRectSplit of the incoming rectangles may start comparing;
    // bounds takes their bounds, apart whether none of them is empty.
    int firstToCompare(const AdjustRectData* begin, const AdjustRectData* end, QRect* bounds, bool* apart) const;
    // The values from the last run on become one more run within bounds
    // (not apart: one of them may be empty).
    void extendRuns(const QRect& bounds, bool apart);

    CabinetInfo* m_cabinet = nullptr;
    // The rectangles: values until objects are made, then the objects.
    mutable Rects m_data;
    mutable QList<AdjustRectInfo*> m_rects;
    mutable bool m_objects = false;
    // For the values only: lets firstToCompare pass over whole zones.
    mutable QVector<Run> m_runs;
    bool m_processed = false;
};
