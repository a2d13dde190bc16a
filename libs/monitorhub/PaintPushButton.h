#pragma once

#include <QColor>
#include <QPushButton>
#include <QString>

namespace monitorhub {

// A push button whose label is painted sideways into its icon, so that a
// narrow, tall button carries a readable vertical label.
class PaintPushButton : public QPushButton
{
    Q_OBJECT
public:
    explicit PaintPushButton(QWidget* parent = nullptr);
    ~PaintPushButton() override;

    void setPaintEnabled(bool enabled);
    // Clockwise the text reads top to bottom, otherwise bottom to top.
    void setClockwise(bool clockwise);
    void setTextColor(const QColor& color);
    void setBackgroundColor(const QColor& color);
    // The painted label; the push button's own text stays as it is.
    void setButtonText(const QString& text);
    QColor textColor() const { return m_textColor; }
    QColor backgroundColor() const { return m_backgroundColor; }
    QString buttonText() const { return m_text; }
    bool isPaintEnabled() const { return m_paintEnabled; }
    bool isClockwise() const { return m_clockwise; }
    // The push button's text elided to the button's height, the whole text
    // as tooltip when it does not fit.
    void setElidedText(const QString& text);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void updateTextIcon();

    QString m_text;
    bool m_paintEnabled = false;
    bool m_clockwise = true;
    QColor m_backgroundColor = QColor(48, 50, 56);
    QColor m_textColor = QColor(230, 230, 230);
};

} // namespace monitorhub
