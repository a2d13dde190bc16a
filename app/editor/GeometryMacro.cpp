#include "GeometryMacro.h"

#include "GeometryMarkCommand.h"
#include "RotationCentreKeeper.h"
#include "ScreenScene.h"

#include <QUndoStack>

GeometryMacro::GeometryMacro(ScreenScene* scene)
    : m_scene(scene)
{
}

GeometryMacro::~GeometryMacro() = default;

void GeometryMacro::begin(const QList<QGraphicsItem*>& cabinets)
{
    QUndoStack* stack = m_scene->getUndoStack();
    stack->beginMacro(QString());
    auto keeper = std::make_shared<RotationCentreKeeper>();
    m_keepers.append(keeper);
    auto* opening = new GeometryMarkCommand(m_scene, keeper, GeometryMarkCommand::Opening);
    if (!cabinets.isEmpty())
        opening->limitTo(cabinets);
    stack->push(opening);
}

void GeometryMacro::end()
{
    QUndoStack* stack = m_scene->getUndoStack();
    if (!m_keepers.isEmpty())
        stack->push(new GeometryMarkCommand(m_scene, m_keepers.takeLast(), GeometryMarkCommand::Closing));
    stack->endMacro();
}
