/*
 * Keeps the seam values of one zone and the selected segments that edits act on. Selection fills
 * the target list, applyValueToTargets carries a value from there into the adjust list, and
 * removeTargetAdjustSeams cuts the selected ranges out of it. Index ranges include both ends. The
 * zone deletes the seams in both lists, so pointers handed out by the getters last only until the
 * next call that clears, resets or replaces them.
 */
#include "AdjustRectZone.h"

#include "CabinetInfo.h"

AdjustRectZone::AdjustRectZone()
    : m_cabinet(new CabinetInfo())
{
}

AdjustRectZone::AdjustRectZone(CabinetInfo* cabinet, int xInCab, int yInCab, int width, int height, QString rectNum)
    : RectNum(std::move(rectNum))
    , YInCab(yInCab)
    , XInCab(xInCab)
    , Width(width)
    , Height(height)
    , m_cabinet(new CabinetInfo())
{
    // The record is copied, so the caller keeps its own cabinet; null leaves a default one, and
    // m_cabinet is never null.
    if (cabinet)
        *m_cabinet = *cabinet;
}

AdjustRectZone::~AdjustRectZone()
{
    // After prepareForSave some of these objects are also children of the zone. Deleting them here
    // is still right, because a deleted child leaves its parent's list before the QObject base
    // destructor runs.
    qDeleteAll(m_adjustSeams);
    qDeleteAll(m_targetSeams);
    delete m_cabinet;
}

AdjustRectZone& AdjustRectZone::operator=(const AdjustRectZone& other)
{
    if (this == &other)
        return *this;
    *m_cabinet = *other.m_cabinet;
    XInCab = other.XInCab;
    YInCab = other.YInCab;
    Width = other.Width;
    Height = other.Height;
    RectNum = other.RectNum;
    qDeleteAll(m_adjustSeams);
    qDeleteAll(m_targetSeams);
    // Deep copies, so two zones never delete the same seam. No signal is sent.
    m_adjustSeams = copySeams(other.m_adjustSeams);
    m_targetSeams = copySeams(other.m_targetSeams);
    return *this;
}

QList<SeamAdjustDataInLine*> AdjustRectZone::copySeams(const QList<SeamAdjustDataInLine*>& seams)
{
    QList<SeamAdjustDataInLine*> copies;
    // Only type, range and value are carried over; the copies have no parent or object name until
    // prepareForSave.
    for (const SeamAdjustDataInLine* seam : seams)
        copies.append(new SeamAdjustDataInLine(seam->Type, seam->StartIndex, seam->EndIndex, seam->AdjustValue));
    return copies;
}

void AdjustRectZone::setCabinetInfo(const CabinetInfo* cabinet)
{
    if (cabinet)
        *m_cabinet = *cabinet;
}

QPoint AdjustRectZone::getPosInScreen() const
{
    // A cabinet at x 128 with a zone at XInCab 64 gives screen x 192.
    return QPoint(m_cabinet->getPositionX() + XInCab, m_cabinet->getPositionY() + YInCab);
}

void AdjustRectZone::appendAdjustSeams(const QList<SeamAdjustDataInLine*>& seams)
{
    // The zone takes over the pointers and will delete them, so the caller must not delete them or
    // add them to another zone.
    m_adjustSeams.append(seams);
}

void AdjustRectZone::appendTargetSeams(const QList<SeamAdjustDataInLine*>& seams)
{
    m_targetSeams.append(seams);
}

int AdjustRectZone::wholeEdgeEnd(SeamAdjustDataInLine::SeamType seam) const
{
    switch (seam) {
    case SeamAdjustDataInLine::LeftBorder:
    case SeamAdjustDataInLine::RightBorder:
        // Indexes start at 0, so a height of 32 ends at 29 and the edge has 30 points.
        return Height - 3;
    case SeamAdjustDataInLine::TopBorder:
    case SeamAdjustDataInLine::BottomBorder:
        return Width - 3;
    default:
        return 0;
    }
}

bool AdjustRectZone::setSeamTarget(SeamAdjustDataInLine::SeamType seam)
{
    SeamAdjustDataInLine* target = nullptr;
    for (SeamAdjustDataInLine* candidate : qAsConst(m_targetSeams)) {
        if (candidate->Type == seam)
            target = candidate; // of several, the last one
    }
    if (!target) {
        target = new SeamAdjustDataInLine();
        m_targetSeams.append(target);
    }
    target->AdjustValue = 1.0f;
    target->Type = seam;
    // An existing target for part of the edge is widened to the whole edge here, not joined by a
    // second one.
    target->StartIndex = 0;
    target->EndIndex = wholeEdgeEnd(seam);
    emit signal_seamSetTarget(this, seam, target->StartIndex, target->EndIndex);
    return true;
}

