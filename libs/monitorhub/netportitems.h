#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

class QLabel;

namespace monitorhub {

class connectNetPortPublic;

// A port backup pair of the device picture: an upper port joined to a lower
// port by a link line. Display only; not exported (the main program's hot
// backup editor has a class of this name).
class netportitems : public QWidget
{
    Q_OBJECT
public:
    explicit netportitems(QWidget* parent = nullptr);

    void setPortTexts(QString upperText, QColor upperColour, QString lowerText, QColor lowerColour);
    void setPortImages(QString upperImage, QString lowerImage);
    void setLinkable(bool linkable);
    void cutLink();
    bool isLinked() const;
    int upperPort() const;
    int lowerPort() const;

    connectNetPortPublic* upperWidget() const { return m_upper; }
    connectNetPortPublic* lowerWidget() const { return m_lower; }
    bool linkLineVisible() const;

signals:
    void signal_deleteLine();
    void signal_linkLine();

public slots:
    void slot_clickedline();
    void slot_clickedforlineon();
    void slot_enterline();
    void slot_leaveline();

private:
    connectNetPortPublic* m_upper = nullptr;
    connectNetPortPublic* m_lower = nullptr;
    QLabel* m_line = nullptr;
    QLabel* m_cutLabel = nullptr;
    int m_upperPort = -1;
    int m_lowerPort = -1;
    bool m_linkable = true;
    bool m_linked = true;
    bool m_cut = false;
};

} // namespace monitorhub
