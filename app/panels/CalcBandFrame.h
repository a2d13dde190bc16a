#pragma once

#include <QFrame>
#include <QList>
#include <QString>

class ProgressBarEx;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QScrollArea;

// The load frame of a sending device: under the caption "load", one row per
// output port with its name, a load bar and the load as a percentage of the
// port's capacity, in a scroll area that follows the newest row. The owner
// adds the rows and hands in each port's capacity and load.
class CalcBandFrame : public QFrame
{
    Q_OBJECT

public:
    explicit CalcBandFrame(QWidget* parent = nullptr);
    ~CalcBandFrame() override;

    void addPortRow(const QString& name, int minimum, int maximum, int value);
    // An index outside the rows is ignored.
    void updatePortLoad(int index, int capacity, int load);
    void setLastRowText(const QString& text);
    void setScrollPosition(int position);
    void retranslateUI();

    QList<ProgressBarEx*> getLoadBarList() const { return m_loadBars; }
    void setLoadBarList(const QList<ProgressBarEx*>& list) { m_loadBars = list; }
    QList<QLabel*> getNameLabelList() const { return m_nameLabels; }
    void setNameLabelList(const QList<QLabel*>& list) { m_nameLabels = list; }
    QList<QLabel*> getPercentLabelList() const { return m_percentLabels; }
    void setPercentLabelList(const QList<QLabel*>& list) { m_percentLabels = list; }

    QScrollArea* scrollArea() const { return m_scrollArea; }
    QLabel* caption() const { return m_caption; }

    // The texts of a row: as added (six significant digits) and as updated
    // (one decimal); "0.0%" where the span or capacity is 0.
    static QString addedPercentText(int minimum, int maximum, int value);
    static QString loadPercentText(int capacity, int load);

    static const QColor LoadColor;
    static const QColor OverloadColor;

public slots:
    void on_rangeChanged(int minimum, int maximum);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fitContent();

    QLabel* m_caption = nullptr;
    QScrollArea* m_scrollArea = nullptr;
    QWidget* m_content = nullptr;
    QHBoxLayout* m_contentLayout = nullptr;
    QFrame* m_inner = nullptr;
    QGridLayout* m_rows = nullptr;
    QList<ProgressBarEx*> m_loadBars;
    QList<QLabel*> m_nameLabels;
    QList<QLabel*> m_percentLabels;
    QLabel* m_lastName = nullptr;
    QLabel* m_lastPercent = nullptr;
    ProgressBarEx* m_lastBar = nullptr;
    QHBoxLayout* m_lastRowLayout = nullptr;
    int m_rowCount = 0;
    const int m_captionY = 16;
    const int m_captionWidth = 100;
    const int m_captionHeight = 20;
    const int m_gridSpacing = 12;
    const int m_nameMinimumWidth = 50;
    const int m_barWidth = 156;
    const int m_rowSpacing = 20;
    QString m_styleSheet;
};
