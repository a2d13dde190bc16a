#pragma once

#include <QList>
#include <QWidget>

class QHBoxLayout;

// The scrolling row of cabinet buttons inside the cabinet strip.
class WidgetContent : public QWidget
{
    Q_OBJECT

public:
    explicit WidgetContent(QWidget* parent = nullptr);
    ~WidgetContent() override;

    void setButtonList(const QList<QWidget*>& buttons);
    QList<QWidget*> getButtonList() const;
    void appendButton(QWidget* button);
    // Deletes the button at a valid index; any other index changes nothing.
    void removeButton(int index);
    void deleteAllButtons();

public slots:
    void on_buttonClicked();

signals:
    void notifyShpeWidgetHide();

private:
    void layoutButtons();
    void connectButton(QWidget* button);

    QList<QWidget*> m_buttons;
    QHBoxLayout* m_layout = nullptr;
    const int m_emptyWidth = 10;
    const int m_emptyHeight = 10;
};
