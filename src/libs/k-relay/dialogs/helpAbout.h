#pragma once

#include "k-relay_export.h"

#include <QDialog>
#include <QPoint>

class QLabel;

namespace krelay {

// The plug-in's about box: logo, name, version and the rights notice; moved
// by a left-button drag anywhere on its background.
class KRELAY_EXPORT helpAbout : public QDialog
{
    Q_OBJECT

public:
    explicit helpAbout(QWidget* parent = nullptr);
    ~helpAbout() override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QLabel* m_pScrollLabel = nullptr;
    QLabel* m_pUpperLine = nullptr;
    QLabel* m_pLowerLine = nullptr;
    // (-1, -1): no drag running.
    QPoint m_dragOffset{-1, -1};
};

} // namespace krelay
