#pragma once

#include <QDialog>
#include <QPoint>

class CopyRightInfo;
class QLabel;
class QToolButton;

// The about box: logo, name and version, a welcome and feedback text, the
// support address, the licence agreement link and the owner's notice. A
// custom branding record replaces name, version, notice and text.
class helpAbout : public QDialog
{
    Q_OBJECT

public:
    helpAbout(const QString& version, QWidget* parent = nullptr);
    ~helpAbout() override;

    void setCopyRightInfo(CopyRightInfo* info);

    // The link target for the program folder and language text.
    static QString licenceLink(const QString& programFolder, const QString& language);
    static QString supportAddress();

    QLabel* nameLabel() const;
    QLabel* versionLabel() const;
    QLabel* copyrightLabel() const;
    QLabel* textLabel() const;
    QLabel* linkLabel() const;

public slots:
    void on_closeBtn_clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QLabel* m_logoLabel = nullptr;
    QLabel* m_nameLabel = nullptr;
    QLabel* m_versionLabel = nullptr;
    QLabel* m_copyrightLabel = nullptr;
    QToolButton* m_closeBtn = nullptr;
    QLabel* m_textLabel = nullptr;
    QLabel* m_topLine = nullptr;
    QLabel* m_linkLabel = nullptr;
    QLabel* m_bottomLine = nullptr;
    QPoint m_dragOffset{0, 0};
    CopyRightInfo* m_info = nullptr;
    const int m_lineHeight = 2;
    const int m_textWidth = 360;
    const int m_linkHeight = 25;
};
