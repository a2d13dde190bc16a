#include "DesktopFonts.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>

QStringList DesktopFonts::windowsFamilies()
{
    // As the style sheets and widgets write them; "SimSun Arial" is one
    // sheet's unquoted pair, read as one family name.
    return {QStringLiteral("SimSun"),          QString::fromUtf8("宋体"),         QStringLiteral("SimSun Arial"),
            QStringLiteral("Microsoft Yahei"), QStringLiteral("Microsoft YaHei"), QString::fromUtf8("微软雅黑"),
            QStringLiteral("Arial"),           QStringLiteral("Calibri")};
}

void DesktopFonts::mapWindowsFamilies()
{
    // Only where there are windows: a program without a GUI has no desktop font.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    // The family the desktop's font resolves to, not its name: a generic
    // name ("Sans Serif") as a substitute would send the lookup back to
    // fontconfig's own choice for the Windows name.
    const QString desktop = QFontInfo(QGuiApplication::font()).family();
    if (desktop.isEmpty())
        return;
    const QStringList installed = QFontDatabase().families();
    for (const QString& family : windowsFamilies()) {
        if (installed.contains(family, Qt::CaseInsensitive))
            continue;
        QFont::removeSubstitutions(family);
        QFont::insertSubstitution(family, desktop);
    }
}

namespace {
// Before any window is made: the application object exists, its platform too.
void mapAtStart()
{
    DesktopFonts::mapWindowsFamilies();
}
} // namespace

Q_COREAPP_STARTUP_FUNCTION(mapAtStart)
