/*
 * Assembles the style sheets of the colour panels as plain strings. One joins the shared
 * declarations from the header with rules for the value boxes, the other extends the sheet in the
 * application's resources with the slider colours.
 */
#include "ColourPanelStyle.h"

#include <QFile>

namespace {
const char* const ChannelSliders
    = "QSlider#RedSlider::groove:horizontal{height:4px;border-radius:2px;border:1px solid rgb(179,82,89);}"
      "QSlider#RedSlider::sub-page:horizontal{background:rgb(179,82,89);border-radius:2px;}"
      "QSlider#GreenSlider::groove:horizontal{height:4px;border-radius:2px;border:1px solid rgb(60,137,85);}"
      "QSlider#GreenSlider::sub-page:horizontal{background:rgb(60,137,85);border-radius:2px;}"
      "QSlider#BlueSlider::groove:horizontal{height:4px;border-radius:2px;border:1px solid rgb(80,144,216);}"
      "QSlider#BlueSlider::sub-page:horizontal{background:rgb(80,144,216);border-radius:2px;}";
const char* const ValueBoxes
    = "QAbstractSpinBox{background:rgb(31,31,31);color:rgb(230,230,230);border:1px solid rgb(75,80,87);"
      "selection-background-color:rgb(100,102,113);}"
      "QAbstractSpinBox:disabled{color:rgb(128,128,128);border:1px solid rgb(55,58,64);}";
} // namespace

QString ColourPanelStyle::panelSheet()
{
    // Bare declarations and rules do not mix in one sheet: the panel's own
    // declarations become the rule they stand for.
    return QStringLiteral("*{") + QLatin1String(PanelSheet) + QLatin1Char('}') + QLatin1String(ValueBoxes);
}

QString ColourPanelStyle::globalStyle()
{
    // The initialiser runs on the first call only, so the file is read once. If it cannot be
    // opened, the slider rules alone become the style for the rest of the run.
    static const QString style = [] {
        QFile file(QStringLiteral(":/qss/global_style.css"));
        QString text;
        if (file.open(QIODevice::ReadOnly | QIODevice::Text))
            text = QString::fromUtf8(file.readAll());
        // Appended last because, between rules of equal specificity, the later one wins.
        return text + QLatin1String(ChannelSliders);
    }();
    return style;
}
