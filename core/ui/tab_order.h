#pragma once
// The Tab order of a dialog follows what the eye reads: row by row from the top, each row from
// left to right. A group of controls (a group box, a frame, a tab page, any widget that holds
// controls) is read whole in its place, its own controls in the same order inside it; a
// control's own controls (the in-cell editors of a grid) follow it.
//
// Rows and columns are found by cuts through the empty space between controls: the controls
// are split into rows where no control reaches across, each row into columns the same way,
// and so on inside each part. Controls of one row may overlap a little (a list beside its
// caption). Controls not seen (hidden, or placed outside their group's area) come after the
// seen ones of their group.
#include <QList>

class QWidget;

namespace tq {

// The controls of rWindow that take the focus (by Tab, or by a click only), shown or not, in
// reading order.
QList<QWidget*> ReadingOrder(QWidget* rWindow);

// Marks a group that holds a list running down one column and on in the next (memories 1 to 8
// in the first column, 9 to 16 in the second): its controls are read column by column.
void ReadDownColumns(QWidget* rGroup);

// Sets rWindow's Tab order to its reading order.
void SetReadingTabOrder(QWidget* rWindow);

// Keeps rWindow's Tab order in reading order: it is set again when the window is shown and
// before each Tab key (Enter's move on too) in it, so controls shown, hidden or moved while
// it is open take their place.
void KeepReadingTabOrder(QWidget* rWindow);

}  // namespace tq
