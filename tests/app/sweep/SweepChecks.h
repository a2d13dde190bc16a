#pragma once

// What the window sweep checks in a window as a user sees it: texts that do
// not fit the room they are given, Chinese outside Chinese, placeholders,
// controls lying over each other, and the roads by which a user closes a
// dialog. Each fault is a finding of a kind, counted per language.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMap>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QSignalSpy>
#include <QStyleOption>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <QTextDocument>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace sweep {

struct Finding
{
    // "cut", "cjk", "placeholder", "overlap", "text over", "clipped", "contrast", "not on top", "close", "wait",
    // "face", "number", "scrolls", "off screen", "unreachable", "covered", "away"
    QString kind;
    QString where;
    QString text;
};

// Texts the forms and the toolkit leave behind when nobody set the real one.
inline bool isPlaceholder(const QString& text)
{
    static const QStringList words{"Status bar", "状态栏",     "MyMessageBox", "TextLabel",
                                   "PushButton", "ToolButton", "CheckBox",     "RadioButton",
                                   "GroupBox",   "Form",       "Dialog",       "MainWindow"};
    return words.contains(text.trimmed());
}

// A number in the C form ("3.40 V") where the language in force writes its
// decimals otherwise. Versions ("V1.05", "1.2.3"), addresses and file names
// are no quantities.
inline bool hasCNumber(const QString& text)
{
    if (QLocale().decimalPoint() == QLatin1Char('.'))
        return false;
    static const QRegularExpression number(QStringLiteral(R"((?<![\w./])\d+\.\d+(?!\d|\.\d))"));
    return number.match(text).hasMatch();
}

// Where the C form stays: the fields the operator types numbers into that
// read them with a point (the seam factor and its scale, the gamut and
// measured-value tables), and the toolkit's file dialog, whose sizes follow
// the system's locale.
inline bool typedInCForm(const QWidget* widget)
{
    const QWidget* window = widget->window();
    if (window->inherits("SeamAdjustMainWidget") || window->inherits("QFileDialog"))
        return true;
    if (const auto* view = qobject_cast<const QAbstractItemView*>(widget))
        return view->editTriggers() != QAbstractItemView::NoEditTriggers;
    return false;
}

inline bool hasCjk(const QString& text)
{
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if ((u >= 0x3000 && u <= 0x303f) || (u >= 0x3400 && u <= 0x9fff) || (u >= 0xff00 && u <= 0xffef))
            return true;
    }
    return false;
}

inline QString plain(const QString& text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText();
}

// The widest line of a text as the widget's font draws it.
inline int widest(const QFontMetrics& metrics, const QString& text)
{
    int width = 0;
    for (const QString& line : plain(text).split(QLatin1Char('\n')))
        width = qMax(width, metrics.horizontalAdvance(QString(line).remove(QLatin1Char('&'))));
    return width;
}

inline bool shown(const QWidget* widget)
{
    return widget->isVisible() && widget->width() > 0 && widget->height() > 0;
}

