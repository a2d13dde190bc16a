// Chain walks, taking cabinets and lines out of their chains, deleting a
// cabinet with its lines, and breaking and reversing connection lines. The
// numbers a line deletion gives are ChainNumbering's.

#include "ScreenScene.h"

#include "AddLineCommand.h"
#include "CabinetControl.h"
#include "CabinetInfo.h"
#include "ChainNumbering.h"
#include "DeleteLineCommand.h"
#include "DeleteOneCabinetFromDevice.h"
#include "DeviceBaseInfo.h"
#include "DeviceControl.h"
#include "GroupControl.h"
#include "LineControl.h"
#include "UnGroupCommand.h"
#include "deleteCabinetCommand.h"
#include "removeCabinetFromGroupCommand.h"
#include "setConnectIDCommand.h"
#include "updateCabinetLineCommand.h"
#include "updateLineCommand.h"

#include <QMap>
#include <QUndoStack>

#include <algorithm>

using ChainNumbering::asCabinet;
using ChainNumbering::asLine;
using ChainNumbering::connectOf;
using ChainNumbering::inLineOf;
using ChainNumbering::outLineOf;

// ---- walks ------------------------------------------------------------------

QList<QGraphicsItem*> ScreenScene::getPreviousCabinets(QGraphicsItem* item)
{
    return ChainNumbering::previousCabinets(item);
}

QList<QGraphicsItem*> ScreenScene::getNextCabinets(QGraphicsItem* item)
{
    return ChainNumbering::nextCabinets(item);
}

QGraphicsItem* ScreenScene::getLastCabinetOfPort(QGraphicsItem* cabinet, const QList<QGraphicsItem*>& skip)
{
    return ChainNumbering::lastCabinetOfPort(cabinetsInScene(), cabinet, skip);
}

// ---- taking items out of chains --------------------------------------------

void ScreenScene::unlinkItem(QGraphicsItem* item, bool reversing, bool rewiring)
{
    if (CabinetControl* cabinet = asCabinet(item)) {
        CabinetControl* previous = nullptr;
        CabinetControl* next = nullptr;
        if (LineControl* in = inLineOf(cabinet)) {
            previous = asCabinet(in->getStartItem());
            m_wiring.push(new DeleteLineCommand(m_document, in, reversing, rewiring, false));
        }
        if (LineControl* out = outLineOf(cabinet)) {
            next = asCabinet(out->getEndItem());
            m_wiring.push(new DeleteLineCommand(m_document, out, reversing, rewiring, false));
        }
        if (previous && next)
            m_wiring.push(new AddLineCommand(m_document, new LineControl(previous, next), reversing));
        return;
    }
    LineControl* line = asLine(item);
    if (!line)
        return;
    if (line->getStartItem() && line->getEndItem()) {
        m_wiring.push(new DeleteLineCommand(m_document, line, reversing, rewiring, true));
        return;
    }
    // A half line is no link of any chain: it leaves the scene at once, but
    // is kept alive with the scene because a command may still point at it.
    removeItemNoUndo(line, true);
    m_lineRecords.keepDetached(line);
}

void ScreenScene::deleteCabinetItem(QGraphicsItem* item)
{
    CabinetControl* cabinet = asCabinet(item);
    if (!cabinet)
        return;
    m_wiring.begin();
    if (cabinet->hasOutLine() && !cabinet->hasInLine())
        m_chainHeadRemoved = true;
    m_cabinetRemoved = true;

    CabinetControl* previous = nullptr;
    CabinetControl* next = nullptr;
    if (LineControl* in = inLineOf(cabinet)) {
        previous = asCabinet(in->getStartItem());
        m_wiring.push(new DeleteLineCommand(m_document, in, false, true, false));
    }
    if (LineControl* out = outLineOf(cabinet)) {
        next = asCabinet(out->getEndItem());
        m_wiring.push(new DeleteLineCommand(m_document, out, false, true, false));
    }
    if (previous && next)
        m_wiring.push(new AddLineCommand(m_document, new LineControl(previous, next), false));
    // A deleted cabinet leaves its group; the last one dissolves it.
    if (GroupControl* group = getGroupOfItem(cabinet)) {
        if (group->getItemCount() == 1) {
            m_wiring.push(new UnGroupCommand(m_document, group, group->getItems()));
        } else {
            m_wiring.push(new removeCabinetFromGroupCommand(m_document, group, cabinet));
            reanchorGroupRotation(group, group->getRotationCenterControl());
        }
    }
    m_wiring.push(new deleteCabinetCommand(m_document, cabinet));
    m_wiring.end();
}

// ---- renumbering of a line deletion -----------------------------------------

void ScreenScene::applyLineDeletion(QGraphicsItem* lineItem, const QList<QGraphicsItem*>& stored, bool deleting,
                                    bool reversing, bool rewiring, bool lineItself)
{
    const bool reversed = lineItem && (lineItem == m_reversingLine || m_lineRecords.isReversed(lineItem));
    ChainNumbering::applyLineDeletion(*m_document, lineItem, stored, deleting, reversing, rewiring, lineItself,
                                      reversed);
}

