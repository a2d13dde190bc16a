/*
 * Answers the device list's questions as plain functions on values, with no widget and no stored
 * state: which country codes a language covers, how high a drawer is and what a click does to an
 * entry's check boxes. The box functions change the caller's vector in place, and krelayCurrentBox
 * then reads the marks they leave.
 */
#include "KRelayListTables.h"

namespace krelay {

namespace {
const char* const kChinese = "中文(zh-cn)";
}

QStringList krelayLanguageNames()
{
    return {QString::fromUtf8(kChinese), QStringLiteral("English(en)"), QString::fromUtf8("français(fr)"),
            QStringLiteral("Deutsch(de)"), QString::fromUtf8("español(es)"), QString::fromUtf8("русский(ru)")};
}

bool krelayLanguageShows(const QString& language, int country)
{
    if (language == QString::fromUtf8(kChinese))
        return country == 0 || country == 2;
    return country == 1 || country == 2;
}

bool krelayLanguageSelects(const QString& language, int country)
{
    if (language == QString::fromUtf8(kChinese))
        return country != 1;
    return country != 0;
}

int krelayDrawerHeight(int entries, int spacing, int index, bool expanded, int contentHeight)
{
    // Example with 3 entries and spacing 5: rows is 3 * 62 = 186, so the whole list takes 181, a
    // collapsed entry 185 and an expanded one with content 85 high 251.
    const int rows = entries * (52 + 2 * spacing);
    if (index == -1)
        return rows - spacing;
    if (expanded)
        return rows + contentHeight - 15 - spacing;
    return rows - spacing + 4;
}

void krelayApplyClick(QVector<KRelayBoxState>& boxes, int clicked, bool nowChecked, bool ctrl)
{
    if (boxes.isEmpty() || clicked < 0 || clicked >= boxes.size())
        return;
    boxes[clicked].checked = nowChecked;
    bool anyChecked = false;
    for (const KRelayBoxState& box : qAsConst(boxes))
        anyChecked = anyChecked || box.checked;
    const auto makeCurrent = [&boxes](int index) {
        for (KRelayBoxState& box : boxes)
            box.current = false;
        boxes[index].current = true;
    };
    // True once the loop has passed a clicked box that is now checked. With Ctrl, later boxes then
    // lose their last mark while earlier checked ones keep it, so krelayCurrentBox, which takes
    // the highest marked index, lands on the clicked box.
    bool handled = false;
    for (int i = 0; i < boxes.size(); ++i) {
        KRelayBoxState& box = boxes[i];
        if (i == clicked) {
            if (nowChecked) {
                box.last = true;
                box.selected = true;
                makeCurrent(i);
                handled = true;
            } else if (anyChecked && !ctrl) {
                // A plain click on one of several checked boxes arrives here as an uncheck: the
                // box is checked again while the loop clears the others.
                box.checked = true;
                box.selected = true;
                makeCurrent(i);
                box.last = true;
            } else {
                box.selected = false;
                box.current = false;
                box.last = false;
            }
            continue;
        }
        if (ctrl) {
            box.last = handled ? false : box.checked;
        } else {
            box.checked = false;
            box.selected = false;
            box.current = false;
            if (!handled)
                box.last = false;
        }
    }
}

void krelayApplyCheckAll(QVector<KRelayBoxState>& boxes, bool checked)
{
    for (int i = 0; i < boxes.size(); ++i) {
        boxes[i].checked = checked;
        boxes[i].selected = checked;
        if (checked) {
            for (KRelayBoxState& box : boxes)
                box.current = false;
        }
        boxes[i].current = checked;
    }
    for (KRelayBoxState& box : boxes)
        box.last = box.checked;
}

int krelayCurrentBox(const QVector<KRelayBoxState>& boxes)
{
    int found = -1;
    for (int i = 0; i < boxes.size(); ++i) {
        if (boxes[i].checked && boxes[i].last)
            found = i;
    }
    return found;
}

} // namespace krelay