bool AdjustRectZone::cancelSeamTarget(SeamAdjustDataInLine::SeamType seam)
{
    for (int i = 0; i < m_targetSeams.size();) {
        SeamAdjustDataInLine* target = m_targetSeams.at(i);
        if (target->Type != seam) {
            ++i;
            continue;
        }
        // The target leaves the list before it is deleted and before the signal, so a slot never
        // meets a dangling entry. Its range is saved first for the signal, and i stays put because
        // the next entry has moved into its place.
        m_targetSeams.removeAt(i);
        const int start = target->StartIndex;
        const int end = target->EndIndex;
        delete target;
        emit signal_seamCancelTarget(this, seam, start, end);
    }
    return true;
}

bool AdjustRectZone::applyValueToTargets(float value)
{
    for (SeamAdjustDataInLine* target : qAsConst(m_targetSeams)) {
        target->AdjustValue = value;
        bool overlapped = false;
        for (SeamAdjustDataInLine* seam : qAsConst(m_adjustSeams)) {
            if (seam->Type != target->Type)
                continue;
            // Sharing a single index counts as overlap; ranges that merely touch, such as 0-9 and
            // 10-20, do not.
            if (target->EndIndex < seam->StartIndex || seam->EndIndex < target->StartIndex)
                continue;
            // The seam grows to the union of both ranges and takes the new value throughout:
            // target 10-20 on seam 15-30 gives one seam 10-30.
            if (seam->StartIndex >= target->StartIndex)
                seam->StartIndex = target->StartIndex;
            if (seam->EndIndex < target->EndIndex)
                seam->EndIndex = target->EndIndex;
            seam->AdjustValue = value;
            overlapped = true;
        }
        if (!overlapped)
            m_adjustSeams.append(new SeamAdjustDataInLine(target->Type, target->StartIndex, target->EndIndex, value));
    }
    // One signal covers all targets, and none is sent when nothing is selected.
    if (!m_targetSeams.isEmpty())
        emit signal_adjustDataChanged(this);
    return true;
}

void AdjustRectZone::resetAdjustSeams(float value)
{
    qDeleteAll(m_adjustSeams);
    m_adjustSeams.clear();
    // Relies on the enum values from LeftBorder to RightBottomPos being consecutive; each type
    // gets one seam, with corners ending at index 0.
    for (int type = SeamAdjustDataInLine::LeftBorder; type <= SeamAdjustDataInLine::RightBottomPos; ++type) {
        const auto seam = static_cast<SeamAdjustDataInLine::SeamType>(type);
        m_adjustSeams.append(new SeamAdjustDataInLine(seam, 0, wholeEdgeEnd(seam), value));
    }
    emit signal_adjustDataChanged(this);
}

bool AdjustRectZone::clearTargetSeams()
{
    qDeleteAll(m_targetSeams);
    m_targetSeams.clear();
    return true;
}

bool AdjustRectZone::clearAdjustSeams()
{
    qDeleteAll(m_adjustSeams);
    m_adjustSeams.clear();
    return true;
}

void AdjustRectZone::removeTargetAdjustSeams()
{
    // Each target works on what the previous ones left. Seam 0-29 with target 10-19 is replaced by
    // 0-9 and 20-29, both with the old value; a fully covered seam disappears.
    for (const SeamAdjustDataInLine* target : qAsConst(m_targetSeams)) {
        QList<SeamAdjustDataInLine*> kept;
        for (SeamAdjustDataInLine* seam : qAsConst(m_adjustSeams)) {
            const bool covered = seam->Type == target->Type && target->StartIndex <= seam->EndIndex
                && seam->StartIndex <= target->EndIndex;
            if (!covered) {
                kept << seam;
                continue;
            }
            if (seam->StartIndex < target->StartIndex)
                kept << new SeamAdjustDataInLine(seam->Type, seam->StartIndex, target->StartIndex - 1,
                                                 seam->AdjustValue);
            if (seam->EndIndex > target->EndIndex)
                kept << new SeamAdjustDataInLine(seam->Type, target->EndIndex + 1, seam->EndIndex, seam->AdjustValue);
            // Deleted only now, since both remainders are built from its range and value.
            delete seam;
        }
        m_adjustSeams = kept;
    }
}

void AdjustRectZone::prepareForSave()
{
    // Target seams are not adopted, so the selection does not become part of the children to be
    // written.
    for (SeamAdjustDataInLine* seam : qAsConst(m_adjustSeams)) {
        seam->setObjectName(QStringLiteral("AdjustSeam"));
        seam->setParent(this);
    }
    m_cabinet->setParent(this);
}
