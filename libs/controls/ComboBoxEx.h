/*
 * Declares the combo box together with the state behind its two ways of drawing a picture: one
 * default picture at a fixed position, or the picture and caption of the chosen row. Colours,
 * widths and arrow paths are inputs to a single generated style sheet, and their setters rebuild
 * it. The row functions work on a list widget created on demand or supplied by the caller, and a
 * private list follows its rows. Because the row-changing functions hide non-virtual ones of the
 * base, callers should hold a ComboBoxEx pointer.
 */
#ifndef COMBOBOXEX_H
#define COMBOBOXEX_H

#include <QColor>
#include <QComboBox>
#include <QList>
#include <QMetaObject>
#include <QPixmap>
#include <QPointer>

#include "tessmatecontrols_export.h"

class QListWidget;
class QListWidgetItem;

// The kit's combo box. Styles itself completely from its colour and size
// members and can show picture items (a picture with a caption) in a list-widget
// popup; the first picture item turns it into a picture combo box for good.
class TESSMATECONTROLS_EXPORT ComboBoxEx : public QComboBox
{
    Q_OBJECT
public:
    // Each arrow argument is an image path; one left out keeps the default path below.
    explicit ComboBoxEx(QWidget* parent = nullptr, QString normalArrow = QString(),
                        QString downArrow = QString(), QString disabledArrow = QString());
    ~ComboBoxEx() override;

    void addImageItem(QString imagePath, QString text);
    // These hide the QComboBox functions: calls through a base pointer skip the picture items.
    virtual void setCurrentIndex(int index);
    void showPopup() override;
    virtual void clear();
    void removeItem(int index);
    QString getItemText(int index);
    QString getText() const;

    QListWidget* getPListWidget() const;
    // Hands the list over to this box, which deletes it on destruction.
    void setPListWidget(QListWidget* listWidget);
    QList<QListWidgetItem*> getWidgetItemList() const;
    void setWidgetItemList(const QList<QListWidgetItem*>& items);

    void setIsChangeImg(bool change);
    void setDefaultPixMap(QPixmap picture, int x, int y);
    void setNormalAndDisabledPixMap(QPixmap normal, QPixmap disabled);
    // Use this instead of setEnabled when pictures were set with setNormalAndDisabledPixMap, since
    // only this function swaps them.
    void setComboxEnabled(bool enabled);
    void setIsDrawText(bool draw);
    bool getIsDrawText() const;

    void setBgCurrentItemColor(const QColor& color);
    QColor getBgCurrentItemColor() const;
    void setBgListViewItemColor(const QColor& color);
    QColor getBgListViewItemColor() const;
    void setBgHoverItemColor(const QColor& color);
    QColor getBgHoverItemColor() const;
    void setBgPressedItemColor(const QColor& color);
    void setBorderPressedColor(const QColor& color);
    void setBorderNormalColor(const QColor& color);
    void setBorderHoverColor(const QColor& color);
    QColor getBorderHoverColor() const;
    void setFontColor(const QColor& color);
    QColor getFontColor() const;
    void setNormalFontColor(const QColor& color);
    QColor getNormalFontColor() const;
    void setHoverFontColor(const QColor& color);
    QColor getHoverFontColor() const;
    void setPressedFontColor(const QColor& color);
    QColor getPressedFontColor() const;
    void setDisabledFontColor(const QColor& color);
    QColor getDisabledFontColor() const;
    void setSelectionBgColor(const QColor& color);
    QColor getSelectionBgColor() const;

    void setItemHeight(int height);
    int getItemHeight() const;
    void setItemWidth(int width);
    int getItemWidth() const;
    void setListViewWidth(int width);
    int getListViewWidth() const;
    void setBorderWidth(int width);
    int getBorderWidth() const;
    void setBorderHoverWidth(int width);
    int getBorderHoverWidth() const;
    void setBorderPressedWidth(int width);
    int getBorderPressedWidth() const;
    void setBorderRadius(const int& radius);

