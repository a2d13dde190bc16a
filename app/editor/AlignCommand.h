#pragma once

#include "RecordIds.h"
#include "RotationCentreKeeper.h"

#include <QList>
#include <QUndoCommand>
#include <QVector>

class QGraphicsItem;
class ScreenDocument;

// Parent of the alignment moves; the device frames of its cabinets are held
// while its children move them, and their lines recompute their end points
// after. Cabinets of no group are kept as they stood before the first redo,
// and the undo puts them back as one batch instead of moving each back.
class AlignCommand : public QUndoCommand
{
public:
    AlignCommand(ScreenDocument* document, const QList<QGraphicsItem*>& items, QUndoCommand* parent = nullptr);
    ~AlignCommand() override;

    void redo() override;
    void undo() override;

private:
    ScreenDocument* m_document = nullptr;
    QVector<CabinetId> m_cabinets;
    bool m_freeOnly = true;
    RotationCentreKeeper m_ownCentres;
};
