/*
 * Has the keeper look before and after the first redo, reapply after later ones and restore after
 * each undo.
 */
#include "GeometryKeepingCommand.h"

void GeometryKeepingCommand::redo()
{
    const bool first = !m_centres.captured();
    if (first)
        m_centres.beforeCabinets(keeperDocument(), keptCabinets());
    applyRedo();
    if (first)
        m_centres.after();
    else
        m_centres.reapply();
}

void GeometryKeepingCommand::undo()
{
    applyUndo();
    m_centres.restore();
}
