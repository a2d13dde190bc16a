#pragma once

#include <QFrame>
#include <QLabel>
#include <QList>
#include <QPointer>
#include <QString>

class CabinetBaseItem;
class QGraphicsScene;
class QGraphicsSimpleTextItem;
class QGraphicsView;

namespace monitorhub {

class LampPanelMonitorItem;

// The lamp panel check of the cabinet page. No record of the monitoring
// model carries lamp panel states yet, so the view shows "N/A" and no
// panels: it never shows made-up normal panels with made-up values.
class LampPanelMonitorWidget : public QFrame
{
    Q_OBJECT

public:
    explicit LampPanelMonitorWidget(QWidget* parent);
    ~LampPanelMonitorWidget() override;

    // Takes the cabinet the page shows; there is nothing to read from it.
    void updateMonitorData(QString screenName, CabinetBaseItem* item);
    void updateLanguage();
    void releaseParts();

    QGraphicsView* view() const { return m_view; }
    QGraphicsScene* scene() const { return m_scene; }
    QList<LampPanelMonitorItem*> panels() const;
    QString noDataText() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void initUI();
    void initTitleBar();
    void placeNoDataText();

    QPointer<QFrame> m_titleFrame;
    QPointer<QLabel> m_titleText;
    QGraphicsView* m_view = nullptr;
    QGraphicsScene* m_scene = nullptr;
    QGraphicsSimpleTextItem* m_noData = nullptr;
};

} // namespace monitorhub
