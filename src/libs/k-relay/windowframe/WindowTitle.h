#pragma once

#include "k-relay_export.h"

#include <QFrame>
#include <QSize>

class QHBoxLayout;
class QLabel;
class QPushButton;

namespace krelay {

// The title bar of a frameless frame: icon, title and the minimise,
// maximise/restore and close buttons.
class KRELAY_EXPORT WindowTitle : public QFrame
{
    Q_OBJECT

public:
    explicit WindowTitle(QWidget* parent = nullptr);
    WindowTitle(QSize size, QWidget* parent = nullptr);
    ~WindowTitle() override;

    void setTitleSize(QSize size);
    QSize titleSize() const { return m_size; }
    void updateMaxButtonStyle(bool restore);
    void setIconLabelSize(QSize size);
    void setTitleLabelSize(QSize size);
    void setIconLabelImage(const QString& path);
    void setTitleLabelStyleSheet(const QString& sheet);
    void setTitleText(const QString& text);
    void setButtonsVisible(bool visible);
    void setIconAndTitleVisible(bool visible);
    void setMinButtonToolTip(const QString& tip);
    void setMaxButtonToolTip(const QString& tip);
    void setCloseButtonToolTip(const QString& tip);

    QPushButton* closeButton() const { return m_pCloseBtn; }
    QPushButton* minButton() const { return m_pMinBtn; }
    QPushButton* maxButton() const { return m_pMaxBtn; }
    QLabel* titleLabel() const { return m_pTitleLabel; }

signals:
    void signal_minimizeMainForm();
    void signal_maxMainForm();
    void signal_closeMainForm();
    void signal_mouseDoubleClickIntitle();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void initUI();

    QSize m_size{-1, -1};
    QLabel* m_pIconLabel = nullptr;
    QLabel* m_pTitleLabel = nullptr;
    QPushButton* m_pCloseBtn = nullptr;
    QPushButton* m_pMinBtn = nullptr;
    QPushButton* m_pMaxBtn = nullptr;
    QHBoxLayout* m_pLayout = nullptr;
};

} // namespace krelay
