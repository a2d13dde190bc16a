// The group numbers of the document's records.

#include "ScreenDocument.h"

#include "CabinetControl.h"
#include "CabinetInfo.h"
#include "EditorLog.h"
#include "GroupControl.h"
#include "GroupRecord.h"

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

// ---- making and dissolving --------------------------------------------------------

bool ScreenDocument::knowsGroup(GroupId group) const
{
    return m_groupsByKey.contains(group);
}

void ScreenDocument::writeMembership(const QVector<CabinetId>& members, const GroupFields& fields, bool joins,
                                     const QColor& colour)
{
    for (CabinetId id : members) {
        CabinetInfo* record = cabinetRecord(id);
        if (!record)
            continue;
        if (joins)
            grouprecord::join(record, fields.number, fields.name, colour, fields.angle);
        else
            grouprecord::leave(record, fields.base);
    }
}

void ScreenDocument::makeGroup(GroupId group, const QVector<CabinetId>& members, const GroupFields& fields)
{
    if (!knowsGroup(group))
        return;
    // A new group's members carry the base colour until it is given one.
    writeMembership(members, fields, true, fields.base);
    emit groupMade(group, members);
}

void ScreenDocument::unmakeGroup(GroupId group, const QVector<CabinetId>& members, const GroupFields& fields)
{
    if (!knowsGroup(group))
        return;
    writeMembership(members, fields, false, fields.base);
    emit groupUnmade(group, members);
}

void ScreenDocument::dissolveGroup(GroupId group, const QVector<CabinetId>& members, const GroupFields& fields)
{
    if (!knowsGroup(group))
        return;
    writeMembership(members, fields, false, fields.base);
    emit groupDissolved(group, members, fields);
}

void ScreenDocument::restoreGroup(GroupId group, const QVector<CabinetId>& members, const GroupFields& fields)
{
    if (!knowsGroup(group))
        return;
    writeMembership(members, fields, true, fields.colour);
    emit groupRestored(group, members, fields);
}

void ScreenDocument::dropGroup(GroupId group)
{
    GroupControl* item = groupItem(group);
    if (item && !item->scene())
        delete item;
}