// A rectangle as the findings write it: "x,y wxh".
inline QString rectText(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Where a widget lies: its window's class, its own class, object name and
// text, and its place in the window.
inline QString nameOf(const QWidget* widget)
{
    QString shownText;
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        shownText = label->text();
    else if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        shownText = button->text();
    const QRect at(widget->mapTo(widget->window(), QPoint()), widget->size());
    return QStringLiteral("%1/%2 \"%3\" [%4] at %5,%6 %7x%8")
        .arg(QLatin1String(widget->window()->metaObject()->className()),
             QLatin1String(widget->metaObject()->className()), widget->objectName(), shownText.left(40))
        .arg(at.x())
        .arg(at.y())
        .arg(at.width())
        .arg(at.height());
}

// Whether a tool button draws its caption: the style draws the text of a
// button without icon or arrow whatever its tool button style says.
inline bool drawsCaption(const QToolButton* tool)
{
    Qt::ToolButtonStyle style = tool->toolButtonStyle();
    if (style == Qt::ToolButtonFollowStyle)
        style = Qt::ToolButtonStyle(tool->style()->styleHint(QStyle::SH_ToolButtonStyle, nullptr, tool));
    if (style == Qt::ToolButtonTextOnly)
        return true;
    if (tool->icon().isNull() && tool->arrowType() == Qt::NoArrow)
        return true;
    return style != Qt::ToolButtonIconOnly;
}

class Inspector
{
public:
    explicit Inspector(bool chinese)
        : m_chinese(chinese)
    {
    }

    QList<Finding> findings;
    // Texts cut but whole in the widget's tool tip (a size the design fixes).
    QStringList toolTipped;

    void inspect(QWidget* window)
    {
        maximise(window);
        // What the user sees: the layouts settled. A caption set just before
        // (a language switch) asks for room through a posted request, which
        // reaches one level of nesting at a time.
        for (int level = 0; level < 16; ++level)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        // A frameless window's title is nowhere on the screen.
        if (!(window->windowFlags() & Qt::FramelessWindowHint))
            text(window, window->windowTitle(), false);
        QList<QWidget*> widgets = window->findChildren<QWidget*>();
        widgets.prepend(window);
        for (QWidget* widget : widgets) {
            if (!shown(widget) || (widget != window && widget->isWindow()))
                continue;
            if (auto* label = qobject_cast<QLabel*>(widget))
                checkLabel(label);
            else if (auto* button = qobject_cast<QAbstractButton*>(widget))
                checkButton(button);
            else if (auto* group = qobject_cast<QGroupBox*>(widget))
                fits(group, group->title(), group->width() - 8);
            else if (auto* tabs = qobject_cast<QTabBar*>(widget))
                checkTabs(tabs);
            else if (auto* header = qobject_cast<QHeaderView*>(widget))
                checkHeader(header);
            else if (auto* combo = qobject_cast<QComboBox*>(widget))
                checkCombo(combo);
            else if (auto* edit = qobject_cast<QLineEdit*>(widget))
                checkLineEdit(edit);
            else if (auto* view = qobject_cast<QAbstractItemView*>(widget))
                checkItems(view);
        }
        checkOverlaps(widgets);
        checkDrawnTexts(window, widgets);
        checkFaces(window, widgets);
        checkScreen(window, widgets);
    }

    // A modal window over its owner: the one on top where it is shown.
    void onTop(QDialog* dialog)
    {
        QWidget* owner = dialog->parentWidget() ? dialog->parentWidget()->window() : nullptr;
        const bool top = QApplication::topLevelAt(dialog->mapToGlobal(dialog->rect().center())) == dialog
                         || QApplication::activeWindow() == dialog;
        if (!owner || !owner->isVisible() || !top)
            add(QStringLiteral("not on top"), dialog,
                owner ? QStringLiteral("owner %1").arg(QLatin1String(owner->metaObject()->className()))
                      : QStringLiteral("no owner"));
    }

private:
    bool m_chinese;

    void add(const QString& kind, const QWidget* widget, const QString& what)
    {
        findings << Finding{kind, nameOf(widget), what};
    }

    // A window that asks to be maximised gets the screen's available area
    // from the window manager, which the tests' X server does not run: the
    // sweep gives it (no less than the window's own least size).
    static void maximise(QWidget* window)
    {
        if (!(window->windowState() & Qt::WindowMaximized) || !window->screen()
            || QGuiApplication::platformName() == QLatin1String("offscreen"))
            return;
        const QRect available = window->screen()->availableGeometry();
        if (window->geometry() == available)
            return;
        window->setGeometry(available);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

    // The window on its screen as the user meets it: whole within the
    // screen's available area, each of its buttons where a click reaches it
    // (on the screen, not cut off by a parent), and no other window that
    // stays above it (a test output, a previewer) lying over one of them.
    void checkScreen(QWidget* window, const QList<QWidget*>& widgets)
    {
        // The offscreen platform's screen is a fixed 800x600 nobody has.
        if (window->inherits("QComboBoxPrivateContainer")
            || QGuiApplication::platformName() == QLatin1String("offscreen"))
            return;
        const QScreen* screen = window->screen();
        if (!screen)
            return;
        const QRect available = screen->availableGeometry();
        const QRect frame = window->frameGeometry();
        if (!available.adjusted(-1, -1, 1, 1).contains(frame))
            add(QStringLiteral("off screen"), window,
                QStringLiteral("%1 on the screen's %2").arg(rectText(frame), rectText(available)));
        QList<QWidget*> above;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top == window || !top->isVisible() || top->windowType() == Qt::Popup || top->windowType() == Qt::ToolTip
                || top->testAttribute(Qt::WA_TransparentForMouseEvents)
                || top->windowFlags().testFlag(Qt::WindowTransparentForInput))
                continue;
            const bool staysAbove = top->windowFlags().testFlag(Qt::WindowStaysOnTopHint)
                                    && !window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
            if (staysAbove || top->windowType() == Qt::Tool)
                above << top;
        }
        for (QWidget* widget : widgets) {
            auto* button = qobject_cast<QAbstractButton*>(widget);
            if (!button || !shown(button) || !button->isEnabled())
                continue;
            // A button in a scrolled view is reached by scrolling it: the
            // view itself must be reachable.
            const QWidget* reached = button;
            for (const QWidget* up = button->parentWidget(); up && up != window; up = up->parentWidget()) {
                const auto* view = qobject_cast<const QAbstractScrollArea*>(up->parentWidget());
                if (view && view->viewport() == up)
                    reached = view;
            }
            const QRect inWindow(reached->mapTo(window, QPoint()), reached->size());
            const QPoint centre = reached->mapToGlobal(reached->rect().center());
            const QRect area = visibleArea(reached, window, false);
            if (!area.contains(inWindow.center()) || !available.contains(centre)) {
                add(QStringLiteral("unreachable"), button,
                    QStringLiteral("centre at %1,%2 on the screen").arg(centre.x()).arg(centre.y()));
                continue;
            }
            const QPoint own = button->mapToGlobal(button->rect().center());
            for (const QWidget* top : qAsConst(above)) {
                if (top->frameGeometry().contains(own)) {
                    add(QStringLiteral("covered"), button, nameOf(top));
                    break;
                }
            }
        }
    }

    // One face for the texts of a window: the family each text widget's font
    // resolves to (a fixed-pitch face for figures and codes aside).
    void checkFaces(QWidget* window, const QList<QWidget*>& widgets)
    {
        QMap<QString, QString> faces; // family -> the first widget with it
        for (QWidget* widget : widgets) {
            if (!shown(widget) || (widget != window && widget->isWindow()))
                continue;
            QString shownText;
            if (auto* label = qobject_cast<QLabel*>(widget))
                shownText = label->text();
            else if (auto* button = qobject_cast<QAbstractButton*>(widget))
                shownText = button->text();
            else if (auto* group = qobject_cast<QGroupBox*>(widget))
                shownText = group->title();
            else if (auto* tabs = qobject_cast<QTabBar*>(widget))
                shownText = tabs->count() > 0 ? tabs->tabText(0) : QString();
            else if (auto* combo = qobject_cast<QComboBox*>(widget))
                shownText = combo->currentText();
            else if (auto* edit = qobject_cast<QLineEdit*>(widget))
                shownText = edit->text();
            if (plain(shownText).trimmed().isEmpty())
                continue;
            const QFontInfo info(widget->font());
            if (info.fixedPitch())
                continue;
            if (!faces.contains(info.family()))
                faces.insert(info.family(), nameOf(widget));
        }
        if (faces.size() > 1) {
            QStringList seen;
            for (auto it = faces.cbegin(); it != faces.cend(); ++it)
                seen << QStringLiteral("%1 (%2)").arg(it.key(), it.value());
            add(QStringLiteral("face"), window, seen.join(QStringLiteral(", ")));
        }
    }

    // A visible text: no Chinese outside Chinese, no placeholder, no object name.
    void text(const QWidget* widget, const QString& shownText, bool)
    {
        const QString t = plain(shownText).trimmed();
        if (t.isEmpty())
            return;
        // A language list names Chinese in its own script in every language.
        if (!m_chinese && hasCjk(t) && t != QStringLiteral("中文(zh-cn)"))
            add(QStringLiteral("cjk"), widget, t);
        if (hasCNumber(t) && !typedInCForm(widget))
            add(QStringLiteral("number"), widget, t);
        if (isPlaceholder(t) || (t == widget->objectName() && t.contains(QLatin1Char('_'))))
            add(QStringLiteral("placeholder"), widget, t);
    }

    // The text drawn in room pixels: cut unless the tool tip holds it whole.
    void fits(const QWidget* widget, const QString& shownText, int room, const QFont* font = nullptr,
              const QString* ownTip = nullptr)
    {
        text(widget, shownText, false);
        const QString t = plain(shownText).trimmed();
        if (t.isEmpty())
            return;
        const int need = widest(QFontMetrics(font ? *font : widget->font()), t);
        // A control that elides its text to a size the design fixes keeps
        // the whole text in its tool tip.
        // (The ribbon's buttons cut their caption label with "..." and keep
        // the whole on the button.)
        const QString tip
            = ownTip ? plain(*ownTip)
                     : plain(widget->toolTip().isEmpty() && widget->parentWidget() ? widget->parentWidget()->toolTip()
                                                                                   : widget->toolTip());
        const bool elided
            = (t.endsWith(QChar(0x2026)) && tip.startsWith(t.chopped(1)))
              || (t.endsWith(QLatin1String("...")) && tip.startsWith(t.chopped(3)) && tip.size() > t.size() - 3);
        if (need <= room && !elided)
            return;
        if (elided || tip.contains(t)) {
            toolTipped << QStringLiteral("%1: %2").arg(nameOf(widget), t);
            return;
        }
        add(QStringLiteral("cut"), widget, QStringLiteral("%1 (%2 px in %3)").arg(t).arg(need).arg(room));
    }

    void checkLabel(QLabel* label)
    {
        if (label->text().isEmpty() || !label->pixmap(Qt::ReturnByValue).isNull())
            return;
        const QRect room
            = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
        if (!label->wordWrap()) {
            fits(label, label->text(), room.width());
            if (label->height() < label->fontMetrics().height() * plain(label->text()).count(QLatin1Char('\n'))) {
                add(QStringLiteral("cut"), label, plain(label->text()) + QStringLiteral(" (lines below the label)"));
            } else {
                checkInkHeight(label, room);
            }
            return;
        }
        text(label, label->text(), false);
        // A wrapped text: every word fits a line, and the lines fit the height.
        const QFontMetrics metrics = label->fontMetrics();
        const QRect need = metrics.boundingRect(room.adjusted(0, 0, 0, 10000),
                                                int(label->alignment()) | Qt::TextWordWrap, plain(label->text()));
        if (need.height() > room.height() + 2 || need.width() > room.width() + 1)
            add(QStringLiteral("cut"), label,
                QStringLiteral("%1 (%2 px high in %3)")
                    .arg(plain(label->text()))
                    .arg(need.height())
                    .arg(room.height()));
    }

    // The lines as the label draws them, accents and descenders included,
    // within the label's own height.
    void checkInkHeight(QLabel* label, const QRect& room)
    {
        const QString t = plain(label->text());
        if (t.trimmed().isEmpty())
            return;
        const QFontMetrics metrics = label->fontMetrics();
        const QStringList lines = t.split(QLatin1Char('\n'));
        const int height = (lines.size() - 1) * metrics.lineSpacing() + metrics.height();
        const QRect block = QStyle::alignedRect(label->layoutDirection(),
                                                (label->alignment() & Qt::AlignVertical_Mask) | Qt::AlignLeft,
                                                QSize(room.width(), height), room);
        const int top = 0;
        const int bottom = label->height() - 1;
        if (block.top() >= top && block.bottom() <= bottom)
            return;
        // The font's whole line does not fit: what the strokes reach.
        const int first = block.top() + metrics.ascent();
        const int last = first + (lines.size() - 1) * metrics.lineSpacing();
        const int inkTop = first + metrics.tightBoundingRect(lines.first()).top();
        const int inkBottom = last + metrics.tightBoundingRect(lines.last()).bottom();
        if (inkTop < top || inkBottom > bottom)
            add(QStringLiteral("cut"), label,
                QStringLiteral("%1 (strokes at %2..%3 in %4 px)")
                    .arg(t.simplified())
                    .arg(inkTop)
                    .arg(inkBottom)
                    .arg(label->height()));
    }

    // A field the user cannot type in (disabled or read-only) shows a value
    // the user cannot scroll through: it is whole or cut.
    void checkLineEdit(QLineEdit* edit)
    {
        const QString shownText = edit->text().isEmpty() ? edit->placeholderText() : edit->text();
        if ((edit->isEnabled() && !edit->isReadOnly()) || edit->echoMode() != QLineEdit::Normal) {
            text(edit, shownText, false);
            return;
        }
        QStyleOptionFrame option;
        option.initFrom(edit);
        option.lineWidth
            = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
        const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
        const QMargins margins = edit->textMargins();
        // The field's own margin of 2 on each side.
        fits(edit, shownText, contents.width() - margins.left() - margins.right() - 4);
    }

    void checkButton(QAbstractButton* button)
    {
        if (button->text().isEmpty())
            return;
        // The kit's push button elides at its whole width (it draws no padding).
        int room = button->inherits("PushButtonEx") ? button->width() : button->width() - 4;
        if (qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button)) {
            QStyleOptionButton option;
            option.initFrom(button);
            const QStyle::SubElement element
                = qobject_cast<QCheckBox*>(button) ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents;
            room = button->style()->subElementRect(element, &option, button).width() - 2;
        } else if (auto* tool = qobject_cast<QToolButton*>(button)) {
            if (!drawsCaption(tool))
                return;
            if (tool->toolButtonStyle() == Qt::ToolButtonTextBesideIcon && !tool->icon().isNull())
                room -= tool->iconSize().width() + 4;
        } else if (!button->icon().isNull()) {
            room -= button->iconSize().width() + 4;
        }
        fits(button, button->text(), room);
    }

    void checkTabs(QTabBar* tabs)
    {
        // A tab of a bar on the left or right runs its text along its height.
        const QTabBar::Shape shape = tabs->shape();
        const bool upright = shape == QTabBar::RoundedWest || shape == QTabBar::RoundedEast
                             || shape == QTabBar::TriangularWest || shape == QTabBar::TriangularEast;
        for (int i = 0; i < tabs->count(); ++i) {
            if (!tabs->isTabVisible(i))
                continue;
            const QRect rect = tabs->tabRect(i);
            int room = (upright ? rect.height() : rect.width()) - 4;
            if (!tabs->tabIcon(i).isNull())
                room -= tabs->iconSize().width() + 4;
            const QString tip = tabs->tabToolTip(i);
            fits(tabs, tabs->tabText(i), room, nullptr, &tip);
        }
    }

    void checkHeader(QHeaderView* header)
    {
        const QAbstractItemModel* model = header->model();
        if (!model || header->orientation() != Qt::Horizontal)
            return;
        for (int i = 0; i < header->count(); ++i) {
            if (header->isSectionHidden(i) || header->sectionSize(i) == 0)
                continue;
            const QString t = model->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString();
            const QVariant font = model->headerData(i, Qt::Horizontal, Qt::FontRole);
            const QFont f = font.isValid() ? font.value<QFont>() : header->font();
            const int sort = header->isSortIndicatorShown() && header->sortIndicatorSection() == i ? 16 : 0;
            fits(header, t, header->sectionSize(i) - 6 - sort, &f);
        }
    }

    void checkCombo(QComboBox* combo)
    {
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = combo->isEditable();
        const int room
            = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo).width()
              - 2;
        // The entries as the open list shows them, at least as wide as the box.
        const int listRoom = qMax(room, combo->view() ? combo->view()->sizeHintForColumn(0) : 0);
        fits(combo, combo->currentText(), room);
        for (int i = 0; i < combo->count(); ++i) {
            if (i != combo->currentIndex())
                fits(combo, combo->itemText(i), listRoom);
        }
    }

    void checkItems(QAbstractItemView* view)
    {
        const QAbstractItemModel* model = view->model();
        if (!model)
            return;
        const int rows = qMin(model->rowCount(view->rootIndex()), 40);
        const int columns = qMin(model->columnCount(view->rootIndex()), 20);
        // A table of a handful of columns shows them all: a scroll bar under
        // them hides a column and a row for nothing (the white row).
        if (qobject_cast<QTableView*>(view) && rows <= 8 && columns <= 8 && view->horizontalScrollBar()->isVisible())
            add(QStringLiteral("scrolls"), view,
                QStringLiteral("%1 rows, %2 columns behind a scroll bar").arg(rows).arg(columns));
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < columns; ++c)
                text(view, model->index(r, c, view->rootIndex()).data(Qt::DisplayRole).toString(), false);
        }
    }

    static bool isControl(const QWidget* widget)
    {
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            return !plain(label->text()).trimmed().isEmpty();
        return qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QComboBox*>(widget)
               || qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget)
               || qobject_cast<const QGroupBox*>(widget);
    }

    // Two controls of one parent lying over each other (a control drawn on a
    // plain picture or frame is not a fault).
    void checkOverlaps(const QList<QWidget*>& widgets)
    {
        QMap<QWidget*, QList<QWidget*>> byParent;
        for (QWidget* widget : widgets) {
            if (shown(widget) && !widget->isWindow() && isControl(widget))
                byParent[widget->parentWidget()] << widget;
        }
        for (const QList<QWidget*>& siblings : byParent) {
            for (int i = 0; i < siblings.size(); ++i) {
                for (int j = i + 1; j < siblings.size(); ++j) {
                    const QRect both = siblings[i]->geometry().intersected(siblings[j]->geometry());
                    if (both.width() > 1 && both.height() > 1)
                        add(QStringLiteral("overlap"), siblings[i], nameOf(siblings[j]));
                }
            }
        }
    }

    // ---- drawn texts: over each other, clipped by the parent, readable ----

