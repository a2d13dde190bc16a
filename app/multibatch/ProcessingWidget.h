#pragma once

#include <QDialog>

class QLabel;
class QMovie;

namespace Tessmate {
namespace MultiBatchUtils {

// The frameless wait window shown over its owner while a long hardware
// operation runs: an animation above one line of text, modal to the owner's
// window. The owner sets the text, shows it and hides it when done.
class ProcessingWidget : public QDialog
{
    Q_OBJECT

public:
    static constexpr int InitialWidth = 260;
    static constexpr int InitialHeight = 100;
    static constexpr int TextAllowance = 210;

    explicit ProcessingWidget(QWidget* parent = nullptr);
    ~ProcessingWidget() override;

    // Resizes the window to the text; does not show it.
    void setProcessingText(const QString& text);
    virtual void hideProcessing();

    QString processingText() const;
    bool isAnimating() const;
    // The width setProcessingText gives for a text, with the animation
    // label's font and width.
    static int widthFor(const QString& text, const QFont& labelFont, int animationLabelWidth);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QMovie* m_movie = nullptr;
    QLabel* m_movieLabel = nullptr;
    QLabel* m_textLabel = nullptr;
};

} // namespace MultiBatchUtils
} // namespace Tessmate