    // Called by the setters themselves; it leaves the widget alone when the resulting text equals
    // the sheet already set.
    void setControlStyleSheet();

signals:
    // Sent for each picture row chosen, by code as well as by click, and also when the same row is
    // chosen again.
    void signal_clickedItem(int index);

public slots:
    void onShowContent(QPixmap picture, QString text, int index);
    void slot_showTooltip(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString fromColorToStr(QColor color) const;
    bool isPictureIndex(int index) const;
    QPixmap pictureAt(int index) const;
    QString captionAt(int index) const;
    void trackRows(QListWidget* listWidget);
    void untrackRows();
    void dropRows(int first, int last);
    void rebuildItemList();

    // When true, paintEvent draws m_defaultPixmap and ignores the picture rows.
    bool m_changeImg = false;
    // The picture drawn now, at half its size; the next two are the ones it is switched between by
    // enabled state.
    QPixmap m_defaultPixmap;
    QPixmap m_normalPixmap;
    QPixmap m_disabledPixmap;
    bool m_pictureItemsMode = false;

    QColor m_bgCurrentItemColor = QColor(31, 31, 31);
    QColor m_bgListViewItemColor = QColor(31, 31, 31);
    QColor m_bgHoverItemColor = QColor(31, 31, 31);
    QColor m_bgPressedItemColor = QColor(43, 43, 43);
    // Has no setter, like m_borderDisabledColor, so the disabled look can be changed from outside
    // only in its font colour and in the border width it shares with the normal state.
    QColor m_bgDisabledItemColor = QColor(11, 11, 11);
    QColor m_borderPressedColor = QColor(29, 29, 32);
    QColor m_borderNormalColor = QColor(153, 153, 153);
    QColor m_borderHoverColor = QColor(230, 112, 7);
    QColor m_borderDisabledColor = QColor(230, 112, 7);
    QColor m_fontColor = QColor(230, 230, 230);
    QColor m_normalFontColor = QColor(230, 230, 230);
    QColor m_hoverFontColor = QColor(255, 255, 255);
    QColor m_pressedFontColor = QColor(255, 255, 255);
    QColor m_disabledFontColor = QColor(76, 76, 76);
    QColor m_selectionBgColor = QColor(230, 112, 7);

    int m_itemHeight = 24;
    int m_itemWidth = 0;
    // At 0 the sheet sets no lower limit on the popup's width; showPopup can still widen a list
    // widget to fit its rows.
    int m_listViewWidth = 0;
    int m_borderWidth = 1;
    int m_borderHoverWidth = 1;
    int m_borderPressedWidth = 1;
    int m_borderRadius = 2;

    // A QPointer turns null by itself when the list widget is destroyed elsewhere, which the row
    // functions check before touching it.
    QPointer<QListWidget> m_listWidget;
    // paintEvent draws this copy and the caption below it without looking at the row, so both must
    // be refreshed whenever the selection changes.
    QPixmap m_currentPixmap;
    QString m_currentText;
    // Entry i is the item of row i in m_listWidget. The pointers are not owned and are dropped
    // before the model deletes their rows.
    QList<QListWidgetItem*> m_itemList;
    bool m_drawText = false;
    // The path goes unquoted into url(...) in the sheet, so a closing parenthesis in it would end
    // the value early.
    QString m_normalArrowImage = QStringLiteral(":/Resource/Images/globalResource/combBox/combBox_normal.png");
    QString m_downArrowImage = QStringLiteral(":/Resource/Images/globalResource/combBox/combBox_down.png");
    QString m_disabledArrowImage = QStringLiteral(":/Resource/Images/globalResource/combBox/combBox_disabled.png");
    int m_defaultX = 0;
    int m_defaultY = 0;

    // Handles of the model connections made by trackRows, kept so that exactly these can be cut
    // when the list is replaced or the box is destroyed.
    QList<QMetaObject::Connection> m_rowTracking;
};

#endif // COMBOBOXEX_H
