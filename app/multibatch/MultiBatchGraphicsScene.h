#pragma once

#include <QGraphicsScene>
#include <QList>

#include <functional>

class CabinetInfo;
class LampPanelInfo;
class MultiBatchGraphicsItem;
class QAction;
class QMenu;

// A scene of the multi-batch page: cabinet items of one screen, or the cell
// items of one cabinet, with the four area actions in its context menu.
// It owns its items and its menu.
class MultiBatchGraphicsScene : public QGraphicsScene
{
    Q_OBJECT

public:
    // Runs the context menu at a screen position; tests answer it without a
    // modal loop.
    using MenuRunner = std::function<void(QMenu*, const QPoint&)>;
    static MenuRunner setMenuRunner(MenuRunner runner);

    explicit MultiBatchGraphicsScene(QObject* parent = nullptr);
    ~MultiBatchGraphicsScene() override;

    void clearItems();
    void setCabinetItems(const QList<CabinetInfo*>& cabinets);
    void addCabinetItem(CabinetInfo* cabinet);
    void setCellItems(const QList<LampPanelInfo*>& cells, CabinetInfo* cabinet);
    void addCellItem(LampPanelInfo* cell, CabinetInfo* cabinet);
    void selectAllItems();
    QList<QGraphicsItem*> createdItems() const { return m_items; }
    QList<MultiBatchGraphicsItem*> batchItems() const;

    void setAddToSampleAreaActionEnabled(bool enabled);
    void setRemoveSampleAreaActionEnabled(bool enabled);
    void setAddToApplyAreaActionEnabled(bool enabled);
    void setRemoveApplyAreaActionEnabled(bool enabled);
    QMenu* menu() const { return m_menu; }
    QList<QAction*> areaActions() const;
    void retranslateUi();

signals:
    void signal_itemDoubleClick(MultiBatchGraphicsItem* item, CabinetInfo* cabinet);
    void signal_addToSampleAreaAction();
    void signal_removeSampleAreaAction();
    void signal_addToApplyAreaAction();
    void signal_removeApplyAreaAction();
    void signal_itemSelected();

protected:
    void contextMenuEvent(QGraphicsSceneContextMenuEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;

private:
    void showMenu(const QPoint& at);

    QList<QGraphicsItem*> m_items;
    QAction* m_addToSample = nullptr;
    QAction* m_removeSample = nullptr;
    QAction* m_addToApply = nullptr;
    QAction* m_removeApply = nullptr;
    QMenu* m_menu = nullptr;
};
