#pragma once

#include "tessmatecontrols_export.h"

#include <QColor>
#include <QString>
#include <QToolButton>

class QLabel;
class QVBoxLayout;

// Kind of a KvToolButton (32-bit); only TopToBottom builds the image and text
// labels, any other value gives a plain tool button.
enum ToolButtonType : int {
    TopToBottom = 0
};

// Tool button with an image above a short text. The text is cut to a maximum
// width and the button's width follows it between a minimum and a maximum;
// with a wrap width, a longer text takes a second line before it is cut.
class TESSMATECONTROLS_EXPORT KvToolButton : public QToolButton
{
    Q_OBJECT

public:
    KvToolButton(QWidget* parent, ToolButtonType type);

    void createButtonByType(ToolButtonType type);

    void setUpLabelImg(QString image, QString disabledImage);
    void setBtnEnabled(bool enabled);

    void setStrDownText(QString text);
    QString strDownText() const;
    void setText(const QString& text);
    QString text() const;

    void setUpLabelSize(int width, int height);
    void setDownLabelSize(int width, int height);
    void setDownLabelHeight(int height);

    void setDownLabelTextColor(const QColor& color);
    QColor downLabelTextColor() const;
    void setDownLabelTextDisabledColor(const QColor& color);
    QColor downLabelTextDisabledColor() const;

    void setTopToBottomBtnVlayoutSpace(int space);
    void setTopToBottomBtnVlayoutMargins(int left, int top, int right, int bottom);
    void setTopToBottomBtnMaxWidth(int width);
    void setTopToBottomBtnMinWidth(int width);
    void setTopToBottomBtnBorderWidth(int width);
    // Past the maximum width the text is split at a space into two lines no
    // wider than this; the button grows to the lines' height. 0: one line.
    void setTopToBottomBtnWrapWidth(int width);

    QString fromColorToStr(QColor color);

private:
    void createTopToBottomUI();
    void showCaptionInLines(const QString& text);
    int layoutHeight() const;

    ToolButtonType m_type;
    QLabel* m_upLabel = nullptr;
    QLabel* m_downLabel = nullptr;
    QString m_downText;
    QVBoxLayout* m_vLayout = nullptr;
    QString m_image;
    QString m_disabledImage;
    QColor m_textColor;
    QColor m_disabledTextColor;
    int m_minWidth = 50;
    int m_minHeight = 70;
    int m_downLabelHeight = 14;
    int m_upLabelWidth = 30;
    int m_upLabelHeight = 30;
    int m_maxTextWidth = 84;
    int m_minTextWidth = 50;
    int m_borderWidth = 5;
    int m_wrapWidth = 0;
    QString m_fullText;
};
