#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QToolButton;

// One recent project in the start window's list: a warning icon, the name
// and a delete button shown while the pointer is over the row.
class CustomListWidgetItem : public QWidget
{
    Q_OBJECT

public:
    explicit CustomListWidgetItem(QWidget* parent = nullptr);
    ~CustomListWidgetItem() override;

    void setText(const QString& text);
    QString text() const;
    void setProjectPath(const QString& path);
    QString getProjectPath() const;
    void setPathWarning(bool warning);
    QToolButton* deleteButton() const;

public slots:
    void slot_deleteItem();

signals:
    void signal_notifyProjectPath(CustomListWidgetItem* item, QString path);
    void signal_notifyDeleteItem(CustomListWidgetItem* item);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QToolButton* m_iconButton = nullptr;
    QLabel* m_nameLabel = nullptr;
    QToolButton* m_deleteButton = nullptr;
    QString m_path;
};
