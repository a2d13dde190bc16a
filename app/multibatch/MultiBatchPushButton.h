#pragma once

#include <QPushButton>

namespace Tessmate {
namespace MultiBatchUtils {

// A push button as wide as its text within a width range; a text that does
// not fit is elided and becomes the tooltip. The size setters hide the
// widget's own so that the range follows them. The first text fixes the
// width; a later one keeps it, until the language changes (retranslate).
class MultiBatchPushButton : public QPushButton
{
    Q_OBJECT

public:
    explicit MultiBatchPushButton(QWidget* parent = nullptr);
    ~MultiBatchPushButton() override;

    void setFixedSize(int w, int h);
    void setFixedWidth(int w);
    void setMinimumSize(int w, int h);
    void setMinimumWidth(int w);
    void setMaximumSize(int w, int h);
    void setMaximumWidth(int w);
    void setText(const QString& text);
    // The text of a newly chosen language: the width is fitted to it afresh
    // within the owner's bounds, as for the first text. Within one language
    // a later setText keeps the width.
    void retranslate(const QString& text);
    QString text() const { return m_text; }

    int minimumRangeWidth() const { return m_minWidth; }
    int maximumRangeWidth() const { return m_maxWidth; }

protected:
    void changeEvent(QEvent* event) override;

private:
    // The text as the button's width shows it, whole in the tooltip when cut.
    void showFitted();

    QString m_text;
    // The bounds as the owner set them, before a text fixed the width.
    int m_ownerMinWidth = 0;
    int m_ownerMaxWidth = 0;
    int m_minWidth = 0;
    int m_maxWidth = 0;
    int m_fixedWidth = 0;
    int m_fixedHeight = 0;
};

} // namespace MultiBatchUtils
} // namespace Tessmate
