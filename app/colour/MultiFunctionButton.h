#pragma once

#include <QPushButton>
#include <QString>

// The entry button of a colour gamut choice: a content face with the
// (elided) name and a small delete button over its top-right corner, shown
// while the mouse is over the entry. Its faces come from
// ":/qss/colorconfiguration.css" through three state properties of the
// content button.
class MultiFunctionButton : public QPushButton
{
    Q_OBJECT

public:
    explicit MultiFunctionButton(QWidget* parent = nullptr);
    ~MultiFunctionButton() override;

    void setButtonSize(int width, int height);
    void setText(const QString& text);
    QString text() const { return m_fullText; }
    void setFullText(const QString& text) { m_fullText = text; }
    void enableHoverStyle();
    void setDeleteOnHover(bool on) { m_deleteOnHover = on; }
    void setSelected(bool selected);

    QPushButton* contentButton() const { return m_content; }
    QPushButton* deleteButton() const { return m_delete; }

signals:
    void signal_deleteClicked();
    void signal_contentClicked();

public slots:
    void slot_deleteClicked();
    void slot_contentClicked();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void restyle();

    QPushButton* m_content = nullptr;
    QPushButton* m_delete = nullptr;
    int m_deleteWidth = 16;
    int m_deleteHeight = 16;
    bool m_hoverStyle = false;
    bool m_deleteOnHover = true;
    QString m_style;
    QString m_fullText;
};
