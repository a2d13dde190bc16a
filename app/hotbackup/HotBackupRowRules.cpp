/*
 * Validates hot-backup rows and turns their texts into numbers. checkRows feeds the rows one by
 * one to checkRow, which tests for cards, then the number format, card numbers, port counts and
 * loaded ports, and last the clashes with the other rows. The first failing test ends the check
 * with a result built by refuse, so the order of the tests decides which message is shown.
 */
#include "HotBackupRowRules.h"

#include "DeviceBaseInfo.h"
#include "HotBackupGeometry.h"

#include <QRegularExpression>

bool HotBackupRowRules::isNumberText(const QString& text)
{
    static const QRegularExpression re(QStringLiteral("^[0-9]*[1-9][0-9]*$"));
    return re.match(text).hasMatch();
}

int HotBackupRowRules::number(const QString& text)
{
    // Nine digits stay below the int limit of 2147483647. "0000000012" has ten, is stripped to
    // "12" and gives 12, while "1234567890" keeps its ten digits and gives 0.
    if (!isNumberText(text) || text.size() > 9) {
        // Leading zeros beyond nine digits still name a small number.
        QString t = text;
        while (t.size() > 1 && t.startsWith(QLatin1Char('0')))
            t.remove(0, 1);
        if (!isNumberText(t) || t.size() > 9)
            return 0;
        return t.toInt();
    }
    return text.toInt();
}

QString HotBackupRowRules::canonical(const QString& text)
{
    const int n = number(text);
    // Text that gives no number comes back unchanged, so a wrong entry stays as typed.
    return n > 0 ? QString::number(n) : text;
}

namespace {

struct Numbers
{
    int mc, mp, sc, sp;
};

Numbers numbersOf(const BackUpParam& r)
{
    return {HotBackupRowRules::number(r.MsenderIndex), HotBackupRowRules::number(r.MportIndex),
            HotBackupRowRules::number(r.SsenderIndex), HotBackupRowRules::number(r.SportIndex)};
}

HotBackupRowRules::Result refuse(int row, const QString& message)
{
    HotBackupRowRules::Result r;
    r.ok = false;
    r.row = row;
    r.message = message;
    return r;
}

} // namespace

HotBackupRowRules::Result HotBackupRowRules::checkRow(const QList<BackUpParam>& rows, const BackUpParam& candidate,
                                                      int skipRow, const QList<DeviceBaseInfo*>& cards,
                                                      const QStringList& loadedKeys, const QString& port)
{
    if (cards.isEmpty())
        return refuse(skipRow, tr("设备不存在!"));
    const QString texts[] = {candidate.MsenderIndex, candidate.MportIndex, candidate.SsenderIndex,
                             candidate.SportIndex};
    for (const QString& t : texts) {
        if (!isNumberText(t))
            return refuse(skipRow, tr("只能输入数字!"));
    }
    const Numbers n = numbersOf(candidate);
    if (n.mc > cards.size())
        return refuse(skipRow, tr("主发送卡不存在!"));
    if (n.sc > cards.size())
        return refuse(skipRow, tr("备份发送卡不存在!"));
    const DeviceBaseInfo* master = cards.at(n.mc - 1);
    const DeviceBaseInfo* backup = cards.at(n.sc - 1);
    if (n.mc == n.sc && n.mp == n.sp)
        return refuse(skipRow, tr("主网口信息不能与备份网口信息相同!"));
    if (n.mp > master->getPortCount())
        return refuse(skipRow, tr("主网口序号已超过主发送卡网口总数!"));
    if (n.sp > backup->getPortCount())
        return refuse(skipRow, tr("备份网口序号已超过备份发送卡网口总数!"));
    if (master->getPortCount() == 1 || backup->getPortCount() == 1)
        return refuse(skipRow, tr("网口数为1的发送卡不能备份!"));
    // Card and port numbers in rows count from 1, those of the key from 0: card 2, port 3 is
    // looked up as portKey(port, 1, 2).
    if (loadedKeys.contains(HotBackupGeometry::portKey(port, n.sc - 1, n.sp - 1)))
        return refuse(skipRow, tr("备份网口已配屏!"));
    // The exact-duplicate test runs over the whole list before the side and port tests, which
    // would otherwise refuse the same row with a less exact message.
    for (int i = 0; i < rows.size(); ++i) {
        if (i == skipRow)
            continue;
        const Numbers o = numbersOf(rows.at(i));
        if (o.mc == n.mc && o.mp == n.mp && o.sc == n.sc && o.sp == n.sp)
            return refuse(skipRow, tr("该冗余信息已存在，请重新填写!"));
    }
    for (int i = 0; i < rows.size(); ++i) {
        if (i == skipRow)
            continue;
        // With a row 1/1 to 2/1 held, the candidate 2/3 to 3/1 is refused because card 2 already
        // is a backup card, and 3/1 to 1/2 because card 1 already is a master.
        const Numbers o = numbersOf(rows.at(i));
        // A card keeps one side, except where it backs up its own ports.
        if (n.mc != n.sc && o.sc == n.mc)
            return refuse(skipRow, tr("备份发送卡不能作为主发送卡!"));
        if (n.mc != n.sc && o.mc == n.sc)
            return refuse(skipRow, tr("主发送卡不能作为备份发送卡!"));
        if ((o.mc == n.mc && o.mp == n.mp) || (o.sc == n.mc && o.sp == n.mp))
            return refuse(skipRow, tr("主网口信息已在列表中!"));
        if ((o.mc == n.sc && o.mp == n.sp) || (o.sc == n.sc && o.sp == n.sp))
            return refuse(skipRow, tr("备份网口信息已在列表中!"));
    }
    return {};
}

HotBackupRowRules::Result HotBackupRowRules::checkRows(const QList<BackUpParam>& rows,
                                                       const QList<DeviceBaseInfo*>& cards,
                                                       const QStringList& loadedKeys, const QString& port)
{
    for (int i = 0; i < rows.size(); ++i) {
        // Each row against those before it, so the first of two clashing
        // rows passes and the second is named.
        const QList<BackUpParam> before = rows.mid(0, i);
        // No row is skipped, since before does not hold the row itself; refuse then stores -1, and
        // the real index is put in below.
        Result r = checkRow(before, rows.at(i), -1, cards, loadedKeys, port);
        if (!r.ok) {
            r.row = i;
            return r;
        }
    }
    return {};
}
