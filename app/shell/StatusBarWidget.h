#pragma once

#include <QWidget>

// The frame of the main window's status line: a 1000-pixel area on the left,
// a stretchable gap and a 336-pixel area on the right, filled by the owner.
class StatusBarWidget : public QWidget
{
    Q_OBJECT

public:
    explicit StatusBarWidget(QWidget* parent = nullptr);
    ~StatusBarWidget() override;

    QWidget* getLeftWidget() const;
    QWidget* getRightWidget() const;

private:
    QWidget* m_left = nullptr;
    QWidget* m_right = nullptr;
};