public:
    // The relative luminance of a colour (WCAG 2).
    static double luminance(QRgb rgb)
    {
        const auto channel = [](int value) {
            const double c = value / 255.0;
            return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) + 0.0722 * channel(qBlue(rgb));
    }

    static double contrast(QRgb a, QRgb b)
    {
        const double la = luminance(a);
        const double lb = luminance(b);
        return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
    }

    // The rectangle a widget draws its own text in, in its own coordinates,
    // as its font, alignment and style place it and limited to the widget
    // (it draws nothing outside itself); empty for a widget without text.
    static QRect drawnTextRect(const QWidget* widget)
    {
        QString t;
        QRect room = widget->rect();
        Qt::Alignment align = Qt::AlignCenter;
        const QFontMetrics metrics = widget->fontMetrics();
        bool wrap = false;
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            if (!label->pixmap(Qt::ReturnByValue).isNull())
                return {};
            t = plain(label->text());
            room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
            align = label->alignment();
            wrap = label->wordWrap();
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            t = button->text();
            if (qobject_cast<const QCheckBox*>(button) || qobject_cast<const QRadioButton*>(button)) {
                QStyleOptionButton option;
                option.initFrom(button);
                const QStyle::SubElement element = qobject_cast<const QCheckBox*>(button)
                                                       ? QStyle::SE_CheckBoxContents
                                                       : QStyle::SE_RadioButtonContents;
                room = button->style()->subElementRect(element, &option, button);
                align = Qt::AlignLeft | Qt::AlignVCenter;
            } else if (const auto* tool = qobject_cast<const QToolButton*>(button)) {
                const int icon = tool->icon().isNull() ? 0 : tool->iconSize().height();
                switch (tool->toolButtonStyle()) {
                case Qt::ToolButtonIconOnly:
                    return {};
                case Qt::ToolButtonTextUnderIcon:
                    if (icon)
                        room.setTop(room.top() + icon + 3);
                    break;
                case Qt::ToolButtonTextBesideIcon:
                    if (icon) {
                        room.setLeft(room.left() + tool->iconSize().width() + 4);
                        align = Qt::AlignLeft | Qt::AlignVCenter;
                    }
                    break;
                default:
                    break;
                }
            }
        } else if (const auto* group = qobject_cast<const QGroupBox*>(widget)) {
            if (group->title().trimmed().isEmpty())
                return {};
            QStyleOptionGroupBox option;
            option.initFrom(group);
            option.text = group->title();
            option.subControls = QStyle::SC_GroupBoxLabel;
            option.textAlignment = group->alignment();
            return group->style()
                ->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group)
                .intersected(group->rect());
        } else if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
            if (combo->isEditable())
                return {};
            QStyleOptionComboBox option;
            option.initFrom(combo);
            t = combo->currentText();
            room = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
            align = Qt::AlignLeft | Qt::AlignVCenter;
        } else if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) {
            if (edit->echoMode() != QLineEdit::Normal)
                return {};
            t = edit->text();
            const QMargins margins = edit->textMargins();
            room = edit->contentsRect().adjusted(margins.left() + 2, margins.top(), -margins.right() - 2,
                                                 -margins.bottom());
            align = QStyle::visualAlignment(edit->layoutDirection(), edit->alignment());
        }
        t = t.trimmed();
        if (t.isEmpty() || room.isEmpty())
            return {};
        QRect at;
        if (wrap) {
            at = metrics.boundingRect(room, int(align) | Qt::TextWordWrap, t);
        } else {
            QSize size = metrics.size(Qt::TextShowMnemonic, t);
            // A line edit scrolls its text: what is drawn is what fits.
            if (qobject_cast<const QLineEdit*>(widget))
                size.setWidth(qMin(size.width(), room.width()));
            at = QStyle::alignedRect(widget->layoutDirection(), align, size, room);
        }
        return at.intersected(widget->rect());
    }

    // What a widget's text runs into: another's drawn text, or the whole
    // of a control that draws its own face (a box, a field, a button).
    static QRect inkRect(const QWidget* widget)
    {
        if (qobject_cast<const QLabel*>(widget) || qobject_cast<const QCheckBox*>(widget)
            || qobject_cast<const QRadioButton*>(widget) || qobject_cast<const QGroupBox*>(widget)) {
            const QRect text = drawnTextRect(widget);
            return text.isEmpty() ? QRect() : text.translated(widget->pos());
        }
        return widget->geometry();
    }

    // The part of the window a widget's parent shows: its rectangle cut by
    // each ancestor's up to the window, or (unless throughViews) up to a
    // scrolled view, which the user scrolls to see the rest; without the
    // window's own edge where withWindow is false.
    static QRect visibleArea(const QWidget* widget, const QWidget* window, bool throughViews, bool withWindow = true)
    {
        QRect area = withWindow ? QRect(QPoint(), window->size()) : QRect(-100000, -100000, 200000, 200000);
        for (const QWidget* up = widget->parentWidget(); up && up != window; up = up->parentWidget()) {
            if (!throughViews && up->parentWidget() && qobject_cast<const QAbstractScrollArea*>(up->parentWidget())
                && static_cast<const QAbstractScrollArea*>(up->parentWidget())->viewport() == up)
                break;
            area &= QRect(up->mapTo(window, QPoint()), up->size());
        }
        return area;
    }

