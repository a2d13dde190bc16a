#pragma once

#include <QList>
#include <QWidget>

class ButtonGroupEx;
class QTimer;
class ShapeWidgetContent;
class WidgetBoard;
class WidgetContent;

// The tool-bar widget through which the editor's user picks cabinet types:
// the cabinet strip plus a drop-down board with copies of all its cabinet
// buttons, three per row, shown when the row holds more than fits.
class WidgetControllBoard : public QWidget
{
    Q_OBJECT

public:
    explicit WidgetControllBoard(QWidget* parent = nullptr);
    ~WidgetControllBoard() override;

    void setCabinetDataList(const QList<QWidget*>& items);
    QList<QWidget*> getCabinetDataList() const;
    void clearCabinetDataList();
    void setCabinetSizeItems(bool sized);
    void setBoardVisible(bool visible);
    void setBoardEnabled(bool enabled);
    void setTitleText(const QString& title);
    void setAddCabinetsToolTip(const QString& toolTip);
    void setAddRowCabinetsToolTip(const QString& toolTip);
    void setAddCabinetButtonVisible(bool visible);
    void setAddRowCabinetButtonVisible(bool visible);

    ButtonGroupEx* strip() const;
    WidgetBoard* board() const;
    ShapeWidgetContent* grid() const;
    QList<QWidget*> copies() const;
    QTimer* hideTimer() const;
    bool isPointerLeft() const;

    // Places the drop-down board under the strip (see the cpp); public so the
    // main window can call it after it moved the strip.
    void placeBoard();

    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    void slot_timeout();
    void on_notifyShpeWidgetHide();
    void on_clickDropDownBtn(bool unfold);
    void on_addCabietsClicked();
    void slot_addRowCabietsClicked();
    void on_itemClicked(int index);

signals:
    void signal_addCabietsClicked();
    void signal_addRowCabietsClicked();
    void signal_itemClicked(int index);

private:
    void hideBoard();

    ButtonGroupEx* m_strip = nullptr;
    WidgetBoard* m_board = nullptr;
    ShapeWidgetContent* m_grid = nullptr;
    WidgetContent* m_row = nullptr;
    QList<QWidget*> m_items;
    QList<QWidget*> m_copies;
    bool m_pointerLeft = true;
    QTimer* m_timer = nullptr;
    bool m_sizedCopies = false;
    bool m_enabled = true;
    int m_expandedHeight = 100;
};
