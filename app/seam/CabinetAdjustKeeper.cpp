#include "CabinetAdjustKeeper.h"

#include "CabinetInfo.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace {

// Whether two areas share a lamp point: intersectRect(a, b) is not empty.
bool meets(const QRect& a, const QRect& b)
{
    return std::max(a.left(), b.left()) <= std::min(a.right(), b.right())
        && std::max(a.top(), b.top()) <= std::min(a.bottom(), b.bottom());
}

// The first of the areas from index first on that equals area or shares a
// lamp point with it; count when none does.
template<typename AreaAt>
int firstMeeting(int first, int count, const QRect& area, AreaAt areaAt)
{
    for (int i = first; i < count; ++i) {
        const QRect held = areaAt(i);
        if (held == area || meets(held, area))
            return i;
    }
    return count;
}

// The two rules work on either form of the held rectangles through one of
// these: the values, or the objects. In is what a rule takes in; keep
// stores it, drop is for one folded or cut into others.
struct ValueList
{
    using In = AdjustRectData;
    QVector<AdjustRectData>& list;
    bool* removed = nullptr;

    int size() const { return list.size(); }
    QRect area(int i) const { return list.at(i).area; }
    int find(int first, const QRect& area) const
    {
        const AdjustRectData* data = list.constData();
        return firstMeeting(first, list.size(), area, [data](int i) { return data[i].area; });
    }
    float value(int i) const { return list.at(i).AdjustValue; }
    void multiply(int i, float factor) { list[i].AdjustValue *= factor; }
    void set(int i, float factor) { list[i].AdjustValue = factor; }
    void add(const QRect& area, float value) { list.append(AdjustRectData::fromArea(area, value)); }
    void removeAt(int i)
    {
        list.removeAt(i);
        if (removed)
            *removed = true;
    }
    static QRect areaOf(const In& in) { return in.area; }
    static float valueOf(const In& in) { return in.AdjustValue; }
    void keep(const In& in) { list.append(in); }
    static void drop(const In&) {}
};

struct ObjectList
{
    using In = AdjustRectInfo*;
    QList<AdjustRectInfo*>& list;

    int size() const { return list.size(); }
    QRect area(int i) const { return list.at(i)->getRect(); }
    int find(int first, const QRect& area) const
    {
        return firstMeeting(first, list.size(), area, [this](int i) { return list.at(i)->getRect(); });
    }
    float value(int i) const { return list.at(i)->AdjustValue; }
    void multiply(int i, float factor) { list.at(i)->AdjustValue *= factor; }
    void set(int i, float factor) { list.at(i)->AdjustValue = factor; }
    void add(const QRect& area, float value) { list.append(new AdjustRectInfo(area, value)); }
    void removeAt(int i) { delete list.takeAt(i); }
    static QRect areaOf(const In& in) { return in->getRect(); }
    static float valueOf(const In& in) { return in->AdjustValue; }
    void keep(const In& in) { list.append(in); }
    static void drop(const In& in) { delete in; }
};

// The multiplying rule.
template<typename List>
void multiplyInto(List held, const typename List::In& rect)
{
    const QRect area = List::areaOf(rect);
    for (int i = 0; i < held.size(); ++i) {
        if (held.area(i) == area) {
            held.multiply(i, List::valueOf(rect));
            List::drop(rect);
            return;
        }
    }
    held.keep(rect);
}

// The cutting rule, comparing with the held rectangles from index first on.
// Only the first one equal or overlapping changes, so the walk needs no snapshot.
template<typename List>
void cutInto(List held, const typename List::In& rect, int first,
             CabinetAdjustKeeper::Overlap mode = CabinetAdjustKeeper::Overlap::Multiply)
{
    const bool replace = mode == CabinetAdjustKeeper::Overlap::Replace;
    if (held.size() == 0) {
        held.keep(rect);
        return;
    }
    const QRect area = List::areaOf(rect);
    const int i = held.find(first, area);
    if (i == held.size()) {
        held.keep(rect);
        return;
    }
    const QRect existing = held.area(i);
    if (existing == area) {
        if (replace)
            held.set(i, List::valueOf(rect));
        else
            held.multiply(i, List::valueOf(rect));
        List::drop(rect);
        return;
    }
    const QRect overlap = CabinetAdjustKeeper::intersectRect(existing, area);
    const float oldValue = held.value(i);
    const float newValue = List::valueOf(rect);
    held.add(overlap, replace ? newValue : oldValue * newValue);
    for (const QRect& band : CabinetAdjustKeeper::subtractRect(existing, overlap))
        held.add(band, oldValue);
    held.removeAt(i);
    for (const QRect& band : CabinetAdjustKeeper::subtractRect(area, overlap))
        held.add(band, newValue);
    List::drop(rect);
}

