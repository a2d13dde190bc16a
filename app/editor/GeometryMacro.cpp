/*
 * Opens and closes undo macros with a mark command at each end, the two sharing one keeper, so
 * each begin() needs its end().
 */
#include "GeometryMacro.h"

#include "GeometryMarkCommand.h"
#include "RotationCentreKeeper.h"
#include "ScreenDocument.h"

#include <QUndoStack>

GeometryMacro::GeometryMacro(ScreenDocument* document)
    : m_document(document)
{
}

GeometryMacro::~GeometryMacro() = default;

void GeometryMacro::begin(const QList<QGraphicsItem*>& cabinets)
{
    QUndoStack* stack = m_document->undoStack();
    stack->beginMacro(QString());
    auto keeper = std::make_shared<RotationCentreKeeper>();
    m_keepers.append(keeper);
    auto* opening = new GeometryMarkCommand(m_document, keeper, GeometryMarkCommand::Opening);
    if (!cabinets.isEmpty())
        opening->limitTo(cabinets);
    stack->push(opening);
}

void GeometryMacro::end()
{
    QUndoStack* stack = m_document->undoStack();
    // Pushed before endMacro(), so that the mark is the last step inside this macro. Taking the
    // last keeper pairs it with the innermost open begin().
    if (!m_keepers.isEmpty())
        stack->push(new GeometryMarkCommand(m_document, m_keepers.takeLast(), GeometryMarkCommand::Closing));
    stack->endMacro();
}