private:
    QImage m_shot;

    static QString outside(const QRect& text, const char* where, const QRect& area)
    {
        return QStringLiteral("text at %1 %2 %3").arg(rectText(text), QLatin1String(where), rectText(area));
    }

    static bool drawsText(const QWidget* widget)
    {
        return qobject_cast<const QLabel*>(widget) || qobject_cast<const QAbstractButton*>(widget)
               || qobject_cast<const QGroupBox*>(widget) || qobject_cast<const QComboBox*>(widget)
               || qobject_cast<const QLineEdit*>(widget);
    }

    // Text drawn over a sibling's text or face, text cut off by the edge of
    // the parent, and text whose colour does not stand out from its ground
    // by 4.5:1 in the window as painted (style sheets, disabled states and
    // headers included).
    void checkDrawnTexts(QWidget* window, const QList<QWidget*>& widgets)
    {
        QMap<QWidget*, QList<QWidget*>> byParent;
        for (QWidget* widget : widgets) {
            if (shown(widget) && !widget->isWindow() && isControl(widget))
                byParent[widget->parentWidget()] << widget;
        }
        for (const QList<QWidget*>& siblings : byParent) {
            for (int i = 0; i < siblings.size(); ++i) {
                for (int j = i + 1; j < siblings.size(); ++j) {
                    QWidget* a = siblings[i];
                    QWidget* b = siblings[j];
                    const auto text = [](const QWidget* w) {
                        return drawsText(w) ? drawnTextRect(w).translated(w->pos()) : QRect();
                    };
                    const QRect ab = text(a).intersected(inkRect(b));
                    const QRect ba = text(b).intersected(inkRect(a));
                    if ((ab.width() > 1 && ab.height() > 1) || (ba.width() > 1 && ba.height() > 1))
                        add(QStringLiteral("text over"), a, nameOf(b));
                }
            }
        }
        m_shot = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const qreal ratio = m_shot.devicePixelRatio();
        // A list's popup that scrolls sideways shows the rest of a line there.
        bool scrollsSideways = false;
        if (window->inherits("QComboBoxPrivateContainer")) {
            for (const QAbstractScrollArea* view : window->findChildren<QAbstractScrollArea*>())
                scrollsSideways = scrollsSideways || view->horizontalScrollBar()->isVisible();
        }
        for (QWidget* widget : widgets) {
            if (!shown(widget) || (widget != window && widget->isWindow()) || !drawsText(widget))
                continue;
            const QRect text = drawnTextRect(widget);
            if (text.isEmpty())
                continue;
            const QRect inWindow = text.translated(widget->mapTo(window, QPoint()));
            const QRect area = visibleArea(widget, window, false);
            if (area.isEmpty())
                continue;
            // Past the left or right edge: the rest of a line the user cannot
            // scroll to.
            if (widget != window && !scrollsSideways
                && (inWindow.left() < area.left() - 1 || inWindow.right() > area.right() + 1))
                add(QStringLiteral("clipped"), widget, outside(inWindow, "beyond the parent's", area));
            // Above or below a parent's edge inside the window (a scrolled
            // view aside): lines the parent cuts off.
            const QRect inner = visibleArea(widget, window, false, false);
            if (widget != window && inWindow.intersects(inner)
                && (inWindow.top() < inner.top() - 1 || inWindow.bottom() > inner.bottom() + 1))
                add(QStringLiteral("clipped"), widget, outside(inWindow, "above or below its parents'", inner));
            const QRect painted = inWindow.intersected(visibleArea(widget, window, true));
            if (painted.height() >= 4 && painted.width() >= 4)
                checkContrast(widget, QRect(painted.topLeft() * ratio, painted.size() * ratio));
        }
        m_shot = QImage();
    }

    // Selected text on the desktop's own selection colour (the application
    // palette's, where no style sheet of the program sets its own), in the
    // text colour the style pairs with it: not the program's choice, and
    // drawn as the box has focus or not, which may change before the look.
    static bool desktopSelection(const QWidget* widget, QRgb ground)
    {
        const QPalette desktop = QApplication::palette(widget);
        return ground == desktop.color(QPalette::Active, QPalette::Highlight).rgb()
               || ground == desktop.color(QPalette::Inactive, QPalette::Highlight).rgb();
    }

    // The ground is the colour most pixels of the text's rectangle have; the
    // text is the pixel that stands out from it most (the full colour of a
    // stroke; the edges are blended into the ground).
    void checkContrast(const QWidget* widget, const QRect& rect)
    {
        const QRect r = rect.intersected(m_shot.rect());
        if (r.isEmpty())
            return;
        QHash<QRgb, int> counts;
        for (int y = r.top(); y <= r.bottom(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(m_shot.constScanLine(y));
            for (int x = r.left(); x <= r.right(); ++x)
                ++counts[line[x] | 0xff000000u];
        }
        // One flat colour: the text is not drawn there (another widget lies
        // over it), nothing to read.
        if (counts.size() < 2)
            return;
        QRgb ground = 0;
        int most = -1;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
            if (it.value() > most) {
                most = it.value();
                ground = it.key();
            }
        }
        double best = 1.0;
        QRgb ink = ground;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
            const double c = contrast(it.key(), ground);
            if (c > best) {
                best = c;
                ink = it.key();
            }
        }
        if (best < 4.5 && !desktopSelection(widget, ground))
            add(QStringLiteral("contrast"), widget,
                QStringLiteral("%1 on %2: %3:1").arg(QColor(ink).name(), QColor(ground).name()).arg(best, 0, 'f', 2));
    }
};

