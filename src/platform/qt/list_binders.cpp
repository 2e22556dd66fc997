/*
 * Creates and updates the widgets for combo boxes, list boxes and outlines. Each create gives its
 * widget an entry model and connects the widget's signals back to the control. Every handler
 * checks that the view is live first, and checks again after calls that may close the form. Each
 * apply writes one property from the control into the widget with signals blocked, so the write
 * does not come back as a user change. Each refill replays the properties a deferred entry change
 * held back, starting with Items so that indexes refer to the new entries.
 */
#include "platform/qt/list_binders.h"

#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListView>
#include <QScrollBar>
#include <QTreeView>

#include "platform/qt/combo_box.h"
#include "platform/qt/form_view.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/widgets.h"

namespace tv::qt {

namespace f = tv::forms;

// ---- combo boxes ------------------------------------------------------------------

QWidget* ComboBoxBinder::create(f::Control& control) {
    auto* cb = static_cast<f::ComboBox*>(&control);
    auto* combo = new ComboBox(cb->style() == f::ComboStyle::DropdownCombo);
    combo->setModel(new EntryModel(combo));
    // The control's place sets the size: no measuring every entry for a size hint.
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // Thousands of rows of one height: the view need not measure each.
    if (auto* view = qobject_cast<QListView*>(combo->view())) view->setUniformItemSizes(true);
    FormView* vp = &view_;
    const FormView::Live live = view_.live();
    // picking() tells a real pick of an entry from Qt matching typed text to one.
    QObject::connect(combo, &QComboBox::activated, combo, [live, vp, cb, combo](int index) {
        if (!live()) return;
        if (combo->picking()) {
            cb->choose(index);
            // choose may run code that closes the form, so nothing is touched once the view is
            // gone.
            if (live.gone()) return;
            vp->apply(*cb, f::Property::ListIndex);  // the model may have refused
        } else {
            // Qt matched a typed text to an entry: not a pick. The box
            // shows again what was typed.
            vp->apply(*cb, f::Property::ListIndex);
            vp->apply(*cb, f::Property::Text);
        }
    });
    if (QLineEdit* edit = combo->lineEdit()) {
        QObject::connect(edit, &QLineEdit::textEdited, edit, [live, vp, cb](const QString& text) {
            if (!live()) return;
            // Marks the change as coming from this control's widget; apply checks this for
            // Selection and leaves the user's own selection in place.
            FormView::FromWidget fw(*vp, cb);
            cb->userEdit(ss(text));
        });
        QObject::connect(edit, &QLineEdit::selectionChanged, edit, [live, vp, cb, edit] {
            if (!live()) return;
            FormView::FromWidget fw(*vp, cb);
            // The line edit's positions are mapped to the control's, and the length is their
            // difference: a selection from 3 to 7 gives length 4.
            const auto [start, end] = modelSelection(*edit);
            cb->setSelStart(start);
            cb->setSelLength(end - start);
        });
    }
    return combo;
}

void ComboBoxBinder::apply(f::Control& control, QWidget* widget, f::Property what) {
    auto& c = static_cast<f::ComboBox&>(control);
    auto* combo = static_cast<QComboBox*>(widget);
    // Keeps setCurrentIndex and setEditText below from firing the combo's handlers back into the
    // control.
    const QSignalBlocker block(combo);
    if (what == f::Property::Items) static_cast<EntryModel*>(combo->model())->show(c.items());
    if (what == f::Property::Items || what == f::Property::ListIndex || what == f::Property::Text) {
        // Compared first, so an unchanged index or text causes no widget update; a listIndex of -1
        // leaves no current entry.
        if (combo->currentIndex() != c.listIndex()) combo->setCurrentIndex(c.listIndex());
        if (combo->isEditable() && combo->currentText() != qs(c.text())) combo->setEditText(qs(c.text()));
    }
    if (what == f::Property::Selection && !view_.fromWidget(control) && combo->lineEdit() != nullptr) {
        // Start and end are mapped separately from the control's text positions, so the widget's
        // length is in widget units.
        const int a = widgetPos(c.text(), c.selStart(), false);
        const int b = widgetPos(c.text(), c.selStart() + c.selLength(), false);
        combo->lineEdit()->setSelection(a, b - a);
    }
}

// Items goes first so the index, text and selection that follow apply to the new entries.
void ComboBoxBinder::refill(f::Control& control) {
    for (f::Property p : {f::Property::Items, f::Property::ListIndex, f::Property::Text, f::Property::Selection})
        view_.apply(control, p);
}

// ---- list boxes -------------------------------------------------------------------

QWidget* ListBoxBinder::create(f::Control& control) {
    auto* lb = static_cast<f::ListBox*>(&control);
    auto* list = new QListView;
    list->setUniformItemSizes(true);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setModel(new EntryModel(list));
    FormView* vp = &view_;
    // The new current row goes to the control as its choice; an invalid index gives row -1.
    QObject::connect(list->selectionModel(), &QItemSelectionModel::currentRowChanged, list,
                     [live = view_.live(), vp, lb](const QModelIndex& now, const QModelIndex&) {
                         if (!live()) return;
                         lb->choose(now.row());
                         if (live.gone()) return;
                         vp->apply(*lb, f::Property::ListIndex);  // the model may have refused
                     });
    return list;
}

void ListBoxBinder::apply(f::Control& control, QWidget* widget, f::Property what) {
    auto& c = static_cast<f::ListBox&>(control);
    auto* list = static_cast<QListView*>(widget);
    const QSignalBlocker block(list);
    auto* entries = static_cast<EntryModel*>(list->model());
    if (what == f::Property::Items) entries->show(c.items());
    if (what == f::Property::Items || what == f::Property::ListIndex) {
        // A negative listIndex gives an invalid index, and the selection is then cleared as well.
        const QModelIndex now = c.listIndex() >= 0 ? entries->index(c.listIndex()) : QModelIndex();
        if (list->currentIndex() != now) list->setCurrentIndex(now);
        if (!now.isValid()) list->clearSelection();
    }
}

void ListBoxBinder::refill(f::Control& control) {
    // Entries before index, so the current row is set on the new rows.
    view_.apply(control, f::Property::Items);
    view_.apply(control, f::Property::ListIndex);
}

// ---- outlines ---------------------------------------------------------------------

QWidget* OutlineBinder::create(f::Control& control) {
    auto* ol = static_cast<f::Outline*>(&control);
    auto* tree = new QTreeView;
    tree->setHeaderHidden(true);
    // Thousands of rows of one height: the view need not measure each.
    tree->setUniformRowHeights(true);
    // The model asks for an icon by picture type through this callback, and the source paints each
    // kind once.
    PictureSource* pictures = &view_.backend().pictures;
    auto* model = new OutlineModel([pictures](int type) -> const QIcon& { return pictures->outlineIcon(type); }, tree);
    tree->setModel(model);
    const FormView::Live live = view_.live();
    QObject::connect(tree, &QTreeView::expanded, tree, [live, ol](const QModelIndex& i) {
        if (live()) ol->expand(OutlineModel::itemOf(i));
    });
    QObject::connect(tree, &QTreeView::collapsed, tree, [live, ol](const QModelIndex& i) {
        if (live()) ol->collapse(OutlineModel::itemOf(i));
    });
    QObject::connect(tree->selectionModel(), &QItemSelectionModel::currentChanged, tree,
                     [live, ol](const QModelIndex& i, const QModelIndex&) {
                         // Invalid indexes, as when the current row is cleared, are ignored, so
                         // the control keeps its choice.
                         if (live() && i.isValid()) ol->choose(OutlineModel::itemOf(i));
                     });
    return tree;
}

void OutlineBinder::apply(f::Control& control, QWidget* widget, f::Property what) {
    auto& c = static_cast<f::Outline&>(control);
    auto* tree = static_cast<QTreeView*>(widget);
    auto* model = static_cast<OutlineModel*>(tree->model());
    const QSignalBlocker block(tree);
    // The selection model signals apart from the view, so it is blocked too; setCurrentIndex below
    // then does not call choose.
    const QSignalBlocker blockCurrent(tree->selectionModel());
    // Redraw off stops painting, and Items changes are skipped while it is off. Turning it back on
    // writes the entries in one go.
    if (what == f::Property::Redraw) {
        tree->setUpdatesEnabled(c.redraw());
        if (c.redraw()) view_.apply(control, f::Property::Items);
        return;
    }
    if (what == f::Property::Items && c.redraw()) {
        const auto& items = c.items();
        const auto& shown = model->items();
        // Same shape means the same count and the same text and level in each row. For example, a
        // row whose expanded flag or picture alone changed keeps the shape.
        bool sameShape = shown.size() == items.size();
        for (std::size_t i = 0; i < items.size() && sameShape; ++i)
            sameShape = shown[i].text == items[i].text && shown[i].level == items[i].level;
        if (sameShape) {
            // An expand, a collapse or a new picture: those rows alone.
            for (std::size_t i = 0; i < items.size(); ++i) {
                if (shown[i] == items[i]) continue;
                const bool expand = shown[i].expanded != items[i].expanded;
                model->restyle(i, items[i]);
                // restyle updates the row's data; the expanded state belongs to the view and is
                // set on it separately.
                if (expand) tree->setExpanded(model->indexOfItem(static_cast<int>(i)), items[i].expanded);
            }
        } else {
            // Rebuilt: the rows are made again as drawn; the scroll
            // place is kept so a refill after an edit does not jump.
            const int scrolled = tree->verticalScrollBar()->value();
            // show makes every row again and loses the view's expansions, so the expanded rows are
            // opened again below.
            model->show(items);
            for (std::size_t i = 0; i < items.size(); ++i)
                if (items[i].expanded) tree->setExpanded(model->indexOfItem(static_cast<int>(i)), true);
            if (scrolled > 0) {
                // Lays the rows out now, so the scroll bar's range reaches the old place before it
                // is set back.
                tree->doItemsLayout();
                tree->verticalScrollBar()->setValue(scrolled);
            }
        }
    }
    if ((what == f::Property::Items || what == f::Property::ListIndex) && c.redraw()) {
        // An item under a collapsed parent is not made current in the
        // view: the view would expand its parents to show it, which
        // is the user's choice, not the program's.
        QModelIndex current;
        // Left invalid when no entry is chosen or its item is hidden, which clears the current
        // row.
        if (c.listIndex() >= 0 && c.isItemShown(c.listIndex())) current = model->indexOfItem(c.listIndex());
        tree->setCurrentIndex(current);
    }
}

void OutlineBinder::refill(f::Control& control) {
    // With redraw on this writes the entries; ListIndex then sets the current row on them.
    view_.apply(control, f::Property::Redraw);  // refills when redraw is on
    view_.apply(control, f::Property::ListIndex);
}

}  // namespace tv::qt
