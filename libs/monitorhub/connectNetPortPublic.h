#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

class QLabel;
class QVBoxLayout;

namespace monitorhub {

// One net port as the device pictures show it: a number above or below the
// port picture, with hover markers. Display only: no drag and drop, no port
// type change. Not exported: the main program has an editing build of its own.
class connectNetPortPublic : public QWidget
{
    Q_OBJECT
public:
    explicit connectNetPortPublic(QWidget* parent = nullptr);

    void setNumberOnTop(bool up);
    void setHoverMarks(bool on);
    void setPortTexts(QString upperText, QColor upperColour, QString lowerText, QColor lowerColour);
    void setPortImages(QString upperImage, QString lowerImage);

    QLabel* upperNumber() const { return m_upperNumber; }
    QLabel* lowerNumber() const { return m_lowerNumber; }
    QLabel* portPicture() const { return m_picture; }
    bool numberOnTop() const { return m_up; }

signals:
    void signal_NetPortmouseclicked();
    void signal_NetPortmouseenter();
    void signal_NetPortmouseleave();

public slots:
    void slot_NetPortmouseclicked();
    void slot_NetPortmouseenter();
    void slot_NetPortmouseleave();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QVBoxLayout* m_layout = nullptr;
    QLabel* m_upperNumber = nullptr;
    QLabel* m_upperMark = nullptr;
    QLabel* m_picture = nullptr;
    QLabel* m_lowerMark = nullptr;
    QLabel* m_lowerNumber = nullptr;
    bool m_up = true;
    bool m_showMarks = true;
};

} // namespace monitorhub