// Unreadable texts found and not yet mended, each as the kind, the start of
// where it lies (window and widget class, object name) and, for a contrast,
// its colours. A finding that matches is counted as "pending" and reported,
// not failed; mending one means deleting its line here.
inline const QList<QStringList>& pendingFindings()
{
    static const QList<QStringList> pending{
#include "PendingFindings.inc"
    };
    return pending;
}

inline bool isPending(const Finding& f)
{
    for (const QStringList& p : pendingFindings()) {
        if (p.value(0) == f.kind && f.where.startsWith(p.value(1)) && f.text.contains(p.value(2)))
            return true;
    }
    return false;
}

// The rows and languages a run of a desktop variant takes (none listed:
// all), cheap enough for every pass: its variant is TESSMATE_SWEEP_VARIANT;
// TESSMATE_SWEEP_FULL=1 takes every row in every language.
struct Subset
{
    QStringList rows;
    QStringList languages;
};

inline bool takes(const QHash<QString, Subset>& subsets, const QString& row, const QString& language)
{
    const QString variant = qEnvironmentVariable("TESSMATE_SWEEP_VARIANT");
    if (variant.isEmpty() || qEnvironmentVariableIntValue("TESSMATE_SWEEP_FULL") == 1 || !subsets.contains(variant))
        return true;
    const Subset& subset = subsets[variant];
    return (subset.rows.isEmpty() || subset.rows.contains(row))
           && (subset.languages.isEmpty() || subset.languages.contains(language));
}

