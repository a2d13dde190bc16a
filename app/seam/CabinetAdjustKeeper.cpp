#include "CabinetAdjustKeeper.h"

#include "CabinetInfo.h"

#include <algorithm>
#include <limits>

CabinetAdjustKeeper::CabinetAdjustKeeper()
    : m_cabinet(new CabinetInfo())
{
}

CabinetAdjustKeeper::CabinetAdjustKeeper(const CabinetInfo* cabinet, QObject* parent)
    : QObject(parent)
    , m_cabinet(new CabinetInfo())
{
    if (cabinet)
        *m_cabinet = *cabinet;
}

CabinetAdjustKeeper::CabinetAdjustKeeper(const CabinetAdjustKeeper& other)
    : QObject()
    , m_cabinet(new CabinetInfo())
{
    *m_cabinet = *other.m_cabinet;
    for (const AdjustRectInfo* rect : other.m_rects)
        m_rects.append(new AdjustRectInfo(*rect));
}

CabinetAdjustKeeper& CabinetAdjustKeeper::operator=(const CabinetAdjustKeeper& other)
{
    if (this == &other)
        return *this;
    qDeleteAll(m_rects);
    m_rects.clear();
    for (const AdjustRectInfo* rect : other.m_rects)
        m_rects.append(new AdjustRectInfo(*rect));
    *m_cabinet = *other.m_cabinet;
    return *this;
}

CabinetAdjustKeeper::~CabinetAdjustKeeper()
{
    qDeleteAll(m_rects);
    delete m_cabinet;
}

void CabinetAdjustKeeper::setCabinetInfo(const CabinetInfo* cabinet)
{
    if (cabinet)
        *m_cabinet = *cabinet;
}

void CabinetAdjustKeeper::appendRects(const QList<AdjustRectInfo*>& rects)
{
    m_rects.append(rects);
}

void CabinetAdjustKeeper::addRect(AdjustRectInfo* rect)
{
    addRectTo(m_rects, rect);
}

void CabinetAdjustKeeper::addRectTo(QList<AdjustRectInfo*>& rects, AdjustRectInfo* rect)
{
    if (!rect)
        return;
    for (AdjustRectInfo* existing : qAsConst(rects)) {
        if (existing->getRect() == rect->getRect()) {
            existing->AdjustValue *= rect->AdjustValue;
            delete rect;
            return;
        }
    }
    rects.append(rect);
}

CabinetAdjustKeeper* CabinetAdjustKeeper::mergeKeeper(const CabinetAdjustKeeper* other)
{
    if (!other || other == this)
        return this;
    for (const AdjustRectInfo* rect : other->m_rects)
        addRect(new AdjustRectInfo(*rect));
    return this;
}

void CabinetAdjustKeeper::addRectSplit(AdjustRectInfo* rect)
{
    addRectSplitFrom(rect, 0);
}

void CabinetAdjustKeeper::addRectSplitFrom(AdjustRectInfo* rect, int first)
{
    if (!rect)
        return;
    if (m_rects.isEmpty()) {
        m_rects.append(rect);
        return;
    }
    // The walk ends with the first change, so it needs no snapshot (one
    // would make every append below copy the whole list).
    for (int i = first; i < m_rects.size(); ++i) {
        AdjustRectInfo* existing = m_rects.at(i);
        if (existing->getRect() == rect->getRect()) {
            existing->AdjustValue *= rect->AdjustValue;
            delete rect;
            return;
        }
        const QRect overlap = intersectRect(existing->getRect(), rect->getRect());
        if (overlap.isEmpty())
            continue;
        const float oldValue = existing->AdjustValue;
        const float newValue = rect->AdjustValue;
        m_rects.append(new AdjustRectInfo(overlap, oldValue * newValue));
        for (const QRect& band : subtractRect(existing->getRect(), overlap))
            m_rects.append(new AdjustRectInfo(band, oldValue));
        m_rects.removeOne(existing);
        for (const QRect& band : subtractRect(rect->getRect(), overlap))
            m_rects.append(new AdjustRectInfo(band, newValue));
        delete existing;
        delete rect;
        return;
    }
    m_rects.append(rect);
}

