#pragma once

// The frame the channel panels and the winding panel share: a title bar with
// an icon and a caption, a grey rule, and a scroll area over the content.

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QString>
#include <QVBoxLayout>
#include <QVariant>

namespace monitorhub {

namespace MonitorPanelFrame {

struct Parts
{
    QFrame* titleBar = nullptr;
    QScrollArea* scrollArea = nullptr;
    QFrame* content = nullptr;
    QVBoxLayout* layout = nullptr;
};

// Builds the frame on owner; the caller decides whether a stretch follows.
inline Parts build(QWidget* owner)
{
    Parts parts;
    parts.titleBar = new QFrame(owner);
    parts.titleBar->setFixedHeight(30);
    auto* line = new QLabel(owner);
    line->setFixedHeight(1);
    line->setProperty("class", QStringLiteral("GrayLineLabel"));
    parts.scrollArea = new QScrollArea(owner);
    parts.scrollArea->setContentsMargins(0, 0, 0, 0);
    parts.scrollArea->setProperty("class", QStringLiteral("NoImageMonitorScrollArea"));
    parts.scrollArea->verticalScrollBar()->setObjectName(QStringLiteral("ContentAreaScrollBar"));
    parts.scrollArea->horizontalScrollBar()->setObjectName(QStringLiteral("ContentAreaScrollBar"));
    parts.content = new QFrame(owner);
    parts.content->setProperty("class", QStringLiteral("MonitorWidget"));

    parts.layout = new QVBoxLayout(owner);
    parts.layout->setSpacing(0);
    parts.layout->setContentsMargins(10, 10, 10, 10);
    parts.layout->addWidget(parts.titleBar);
    parts.layout->addSpacing(10);
    parts.layout->addWidget(line);
    parts.layout->addSpacing(20);
    parts.layout->addWidget(parts.scrollArea);
    return parts;
}

// Fills the title bar: the icon (styled by its object name), then the caption.
inline QLabel* buildTitle(QFrame* titleBar, const QString& iconName, const QString& caption)
{
    auto* icon = new QLabel(titleBar);
    icon->setObjectName(iconName);
    icon->setFixedSize(26, 26);
    auto* label = new QLabel(titleBar);
    label->setText(caption);
    auto* layout = new QHBoxLayout(titleBar);
    layout->setSpacing(20);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(icon);
    layout->addWidget(label);
    layout->addStretch();
    return label;
}

} // namespace MonitorPanelFrame

} // namespace monitorhub