// The findings of a program's rows, counted per language and kind.
class Tally
{
public:
    // The row's findings as lines, each once.
    QStringList add(const QString& language, const QList<Finding>& findings)
    {
        QStringList lines;
        for (const Finding& f : findings) {
            const QString line = QStringLiteral("%1: %2: %3").arg(f.kind, f.where, f.text);
            if (lines.contains(line) || m_pending.contains(line))
                continue;
            if (isPending(f)) {
                ++m_counts[language][QStringLiteral("pending ") + f.kind];
                m_pending << line;
                continue;
            }
            ++m_counts[language][f.kind];
            lines << line;
        }
        return lines;
    }

    QString summary() const
    {
        QStringList lines;
        for (auto language = m_counts.cbegin(); language != m_counts.cend(); ++language) {
            for (auto kind = language->cbegin(); kind != language->cend(); ++kind)
                lines << QStringLiteral("%1 %2: %3").arg(language.key(), kind.key()).arg(kind.value());
        }
        return lines.isEmpty() ? QStringLiteral("none") : lines.join(QStringLiteral(", "));
    }

    // The pending findings met, each once.
    QStringList pending() const { return m_pending; }

private:
    QMap<QString, QMap<QString, int>> m_counts;
    QStringList m_pending;
};

// The words of the six languages on a button that cancels.
// Counts the close events a window gets: a close road that ends the window
// without one skipped its own close.
struct CloseCount : QObject
{
    int seen = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        seen += event->type() == QEvent::Close;
        return false;
    }
};

