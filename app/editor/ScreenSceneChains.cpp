// Chain walks, deleting a cabinet with its lines, breaking and reversing
// lines: ChainNumbering's and ChainEditor's, with the scene's selection.

#include "ScreenScene.h"

#include "CabinetControl.h"
#include "ChainEditor.h"
#include "ChainNumbering.h"
#include "GroupControl.h"
#include "GroupEditing.h"
#include "LineControl.h"
#include "deleteCabinetCommand.h"

using ChainNumbering::asCabinet;

// Chain questions go to ChainNumbering and edits to the object that chainEditor() returns, while
// the scene supplies its cabinets, its selection and the status messages. Deleting a cabinet and
// breaking lines run between m_wiring.begin() and end(), and these pairs nest:
// cabinetDelLineAction opens one around deleteSelectedLines, which opens its own.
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

void ScreenScene::unlinkItem(QGraphicsItem* item, bool reversing, bool rewiring)
{
    chainEditor().unlink(item, reversing, rewiring);
}

void ScreenScene::deleteCabinetItem(QGraphicsItem* item)
{
    CabinetControl* cabinet = asCabinet(item);
    if (!cabinet)
        return;
    m_wiring.begin();
    // A cabinet with a line out but none in starts its chain. This is asked before the unlink,
    // which works on those very lines and could change the answer. A cabinet with no lines leaves
    // the flag as it was.
    if (cabinet->hasOutLine() && !cabinet->hasInLine())
        m_chainHeadRemoved = true;
    m_cabinetRemoved = true;
    chainEditor().unlink(cabinet, false, true);
    // A deleted cabinet leaves its group; the last one dissolves it.
    if (GroupControl* group
        = GroupEditing::leaveGroup(*m_document, cabinet, [this](QUndoCommand* step) { m_wiring.push(step); }))
        reanchorGroupRotation(group, group->getRotationCenterControl());
    // Pushed after the steps for the lines and the group: undo runs backwards, so the cabinet is
    // back before they are given back to it.
    m_wiring.push(new deleteCabinetCommand(m_document, m_document->idOf(cabinet)));
    m_wiring.end();
}

void ScreenScene::applyLineDeletion(QGraphicsItem* lineItem, const QList<QGraphicsItem*>& stored, bool deleting,
                                    bool reversing, bool rewiring, bool lineItself)
{
    // A line counts as reversed while m_reversingLine names it as well as once its record says so;
    // a null line does not.
    const bool reversed = lineItem && (lineItem == m_reversingLine || m_lineRecords.isReversed(lineItem));
    ChainNumbering::applyLineDeletion(*m_document, lineItem, stored, deleting, reversing, rewiring, lineItself,
                                      reversed);
}

void ScreenScene::cabinetDelLineAction()
{
    m_wiring.begin();
    deleteSelectedLines();
    m_wiring.end();
}

void ScreenScene::deleteSelectedLines()
{
    const QList<QGraphicsItem*> selection = selectedItems();
    // Overwritten even when the message below follows, so a selection without cabinets also
    // empties m_selectedItems.
    m_selectedItems = ChainEditor::cabinetsAmong(selection);
    const QList<LineControl*> lines = ChainEditor::linesAmong(selection);
    if (m_selectedItems.isEmpty() && lines.isEmpty()) {
        emit updateStatusBarMessage(tr("当前没有选中箱体或连线，不能断开连线"), false);
        return;
    }
    m_wiring.begin();
    const ChainEditor::Broken broken = chainEditor().breakSelection(m_selectedItems, lines, makeCurrentPortRecord());
    for (QGraphicsItem* item : broken.reselect)
        item->setSelected(true);
    m_wiring.end();
    if (broken.changed) {
        emit sceneHasChangedSignal(this);
        updateScreenData();
    }
}

void ScreenScene::revolveLine()
{
    const QList<QGraphicsItem*> selection = selectedItems();
    if (selection.isEmpty()) {
        emit updateStatusBarMessage(tr("当前没有选中箱体或连线，不能反转连线"), false);
        return;
    }
    const QList<LineControl*> lines = ChainEditor::linesAmong(selection);
    QList<QGraphicsItem*> cabinets;
    for (QGraphicsItem* item : ChainEditor::cabinetsAmong(selection))
        if (asCabinet(item)->getDeviceControl())
            cabinets.append(item);

    // A single line wins over cabinets selected with it: one line and three cabinets in a device
    // frame reverse only the line. Two lines with those cabinets go to reverseRuns, and two lines
    // alone are refused.
    if (lines.size() == 1) {
        chainEditor().reverseLine(lines.first(), m_reversingLine);
    } else if (!cabinets.isEmpty()) {
        chainEditor().reverseRuns(cabinets, [this](ChainEditor::Refusal refusal) {
            emit updateStatusBarMessage(refusal == ChainEditor::Refusal::SingleCabinet
                                            ? tr("只选中一个箱体不能反转连线。")
                                            : tr("反转连线只能操作连续箱体或单个连线。"),
                                        false);
        });
        for (QGraphicsItem* item : qAsConst(cabinets))
            item->setSelected(true);
    } else if (lines.size() >= 2) {
        emit updateStatusBarMessage(tr("反转连线只能操作连续箱体或单个连线。"), false);
    }
    updateScreenData();
}
