#pragma once

#include <QColor>
#include <QWidget>

class LabelEx;
class QVBoxLayout;
class connectNetPortPublic;

// One port column of a device card: the upper icon (drag source), the
// link-line icon, the delete-line icon shown in its place while the mouse
// is over the column, and the lower icon (drop target).
class netportitems : public QWidget
{
    Q_OBJECT

public:
    explicit netportitems(bool useAltIcon, QWidget* parent = nullptr);

    void setPortTexts(const QString& upperText, const QColor& upperColour, const QString& lowerText,
                      const QColor& lowerColour);
    void setLabelColors(const QColor& upperColour, const QColor& lowerColour);
    void setIconImages(const QString& upper, const QString& lower);
    void setPortIdentity(const QString& commPort, signed char deviceId, const QString& deviceName, int portCount);
    void setLocked(bool locked);
    connectNetPortPublic* getUpperPort() const { return m_pUpperPort; }
    connectNetPortPublic* getLowerPort() const { return m_pLowerPort; }
    int getUpperNumber() const { return m_upperNumber; }
    int getLowerNumber() const { return m_lowerNumber; }
    int getPortType() const { return m_portType; }
    void setPortType(int type) { m_portType = type; }
    bool isLineShown() const { return !m_lineHidden; }
    bool isDeleteLineShown() const;
    void clearLine();
    // Back to a fresh column of the same port: no link, no type, unlocked.
    void resetColumn();

signals:
    void signal_itemsmouseenter();
    void signal_itemsmouseleave();
    void signal_deleteLine(QString backupText, int portIndex);
    void signal_linkLine();

public slots:
    void slot_clickedforlineon();
    void slot_enterline();
    void slot_leaveline();
    void slot_clickedline();
    void slot_setCurrentPortType(int type);

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    LabelEx* deleteLine();

    QVBoxLayout* m_pLayout = nullptr;
    connectNetPortPublic* m_pUpperPort = nullptr;
    connectNetPortPublic* m_pLowerPort = nullptr;
    LabelEx* m_pLinkLine = nullptr;
    LabelEx* m_pDeleteLine = nullptr;
    bool m_lineHidden = false;
    int m_upperNumber = -1;
    int m_lowerNumber = -1;
    int m_portType = 0;
    bool m_useAltIcon = false;
};
