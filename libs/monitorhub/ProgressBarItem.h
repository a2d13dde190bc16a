#pragma once

#include <QFrame>
#include <QPointer>

#include <LabelEx.h>
#include <QLabel>
#include <QProgressBar>

namespace monitorhub {

// One channel row of the fan and power panels: name, value and bar. The row
// owns its three parts and frees each once, detached or not.
class ProgressBarItem : public QFrame
{
    Q_OBJECT

public:
    explicit ProgressBarItem(QWidget* parent);
    ~ProgressBarItem() override;

    LabelEx* nameLabel() const { return m_name; }
    QLabel* valueLabel() const { return m_value; }
    QProgressBar* progressBar() const { return m_bar; }
    void setValueVisible(bool visible);
    void releaseParts();

private:
    QPointer<LabelEx> m_name;
    QPointer<QLabel> m_value;
    QPointer<QProgressBar> m_bar;
};

} // namespace monitorhub
