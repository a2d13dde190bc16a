#pragma once

#include <QWidget>

class QLabel;
class QToolButton;

// The title bar of a foldable start window list: title, refresh and fold
// buttons (and a settings button kept out of the row).
class ListWidgetTitle : public QWidget
{
    Q_OBJECT

public:
    ListWidgetTitle(const QString& title, QWidget* parent = nullptr);
    ~ListWidgetTitle() override;

    void setTitleText(const QString& title);
    QString titleText() const;
    void setUnfolded(bool unfolded);
    bool isUnfolded() const;
    void setButtonsVisible(bool visible);
    void hideRefreshButton();

    QToolButton* foldButton() const;
    QToolButton* refreshButton() const;
    QToolButton* settingsButton() const;

public slots:
    void slot_HideClicked();

signals:
    void signal_HideShow(bool unfolded);
    void signal_Refresh();
    void signal_Setting();

private:
    QLabel* m_title = nullptr;
    QToolButton* m_settings = nullptr;
    QToolButton* m_refresh = nullptr;
    QToolButton* m_fold = nullptr;
    bool m_unfolded = true;
};
