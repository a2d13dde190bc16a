#pragma once

#include "RotationCentreKeeper.h"

#include <QList>
#include <QUndoCommand>
#include <QVector>

#include <memory>

class ScreenDocument;

// One of the two marks around a macro whose steps change rotation centres or
// group geometry outside their own commands: the opening mark looks before
// the first redo, the closing mark keeps what changed, and undoing the
// opening mark (the macro's last undo) puts exactly that back.
class GeometryMarkCommand : public QUndoCommand
{
public:
    enum Role { Opening, Closing };
    GeometryMarkCommand(ScreenDocument* document, std::shared_ptr<RotationCentreKeeper> keeper, Role role,
                        QUndoCommand* parent = nullptr);
    // An opening mark that looks only at these cabinets.
    void limitTo(const QList<QGraphicsItem*>& cabinets);

    void redo() override;
    void undo() override;

private:
    ScreenDocument* m_document = nullptr;
    std::shared_ptr<RotationCentreKeeper> m_keeper;
    Role m_role = Opening;
    bool m_done = false;
    bool m_limited = false;
    QVector<CabinetId> m_cabinets;
};
