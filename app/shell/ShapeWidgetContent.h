#pragma once

#include <QList>
#include <QWidget>

class QGridLayout;

// The grid of cabinet copies in the drop-down board; reports the index of
// the copy clicked.
class ShapeWidgetContent : public QWidget
{
    Q_OBJECT

public:
    explicit ShapeWidgetContent(QWidget* parent = nullptr);
    ~ShapeWidgetContent() override;

    // At least 1.
    void setColumnCount(int count);
    int getColumnCount() const;
    void setButtonList(const QList<QWidget*>& buttons);
    QList<QWidget*> getButtonList() const;

public slots:
    void on_itemClicked();

signals:
    void sigClickedIndex(int index);

private:
    void layoutButtons();

    QGridLayout* m_layout = nullptr;
    QList<QWidget*> m_buttons;
    int m_columns = 3;
};
