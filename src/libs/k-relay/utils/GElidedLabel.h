#pragma once

#include "k-relay_export.h"

#include <QLabel>

namespace krelay {

// A label that wraps its text into at most a number of lines and elides the last.
class KRELAY_EXPORT GElidedLabel : public QLabel
{
    Q_OBJECT

public:
    explicit GElidedLabel(QWidget* parent = nullptr);

    // width 0: the label's own width.
    void setElidedText(int maxLines, int width = 0);
    // The toolkit's eliding, and for Qt::ElideNone the longest head that fits, without an ellipsis.
    static QString elidedText(const QFontMetrics& metrics, const QString& text, Qt::TextElideMode mode, int width,
                              int flags = 0);
};

} // namespace krelay
