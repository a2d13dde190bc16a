#include "MonitorDevSourceCfg.h"

#include "CustomMegBox.h"
#include "MonitorDialogChrome.h"
#include "MonitorHubStyle.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace monitorhub {

namespace {
const QString DevNoSource = QStringLiteral("---");
} // namespace

MonitorDevSourceCfg::MonitorDevSourceCfg(QWidget* parent)
    : Kv::Widgets::EdgelessDialog(parent, Qt::WindowFlags())
{
    MonitorDialogChrome::apply(this, tr("输入源配置"));
    resize(825, 485);
    m_styleSheet = MonitorHubStyle::readSheet();
    if (QPushButton* ok = okButton()) {
        ok->setText(tr("确定"));
        ok->setFixedSize(70, 30);
        MonitorHubStyle::setStyleClass(ok, QStringLiteral("Active"));
        ok->setStyleSheet(m_styleSheet);
    }
    if (QPushButton* cancel = cancelButton()) {
        cancel->setText(tr("取消"));
        cancel->setFixedSize(70, 30);
        MonitorHubStyle::setStyleClass(cancel, QStringLiteral("NoActive"));
        cancel->setStyleSheet(m_styleSheet);
    }
}

MonitorDevSourceCfg::~MonitorDevSourceCfg() = default;

void MonitorDevSourceCfg::setDevSourceEntries(const QList<DevSourceEntry>& entries)
{
    if (&entries != &m_entries)
        m_entries = entries;
    rebuildTable();
}

QComboBox* MonitorDevSourceCfg::comboAt(int row, int signal) const
{
    if (!m_table)
        return nullptr;
    QWidget* cell = m_table->cellWidget(row, signal + 2);
    return cell ? cell->findChild<QComboBox*>() : nullptr;
}

void MonitorDevSourceCfg::rebuildTable()
{
    delete m_content;
    m_content = nullptr;
    m_table = nullptr;
    m_maxSignals = 0;
    for (const DevSourceEntry& entry : qAsConst(m_entries))
        m_maxSignals = qMax(m_maxSignals, entry.signalCount);
    const int columns = m_maxSignals == 0 ? 3 : m_maxSignals + 2;

    m_content = new QWidget(this);
    m_table = new QTableWidget(m_entries.size(), columns, m_content);
    m_table->setFixedHeight(m_headerHeight + 6 * m_rowHeight);
    m_table->setFixedWidth(m_portWidth + 4 * m_deviceWidth);
    m_table->setObjectName(QStringLiteral("MonitorcfgTableWidget"));
    m_table->setStyleSheet(m_styleSheet);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->setFocusPolicy(Qt::NoFocus);
    m_table->verticalHeader()->setVisible(false);
    QHeaderView* header = m_table->horizontalHeader();
    header->setHighlightSections(false);
    header->setFixedHeight(m_headerHeight);
    header->setSectionResizeMode(QHeaderView::Stretch);
    header->setSectionResizeMode(0, QHeaderView::Fixed);
    header->setSectionResizeMode(1, QHeaderView::Fixed);
    m_table->setColumnWidth(0, m_deviceWidth);
    m_table->setColumnWidth(1, m_portWidth);
    for (QScrollBar* bar : {m_table->horizontalScrollBar(), m_table->verticalScrollBar()}) {
        bar->setObjectName(QStringLiteral("MonitorcfgTableWidgetScrollBar"));
        bar->setStyleSheet(m_styleSheet);
    }
    for (int c = 0; c < columns; ++c)
        m_table->setHorizontalHeaderItem(c, new QTableWidgetItem);
    if (m_maxSignals > 3) {
        for (int c = 2; c < columns; ++c) {
            header->setSectionResizeMode(c, QHeaderView::Fixed);
            m_table->setColumnWidth(c, m_deviceWidth);
        }
    }

    m_filling = true;
    for (int i = 0; i < m_entries.size(); ++i) {
        const DevSourceEntry& entry = m_entries.at(i);
        m_table->setRowHeight(i, m_rowHeight);
        auto* device = new QTableWidgetItem;
        device->setTextAlignment(Qt::AlignCenter);
        m_table->setItem(i, 0, device);
        auto* port = new QTableWidgetItem;
        port->setTextAlignment(Qt::AlignCenter);
        m_table->setItem(i, 1, port);
        for (int k = 0; k < entry.signalCount; ++k) {
            auto* cell = new QWidget(m_table);
            auto* grid = new QGridLayout(cell);
            grid->setSpacing(0);
            grid->setContentsMargins(10, 10, 10, 10);
            auto* box = new QComboBox(cell);
            box->setView(new QListView(box));
            grid->addWidget(box, 0, 0);
            m_table->setCellWidget(i, k + 2, cell);
            const int column = k + 2;
            connect(box, &QComboBox::currentTextChanged, this,
                    [this, i, column, box](const QString& text) { slot_indexChanged(i, column, box, text); });
            box->addItems(entry.sources);
            box->setCurrentText(entry.selections.value(k, DevNoSource));
            box->setProperty("previousText", box->currentText());
        }
    }
    m_filling = false;

    auto* content = new QVBoxLayout(m_content);
    content->setSpacing(0);
    content->setContentsMargins(0, 0, 0, 0);
    m_lines[0] = MonitorDialogChrome::splitLine(m_content);
    m_lines[1] = MonitorDialogChrome::splitLine(m_content);
    auto* middle = new QHBoxLayout;
    middle->setSpacing(0);
    middle->setContentsMargins(30, 24, 30, 30);
    middle->addWidget(m_table);
    content->addWidget(m_lines[0]);
    content->addLayout(middle);
    content->addWidget(m_lines[1]);
    auto* holder = new QVBoxLayout;
    holder->setContentsMargins(0, 0, 0, 0);
    holder->addWidget(m_content);
    setLayout(holder);

    for (int i = 0; i < m_entries.size(); ++i) {
        const DevSourceEntry& entry = m_entries.at(i);
        setElidedText(1, entry.name + QLatin1Char('-') + QString::number(entry.deviceId + 1), i, 0);
        setElidedText(1, entry.commPortName, i, 1);
    }
    applyHeaderTexts();
    update();
}

