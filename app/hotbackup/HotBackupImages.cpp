/*
 * Resolves image paths out of border-image style texts and shows the images as label pixmaps.
 * showStyle passes the text through pathOf and image, and stores it in a dynamic property that
 * styleOf reads back and that marks a label as up to date.
 */
#include "HotBackupImages.h"

#include <QHash>
#include <QLabel>
#include <QVariant>

namespace HotBackupImages {

namespace {

const char StyleProperty[] = "hotBackupImageStyle";

} // namespace

QPixmap image(const QString& path)
{
    // Never freed: pixmaps must not outlive the application object at exit.
    static auto* cache = new QHash<QString, QPixmap>;
    auto it = cache->find(path);
    if (it == cache->end())
        it = cache->insert(path, QPixmap(path));
    return it.value();
}

QString pathOf(const QString& style)
{
    const int open = style.indexOf(QLatin1String("url("));
    if (open < 0)
        return style;
    const int close = style.indexOf(QLatin1Char(')'), open);
    // For "border-image:url(:/a.png);" open is 13 and close is 24, so 7 characters from 17 on are
    // taken; without a closing bracket the rest is.
    return style.mid(open + 4, close < 0 ? -1 : close - open - 4);
}

void showStyle(QLabel* label, const QString& style)
{
    if (!label || label->property(StyleProperty).toString() == style)
        return;
    label->setProperty(StyleProperty, style);
    label->setScaledContents(true);
    label->setPixmap(image(pathOf(style)));
}

QString styleOf(const QLabel* label)
{
    return label ? label->property(StyleProperty).toString() : QString();
}

QString toolTipRule()
{
    return QStringLiteral("QToolTip{background-color:rgb(54,56,63);color:rgb(226,226,226);font:SimSun Arial;"
                          "border:1px solid rgb(30,30,34);}");
}

} // namespace HotBackupImages
