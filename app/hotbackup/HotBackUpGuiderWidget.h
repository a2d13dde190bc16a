#pragma once

#include <QDialog>
#include <QList>
#include <QString>

class CheckBoxEx;
class QLabel;
class QMovie;
class QToolButton;

// The six-page animated guide to the graphical hot-backup editor. However it
// is closed (its close button, Escape, the window's close), it reports the
// "do not show again" box once: the guide stands before the editor and
// never cancels it.
class HotBackUpGuiderWidget : public QDialog
{
    Q_OBJECT

public:
    static constexpr int PageCount = 6;

    explicit HotBackUpGuiderWidget(QWidget* parent = nullptr);
    ~HotBackUpGuiderWidget() override;

    void showPage(int page);
    int currentPage() const { return m_currentPage; }
    CheckBoxEx* tipCheckBox() const { return m_tipCheckBox; }
    QToolButton* closeButton() const { return m_closeBtn; }
    QToolButton* nextStepButton() const { return m_nextStepBtn; }
    QToolButton* preButton() const { return m_preBtn; }
    QToolButton* nextButton() const { return m_nextBtn; }
    QList<QToolButton*> pageButtons() const { return m_pageButtonList; }
    QString titleText() const;
    QString pageText() const;
    QString movieFile() const;
    static QString animationOf(int page);

signals:
    void signal_hotBackUpGuiderVisible(bool dontShowAgain);

public slots:
    void reject() override;
    void slot_switchPage();
    void slot_prePage();
    void slot_nextPage();
    void slot_tipCheckClicked();

private:
    int m_currentPage = 0;
    bool m_reported = false;
    QList<QToolButton*> m_pageButtonList;
    QString m_selectedStyle;
    QString m_normalStyle;
    QString m_styleSheet;
    CheckBoxEx* m_tipCheckBox = nullptr;
    QToolButton* m_preBtn = nullptr;
    QToolButton* m_nextBtn = nullptr;
    QToolButton* m_closeBtn = nullptr;
    QToolButton* m_nextStepBtn = nullptr;
    QLabel* m_titleLabel = nullptr;
    QLabel* m_textLabel = nullptr;
    QLabel* m_movieLabel = nullptr;
    QMovie* m_movie = nullptr;
};
