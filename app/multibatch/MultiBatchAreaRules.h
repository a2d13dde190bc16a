#pragma once

#include <QHash>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

#include <functional>

class BatchStateData;
class CabinetInfo;
class LampPanelInfo;
class ScanBoardSelectedAreaInfo;
class SingleBatchData;

// The area rules of the multi-batch page as plain functions: the records a
// new area gets, where an area lies, its rectangles, and which of the four
// area operations a selection offers.
namespace MultiBatchAreaRules {

constexpr int CellOrigin = 50;

// Position of the cabinet (or of one of its cells) in its sending device's
// picture: scene position minus device point, offsets and screen offsets,
// truncated toward zero.
QPoint devicePicturePosition(const CabinetInfo& cabinet, const QPoint& devicePoint,
                             const LampPanelInfo* cell = nullptr);
// A new area on the cabinet's card, whole or one cell; the caller owns it.
// Whole-cabinet sample areas take the screen offsets too, as apply areas and
// the reported selection do: one cabinet has one position in the picture.
ScanBoardSelectedAreaInfo* newArea(const CabinetInfo& cabinet, const QPoint& devicePoint, const LampPanelInfo* cell);
// The state record that goes with a new sample area.
BatchStateData* newSampleState(const CabinetInfo& cabinet, const LampPanelInfo* cell);
bool liesOnCabinet(const ScanBoardSelectedAreaInfo& area, const CabinetInfo& cabinet);
// The card an area lies on, or a cabinet's card, as one key: equal keys
// exactly when liesOnCabinet holds. An index by it makes a refresh of a
// large screen one pass instead of cabinets times areas.
QString cardKey(const ScanBoardSelectedAreaInfo& area);
QString cardKey(const CabinetInfo& cabinet);
using AreaIndex = QHash<QString, QList<ScanBoardSelectedAreaInfo*>>;
AreaIndex indexByCard(const QList<ScanBoardSelectedAreaInfo*>& areas);
// The first rectangle; a rectangle at least the card's size paints the whole card.
QList<QRect> areaRects(const QList<ScanBoardSelectedAreaInfo*>& areas, bool adjustedOnly);
QRect firstRect(const ScanBoardSelectedAreaInfo& area);
// The cell of a detail grid in card coordinates.
QRect cellRect(const LampPanelInfo& cell);

struct HitFlags
{
    bool sample = false;
    bool otherSample = false;
    bool apply = false;
    bool otherApply = false;
    bool any() const { return sample || otherSample || apply || otherApply; }
};

struct Operations
{
    bool addToSample = false;
    bool addToApply = false;
    bool removeSample = false;
    bool removeApply = false;
    bool operator==(const Operations& o) const
    {
        return addToSample == o.addToSample && addToApply == o.addToApply && removeSample == o.removeSample
               && removeApply == o.removeApply;
    }
};

// The flag table. Nothing selected or no batch selected offer nothing; a
// run under way (operation type 1000) and a page in running mode never
// offer the sample operations. The apply ones stay: a run started from an
// adjustment file brings no apply areas, and Apply needs some.
Operations decideOperations(bool anySelected, bool batchSelected, const HitFlags& hits, bool adjustmentStarted,
                            bool runUnderWay, bool runningMode);

// The file keeps a batch's sample area only as its state record: the
// rectangle of a whole cabinet in the screen. Each batch whose state
// records all lie on a cabinet of the list gets its sample areas back
// (a cell of a cabinet cannot be told from the record and is left out).
void placeSampleAreas(const QList<SingleBatchData*>& batches, const QList<CabinetInfo*>& cabinets,
                      const std::function<QPoint(CabinetInfo*)>& devicePoint);

} // namespace MultiBatchAreaRules
