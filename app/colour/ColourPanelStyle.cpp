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
} // namespace

QString ColourPanelStyle::globalStyle()
{
    static const QString style = [] {
        QFile file(QStringLiteral(":/qss/global_style.css"));
        QString text;
        if (file.open(QIODevice::ReadOnly | QIODevice::Text))
            text = QString::fromUtf8(file.readAll());
        return text + QLatin1String(ChannelSliders);
    }();
    return style;
}
