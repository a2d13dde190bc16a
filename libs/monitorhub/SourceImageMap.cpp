/*
 * Builds the table in memory from thirteen families: addFamily picks the codes and names, and
 * entry turns a family name into resource paths. Name and picture family are separate arguments,
 * so several names can share one set of pictures, as DVI and DualDVI do.
 */
#include "SourceImageMap.h"

namespace monitorhub {

namespace {

QStringList entry(const QString& name, const QString& family)
{
    const QString path = QStringLiteral(":/resource/image/source/%1.png");
    // These files have no underscore before the no-signal and signal suffixes, and a capital N in
    // the first, so the general pattern below would not name them.
    if (family == QLatin1String("USB-BBB")) {
        return {name, path.arg(QStringLiteral("USB-BBB")), path.arg(QStringLiteral("USB-BBBNoSignal")),
                path.arg(QStringLiteral("USB-BBBsignal")), path.arg(QStringLiteral("USB-BBB_red")),
                path.arg(QStringLiteral("USB-BBB_hover"))};
    }
    return {name,
            path.arg(family),
            path.arg(family + QStringLiteral("_noSignal")),
            path.arg(family + QStringLiteral("_signal")),
            path.arg(family + QStringLiteral("_red")),
            path.arg(family + QStringLiteral("_hover"))};
}

// A base code, its name, and the four numbered inputs after it.
void addFamily(QMap<int, QStringList>& map, int base, const QString& name, const QString& family, bool numbered = true)
{
    map.insert(base, entry(name, family));
    if (!numbered)
        return;
    // With base 16 and name DVI this adds 17 to 20 as DVI1 to DVI4. The bases are 16 apart, so the
    // numbered codes never reach the next base, where insert would overwrite an entry.
    for (int i = 1; i <= 4; ++i)
        map.insert(base + i, entry(name + QString::number(i), family));
}

} // namespace

QMap<int, QStringList> initSourceImageMap()
{
    QMap<int, QStringList> map;
    addFamily(map, 0, QStringLiteral("VGA"), QStringLiteral("VGA"));
    addFamily(map, 16, QStringLiteral("DVI"), QStringLiteral("DVI"));
    addFamily(map, 32, QStringLiteral("HDMI2.0"), QStringLiteral("HDMI"));
    addFamily(map, 48, QStringLiteral("DP1.2"), QStringLiteral("DP"));
    addFamily(map, 64, QStringLiteral("SDI"), QStringLiteral("SDI"));
    addFamily(map, 80, QStringLiteral("DualDVI"), QStringLiteral("DVI"));
    addFamily(map, 96, QStringLiteral("HDMI1.4"), QStringLiteral("HDMI"));
    addFamily(map, 112, QStringLiteral("CVBS"), QStringLiteral("SDI"));
    addFamily(map, 128, QStringLiteral("YPbPr"), QStringLiteral("YPbPr"));
    addFamily(map, 144, QStringLiteral("DP"), QStringLiteral("DP"));
    addFamily(map, 160, QStringLiteral("HDMI"), QStringLiteral("HDMI"));
    addFamily(map, 176, QStringLiteral("USB"), QStringLiteral("USB-BBB"));
    addFamily(map, 192, QStringLiteral("HDBaseT"), QStringLiteral("HDBaseT"), false);
    return map;
}

} // namespace monitorhub
