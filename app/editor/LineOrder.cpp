#include "LineOrder.h"

#include "CabinetControl.h"

#include <QPointF>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

const double kRowTolerance = 0.5;

CabinetControl* asCabinet(QGraphicsItem* item)
{
    return item ? qgraphicsitem_cast<CabinetControl*>(item) : nullptr;
}

} // namespace

void LineOrder::sortByPosition(QList<QGraphicsItem*>& items, bool byX, bool descending)
{
    // Keys read once: a scene position is a transform walk. Stable, so that
    // cabinets on one row or column keep the order they were selected in.
    std::vector<std::pair<double, QGraphicsItem*>> keyed;
    keyed.reserve(size_t(items.size()));
    for (QGraphicsItem* item : qAsConst(items)) {
        const QPointF pos = item->scenePos();
        keyed.emplace_back(byX ? pos.x() : pos.y(), item);
    }
    if (descending)
        std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    else
        std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (int i = 0; i < items.size(); ++i)
        items[i] = keyed[size_t(i)].second;
}

QGraphicsItem* LineOrder::startCabinet(QList<QGraphicsItem*>& items, LineConnectType type)
{
    if (items.isEmpty())
        return nullptr;
    switch (type) {
    case LeftTopToRightBottom:
    case TopRightToBottomLeft:
        sortByPosition(items, false, false);
        break;
    case RightTopToLeftBottom:
    case BottomRightToTopLeft:
        sortByPosition(items, true, true);
        break;
    case RightBottomToLeftTop:
    case BottomLeftToTopRight:
        sortByPosition(items, false, true);
        break;
    case LeftBottomToRightTop:
    case TopLeftToBottomRight:
        sortByPosition(items, true, false);
        break;
    default:
        return nullptr;
    }
    return items.first();
}

void LineOrder::takeRows(QGraphicsItem* start, QList<QGraphicsItem*>& working, LineConnectType type)
{
    if (!start || type < LeftTopToRightBottom || type > BottomRightToTopLeft)
        return;
    // Positions read once (a scene position is a transform walk), one pass
    // per run instead of a sort per run, and a loop where the runs suggest a
    // recursion.
    struct Cell
    {
        QGraphicsItem* item;
        double x;
        double y;
        double w;
        double h;
    };
    std::vector<Cell> cells;
    cells.reserve(size_t(working.size()));
    int current = -1;
    for (QGraphicsItem* item : qAsConst(working)) {
        CabinetControl* cabinet = asCabinet(item);
        const QPointF pos = item->scenePos();
        if (item == start && current < 0)
            current = int(cells.size());
        cells.push_back(
            Cell{item, pos.x(), pos.y(), cabinet ? cabinet->getWidth() : 0.0, cabinet ? cabinet->getHeight() : 0.0});
    }
    if (current < 0)
        return;

    const bool rows = type == LeftTopToRightBottom || type == RightBottomToLeftTop || type == TopRightToBottomLeft
                      || type == BottomLeftToTopRight;
    // Rows: downward cut for 0 and 4; columns: rightward cut for 3 and 5.
    const bool forward = type == LeftTopToRightBottom || type == TopRightToBottomLeft || type == LeftBottomToRightTop
                         || type == TopLeftToBottomRight;
    // Descending sort on odd runs (else on even runs).
    const bool descendingWhenOdd = type == LeftTopToRightBottom || type == RightTopToLeftBottom
                                   || type == TopLeftToBottomRight || type == BottomLeftToTopRight;

    // The cut of a run keeps every remaining cell on one side of a line
    // across the pattern, and the next start is the first remaining cell
    // from the pattern's corner: in the cells ordered by the cut coordinate
    // (ties by list order) both are the front of what remains, so the runs
    // walk that order once instead of scanning every cell per run.
    const auto cutKey = [&](const Cell& c) { return rows ? c.y : c.x; };
    std::vector<int> order(cells.size());
    for (size_t i = 0; i < cells.size(); ++i)
        order[i] = int(i);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const double ka = cutKey(cells[size_t(a)]);
        const double kb = cutKey(cells[size_t(b)]);
        return forward ? ka < kb : ka > kb;
    });
    std::vector<char> taken(cells.size(), 0);
    size_t remaining = cells.size();
    size_t front = 0;
    std::vector<int> run;
    while (current >= 0) {
        rowParity = static_cast<qint8>(rowParity % 2);
        const bool descending = (rowParity == 1) == descendingWhenOdd;
        const Cell s = cells[size_t(current)];
        const double cut = rows ? (forward ? s.y + s.h - kRowTolerance : s.y - s.h + kRowTolerance)
                                : (forward ? s.x + s.w - kRowTolerance : s.x - s.w + kRowTolerance);
        run.clear();
        for (size_t k = front; k < order.size(); ++k) {
            const int i = order[k];
            const double key = cutKey(cells[size_t(i)]);
            if (!(forward ? key < cut : key > cut))
                break;
            if (!taken[size_t(i)])
                run.push_back(i);
        }
        if (run.empty())
            run.push_back(current); // a start cabinet always belongs to its own run
        // The run in list order, as the sort below has always been given it.
        std::sort(run.begin(), run.end());
        std::sort(run.begin(), run.end(), [&](int a, int b) {
            const double ka = rows ? cells[size_t(a)].x : cells[size_t(a)].y;
            const double kb = rows ? cells[size_t(b)].x : cells[size_t(b)].y;
            return descending ? ka > kb : ka < kb;
        });
        ++rowParity;
        for (int i : run) {
            cabinets.append(cells[size_t(i)].item);
            taken[size_t(i)] = 1;
        }
        remaining -= run.size();

        // Next start: the extreme remaining cabinet of the pattern's corner.
        current = -1;
        if (remaining == 0)
            break;
        while (front < order.size() && taken[size_t(order[front])])
            ++front;
        if (front < order.size())
            current = order[front];
    }

    QList<QGraphicsItem*> rest;
    for (size_t i = 0; i < cells.size(); ++i)
        if (!taken[i])
            rest.append(cells[i].item);
    working.swap(rest);
}

void LineOrder::orderFor(QList<QGraphicsItem*> items, LineConnectType type)
{
    QList<QGraphicsItem*> copy = items;
    QGraphicsItem* start = startCabinet(copy, type);
    if (!start)
        return;
    takeRows(start, items, type);
}
