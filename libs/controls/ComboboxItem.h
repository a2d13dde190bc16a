#ifndef COMBOBOXITEM_H
#define COMBOBOXITEM_H

#include <QColor>
#include <QPixmap>
#include <QWidget>

#include "tessmatecontrols_export.h"

class LabelEx;
class QHBoxLayout;
class QLabel;

// One picture item of a ComboBoxEx popup: a picture with its caption beside it.
class TESSMATECONTROLS_EXPORT ComboboxItem : public QWidget
{
    Q_OBJECT
public:
    ComboboxItem(QWidget* parent, QPixmap picture, QString text, int index);

    void setText(const QString& text);
    QString text() const;
    // Stores the picture only; the item keeps showing the one it was made with.
    void setPixMap(const QPixmap& picture);
    QPixmap pixMap() const;
    void setIndex(int index);
    int index() const;
    void setFontColor(const QColor& color);
    QColor fontColor() const;
    void setTextStyle();

signals:
    void showContent(QPixmap picture, QString text, int index);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString fromColorToStr(QColor color) const;

    QLabel* m_pictureLabel = nullptr;
    LabelEx* m_captionLabel = nullptr;
    bool m_pressed = false;
    QHBoxLayout* m_layout = nullptr;
    QPixmap m_picture;
    int m_index = 0;
    QString m_text;
    QColor m_fontColor = QColor(230, 230, 230);
};

#endif // COMBOBOXITEM_H