namespace {

// The smallest rectangle holding all of them; false when one is empty
// (an empty area can still equal another one).
bool boundsOf(const QList<AdjustRectInfo*>& rects, QRect* bounds)
{
    int left = std::numeric_limits<int>::max();
    int top = std::numeric_limits<int>::max();
    int right = std::numeric_limits<int>::min();
    int bottom = std::numeric_limits<int>::min();
    for (const AdjustRectInfo* rect : rects) {
        const QRect area = rect->getRect();
        if (area.isEmpty())
            return false;
        left = std::min(left, area.left());
        top = std::min(top, area.top());
        right = std::max(right, area.right());
        bottom = std::max(bottom, area.bottom());
    }
    *bounds = QRect(QPoint(left, top), QPoint(right, bottom));
    return true;
}

} // namespace

int CabinetAdjustKeeper::firstToCompare(const QList<AdjustRectInfo*>& incoming) const
{
    // Rectangles held apart from all incoming ones (the other zones of a
    // split cabinet) neither equal nor overlap any of them: the cutting
    // rule starts at the first held one that meets their bounds. Its walk
    // changes nothing before that one, and what it adds lies inside them.
    QRect added;
    if (m_rects.isEmpty() || incoming.isEmpty() || !boundsOf(incoming, &added))
        return 0;
    for (int i = 0; i < m_rects.size(); ++i) {
        const QRect held = m_rects.at(i)->getRect();
        if (held.isEmpty() || !intersectRect(held, added).isEmpty())
            return i;
    }
    return m_rects.size();
}

void CabinetAdjustKeeper::mergeKeeperSplit(const CabinetAdjustKeeper* other)
{
    if (!other || other == this)
        return;
    const int first = firstToCompare(other->m_rects);
    for (const AdjustRectInfo* rect : other->m_rects)
        addRectSplitFrom(new AdjustRectInfo(*rect), first);
}

void CabinetAdjustKeeper::takeKeeperSplit(CabinetAdjustKeeper* other)
{
    if (!other || other == this)
        return;
    QList<AdjustRectInfo*> rects;
    rects.swap(other->m_rects);
    takeRectsSplit(std::move(rects));
}

void CabinetAdjustKeeper::takeRectsSplit(QList<AdjustRectInfo*> rects)
{
    const int first = firstToCompare(rects);
    // Most rectangles of another zone go in whole.
    m_rects.reserve(m_rects.size() + rects.size());
    for (AdjustRectInfo* rect : qAsConst(rects))
        addRectSplitFrom(rect, first);
}

QRect CabinetAdjustKeeper::intersectRect(QRect a, QRect b)
{
    return QRect(QPoint(std::max(a.left(), b.left()), std::max(a.top(), b.top())),
                 QPoint(std::min(a.right(), b.right()), std::min(a.bottom(), b.bottom())));
}

QList<QRect> CabinetAdjustKeeper::subtractRect(QRect outer, QRect inner)
{
    QList<QRect> bands;
    if (inner.isEmpty() || outer.isEmpty() || inner.left() < outer.left() || inner.top() < outer.top()
        || inner.right() > outer.right() || inner.bottom() > outer.bottom())
        return bands;
    if (inner.left() > outer.left())
        bands.append(QRect(QPoint(outer.left(), outer.top()), QPoint(inner.left() - 1, outer.bottom())));
    if (inner.top() > outer.top())
        bands.append(QRect(QPoint(outer.left(), outer.top()), QPoint(outer.right(), inner.top() - 1)));
    if (outer.right() > inner.right())
        bands.append(QRect(QPoint(inner.right() + 1, outer.top()), QPoint(outer.right(), outer.bottom())));
    if (outer.bottom() > inner.bottom())
        bands.append(QRect(QPoint(outer.left(), inner.bottom() + 1), QPoint(outer.right(), outer.bottom())));
    return bands;
}

void CabinetAdjustKeeper::prepareForSave()
{
    m_cabinet->setParent(this);
    for (AdjustRectInfo* rect : qAsConst(m_rects))
        rect->setParent(this);
}
