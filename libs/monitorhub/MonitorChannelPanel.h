#pragma once

#include "MonitorRules.h"

#include <QFrame>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>

#include <QLabel>
#include <QScrollArea>
#include <QTimer>

class CabinetBaseItem;
class QProgressBar;
class StatusModelController;

namespace monitorhub {

class ProgressBarItem;

// The shape shared by the fan, power and receiving-card power panels of the
// cabinet page: a title bar, a line and a scroll area with one bar row per
// channel. A channel out of bounds blinks: every 500 ms the blink step swaps
// its bar's style class. The three panels differ only in their member
// table (MonitorRules::Member): data, ranges and colour rules.
class MonitorChannelPanel : public QFrame
{
    Q_OBJECT

public:
    MonitorChannelPanel(MonitorRules::Member member, StatusModelController* controller, QWidget* parent);
    ~MonitorChannelPanel() override;

    void updateMonitorData(QString screenName, CabinetBaseItem* item);
    void updateLanguage();
    // Stops the timer and detaches every part; the owner calls it right
    // before deleting the panel.
    void releaseParts();

    QList<ProgressBarItem*> rows() const { return m_items; }
    QLabel* titleLabel() const { return m_titleLabel; }
    QTimer* blinkTimer() const { return m_blinkTimer; }
    // The kind each classified bar blinks with since the last refresh.
    QMap<QProgressBar*, int> blinkKinds() const { return m_blinkKinds; }
    int itemCount() const { return m_itemCount; }

public slots:
    // One blink step; the timer calls it, and tests call it as a tick.
    void slot_warningTimeOut();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void initUI();
    void initTitle();
    void initItems();
    void fitRows();
    void fillItemNames();
    QString titleText() const;
    int barMaximum() const;
    void setBarClass(QProgressBar* bar, const QString& styleClass);

    MonitorRules::Member m_member;
    StatusModelController* m_controller = nullptr;
    QPointer<QFrame> m_titleBar;
    QPointer<QFrame> m_content;
    QPointer<QLabel> m_titleLabel;
    int m_itemCount = 0;
    QList<ProgressBarItem*> m_items;
    QMap<int, QString> m_itemNames;
    int m_rowMinWidth = 0;
    QPointer<QScrollArea> m_scrollArea;
    QString m_style;
    QPointer<QTimer> m_blinkTimer;
    QMap<QProgressBar*, int> m_blinkKinds;
    // The phase of each blinking bar, one map per blinking kind.
    QMap<int, QMap<QObject*, bool>> m_blinkPhases;
};

} // namespace monitorhub