inline bool isCancel(const QAbstractButton* button)
{
    static const QStringList words{"取消", "Cancel", "Annuler", "Abbrechen", "Abbruch", "Cancelar", "Отмена"};
    return words.contains(plain(button->text()).remove(QLatin1Char('&')).trimmed());
}

// The ✕ of a window's own title bar (a frameless window draws its own).
inline QAbstractButton* closeButton(QWidget* window)
{
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        const QString name = button->objectName() + button->styleSheet();
        if (shown(button) && name.contains(QLatin1String("close"), Qt::CaseInsensitive)
            && button->mapTo(window, QPoint()).y() < 60)
            return button;
    }
    return nullptr;
}

// Takes each road a user has out of a window (Esc for a dialog unless the
// design keeps it open on Esc, the title bar's ✕, a Cancel button): each must
// end the window through its own close, its finished signal for a dialog,
// a close event for another window. A road that does not is a finding.
inline void closeRoads(QWidget* window, bool keepsOnEsc, Inspector* inspector)
{
    QPointer<QWidget> alive(window);
    auto* dialog = qobject_cast<QDialog*>(window);
    const bool deleteOnClose = window->testAttribute(Qt::WA_DeleteOnClose);
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    enum Road { Escape, TitleBar, Cancel };
    const char* const names[] = {"Esc", "title bar close", "Cancel"};
    for (Road road : {Escape, TitleBar, Cancel}) {
        if (!alive)
            return;
        QAbstractButton* button = nullptr;
        if (road == TitleBar) {
            button = closeButton(window);
            if (!button && (window->windowFlags() & Qt::FramelessWindowHint))
                continue;
        } else if (road == Cancel) {
            const QList<QAbstractButton*> buttons = window->findChildren<QAbstractButton*>();
            const auto found = std::find_if(buttons.cbegin(), buttons.cend(),
                                            [](const QAbstractButton* b) { return shown(b) && isCancel(b); });
            if (found == buttons.cend())
                continue;
            button = *found;
        } else if (!dialog || keepsOnEsc) {
            continue;
        }
        window->show();
        window->raise();
        window->activateWindow();
        QCoreApplication::processEvents();
        int finished = 0;
        const QMetaObject::Connection counting
            = dialog ? QObject::connect(dialog, &QDialog::finished, [&finished] { ++finished; })
                     : QMetaObject::Connection();
        CloseCount closes;
        window->installEventFilter(&closes);
        if (button)
            button->click();
        else if (road == Escape)
            QTest::keyClick(window, Qt::Key_Escape);
        else
            window->close();
        QCoreApplication::processEvents();
        QObject::disconnect(counting);
        if (alive)
            window->removeEventFilter(&closes);
        const bool ended = alive && !window->isVisible() && (dialog ? finished > 0 : closes.seen > 0);
        if (!ended)
            inspector->findings << Finding{QStringLiteral("close"), alive ? nameOf(window) : QString(),
                                           QLatin1String(names[road]) + QStringLiteral(" does not end it")};
        if (alive && window->isVisible())
            window->hide();
    }
    if (alive)
        window->setAttribute(Qt::WA_DeleteOnClose, deleteOnClose);
}

// ---------------------------------------------------------------------------
// Room and placement: texts cut to a size that is no part of the look, the
// same cut text on two controls, and boxes centred on their window.
// ---------------------------------------------------------------------------

// The whole text of a control shown cut with an ellipsis, whole in its own
// tool tip or its parent's; empty when the control shows its text whole.
inline QString cutWhole(const QWidget* widget, const QString& shownText)
{
    const QString t = plain(shownText).trimmed();
    int kept = -1;
    if (t.endsWith(QChar(0x2026)))
        kept = t.size() - 1;
    else if (t.endsWith(QLatin1String("...")))
        kept = t.size() - 3;
    if (kept < 0)
        return QString();
    const QString own = plain(widget->toolTip()).trimmed();
    const QString tip
        = own.isEmpty() && widget->parentWidget() ? plain(widget->parentWidget()->toolTip()).trimmed() : own;
    const QString head = t.left(kept).trimmed();
    if (tip.size() <= kept || !tip.startsWith(head) || tip == t)
        return QString();
    return tip;
}

// A control whose size is part of the window's look (the ribbon's buttons)
// says so by the property "elidesByDesign", on itself or a parent: the one
// that says so, or null.
inline const QWidget* designedSize(const QWidget* widget)
{
    for (const QWidget* w = widget; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        if (w->property("elidesByDesign").toBool())
            return w;
    }
    return nullptr;
}

inline bool elidesByDesign(const QWidget* widget)
{
    return designedSize(widget) != nullptr;
}

// The room left free in the row a control of a designed size lies in: from
// the right edge of the rightmost control beside it (its siblings whose
// height it shares) to its parent's right edge, in the first parent up to
// the window that has any (a group of buttons is as wide as they are).
inline int spareBeside(const QWidget* control)
{
    for (const QWidget* w = control; w && !w->isWindow() && w->parentWidget(); w = w->parentWidget()) {
        const QWidget* parent = w->parentWidget();
        int right = w->geometry().right();
        for (const QObject* object : parent->children()) {
            const auto* sibling = qobject_cast<const QWidget*>(object);
            if (!sibling || sibling->isWindow() || !sibling->isVisible())
                continue;
            const QRect at = sibling->geometry();
            if (at.bottom() >= w->y() && at.top() <= w->geometry().bottom())
                right = qMax(right, at.right());
        }
        const int spare = parent->contentsRect().right() - right;
        if (spare > 0)
            return spare;
    }
    return 0;
}

