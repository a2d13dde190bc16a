#pragma once

#include "MultiBatchAreaStates.h"

#include <QList>
#include <QRect>
#include <QString>

#include <vector>

class CabinetInfo;
class SingleBatchData;

// The screen page's refresh of every card's area states at once, on the
// records alone: the page hands in its cards, the batches and the screen,
// and gets back which cards changed.
namespace MultiBatchAreaRefresh {

// The cards of the page in the order the area states list them (see
// MultiBatchAreaStates::sync): each one's cabinet, its state lists and
// whether its areas cover it whole (a covered card opens no detail view).
class Cards
{
public:
    virtual ~Cards() = default;
    virtual const CabinetInfo* cabinet(int index) const = 0;
    virtual const QList<QRect>& stateRects(int index, int state) const = 0;
    // Whether the card's list of that state changed.
    virtual bool takeStateRects(int index, int state, const QList<QRect>& rects) = 0;
    virtual void setCovered(int index, bool covered) = 0;
};

// Every card's states as a full rebuild leaves them: 1, 2 and 3 the
// selected batch's drawn samples, applies and adjusted ones of both
// (left alone when no batch is selected), 4, 5 and 6 the other batches',
// where drawn means on this screen and not empty, a whole card from its
// origin; and whether all areas on the card, each as drawn, cover every
// pixel of it. A list equal to the card's is not handed over. states must
// be synced to the cards. Returns the indexes of the cards that changed.
std::vector<int> refresh(MultiBatchAreaStates& states, const QString& screen, const SingleBatchData* selected,
                         const QList<SingleBatchData*>& others, Cards& cards);

// The gathering arrays of the page's refreshes, kept between refreshes and
// pages (the GUI thread's only): a large screen's arrays are not laid out
// afresh every time.
MultiBatchAreaStates::Gather& gatherScratch();

} // namespace MultiBatchAreaRefresh
