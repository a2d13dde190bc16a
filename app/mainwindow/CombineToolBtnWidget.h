#pragma once

#include <QColor>
#include <QFrame>

class LabelEx;
class QToolButton;

// A picture button with a caption centred below it; each of the button's
// four states (normal, hovered, pressed, disabled) has its own picture and
// background, drawn through a style sheet built from the widget's colours.
class CombineToolBtnWidget : public QFrame
{
    Q_OBJECT

public:
    explicit CombineToolBtnWidget(QWidget* parent = nullptr);
    ~CombineToolBtnWidget() override;

    void setBtnStyleSheet(const QString& normal, const QString& hover, const QString& pressed,
                          const QString& disabled);
    void setToolBtnFixedSize(int width, int height);
    void setLabelFixedSize(int width, int height);
    void setToolBtnEnabled(bool enabled);
    void setToolBtnVisible(bool visible);
    void setLabelText(const QString& text);

    QToolButton* toolButton() const { return m_pToolBtn; }
    LabelEx* label() const { return m_pLabel; }

    // The button's sheet for the four pictures with the given colours
    // (names in the #rrggbb form) and corner radius.
    static QString buildStyleSheet(const QString& normal, const QString& hover, const QString& pressed,
                                   const QString& disabled, const QColor& normalBackground,
                                   const QColor& hoverBackground, const QColor& pressedBackground,
                                   const QColor& disabledBackground, int radius);

signals:
    void signal_toolBtnClicked();

public slots:
    void slot_toolBtnClicked();

private:
    QToolButton* m_pToolBtn = nullptr;
    LabelEx* m_pLabel = nullptr;
    QColor m_textColor;
    QColor m_normalBackground;
    QColor m_hoverBackground;
    QColor m_pressedBackground;
    QColor m_disabledBackground;
    int m_radius = 0;
};
