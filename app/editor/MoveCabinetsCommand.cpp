#include "MoveCabinetsCommand.h"

#include "CabinetControl.h"
#include "DeviceControl.h"
#include "LineControl.h"
#include "ScreenScene.h"

#include <vector>

MoveCabinetsCommand::MoveCabinetsCommand(QList<QGraphicsItem*> items, const QPointF& ptOffset, ScreenScene* scene,
                                         const QPointF& ptStart, const QPointF& ptEnd, bool skipFirstRedo,
                                         QUndoCommand* parent)
    : GeometryKeepingCommand(parent)
    , m_items(std::move(items))
    , m_offset(ptOffset)
    , m_scene(scene)
    , m_start(ptStart)
    , m_end(ptEnd)
    , m_skipFirstRedo(skipFirstRedo ? 1 : 0)
{
    m_cabinets.reserve(m_items.size());
    for (QGraphicsItem* item : qAsConst(m_items)) {
        if (CabinetControl* cabinet = qgraphicsitem_cast<CabinetControl*>(item)) {
            m_cabinets.append(cabinet);
        }
    }
}

MoveCabinetsCommand::~MoveCabinetsCommand() = default;

void MoveCabinetsCommand::applyRedo()
{
    if (m_skipFirstRedo) {
        m_skipFirstRedo = 0;
        return;
    }
    move(false);
}

void MoveCabinetsCommand::applyUndo()
{
    move(true);
}

void MoveCabinetsCommand::move(bool isUndo)
{
    if (!m_scene) {
        return;
    }
    // The moved cabinets and their announcements reach each device frame as
    // one batch: a frame recomputes once per step, not once per cabinet.
    QVector<DeviceControl*> frames;
    for (CabinetControl* cabinet : qAsConst(m_cabinets)) {
        DeviceControl* frame = cabinet->getDeviceControl();
        if (frame && !frames.contains(frame)) {
            frames.append(frame);
        }
    }
    for (DeviceControl* frame : qAsConst(frames)) {
        frame->beginCabinetMoves();
    }
    CabinetControl::holdPositionAnnouncements(true);
    m_scene->moveCabinets(m_items, m_offset, m_start, m_end, isUndo);
    CabinetControl::holdPositionAnnouncements(false);
    // One announcement per cabinet after the step. A free cabinet's
    // listeners are its frame and its lines: told directly, each line once
    // rather than once per end.
    std::vector<LineControl*> lines;
    lines.reserve(size_t(m_cabinets.size()) * 2);
    for (CabinetControl* cabinet : qAsConst(m_cabinets)) {
        if (cabinet->isInGroup()) {
            emit cabinet->cabinetPositionChanged(cabinet);
            continue;
        }
        if (DeviceControl* frame = cabinet->getDeviceControl())
            frame->cabinetPosChanged(cabinet);
        for (QGraphicsItem* item : {cabinet->getInLineItem(), cabinet->getOutLineItem()}) {
            auto* line = item ? qgraphicsitem_cast<LineControl*>(item) : nullptr;
            if (line && line->markForBatchUpdate())
                lines.push_back(line);
        }
    }
    for (LineControl* line : lines) {
        line->clearBatchMark();
        line->updateLinePosition();
    }
    for (DeviceControl* frame : qAsConst(frames)) {
        frame->endCabinetMoves();
    }
}

QList<QGraphicsItem*> MoveCabinetsCommand::keptCabinets() const
{
    return m_scene ? m_scene->getCabinetItems() : QList<QGraphicsItem*>();
}