// The smallest rectangle holding all of them; false when one is empty
// (an empty area can still equal another one).
bool boundsOf(const AdjustRectData* begin, const AdjustRectData* end, QRect* bounds)
{
    int left = std::numeric_limits<int>::max();
    int top = std::numeric_limits<int>::max();
    int right = std::numeric_limits<int>::min();
    int bottom = std::numeric_limits<int>::min();
    for (const AdjustRectData* rect = begin; rect != end; ++rect) {
        const QRect& area = rect->area;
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

// Whether no two of the rectangles, none of them empty, share a lamp point
// (equal ones do). Not empty: each pair meets when the one starts before
// the other ends, across and down.
bool pairwiseApart(const AdjustRectData* begin, const AdjustRectData* end)
{
    for (const AdjustRectData* a = begin; a != end; ++a) {
        const int left = a->area.left();
        const int right = a->area.right();
        const int top = a->area.top();
        const int bottom = a->area.bottom();
        for (const AdjustRectData* b = begin; b != a; ++b) {
            const QRect& other = b->area;
            if (left <= other.right() && other.left() <= right && top <= other.bottom() && other.top() <= bottom)
                return false;
        }
    }
    return true;
}

} // namespace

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
    , m_data(other.rects())
{
    *m_cabinet = *other.m_cabinet;
}

CabinetAdjustKeeper& CabinetAdjustKeeper::operator=(const CabinetAdjustKeeper& other)
{
    if (this == &other)
        return *this;
    Rects copies = other.rects();
    qDeleteAll(m_rects);
    m_rects.clear();
    m_objects = false;
    m_runs.clear();
    m_data = std::move(copies);
    *m_cabinet = *other.m_cabinet;
    return *this;
}

CabinetAdjustKeeper::~CabinetAdjustKeeper()
{
    qDeleteAll(m_rects);
    delete m_cabinet;
}

void CabinetAdjustKeeper::makeObjects() const
{
    if (m_objects)
        return;
    m_rects.reserve(m_data.size());
    for (const AdjustRectData& data : qAsConst(m_data))
        m_rects.append(new AdjustRectInfo(data));
    m_data = Rects();
    m_runs.clear();
    m_objects = true;
}

void CabinetAdjustKeeper::setCabinetInfo(const CabinetInfo* cabinet)
{
    if (cabinet)
        *m_cabinet = *cabinet;
}

QList<AdjustRectInfo*> CabinetAdjustKeeper::getRectList() const
{
    makeObjects();
    return m_rects;
}

CabinetAdjustKeeper::Rects CabinetAdjustKeeper::rects() const
{
    if (!m_objects)
        return m_data;
    Rects rects;
    rects.reserve(m_rects.size());
    for (const AdjustRectInfo* rect : m_rects)
        rects.append(rect->data());
    return rects;
}

int CabinetAdjustKeeper::rectCount() const
{
    return m_objects ? m_rects.size() : m_data.size();
}

void CabinetAdjustKeeper::appendRects(const QList<AdjustRectInfo*>& rects)
{
    if (rects.isEmpty())
        return;
    makeObjects();
    m_rects.append(rects);
}

void CabinetAdjustKeeper::appendRectData(const Rects& rects)
{
    // Shared rather than copied where nothing is held or reserved.
    if (!m_objects && m_data.isEmpty() && m_data.capacity() < rects.size())
        m_data = rects;
    else
        appendRectData(rects.cbegin(), rects.cend());
}

void CabinetAdjustKeeper::appendRectData(const AdjustRectData* begin, const AdjustRectData* end)
{
    for (const AdjustRectData* rect = begin; rect != end; ++rect) {
        if (m_objects)
            m_rects.append(new AdjustRectInfo(*rect));
        else
            m_data.append(*rect);
    }
}

void CabinetAdjustKeeper::addRect(AdjustRectInfo* rect)
{
    if (!rect)
        return;
    makeObjects();
    multiplyInto(ObjectList{m_rects}, rect);
}

CabinetAdjustKeeper* CabinetAdjustKeeper::mergeKeeper(const CabinetAdjustKeeper* other)
{
    if (!other || other == this)
        return this;
    const Rects incoming = other->rects();
    for (const AdjustRectData& rect : incoming) {
        if (m_objects)
            multiplyInto(ObjectList{m_rects}, new AdjustRectInfo(rect));
        else
            multiplyInto(ValueList{m_data}, rect);
    }
    return this;
}

void CabinetAdjustKeeper::addRectSplit(AdjustRectInfo* rect, Overlap overlap)
{
    if (!rect)
        return;
    makeObjects();
    cutInto(ObjectList{m_rects}, rect, 0, overlap);
}

int CabinetAdjustKeeper::firstToCompare(const AdjustRectData* begin, const AdjustRectData* end, QRect* bounds,
                                        bool* apart) const
{
    // Rectangles held apart from all incoming ones (the other zones of a
    // split cabinet) neither equal nor overlap any of them: the cutting
    // rule starts at the first held one that meets their bounds. Its walk
    // changes nothing before that one, and what it adds lies inside them.
    *apart = begin != end && boundsOf(begin, end, bounds);
    const QRect added = *bounds;
    const int held = rectCount();
    if (held == 0 || !*apart)
        return 0;
    const auto hit = [&](int i) {
        const QRect area = m_objects ? m_rects.at(i)->getRect() : m_data.at(i).area;
        return area.isEmpty() || meets(area, added);
    };
    int start = 0;
    // A run of values apart from the bounds is passed over whole.
    for (const Run& run : qAsConst(m_runs)) {
        if (!run.apart || meets(run.bounds, added)) {
            for (int i = start; i < run.end; ++i) {
                if (hit(i))
                    return i;
            }
        }
        start = run.end;
    }
    for (int i = start; i < held; ++i) {
        if (hit(i))
            return i;
    }
    return held;
}

void CabinetAdjustKeeper::extendRuns(const QRect& bounds, bool apart)
{
    const int start = m_runs.isEmpty() ? 0 : m_runs.last().end;
    if (m_objects || start >= m_data.size())
        return;
    Run run;
    run.end = m_data.size();
    run.bounds = bounds;
    run.apart = apart;
    // A run a zone: room for the zones of a cabinet split 4 x 4 at once.
    if (m_runs.isEmpty())
        m_runs.reserve(16);
    m_runs.append(run);
}

void CabinetAdjustKeeper::mergeKeeperSplit(const CabinetAdjustKeeper* other, Overlap overlap)
{
    if (!other || other == this)
        return;
    takeRectsSplit(other->rects(), overlap);
}

void CabinetAdjustKeeper::takeKeeperSplit(CabinetAdjustKeeper* other, Overlap overlap)
{
    if (!other || other == this)
        return;
    if (!other->m_objects) {
        Rects rects;
        rects.swap(other->m_data);
        other->m_runs.clear();
        takeRectsSplit(rects, overlap);
        return;
    }
    // The other's objects move over as they are.
    QList<AdjustRectInfo*> rects;
    rects.swap(other->m_rects);
    Rects figures;
    figures.reserve(rects.size());
    for (const AdjustRectInfo* rect : qAsConst(rects))
        figures.append(rect->data());
    QRect bounds;
    bool apart = false;
    const int first = firstToCompare(figures.cbegin(), figures.cend(), &bounds, &apart);
    makeObjects();
    for (AdjustRectInfo* rect : qAsConst(rects))
        cutInto(ObjectList{m_rects}, rect, first, overlap);
}

void CabinetAdjustKeeper::takeRectsSplit(const Rects& rects, Overlap overlap)
{
    takeRectsSplit(rects.cbegin(), rects.cend(), overlap);
}

void CabinetAdjustKeeper::takeRectsSplit(const AdjustRectData* begin, const AdjustRectData* end, Overlap overlap)
{
    QRect bounds;
    bool apart = false;
    const int first = firstToCompare(begin, end, &bounds, &apart);
    if (m_objects) {
        for (const AdjustRectData* rect = begin; rect != end; ++rect)
            cutInto(ObjectList{m_rects}, new AdjustRectInfo(*rect), first, overlap);
        return;
    }
    const int before = m_data.size();
    bool removed = false;
    if (apart && first == before && pairwiseApart(begin, end)) {
        // Nothing held meets them and none meets another: each would be
        // compared with the ones before it only, and kept.
        appendRectData(begin, end);
    } else {
        for (const AdjustRectData* rect = begin; rect != end; ++rect)
            cutInto(ValueList{m_data, &removed}, *rect, first, overlap);
    }
    if (removed)
        m_runs.clear();
    // Without a cut, and with the runs up to them, the values added are
    // incoming ones: within their bounds. Otherwise the bounds are taken.
    const int start = m_runs.isEmpty() ? 0 : m_runs.last().end;
    if (start != before)
        apart = boundsOf(m_data.cbegin() + start, m_data.cend(), &bounds);
    extendRuns(bounds, apart);
}

void CabinetAdjustKeeper::reserveRects(int count)
{
    if (!m_objects)
        m_data.reserve(count);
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
    makeObjects();
    for (AdjustRectInfo* rect : qAsConst(m_rects))
        rect->setParent(this);
}