void MonitorDevSourceCfg::applyHeaderTexts()
{
    if (!m_table)
        return;
    setElidedText(0, tr("设备"), 0, 0);
    setElidedText(0, tr("通信口"), 0, 1);
    if (m_maxSignals == 0) {
        setElidedText(0, QStringLiteral(" "), 0, 2);
        return;
    }
    for (int c = 2; c < m_table->columnCount(); ++c)
        setElidedText(0, tr("信号源") + QString::number(c - 1), 0, c);
}

void MonitorDevSourceCfg::setElidedText(int kind, const QString& text, int row, int column)
{
    QTableWidgetItem* item = kind == 0 ? m_table->horizontalHeaderItem(column) : m_table->item(row, column);
    if (!item)
        return;
    const QFontMetrics metrics(m_table->font());
    const int width = m_table->columnWidth(column);
    item->setToolTip(metrics.horizontalAdvance(text) > width ? text : QString());
    item->setText(metrics.elidedText(text, Qt::ElideRight, width));
}

void MonitorDevSourceCfg::slot_indexChanged(int row, int column, QComboBox* box, QString text)
{
    if (m_filling || row < 0 || row >= m_entries.size() || !box)
        return;
    DevSourceEntry& entry = m_entries[row];
    const int signal = column - 2;
    if (text == DevNoSource) {
        // A device keeps at least one watched signal.
        bool another = false;
        for (auto it = entry.selections.cbegin(); it != entry.selections.cend(); ++it)
            another = another || (it.key() != signal && it.value() != DevNoSource);
        if (!another) {
            const QString previous = box->property("previousText").toString();
            m_filling = true;
            box->setCurrentText(previous);
            m_filling = false;
            return;
        }
    }
    entry.selections[signal] = text;
    box->setProperty("previousText", text);
}

void MonitorDevSourceCfg::accept()
{
    QStringList faulty;
    for (const DevSourceEntry& entry : qAsConst(m_entries)) {
        QStringList seen;
        bool twice = false;
        for (auto it = entry.selections.cbegin(); it != entry.selections.cend() && !twice; ++it) {
            if (it.value() == DevNoSource)
                continue;
            twice = seen.contains(it.value());
            seen << it.value();
        }
        if (twice)
            faulty << entry.name + QLatin1Char('-') + QString::number(entry.deviceId + 1);
    }
    if (!faulty.isEmpty()) {
        CustomMegBox::informationMessageBox(this, tr("提示"),
                                            tr("设备") + QLatin1Char(' ') + faulty.join(QStringLiteral("、"))
                                                + QLatin1Char(' ') + tr("信号源选择错误！"),
                                            tr("确定"));
        return;
    }
    emit signal_sourceSignalChanged();
    QDialog::accept();
}

void MonitorDevSourceCfg::updateLanguage()
{
    MonitorDialogChrome::retranslate(this, tr("输入源配置"), okButton(), cancelButton());
    applyHeaderTexts();
}

} // namespace monitorhub
