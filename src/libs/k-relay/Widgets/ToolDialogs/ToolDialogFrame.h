#pragma once

#include "k-relay_export.h"

#include "ToolDialogRules.h"

#include <QDialog>

#include <QPoint>
#include <initializer_list>

class PushButtonEx;
class QFrame;
class QLabel;
class QToolButton;
class QVBoxLayout;

namespace krelay {

// The frame every tool dialog shares: a fixed-size frameless window with a
// centred title and a close button, the body, the bottom bar of rounded
// buttons, thin separators between them, and a drag with the left button.
// The dialog's own class fills the body and adds its buttons.
class KRELAY_EXPORT ToolDialogFrame : public QDialog
{
    Q_OBJECT

public:
    ToolDialogFrame(ToolDialogRules::Dialog kind, QWidget* parent);
    ~ToolDialogFrame() override;

    const ToolDialogRules::FrameSpec& spec() const { return m_spec; }
    QFrame* titleBar() const { return m_pTitleBar; }
    QLabel* titleLabel() const { return m_pTitleLabel; }
    QToolButton* closeButton() const { return m_pCloseButton; }
    QFrame* body() const { return m_pBody; }
    QFrame* bottomBar() const { return m_pBottomBar; }
    bool isDragging() const { return m_bDragging; }

    // The whole text of the plug-in's global style sheet (empty when unreadable).
    static QString globalStyleText();
    // The button rules the tool dialogs take from the global sheet, for a
    // dialog shown outside the plug-in's window as well.
    static QString buttonRules();
    // The progress bars' look ("ProgressBar"), which the global sheet lacks.
    static QString progressBarRule();

protected:
    // Appends a 70 x 30 button to the bottom bar, right-aligned, in call order.
    PushButtonEx* addBottomButton(const QString& text, bool confirming);
    void setTitleText(const QString& text);
    // The design's width, or more where the body needs it for whole texts.
    void fitWidth(int least);
    // Captions of one column the width of the widest, so their fields line up.
    static void alignCaptions(std::initializer_list<QWidget*> captions, int least);

    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

    QString m_strGlobalStyle;

private:
    void onCloseClicked();

    ToolDialogRules::FrameSpec m_spec;
    int m_fitLeast = 0;
    QFrame* m_pTitleBar = nullptr;
    QLabel* m_pTitleLabel = nullptr;
    QToolButton* m_pCloseButton = nullptr;
    QFrame* m_pBody = nullptr;
    QFrame* m_pBottomBar = nullptr;
    QPoint m_dragOffset;
    bool m_bDragging = false;
    bool m_bRestyled = false;
};

} // namespace krelay
