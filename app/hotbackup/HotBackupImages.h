#pragma once

#include <QPixmap>
#include <QString>

class QLabel;

// The canvas's images, loaded once per path. A label given a style of the
// form "border-image:url(<path>);" shows that image scaled to its size as a
// pixmap instead of a style sheet: polishing hundreds of port icons through
// style sheets costs most of a card's build. The style text stays readable.
namespace HotBackupImages {

QPixmap image(const QString& path);
// The path inside "url(...)", or the text itself.
QString pathOf(const QString& style);
void showStyle(QLabel* label, const QString& style);
QString styleOf(const QLabel* label);
// The canvas's tool-tip look, a style sheet rule given to the widgets that
// show tips (a sheet on the whole card would send each of its hundred port
// widgets through the style-sheet style).
QString toolTipRule();

} // namespace HotBackupImages