// ---- breaking ---------------------------------------------------------------

void ScreenScene::cabinetDelLineAction()
{
    m_wiring.begin();
    deleteSelectedLines();
    m_wiring.end();
}

void ScreenScene::deleteSelectedLines()
{
    const QList<QGraphicsItem*> selection = selectedItems();
    m_selectedItems.clear();
    QList<LineControl*> lines;
    for (QGraphicsItem* item : selection) {
        if (asCabinet(item))
            m_selectedItems.append(item);
        else if (LineControl* line = asLine(item))
            lines.append(line);
    }
    if (m_selectedItems.isEmpty() && lines.isEmpty()) {
        emit updateStatusBarMessage(tr("当前没有选中箱体或连线，不能断开连线"), false);
        return;
    }
    m_wiring.begin();

    if (m_selectedItems.isEmpty()) {
        // Only the line nearest the chain's head is broken; on equal numbers
        // the line selected later wins.
        LineControl* chosen = nullptr;
        quint16 best = 0xFFFF;
        for (LineControl* line : qAsConst(lines)) {
            const quint16 connect = connectOf(line->getStartItem());
            if (!chosen || connect <= best) {
                chosen = line;
                best = connect;
            }
        }
        unlinkItem(chosen, false, false);
        lines.first()->setSelected(true);
        m_wiring.end();
        emit sceneHasChangedSignal(this);
        updateScreenData();
        return;
    }

    if (m_selectedItems.size() == 1) {
        CabinetControl* cabinet = asCabinet(m_selectedItems.first());
        if (!cabinet->getDeviceControl()) {
            m_wiring.end();
            return;
        }
        if (!cabinet->hasInLine()) {
            if (!cabinet->hasOutLine())
                m_wiring.push(new DeleteOneCabinetFromDevice(m_document, cabinet, makeCurrentPortRecord()));
            else
                unlinkItem(cabinet, false, false);
            cabinet->setSelected(true);
            m_wiring.end();
            emit sceneHasChangedSignal(this);
            updateScreenData();
            return;
        }
    }

    // Tail end first, so that each cut sees its chain below already cut.
    QList<QGraphicsItem*> ordered = m_selectedItems;
    std::sort(ordered.begin(), ordered.end(),
              [](QGraphicsItem* a, QGraphicsItem* b) { return connectOf(a) > connectOf(b); });
    m_selectedItems = ordered;
    for (QGraphicsItem* item : qAsConst(ordered)) {
        CabinetControl* cabinet = asCabinet(item);
        if (!cabinet->getDeviceControl())
            continue;
        if (cabinet->hasLine())
            unlinkItem(cabinet, false, false);
        else
            m_wiring.push(new DeleteOneCabinetFromDevice(m_document, cabinet, makeCurrentPortRecord()));
    }
    // The broken cabinets leave their chains as an undoable change; their
    // offsets were cleared by the line and device commands above.
    for (QGraphicsItem* item : qAsConst(ordered)) {
        if (connectOf(item) != 0xFFFF)
            m_wiring.push(new setConnectIDCommand(m_document, asCabinet(item), 0xFFFF));
    }
    for (QGraphicsItem* item : qAsConst(ordered))
        item->setSelected(true);
    m_wiring.end();
    emit sceneHasChangedSignal(this);
    updateScreenData();
}

// ---- reversing --------------------------------------------------------------

void ScreenScene::revolveLine()
{
    const QList<QGraphicsItem*> selection = selectedItems();
    if (selection.isEmpty()) {
        emit updateStatusBarMessage(tr("当前没有选中箱体或连线，不能反转连线"), false);
        return;
    }
    QList<LineControl*> lines;
    QList<QGraphicsItem*> cabinets;
    for (QGraphicsItem* item : selection) {
        if (LineControl* line = asLine(item))
            lines.append(line);
        else if (CabinetControl* cabinet = asCabinet(item))
            if (cabinet->getDeviceControl())
                cabinets.append(item);
    }

    if (lines.size() == 1) {
        revolveSingleLine(lines.first());
    } else if (!cabinets.isEmpty()) {
        revolveCabinetRuns(cabinets);
        for (QGraphicsItem* item : qAsConst(cabinets))
            item->setSelected(true);
    } else if (lines.size() >= 2) {
        emit updateStatusBarMessage(tr("反转连线只能操作连续箱体或单个连线。"), false);
    }
    updateScreenData();
}

void ScreenScene::revolveSingleLine(LineControl* line)
{
    CabinetControl* a = asCabinet(line->getStartItem());
    CabinetControl* b = asCabinet(line->getEndItem());
    if (!a || !b)
        return;
    m_wiring.begin();
    m_reversingLine = line;
    LineControl* before = inLineOf(a);
    LineControl* after = outLineOf(b);
    m_lineRecords.markReversed(line, before, after);
    CabinetControl* z = before ? asCabinet(before->getStartItem()) : nullptr;
    CabinetControl* d = after ? asCabinet(after->getEndItem()) : nullptr;

    unlinkItem(line, true, false);
    if (before)
        unlinkItem(before, true, false);
    if (after)
        unlinkItem(after, true, false);

    if (before)
        linkCabinets(z, b, true, true);
    linkCabinets(b, a, true, true);
    if (after)
        linkCabinets(a, d, false, true);
    m_wiring.end();
}

