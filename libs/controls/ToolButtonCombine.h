#pragma once

#include "tessmatecontrols_export.h"

#include "DefineCommonData.h"

#include <QColor>
#include <QString>
#include <QToolButton>

class QHBoxLayout;
class QLabel;

// Where the image of a ToolButtonCombine sits beside its text.
enum ToolButtonCombineType : int {
    ImageInLeft = 0,
    ImageInRight = 1
};

// Tool button made of an image label beside a text label, with normal, hover
// and pressed looks applied to the labels, and a fixed or bounded text width.
class TESSMATECONTROLS_EXPORT ToolButtonCombine : public QToolButton
{
    Q_OBJECT

public:
    ToolButtonCombine(QWidget* parent, ToolButtonCombineType type);

    QLabel* getLeftImageLabel() const;
    QLabel* getRightImageLabel() const;
    QLabel* getLeftTextLabel() const;
    QLabel* getRightTextLabel() const;

    void setText(const QString& text);

    // These size the button and derive the bounds of the text label from it.
    void setFixedSize(int width, int height);
    void setFixedHeight(int height);
    void setMinimumWidth(int width);
    void setMaximumWidth(int width);

    void setImageSize(int size);
    void setUISpace(int space);
    void setUIContentMargin(int left, int top, int right, int bottom);

    void setNormalImageStr(QString image);
    void setHoverImageStr(QString image);
    void setPressedImageStr(QString image);
    void setNormalTextColor(QColor color);
    void setHoverTextColor(QColor color);
    void setPressedTextColor(QColor color);

    void setLabelTextFont(const QString& family);
    QString getLabelTextFont() const;

    void setIsEnableEvent(bool enable);
    void setIsPressed(bool pressed);

    QString fromColorToStr(QColor color);

    bool eventFilter(QObject* watched, QEvent* event) override;

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void buildUI();
    void buildImageInLeftUI();
    void buildImageInRightUI();
    bool hasLabels() const;
    QLabel* imageLabel() const;
    QLabel* textLabel() const;
    QHBoxLayout* currentLayout() const;
    int extraWidth() const;
    void applyLook(const QString& image, const QColor& color);

    QLabel* m_leftImageLabel = nullptr;
    QLabel* m_rightTextLabel = nullptr;
    QLabel* m_leftTextLabel = nullptr;
    QLabel* m_rightImageLabel = nullptr;
    ToolButtonCombineType m_type;
    QString m_fullText;
    bool m_pressed = false;
    bool m_eventEnabled = false;
    QString m_normalImage;
    QString m_hoverImage;
    QString m_pressedImage;
    QColor m_normalTextColor;
    QColor m_hoverTextColor;
    QColor m_pressedTextColor;
    QHBoxLayout* m_imageLeftLayout = nullptr;
    QHBoxLayout* m_imageRightLayout = nullptr;
    int m_imageSize = 20;
    int m_space = 5;
    int m_imageLeftMargins[4] = {0, 0, 0, 0};
    int m_imageRightMargins[4] = {0, 0, 0, 0};
    int m_leftMargin = 0;
    int m_rightMargin = 0;
    int m_maxTextWidth = 0;
    int m_minTextWidth = 0;
    int m_fixedTextWidth = 0;
    QString m_fontFamily = DefineCommonData::getNormalFont();
};
