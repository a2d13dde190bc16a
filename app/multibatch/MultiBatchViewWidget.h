#pragma once

#include <QFrame>
#include <QList>
#include <QRect>

class KvTabWidget;
class MultiBatchOriginalValueWidget;
class MultiBatchViewContentWidget;
class QScrollArea;
class QToolButton;
class ScannerBoardInfo;
class ScreenDataInEditZone;

// The middle of the correction window: one screen page per screen handed
// over, on copies of the screens and their cabinets the view owns, and the
// collapsible measured values below. The batch model's scanner-board map
// refers to those copies; close() frees both and clears the map.
class MultiBatchViewWidget : public QFrame
{
    Q_OBJECT

public:
    static constexpr int OriginalAreaHeight = 270;
    static constexpr int OriginalAreaLeastHeight = 130;
    static constexpr int OriginalMinimumWidth = 960;

    explicit MultiBatchViewWidget(QWidget* parent = nullptr);
    ~MultiBatchViewWidget() override;

    void loadScreens(QList<ScreenDataInEditZone*>* screens);
    void enterRunningMode();
    void refreshOriginalValues(bool reinitialise);
    void setOriginalValueDisabled(bool disabled);
    void reloadAfterImport();
    QString getCurrentScreenName() const;
    // The title of a screen page: its first cabinet's screen name, else "Screen(S-n)".
    static QString screenTitle(const QString& firstCabinetScreen, int position);
    void releaseScreens();

    KvTabWidget* tabWidget() const { return m_tabs; }
    MultiBatchOriginalValueWidget* originalValueWidget() const { return m_original; }
    QList<MultiBatchViewContentWidget*> pages() const;
    int currentIndex() const;
    QToolButton* shrinkButton() const { return m_shrink; }
    bool isCollapsed() const { return m_collapsed; }
    int screenCopyCount() const { return m_copies.size(); }

signals:
    void signal_tabCurrentChanged(int index);
    void signal_selectArea(QList<QRect> rects);
    void signal_currentPreviewColor(Qt::GlobalColor color);
    void signal_rectListShow();

public slots:
    void slot_currentChanged(int index);
    void slot_downShrinkBtnClicked();
    void slot_startAdjustment(bool started);
    void slot_areaAdjustFinished();
    void slot_updateAreaState();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    KvTabWidget* m_tabs = nullptr;
    MultiBatchOriginalValueWidget* m_original = nullptr;
    QList<ScreenDataInEditZone*> m_copies;
    QList<ScannerBoardInfo*> m_boards;
    QScrollArea* m_originalArea = nullptr;
    QToolButton* m_shrink = nullptr;
    bool m_collapsed = false;
    QString m_styleSheet;
};
