#pragma once

#include <QList>
#include <QStringList>
#include <QWidget>

class LabelEx;
class QPushButton;

// One device or screen row of the start window: up to three text columns
// and an optional settings button. It reacts only to double clicks.
class CustomListWidgetMulItem : public QWidget
{
    Q_OBJECT

public:
    CustomListWidgetMulItem(const QStringList& texts, QWidget* parent, bool withSettingsButton);
    ~CustomListWidgetMulItem() override;

    QList<LabelEx*> getLabelList() const;
    QString getName() const;
    bool isItemChecked() const;
    void setItemChecked(bool checked);
    void updateItemState();
    QPushButton* settingsButton() const;

public slots:
    void slot_dealEnterButtonClick();

signals:
    void signal_enterButtonClick(CustomListWidgetMulItem* item);
    void signal_itemDoubleClicked(CustomListWidgetMulItem* item);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QList<LabelEx*> m_labels;
    QString m_name;
    bool m_withSettingsButton = false;
    QPushButton* m_settingsButton = nullptr;
};