// The cuts not mended yet, one a line ("kind<TAB>window/control class<TAB>
// whole text") in known-cuts.txt beside this file: each is met without a
// finding, and a cut not listed is one.
inline const QSet<QString>& knownCuts()
{
    static const QSet<QString> known = [] {
        QSet<QString> lines;
        QFile file(QFileInfo(QStringLiteral(__FILE__)).absolutePath() + QStringLiteral("/known-cuts.txt"));
        if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            for (const QByteArray& raw : file.readAll().split('\n')) {
                const QString line = QString::fromUtf8(raw).trimmed();
                if (!line.isEmpty() && !line.startsWith(QLatin1Char('#')))
                    lines << line;
            }
        }
        return lines;
    }();
    return known;
}

// The listed cuts a sweep met, for its closing summary.
inline QSet<QString>& knownCutsMet()
{
    static QSet<QString> met;
    return met;
}

// The cuts met that the list does not hold, in its form, for the summary.
inline QSet<QString>& unlistedCutsMet()
{
    static QSet<QString> met;
    return met;
}

// A text's first line names it (a tool tip may add a status below).
inline QString cutKey(const QString& kind, const QWidget* widget, const QString& text)
{
    return QStringLiteral("%1\t%2/%3\t%4")
        .arg(kind, QLatin1String(widget->window()->metaObject()->className()),
             QLatin1String(widget->metaObject()->className()), text.section(QLatin1Char('\n'), 0, 0).trimmed());
}

// A cut finding unless it is listed as known.
inline void addCut(QList<Finding>* findings, const QString& kind, const QWidget* widget, const QString& text,
                   const QString& what)
{
    const QString key = cutKey(kind, widget, text);
    if (knownCuts().contains(key)) {
        knownCutsMet() << key;
        return;
    }
    unlistedCutsMet() << key;
    *findings << Finding{kind, nameOf(widget), what};
}

// Every label and button of the window shown cut: a finding unless its size
// is part of the look, and two controls showing one cut of two different
// texts are a finding whatever their size (the user cannot tell them apart).
inline void checkRoom(QWidget* window, QList<Finding>* findings)
{
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    QMap<QString, QList<const QWidget*>> byCut;
    QMap<QString, QSet<QString>> wholes;
    for (QWidget* widget : widgets) {
        if (!shown(widget) || (widget != window && widget->isWindow()))
            continue;
        QString t;
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            t = label->text();
        else if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            t = button->text();
        else
            continue;
        const QString whole = cutWhole(widget, t);
        if (whole.isEmpty())
            continue;
        const QString cut = plain(t).trimmed();
        byCut[cut] << widget;
        wholes[cut] << whole;
        const QWidget* designed = designedSize(widget);
        if (!designed) {
            addCut(findings, QStringLiteral("elided"), widget, whole, QStringLiteral("%1 (whole: %2)").arg(cut, whole));
        } else {
            // A size of the design cuts only where the window has no room
            // for the whole text beside it.
            const QFontMetrics metrics = widget->fontMetrics();
            const int more = widest(metrics, whole) - widest(metrics, cut);
            const int spare = spareBeside(designed);
            if (more > 0 && spare >= more)
                addCut(findings, QStringLiteral("elided with room"), widget, whole,
                       QStringLiteral("%1 (whole: %2; %3 px more, %4 px free beside it)")
                           .arg(cut, whole)
                           .arg(more)
                           .arg(spare));
        }
    }
    for (auto it = byCut.cbegin(); it != byCut.cend(); ++it) {
        // The same text cut alike on two controls says what it says whole.
        if (it.value().size() > 1 && wholes.value(it.key()).size() > 1)
            addCut(findings, QStringLiteral("same cut"), it.value().first(), it.key(),
                   QStringLiteral("%1 (on %2 controls)").arg(it.key()).arg(it.value().size()));
    }
}

// A message box lies centred on the window it was opened from.
inline bool isMessageBox(const QWidget* widget)
{
    return widget->inherits("CustomMessageBox") || widget->inherits("QMessageBox");
}

// A dialog (or file chooser) opens over the window it was opened from: its
// centre within that window, not at a corner of the screen.
inline void checkOverOwner(QDialog* dialog, QList<Finding>* findings)
{
    QWidget* owner = dialog->parentWidget() ? dialog->parentWidget()->window() : nullptr;
    if (!owner || !owner->isVisible() || isMessageBox(dialog))
        return;
    const QPoint centre = dialog->frameGeometry().center();
    if (!owner->frameGeometry().contains(centre))
        *findings << Finding{QStringLiteral("away"), nameOf(dialog),
                             QStringLiteral("centre %1,%2 outside %3 at %4")
                                 .arg(centre.x())
                                 .arg(centre.y())
                                 .arg(QLatin1String(owner->metaObject()->className()), rectText(owner->geometry()))};
}

inline void checkCentred(QDialog* box, QList<Finding>* findings, int slack = 4)
{
    if (!isMessageBox(box))
        return;
    QWidget* owner = box->parentWidget() ? box->parentWidget()->window() : nullptr;
    if (!owner || !owner->isVisible()) {
        *findings << Finding{QStringLiteral("off centre"), nameOf(box), QStringLiteral("no window of its own")};
        return;
    }
    const QPoint off = box->frameGeometry().center() - owner->frameGeometry().center();
    if (qAbs(off.x()) > slack || qAbs(off.y()) > slack)
        *findings << Finding{QStringLiteral("off centre"), nameOf(box),
                             QStringLiteral("centre %1,%2 from the centre of %3 at %4,%5 %6x%7")
                                 .arg(off.x())
                                 .arg(off.y())
                                 .arg(QLatin1String(owner->metaObject()->className()))
                                 .arg(owner->x())
                                 .arg(owner->y())
                                 .arg(owner->width())
                                 .arg(owner->height())};
}

} // namespace sweep
