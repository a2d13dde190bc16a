// The group numbers of the document's records.

#include "ScreenDocument.h"

#include "CabinetControl.h"
#include "CabinetInfo.h"
#include "EditorLog.h"
#include "GroupControl.h"

#include <QSet>

#include <climits>

namespace {

unsigned int s_groupCounter = 0;

} // namespace

bool ScreenDocument::groupNumberAvailable()
{
    // Numbers stay positive ints (the group item's number) and never wrap
    // to 0, which means "no group" in a record.
    if (s_groupCounter >= static_cast<unsigned int>(INT_MAX)) {
        qCWarning(lcEditor) << "no group number left; the largest loaded group number is" << s_groupCounter;
        return false;
    }
    return true;
}

unsigned int ScreenDocument::takeGroupNumber()
{
    // A name another group of this screen already carries (renamed or
    // loaded) is passed over, so that names stay unique.
    QSet<QString> names;
    for (GroupControl* group : qAsConst(m_groups)) {
        names.insert(group->getGroupName());
    }
    do {
        ++s_groupCounter;
    } while (s_groupCounter < static_cast<unsigned int>(INT_MAX)
             && names.contains(QStringLiteral("Group%1").arg(s_groupCounter)));
    return s_groupCounter;
}

void ScreenDocument::noteLoadedGroupNumber(unsigned int number)
{
    if (s_groupCounter < number) {
        s_groupCounter = number;
    }
}

QMap<unsigned int, QList<QGraphicsItem*>> ScreenDocument::cabinetsByGroupNumber(const QList<CabinetControl*>& cabinets)
{
    QMap<unsigned int, QList<QGraphicsItem*>> byNumber;
    for (CabinetControl* cabinet : cabinets) {
        const unsigned int number = cabinet ? cabinet->getCabinetInfo()->getGroupID() : 0;
        if (number != 0) {
            byNumber[number].append(cabinet);
        }
    }
    return byNumber;
}
