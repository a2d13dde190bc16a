#pragma once

#include "FanMonitorWidget.h"
#include "LampPanelMonitorWidget.h"
#include "PowerMonitorWidget.h"
#include "PowerScannerCardWidget.h"
#include "ScrollWidget.h"
#include "ScrollWidgetContent.h"
#include "WindingMonitorWidget.h"

#include <QFrame>
#include <QLabel>
#include <QList>
#include <QPointer>
#include <QScrollArea>
#include <QString>
#include <QToolButton>

class CabinetBaseItem;
class ConfigureProperty;
class StatusModelController;

namespace monitorhub {

// The detail page of one cabinet: a title bar with the back button and the
// monitor card's state, the strip of status tiles, and side by side the
// fan, power, receiving-card power, ribbon cable and lamp panel panels that
// the user's feature switches and the power data source ask for. It reads
// everything from the controller's records within each call and keeps only
// the screen name, the canvas item and the monitor card's state.
class CabinetMonitorWidget : public QFrame
{
    Q_OBJECT

public:
    CabinetMonitorWidget(StatusModelController* controller, QWidget* parent);
    ~CabinetMonitorWidget() override;

    void setCabinetData(QString screenName, CabinetBaseItem* item);
    void updateLanguage();
    // Detaches every member widget; the owner calls it before deleting the page.
    void releaseWidgets();

    static bool isUserFeatureOpen(int featureId, const QList<ConfigureProperty*>& switches);

    QToolButton* returnButton() const { return m_returnButton; }
    QLabel* receivingCardIcon() const { return m_receivingCardIcon; }
    QLabel* monitorCardIcon() const { return m_monitorCardIcon; }
    QLabel* monitorCardText() const { return m_monitorCardText; }
    ScrollWidget* tileStrip() const { return m_tileStrip; }
    ScrollWidgetContent* statusTiles() const { return m_statusTiles; }
    FanMonitorWidget* fanWidget() const { return m_fanWidget; }
    PowerMonitorWidget* powerWidget() const { return m_powerWidget; }
    PowerScannerCardWidget* scannerPowerWidget() const { return m_scannerPowerWidget; }
    WindingMonitorWidget* windingWidget() const { return m_windingWidget; }
    LampPanelMonitorWidget* lampPanelWidget() const { return m_lampPanelWidget; }
    QFrame* configurationFrame() const { return m_configurationFrame; }
    QScrollArea* scrollArea() const { return m_scrollArea; }
    int neededWidth() const { return m_neededWidth; }

signals:
    void signal_returnToolBtnClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void initUI();
    void initTitleBar();
    void initMonitorWidgets();
    void setIconClass(QLabel* icon, const QString& styleClass, const QString& toolTip);
    QList<QWidget*> memberWidgets() const;

    StatusModelController* m_controller = nullptr;
    QPointer<QFrame> m_titleBar;
    QPointer<ScrollWidget> m_tileStrip;
    QPointer<QFrame> m_configurationFrame;
    QPointer<QToolButton> m_returnButton;
    QPointer<QLabel> m_receivingCardIcon;
    QPointer<QLabel> m_receivingCardText;
    QPointer<QLabel> m_splitLine;
    QPointer<QLabel> m_monitorCardText;
    QPointer<QLabel> m_monitorCardIcon;
    QPointer<ScrollWidgetContent> m_statusTiles;
    QPointer<FanMonitorWidget> m_fanWidget;
    QPointer<PowerMonitorWidget> m_powerWidget;
    QPointer<PowerScannerCardWidget> m_scannerPowerWidget;
    QPointer<WindingMonitorWidget> m_windingWidget;
    QPointer<LampPanelMonitorWidget> m_lampPanelWidget;
    QPointer<QScrollArea> m_scrollArea;
    // The canvas item may go with its canvas before the next call.
    QPointer<CabinetBaseItem> m_currentItem;
    QString m_style;
    QString m_screenName;
    int m_neededWidth = 0;
    bool m_monitorCardNormal = false;
};

} // namespace monitorhub
