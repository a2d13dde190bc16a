/*
 * Declares a list whose look comes from four colours and whose project rows report through the
 * list's own signals, so that a receiver connects to the list once and not to each row.
 */
#pragma once

#include <QColor>
#include <QListWidget>
#include <QString>

class CustomListWidgetItem;

// The start window's styled list: colours for background, hovered and
// selected rows and text, and rows of recent projects.
class ListWidgetEx : public QListWidget
{
    Q_OBJECT

public:
    explicit ListWidgetEx(QWidget* parent = nullptr);
    ~ListWidgetEx() override;

    void setBackgroundColor(const QColor& color);
    QColor backgroundColor() const;
    void setHoverColor(const QColor& color);
    QColor hoverColor() const;
    void setSelectedColor(const QColor& color);
    QColor selectedColor() const;
    void setTextColor(const QColor& color);
    QColor textColor() const;

    CustomListWidgetItem* addProjectItem(const QString& name, const QString& path);
    // A row number outside the list changes nothing.
    void removeItemAt(int row);
    void clearItems();
    // Returns -1 for a widget that no row holds.
    int indexOfItemWidget(QWidget* widget) const;

public slots:
    void slot_notifyProjectPath(CustomListWidgetItem* item, QString path);
    void slot_notifyDeleteItem(CustomListWidgetItem* item);

signals:
    void signal_notifyProjectPath(CustomListWidgetItem* item, QString path);
    // Only a request: sending it removes nothing, and the receiver can pass row to removeItemAt().
    void signal_notifydeleteItem(ListWidgetEx* list, CustomListWidgetItem* item, int row);

private:
    void rebuildStyleSheet();

    QColor m_backgroundColor{245, 245, 245};
    QColor m_hoverColor{235, 235, 235};
    QColor m_selectedColor{235, 235, 235};
    QColor m_textColor{0, 0, 0};
    // Colour and font declarations for the text, empty until setTextColor() is called.
    QString m_extra;
};