bool ScreenScene::groupRunsByPort(const QList<QGraphicsItem*>& cabinets, PortGroups& runs)
{
    if (cabinets.isEmpty())
        return false;
    // Device key "<device index><port name>" in text order, then Port.
    QMap<QString, QMap<quint8, QList<QGraphicsItem*>>> byDevice;
    for (QGraphicsItem* item : cabinets) {
        CabinetControl* cabinet = asCabinet(item);
        if (!cabinet)
            continue;
        CabinetInfo* info = cabinet->getCabinetInfo();
        DeviceBaseInfo* device = info->getDeviceInfo();
        const QString key = QString::number(device ? device->getDeviceID() : -1)
            + (device ? device->getCommPortName() : QString());
        byDevice[key][static_cast<quint8>(info->getUnPortID())].append(item);
    }
    for (auto device = byDevice.begin(); device != byDevice.end(); ++device) {
        for (auto port = device->begin(); port != device->end(); ++port) {
            QList<QGraphicsItem*> run = port.value();
            sortByConnect(run);
            runs.append(qMakePair(portKeyOfCabinet(asCabinet(run.first())), run));
        }
    }
    return true;
}

void ScreenScene::revolveCabinetRuns(const QList<QGraphicsItem*>& cabinets)
{
    PortGroups runs;
    if (!groupRunsByPort(cabinets, runs))
        return;
    m_wiring.begin();
    for (const auto& run : qAsConst(runs))
        revolveCabinetRun(run.second);
    m_wiring.end();
}

bool ScreenScene::checkRevolvableRun(QList<QGraphicsItem*>& run)
{
    sortByConnect(run);
    if (run.size() == 1) {
        emit updateStatusBarMessage(tr("只选中一个箱体不能反转连线。"), false);
        return false;
    }
    const quint16 first = connectOf(run.first());
    const quint16 last = connectOf(run.last());
    const QSet<QGraphicsItem*> members(run.cbegin(), run.cend());
    for (QGraphicsItem* item : qAsConst(run)) {
        CabinetControl* cabinet = asCabinet(item);
        LineControl* in = inLineOf(cabinet);
        LineControl* out = outLineOf(cabinet);
        QGraphicsItem* before = in ? in->getStartItem() : nullptr;
        QGraphicsItem* after = out ? out->getEndItem() : nullptr;
        if ((before && connectOf(before) >= first && !members.contains(before))
            || (after && connectOf(after) <= last && !members.contains(after))) {
            emit updateStatusBarMessage(tr("反转连线只能操作连续箱体或单个连线。"), false);
            return false;
        }
    }
    return true;
}

void ScreenScene::revolveCabinetRun(const QList<QGraphicsItem*>& cabinets)
{
    QList<QGraphicsItem*> run;
    for (QGraphicsItem* item : cabinets)
        if (asCabinet(item))
            run.append(item);
    if (run.isEmpty() || !checkRevolvableRun(run))
        return;

    CabinetControl* first = asCabinet(run.first());
    CabinetControl* last = asCabinet(run.last());
    const int n = run.size();
    const int h = n / 2;
    const int m = n - h;
    const quint16 span = static_cast<quint16>(connectOf(last) - connectOf(first));

    m_wiring.begin();
    for (int i = 0; i < h; ++i)
        m_wiring.push(new setConnectIDCommand(m_document, asCabinet(run[i]),
                                              static_cast<quint16>(connectOf(run[i]) + span - 2 * i)));
    for (int j = 0; j < m; ++j)
        m_wiring.push(
            new setConnectIDCommand(m_document, asCabinet(run[h + j]),
                                    static_cast<quint16>(connectOf(run[h + j]) + 2 * (m - 1) - span - 2 * j)));

    const QSet<QGraphicsItem*> members(run.cbegin(), run.cend());
    QList<LineControl*> inner;
    for (QGraphicsItem* item : qAsConst(run)) {
        LineControl* out = outLineOf(asCabinet(item));
        if (out && members.contains(out->getEndItem()))
            inner.append(out);
    }

    if (LineControl* in = inLineOf(first))
        m_wiring.push(new updateLineCommand(in, asCabinet(in->getStartItem()), last));
    else
        m_wiring.push(new updateCabinetLineCommand(last, true, false));
    if (LineControl* out = outLineOf(last))
        m_wiring.push(new updateLineCommand(out, first, asCabinet(out->getEndItem())));
    else
        m_wiring.push(new updateCabinetLineCommand(first, false, true));

    for (int i = 0; i < inner.size() && i + 1 < run.size(); ++i)
        m_wiring.push(new updateLineCommand(inner[i], asCabinet(run[i + 1]), asCabinet(run[i])));
    m_wiring.end();
}
