#include "MultiBatchAreaRefresh.h"

#include "MultiBatchAreaRules.h"
#include "MultiBatchViewMath.h"
#include "ScanBoardRegionInfo.h"
#include "ScanBoardSelectedAreaInfo.h"
#include "SingleBatchData.h"

#include "CabinetInfo.h"

namespace MultiBatchAreaRefresh {

namespace {

MultiBatchAreaStates::Runs& runsScratch()
{
    static MultiBatchAreaStates::Runs scratch;
    return scratch;
}

} // namespace

MultiBatchAreaStates::Gather& gatherScratch()
{
    static MultiBatchAreaStates::Gather scratch;
    return scratch;
}

std::vector<int> refresh(MultiBatchAreaStates& states, const QString& screen, const SingleBatchData* selected,
                         const QList<SingleBatchData*>& others, Cards& cards)
{
    const int screenIndex = states.screenIndex(screen);
    // Channels: the other batches' drawn samples, applies and adjusted ones
    // (states 4, 5, 6), the selected batch's (1, 2, 3), and the remaining
    // areas on the card, for the coverage only. The drawn lists hold this
    // screen's non-empty areas, a whole card from its origin; the coverage
    // takes every area on the card as drawn: the drawn ones through their
    // drawn channels, the rest through the last channel.
    enum { OtherSamples, OtherApplies, OtherAdjusted, OwnSamples, OwnApplies, OwnAdjusted, Covering, Channels };
    MultiBatchAreaStates::Runs& runs = runsScratch();
    runs.reset(Channels, states.slotCount());
    // Each area is read once: its card, its first rectangle, its flag.
    auto gather = [&](const QList<ScanBoardSelectedAreaInfo*>& list, int drawnTo, int adjusted) {
        runs.beginList();
        const std::vector<int>* known = states.knownSlotsOf(list);
        std::vector<int> found;
        if (!known)
            found.reserve(size_t(list.size()));
        for (int i = 0; i < list.size(); ++i) {
            const ScanBoardSelectedAreaInfo* a = list.at(i);
            const int slot = known ? (*known)[size_t(i)] : (a ? states.slotOf(*a) : -1);
            if (!known)
                found.push_back(slot);
            if (!a || slot < 0)
                continue;
            const QRect first = MultiBatchAreaRules::firstRect(*a);
            const ScanBoardRegionInfo* region = a->getScanBoardInfo();
            const QRect drawn = region && first.width() >= region->getWidth() && first.height() >= region->getHeight()
                                    ? QRect(0, 0, first.width(), first.height())
                                    : first;
            const bool here = states.slotOnScreen(slot, screenIndex) && !a->SelectedRectInSB.isEmpty();
            runs.add(slot, here ? drawnTo : int(Covering), here && a->IsAreaApplied ? adjusted : -1, drawn);
        }
        if (!known)
            states.remember(list, std::move(found));
    };
    // The adjusted ones of the other batches: every sample list first, then every apply list.
    for (SingleBatchData* other : others)
        gather(other->getListAreaInfo(), OtherSamples, OtherAdjusted);
    for (SingleBatchData* other : others)
        gather(other->getListApplyAreaInfo(), OtherApplies, OtherAdjusted);
    if (selected) {
        gather(selected->getListAreaInfo(), OwnSamples, OwnAdjusted);
        gather(selected->getListApplyAreaInfo(), OwnApplies, OwnAdjusted);
    }
    // Lists in the items' order (the usual case) are walked along with the
    // items; any other order is sorted by card first.
    const bool alongItems = runs.ordered() && states.itemSlotsRise();
    MultiBatchAreaStates::Gather& g = gatherScratch();
    if (alongItems) {
        runs.startWalk();
    } else {
        g.reset(Channels, states.slotCount());
        runs.feed(g);
        g.finish();
    }
    static const int targets[] = {4, 5, 6, 1, 2, 3};
    const int painted = selected ? 6 : 3;
    // Channels without any rectangle are not looked at per item.
    bool filled[Channels];
    for (int c = 0; c < Channels; ++c)
        filled[c] = !runs.channelEmpty(c);
    static const int coverage[] = {OwnSamples, OwnApplies, OtherSamples, OtherApplies, Covering};
    MultiBatchAreaStates::Lists lists[6];
    const int total = states.itemCount();
    std::vector<int> changed;
    for (int i = 0; i < total; ++i) {
        const CabinetInfo* cabinet = cards.cabinet(i);
        if (!cabinet)
            continue;
        const int slot = states.itemSlot(i);
        int counts[Channels] = {};
        const QRect* rects[Channels] = {};
        if (alongItems)
            runs.take(slot);
        for (int c = 0; c < Channels; ++c)
            if (filled[c])
                rects[c] = alongItems ? runs.rects(c, &counts[c]) : g.rects(c, slot, &counts[c]);
        bool itemChanged = false;
        for (int c = 0; c < painted; ++c) {
            const int target = targets[c];
            const QList<QRect>& have = cards.stateRects(i, target);
            if (counts[c] == 0) {
                if (!have.isEmpty())
                    itemChanged |= cards.takeStateRects(i, target, QList<QRect>());
                continue;
            }
            // Neighbouring cards mostly hold the very list set last: comparing
            // with it reads no rectangle of the item.
            MultiBatchAreaStates::Lists& shared = lists[c];
            if (shared.holds(have, rects[c], counts[c]))
                continue;
            if (!MultiBatchAreaStates::same(have, rects[c], counts[c]))
                itemChanged |= cards.takeStateRects(i, target, shared.of(rects[c], counts[c]));
        }
        if (itemChanged)
            changed.push_back(i);
        // Covered means every pixel: overlapping areas count once. One area
        // over the whole card settles it without a region.
        const QRect whole(0, 0, int(cabinet->getWidth()), int(cabinet->getHeight()));
        bool covered = false;
        bool any = false;
        if (!whole.isEmpty())
            for (int c : coverage)
                for (int k = 0; k < counts[c] && !covered; ++k) {
                    any = true;
                    covered = MultiBatchAreaStates::holdsWhole(rects[c][k], whole);
                }
        if (!covered && any) {
            QList<QRect> all;
            for (int c : coverage)
                all += MultiBatchAreaStates::toList(rects[c], counts[c]);
            covered = MultiBatchViewMath::coversWhole(all, whole.width(), whole.height());
        }
        cards.setCovered(i, covered);
    }
    return changed;
}

} // namespace MultiBatchAreaRefresh
