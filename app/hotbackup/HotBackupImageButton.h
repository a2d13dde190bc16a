#pragma once

#include <QColor>
#include <QString>
#include <QToolButton>

// A tool button of the device card drawn from a look written as its style
// sheet would be ("QToolButton{background:…;border-image:url(…);}" and the
// ":Hover", ":Pressed", ":Disabled" rules), painted without the style-sheet
// style: a card has several of these, a scene hundreds of cards.
class HotBackupImageButton : public QToolButton
{
public:
    explicit HotBackupImageButton(QWidget* parent = nullptr);

    void setLook(const QString& look);
    QString look() const { return m_look; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    struct State
    {
        QColor background;
        QString image;
    };
    enum { Normal, Hover, Pressed, Disabled, StateCount };

    QString m_look;
    State m_states[StateCount];
};

// A flat ground of one colour with optionally rounded top or bottom corners,
// and the font and text colour its labels take.
class HotBackupGround : public QWidget
{
public:
    HotBackupGround(const QColor& colour, int topRadius, int bottomRadius, QWidget* parent = nullptr);
    void setColour(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_colour;
    int m_top = 0;
    int m_bottom = 0;
};
